/*
 * Marks a test paper from the given test state and turns the percentage into the band, comment,
 * cup picture and score line of the score screen. scorePaper builds each section's result text and
 * a weighted total and maximum, then passes them to paperPercentage; the other functions see only
 * that percentage. Nothing is kept between calls.
 */
#include "PaperScore.h"
#include "core/SharedState.h"

#include <algorithm>

int paperPercentage(int total, int maximum) {
    if (maximum <= 0) return 0;
    // Integer arithmetic: a floating-point 57.5 may come out as 57.49999.
    const long long t = std::max(0, total);
    // Rounds half up in integers, since (200t + m) / 2m is floor(100t/m + 0.5): 23 of 40, which is
    // 57.5%, gives 4640 / 80 = 58. The long long keeps 200 * t from overflowing an int.
    const long long pct = (200 * t + maximum) / (2LL * maximum);
    return int(std::clamp(pct, 0LL, 100LL));
}

PaperScore scorePaper(const SharedState& s) {
    PaperScore r;
    if (s.Paper == 3) {
        // The five Use of English maxima add up to 65, the starting maximum below.
        static const int maxima[6] = {0, 15, 15, 10, 15, 10};
        const int scores[6] = {0, s.Scoreueca, s.Scoreuecb, s.Scoreuesc, s.Scoreueec, s.Scoreuewb};
        r.computed = true;
        r.alldone = true;
        r.maximum = 65;
        for (int k = 1; k <= 5; ++k) {
            if (!s.Sectiondone[k]) {
                r.sectionscore[k] = QStringLiteral("Not done");
                r.alldone = false;
                // A section not done drops out of the maximum: with sections 3 and 5 not done the
                // paper is marked out of 65 - 10 - 10 = 45.
                r.maximum -= maxima[k];
            } else {
                r.sectionscore[k] = QString::number(scores[k]) + QStringLiteral(" out of ") +
                                    QString::number(maxima[k]);
            }
            r.total += scores[k];
        }
    } else if (s.Paper == 1) {
        // A section's score never counts above its own maximum.
        auto capped = [](int score, int max) { return std::clamp(score, 0, std::max(0, max)); };
        const int maxima[5] = {0, s.Maxrche, s.Maxrcmc, s.Maxrcre, s.Maxrcma};
        const int scores[5] = {0, capped(s.Scorerche, s.Maxrche), capped(s.Scorercmc, s.Maxrcmc),
                               capped(s.Scorercre, s.Maxrcre), capped(s.Scorercma, s.Maxrcma)};
        r.computed = true;
        r.alldone = true;
        for (int k = 1; k <= 4; ++k) {
            if (!s.Sectiondone[k]) {
                r.sectionscore[k] = QStringLiteral("Not done");
                r.alldone = false;
            } else {
                r.sectionscore[k] = QString::number(scores[k]) + QStringLiteral(" out of ") +
                                    QString::number(maxima[k]);
            }
        }
        // The first three Reading sections count double: scores 6, 5, 7 and 10 out of 8, 8, 8 and
        // 15 give 2 * 18 + 10 = 46 out of 2 * 24 + 15 = 63, which paperPercentage turns into 73.
        r.total = 2 * (scores[1] + scores[2] + scores[3]) + scores[4];
        // Unlike Use of English, a section not done still counts in this maximum, and a negative
        // maximum counts as 0.
        r.maximum = 2 * (std::max(0, maxima[1]) + std::max(0, maxima[2]) + std::max(0, maxima[3])) +
                    std::max(0, maxima[4]);
    } else {
        // Any other paper, Writing included, comes back with computed false and finalscore 0.
        return r;
    }
    r.finalscore = paperPercentage(r.total, r.maximum);
    return r;
}

int paperBand(int f) {
    if (f >= 90) return 1;
    if (f >= 80) return 2;
    if (f >= 70) return 3;
    if (f >= 60) return 4;
    // Band 5 is skipped: 60 to 69 gives 4, 50 to 59 gives 6, and anything below 50 gives 7.
    if (f >= 50) return 6;
    return 7;
}

QString paperComment(int f) {
    if (f > 89) return QStringLiteral("Excellent!");
    if (f > 79) return QStringLiteral("Well done - a very good score");
    if (f > 69) return QStringLiteral("A good pass");
    if (f > 59) return QStringLiteral("OK - a pass");
    if (f > 49) return QStringLiteral("Borderline.");
    // Unlike paperBand, which has one band below 50, scores of 20 or less get a comment and a cup
    // of their own.
    if (f > 20) return QStringLiteral("Sorry, not a pass. Keep trying.");
    return QStringLiteral("What happened?");
}

QString paperCup(int f) {
    if (f > 89) return QStringLiteral("imgWelldone");
    if (f > 79) return QStringLiteral("imgOnewrong");
    if (f > 69) return QStringLiteral("imgGoodpass");
    if (f > 59) return QStringLiteral("imgPass");
    if (f > 49) return QStringLiteral("imgBorderline");
    if (f > 20) return QStringLiteral("imgOnlysome");
    return QStringLiteral("imgWhathappened");
}

QString paperScoreLine(bool alldone, int f) {
    return (alldone ? QStringLiteral("Final score: ") : QStringLiteral("Score for sections done: ")) +
           QString::number(f) + QStringLiteral("%");
}
