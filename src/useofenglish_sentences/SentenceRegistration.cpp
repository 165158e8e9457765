#include "SentenceRegistration.h"

void registerSentenceScreens() {}
