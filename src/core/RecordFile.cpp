/*
 * Reads fixed-length records from one data file at a time. Each record layout is a list of field
 * names and byte widths, built once on first use. A table ties each data file name to its layout,
 * so choosing an exercise type puts a file name and record length into shared state. Openfile
 * opens that file, the Count functions turn its byte length into a record count, and the readers
 * cut record n into trimmed fields and copy them into the matching record struct by position.
 * Every failure throws RuntimeError.
 */
#include "RecordFile.h"
#include "ExerciseTypes.h"
#include "SharedState.h"
#include "platform/Cp1252.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <map>

namespace {

using Fields = std::vector<std::pair<QString, int>>;

// Appends count fields named stem1 to stemN, all of one width: "Line", 8, 100 adds Line1 to Line8,
// 800 bytes in all.
void addNumbered(Fields& f, const QString& stem, int count, int width) {
    for (int k = 1; k <= count; ++k) f.emplace_back(stem + QString::number(k), width);
}

// The record length is the sum of the widths: RecText is 6 + 20 + 8 × 100 + 10 = 836 bytes.
Layout makeLayout(const char* name, Fields fields) {
    int length = 0;
    for (const auto& [n, w] : fields) length += w;
    return Layout{name, length, std::move(fields)};
}

// Built on the first call and shared after it; f is reassigned for each layout, and each
// makeLayout call takes its own copy of it.
const std::map<QString, Layout>& layouts() {
    static const std::map<QString, Layout> all = [] {
        std::map<QString, Layout> m;
        Fields f;
        f = {{"Id", 6}, {"Textfile", 20}};
        addNumbered(f, "Line", 8, 100);
        f.emplace_back("Key", 10);
        m.emplace("RecText", makeLayout("RecText", f));

        f = {{"Id", 6}, {"Textfile", 20}, {"Spare1", 120}};
        addNumbered(f, "Statement", 12, 80);
        f.insert(f.end(), {{"Spare2", 80}, {"Spare3", 80}, {"Boxes", 80}, {"Key", 40}});
        m.emplace("RecMatch", makeLayout("RecMatch", f));

        m.emplace("RecComp", makeLayout("RecComp", {{"Code", 12}, {"Task", 640}, {"Note", 100}, {"Spare", 100}}));

        f = {{"Id", 6}, {"Textfile", 20}, {"Spare1", 120}};
        addNumbered(f, "Answer", 15, 60);
        f.emplace_back("Spare2", 40);
        m.emplace("RecCloze", makeLayout("RecCloze", f));

        f = {{"Id", 6}, {"Sentence", 120}, {"Head", 100}, {"Tail", 100}, {"Word", 15}};
        addNumbered(f, "Answer", 5, 60);
        m.emplace("RecConv", makeLayout("RecConv", f));

        f = {{"Id", 6}, {"Textfile", 20}, {"Spare1", 60}};
        addNumbered(f, "Key", 15, 15);
        f.emplace_back("Spare2", 20);
        m.emplace("RecError", makeLayout("RecError", f));

        m.emplace("RecWord", makeLayout("RecWord", {{"Id", 6}, {"Sentence", 120}, {"Word", 15}, {"Answer", 20}}));

        f = {{"Id", 6}, {"Textfile", 20}, {"Spare1", 120}, {"Spare2", 40}};
        addNumbered(f, "Item", 10, 40);
        f.emplace_back("Spare3", 60);
        m.emplace("RecWordText", makeLayout("RecWordText", f));
        return m;
    }();
    return all;
}

// One row per data file: the file name, the name of its layout in layouts() and the exercise type
// it serves.
struct FileEntry {
    const char* file;
    const char* layout;
    int extype;
};
// Type 10 has two files: the practice one first, the test-paper one last.
constexpr FileEntry kFiles[] = {
    {"pracrche.dat", "RecText", 1},   {"pracrcmc.dat", "RecText", 2},  {"pracrcre.dat", "RecText", 3},
    {"pracrcma.dat", "RecMatch", 4},  {"praccomp.dat", "RecComp", 5},  {"pracueca.dat", "RecCloze", 6},
    {"pracuecb.dat", "RecCloze", 7},  {"pracuesc.dat", "RecConv", 8},  {"pracueec.dat", "RecError", 9},
    {"pracuewb.dat", "RecWord", 10},  {"examuewb.dat", "RecWordText", 10},
};

// File #1. A data file that does not exist is "open" with no bytes, so that
// every search in it ends as not found; nothing is created on disk.
struct DataFile {
    // When missing is set alongside open, there is no file handle and the size reads as 0. reglen
    // and name are copied from shared state by Openfile, and readRecord uses these copies rather
    // than the current S.Reglen.
    bool open = false;
    bool missing = false;
    int reglen = 0;
    QString name;
    QFile file;
};

DataFile& df() {
    static DataFile d;
    return d;
}

// Every error in this file leaves by this exception; nothing returns a failure code.
[[noreturn]] void fail(const QString& what) { throw RuntimeError(what.toStdString()); }

qint64 openFileSize() {
    DataFile& d = df();
    if (!d.open) fail(QStringLiteral("No data file open"));
    return d.missing ? 0 : d.file.size();
}

// Counts with the record length now chosen in shared state, and leaves the count in S.i as well as
// returning it.
int countOpenFile() {
    const qint64 bytes = openFileSize();
    if (S.Reglen <= 0) fail(QStringLiteral("No record length chosen"));
    const int n = countFor(bytes, S.Reglen);
    S.i = n;
    return n;
}

QStringList readRecord(const Layout& layout, int n) {
    DataFile& d = df();
    const qint64 bytes = openFileSize();
    if (d.reglen <= 0) fail(QStringLiteral("No record length chosen"));
    const int count = countFor(bytes, d.reglen);
    // Record numbers are 1-based. A missing or empty file counts 0 records, so every n fails here.
    if (n < 1 || n > count)
        fail(QStringLiteral("Record %1 is outside 1 to %2 of %3").arg(n).arg(count).arg(d.name));

    // Bytes past the end of the file (a trailing partial record) read as blanks.
    QByteArray rec(layout.length, ' ');
    // Record n begins at (n - 1) × reglen, so record 3 of an 836-byte layout starts at byte 1672.
    if (!d.file.seek(qint64(n - 1) * d.reglen)) fail(QStringLiteral("Cannot read ") + d.name);
    // A short read at the end leaves the rest of the blank-filled buffer as it is; only an error
    // return fails.
    if (d.file.read(rec.data(), layout.length) < 0) fail(QStringLiteral("Cannot read ") + d.name);

    QStringList out;
    out.reserve(int(layout.fields.size()));
    int offset = 0;
    // Fields lie back to back in layout order, so each one starts where the previous one ends.
    for (const auto& [name, width] : layout.fields) {
        out << Trim(Cp1252::decode(rec.mid(offset, width)));
        offset += width;
    }
    return out;
}

// Positions follow the RecText layout: Id, Textfile, Line1 to Line8 at 2 to 9, Key at 10. Array
// slot 0 stays empty, so Line[k] matches field Line k.
RecText toText(const QStringList& f) {
    RecText r;
    r.Id = f[0];
    r.Textfile = f[1];
    for (int k = 1; k <= 8; ++k) r.Line[k] = f[1 + k];
    r.Key = f[10];
    return r;
}

// Positions follow RecCloze: Answer1 to Answer15 at 3 to 17, Spare2 at 18.
RecCloze toCloze(const QStringList& f) {
    RecCloze r;
    r.Id = f[0];
    r.Textfile = f[1];
    r.Spare1 = f[2];
    for (int k = 1; k <= 15; ++k) r.Answer[k] = f[2 + k];
    r.Spare2 = f[18];
    return r;
}

}  // namespace

