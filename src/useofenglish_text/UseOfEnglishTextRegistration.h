#pragma once
// Registers the Use of English text screens and their checker, and names them in the type table.
void registerUseOfEnglishTextScreens();
