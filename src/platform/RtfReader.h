#pragma once
#include <QString>
class QTextDocument;
// A small RTF reader for the trainer's own pages: groups, paragraphs and
// line breaks, tabs, bold, italic, underline, font size, alignment, colour
// table, \'hh through Windows-1252, \uN with \ucN, escaped braces and
// backslash; font table, stylesheet, info, pictures and {\*...} skipped.
namespace RtfReader {
// Fills doc from RTF bytes. Never throws; malformed input gives what could be read.
void parse(const QByteArray& rtf, QTextDocument& doc);
// Loads a file; false when it is missing or unreadable (doc then unchanged).
bool load(const QString& path, QTextDocument& doc);
QString toPlainText(const QByteArray& rtf);
}
