#include "core/CoreRegistration.h"
#include "core/ScreenRegistry.h"
#include "reading/ReadingRegistration.h"
#include "testpapers/TestPaperRegistration.h"
#include "useofenglish_sentences/SentenceRegistration.h"
#include "useofenglish_text/UseOfEnglishTextRegistration.h"
#include "writing/WritingRegistration.h"

// Every screen the program has: one registration function per subsystem,
// each of which also names its screens in the table of exercise types.
void registerAllScreens() {
    registerCoreScreens();
    registerReadingScreens();
    registerUseOfEnglishTextScreens();
    registerSentenceScreens();
    registerWritingScreens();
    registerTestPaperScreens();
}
