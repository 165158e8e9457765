// The table of exercise types against the record files: each type's Id reader
// reads the file that Choosefile names for it, in practice and in a test, and
// the table names every data file there is.
#include "DataFiles.h"
#include "TestSupport.h"
#include "core/ExerciseTypes.h"
#include "core/RecordFile.h"
#include "core/SharedState.h"

#include <QTest>

class TestExerciseTypes : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }
    void cleanup() { Closefile(); }

    void readerMatchesFile_data() {
        QTest::addColumn<int>("extype");
        QTest::addColumn<bool>("testing");
        for (int t = ExerciseTypes::first; t <= ExerciseTypes::last; ++t) {
            if (!ExerciseTypes::find(t)->readId) continue;   // Writing finds its records by code
            QTest::addRow("type %d practice", t) << t << false;
            QTest::addRow("type %d test", t) << t << true;
        }
    }
    // A record written in the layout of the file the type reads: its reader
    // must find the Id in the second record, not a neighbour's bytes.
    void readerMatchesFile() {
        QFETCH(int, extype);
        QFETCH(bool, testing);
        FixtureDir dir;
        const QString file = ExerciseTypes::dataFile(extype, !testing, testing);
        writeRecords(dir, file, {{{"Id", "101"}}, {{"Id", "x01"}}});
        if (testing) enterTestAt(extype, dir.path(), 2);
        else enterPracticeAt(extype, dir.path(), 2);
        QCOMPARE(S.Filename, file);
        QCOMPARE(S.Numrecs, 2);
        const ExerciseType* t = ExerciseTypes::find(extype);
        QCOMPARE((testing ? t->readTestId : t->readId)(2), QStringLiteral("x01"));
        QCOMPARE(S.Paper, t->paper);
        QCOMPARE(S.Section, testing ? t->section : 0);
    }

    void everyDataFileNamed() {
        QStringList table = ExerciseTypes::dataFiles();
        QStringList files = dataFileNames();
        table.sort();
        files.sort();
        QCOMPARE(table, files);
    }
};

QTEST_MAIN(TestExerciseTypes)
#include "tst_exercisetypes.moc"
