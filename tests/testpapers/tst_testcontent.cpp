// The sample content as test papers: tests 1 and 2 of Reading and of Use of
// English open every section from the real section menu, the Use of English
// records fill every gap, the model answers of Sentence Conversion score full
// marks, and a test with no content says so.
#include "core/ExerciseTypes.h"
#include "core/Intro.h"
#include "core/RecordFile.h"
#include "core/startup.h"
#include "testpapers/Examscore.h"
#include "TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
// Returns an empty string when the screen or label does not exist, so a missing error label reads
// as empty in failure messages.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QString();
}
}

class tst_testcontent : public QObject {
    Q_OBJECT
private slots:
    // The sample content is read from the working folder, so the folder is changed after the
    // session has reset everything and before the system starts.
    void init() {
        session.begin();
        QDir::setCurrent(sampleDataDir());
        startSystem();
    }
    void cleanup() {
        session.end();
    }
    void everySectionOpens_data();
    void everySectionOpens();
    void wordFormationItemsFilled();
    void testThreeHasNoContent();

private:
    TrainerSession session;
};

void tst_testcontent::everySectionOpens_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("test");
    for (int paper : {1, 3})
        for (int test : {1, 2})
            QTest::addRow("paper %d test %d", paper, test) << paper << test;
}

// For each exercise type of the paper, the matching section label is clicked on the section menu.
// The test then checks that no error screen appears, that the type's test screen opens with the
// right test number, and that closing it returns to the menu with the section marked done.
void tst_testcontent::everySectionOpens() {
    QFETCH(int, paper);
    QFETCH(int, test);
    chooseTestPaper(paper, test);
    for (const ExerciseType* type : ExerciseTypes::all()) {
        if (type->paper != paper) continue;
        const int k = type->section;
        const QString screen = type->testScreen;
        QVERIFY2(!screen.isEmpty(), qPrintable(type->code));
        click(child("Examsection", QStringLiteral("Label%1").arg(k)));
        QVERIFY2(!Screens::find("Error"), qPrintable(type->code + ": " + text("Error", "Label1")));
        QVERIFY2(screenVisible(screen), qPrintable(screen));
        QVERIFY2(text(screen, "lblExid") == QStringLiteral("TEST %1").arg(test), qPrintable(screen));
        // These three types must each fill 15 items.
        if (type->extype == 6 || type->extype == 7 || type->extype == 9)
            QVERIFY2(S.Numquestions == 15, qPrintable(QStringLiteral("%1: %2 items").arg(screen).arg(S.Numquestions)));
        // Sentence conversion has 10 items; typing each first model answer and pressing Return
        // must earn all 10 marks.
        if (type->extype == 8) {
            QCOMPARE(S.Numquestions, 10);
            // Each first accepted answer, as typed by a student.
            auto* box = childAs<QLineEdit>(screen, "Text1");
            for (int q = 1; q <= 10; ++q) {
                box->setText(S.Itemanswer1[q]);
                QTest::keyClick(box, Qt::Key_Return);
            }
        }
        click(child(screen, "Quit"));
        QVERIFY2(screenVisible("Examsection"), qPrintable(screen));
        QVERIFY(S.Sectiondone[k]);
        if (type->extype == 8) QCOMPARE(S.Scoreuesc, 10);
    }
    // After every section is done, checking the score must mark the whole paper done and show a
    // final score.
    click(child("Examsection", "Check"));
    QVERIFY(S.Alldone);
    QVERIFY(text("Examsection", "lblScore").startsWith("Final score: "));
}

void tst_testcontent::wordFormationItemsFilled() {
    // Takes the Use of English folder in test mode; `Choosefile(10)` must then pick the test file,
    // not the practice one.
    S.Datadir = S.Dir3;
    S.Testing = true;
    S.Practice = false;
    Choosefile(10);
    QCOMPARE(S.Filename, QStringLiteral("examuewb.dat"));
    Openfile();
    Countrecords();
    QStringList seen;
    for (int r = 1; r <= S.Numrecs; ++r) {
        const RecWordText rec = Readuewbx(r);
        // Only the two test records are checked, and each of their 10 items must be filled; the
        // `seen` list must come out as exactly these two, once each and in file order.
        if (rec.Id != "x01" && rec.Id != "x02") continue;
        seen << rec.Id;
        for (int k = 1; k <= 10; ++k) QVERIFY2(!rec.Item[k].isEmpty(), qPrintable(rec.Id));
    }
    Closefile();
    QCOMPARE(seen, (QStringList{"x01", "x02"}));
}

void tst_testcontent::testThreeHasNoContent() {
    // Reading test 3 has no records, so the search reports "Not found". The test then backs out
    // through the exit prompt and both menus to try Use of English test 3, where the missing
    // sentence file reports "No file".
    chooseTestPaper(1, 3);
    click(child("Examsection", "Label2"));
    QCOMPARE(text("Error", "Label1"), QStringLiteral("Not found"));
    click(child("Error", "imgContinue"));
    click(child("Examsection", "Quit"));
    click(child("Examexit", "imgQuit"));
    click(child("Examnumber", "Quit"));
    click(child("Examtype", "Label3"));
    click(child("Examnumber", "Label3"));
    click(child("Examsection", "Label3"));
    QCOMPARE(text("Error", "Label1"), QStringLiteral("No file"));
}

QTEST_MAIN(tst_testcontent)
#include "tst_testcontent.moc"
