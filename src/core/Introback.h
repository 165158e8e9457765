#pragma once
// The backdrop: a plain window behind every screen, shown from the first menu
// choice until the end. A click on it, or on "Menu", brings the main menu to
// the front over whatever screen is open; so do Enter and Space while it is
// the active window, and its title-bar close (it never closes itself): with
// every screen minimised, a student without a mouse still finds the menu.
// It lies under every screen and is never left minimised (WindowHandling).
#include "Screen.h"

class QLabel;

class Introback : public Screen {
    Q_OBJECT
public:
    Introback();
    void Form_Load() override;

    QLabel* Label2 = nullptr;   // "Loading, please wait ..."
    QLabel* Label3 = nullptr;   // "Menu"

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Form_Click();
    bool secondRelease_ = false;  // the release of a double-click's second press
    int keyDown_ = 0;             // Enter or Space pressed on the backdrop, not yet released
};
