// The test-paper menus driven through their widgets from start-up: paper and
// test choice, the section menu with its ticks, errors and score, leaving a
// test, and the Writing layout with its routes.
#include "../reading/ReadingFixture.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/ExerciseTypes.h"
#include "core/Intro.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/RecordWriter.h"
#include "core/startup.h"
#include "testpapers/Examscore.h"
#include "testpapers/Examsection.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QtTest>

using namespace readingfixture;

namespace {
// The label text color is read from the palette's WindowText role, which is where the menus set
// their colors.
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// A label counts as highlighted only if it is both white and bold; a missing widget counts as not
// highlighted.
bool lit(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && textColor(w) == QColor(Qt::white) && w->font().bold();
}
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<none>");
}
bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisible();
}
// Returns the numbers (1 to 5) of the sections whose done tick is visible on the section menu.
QList<int> ticks() {
    QList<int> t;
    for (int k = 1; k <= 5; ++k)
        if (shown("Examsection", QStringLiteral("imgDone%1").arg(k))) t << k;
    return t;
}
QLineEdit* rcmcBox(int k) { return childAs<QLineEdit>("rcmc", QStringLiteral("Text%1").arg(k)); }

// Builds one sentence-conversion record whose text fields carry `n`, so a test can tell which
// record was loaded.
QByteArray convRecord(const QString& id, const QString& n) {
    return RecordWriter::record(layoutFor("RecConv"), {{"Id", id},
                                                       {"Sentence", "Sentence " + n + "."},
                                                       {"Head", "Head " + n},
                                                       {"Tail", "tail."},
                                                       {"Word", "word"},
                                                       {"Answer1", "answer " + n}});
}

// A section screen of the series kind that only records what it was handed.
class SeriesStub : public Screen {
public:
    // Copies the item count and record number at load time, because they are all a test can check
    // once the stub is shown.
    void Form_Load() override {
        numquestions = S.Numquestions;
        recno = S.Recno;
        opened += 1;
    }
    // Static, so the counts survive the stub's screen being destroyed; tests reset `opened` before
    // using it.
    static inline int numquestions = 0, recno = 0, opened = 0;
};
}

class tst_testmenus : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        // The routes set in writingLayoutAndRoutes capture that test's locals by reference, so
        // they are cleared here before those locals go out of scope.
        Examsection::setRoute("Continuecomp1", nullptr);
        Examsection::setRoute("Continuecomp2", nullptr);
        Examsection::setRoute("Examsave", nullptr);
        session.end();
    }

    void paperAndTestChoice();
    void readingTestOfOneSection();
    void mainMenuWaitsWhileATestRuns();
    void sectionErrors_data();
    void sectionErrors();
    void seriesAfterPracticeMarks();
    void finalScoreNeedsASectionDone();
    void writingLayoutAndRoutes();

private:
    Fakes* fakes = nullptr;
    TrainerSession session;
};

