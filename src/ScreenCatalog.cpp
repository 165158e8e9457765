#include "core/ScreenRegistry.h"

// Every screen the program has, and the exercise screen of each type.
void registerAllScreens() {
}
