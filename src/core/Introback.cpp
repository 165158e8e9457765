#include "Introback.h"
#include "Holders.h"
#include "Intro.h"
#include "ScreenRegistry.h"
#include "WindowHandling.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

Introback::Introback() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("Introback"), QStringLiteral("imgBackdrop"));
    // The backdrop belongs under the other screens, even after a click on it.
    setWindowFlag(Qt::WindowStaysOnBottomHint, true);
}

void Introback::Form_Load() {
    Label2 = addLabel(QStringLiteral("Label2"), QStringLiteral("Loading, please wait ..."),
                      pct(15.0, 44.0, 70.0, 10.0), 18.0, true, 0xFFFFFF, Qt::AlignCenter);
    Label3 = addLabel(QStringLiteral("Label3"), QStringLiteral("Menu"), pct(2.0, 1.5, 12.0, 5.0), 8.25, true,
                      0xFFFFFF, Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = Label3->font();
    f.setUnderline(true);
    Label3->setFont(f);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setVisible(false);
    InicializarMatriz();
}

void Introback::Form_Click() {
    if (Intro* menu = Screens::existing<Intro>()) menu->showModeless();
}

void Introback::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    secondRelease_ = false;
}

// A click on "Menu" or on "Loading, please wait ..." reaches here too: the
// labels leave it to the backdrop.
void Introback::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const bool second = std::exchange(secondRelease_, false);
    if (!second) Form_Click();
}

void Introback::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    // The second press of a double-click whose first chose something on a
    // screen that has gone since (an exercise on its menu) never gets here:
    // it is left over (PressOrigin), and the main menu does not come over
    // what was just opened. One begun on the backdrop calls the menu up.
    Form_Click();
    secondRelease_ = true;   // its release is no second click
}

namespace {
// Enter (either key) or Space, with no modifier held.
bool choosingKey(const QKeyEvent* e) {
    const int k = e->key();
    return (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)
           && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}   // namespace

// The backdrop has no control that takes the focus: the keys come to the
// window itself. Enter and Space act as a click does, on release: a key
// held down repeats on the backdrop to no effect, and once the menu is in
// front nothing of that key reaches the menu's lit item. A release whose
// press went to a screen that has gone since (Space on a last Close) is
// no choice on the backdrop.
void Introback::keyPressEvent(QKeyEvent* e) {
    if (!choosingKey(e)) {
        keyDown_ = 0;
        Screen::keyPressEvent(e);
        return;
    }
    e->accept();
    if (!e->isAutoRepeat()) keyDown_ = e->key();
}

void Introback::keyReleaseEvent(QKeyEvent* e) {
    if (e->isAutoRepeat() || e->key() != keyDown_ || WindowHandling::keyStillDown(e)) {
        Screen::keyReleaseEvent(e);
        return;
    }
    e->accept();
    keyDown_ = 0;
    Form_Click();
}

void Introback::changeEvent(QEvent* e) {
    // A key pressed here whose release goes to another window is no choice.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) keyDown_ = 0;
    Screen::changeEvent(e);
}

void Introback::closeEvent(QCloseEvent* e) {
    // The backdrop stays until the program ends: its title-bar close (or
    // Alt+F4) only calls up the main menu, as a click does.
    e->ignore();
    Form_Click();
}
