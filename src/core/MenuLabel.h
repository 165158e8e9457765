#pragma once
// A label used as a menu item: a pointer move over it emits hovered(), a click
// emits clicked(). The screen decides how it lights (Overlabel, Labelsoff).
// Reached with Tab, it lights as under the pointer and shows a dotted frame
// while it has the focus; Space or Enter choose it.
#include <QLabel>

class MenuLabel : public QLabel {
    Q_OBJECT
public:
    explicit MenuLabel(QWidget* parent = nullptr);
    // The text, laid out as a plain label's. A label that takes the focus
    // lays out even plain text through a text document, made when the text
    // is set, when the label is polished and when it gains the focus; a
    // menu item needs none of it.
    void setText(const QString& text);
signals:
    void hovered();
    void clicked();
protected:
    bool event(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
private:
    bool keyboardFocus_ = false;
    bool strayRelease_ = false;   // the coming release ends a double-click begun elsewhere
};
