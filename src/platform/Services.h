#pragma once
// The platform seams in one place. The program installs the real ones at
// start; tests install the recording fakes (see tests/support).
#include <functional>
#include <memory>
class Beeper;
class SoundPlayer;
class Printer;
class SaveFilePrompt;
class RandomSource;
class MinuteTick;

struct Services {
    std::shared_ptr<Beeper> beeper;
    std::shared_ptr<SoundPlayer> sound;
    std::shared_ptr<Printer> printer;
    std::shared_ptr<SaveFilePrompt> savePrompt;
    std::shared_ptr<RandomSource> random;
    // Makes a new timer source for each clock (the clock screen owns it).
    std::function<std::shared_ptr<MinuteTick>()> makeTick;
};

Services& services();
void installRealServices();   // real beep, wave player, system printer, dialog, clock-seeded random
void beep();                  // services().beeper->beep()
