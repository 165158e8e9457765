/*
 * Scores the Sentence Conversion test items. Each cleaned answer, lowered, is compared with each
 * of the item's four accepted answers after cleanModel; score counts the matches and right marks
 * them by item number.
 */
#include "Testsentencescorer.h"
#include "SentenceCleanup.h"
#include "core/SharedState.h"

#include <algorithm>

namespace testsentences {

QString cleanModel(const QString& accepted) {
    QString s = accepted.toLower();
    sentenceclean::testModelCleanup(s);
    return s;
}

bool itemRight(const QString& cleanAnswer, const std::array<QString, 4>& accepted) {
    if (cleanAnswer.isEmpty()) return false;
    const QString answer = cleanAnswer.toLower();
    return std::any_of(accepted.begin(), accepted.end(),
                       [&](const QString& a) { return answer == cleanModel(a); });
}

Result score(const SharedState& s) {
    Result r;
    // A Numquestions of 25 is read as 20, and a negative one as 0, which scores nothing.
    const int items = std::clamp(s.Numquestions, 0, 20);
    for (int i = 1; i <= items; ++i) {
        const std::array<QString, 4> accepted = {s.Itemanswer1[i], s.Itemanswer2[i], s.Itemanswer3[i],
                                                 s.Itemanswer4[i]};
        if (itemRight(s.Cleananswer[i], accepted)) {
            r.right[std::size_t(i)] = true;
            r.score += 1;
        }
    }
    return r;
}

}   // namespace testsentences
