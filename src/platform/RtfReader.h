#pragma once
#include <QByteArray>
#include <QString>
class QTextDocument;
// A small RTF reader for the trainer's own pages: groups, paragraphs and
// line breaks, tabs, bold, italic, underline, font size, alignment, colour
// table, \'hh through Windows-1252, \uN with \ucN, escaped braces and
// backslash; font table, stylesheet, info, pictures and {\*...} skipped.
// Bytes that do not start with "{\rtf" are taken as plain 8-bit text.
namespace RtfReader {
// Fills doc from RTF bytes. Never throws; malformed input gives what could be read.
void parse(const QByteArray& rtf, QTextDocument& doc);
// Reads a whole file; false when it is missing, not a file, larger than a
// page may be (SafeFile::kMaxPageBytes) or unreadable.
bool readFile(const QString& path, QByteArray& bytes);
// Loads a file; false when readFile fails (doc then unchanged).
bool load(const QString& path, QTextDocument& doc);
// The text alone, exactly as QTextDocument::toPlainText() gives it after parse().
QString toPlainText(const QByteArray& rtf);
}
