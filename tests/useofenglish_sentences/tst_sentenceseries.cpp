// Loading a practice series from the data file and drawing its questions.
#include "DataFiles.h"
#include "ScriptedRandom.h"
#include "SentenceFixture.h"
#include "core/RecordFile.h"
#include "useofenglish_sentences/SentenceSeries.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace sentencefixture;
using sentenceseries::Load;

// Checks loadPractice, which reads the practice data file from the folder given to enterChooser
// and fills the per-question arrays of S for the record Id made from Level and Exnumber. It also
// checks how firstDraw and Pickitem then draw questions from those records under scripted random
// numbers. Each test writes records into a fresh FixtureDir, sets Level and Exnumber, loads, and
// checks the Load outcome, the counts and the arrays. Draws come only after a successful load,
// because they pick among the Numrecs records loaded and note each pick in Order and Used.
class SentenceSeriesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }

    void collectsTheKeyThroughTheWholeFile();
    void clearsOnlyWhatItShould();
    void outcomes_data();
    void outcomes();
    void scriptedDraws();
    void tenOfTwelveAllDifferent();
};

// Matching records lie between others, so the load must scan the whole file. Three records match,
// " 101 " among them, which shows Ids are trimmed before comparing. They fill slots 1 to 3 in file
// order, which is what the per-slot checks rely on.
void SentenceSeriesTest::collectsTheKeyThroughTheWholeFile() {
    FixtureDir dir;
    // Records of 101 spread among others; one with blanks round its Id, one in another case.
    QList<Fields> records = conversions("102", 2);
    records << conversions("101", 1, 1) << conversions("x01", 1) << conversions(" 101 ", 1, 2)
            << conversions("X01", 1) << conversions("101", 1, 3);
    writeRecords(dir, "pracuesc.dat", records);
    enterChooser(8, dir.path());
    S.Level = "1";
    S.Exnumber = "01";
    QCOMPARE(sentenceseries::loadPractice(8), Load::Loaded);
    QCOMPARE(S.Exid, QStringLiteral("101"));
    // Fewer than ten records match, so all three are asked and Numquestions equals Numrecs.
    QCOMPARE(S.Numrecs, 3);
    QCOMPARE(S.Numquestions, 3);
    for (int q = 1; q <= 3; ++q) {
        QCOMPARE(S.Itemsentence[q], QStringLiteral("Sentence %1 of 101.").arg(q));
        QCOMPARE(S.Itemhead[q], QStringLiteral("Head %1").arg(q));
        QCOMPARE(S.Itemtail[q], QStringLiteral("tail %1.").arg(q));
        QCOMPARE(S.Itemword[q], QStringLiteral("WORD%1").arg(q));
        QCOMPARE(S.Itemanswer2[q], QStringLiteral("other %1 answer").arg(q));
    }

    S.Exnumber = "02";
    // Exnumber 02 makes the key 102, which picks up the two records at the head of the same file.
    QCOMPARE(sentenceseries::loadPractice(8), Load::Loaded);
    QCOMPARE(S.Numrecs, 2);

    // Word Formation reads its own file and layout.
    writeRecords(dir, "pracuewb.dat", formations("305", 12));
    enterChooser(10, dir.path());
    S.Level = "3";
    S.Exnumber = "05";
    QCOMPARE(sentenceseries::loadPractice(10), Load::Loaded);
    QCOMPARE(S.Numrecs, 12);
    // Twelve records load, but Numquestions stops at ten.
    QCOMPARE(S.Numquestions, 10);
    // Slot 12 is filled, so the arrays hold every loaded record, not just the ten that will be
    // asked.
    QCOMPARE(S.Itemword[12], QStringLiteral("STEM12"));
    QCOMPARE(S.Itemanswer1[12], QStringLiteral("form12"));
}

// A load zeroes Score and clears Marked in every slot. It clears Used, Scored, Youranswer and
// Cleananswer only in the slots it fills (1 and 2 here), and it leaves Typedanswer and
// Alternatives alone. Setting every slot from 0 to 20 to "old" first makes these differences
// visible.
void SentenceSeriesTest::clearsOnlyWhatItShould() {
    FixtureDir dir;
    writeRecords(dir, "pracuesc.dat", conversions("101", 2));
    enterChooser(8, dir.path());
    for (int q = 0; q <= 20; ++q) {
        S.Marked[q] = S.Used[q] = S.Scored[q] = true;
        S.Youranswer[q] = S.Typedanswer[q] = S.Cleananswer[q] = "old";
        S.Alternatives[q][1] = "old";
    }
    S.Score = 5;
    S.Level = "1";
    S.Exnumber = "01";
    QCOMPARE(sentenceseries::loadPractice(8), Load::Loaded);
    QCOMPARE(S.Score, 0);
    for (int q = 1; q <= 20; ++q) {
        QVERIFY(!S.Marked[q]);
        const bool loaded = q <= 2;
        QCOMPARE(S.Used[q], !loaded);
        QCOMPARE(S.Scored[q], !loaded);
        QCOMPARE(S.Youranswer[q], loaded ? QString() : QStringLiteral("old"));
        QCOMPARE(S.Cleananswer[q], loaded ? QString() : QStringLiteral("old"));
        QCOMPARE(S.Typedanswer[q], QStringLiteral("old"));
        QCOMPARE(S.Alternatives[q][1], QStringLiteral("old"));
    }
}

