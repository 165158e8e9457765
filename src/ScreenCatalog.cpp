#include "core/ScreenRegistry.h"
#include "core/backforpics.h"
#include "core/checkpics.h"
#include "core/comppics.h"
#include "core/darkpics.h"
#include "core/uepics.h"

// Every screen the program has, and the exercise screen of each type.
void registerAllScreens() {
    // picture holders
    Screens::registerScreen<darkpics>();
    Screens::registerScreen<checkpics>();
    Screens::registerScreen<uepics>();
    Screens::registerScreen<backforpics>();
    Screens::registerScreen<comppics>();
}
