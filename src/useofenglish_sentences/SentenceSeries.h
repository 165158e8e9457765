#pragma once
// The sentence series of a practice run: every record of the type's data file
// whose Id equals the key becomes one question (at most 20, in file order),
// and up to ten of them are asked in random order.
namespace sentenceseries {

enum class Load {
    Loaded,       // questions in the arrays, Numquestions set
    NoExercise,   // Exnumber empty: nothing read
    NoRecords,    // no record carries the key (also a missing or empty file)
    TooMany,      // a 21st record under the key: the scan stopped there
    Unreadable,   // the file could not be opened or read
};

// Loads the series for Level & Exnumber from the practice file of type 8
// (Sentence Conversion) or 10 (Word Formation). Sets Recno and Score to 0
// first, whatever the outcome. Draws nothing.
Load loadPractice(int extype);

// The first question of a loaded series, drawn from the run's random source.
void firstDraw();

// A random question number 1..Numrecs from the run's random source.
int drawNumber();

}   // namespace sentenceseries
