#pragma once
// Fixed-length record files: one data file ("file #1") open at a time.
// Fields are 8-bit Windows-1252 text, padded with blanks; every reader
// returns every field trimmed of blanks (code 32) only.
#include <QString>
#include <array>
#include <vector>
#include <QStringList>
#include <stdexcept>

// A run-time error inside a handler (failed open, count with no file open).
struct RuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RecText {            // 836 bytes
    QString Id, Textfile;
    std::array<QString, 9> Line{};   // Line[1]..Line[8]
    QString Key;
};
struct RecMatch {           // 1386 bytes
    QString Id, Textfile, Spare1;
    std::array<QString, 13> Statement{};   // 1..12
    QString Spare2, Spare3, Boxes, Key;
};
struct RecComp {            // 852 bytes
    QString Code, Task, Note, Spare;
};
struct RecCloze {           // 1086 bytes
    QString Id, Textfile, Spare1;
    std::array<QString, 16> Answer{};      // 1..15
    QString Spare2;
};
struct RecConv {            // 641 bytes
    QString Id, Sentence, Head, Tail, Word;
    std::array<QString, 6> Answer{};       // 1..5
};
struct RecError {           // 331 bytes
    QString Id, Textfile, Spare1;
    std::array<QString, 16> Key{};         // 1..15
    QString Spare2;
};
struct RecWord {            // 161 bytes
    QString Id, Sentence, Word, Answer;
};
struct RecWordText {        // 646 bytes
    QString Id, Textfile, Spare1, Spare2;
    std::array<QString, 11> Item{};        // 1..10
    QString Spare3;
};

// Field widths of each layout, in field order (the packer writes with these).
struct Layout {
    const char* name;        // "RecText", ...
    int length;              // record length in bytes
    std::vector<std::pair<QString, int>> fields;   // field name, width
    int fieldIndex(const QString& field) const;    // -1 when the layout has no such field
    int offsetOf(int index) const;                 // first byte of field `index` in the record
};
const Layout& layoutFor(const QString& layoutName);   // throws RuntimeError for an unknown name
const Layout* layoutForFile(const QString& dataFileName);   // "pracrcmc.dat" -> RecText; nullptr if unknown
const QStringList& dataFileNames();                   // the eleven data files, in exercise-type order

void Choosefile(int extype);   // sets Filename and Reglen
// Extype, its Paper and Datadir, then Choosefile: what a screen sets again
// before it marks, when another road may have changed them meanwhile.
void Claimtype(int extype);
void Openfile();               // opens Datadir & Filename as file #1; a missing file counts as empty and is not created
void Closefile();              // closes file #1 when open
bool Fileopen();
void Countrecords();           // Numrecs (and i) = length / Reglen, halves to even
void Countrecordssc();
void Countrecordswb();
int countFor(qint64 bytes, int reglen);   // the rounding rule on its own
// Record counts and numbers are 16-bit: no data file holds more records.
constexpr int kMaxRecords = 32767;
// The longest data file of that record length that Openfile takes; bounded by
// SafeFile::kMaxDataBytes as well.
qint64 maxDataFileBytes(int reglen);

// Field texts of record n of file #1 in field order, trimmed; a trailing
// partial record reads its missing bytes as blanks. Throws RuntimeError when
// no file is open or n is outside 1..count.
QStringList readFields(int n);

RecText Readrche(int n);
RecText Readrcmc(int n);
RecText Readrcre(int n);
RecMatch Readrcma(int n);
RecComp Readcomp(int n);
RecCloze Readueca(int n);
RecCloze Readuecb(int n);
RecConv Readuesc(int n);
RecError Readueec(int n);
RecWord Readuewb(int n);
RecWordText Readuewbx(int n);

// A file stem taken from a record: refused (empty result) when it holds
// "/", "\" or "..", so that it is treated as a missing file.
QString safeStem(const QString& stem);