// A linear search by name; the first match wins.
int Layout::fieldIndex(const QString& field) const {
    for (size_t k = 0; k < fields.size(); ++k)
        if (fields[k].first == field) return int(k);
    return -1;
}

// Sums the widths of the fields before index. An index at or past the end gives the full record
// length, and 0 gives 0.
int Layout::offsetOf(int index) const {
    int offset = 0;
    for (int k = 0; k < index && k < int(fields.size()); ++k) offset += fields[size_t(k)].second;
    return offset;
}

const Layout& layoutFor(const QString& layoutName) {
    const auto& all = layouts();
    auto it = all.find(layoutName);
    if (it == all.end()) fail(QStringLiteral("Unknown record layout ") + layoutName);
    return it->second;
}

// Names are compared exactly, case included. pracuewb.dat and examuewb.dat map to different
// layouts although both serve type 10.
const Layout* layoutForFile(const QString& dataFileName) {
    for (const auto& e : kFiles)
        if (dataFileName == QLatin1String(e.file)) return &layoutFor(QString::fromLatin1(e.layout));
    return nullptr;
}

// Kept in kFiles order, so the two type-10 files come last.
const QStringList& dataFileNames() {
    static const QStringList names = [] {
        QStringList l;
        for (const auto& e : kFiles) l << QString::fromLatin1(e.file);
        return l;
    }();
    return names;
}

