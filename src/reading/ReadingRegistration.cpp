/*
 * Adds the Reading screens and their checkers to the screen registry, and names each screen as
 * both the practice and the test screen of its exercise type.
 */
#include "ReadingRegistration.h"
#include "core/ExerciseTypes.h"
#include "core/ScreenRegistry.h"
#include "rc2check.h"
#include "rcma.h"
#include "rche.h"
#include "rchecheck.h"
#include "rcmc.h"
#include "rcre.h"

void registerReadingScreens() {
    // rc2check is registered beside rcmc, and rchecheck beside rche; rcre and rcma register no
    // checker here.
    Screens::registerScreen<rcmc>();
    Screens::registerScreen<rc2check>();
    ExerciseTypes::setPracticeScreen(2, QStringLiteral("rcmc"));
    ExerciseTypes::setTestScreen(2, QStringLiteral("rcmc"));
    Screens::registerScreen<rche>();
    Screens::registerScreen<rchecheck>();
    ExerciseTypes::setPracticeScreen(1, QStringLiteral("rche"));
    ExerciseTypes::setTestScreen(1, QStringLiteral("rche"));
    Screens::registerScreen<rcre>();
    ExerciseTypes::setPracticeScreen(3, QStringLiteral("rcre"));
    ExerciseTypes::setTestScreen(3, QStringLiteral("rcre"));
    Screens::registerScreen<rcma>();
    ExerciseTypes::setPracticeScreen(4, QStringLiteral("rcma"));
    ExerciseTypes::setTestScreen(4, QStringLiteral("rcma"));
}