void tst_testmenus::paperAndTestChoice() {
    // One record with identifier x01, enough to start the trainer with Reading content present.
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCD"}});
    startTrainerIn(data.path());
    click(child("Intro", "lblTest"));
    QVERIFY(screenVisible("Examtype"));
    QCOMPARE(text("Examtype", "lblHead1"), QStringLiteral("TEST PAPERS"));
    QCOMPARE(text("Examtype", "lblInstruct"), QStringLiteral("SELECT THE PAPER"));
    QCOMPARE(text("Examtype", "Label1"), QStringLiteral("Reading (1h 15m)"));
    QCOMPARE(text("Examtype", "Label2"), QStringLiteral("Writing (1h 30m)"));
    QCOMPARE(text("Examtype", "Label3"), QStringLiteral("Use of English (1h 15m)"));
    // No paper has been chosen yet, so none of the three labels may be highlighted.
    for (int k = 1; k <= 3; ++k) QVERIFY(!lit("Examtype", QStringLiteral("Label%1").arg(k)));

    click(child("Examtype", "Label1"));
    // Choosing a paper destroys the paper menu rather than hiding it.
    QVERIFY(!Screens::find("Examtype"));
    QVERIFY(screenVisible("Examnumber"));
    QCOMPARE(S.Paper, 1);
    QCOMPARE(S.Target, 75);
    QCOMPARE(text("Examnumber", "lblHead2"), QStringLiteral("READING"));
    QCOMPARE(text("Examnumber", "lblInstruct"), QStringLiteral("SELECT A TEST"));
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(text("Examnumber", QStringLiteral("Label%1").arg(k)), QStringLiteral("Test %1").arg(k));
        QVERIFY(!lit("Examnumber", QStringLiteral("Label%1").arg(k)));
    }
    // Close goes back to the paper menu, which lights the paper chosen before.
    click(child("Examnumber", "Quit"));
    QVERIFY(screenVisible("Examtype"));
    QVERIFY(lit("Examtype", "Label1"));
    click(child("Examtype", "Label1"));

    click(child("Examnumber", "Label1"));
    QVERIFY(!Screens::find("Examnumber"));
    QVERIFY(screenVisible("Examsection"));
    // The section menu is application-modal, so the main menu cannot be used while a test runs.
    QCOMPARE(Screens::find("Examsection")->windowModality(), Qt::ApplicationModal);
    QCOMPARE(S.Level, QStringLiteral("01"));
    QCOMPARE(S.Testnumber, 1);
    QCOMPARE(S.Spent, 0);
    QVERIFY(S.Timingon && S.Testrunning);
    QCOMPARE(text("Examsection", "lblInstruct"), QStringLiteral("SELECT A SECTION"));
    const QStringList captions = {"Headings", "Multiple choice", "Text reconstruction", "Matching"};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(text("Examsection", QStringLiteral("Label%1").arg(k)), captions[k - 1]);
        QVERIFY(shown("Examsection", QStringLiteral("Label%1").arg(k)));
    }
    // Reading has four sections, so the fifth label is hidden.
    QVERIFY(!shown("Examsection", "Label5"));
    QCOMPARE(text("Examsection", "lblCheck"), QStringLiteral("See final score"));
    QCOMPARE(text("Examsection", "lblQuit"), QStringLiteral("Close"));
    QVERIFY(shown("Examsection", "Check") && !shown("Examsection", "imgSave"));
    QVERIFY(ticks().isEmpty());

    // Leaving the paper menu with Close stops the clock for real.
    S.Timingon = false;
}

