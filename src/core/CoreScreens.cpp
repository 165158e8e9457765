#include "CoreScreens.h"
#include "Error.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "sounds.h"
#include "timing.h"

#include <QApplication>

void Playtune(int n) { Screens::get<sounds>()->Playtune(n); }

void Playclick() { Screens::get<sounds>()->Playclick(); }

void Starttimer() {
    S.Spent = 0;
    // A clock left from an earlier test counts again from 0.
    if (timing* t = Screens::existing<timing>()) t->restart();
    else Screens::get<timing>();
    S.Timingon = true;
}

void Stoptimer() {
    if (!S.Timingon) return;
    S.Timingon = false;
    if (timing* t = Screens::existing<timing>()) {
        t->stopClock();
        Screens::destroy(t);
    }
}

namespace {
// A modal screen takes all input: an error screen shown beside it without
// modality could never be clicked away.
bool modalScreenUp() {
    if (QApplication::activeModalWidget()) return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) return true;
    return false;
}
}

void showError(const QString& text, bool modal) {
    S.Errortext = text;
    const bool asModal = modal || modalScreenUp();
    // A message still on screen gives way to the new one.
    if (Error* old = Screens::existing<Error>()) Screens::destroy(old);
    Error* e = Screens::get<Error>();
    if (asModal) e->showModal();
    else e->showModeless();
}
