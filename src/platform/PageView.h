#pragma once
#include <QTextBrowser>
// The web-page view for local ".htm" pages. It never navigates away from the
// folder of the page; a missing page is no error and shows a short text.
class PageView : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    void Navigate(const QString& path);
    QString currentPath() const { return path_; }
    bool pageMissing() const { return missing_; }

protected:
    // Serves only files in the page's own folder (pictures, style, linked pages).
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& url);
    void showMissing();
    QString localFileFor(const QUrl& url) const;   // empty when refused
    QString path_;
    QString folder_;   // canonical folder of the page shown, empty when none
    bool missing_ = false;
};
