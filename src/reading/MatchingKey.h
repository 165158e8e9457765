#pragma once
// How the Matching screen deals its key letters to its statements
// (Showboxes). Boxes holds one character per statement: a digit gives the
// number of its boxes (a non-digit counts 0); box a always, box b above 1,
// box c above 2. The key holds the right letters one after another; each
// statement takes its first letter whatever its digit, and one more for each
// of boxes b and c.
#include <QString>
#include <array>

struct MatchingKey {
    static constexpr int rows = 12;     // statement rows on the screen

    // Statements the record describes: the length of Boxes, but never more
    // than the rows the screen has.
    int statements = 0;
    // right[i]: the letters of statement i (1 to 12), in box order a, b, c.
    std::array<QString, rows + 1> right{};
    // boxes[i]: 1 to 3, the boxes statement i shows; 0 for a statement not dealt.
    std::array<int, rows + 1> boxes{};

    // Statements 1 to 6 are always dealt; statement i from 7 on only when
    // the record has at least i statements.
    static MatchingKey Showboxes(const QString& boxes, const QString& key);
};