void Claimtype(int extype) {
    S.Extype = extype;
    S.Paper = ExerciseTypes::paperOf(extype);
    S.Datadir = ExerciseTypes::dataDir(S.Paper);
    Choosefile(extype);
}

// A file name with no known layout, or an empty one, leaves Filename and Reglen as they were.
void Choosefile(int extype) {
    const QString file = ExerciseTypes::dataFile(extype, S.Practice, S.Testing);
    const Layout* layout = layoutForFile(file);
    if (file.isEmpty() || !layout) return;
    S.Filename = file;
    S.Reglen = layout->length;
}

// With no file name chosen nothing changes, not even a file already open. Otherwise the current
// file is closed first, so a failed open leaves none open.
void Openfile() {
    if (S.Filename.isEmpty()) return;
    Closefile();
    DataFile& d = df();
    const QString path = S.Datadir + S.Filename;
    const QFileInfo info(path);
    d.name = S.Filename;
    d.reglen = S.Reglen;
    // A missing file is marked open but holds no handle, and nothing is written to disk.
    if (!info.exists()) {
        d.missing = true;
        d.open = true;
        return;
    }
    // A directory, pipe or device is refused without blocking: it fails like
    // any other open. So is a file longer than any data file can be, from its
    // size alone: searched through, it would be read whole for nothing.
    if (!SafeFile::open(d.file, path, maxDataFileBytes(d.reglen))) fail(QStringLiteral("Cannot open ") + path);
    d.open = true;
}

void Closefile() {
    DataFile& d = df();
    if (d.file.isOpen()) d.file.close();
    d.open = false;
    d.missing = false;
}

bool Fileopen() { return df().open; }

void Countrecords() { S.Numrecs = countOpenFile(); }
void Countrecordssc() { S.Numrecssc = countOpenFile(); }
void Countrecordswb() { S.Numrecswb = countOpenFile(); }

// With reglen 10 the bound is 32767 × 10 + 4 = 327674 bytes, which still counts 32767 records. One
// byte more leaves a remainder of 5 on an odd quotient, which rounds up to 32768.
qint64 maxDataFileBytes(int reglen) {
    if (reglen <= 0) return SafeFile::kMaxDataBytes;
    // The longest file that still counts kMaxRecords: less than half a record more.
    return std::min(SafeFile::kMaxDataBytes, qint64(kMaxRecords) * reglen + (reglen - 1) / 2);
}

