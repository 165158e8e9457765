#pragma once
// Judging one sentence answer, its mark, and the bands of the final score.
// Pure rules on the shared series state; the dialogs only show the results.
#include <QString>
#include <array>

namespace sentencemarking {

// Sentence Conversion: right when the answer is not empty and equals, ignoring
// case, one of the four cleaned model answers (all four are looked at).
bool multianswer(const QString& cleanedAnswer, const std::array<QString, 5>& cleanModels);
// Word Formation: right when the answer is not empty and equals, ignoring case,
// the first model answer as stored (that model is not cleaned).
bool singleanswer(const QString& cleanedAnswer, const QString& storedModel);

// The verdict's mark of question q: Marked(q) follows the verdict; a right
// verdict earns the point only while Scored(q) is not yet set.
void markQuestion(int q, bool right);

// The whole verdict of question q = Recno for the exercise type: the stored
// answer is cleaned in place, the models of q are cleaned into Cleanmodel
// (from Itemanswer1..4, which hold what the question showed) and the answer is
// judged and marked. Returns the verdict. q must be 1..20.
bool judgeQuestion(int q, int extype);

struct FinalBand {
    int band;           // 1 best .. 7 worst, also the entry of Soundname
    QString comment;
    QString picture;    // of the holder checkpics
};
// The final score's band for s right out of m asked.
FinalBand finalBand(int s, int m);

}   // namespace sentencemarking
