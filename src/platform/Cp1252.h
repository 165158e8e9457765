#pragma once
#include <QByteArray>
#include <QString>
// The Windows-1252 code page, with its own table for 0x80..0x9F
// (0x92 is the right single quote). The five bytes the page leaves undefined
// map to the C1 control of the same number, so nothing is lost on a round trip.
namespace Cp1252 {
QString decode(const QByteArray& bytes);
QChar decodeByte(unsigned char byte);
QByteArray encode(const QString& text);   // characters outside the page become '?'
// True when every character of the text has a byte on the page, so that
// encode() loses nothing.
bool fits(const QString& text);
}
