/*
 * Arrow guard and load-error path for stepping screens: watchArrows keeps both arrows, the last
 * index and a position callback, and filters the arrows' events, so an arrow at its bound swallows
 * presses and turns mouse moves into Buttonsoff. Exceptions from a loadGuarded step reach
 * Loaderror, which sets loadFailed_ before the subclass's showLoadError.
 */
#include "SteppingScreen.h"
#include "core/PictureButton.h"
#include "platform/Services.h"

#include <QEvent>

PictureButton* SteppingScreen::addQuitButton(const QString& caption) {
    return addPictureButton(QStringLiteral("Quit"), QStringLiteral("lblQuit"), caption, QRect(530, 440, 34, 34),
                            QRect(568, 438, 64, 38), QStringLiteral("Intro"), QStringLiteral("imgQuit"),
                            QStringLiteral("imgQuitroll"), QStringLiteral("imgQuitdown"));
}

void SteppingScreen::watchArrows(PictureButton* previous, PictureButton* next, int last,
                                 std::function<int()> position) {
    previous_ = previous;
    next_ = next;
    last_ = last;
    position_ = std::move(position);
    next->installEventFilter(this);
    previous->installEventFilter(this);
    // The arrows stay where they are as the series moves: the second press
    // of a double-click would step once more.
    next->setOneClickPerDoubleClick(true);
    previous->setOneClickPerDoubleClick(true);
}

void SteppingScreen::loadGuarded(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        Loaderror();
    }
}

void SteppingScreen::Loaderror() {
    loadFailed_ = true;
    beep();
    showLoadError();
}

bool SteppingScreen::arrowAtBound(QObject* arrow) const {
    // Before watchArrows runs, no arrow counts as dead.
    if (!position_) return false;
    // With last 5, Next is dead at position 5 or above and Previous at 1 or below; with last 1
    // both are dead.
    return (arrow == next_ && position_() >= last_) || (arrow == previous_ && position_() <= 1);
}

bool SteppingScreen::eventFilter(QObject* watched, QEvent* event) {
    // An arrow that cannot move further takes no roll or down look.
    if (arrowAtBound(watched)) {
        if (event->type() == QEvent::MouseMove) {
            Buttonsoff();
            // Swallowing the move keeps the roll look off the dead arrow.
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) return true;
    }
    return WritingScreen::eventFilter(watched, event);
}
