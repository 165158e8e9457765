/*
 * Fills the shared services with the real beeper, sound player, printer, save prompt, a
 * clock-seeded random source and a factory for minute ticks.
 */
#include "Services.h"
#include "Beeper.h"
#include "FileDialogSavePrompt.h"
#include "QtMinuteTick.h"
#include "QtPrinter.h"
#include "WavePlayer.h"
#include "RandomSource.h"

#include <QDateTime>

void installRealServices() {
    Services& s = services();
    s.beeper = std::make_shared<SystemBeeper>();
    s.sound = std::make_shared<WavePlayer>();
    s.printer = std::make_shared<QtPrinter>();
    s.savePrompt = std::make_shared<FileDialogSavePrompt>();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Folds the high 32 bits of the milliseconds into the low 32 before the value is cut to a
    // seed.
    s.random = std::make_shared<MersenneRandom>(std::uint32_t(now ^ (now >> 32)));
    s.makeTick = [] { return std::make_shared<QtMinuteTick>(); };
}