void SentenceSeriesTest::outcomes_data() {
    QTest::addColumn<int>("records");        // under 101; -1: no data file at all
    QTest::addColumn<QString>("exnumber");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("numrecs");
    QTest::addColumn<int>("numquestions");   // 7 is the value left from before
    // An empty Exnumber stops the load before any reading: the counts keep 99 and 7, yet Score is
    // still zeroed.
    QTest::newRow("no exercise chosen") << 3 << "" << int(Load::NoExercise) << 99 << 7;
    // Key 102 matches neither the 101 nor the 201 records, so both counts fall to zero.
    QTest::newRow("no record with the key") << 3 << "02" << int(Load::NoRecords) << 0 << 0;
    // A missing file gives the same outcome as a file without the key, and the load does not
    // create the file.
    QTest::newRow("no data file") << -1 << "01" << int(Load::NoRecords) << 0 << 0;
    QTest::newRow("one record") << 1 << "01" << int(Load::Loaded) << 1 << 1;
    QTest::newRow("exactly ten") << 10 << "01" << int(Load::Loaded) << 10 << 10;
    // All twenty records load, but only ten are asked.
    QTest::newRow("twenty") << 20 << "01" << int(Load::Loaded) << 20 << 10;
    // A 21st record fails the load as TooMany: Numrecs reaches 21 while Numquestions keeps its old
    // 7.
    QTest::newRow("a 21st record") << 21 << "01" << int(Load::TooMany) << 21 << 7;
}

void SentenceSeriesTest::outcomes() {
    QFETCH(int, records);
    QFETCH(QString, exnumber);
    QFETCH(int, outcome);
    QFETCH(int, numrecs);
    QFETCH(int, numquestions);
    FixtureDir dir;
    // The 201 records after the 101 block show that the load takes only records with its own Id.
    if (records >= 0) writeRecords(dir, "pracuesc.dat", conversions("101", records) + conversions("201", 2));
    enterChooser(8, dir.path());
    S.Level = "1";
    S.Exnumber = exnumber;
    S.Numrecs = 99;
    S.Numquestions = 7;
    S.Score = 3;
    S.Recno = 4;
    QCOMPARE(int(sentenceseries::loadPractice(8)), outcome);
    QCOMPARE(S.Score, 0);
    QCOMPARE(S.Numrecs, numrecs);
    QCOMPARE(S.Numquestions, numquestions);
    // On TooMany, reading stopped with Recno at 21, after the first 20 records had been stored.
    if (Load(outcome) == Load::TooMany) {
        QCOMPARE(S.Recno, 21);
        QCOMPARE(S.Itemsentence[20], QStringLiteral("Sentence 20 of 101."));
    }
    if (records < 0) QVERIFY(!QFile::exists(dir.path() + "pracuesc.dat"));
}

// firstDraw takes the first question and each Pickitem call one more, each from the scripted
// values. A number already Used is drawn again and does not count, so five values yield four
// questions in the order 5, 9, 12, 1.
void SentenceSeriesTest::scriptedDraws() {
    FixtureDir dir;
    writeRecords(dir, "pracuesc.dat", conversions("101", 12));
    enterChooser(8, dir.path());
    S.Level = "1";
    S.Exnumber = "01";
    QCOMPARE(sentenceseries::loadPractice(8), Load::Loaded);
    // 5 first; then 5 again (already used: drawn anew) before 9; then 12 and 1.
    auto r = installScriptedRandom({ScriptedRandom::pick(5, 12), ScriptedRandom::pick(5, 12),
                                    ScriptedRandom::pick(9, 12), ScriptedRandom::pick(12, 12),
                                    ScriptedRandom::pick(1, 12)});
    sentenceseries::firstDraw();
    QCOMPARE(S.Recno, 5);
    QCOMPARE(S.Itemcount, 1);
    QCOMPARE(S.Itemindex, 1);
    QVERIFY(S.Used[5]);
    for (int k = 2; k <= 4; ++k) Pickitem();
    QCOMPARE(S.Itemcount, 4);
    QCOMPARE(S.Itemindex, 4);
    // Recno holds the record of the last question drawn.
    QCOMPARE(S.Recno, 1);
    const int expected[] = {5, 9, 12, 1};
    for (int k = 1; k <= 4; ++k) QCOMPARE(S.Order[k], expected[k - 1]);
    QCOMPARE(r->overdraws, 0);
}

void SentenceSeriesTest::tenOfTwelveAllDifferent() {
    FixtureDir dir;
    writeRecords(dir, "pracuewb.dat", formations("101", 12));
    enterChooser(10, dir.path());
    S.Level = "1";
    S.Exnumber = "01";
    QCOMPARE(sentenceseries::loadPractice(10), Load::Loaded);
    QCOMPARE(S.Numquestions, 10);
    // The draws step through the pool by fives and land on asked questions often.
    QList<double> script;
    for (int k = 0; k < 200; ++k) script << ScriptedRandom::pick(1 + (k * 5) % 12, 12);
    installScriptedRandom(script);
    sentenceseries::firstDraw();
    while (S.Itemcount != S.Numquestions) Pickitem();
    QSet<int> asked;
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(S.Order[k] >= 1 && S.Order[k] <= 12);
        asked << S.Order[k];
        QVERIFY(S.Used[S.Order[k]]);
    }
    QCOMPARE(asked.size(), 10);
    int used = 0;
    for (int q = 1; q <= 12; ++q) used += S.Used[q] ? 1 : 0;
    QCOMPARE(used, 10);
}

QTEST_MAIN(SentenceSeriesTest)
#include "tst_sentenceseries.moc"
