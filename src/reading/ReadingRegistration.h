#pragma once
// Registers the Reading screens and their checkers, and names them in the type table.
void registerReadingScreens();
