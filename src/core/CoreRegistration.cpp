/*
 * Makes each core screen class known to the Screens registry with one registerScreen call per
 * type: the picture holders, then the intro, sound, clock, error, practice menu and help screens.
 */
#include "CoreRegistration.h"
#include "Error.h"
#include "Intro.h"
#include "Introback.h"
#include "Pracchoice.h"
#include "Practype.h"
#include "ScreenRegistry.h"
#include "backforpics.h"
#include "checkpics.h"
#include "comppics.h"
#include "darkpics.h"
#include "info.h"
#include "infoprog.h"
#include "sounds.h"
#include "timing.h"
#include "uepics.h"

// Registers fourteen classes; the holders come first, and Error, for one, takes its background and
// button pictures from darkpics.
void registerCoreScreens() {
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
}
