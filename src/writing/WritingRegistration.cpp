#include "WritingRegistration.h"
#include "compoption.h"
#include "leta09.h"
#include "letatitles.h"
#include "savethecomp.h"
#include "seecomptitle.h"
#include "showleta.h"
#include "writethecomp.h"
#include "writetheleta.h"

#include "core/ExerciseTypes.h"
#include "core/ScreenRegistry.h"

void registerWritingScreens() {
    // One menu class in two flavours, each under its own name.
    Screens::registerFactory(QStringLiteral("compoption"), [] { return new compoption(false); });
    Screens::registerFactory(QStringLiteral("compoptionsample"), [] { return new compoption(true); });
    Screens::registerScreen<letatitles>();
    Screens::registerScreen<showleta>();
    Screens::registerScreen<leta09>();
    Screens::registerScreen<seecomptitle>();
    Screens::registerScreen<writetheleta>();
    Screens::registerScreen<writethecomp>();
    Screens::registerScreen<savethecomp>();
    ExerciseTypes::setPracticeScreen(5, QStringLiteral("compoption"));
    // Part 1 of a Writing paper starts at its task sheet.
    ExerciseTypes::setTestScreen(5, QStringLiteral("showleta"));
}