void tst_testmenus::readingTestOfOneSection() {
    // Two records; only x01 is the test record, with the key B, D, A, C.
    ReadingData data({{"101", "rcmc101", "rcmc101q", "AAAA"}, {"x01", "rcmcx01", "rcmcx01q", "BDAC"}});
    startTrainerIn(data.path());
    chooseTestPaper(1, 1);
    // Records the current event-loop depth so the test can later check that opening and closing
    // sections never starts a nested loop.
    const int loopLevel = QThread::currentThread()->loopLevel();

    click(child("Examsection", "Label2"));
    QVERIFY(!Screens::find("Examsection"));
    QVERIFY(screenVisible("rcmc"));
    QCOMPARE(text("rcmc", "lblExid"), QStringLiteral("TEST 1"));
    QVERIFY(!shown("rcmc", "Help") && !shown("rcmc", "Check"));
    // Items 1 and 2 are right and item 3 is wrong (the key is A), and item 4 is left empty, so the
    // section scores 2 of 4.
    typeInto(rcmcBox(1), "b");
    typeInto(rcmcBox(2), "d");
    typeInto(rcmcBox(3), "c");
    click(child("rcmc", "Quit"));
    QVERIFY(screenVisible("Examsection"));
    QCOMPARE(ticks(), QList<int>{2});
    QVERIFY(lit("Examsection", "Label2"));
    QVERIFY(!lit("Examsection", "Label1"));

    // Opened and left again and again: the menu is never waited for.
    for (int n = 0; n < 10; ++n) {
        click(child("Examsection", "Label2"));
        QCOMPARE(rcmcBox(1)->text(), QStringLiteral("b"));
        QCOMPARE(rcmcBox(3)->text(), QStringLiteral("c"));
        click(child("rcmc", "Quit"));
    }
    // The loop depth is unchanged, so no call left an extra event loop running.
    QCOMPARE(QThread::currentThread()->loopLevel(), loopLevel);
    QCOMPARE(S.Scorercmc, 2);

    // Three minutes later the balloon shows the clock.
    for (int n = 0; n < 3; ++n) fakes->lastTick->fire();
    click(child("Examsection", "Label2"));
    click(child("rcmc", "imgTime"));
    QCOMPARE(text("rcmc", "lblShowtime"), QStringLiteral("Time so far: 3'\nTime remaining: 72'"));
    click(child("rcmc", "Quit"));

    const int sounds = fakes->sound->played.size();
    click(child("Examsection", "Check"));
    QCOMPARE(text("Examsection", "Label1"), QStringLiteral("Headings: Not done"));
    QCOMPARE(text("Examsection", "Label2"), QStringLiteral("Multiple choice: 2 out of 4"));
    // 2 of 4 is 50%, which is in the Borderline band, and that band plays chord.wav.
    QCOMPARE(text("Examsection", "lblScore"), QStringLiteral("Score for sections done: 50%"));
    QCOMPARE(text("Examsection", "lblComment"), QStringLiteral("Borderline."));
    QCOMPARE(fakes->sound->played.mid(sounds), QStringList{data.path() + "chord.wav"});
    QCOMPARE(text("Examsection", "lblYourtime"), QStringLiteral("Your time: 3'"));
    QCOMPARE(text("Examsection", "lblTargettime"), QStringLiteral("Target time: 75'"));
    QVERIFY(shown("Examsection", "imgCup") && !shown("Examsection", "Check"));
    QVERIFY(!shown("Examsection", "lblInstruct"));
    // Scoring the paper stops the clock at the 3 minutes spent.
    QVERIFY(!S.Timingon);
    QVERIFY(S.Testscored);
    QCOMPARE(S.Spent, 3);

    // Review: the key, the boxes closed; back to a menu with no ticks.
    click(child("Examsection", "Label2"));
    // After scoring, a section opens for review: its answer boxes are disabled and the key is
    // shown.
    QVERIFY(!rcmcBox(1)->isEnabled());
    QVERIFY(shown("rcmc", "lblAnswer1"));
    click(child("rcmc", "Quit"));
    QVERIFY(ticks().isEmpty());
    // the last section opened keeps its white
    QCOMPARE(textColor(child("Examsection", "Label2")), QColor(Qt::white));
    QVERIFY(!lit("Examsection", "Label1"));
    QCOMPARE(text("Examsection", "lblScore"), QStringLiteral("Score for sections done: 50%"));
    // Reopening the menu after review plays no sound again; only the first check played one.
    QCOMPARE(fakes->sound->played.size(), sounds + 1);

    // Close asks; "Return to test" changes nothing.
    click(child("Examsection", "Quit"));
    QVERIFY(screenVisible("Examexit"));
    QCOMPARE(Screens::find("Examexit")->windowModality(), Qt::ApplicationModal);
    QCOMPARE(text("Examexit", "Label1"),
             QStringLiteral("Are you sure you want to exit this test?\n(Your answers and scores will be eliminated.)"));
    // "Return to test" closes the prompt and leaves the scored test running.
    click(child("Examexit", "imgAgain"));
    QVERIFY(!Screens::find("Examexit"));
    QVERIFY(screenVisible("Examsection"));
    QVERIFY(S.Testscored && S.Testrunning);

    click(child("Examsection", "Quit"));
    click(child("Examexit", "imgQuit"));
    QVERIFY(!Screens::find("Examexit") && !Screens::find("Examsection"));
    // Leaving the test destroys the score record along with the section menu.
    QVERIFY(!Examscore::existing());
    QVERIFY(screenVisible("Examnumber"));
    QVERIFY(!S.Timingon && !S.Testrunning);
    for (int k = 1; k <= 10; ++k) QVERIFY(!lit("Examnumber", QStringLiteral("Label%1").arg(k)));

    // The same test again starts from nothing.
    click(child("Examnumber", "Label1"));
    QVERIFY(ticks().isEmpty());
    QCOMPARE(S.Spent, 0);
    QVERIFY(!S.Testscored);
    click(child("Examsection", "Label2"));
    QVERIFY(rcmcBox(1)->isEnabled());
    QCOMPARE(rcmcBox(1)->text(), QString());
}

