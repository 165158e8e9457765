#include "UeFields.h"

#include "core/SharedState.h"
#include "platform/Cp1252.h"
#include <QFile>
#include <QFileInfo>

namespace UeFields {

std::array<QString, 4> splitSlots(const QString& field) {
    std::array<QString, 4> parts;
    if (field.isEmpty() || field.startsWith(QLatin1String("///"))) return parts;
    QString rest = field;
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
    const int row = qBound(1, r, 12) - 1;
    if (options == 3) return {three[row][0], three[row][1], three[row][2], 4};
    return {four[row][0], four[row][1], four[row][2], four[row][3]};
}

int drawRow(double x) { return qBound(1, static_cast<int>(x * 12.0) + 1, 12); }

bool readPassage(const QString& path, QStringList& lines) {
    // Only a regular file of a passage's size is read: never a pipe or a device.
    const QFileInfo info(path);
    constexpr qint64 maxBytes = 64 * 1024;
    if (!info.isFile() || info.size() > maxBytes) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.read(maxBytes + 1);
    if (bytes.size() > maxBytes) return false;
    // A line ends at CR LF, CR or LF; a last line without an end counts too.
    QList<QByteArray> raw;
    qsizetype start = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes.at(at);
        if (c != '\r' && c != '\n') continue;
        raw << bytes.mid(start, at - start);
        if (c == '\r' && at + 1 < bytes.size() && bytes.at(at + 1) == '\n') ++at;
        start = at + 1;
    }
    if (start < bytes.size()) raw << bytes.mid(start);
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
    for (int k = 15; k >= 11 && Trim(rows.text[k]).isEmpty(); --k) {
        rows.shown[k] = false;
        --rows.questions;
    }
    return rows;
}

}   // namespace UeFields
