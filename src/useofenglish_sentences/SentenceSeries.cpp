/*
 * Fills the question arrays in S from the practice file of type 8 or 10, then draws the first
 * question. loadPractice scans every record, keeps those whose Id matches Level followed by
 * Exnumber, and reports the outcome as a Load value. firstDraw picks a random question and records
 * it as the first one asked.
 */
#include "SentenceSeries.h"
#include "core/RecordFile.h"
#include "core/SharedState.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

namespace sentenceseries {

namespace {
void clearQuestion(int q, int extype) {
    const auto k = std::size_t(q);
    S.Marked[k] = false;
    S.Used[k] = false;
    S.Scored[k] = false;
    S.Youranswer[k].clear();
    // Only Sentence Conversion keeps a cleaned answer, so only type 8 clears it.
    if (extype == 8) S.Cleananswer[k].clear();
}
}   // namespace

int drawNumber() {
    const int n = S.Numrecs;
    RandomSource* r = services().random.get();
    const double x = r ? r->uniform() : 0.0;
    // Scales the draw to 1..n: with 7 records, 0.5 gives int(3.5) + 1 = 4 and 0.99 gives int(6.93)
    // + 1 = 7. Without a random source x is 0, so the draw is 1.
    const int q = int(x * n) + 1;
    return q > n ? n : q;   // a source that ever returned 1 stays in range
}

Load loadPractice(int extype) {
    S.Recno = 0;
    S.Score = 0;
    if (S.Exnumber.isEmpty()) return Load::NoExercise;
    // The level and exercise strings are joined without a separator to form the key.
    S.Exid = S.Level + S.Exnumber;
    S.Numrecs = 0;
    try {
        Choosefile(extype);
        Openfile();
        int count = 0;
        if (extype == 8) {
            Countrecordssc();
            count = S.Numrecssc;
        } else {
            Countrecordswb();
            count = S.Numrecswb;
        }
        for (int r = 1; r <= count; ++r) {
            if (extype == 8) {
                const RecConv rec = Readuesc(r);
                if (rec.Id != S.Exid) continue;
                S.Numrecs += 1;
                // Recno counts matches alongside Numrecs, so it equals Numrecs when the scan
                // completes.
                S.Recno += 1;
                const int q = S.Numrecs;
                // A key holds at most 20 questions: stop before writing past the arrays.
                if (q > 20) return Load::TooMany;
                const auto k = std::size_t(q);
                S.Itemsentence[k] = rec.Sentence;
                S.Itemhead[k] = rec.Head;
                S.Itemtail[k] = rec.Tail;
                S.Itemword[k] = rec.Word;
                S.Itemanswer1[k] = rec.Answer[1];
                S.Itemanswer2[k] = rec.Answer[2];
                S.Itemanswer3[k] = rec.Answer[3];
                S.Itemanswer4[k] = rec.Answer[4];
                clearQuestion(q, extype);
            } else {
                const RecWord rec = Readuewb(r);
                if (rec.Id != S.Exid) continue;
                S.Numrecs += 1;
                S.Recno += 1;
                const int q = S.Numrecs;
                if (q > 20) return Load::TooMany;
                const auto k = std::size_t(q);
                S.Itemsentence[k] = rec.Sentence;
                S.Itemword[k] = rec.Word;
                S.Itemanswer1[k] = rec.Answer;
                clearQuestion(q, extype);
            }
        }
    } catch (...) {
        return Load::Unreadable;
    }
    // At most ten are asked: 14 matching records give Numquestions 10, and 6 give 6.
    S.Numquestions = S.Numrecs > 10 ? 10 : S.Numrecs;
    for (int k = 1; k <= 20; ++k) S.Marked[std::size_t(k)] = false;
    return S.Numrecs == 0 ? Load::NoRecords : Load::Loaded;
}

void firstDraw() {
    S.Recno = drawNumber();
    S.Used[std::size_t(S.Recno)] = true;
    S.Itemcount = 1;
    S.Itemindex = 1;
    // Order[1] records the first question asked; Itemcount and Itemindex start at 1 with it.
    S.Order[1] = S.Recno;
}

}   // namespace sentenceseries
