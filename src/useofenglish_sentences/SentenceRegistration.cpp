#include "SentenceRegistration.h"
#include "SentenceChooser.h"
#include "SentenceReview.h"
#include "SentenceScreen.h"
#include "uesccheck.h"
#include "uescfinalscore.h"

#include "core/ExerciseTypes.h"
#include "core/ScreenRegistry.h"

// The twins of each sentence screen are one class with a variant, known by
// the names the type menu, the dialogs and the reviews ask for.
void registerSentenceScreens() {
    for (int type : {8, 10}) {
        Screens::registerFactory(SentenceChooser::chooserName(type), [type] { return new SentenceChooser(type); });
        Screens::registerFactory(SentenceScreen::screenName(type), [type] { return new SentenceScreen(type); });
        Screens::registerFactory(SentenceReview::screenName(type), [type] { return new SentenceReview(type); });
        ExerciseTypes::setPracticeScreen(type, SentenceScreen::screenName(type));
    }
    Screens::registerScreen<uesccheck>();
    Screens::registerScreen<uescfinalscore>();
}
