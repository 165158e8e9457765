/*
 * Counts the minutes of a test: restart zeroes Spent, sets Remaining to Target and starts a fresh
 * platform tick whose callback adds one minute.
 */
#include "timing.h"
#include "SharedState.h"
#include "platform/MinuteTick.h"
#include "platform/Services.h"

timing::timing() { setWindowTitle(QStringLiteral("timing")); }

timing::~timing() { stopClock(); }

void timing::Form_Load() { restart(); }

void timing::restart() {
    stopClock();
    S.Spent = 0;
    S.Remaining = S.Target;
    if (!services().makeTick) return;
    Timer1 = services().makeTick();
    if (Timer1) Timer1->start(interval, [this] { Timer1_Timer(); });
}

void timing::Timer1_Timer() {
    S.Spent += 1;
    // Target 45 after 46 ticks gives Remaining -1.
    S.Remaining = S.Target - S.Spent;
}

void timing::stopClock() {
    if (Timer1) Timer1->stop();
    Timer1.reset();
}

bool timing::running() const { return Timer1 && Timer1->running(); }
