#pragma once
// A picture used as a push button, with a caption label. Three looks borrowed
// from a holder screen: normal, roll (pointer over it) and down (pressed).
// Mouse down shows the down look; a move shows the roll look and lights the
// caption white and bold; mouse up on the button runs the action (mouseUp).
// The look stays until the screen resets it (Buttonsoff). Space or Enter with
// the focus on the button runs the action too; the focus always shows as a
// ring, also the focus a window hands its first control as it opens, so
// that what Space would fire is plain to see. On a menu Down and Up lead from
// the button back to the menu's items. The second press of a
// double-click counts only on the button that took the first: the first may
// have put another button under the pointer, and no other control of the
// program gets it (a text would select a word).
// The picture keeps its proportions inside the button's box, and the roll and
// down pictures are fetched from their holder the first time they are shown.

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <cstdint>

class PictureButton : public QLabel {
    Q_OBJECT
public:
    enum Look { Normal, Roll, Down };
    explicit PictureButton(QWidget* parent = nullptr);

    // Holder pictures by name, e.g. ("darkpics", "imgQuit", "imgQuitroll", "imgQuitdown").
    void setPictures(const QString& holder, const QString& normal, const QString& roll, const QString& down);
    void setPictures(const QPixmap& normal, const QPixmap& roll, const QPixmap& down);
    void setCaption(QLabel* caption, std::uint32_t normalColor);
    QLabel* caption() const { return caption_; }

    void setLook(Look look);
    Look look() const { return look_; }
    // The picture of a look as it is shown (fetched now if it was not yet).
    QPixmap picture(Look look);
    // Normal picture and caption in its normal colour, not bold.
    void reset();
    // Runs the button's action, as a click would.
    void click();

    // A double-click counts as one click: for buttons that step through
    // items, where the second press would pass one by.
    void setOneClickPerDoubleClick(bool on) { oneClick_ = on; }

    // The focus ring, shown while the button has the focus.
    bool showsFocusRing() const { return hasFocus(); }
    // The focus counts as moved here by the keyboard (Tab on the only button
    // of a window leaves it where it is).
    void takeKeyboardFocus();
    // A key press of Enter or Space meant for a button the keyboard moved
    // the focus to: screens that give Enter a meaning of their own leave it
    // to the button then, but not while the focus is the one the window
    // handed out as it opened.
    static bool takesKey(const QObject* receiver, const QEvent* event);

signals:
    void mouseDown();
    void mouseMove();   // before the roll look is applied
    void mouseUp();     // the button's action

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showLook(Look look);
    QSize box() const;   // in device pixels

    QString holder_;
    QString names_[3];
    QPixmap pictures_[3];
    bool fetched_[3] = {true, true, true};
    QSize fetchedFor_[3];   // the box each holder picture was picked for
    QPixmap scaled_;      // the shown picture at the size it is painted
    qint64 scaledFrom_ = 0;
    QPointer<QLabel> caption_;
    std::uint32_t captionColor_ = 0xDEBFA9;
    Look look_ = Normal;
    bool keyboard_ = false;   // the focus was moved here by the keyboard
    bool secondRelease_ = false;  // the coming release ends a double-click that counts as one click
    bool oneClick_ = false;       // the second press of a double-click is no click
};
