// Counting and scanning a 10,000-record multiple-choice file for its last key,
// the way a menu searches: read records 1..Numrecs until the Id matches; then
// the time to refuse files longer than a data file can be (63 MB, 2 GB; sparse)
// and files that are no data file at all (a pipe, a link to an endless device,
// a directory).
#include "core/RecordFile.h"
#include "core/RecordWriter.h"
#include "core/SharedState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>

int main() {
    constexpr int kRecords = 10000;
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    S.Datadir = dir.path() + QLatin1Char('/');

    const Layout& layout = *layoutForFile("pracrcmc.dat");
    QByteArray file;
    file.reserve(qsizetype(kRecords) * layout.length);
    RecordWriter w(layout);
    for (int k = 1; k <= kRecords; ++k) {
        w.clear();
        w.set("Id", QStringLiteral("r%1").arg(k, 5, 10, QLatin1Char('0')));
        w.set("Textfile", QStringLiteral("rcmc%1").arg(k));
        w.set("Line1", QStringLiteral("rcmc%1q").arg(k));
        w.set("Key", QStringLiteral("ABCDAB"));
        file += w.bytes();
    }
    {
        QFile f(S.Datadir + "pracrcmc.dat");
        if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) return 1;
    }
    const QString wanted = QStringLiteral("r%1").arg(kRecords, 5, 10, QLatin1Char('0'));

    QElapsedTimer t;
    t.start();
    Choosefile(2);
    Openfile();
    Countrecords();
    const qint64 countNs = t.nsecsElapsed();
    int found = 0;
    for (int n = 1; n <= S.Numrecs && !found; ++n)
        if (Readrcmc(n).Id == wanted) found = n;
    const qint64 totalNs = t.nsecsElapsed();
    Closefile();

    // Refused at the open, from the size alone.
    double refuseMs[2] = {};
    const qint64 oversized[2] = {qint64(63) << 20, qint64(2) << 30};
    for (int k = 0; k < 2; ++k) {
        {
            QFile f(S.Datadir + "pracrcmc.dat");
            if (!f.open(QIODevice::WriteOnly) || !f.resize(oversized[k])) return 1;
        }
        t.restart();
        bool refused = false;
        try {
            Openfile();
            Countrecords();
            for (int n = 1; n <= S.Numrecs; ++n) (void)Readrcmc(n);
        } catch (const RuntimeError&) {
            refused = true;
        }
        refuseMs[k] = double(t.nsecsElapsed()) / 1e6;
        Closefile();
        if (!refused) return 1;
    }

    // Refused at the open, never read: nothing blocks on the pipe.
    const char* const specials[] = {"a pipe", "a link to /dev/zero", "a directory"};
    double specialMs[3] = {};
    for (int k = 0; k < 3; ++k) {
        const QString path = S.Datadir + "pracrcmc.dat";
        QFile::remove(path);
        const bool made = k == 0   ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                          : k == 1 ? QFile::link("/dev/zero", path)
                                   : QDir().mkdir(path);
        if (!made) return 1;
        t.restart();
        bool refused = false;
        try {
            Openfile();
            Countrecords();
        } catch (const RuntimeError&) {
            refused = true;
        }
        specialMs[k] = double(t.nsecsElapsed()) / 1e6;
        Closefile();
        if (k == 2) QDir().rmdir(path);
        if (!refused) return 1;
    }

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("records: %d, found %s at %d\n", S.Numrecs, qPrintable(wanted), found);
    std::printf("count: %.3f ms, count and scan: %.2f ms (%.2f us per record)\n", countNs / 1e6, totalNs / 1e6,
                totalNs / 1e3 / kRecords);
    std::printf("refused: 63 MB file in %.3f ms, 2 GB file in %.3f ms\n", refuseMs[0], refuseMs[1]);
    for (int k = 0; k < 3; ++k) std::printf("refused: %s in %.3f ms\n", specials[k], specialMs[k]);
    std::printf("peak memory (ru_maxrss): %ld KiB\n", ru.ru_maxrss);
    return found == kRecords ? 0 : 1;
}
