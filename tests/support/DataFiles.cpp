/*
 * Turns field maps into record bytes and sets the shared state S the way a practice menu or test
 * section leaves it before an exercise screen opens. recordsOf finds a layout, first by data-file
 * name and then by layout name, and fills one RecordWriter record by record; writeRecords stores
 * the result in the fixture folder. enterPracticeAt and enterTestAt set the mode flags, then
 * openFor writes start values, sets paper and data folder, opens and counts the file and sets
 * Recno.
 */
#include "DataFiles.h"
#include "core/ExerciseTypes.h"
#include "core/RecordFile.h"
#include "core/RecordWriter.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

QByteArray recordsOf(const QString& fileOrLayout, const QList<Fields>& records) {
    const Layout* layout = layoutForFile(fileOrLayout);
    if (!layout) layout = &layoutFor(fileOrLayout);
    QByteArray bytes;
    RecordWriter w(*layout);
    for (const Fields& r : records) {
        // The writer is cleared for each record, so a field missing from this map is written blank
        // instead of keeping the previous record's value.
        w.clear();
        for (auto it = r.constBegin(); it != r.constEnd(); ++it)
            if (!w.set(it.key(), it.value())) throw RuntimeError(w.error().toStdString());
        bytes += w.bytes();
    }
    return bytes;
}

void writeRecords(const FixtureDir& dir, const QString& dataFile, const QList<Fields>& records) {
    dir.write(dataFile, recordsOf(dataFile, records));
}

namespace {
void openFor(int extype, const QString& datadir, int recno) {
    writeStartValues(datadir);
    S.Extype = extype;
    S.Paper = ExerciseTypes::paperOf(extype);
    S.Datadir = ExerciseTypes::dataDir(S.Paper);
    Choosefile(extype);
    Openfile();
    Countrecords();
    S.Recno = recno;
}
}

void enterPracticeAt(int extype, const QString& datadir, int recno, const QString& level, const QString& exnumber) {
    S.Mode = 1;
    S.Practice = true;
    S.Testing = false;
    openFor(extype, datadir, recno);
    S.Level = level;
    S.Exnumber = exnumber;
    // Exid joins level and number, so the defaults "1" and "01" give "101".
    S.Exid = level + exnumber;
    S.Found = true;
}

void enterTestAt(int extype, const QString& datadir, int recno, const QString& test, int section) {
    S.Mode = 2;
    S.Practice = false;
    S.Testing = true;
    openFor(extype, datadir, recno);
    S.Level = test;
    S.Testnumber = test.toInt();
    // A section of 0 or less means the exercise type's own section.
    S.Section = section > 0 ? section : ExerciseTypes::section(extype);
    S.Exid = QStringLiteral("x") + test;
}
