#pragma once
// Reading the files of the data folder safely. Only a regular file (a link
// to one is fine) of bounded size is ever opened: a named pipe, a device, a
// directory or a file past the bound is treated as unreadable, at once and
// without blocking, so that the caller takes its missing-file path. Reads
// never wait either: a file whose read would wait fails as a damaged one.
#include <QByteArray>
#include <QList>
#include <QString>

class QFile;

namespace SafeFile {

// Bounds by use. Pages and texts of ours are a few kilobytes.
constexpr qint64 kMaxDataBytes = 64LL * 1024 * 1024;   // record files, pictures
constexpr qint64 kMaxTextBytes = 4LL * 1024 * 1024;    // plain-text pages read line by line
constexpr qint64 kMaxPageBytes = 512LL * 1024;         // pages laid out in a box: web pages, rich texts

// Opens path read-only into file (closing what it held). False, with file
// closed, when the path is missing, not a regular file, larger than maxBytes
// or cannot be opened.
bool open(QFile& file, const QString& path, qint64 maxBytes = kMaxDataBytes);

// The whole file; false (bytes untouched) on the same grounds, or when the
// file grew past maxBytes while it was read.
bool readAll(const QString& path, QByteArray& bytes, qint64 maxBytes = kMaxDataBytes);

// The lines of plain text as a line-by-line read gives them: each ends at
// CR LF, CR or LF, which is not part of it; a last line without an end counts.
QList<QByteArray> splitLines(const QByteArray& bytes);

// readAll and splitLines in one.
bool readLines(const QString& path, QList<QByteArray>& lines, qint64 maxBytes = kMaxTextBytes);

}   // namespace SafeFile
