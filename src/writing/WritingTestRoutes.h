#pragma once
// The Writing parts of a test paper as the section menu opens them: Part 1
// (the letter task, then the letter editor), Part 2 (the question paper,
// then the composition editor) and the save and print dialog.

// Fills Titles and Titlenotes 1..10 from the "compx" records of the writing
// file, in file order (task and note each trimmed, then one blank); entries
// past the last record stay empty. False, with nothing beyond the tables
// written, when the file holds more than ten such records or cannot be read.
// The file is left open.
bool Getcompinstructions();

void Continuecomp1();
void Continuecomp2();

// Registers the three routes with the section menu.
void registerWritingTestRoutes();
