// Record readers over arbitrary bytes: each data file type is chosen, opened,
// counted and every record read. Only RuntimeError may come out of them.
#include "core/RecordFile.h"
#include "core/SharedState.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

// In memory where the system offers it: the target writes a file per run.
QTemporaryDir& scratch() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_records-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_records-XXXXXX"));
    return dir;
}

void readAll(int extype) {
    switch (extype) {
    case 1: for (int n = 1; n <= S.Numrecs; ++n) Readrche(n); break;
    case 2: for (int n = 1; n <= S.Numrecs; ++n) Readrcmc(n); break;
    case 3: for (int n = 1; n <= S.Numrecs; ++n) Readrcre(n); break;
    case 4: for (int n = 1; n <= S.Numrecs; ++n) Readrcma(n); break;
    case 5: for (int n = 1; n <= S.Numrecs; ++n) Readcomp(n); break;
    case 6: for (int n = 1; n <= S.Numrecs; ++n) Readueca(n); break;
    case 7: for (int n = 1; n <= S.Numrecs; ++n) Readuecb(n); break;
    case 8: for (int n = 1; n <= S.Numrecs; ++n) Readuesc(n); break;
    case 9: for (int n = 1; n <= S.Numrecs; ++n) Readueec(n); break;
    case 10:
        for (int n = 1; n <= S.Numrecs; ++n) {
            if (S.Practice) Readuewb(n);
            else Readuewbx(n);
        }
        break;
    }
}

void runType(const QByteArray& bytes, int extype, bool practice) {
    S.Practice = practice;
    S.Testing = !practice;
    S.Filename.clear();
    Choosefile(extype);
    {
        QFile f(S.Datadir + S.Filename);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(bytes);
    }
    try {
        Openfile();
        Countrecords();
        readAll(extype);
        // one past either end must be refused, never read
        try { readFields(0); } catch (const RuntimeError&) {}
        try { readFields(S.Numrecs + 1); } catch (const RuntimeError&) {}
    } catch (const RuntimeError&) {
    }
    Closefile();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!scratch().isValid()) return 0;
    S.Datadir = scratch().path() + QLatin1Char('/');
    // The first two bytes give a length to pad the rest to with blanks, so
    // that short inputs still make whole and partial records of every size.
    if (size < 2) return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const qsizetype padTo = ((qsizetype(data[0]) << 8) | data[1]) % 4200;
    if (bytes.size() < padTo) bytes.append(QByteArray(padTo - bytes.size(), ' '));
    for (int extype = 1; extype <= 10; ++extype) runType(bytes, extype, true);
    runType(bytes, 10, false);
    return 0;
}
