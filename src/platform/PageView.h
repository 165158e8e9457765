#pragma once
#include "SafeFile.h"

#include <QHash>
#include <QPair>
#include <QTextBrowser>
#include <QUrl>

// The web-page view for local ".htm" pages. It never navigates away from the
// folder of the page; a missing page is no error and shows a short text. So
// does a page that is not a regular file, or one too large, nested too
// deeply or shaped otherwise so that it cannot be laid out in reasonable time
// (LayoutCheck).
class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    void Navigate(const QString& path);
    QString currentPath() const { return path_; }
    bool pageMissing() const { return missing_; }

    // Whether a page's markup is small and shallow enough for the view
    // (nesting, tables inside tables, table cells, size).
    static bool fitsView(const QByteArray& page);
    static constexpr qint64 kMaxPageBytes = SafeFile::kMaxPageBytes;

protected:
    // Serves only files in the page's own folder (pictures, style, linked pages).
    // A picture or stylesheet past its bound refuses the whole page.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& url);
    void showMissing();
    QString localFileFor(const QUrl& url) const;   // empty when refused
    QVariant readPicture(const QString& file);
    QVariant readStyle(const QString& file);
    QString path_;
    QString folder_;   // canonical folder of the page shown, empty when none
    QString pageFile_;   // canonical path of the page shown
    QString pageText_;   // its text as checked: served as read, never fetched again
    QUrl base_;   // the page shown, against which its relative names resolve
    bool missing_ = false;
    // Each linked file is read once for the page, whatever address names it.
    QHash<QPair<int, QString>, QVariant> linked_;
    bool linkRefused_ = false;   // a linked file past its bound: the page is refused
    qint64 styleBytes_ = 0;      // of the stylesheets served for this reading of the page
};
