#include "PageView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

#include "Cp1252.h"
#include "LayoutCheck.h"
#include "SafeFile.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Pages are written in UTF-8 or in the Windows code page of the record files.
QString decodePage(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return Cp1252::decode(bytes);
}

// Elements that never hold others, and those whose content is raw text.
bool isVoid(const std::string& n) {
    static const char* const names[] = {"area", "base", "br",   "col",   "embed", "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char* v : names)
        if (n == v) return true;
    return false;
}
bool isRawText(const std::string& n) { return n == "script" || n == "style" || n == "title" || n == "textarea"; }

bool isCell(const std::string& n) { return n == "td" || n == "th"; }

constexpr int kMaxDepth = 64;        // real pages nest a dozen levels at most
constexpr int kMaxTableDepth = 6;    // each level of tables inside tables multiplies the layout work
constexpr int kMaxCells = 2000;

// Case-insensitive search for "</name" from `from`; -1 when absent.
qsizetype findClose(const QByteArray& b, qsizetype from, const std::string& name) {
    for (qsizetype k = b.indexOf("</", from); k >= 0; k = b.indexOf("</", k + 2)) {
        if (k + 2 + qsizetype(name.size()) > b.size()) return -1;
        bool same = true;
        for (size_t c = 0; c < name.size() && same; ++c)
            same = char(std::tolower(static_cast<unsigned char>(b[k + 2 + qsizetype(c)]))) == name[c];
        if (same) return k;
    }
    return -1;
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

bool PageView::fitsView(const QByteArray& b) {
    if (b.size() > kMaxPageBytes) return false;
    // A light walk over the tags, mending omitted end tags the way a browser
    // does, so that a long list of unclosed paragraphs is not taken for depth.
    std::vector<std::string> open;
    int tables = 0;
    int cells = 0;
    const auto pop = [&] {
        if (open.back() == "table") --tables;
        open.pop_back();
    };
    const auto popIf = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (!open.empty() && open.back() == n) {
                pop();
                return;
            }
    };
    const qsizetype n = b.size();
    qsizetype i = 0;
    while (i < n) {
        i = b.indexOf('<', i);
        if (i < 0) break;
        if (b.mid(i, 4) == "<!--") {
            const qsizetype end = b.indexOf("-->", i + 4);
            if (end < 0) break;
            i = end + 3;
            continue;
        }
        qsizetype j = i + 1;
        const bool closing = j < n && b[j] == '/';
        if (closing) ++j;
        std::string name;
        while (j < n && (std::isalnum(static_cast<unsigned char>(b[j])) || (!name.empty() && b[j] == '-')))
            name += char(std::tolower(static_cast<unsigned char>(b[j++])));
        if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) {
            // "<!DOCTYPE ...>", "<?xml ...?>" or a lone "<" in the text.
            ++i;
            continue;
        }
        char quote = 0;
        while (j < n && (quote || b[j] != '>')) {
            if (quote) {
                if (b[j] == quote) quote = 0;
            } else if (b[j] == '"' || b[j] == '\'') {
                quote = b[j];
            }
            ++j;
        }
        const bool selfClosed = j < n && b[j - 1] == '/';
        i = j + 1;
        if (closing) {
            for (size_t k = open.size(); k-- > 0;)
                if (open[k] == name) {
                    while (open.size() > k) pop();
                    break;
                }
            continue;
        }
        if (isCell(name) && ++cells > kMaxCells) return false;
        if (isVoid(name) || selfClosed) continue;
        if (isRawText(name)) {
            const qsizetype end = findClose(b, i, name);
            if (end < 0) break;
            i = end;
            continue;
        }
        if (name == "p" || name == "li" || name == "option") popIf({name.c_str()});
        else if (name == "dt" || name == "dd") popIf({"dt", "dd"});
        else if (isCell(name)) popIf({"td", "th"});
        else if (name == "tr") {
            popIf({"td", "th"});
            popIf({"tr"});
        }
        open.push_back(name);
        if (name == "table" && ++tables > kMaxTableDepth) return false;
        if (int(open.size()) > kMaxDepth) return false;
    }
    return true;
}

