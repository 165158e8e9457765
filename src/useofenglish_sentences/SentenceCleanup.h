#pragma once
// Bringing a sentence answer and its model answers to one form before they
// are compared. Each step changes its text in place and keeps no state.
// Matching is exact and case-sensitive; only the ASCII apostrophe (') makes a
// contraction; a blank is code 32 only.
#include <QString>

namespace sentenceclean {

// "can't" -> "cannot", then "won't" -> "will not", then "shan't" -> "shall not",
// then any other "n't" -> " not", until no "n't" is left. Each kind is written
// out wherever it stands; the kinds go in that order, not by position.
void Notfixer(QString& s);
void Nocommas(QString& s);       // every "," removed
void Noexclaim(QString& s);      // every "!" removed
void Spacestop(QString& s);      // blanks before "." closed up, then blanks before "?"
void Doublespaces(QString& s);   // every run of blanks becomes one blank

// The practice verdict: lower case, Notfixer, Nocommas, Noexclaim, Spacestop,
// Doublespaces. No trim: a blank left at an end by a removed "!" stays.
void practiceCleanup(QString& s);
// The test screen's answer (the caller lowers the case first): trim,
// Notfixer, Nocommas, Doublespaces.
void testCleanup(QString& s);
// The test scorer's accepted answers: Notfixer, Nocommas, Doublespaces,
// with no lower case and no trim before them.
void testModelCleanup(QString& s);

}   // namespace sentenceclean
