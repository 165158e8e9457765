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
private:
    QString path_;
    bool missing_ = false;
};
