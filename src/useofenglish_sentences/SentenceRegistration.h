#pragma once
// Registers the sentence exercise screens, choosers, checkers and reviews, and names them in the type table.
void registerSentenceScreens();
