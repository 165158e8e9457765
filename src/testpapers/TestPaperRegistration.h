#pragma once
// Registers the test-paper screens: paper and test choice, section menu, saving and leaving a test.
void registerTestPaperScreens();
