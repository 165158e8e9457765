#include "TestPaperRegistration.h"

void registerTestPaperScreens() {}