void tst_testmenus::mainMenuWaitsWhileATestRuns() {
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "BDAC"}});
    startTrainerIn(data.path());
    chooseTestPaper(1, 1);
    click(child("Examsection", "Label2"));
    QVERIFY(screenVisible("rcmc"));
    const int beeps = fakes->beeper->count;
    // While a test runs, each main-menu choice only beeps (two clicks, two beeps) and opens no
    // menu.
    click(child("Intro", "lblPrac"));
    click(child("Intro", "lblTest"));
    QCOMPARE(fakes->beeper->count, beeps + 2);
    QVERIFY(!Screens::find("Practype") && !Screens::find("Examtype"));
    QVERIFY(S.Testing && S.Mode == 2);
    // Once the test has been left the main menu leads on again.
    click(child("rcmc", "Quit"));
    click(child("Examsection", "Quit"));
    click(child("Examexit", "imgQuit"));
    click(child("Intro", "lblTest"));
    QVERIFY(screenVisible("Examtype"));
}

void tst_testmenus::sectionErrors_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");   // "" when no error screen shows
    QTest::addColumn<int>("beeps");

    const Layout& text = layoutFor("RecText");
    // Neither identifier matches "x01" exactly, one by case and one by a missing zero, so the
    // search must report "Not found".
    const QByteArray lookAlikes = RecordWriter::record(text, {{"Id", "X01"}, {"Key", "A"}}) +
                                  RecordWriter::record(text, {{"Id", "x1"}, {"Key", "A"}});
    QTest::newRow("only X01 and x1") << 1 << 2 << "pracrcmc.dat" << lookAlikes << "Not found" << 1;
    // With no file at all, Reading still reports "Not found", and the check on pracrcmc.dat below
    // shows that no file was created.
    QTest::newRow("missing file") << 1 << 2 << "" << QByteArray() << "Not found" << 1;
    QByteArray otherKey;
    for (int n = 1; n <= 3; ++n) otherKey += convRecord("x02", QString::number(n));
    // Three sentences exist but none for x01; the message is "No file" and two beeps sound.
    QTest::newRow("no x01 sentences") << 3 << 3 << "pracuesc.dat" << otherKey << "No file" << 2;
    QByteArray tooMany;
    for (int n = 1; n <= 21; ++n) tooMany += convRecord("x01", QString::number(n));
    // With 21 matching sentences the section neither opens nor shows an error; it only beeps once.
    QTest::newRow("21 sentences") << 3 << 3 << "pracuesc.dat" << tooMany << "" << 1;
}

