#include "SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

bool open(QFile& file, const QString& path, qint64 maxBytes) {
    if (file.isOpen()) file.close();
    // A first look by name keeps the common refusals cheap ...
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > maxBytes) return false;
    // ... but what counts is the file actually opened: the name may have been
    // swapped for a pipe in between, so open without blocking and look again.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes) {
        ::close(fd);
        return false;
    }
    // The descriptor stays non-blocking. A true file on disk never waits
    // either way, but some kernel files pass for regular ones (size 0) and
    // wait for data that may never come (/proc/kmsg): their read then fails
    // with "would wait" and the file counts as damaged.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool readAll(const QString& path, QByteArray& bytes, qint64 maxBytes) {
    QFile file;
    if (!open(file, path, maxBytes)) return false;
    // In chunks, so that a file that grows while it is read stops at the bound.
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) return false;
        if (n == 0) break;
        if (data.size() + n > maxBytes) return false;
        data.append(chunk, n);
    }
    bytes = std::move(data);
    return true;
}

QList<QByteArray> splitLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const char c = bytes.at(k);
        if (c != '\r' && c != '\n') continue;
        lines << bytes.mid(start, k - start);
        if (c == '\r' && k + 1 < bytes.size() && bytes.at(k + 1) == '\n') ++k;
        start = k + 1;
    }
    if (start < bytes.size()) lines << bytes.mid(start);
    return lines;
}

bool readLines(const QString& path, QList<QByteArray>& lines, qint64 maxBytes) {
    QByteArray bytes;
    if (!readAll(path, bytes, maxBytes)) return false;
    lines = splitLines(bytes);
    return true;
}

}   // namespace SafeFile
