/*
 * Serves the Headings screen's fixed heading orders: drawRow picks a row number from the run's
 * random source, row looks up that row for n headings, and Getkey turns a row into its answer
 * letters. The three share no state; a caller draws, looks up, then keys.
 */
#include "HeadingPermutations.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace {

// kTable[n - 4][r - 1]: the heading numbers under A, B, C ... (0 past n).
constexpr int kTable[5][12][8] = {
    {   // four headings
        {2, 1, 4, 3}, {2, 3, 1, 4}, {2, 4, 3, 1}, {4, 1, 2, 3}, {4, 2, 1, 3}, {1, 3, 4, 2},
        {3, 1, 4, 2}, {3, 4, 1, 2}, {3, 4, 2, 1}, {2, 4, 1, 3}, {1, 3, 4, 2}, {4, 1, 3, 2},
    },
    {   // five
        {2, 5, 4, 3, 1}, {5, 3, 1, 4, 2}, {5, 3, 4, 1, 2}, {5, 1, 2, 3, 4}, {4, 2, 5, 3, 1}, {4, 3, 2, 5, 1},
        {5, 1, 4, 2, 3}, {5, 2, 1, 4, 3}, {3, 5, 2, 1, 4}, {5, 2, 1, 4, 3}, {1, 3, 4, 2, 5}, {5, 4, 3, 2, 1},
    },
    {   // six
        {2, 5, 4, 6, 1, 3}, {5, 3, 1, 6, 2, 4}, {6, 4, 3, 1, 2, 5}, {5, 1, 6, 3, 4, 2},
        {4, 6, 5, 3, 1, 2}, {4, 6, 2, 5, 1, 3}, {5, 1, 4, 2, 3, 6}, {5, 2, 6, 4, 3, 1},
        {3, 5, 6, 1, 4, 2}, {6, 2, 5, 4, 3, 1}, {1, 3, 4, 2, 6, 5}, {5, 4, 3, 6, 1, 2},
    },
    {   // seven
        {2, 5, 4, 6, 1, 7, 3}, {5, 3, 1, 6, 2, 7, 4}, {6, 4, 7, 1, 2, 5, 3}, {5, 1, 7, 3, 4, 2, 6},
        {4, 6, 5, 3, 7, 2, 1}, {4, 6, 2, 5, 7, 3, 1}, {5, 1, 4, 7, 3, 6, 2}, {5, 2, 6, 4, 3, 7, 1},
        {3, 7, 6, 1, 4, 2, 5}, {6, 2, 5, 4, 3, 1, 7}, {7, 3, 4, 2, 5, 6, 1}, {5, 4, 3, 6, 1, 7, 2},
    },
    {   // eight
        {2, 5, 4, 8, 1, 7, 3, 6}, {5, 3, 1, 6, 8, 7, 4, 2}, {6, 4, 7, 1, 2, 8, 3, 5}, {5, 1, 7, 3, 4, 2, 6, 8},
        {4, 6, 8, 3, 7, 2, 1, 5}, {4, 6, 2, 8, 7, 3, 1, 5}, {5, 1, 4, 7, 3, 6, 8, 2}, {5, 2, 6, 4, 3, 8, 1, 7},
        {3, 7, 6, 8, 4, 2, 5, 1}, {8, 2, 5, 4, 3, 1, 7, 6}, {7, 8, 4, 2, 5, 6, 1, 3}, {5, 4, 8, 6, 1, 7, 2, 3},
    },
};

}   // namespace

namespace HeadingPermutations {

QList<int> row(int n, int r) {
    // Out-of-range n or r yields an empty list rather than reading outside the table.
    if (n < fewest || n > most || r < 1 || r > rows) return {};
    QList<int> out;
    for (int j = 0; j < n; ++j) out << kTable[n - fewest][r - 1][j];
    return out;
}

QString Getkey(const QList<int>& positions) {
    QString key;
    for (int k = 1; k <= most; ++k) {
        // Example: positions {3, 1, 4, 2} give "bdac", since heading 1 sits at index 1 (b),
        // heading 2 at index 3 (d), heading 3 at 0 (a) and heading 4 at 2 (c).
        const qsizetype j = positions.indexOf(k);
        // The bound j < most keeps letters within a to h even when positions holds more than eight
        // entries.
        if (j >= 0 && j < most) key += QChar(QLatin1Char(char('a' + j)));
    }
    return key;
}

int drawRow(RandomSource& random) {
    const double u = random.uniform();
    // Example: u = 0.5 gives floor(6) + 1 = 7; u just below 1 gives 12.
    const int r = int(std::floor(u * rows)) + 1;
    // A source that strays outside [0, 1) still picks a row of the table.
    return std::clamp(r, 1, rows);
}

}   // namespace HeadingPermutations
