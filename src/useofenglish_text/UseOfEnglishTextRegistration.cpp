#include "UseOfEnglishTextRegistration.h"

void registerUseOfEnglishTextScreens() {}