void tst_testmenus::sectionErrors() {
    QFETCH(int, paper);
    QFETCH(int, section);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    FixtureDir dir;
    if (!file.isEmpty()) dir.write(file, bytes);
    startTrainerIn(dir.path());
    // Section 3 of Use of English is sent to the stub through both the type table and the series
    // route, so `opened` staying 0 proves the section was refused.
    Screens::registerFactory("seriesstub", [] { return new SeriesStub; });
    ExerciseTypes::setTestScreen(8, "seriesstub");
    Examsection::setSeriesScreen("seriesstub");
    SeriesStub::opened = 0;
    chooseTestPaper(paper, 1);
    const QString label = QStringLiteral("Label%1").arg(section);
    const int before = fakes->beeper->count;

    click(child("Examsection", label));
    QCOMPARE(fakes->beeper->count - before, beeps);
    QCOMPARE(SeriesStub::opened, 0);
    QVERIFY(screenVisible("Examsection"));
    QVERIFY(!screenVisible("rcmc"));
    // The file exists only when the test wrote it; a failed search must not create one.
    QCOMPARE(QFile::exists(dir.path() + "pracrcmc.dat"), file == "pracrcmc.dat");
    if (message.isEmpty()) {
        QVERIFY(!Screens::find("Error"));
        return;
    }
    QVERIFY(screenVisible("Error"));
    QCOMPARE(Screens::find("Error")->windowModality(), Qt::ApplicationModal);
    QCOMPARE(text("Error", "Label1"), message);
    // a record search lights the label it was asked from
    const bool search = message == "Not found";
    // Only a record search ("Not found") highlights the label it was started from, and the label
    // stays highlighted after the error closes.
    QCOMPARE(lit("Examsection", label), search);
    click(child("Error", "imgContinue"));
    QVERIFY(!Screens::find("Error"));
    QVERIFY(screenVisible("Examsection"));
    QCOMPARE(lit("Examsection", label), search);
    QVERIFY(ticks().isEmpty());
}

void tst_testmenus::seriesAfterPracticeMarks() {
    FixtureDir dir;
    QByteArray seven;
    for (int n = 1; n <= 7; ++n) seven += convRecord("x01", QString::number(n));
    dir.write("pracuesc.dat", seven);
    startTrainerIn(dir.path());
    Screens::registerFactory("seriesstub", [] { return new SeriesStub; });
    ExerciseTypes::setTestScreen(8, "seriesstub");
    Examsection::setSeriesScreen("seriesstub");
    // A practice series left marks on items 8 to 10.
    for (int k = 1; k <= 10; ++k) S.Marked[k] = true;
    chooseTestPaper(3, 1);
    click(child("Examsection", "Label3"));
    QVERIFY(screenVisible("seriesstub"));
    QVERIFY(!Screens::find("Examsection"));
    // The stub was handed 7 items, starting at record 1, and the seventh sentence is loaded.
    QCOMPARE(SeriesStub::numquestions, 7);
    QCOMPARE(SeriesStub::recno, 1);
    QCOMPARE(S.Itemsentence[7], QStringLiteral("Sentence 7."));
    // Every mark up to item 20 is cleared when the series opens, including the practice marks left
    // on items 8 to 10.
    for (int k = 1; k <= 20; ++k) QVERIFY(!S.Marked[k]);
    QCOMPARE(S.Section, 3);
    QCOMPARE(S.Extype, 8);
}

void tst_testmenus::finalScoreNeedsASectionDone() {
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "BDAC"}});
    startTrainerIn(data.path());
    chooseTestPaper(1, 1);
    // With no section done, checking the score must change nothing: the clock keeps running, no
    // score or sound appears, and the hovered label is not left highlighted.
    hover(child("Examsection", "Label3"));
    click(child("Examsection", "Check"));
    QVERIFY(S.Timingon);
    QVERIFY(!S.Testscored);
    QVERIFY(!Examscore::existing());
    QVERIFY(fakes->sound->played.isEmpty());
    QVERIFY(shown("Examsection", "Check") && !shown("Examsection", "lblScore"));
    QVERIFY(!lit("Examsection", "Label3"));
    // The clock still counts, so one tick makes one minute spent.
    fakes->lastTick->fire();
    QCOMPARE(S.Spent, 1);
}

