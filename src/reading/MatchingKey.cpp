/*
 * Deals the Matching key letters to the statements in one pass: a cursor into Boxes and a cursor
 * into the key move on together, and the key cursor moves one letter further for each box b or c.
 */
#include "MatchingKey.h"

MatchingKey MatchingKey::Showboxes(const QString& boxes, const QString& key) {
    MatchingKey deal;
    deal.statements = std::min<int>(int(boxes.size()), rows);
    auto letterAt = [&key](qsizetype k) { return k < key.size() ? QString(key.at(k)) : QString(); };
    qsizetype n = 0, k = 0;
    for (int i = 1; i <= rows; ++i) {
        // With Boxes "21", statements is 2: rows 3 to 6 are still dealt, with one box and the next
        // key letter if any is left, and row 7 ends the loop.
        if (i > 6 && deal.statements <= i - 1) break;
        const QChar c = n < boxes.size() ? boxes.at(n) : QChar();
        const int d = c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.digitValue() : 0;
        QString letters = letterAt(k);
        int shown = 1;
        if (d > 1) {
            letters += letterAt(++k);
            ++shown;
        }
        if (d > 2) {
            letters += letterAt(++k);
            ++shown;
        }
        deal.right[std::size_t(i)] = letters;
        deal.boxes[std::size_t(i)] = shown;
        ++n;
        ++k;
    }
    return deal;
}
