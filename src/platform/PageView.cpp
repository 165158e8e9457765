#include "PageView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#include "RtfReader.h"
#include "Cp1252.h"

namespace {

// Pages are written in UTF-8 or in the Windows code page of the record files.
QString decodePage(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return Cp1252::decode(bytes);
}

bool isPage(const QFileInfo& info) {
    const QString suffix = info.suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

} // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::followLink);
}

void PageView::Navigate(const QString& path) {
    path_ = path;
    const QFileInfo info(path);
    QByteArray bytes;
    if (!info.isFile() || !RtfReader::readFile(info.absoluteFilePath(), bytes)) {
        showMissing();
        return;
    }
    folder_ = info.absoluteDir().canonicalPath();
    missing_ = false;
    // setSource gives relative pictures and links their base; loadResource
    // below serves the page itself and refuses anything outside its folder.
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (source() == url) reload();   // the same page again: read it anew
    else setSource(url, QTextDocument::HtmlResource);
    clearHistory();   // no way back to a page of another folder
}

void PageView::showMissing() {
    missing_ = true;
    folder_.clear();
    clear();
    setHtml(QStringLiteral("<p>This page cannot be shown.</p>"));
}

QString PageView::localFileFor(const QUrl& url) const {
    if (folder_.isEmpty()) return {};
    QUrl target = url;
    if (target.isRelative()) target = source().resolved(target);
    if (!target.isLocalFile()) return {};
    const QFileInfo info(target.toLocalFile());
    if (!info.isFile()) return {};
    if (info.absoluteDir().canonicalPath() != folder_) return {};
    return info.canonicalFilePath();
}

void PageView::followLink(const QUrl& url) {
    // A jump inside the page itself.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    const QString file = localFileFor(url);
    if (file.isEmpty() || !isPage(QFileInfo(file))) return;   // refused: stays on this page
    if (file == QFileInfo(source().toLocalFile()).canonicalFilePath() && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    Navigate(file);
    if (url.hasFragment()) scrollToAnchor(url.fragment());
}

QVariant PageView::loadResource(int type, const QUrl& name) {
    // An empty answer, not a null one: the document would otherwise look
    // the name up on disk by itself.
    const QString file = localFileFor(name);
    QByteArray bytes;
    if (file.isEmpty() || !RtfReader::readFile(file, bytes)) return QByteArray();
    if (type == QTextDocument::HtmlResource) return decodePage(bytes);
    return bytes;
}
