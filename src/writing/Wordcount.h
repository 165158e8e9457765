#pragma once
// What the editors' "Count words" shows, and the line-break conversion at the
// answer box. The count works on the answer as the shared strings hold it
// (line breaks as CR LF): it counts separators and contractions, not words.
#include <QString>

// The number the word balloon shows after its blank.
int Wordcount(const QString& answer);

// Text of a multi-line box ("\n" per line break, whatever was typed or
// pasted) as the shared strings keep it: every line break CR LF.
QString toSharedBreaks(const QString& boxText);
// The other way, for filling a box from a shared string.
QString toBoxBreaks(const QString& shared);
