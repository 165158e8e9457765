#include "core/ScreenRegistry.h"
#include "core/backforpics.h"
#include "core/checkpics.h"
#include "core/comppics.h"
#include "core/darkpics.h"
#include "core/uepics.h"
#include "core/Error.h"
#include "core/Intro.h"
#include "core/Introback.h"
#include "core/Pracchoice.h"
#include "core/Practype.h"
#include "core/info.h"
#include "core/infoprog.h"
#include "core/sounds.h"
#include "core/timing.h"
#include "reading/rc2check.h"
#include "reading/rcmc.h"

// Every screen the program has, and the exercise screen of each type.
void registerAllScreens() {
    // picture holders
    Screens::registerScreen<darkpics>();
    Screens::registerScreen<checkpics>();
    Screens::registerScreen<uepics>();
    Screens::registerScreen<backforpics>();
    Screens::registerScreen<comppics>();
    Screens::registerScreen<Intro>();
    Screens::registerScreen<Introback>();
    Screens::registerScreen<sounds>();
    Screens::registerScreen<timing>();
    Screens::registerScreen<Error>();
    Screens::registerScreen<Practype>();
    Screens::registerScreen<Pracchoice>();
    Screens::registerScreen<info>();
    Screens::registerScreen<infoprog>();
    // Reading
    Screens::registerScreen<rcmc>();
    Screens::registerScreen<rc2check>();
    Screens::setExerciseScreen(2, "rcmc");
}
