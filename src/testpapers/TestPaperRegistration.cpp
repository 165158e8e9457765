#include "TestPaperRegistration.h"
#include "Examexit.h"
#include "Examnumber.h"
#include "Examsection.h"
#include "Examtype.h"
#include "core/ExerciseTypes.h"
#include "core/Roads.h"
#include "core/ScreenRegistry.h"
#include "useofenglish_sentences/uescexam.h"

void registerTestPaperScreens() {
    Screens::registerScreen<Examtype>();
    Screens::registerScreen<Examnumber>();
    Screens::registerScreen<Examsection>();
    Screens::registerScreen<Examexit>();
    // "Exit program" during a test asks as the section menu's Close does.
    Roads::setLeaveTestQuestion([](std::function<void()> left, std::function<void()> stayed) {
        Examexit::askBeforeEnd(std::move(left), std::move(stayed));
    });
    // The test form of Sentence Conversion: every record under the test key
    // makes one item of the section.
    Screens::registerScreen<uescexam>();
    ExerciseTypes::setTestScreen(8, QStringLiteral("uescexam"));
    Examsection::setSeriesScreen(QStringLiteral("uescexam"));
}
