// The Headings screen: the heading list in the drawn order and the key that
// follows, the counts with and without an extra heading, the practice check
// with its own dialog, the test-paper visits (one order per test, answers
// kept, review), printing, help and the load-error path.
#include "SectionsFixture.h"
#include "core/PictureButton.h"
#include "platform/PageView.h"
#include "reading/rchecheck.h"
#include "reading/rche.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sectionsfixture;

namespace {
// The answer boxes are Text1 to Text7, one per section counted.
QLineEdit* box(int k) { return childAs<QLineEdit>("rche", QStringLiteral("Text%1").arg(k)); }
QLabel* label(const QString& name) { return childAs<QLabel>("rche", name); }
QWidget* control(const QString& name) { return child("rche", name); }
// A label's text colour, compared with the application's default to tell key letters in red from
// plain ones.
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
const QColor red(255, 0, 0);
// One label per heading letter A to H, so at most eight headings are listed.
const QStringList headingLabels = {"alabel", "blabel", "clabel", "dlabel", "elabel", "flabel", "glabel", "hlabel"};

rche* openScreen() {
    auto* s = Screens::get<rche>();
    s->showModeless();
    return s;
}
// The visible heading labels in letter order, as "A. H2".
QStringList listed() {
    QStringList out;
    for (const QString& name : headingLabels)
        if (!label(name)->isHidden()) out << label(name)->text();
    return out;
}
// The key over the boxes shown only: Correctanswer[1] up to Correctanswer[Maxscore].
QString key() {
    QString k;
    for (int i = 1; i <= S.Maxscore; ++i) k += S.Correctanswer[i];
    return k;
}
// Exit with any modal screen closed at once; posted deletions are run so the closed screen is gone
// before the next openScreen builds a new one.
void leave() {
    ModalDriver driver(nullptr);
    click(control("Quit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}   // namespace

class RcheTest : public QObject {
    Q_OBJECT
private slots:
    // Exit leads to Pracchoice in practice and Examsection in a test, and Help to info; stubs
    // stand in for all three.
    void init() {
        fakes = &resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
        registerStubScreen("info");
    }

    void listAndKey_data();
    void listAndKey();
    void everyPracticeVisitDrawsAgain();
    void fullMarksClosesBoxesAtOnce();
    void tryAgainMarksAfresh();
    void testKeepsOneOrderAndTheAnswers();
    void sectionFirstOpenedAfterScoring();
    void loadErrors_data();
    void loadErrors();
    void printsTheTextOnly();
    void help();

private:
    Fakes* fakes = nullptr;
};

// The key letter of section k is the letter showing heading k. Row 1 of four shows 2 1 4 3: H1
// under B, H2 under A, H3 under D, H4 under C, so "BADC". With "*" in the record's Key the last
// heading is the extra one and gets no box: eight, row 1 shows 2 5 4 8 1 7 3 6, and H1 to H7 give
// "EAGCBHF". Four with the extra, row 6 (1 3 4 2), gives "ADB". Any Key other than "*" means no
// extra.
void RcheTest::listAndKey_data() {
    QTest::addColumn<int>("headings");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("r");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("extraLine");

    QTest::newRow("four, no extra, r 1") << 4 << "" << 1 << QStringList{"A. H2", "B. H1", "C. H4", "D. H3"}
                                         << "BADC" << 4 << false;
    QTest::newRow("five with extra, r 12")
        << 5 << "*" << 12 << QStringList{"A. H5", "B. H4", "C. H3", "D. H2", "E. H1"} << "EDCB" << 4 << true;
    QTest::newRow("eight with extra, r 1")
        << 8 << "*" << 1 << QStringList{"A. H2", "B. H5", "C. H4", "D. H8", "E. H1", "F. H7", "G. H3", "H. H6"}
        << "EAGCBHF" << 7 << true;
    QTest::newRow("seven, key not a star, r 4")
        << 7 << "x" << 4 << QStringList{"A. H5", "B. H1", "C. H7", "D. H3", "E. H4", "F. H2", "G. H6"} << "BFDEAGC"
        << 7 << false;
    // Eight headings and no extra: seven boxes, so seven sections count.
    QTest::newRow("eight, no extra") << 8 << "" << 1
                                     << QStringList{"A. H2", "B. H5", "C. H4", "D. H8", "E. H1", "F. H7", "G. H3",
                                                    "H. H6"}
                                     << "EAGCBHF" << 7 << false;
    // Four headings and an extra: three sections, and no fourth box.
    QTest::newRow("four with extra, r 6") << 4 << "*" << 6 << QStringList{"A. H1", "B. H3", "C. H4", "D. H2"}
                                          << "ADB" << 3 << true;
}

void RcheTest::listAndKey() {
    QFETCH(int, headings);
    QFETCH(QString, extra);
    QFETCH(int, r);
    QFETCH(QStringList, list);
    QFETCH(QString, key);
    QFETCH(int, boxes);
    QFETCH(bool, extraLine);
    FixtureDir dir;
    writeHeadings(dir, {{"101", numberedHeadings(headings), extra}});
    enterPracticeAt(1, dir.path(), 1);
    // One scripted draw; the screen must use exactly one value per opening.
    auto random = installScriptedRandom({row(r)});
    auto* s = openScreen();

    QVERIFY(!s->loadFailed());
    QCOMPARE(random->draws, 1);
    QCOMPARE(listed(), list);
    QCOMPARE(::key(), key);
    // The order drawn: the heading shown under each letter.
    QString order;
    // Cutting "A. H" leaves the heading number, so Rcheorder holds the digits in letter order, as
    // "2143".
    for (const QString& l : list) order += l.mid(4);
    QCOMPARE(S.Rcheorder, order);
    QCOMPARE(S.Maxscore, boxes);
    QCOMPARE(S.Maxrche, boxes);
    QCOMPARE(S.Numquestions, headings);
    QCOMPARE(S.Extraoption, extra == "*");
    // Label3 to Label9 number the boxes 1 to 7 and hide with the boxes past the count.
    for (int k = 1; k <= 7; ++k) {
        QCOMPARE(box(k)->isHidden(), k > boxes);
        QCOMPARE(label(QStringLiteral("Label%1").arg(k + 2))->isHidden(), k > boxes);
        QCOMPARE(label(QStringLiteral("Label%1").arg(k + 2))->text(), QString::number(k));
    }
    const QString instruction = "Choose the best heading for each section of the text.";
    QCOMPARE(label("lblInstruction")->text(),
             extraLine ? instruction + "\nThere is one extra answer which you do not need." : instruction);

    // Every shown box is marked; a right answer in every one is full marks.
    for (int k = 1; k <= boxes; ++k) typeInto(box(k), key.mid(k - 1, 1).toLower());
    ModalDriver driver([](Screen* d) { click(d->findChild<QWidget*>("back")); });
    click(control("Check"));
    QCOMPARE(driver.names, QStringList{"rchecheck"});
    QCOMPARE(S.Score, boxes);
    QCOMPARE(S.Scorerche, boxes);
    // With at most seven boxes, no eighth answer is ever read.
    QVERIFY(S.Youranswer[8].isEmpty());
}

// Practice opens draw each time: row 12 of four headings shows 4 1 3 2, so H1 under B, H2 under D,
// H3 under C, H4 under A, giving "BDCA".
void RcheTest::everyPracticeVisitDrawsAgain() {
    FixtureDir dir;
    writeHeadings(dir, {{"101", numberedHeadings(4), ""}});
    auto random = installScriptedRandom({row(1), row(12)});
    enterPracticeAt(1, dir.path(), 1);
    openScreen();
    QCOMPARE(listed(), (QStringList{"A. H2", "B. H1", "C. H4", "D. H3"}));
    leave();
    enterPracticeAt(1, dir.path(), 1);
    openScreen();
    QCOMPARE(listed(), (QStringList{"A. H4", "B. H1", "C. H3", "D. H2"}));
    QCOMPARE(::key(), QStringLiteral("BDCA"));
    QCOMPARE(random->draws, 2);
}

// Full marks: the boxes close while the dialog is up and Check stays until
// Close; the key is never shown.
void RcheTest::fullMarksClosesBoxesAtOnce() {
    FixtureDir dir;
    writeHeadings(dir, {{"101", numberedHeadings(5), "*"}});
    installScriptedRandom({row(12)});
    enterPracticeAt(1, dir.path(), 1);
    openScreen();
    // "EDCB" is the key of five headings with the extra under row 12.
    for (int k = 1; k <= 4; ++k) typeInto(box(k), QString("EDCB").mid(k - 1, 1));
    bool closedWhileUp = false, checkWhileUp = false;
    ModalDriver driver([&](Screen* d) {
        auto* c = qobject_cast<rchecheck*>(d);
        closedWhileUp = !box(1)->isEnabled() && !box(4)->isEnabled();
        checkWhileUp = !control("Check")->isHidden();
        QCOMPARE(c->Label4->text(), QStringLiteral("Well done!"));
        click(c->back);
    });
    click(control("Check"));
    QVERIFY(closedWhileUp);
    QVERIFY(checkWhileUp);
    QVERIFY(control("Check")->isHidden() && control("lblCheck")->isHidden());
    QVERIFY(label("lblAnswer1")->isHidden());
    QVERIFY(label("lblScore")->isHidden());
    // Full marks plays fanfare1.wav from the data folder.
    QCOMPARE(fakes->sound->played.last(), dir.path() + "fanfare1.wav");
}

// The headings checker's comments follow its own thresholds, not those of the Reading checker: 3
// of 5 here is "only some".
void RcheTest::tryAgainMarksAfresh() {
    FixtureDir dir;
    writeHeadings(dir, {{"101", numberedHeadings(6), "*"}});   // five sections
    installScriptedRandom({row(12)});                          // 5 4 3 6 1 2: key E F C B A
    enterPracticeAt(1, dir.path(), 1);
    openScreen();
    QCOMPARE(::key(), QStringLiteral("EFCBA"));
    typeInto(box(1), "E");
    typeInto(box(2), "F");
    typeInto(box(3), "C");
    QString comment;
    {
        ModalDriver driver([&](Screen* d) {
            comment = qobject_cast<rchecheck*>(d)->Label4->text();
            click(d->findChild<QWidget*>("tryagain"));
        });
        click(control("Check"));
    }
    QCOMPARE(comment, QStringLiteral("Sorry, only some answers correct."));
    // That band plays chimes.wav; Try again leaves the boxes open and Check shown.
    QCOMPARE(fakes->sound->played.last(), dir.path() + "chimes.wav");
    QCOMPARE(S.Scorerche, 3);
    QVERIFY(box(1)->isEnabled() && !control("Check")->isHidden());

    // Box 1 goes from right (E) to wrong (A), so item 1 is marked false this time: marks are taken
    // afresh, not kept from the first check.
    box(1)->clear();
    typeInto(box(1), "A");
    typeInto(box(4), "B");
    typeInto(box(5), "A");
    {
        ModalDriver driver([&](Screen* d) {
            comment = qobject_cast<rchecheck*>(d)->Label4->text();
            click(d->findChild<QWidget*>("seecorrect"));
        });
        click(control("Check"));
    }
    QCOMPARE(comment, QStringLiteral("A near miss - only one wrong"));
    QCOMPARE(S.Scorerche, 4);
    QVERIFY(!S.Markrche[1] && S.Markrche[2] && S.Markrche[5]);
    // See correct answers shows each key letter, red only where the answer was wrong, and closes
    // every box.
    for (int k = 1; k <= 5; ++k) {
        QLabel* l = label(QStringLiteral("lblAnswer%1").arg(k));
        QVERIFY(!l->isHidden());
        QCOMPARE(l->text(), QString("EFCBA").mid(k - 1, 1));
        QCOMPARE(textColor(l), k == 1 ? red : windowText());
        QVERIFY(!box(k)->isEnabled());
    }
    // Only five sections, so the sixth key label stays hidden.
    QVERIFY(label("lblAnswer6")->isHidden());
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 4 out of 5"));
    QVERIFY(control("Check")->isHidden());
}

// A test paper draws its order once: a later visit keeps the order and the
// answers whatever the source would give; a new test draws again; after the
// scoring the section is reviewed and leaving keeps its score.
void RcheTest::testKeepsOneOrderAndTheAnswers() {
    FixtureDir dir;
    writeHeadings(dir, {{"x01", numberedHeadings(5), "*"}});
    auto random = installScriptedRandom({row(3), row(7)});
    // Newrche set means a new test: the opening draws an order and clears the flag, and marks the
    // section opened.
    S.Newrche = true;
    enterTestAt(1, dir.path(), 1);
    openScreen();
    QVERIFY(S.Sectiondone[1]);
    QVERIFY(!S.Newrche);
    QCOMPARE(label("lblExid")->text(), QStringLiteral("TEST 1"));
    QVERIFY(control("Check")->isHidden() && control("Help")->isHidden());
    // Row 3 shows 5 3 4 1 2, so H1 under D, H2 under E, H3 under B, H4 under C: key "DEBC".
    const QStringList order = {"A. H5", "B. H3", "C. H4", "D. H1", "E. H2"};   // row 3: 5 3 4 1 2
    QCOMPARE(listed(), order);
    QCOMPARE(::key(), QStringLiteral("DEBC"));
    typeInto(box(1), "d");
    typeInto(box(2), "A");
    // Leaving a test section stores the answers as typed and scores them: "d" is right, "A" is
    // not, so 1 of 4, with no sound.
    leave();
    QCOMPARE(S.Ansrche[1], QStringLiteral("d"));
    QCOMPARE(S.Scorerche, 1);
    QCOMPARE(S.Maxrche, 4);
    QVERIFY(S.Markrche[1] && !S.Markrche[2]);
    QVERIFY(fakes->sound->played.isEmpty());

    // Newrche is now false: no draw, the order comes back from Rcheorder and the boxes from the
    // stored answers.
    enterTestAt(1, dir.path(), 1);
    openScreen();
    QCOMPARE(random->draws, 1);
    QCOMPARE(listed(), order);
    QCOMPARE(S.Rcheorder, QStringLiteral("53412"));
    QCOMPARE(box(1)->text(), QStringLiteral("d"));
    QCOMPARE(box(2)->text(), QStringLiteral("A"));
    QVERIFY(box(1)->isEnabled());
    box(2)->clear();
    typeInto(box(2), "E");
    leave();
    QCOMPARE(S.Scorerche, 2);

    // Scored: the review, and the score stays on leaving.
    S.Testscored = true;
    enterTestAt(1, dir.path(), 1);
    openScreen();
    QCOMPARE(listed(), order);
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = label(QStringLiteral("lblAnswer%1").arg(k));
        QVERIFY(!box(k)->isEnabled());
        QVERIFY(!l->isHidden());
        QCOMPARE(l->text(), QString("DEBC").mid(k - 1, 1));
        QCOMPARE(textColor(l), k <= 2 ? windowText() : red);
    }
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 2 out of 4"));
    leave();
    QCOMPARE(S.Scorerche, 2);

    // A new test draws a new order.
    S.Testscored = false;
    S.Newrche = true;
    enterTestAt(1, dir.path(), 1);
    openScreen();
    QCOMPARE(random->draws, 2);
    QCOMPARE(listed(), (QStringList{"A. H5", "B. H1", "C. H4", "D. H2", "E. H3"}));   // row 7: 5 1 4 2 3
}

// Even with the test scored, a section first opened now draws its order, takes answers and stores
// a score on leaving, but never counts as opened and shows no review.
void RcheTest::sectionFirstOpenedAfterScoring() {
    FixtureDir dir;
    writeHeadings(dir, {{"x01", numberedHeadings(4), ""}});
    auto random = installScriptedRandom({row(1)});
    S.Newrche = true;
    S.Testscored = true;
    enterTestAt(1, dir.path(), 1);
    openScreen();
    QCOMPARE(random->draws, 1);
    QVERIFY(!S.Sectiondone[1]);
    QVERIFY(box(1)->isEnabled() && box(1)->text().isEmpty());
    QVERIFY(label("lblAnswer1")->isHidden() && label("lblScore")->isHidden());
    typeInto(box(1), "B");
    leave();
    QCOMPARE(S.Scorerche, 1);
    QVERIFY(!S.Sectiondone[1]);
}

// keptScore is what an earlier visit left: answer "B" on item 1 and a score out of 4.
void RcheTest::loadErrors_data() {
    QTest::addColumn<bool>("testing");
    QTest::addColumn<int>("keptScore");
    QTest::newRow("practice") << false << 0;
    QTest::newRow("test, first visit") << true << 0;
    QTest::newRow("test, later visit") << true << 3;
}

// A missing text: one beep, "ERROR" and "NO TEXT", only Exit. In a test the
// section counts as opened, and Exit stores nothing over what was kept.
void RcheTest::loadErrors() {
    QFETCH(bool, testing);
    QFETCH(int, keptScore);
    FixtureDir dir;
    writeHeadings(dir, {{"101", numberedHeadings(4), ""}});
    // Only the ".rtf" is removed; that alone makes the load fail.
    QFile::remove(dir.path() + "rchetext.rtf");
    if (testing) enterTestAt(1, dir.path(), 1);
    else enterPracticeAt(1, dir.path(), 1);
    S.Scorerche = keptScore;
    S.Maxrche = keptScore ? 4 : 0;
    S.Ansrche[1] = keptScore ? "B" : "";
    S.Markrche[1] = keptScore > 0;
    auto* s = openScreen();
    QVERIFY(s->loadFailed());
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(label("lblExid")->text(), QStringLiteral("ERROR"));
    QCOMPARE(label("lblInstruction")->text(), QStringLiteral("NO TEXT"));
    for (const char* hidden : {"Help", "Check", "Printing", "imgTime"}) QVERIFY2(control(hidden)->isHidden(), hidden);
    // The caption labels stay as they were.
    for (const char* shown : {"Quit", "lblQuit", "lblHelp", "lblCheck", "lblPrint", "lblTime"})
        QVERIFY2(!control(shown)->isHidden(), shown);
    QCOMPARE(S.Sectiondone[1], testing);
    // With the load failed the maximum is 0.
    QCOMPARE(S.Maxscore, 0);

    ModalDriver driver(nullptr);
    click(control("Quit"));
    // A test returns through the section menu shown modal, practice through the choice menu;
    // neither overwrites the kept answers, marks or score.
    QCOMPARE(driver.names, testing ? QStringList{"Examsection"} : QStringList{});
    QVERIFY(testing ? !screenVisible("Pracchoice") : screenVisible("Pracchoice"));
    QCOMPARE(S.Scorerche, keptScore);
    QCOMPARE(S.Ansrche[1], QString(keptScore ? "B" : ""));
    QCOMPARE(S.Markrche[1], keptScore > 0);
}

// Printing sends one job, and it holds the reading text written for the record, not the heading
// list.
void RcheTest::printsTheTextOnly() {
    FixtureDir dir;
    writeHeadings(dir, {{"101", numberedHeadings(4), ""}});
    enterPracticeAt(1, dir.path(), 1);
    openScreen();
    click(control("Printing"));
    QCOMPARE(fakes->printer->events.size(), 1);
    QVERIFY(fakes->printer->events[0].contains("The sections of 101"));
}

// Help names the help file helprche at topic 1 and shows the info screen.
void RcheTest::help() {
    FixtureDir dir;
    writeHeadings(dir, {{"101", numberedHeadings(4), ""}});
    enterPracticeAt(1, dir.path(), 1);
    openScreen();
    click(control("Help"));
    QCOMPARE(S.Helpname, QStringLiteral("helprche"));
    QCOMPARE(S.Helptopic, 1);
    QVERIFY(screenVisible("info"));
}

QTEST_MAIN(RcheTest)
#include "tst_rche.moc"
