/*
 * Registers the four text screens and the shared uecheck checker. Types 6, 7 and 9 are each mapped
 * to one screen for both practice and test, while type 10 gets only a test screen here.
 */
#include "UseOfEnglishTextRegistration.h"

#include "core/ExerciseTypes.h"
#include "core/ScreenRegistry.h"
#include "uecheck.h"
#include "ueca.h"
#include "uecb.h"
#include "ueec.h"
#include "uewbx.h"

void registerUseOfEnglishTextScreens() {
    Screens::registerScreen<ueca>();
    Screens::registerScreen<uecb>();
    Screens::registerScreen<ueec>();
    Screens::registerScreen<uewbx>();
    // uecheck has no type of its own; the screens reach it by name in runChecker.
    Screens::registerScreen<uecheck>();
    ExerciseTypes::setPracticeScreen(6, QStringLiteral("ueca"));
    ExerciseTypes::setTestScreen(6, QStringLiteral("ueca"));
    ExerciseTypes::setPracticeScreen(7, QStringLiteral("uecb"));
    ExerciseTypes::setTestScreen(7, QStringLiteral("uecb"));
    ExerciseTypes::setPracticeScreen(9, QStringLiteral("ueec"));
    ExerciseTypes::setTestScreen(9, QStringLiteral("ueec"));
    // Practice of type 10 is the sentence exercises; this screen is its test section.
    ExerciseTypes::setTestScreen(10, QStringLiteral("uewbx"));
}
