#include "WritingRegistration.h"

void registerWritingScreens() {}
