/*
 * Records each printer call as a line of text in events instead of printing, so tests can read
 * what was printed. While failing is set, the output calls record nothing and return false; font
 * changes are still recorded.
 */
#include "Printer.h"
#include <QImage>
#include <QTextDocument>

void RecordingPrinter::setFont(const QString& fam, double pointSize, bool b) {
    family = fam; size = pointSize; bold = b;
    events << QStringLiteral("font %1 %2%3").arg(fam).arg(pointSize).arg(b ? " bold" : "");
}
void RecordingPrinter::setFontSize(double pointSize) { size = pointSize; events << QStringLiteral("size %1").arg(pointSize); }
void RecordingPrinter::setBold(bool b) { bold = b; events << (b ? QStringLiteral("bold on") : QStringLiteral("bold off")); }
bool RecordingPrinter::printLine(const QString& line) {
    if (failing) return false;
    events << QStringLiteral("line: ") + line;
    return true;
}
bool RecordingPrinter::endDocument() {
    if (failing) return false;
    events << QStringLiteral("end");
    return true;
}
bool RecordingPrinter::printDocument(const QTextDocument& doc) {
    if (failing) return false;
    events << QStringLiteral("document: ") + doc.toPlainText();
    return true;
}
bool RecordingPrinter::printImage(const QImage& image) {
    if (failing) return false;
    events << QStringLiteral("image %1x%2").arg(image.width()).arg(image.height());
    return true;
}
// Keeps only the printed lines, with the six-character "line: " prefix cut off; font, size,
// document, image and end events are dropped.
QStringList RecordingPrinter::lines() const {
    QStringList out;
    for (const QString& e : events)
        if (e.startsWith(QStringLiteral("line: "))) out << e.mid(6);
    return out;
}