void PageView::Navigate(const QString& path) {
    path_ = path;
    const QFileInfo info(path);
    QByteArray bytes;
    // Read once here, bounded, and checked before Qt lays anything out.
    if (!SafeFile::readAll(info.absoluteFilePath(), bytes, kMaxPageBytes) || !fitsView(bytes)) {
        showMissing();
        return;
    }
    folder_ = info.absoluteDir().canonicalPath();
    pageFile_ = info.canonicalFilePath();
    pageText_ = decodePage(bytes);
    linked_.clear();
    linkRefused_ = false;
    styleBytes_ = 0;
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    base_ = url;
    // Parsed apart first, with its style and pictures as the view would get
    // them, and checked before the view lays anything out.
    {
        QTextDocument parsed(this);
        parsed.setDefaultFont(document()->defaultFont());
        parsed.setDocumentMargin(document()->documentMargin());
        parsed.setBaseUrl(url);
        parsed.setHtml(pageText_);   // reads the stylesheets and background pictures
        // The check reads every picture shown; a linked file past its bound refuses the page.
        if (!LayoutCheck::fits(parsed) || linkRefused_) {
            showMissing();
            return;
        }
    }
    missing_ = false;
    // setSource gives relative pictures and links their base; loadResource
    // below serves the page itself and refuses anything outside its folder.
    if (source() == url) reload();   // the same page again: read it anew
    else setSource(url, QTextDocument::HtmlResource);
    clearHistory();   // no way back to a page of another folder
}

void PageView::showMissing() {
    missing_ = true;
    folder_.clear();
    pageFile_.clear();
    pageText_.clear();
    base_.clear();
    clear();
    setHtml(QStringLiteral("<p>This page cannot be shown.</p>"));
}

QString PageView::localFileFor(const QUrl& url) const {
    if (folder_.isEmpty()) return {};
    QUrl target = url;
    if (target.isRelative()) target = base_.resolved(target);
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
    if (type == QTextDocument::HtmlResource && !file.isEmpty() && file == pageFile_) {
        styleBytes_ = 0;   // the view reads the page again, stylesheets and all
        return pageText_;
    }
    // Another page is only ever shown through Navigate, which checks it.
    if (file.isEmpty() || type == QTextDocument::HtmlResource) return QByteArray();
    const QPair<int, QString> key(type, file);
    auto it = linked_.constFind(key);
    if (it == linked_.cend())
        it = linked_.insert(key, type == QTextDocument::ImageResource ? readPicture(file) : readStyle(file));
    // Qt reads a stylesheet anew under each address that names it.
    if (type == QTextDocument::StyleSheetResource) {
        styleBytes_ += it->toByteArray().size();
        if (styleBytes_ > kMaxPageBytes) {
            linkRefused_ = true;
            return QByteArray();
        }
    }
    return *it;
}

QVariant PageView::readPicture(const QString& file) {
    if (QFileInfo(file).size() > SafeFile::kMaxDataBytes) {
        linkRefused_ = true;
        return QByteArray();
    }
    QFile in;
    if (!SafeFile::open(in, file)) return QByteArray();
    QImageReader reader(&in);
    // The size from the header, before anything is decoded: a picture too
    // large to lay out is never decoded.
    if (const QSize size = reader.size();
        size.isValid() && std::max(size.width(), size.height()) > LayoutCheck::kMaxLengthPixels) {
        linkRefused_ = true;
        return QByteArray();
    }
    // Decoded once for the page; every address naming the file shares it.
    if (QImage image; reader.read(&image)) return QPixmap::fromImage(std::move(image));
    // Not a picture Qt reads: its bytes, as the document would have them.
    QByteArray bytes;
    SafeFile::readAll(file, bytes);
    return bytes;
}

QVariant PageView::readStyle(const QString& file) {
    // A stylesheet is parsed with the page, at the same cost: the page's bound.
    QByteArray bytes;
    if (!SafeFile::readAll(file, bytes, kMaxPageBytes)) {
        if (QFileInfo(file).size() > kMaxPageBytes) linkRefused_ = true;
        return QByteArray();
    }
    return bytes;
}
