/*
 * Cleans answers and keys, marks the Use of English text items and grades the score into a band.
 * mark cleans both arrays in place before comparing, compares without regard to case and hands the
 * score to band, whose cut-offs are whole parts of percentages of n. bandPicture names the
 * checkpics picture of a band.
 */
#include "UeMarking.h"

#include <cmath>

namespace UeMarking {

void Doublespaces(QString& text) {
    // Each pass deletes one space of the first pair it finds, so a run of four spaces takes three
    // passes.
    qsizetype at;
    while ((at = text.indexOf(QLatin1String("  "))) >= 0) text.remove(at, 1);
}

void Nocommas(QString& text) { text.remove(QLatin1Char(',')); }

void Cleanup(QString& text) {
    Doublespaces(text);
    Nocommas(text);
}

void Cleancorrect(QString& text) { Nocommas(text); }

namespace {
// Integer part of n / 100 x p, worked in that order in double precision.
int threshold(int n, int p) { return static_cast<int>(std::trunc(static_cast<double>(n) / 100.0 * p)); }

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
}   // namespace

// Example with n = 15: 15 gives band 1 and 14 band 2. The thresholds are 11, 8, 7 and 4, so 12–13
// give band 3, 9–11 band 4, 8 band 5, 5–7 band 6 and 0–4 band 7. A score of 0 with n = 0 gives
// band 1.
int band(int score, int n) {
    if (score == n) return 1;
    if (score == n - 1) return 2;
    if (score > threshold(n, 74)) return 3;
    if (score > threshold(n, 59)) return 4;
    if (score > threshold(n, 49)) return 5;
    if (score > threshold(n, 29)) return 6;
    return 7;
}

QString bandPicture(int b) {
    static const char* const names[] = {"imgWelldone", "imgOnewrong", "imgGoodpass",    "imgPass",
                                        "imgBorderline", "imgOnlysome", "imgWhathappened"};
    // A band outside 1..7 is clamped, so the index stays within the seven names.
    return QString::fromLatin1(names[qBound(1, b, 7) - 1]);
}

Result mark(int extype, int n, Arr<QString, 20>& answers, Arr<QString, 20>& keys,
            const std::array<Arr<QString, 4>, 21>& alternatives, Arr<bool, 20>& marked,
            Arr<QString, 20>& matched) {
    // Clamped so that the loops never step past the 20 entries of the arrays.
    n = qBound(0, n, 20);
    for (int k = 1; k <= n; ++k) {
        marked[k] = false;
        Cleanup(answers[k]);
        Cleancorrect(keys[k]);
    }
    Result r;
    for (int k = 1; k <= n; ++k) {
        if (extype == 7) {
            if (answers[k].isEmpty()) continue;   // an empty box is wrong, even against an empty slot
            for (int j = 1; j <= 4; ++j) {
                if (sameText(answers[k], alternatives[k][j])) {
                    marked[k] = true;
                    matched[k] = alternatives[k][j];   // the last equal one stays
                }
            }
        } else {
            // Every other type needs the cleaned answer to equal the cleaned key, ignoring case;
            // an empty answer equals an empty key.
            marked[k] = sameText(answers[k], keys[k]);
        }
        if (marked[k]) ++r.score;
    }
    r.band = band(r.score, n);
    return r;
}

}   // namespace UeMarking
