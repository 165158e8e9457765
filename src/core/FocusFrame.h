#pragma once
// The focus of a control that shows none of its own, drawn over it: a frame
// in the highlight colour, as a text box shows its own. A read-only text
// area (a page, a task, a comment) shows it round its edge, its text not laid
// out again, whenever the focus stands there but for a click into it: moved
// there by the keyboard, handed to it as its window opens or comes back, or
// put there by the screen. A tick box shows it whatever brought it, round its
// box, plain on the white of the box whatever lies around it.
//
// The screen frame gives every screen's controls their frames as the screen
// is shown (frameStops), so that no screen draws its own.
#include <QWidget>

class FocusFrame : public QWidget {
    Q_OBJECT
public:
    explicit FocusFrame(QWidget* control);

    // Frames every text area and tick box of the screen that has none yet.
    static void frameStops(QWidget* screen);
    // The frame drawn over the control, or nullptr when it has none.
    static FocusFrame* of(const QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool isTick() const;
    bool readOnlyText() const;
    void showOver();
    QWidget* control_;
    bool byPointer_ = false;   // the focus came with a click into the text
};
