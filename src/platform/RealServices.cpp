#include "Services.h"
#include "Beeper.h"
#include "MinuteTick.h"
#include "Printer.h"
#include "RandomSource.h"
#include "SaveFilePrompt.h"
#include "SoundPlayer.h"

#include <QDateTime>

// Placeholder until the real wave player, printer, dialog and timer exist.
void installRealServices() {
    Services& s = services();
    s.beeper = std::make_shared<SystemBeeper>();
    s.sound = std::make_shared<RecordingSoundPlayer>();
    s.printer = std::make_shared<RecordingPrinter>();
    s.savePrompt = std::make_shared<RecordingSaveFilePrompt>();
    s.random = std::make_shared<MersenneRandom>(std::uint32_t(QDateTime::currentMSecsSinceEpoch()));
    s.makeTick = [] { return std::make_shared<FakeMinuteTick>(); };
}
