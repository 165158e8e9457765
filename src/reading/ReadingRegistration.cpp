#include "ReadingRegistration.h"
#include "core/ExerciseTypes.h"
#include "core/ScreenRegistry.h"
#include "rc2check.h"
#include "rcmc.h"

void registerReadingScreens() {
    Screens::registerScreen<rcmc>();
    Screens::registerScreen<rc2check>();
    ExerciseTypes::setPracticeScreen(2, QStringLiteral("rcmc"));
    ExerciseTypes::setTestScreen(2, QStringLiteral("rcmc"));
}
