#pragma once
// The Writing parts of a test paper as the section menu opens them: Part 1
// (the letter task, then the letter editor), Part 2 (the question paper,
// then the composition editor) and the save and print dialog.
#include <QString>
#include <functional>

// Fills Titles and Titlenotes 1..10 from the "compx" records of the writing
// file, in file order (task and note each trimmed, then one blank); entries
// past the last record stay empty. False, with nothing beyond the tables
// written, when the file holds more than ten such records or cannot be read.
// The file is left open.
bool Getcompinstructions();

void Continuecomp1();
void Continuecomp2();

// Opens the test's editor registered as `name` (the letter, the composition)
// on the task the shared state holds, never a practice editor: one of that
// kind left open from practice gives way. One that holds text never saved
// (a test does not start beside one) asks about it first, over no test
// screen: `leaving` runs at once (the test's screen goes), `again` once the
// text is saved or let go, and the section menu comes back when the student
// keeps it. The test's own answers are kept aside meanwhile: the practice
// answer passes through the same shared strings to be saved.
void openTestEditor(const QString& name, const std::function<void()>& leaving, std::function<void()> again);

// Registers the three routes with the section menu.
void registerWritingTestRoutes();