void tst_testmenus::writingLayoutAndRoutes() {
    FixtureDir dir;
    startTrainerIn(dir.path());
    QList<int> reached;
    // The routes only record which part was asked for, so the test sees where each label leads
    // without opening a writing screen.
    Examsection::setRoute("Continuecomp1", [&] { reached << S.Section; });
    Examsection::setRoute("Continuecomp2", [&] { reached << S.Section; });
    int saves = 0;
    Examsection::setRoute("Examsave", [&] { ++saves; });

    click(child("Intro", "lblTest"));
    hover(child("Examtype", "Label2"));
    click(child("Examtype", "Label2"));
    // Writing has a target of 90 minutes, and both of its answers start as new.
    QCOMPARE(S.Target, 90);
    QCOMPARE(S.Paper, 2);
    QVERIFY(S.Newletter && S.Newcomp);
    // The pointer moves on to Test 2: the number still in Overlabel keeps it dark.
    hover(child("Examnumber", "Label2"));
    QVERIFY(!lit("Examnumber", "Label2"));
    hover(child("Examnumber", "Label3"));
    // Leaving Label2 and coming back shows it in the hover color.
    hover(child("Examnumber", "Label2"));
    QCOMPARE(textColor(child("Examnumber", "Label2")), bgrColor(S.Overcolor));
    click(child("Examnumber", "Label1"));

    // Test 1 sets the file paths of both parts from the identifier x01.
    QVERIFY(S.Comprtf.endsWith("compx01b.rtf"));
    QVERIFY(S.Letterhtm.endsWith("compx01.htm"));
    QCOMPARE(text("Examsection", "lblHead2"), QStringLiteral("WRITING"));
    QCOMPARE(text("Examsection", "lblInstruct"), QStringLiteral("SELECT PART 1 OR PART 2"));
    QCOMPARE(text("Examsection", "lblMove"), QStringLiteral("(You can move backwards and forwards between parts.)"));
    QCOMPARE(text("Examsection", "Label2"), QStringLiteral("Part 1"));
    QCOMPARE(text("Examsection", "Label4"), QStringLiteral("Part 2"));
    for (const char* hidden : {"Label1", "Label3", "Label5", "Check", "lblCheck"})
        QVERIFY2(!shown("Examsection", hidden), hidden);
    QVERIFY(shown("Examsection", "imgSave"));
    QCOMPARE(text("Examsection", "lblSave"), QStringLiteral("Save/Print..."));
    QCOMPARE(child("Examsection", "imgSave")->toolTip(),
             QStringLiteral(" Save or print your answers when you have finished. "));

    click(child("Examsection", "Label2"));
    click(child("Examsection", "Label4"));
    click(child("Examsection", "imgSave"));
    // Part 1 is section 2 and Part 2 is section 4, and Save/Print called its route once.
    QCOMPARE(reached, (QList<int>{2, 4}));
    QCOMPARE(saves, 1);
    S.Sectiondone[2] = true;   // even so, the Writing parts never get a tick
    // The menu is destroyed and rebuilt through `Backtosection`, so the tick state comes from a
    // fresh build and not from widgets left over.
    Screens::destroy(Screens::find("Examsection"));
    Backtosection();
    QVERIFY(ticks().isEmpty());

    click(child("Examsection", "Quit"));
    // A writing test has no scores, so the exit prompt mentions only answers.
    QCOMPARE(text("Examexit", "Label1"),
             QStringLiteral("Are you sure you want to exit this test?\n(Your answers will be eliminated.)"));
    click(child("Examexit", "imgQuit"));
    click(child("Examnumber", "Quit"));
    // The paper menu's Close leaves no clock behind and says so.
    Starttimer();
    click(child("Examtype", "Quit"));
    QVERIFY(!S.Timingon);
    QVERIFY(!Screens::find("timing"));
    QVERIFY(screenVisible("Intro"));
}

QTEST_MAIN(tst_testmenus)
#include "tst_testmenus.moc"
