/*
 * Judges one sentence answer against the shared series state S and records its mark. judgeQuestion
 * cleans the stored answer and the four models of q with practiceCleanup. It then uses multianswer
 * for type 8 and singleanswer for any other type, and passes the verdict to markQuestion, which
 * updates Marked, Scored and Score. finalBand turns a score into one of seven bands with a comment
 * and a picture.
 */
#include "SentenceMarking.h"
#include "SentenceCleanup.h"
#include "core/SharedState.h"

namespace sentencemarking {

bool multianswer(const QString& cleanedAnswer, const std::array<QString, 5>& cleanModels) {
    bool right = false;
    // Entry 0 of the models is unused; the loop has no early exit.
    for (int j = 1; j <= 4; ++j)
        if (!cleanedAnswer.isEmpty() && cleanedAnswer.toLower() == cleanModels[std::size_t(j)].toLower())
            right = true;
    return right;
}

bool singleanswer(const QString& cleanedAnswer, const QString& storedModel) {
    return !cleanedAnswer.isEmpty() && cleanedAnswer.toUpper() == storedModel.toUpper();
}

void markQuestion(int q, bool right) {
    const auto k = std::size_t(q);
    S.Marked[k] = right;
    // Scored keeps a second right verdict on the same question from adding another point.
    if (right && !S.Scored[k]) {
        S.Score += 1;
        S.Scored[k] = true;
    }
}

bool judgeQuestion(int q, int extype) {
    const auto k = std::size_t(q);
    S.Checkindex = q;
    sentenceclean::practiceCleanup(S.Youranswer[k]);
    // The models come from the question's own record copy: Alternatives is
    // shared with the cloze screens, which may have rewritten it meanwhile.
    const std::array<QString*, 4> models = {&S.Itemanswer1[k], &S.Itemanswer2[k], &S.Itemanswer3[k],
                                            &S.Itemanswer4[k]};
    for (int j = 1; j <= 4; ++j) {
        S.Cleanmodel[std::size_t(j)] = *models[std::size_t(j - 1)];
        sentenceclean::practiceCleanup(S.Cleanmodel[std::size_t(j)]);
    }
    const bool right = extype == 8 ? multianswer(S.Youranswer[k], S.Cleanmodel)
                                   : singleanswer(S.Youranswer[k], S.Itemanswer1[k]);
    markQuestion(q, right);
    return right;
}

// With m=20: 20 gives band 1, 19 band 2, 18 band 3, 16–17 band 4, 15 band 5, 3–14 band 6 and 0–2
// band 7. With a small m the thresholds go below zero: with m=4, a score of 0 or 1 already falls
// in band 4.
FinalBand finalBand(int s, int m) {
    if (s == m) return {1, QStringLiteral("Well done!"), QStringLiteral("imgWelldone")};
    if (s == m - 1) return {2, QStringLiteral("A near miss, only one wrong"), QStringLiteral("imgOnewrong")};
    if (s > m - 3) return {3, QStringLiteral("A good pass"), QStringLiteral("imgGoodpass")};
    if (s > m - 5) return {4, QStringLiteral("OK - a pass"), QStringLiteral("imgPass")};
    if (s > m - 6) return {5, QStringLiteral("Borderline - keep trying"), QStringLiteral("imgBorderline")};
    if (s > 2) return {6, QStringLiteral("More practice needed!"), QStringLiteral("imgOnlysome")};
    return {7, QStringLiteral("What happened?"), QStringLiteral("imgWhathappened")};
}

}   // namespace sentencemarking
