#pragma once
// Marking of the Sentence Conversion section of a test paper: every item at
// once, silently. An item is right when the student's cleaned answer is not
// empty and equals, without regard to case, one of the item's accepted
// answers brought to the same form.
#include <QString>
#include <array>

struct SharedState;

namespace testsentences {

// The accepted answer in the form the test screen gives the student's answer:
// lower case first, so that "Can't" is written out as "cannot" and not as
// "Ca not", then contractions, commas and runs of blanks.
QString cleanModel(const QString& accepted);

// One item: cleanAnswer as the test screen left it, against up to four accepted answers.
bool itemRight(const QString& cleanAnswer, const std::array<QString, 4>& accepted);

struct Result {
    int score = 0;                 // items right, at most the number of items
    std::array<bool, 21> right{};  // 1..20
};

// Items 1..Numquestions (at most 20) from Cleananswer and Itemanswer1..4.
Result score(const SharedState& s);

}   // namespace testsentences
