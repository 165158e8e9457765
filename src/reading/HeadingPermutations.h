#pragma once
// The fixed orders in which the Headings screen lists its headings. For n
// headings (4 to 8) there are twelve rows; row r lists, from letter A on, the
// record's heading number shown under each letter. The answer key follows
// from the row: the right letter for section k is the letter under which
// heading k is listed.
#include <QList>
#include <QString>

class RandomSource;

namespace HeadingPermutations {

constexpr int rows = 12;
constexpr int fewest = 4;
constexpr int most = 8;

// Row r (1 to 12) for n headings (4 to 8): n heading numbers, position A
// first. Empty outside those ranges.
QList<int> row(int n, int r);

// The key of a row, in lower case: for k = 1 to 8, the letter of the first
// position that shows heading k; headings no position shows add nothing.
QString Getkey(const QList<int>& positions);

// r = the integer part of (a uniform number in [0, 1) times 12) plus 1,
// drawn from the run's source; kept within 1 to 12 whatever the source gives.
int drawRow(RandomSource& random);

}   // namespace HeadingPermutations
