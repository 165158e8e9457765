#pragma once
// How the records of the Use of English text exercises are taken apart, and
// the shuffle of the MC cloze options.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace UeFields {

// The four slots of an answer field "a/b/c/d". An empty field, or one that
// begins with "///", gives four empty slots. Slots 1 to 3 each take what
// stands before the next "/"; slot 4 takes the rest, surplus "/" included.
// A field with fewer "/" fills the slots it has and leaves the others empty.
std::array<QString, 4> splitSlots(const QString& field);

// A word-formation item "GIVEN/answer", split at its first "/" (further "/"
// belong to the answer). An empty item gives two empty parts. False for a
// non-empty item without "/".
bool splitItem(const QString& item, QString& word, QString& answer);

// The stored slot (1-based) shown at each list position for draw r (1..12):
// four options, or three (slot 4 not moved).
std::array<int, 4> scrambleRow(int r, int options);
// r from a uniform number x in [0, 1): integer part of x * 12, plus 1.
int drawRow(double x);

// The passage of an error-correction exercise, line by line: at most
// maxLines lines (blank ones count, a last line without an end counts too);
// false when the file cannot be read or has more lines.
constexpr int maxLines = 20;
bool readPassage(const QString& path, QStringList& lines);
// What row k shows of line k: k & ". " & the line untrimmed, or "" for a
// line that is empty or only blanks.
QString displayLine(int k, const QString& line);

// The fifteen rows of the screen from the passage's lines: the text of each
// row, whether it is shown, and the number of lines to mark. Rows 1 to 10
// always show (a blank one stays, keeping its number); of rows 11 to 15 the
// blank ones at the end are hidden and not counted. A blank row with a line
// after it stays, like a blank row among the first ten, so that the lines
// marked are always the lines shown.
struct PassageRows {
    std::array<QString, 16> text{};    // 1..15
    std::array<bool, 16> shown{};      // 1..15
    int questions = 15;
};
PassageRows passageRows(const QStringList& lines);

}   // namespace UeFields
