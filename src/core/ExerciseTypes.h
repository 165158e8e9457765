#pragma once
// The facts about each exercise type (Extype 1 to 10) in one table: its
// paper, its data files, the reader of a record's Id, the menu and screens it
// leads to, its test section and its help page. Menus, checkers, the help
// screen and the section menu read this table instead of switching on Extype.
//
// The static facts are fixed here; the screen names are filled in by the
// registration function of the subsystem that owns the screens, so that a
// type whose screens are not built yet simply has none.
#include "SectionStore.h"

#include <QString>
#include <QStringList>

class Screen;

struct ExerciseType {
    int extype = 0;
    int paper = 0;                 // 1 Reading, 2 Writing, 3 Use of English
    QString code;                  // short code of the type: "rcmc"
    QString practiceFile;          // data file in practice: "pracrcmc.dat"
    QString testFile;              // data file in a test paper (differs for Word Formation only)
    int section = 0;               // section of its test paper (Writing: Part 1 is section 2)
    QString helpStem;              // help page without extension: "helprcmc"
    QString practiceMenu;          // menu the type menu opens: "Pracchoice", a chooser, "compoption"
    QString checker;               // result dialog of a practice check ("rc2check", "rchecheck", "uecheck", "uesccheck")
    QString marker;                // checker that marks a test section unseen
    // Identifier of record n of file #1, read with this type's reader for the
    // file in use; empty for a type whose records carry no Id (Writing).
    QString (*readId)(int recno) = nullptr;
    QString (*readTestId)(int recno) = nullptr;
    // The section store in the shared state; section 0 and empty spans where none.
    SectionStore (*store)() = nullptr;

    // Filled in by registration.
    QString practiceScreen;        // the exercise screen of a practice run
    QString testScreen;            // the screen of its test section
};

namespace ExerciseTypes {

constexpr int first = 1;
constexpr int last = 10;

// The entry of a type; nullptr outside 1..10.
const ExerciseType* find(int extype);
// All ten entries in type order.
QList<const ExerciseType*> all();

int paperOf(int extype);                          // 0 outside 1..10
QString helpStem(int extype);                     // empty outside 1..10
SectionStore store(int extype);                   // empty store outside 1..10
int section(int extype);
// The data file Choosefile names for the type: the practice file in
// practice, the test file in a test; empty when the type has two files and
// neither mode is set.
QString dataFile(int extype, bool practice, bool testing);
// The data folder of a paper (Dir1..Dir3; Dir0 for none).
QString dataDir(int paper);

// Registration of the screens.
void setPracticeScreen(int extype, const QString& screen);
// section 0 keeps the table's section.
void setTestScreen(int extype, const QString& screen, int section = 0);
QString practiceScreen(int extype);
QString testScreen(int extype);
// The screen of the type open now (the test screen in a test, else the practice screen), or nullptr.
Screen* openScreen(int extype);

// Every data file the types read, without repeats, in type order (the content packer's list).
QStringList dataFiles();

// Tests: forget every screen name registration gave.
void clearScreens();

}   // namespace ExerciseTypes