int countFor(qint64 bytes, int reglen) {
    if (reglen <= 0) fail(QStringLiteral("No record length chosen"));
    if (bytes <= 0) return 0;
    // length / reglen rounded to the nearest whole number, a half to the even
    // neighbour; done in integers so that no rounding error can creep in.
    qint64 q = bytes / reglen;
    const qint64 r = bytes % reglen;
    // With reglen 10: 25 bytes gives q 2 and r 5, a half on an even quotient, so the count stays
    // 2. 35 bytes gives q 3 and r 5, so it becomes 4, and 36 bytes also gives 4.
    if (2 * r > reglen || (2 * r == reglen && (q % 2) == 1)) ++q;
    return q > INT_MAX ? INT_MAX : int(q);
}

// The layout comes from the name of the file actually open, not from the exercise type in shared
// state.
QStringList readFields(int n) {
    if (!Fileopen()) fail(QStringLiteral("No data file open"));
    const Layout* layout = layoutForFile(df().name);
    if (!layout) fail(QStringLiteral("No record layout for ") + df().name);
    return readRecord(*layout, n);
}

// These three types share the RecText layout; they differ only in which file must be open.
RecText Readrche(int n) { return toText(readRecord(layoutFor("RecText"), n)); }
RecText Readrcmc(int n) { return toText(readRecord(layoutFor("RecText"), n)); }
RecText Readrcre(int n) { return toText(readRecord(layoutFor("RecText"), n)); }

// Positions: Statement1 to Statement12 at 3 to 14, then Spare2, Spare3, Boxes and Key at 15 to 18.
RecMatch Readrcma(int n) {
    const QStringList f = readRecord(layoutFor("RecMatch"), n);
    RecMatch r;
    r.Id = f[0];
    r.Textfile = f[1];
    r.Spare1 = f[2];
    for (int k = 1; k <= 12; ++k) r.Statement[k] = f[2 + k];
    r.Spare2 = f[15];
    r.Spare3 = f[16];
    r.Boxes = f[17];
    r.Key = f[18];
    return r;
}

RecComp Readcomp(int n) {
    const QStringList f = readRecord(layoutFor("RecComp"), n);
    return RecComp{f[0], f[1], f[2], f[3]};
}

RecCloze Readueca(int n) { return toCloze(readRecord(layoutFor("RecCloze"), n)); }
RecCloze Readuecb(int n) { return toCloze(readRecord(layoutFor("RecCloze"), n)); }

// Answer1 to Answer5 sit at 5 to 9, after the five single fields.
RecConv Readuesc(int n) {
    const QStringList f = readRecord(layoutFor("RecConv"), n);
    RecConv r;
    r.Id = f[0];
    r.Sentence = f[1];
    r.Head = f[2];
    r.Tail = f[3];
    r.Word = f[4];
    for (int k = 1; k <= 5; ++k) r.Answer[k] = f[4 + k];
    return r;
}

RecError Readueec(int n) {
    const QStringList f = readRecord(layoutFor("RecError"), n);
    RecError r;
    r.Id = f[0];
    r.Textfile = f[1];
    r.Spare1 = f[2];
    for (int k = 1; k <= 15; ++k) r.Key[k] = f[2 + k];
    r.Spare2 = f[18];
    return r;
}

RecWord Readuewb(int n) {
    const QStringList f = readRecord(layoutFor("RecWord"), n);
    return RecWord{f[0], f[1], f[2], f[3]};
}

// Item1 to Item10 sit at 4 to 13, after the four single fields, and Spare3 is at 14.
RecWordText Readuewbx(int n) {
    const QStringList f = readRecord(layoutFor("RecWordText"), n);
    RecWordText r;
    r.Id = f[0];
    r.Textfile = f[1];
    r.Spare1 = f[2];
    r.Spare2 = f[3];
    for (int k = 1; k <= 10; ++k) r.Item[k] = f[3 + k];
    r.Spare3 = f[14];
    return r;
}

// Any stem with a slash, a backslash or two dots anywhere, even "a..b", comes back empty.
QString safeStem(const QString& stem) {
    if (stem.contains(QLatin1Char('/')) || stem.contains(QLatin1Char('\\')) || stem.contains(QLatin1String("..")))
        return QString();
    return stem;
}
