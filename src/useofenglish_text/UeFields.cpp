/*
 * Takes apart the "/"-separated fields of the text-exercise records, picks the shuffle order of
 * the MC cloze options, and reads and lays out an error-correction passage. splitSlots and
 * splitItem are plain string splits. drawRow turns a uniform number into a row that scrambleRow
 * turns into a permutation of stored slots. readPassage decodes each line with Cp1252::decode, and
 * passageRows turns those lines into the fifteen numbered screen rows with the count of lines to
 * mark.
 */
#include "UeFields.h"

#include "core/SharedState.h"
#include "platform/Cp1252.h"
#include "platform/SafeFile.h"

namespace UeFields {

std::array<QString, 4> splitSlots(const QString& field) {
    std::array<QString, 4> parts;
    // Example: "///x" gives four empty slots, although a split would put "x" in slot 4.
    if (field.isEmpty() || field.startsWith(QLatin1String("///"))) return parts;
    QString rest = field;
    // Example: "a/b" fills slot 1 with "a" and slot 2 with "b" and leaves slots 3 and 4 empty;
    // "a/b/c/d/e" gives "a", "b", "c" and "d/e".
    for (int j = 0; j < 3; ++j) {
        const qsizetype bar = rest.indexOf(QLatin1Char('/'));
        if (bar < 0) {
            parts[j] = rest;
            return parts;
        }
        parts[j] = rest.left(bar);
        rest = rest.mid(bar + 1);
    }
    parts[3] = rest;
    return parts;
}

bool splitItem(const QString& item, QString& word, QString& answer) {
    word.clear();
    answer.clear();
    if (item.isEmpty()) return true;
    const qsizetype bar = item.indexOf(QLatin1Char('/'));
    if (bar < 0) return false;
    word = item.left(bar);
    answer = item.mid(bar + 1);
    return true;
}

std::array<int, 4> scrambleRow(int r, int options) {
    // Over the twelve rows each option comes to each position equally often.
    static const int four[12][4] = {{2, 1, 4, 3}, {2, 3, 1, 4}, {2, 4, 3, 1}, {4, 1, 2, 3}, {4, 2, 1, 3}, {4, 3, 2, 1},
                                    {3, 1, 4, 2}, {3, 2, 1, 4}, {3, 4, 2, 1}, {1, 2, 3, 4}, {1, 3, 4, 2}, {1, 4, 3, 2}};
    static const int three[12][3] = {{2, 1, 3}, {2, 3, 1}, {2, 1, 3}, {1, 3, 2}, {3, 2, 1}, {2, 3, 1},
                                     {3, 1, 2}, {3, 2, 1}, {3, 1, 2}, {1, 2, 3}, {1, 3, 2}, {1, 2, 3}};
    // An r outside 1..12 is clamped to the nearest end row, so the table lookup stays in range.
    const int row = qBound(1, r, 12) - 1;
    // With three options, the fourth position keeps slot 4 in place.
    if (options == 3) return {three[row][0], three[row][1], three[row][2], 4};
    return {four[row][0], four[row][1], four[row][2], four[row][3]};
}

// Example: x = 0.5 gives int(6.0) + 1 = 7, and x just under 1 gives 12; the clamp also holds x =
// 1.0, which would otherwise give 13.
int drawRow(double x) { return qBound(1, static_cast<int>(x * 12.0) + 1, 12); }

bool readPassage(const QString& path, QStringList& lines) {
    // The help screen's reader: a regular file of bounded size, lines ending in CR LF, CR or LF.
    QList<QByteArray> raw;
    if (!SafeFile::readLines(path, raw)) return false;
    // A file with too many lines is refused whole, and lines keeps its old content because it is
    // cleared only after this check.
    if (raw.size() > maxLines) return false;
    lines.clear();
    for (const QByteArray& l : raw) lines << Cp1252::decode(l);
    return true;
}

QString displayLine(int k, const QString& line) {
    if (Trim(line).isEmpty()) return QString();
    return QString::number(k) + QStringLiteral(". ") + line;
}

PassageRows passageRows(const QStringList& lines) {
    PassageRows rows;
    for (int k = 1; k <= 15; ++k) {
        rows.text[k] = k <= lines.size() ? displayLine(k, lines[k - 1]) : QString();
        rows.shown[k] = true;
    }
    // Example: with 12 lines, rows 13 to 15 are blank, hidden and uncounted, which leaves 12
    // questions. The scan stops at the first row with text, or at row 11, so rows 1 to 10 never
    // reduce the count.
    for (int k = 15; k >= 11 && Trim(rows.text[k]).isEmpty(); --k) {
        rows.shown[k] = false;
        --rows.questions;
    }
    return rows;
}

}   // namespace UeFields
