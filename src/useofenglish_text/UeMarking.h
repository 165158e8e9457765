#pragma once
// Marking of the Use of English text exercises (MC cloze, open cloze, error
// correction, word formation in a text): cleaning of answers and keys, the
// two marking rules and the result band. Pure functions over the arrays they
// are given, so that the checker dialog only shows what they decide.
#include "core/SharedState.h"

#include <QString>

namespace UeMarking {

// Every run of spaces becomes one space; nothing is trimmed.
void Doublespaces(QString& text);
// Every comma removed; all else stays in order.
void Nocommas(QString& text);
// A student's answer: Doublespaces, then Nocommas.
void Cleanup(QString& text);
// A key: Nocommas only (its runs of spaces stay).
void Cleancorrect(QString& text);

// The band 1..7 of a score out of n, best first.
int band(int score, int n);
// The checkpics picture of a band ("imgWelldone" .. "imgWhathappened").
QString bandPicture(int band);

struct Result {
    int score = 0;
    int band = 7;
};

// Cleans Youranswer(1..n) and Correctanswer(1..n) in place, marks items 1..n
// into Marked and returns the score and band. Type 7 compares with
// Alternatives as stored and keeps the last equal one in Matchedanswer; every
// other type compares answer and key. Entries above n are left alone.
Result mark(int extype, int n, Arr<QString, 20>& answers, Arr<QString, 20>& keys,
            const std::array<Arr<QString, 4>, 21>& alternatives, Arr<bool, 20>& marked,
            Arr<QString, 20>& matched);

}   // namespace UeMarking
