/*
 * Registers every Writing screen with the screen registry, installs the section-menu routes of the
 * Writing test, and sets which registered screen opens first for exercise type 5 in practice and
 * in a test.
 */
#include "WritingRegistration.h"
#include "Examsave.h"
#include "WritingTestRoutes.h"
#include "compsamples.h"
#include "infocomp.h"
#include "seecomptitlex.h"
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
    // The same class built with true gives the samples flavour, which leads every type to the
    // sample compositions instead of to topics or subjects.
    Screens::registerFactory(QStringLiteral("compoptionsample"), [] { return new compoption(true); });
    Screens::registerScreen<letatitles>();
    Screens::registerScreen<showleta>();
    Screens::registerScreen<leta09>();
    Screens::registerScreen<seecomptitle>();
    Screens::registerScreen<writetheleta>();
    Screens::registerScreen<writethecomp>();
    Screens::registerScreen<savethecomp>();
    Screens::registerScreen<infocomp>();
    Screens::registerScreen<compsamples>();
    Screens::registerScreen<seecomptitlex>();
    Screens::registerScreen<Examsave>();
    // The routes open screens by the names registered above, such as showleta, writetheleta and
    // Examsave.
    registerWritingTestRoutes();
    // Practice starts at the practice flavour of the type menu, not at the samples flavour.
    ExerciseTypes::setPracticeScreen(5, QStringLiteral("compoption"));
    // Part 1 of a Writing paper starts at its task sheet.
    ExerciseTypes::setTestScreen(5, QStringLiteral("showleta"));
}
