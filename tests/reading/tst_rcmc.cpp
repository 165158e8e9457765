// The Reading multiple-choice screen on the exercise frame: loading, the key
// and its rows, the load-error path, checking in practice, the test-paper
// visits, printing, help and the time balloon. Fixtures are written in code.
#include "ReadingFixture.h"
#include "core/PictureButton.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "reading/rc2check.h"
#include "reading/rcmc.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace readingfixture;

namespace {
// Multiple-choice answer box for row k, named "Text1" to "Text7".
QLineEdit* box(int k) { return childAs<QLineEdit>("rcmc", QStringLiteral("Text%1").arg(k)); }
QLabel* label(const QString& name) { return childAs<QLabel>("rcmc", name); }
QWidget* control(const QString& name) { return child("rcmc", name); }
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// The application's own window-text colour, which right key letters keep. Wrong ones turn red.
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
const QColor red(255, 0, 0);

rcmc* openScreen() {
    auto* s = Screens::get<rcmc>();
    s->showModeless();
    return s;
}
// Fills boxes from row 1 in order. Rows past the list stay empty.
void typeAnswers(const QStringList& answers) {
    for (int k = 1; k <= answers.size(); ++k) typeInto(box(k), answers[k - 1]);
}
}

class RcmcTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
        registerStubScreen("info");
    }

    void practiceLoad();
    void keys_data();
    void keys();
    void loadErrors_data();
    void loadErrors();
    void missingPageIsNoError();
    void loadErrorInTestMarksNothing();
    void checkThenSeeCorrectAnswers();
    void tryAgainThenFullMarks();
    void emptyBoxesAreWrong();
    void testVisitsKeepAndReview();
    void testWithoutClockAndTestTen();
    void sectionFirstOpenedAfterScoring();
    void printing();
    void printerFailure();
    void help();
    void timeBalloonAndButtonLooks();

private:
    Fakes* fakes = nullptr;
};

void RcmcTest::practiceLoad() {
    ReadingData data({{"101", "rcmc101", "rcmc101q", "BDAC"}});
    enterPractice(data.path(), 1);
    // A stale question count. Loading must replace it with the key's four letters.
    S.Numquestions = 9;   // left by an earlier exercise
    auto* s = openScreen();

    QVERIFY(!s->loadFailed());
    QCOMPARE(label("lblHead1")->text(), QStringLiteral("PRACTICE EXERCISES"));
    QCOMPARE(label("lblHead2")->text(), QStringLiteral("READING"));
    QCOMPARE(label("lblHead3")->text(), QStringLiteral("MULTIPLE CHOICE"));
    QCOMPARE(textColor(label("lblHead1")), QColor(0x00, 0x00, 0x40));
    QCOMPARE(label("lblExid")->text(), QStringLiteral("LEVEL 1   Exercise 1"));
    QCOMPARE(S.Exnumber, QStringLiteral("1"));
    QCOMPARE(label("lblInstruction")->text(), QStringLiteral("Choose the best answer for each question."));

    // The student reads the page; the ".rtf" twin is kept, hidden, for printing.
    auto* page = childAs<PageView>("rcmc", "WebBrowser1");
    QVERIFY(!page->isHidden());
    QCOMPARE(page->currentPath(), data.path() + "rcmc101.htm");
    QVERIFY(!page->pageMissing());
    auto* text = childAs<RichTextBox>("rcmc", "RichTextBox1");
    QVERIFY(text->isHidden());
    QVERIFY(text->toPlainText().contains("reading text of exercise 101"));
    QVERIFY(childAs<RichTextBox>("rcmc", "RichTextBox2")->toPlainText().contains("Questions 101"));
    // Loading leaves no file open.
    QVERIFY(!Fileopen());

    QCOMPARE(S.Numquestions, 4);
    QCOMPARE(S.Maxscore, 4);
    QCOMPARE(S.Maxrcmc, 4);
    QCOMPARE(S.Correctanswer[1] + S.Correctanswer[2] + S.Correctanswer[3] + S.Correctanswer[4], QStringLiteral("BDAC"));

    for (const char* shown : {"Help", "lblHelp", "Check", "lblCheck", "Printing", "lblPrint", "Quit", "lblQuit"})
        QVERIFY2(!control(shown)->isHidden(), shown);
    // In practice the clock and its balloon stay hidden. The key letters and score line stay
    // hidden until a check.
    for (const char* hidden : {"imgTime", "lblTime", "imgTimeballoon", "lblShowtime", "lblScore", "lblAnswer1"})
        QVERIFY2(control(hidden)->isHidden(), hidden);
    QCOMPARE(label("lblCheck")->text(), QStringLiteral("Check answers"));
    QCOMPARE(label("lblPrint")->text(), QStringLiteral("Print text"));
    QCOMPARE(label("lblQuit")->text(), QStringLiteral("Exit"));
    QCOMPARE(fakes->beeper->count, 0);
}

void RcmcTest::keys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("exnumber");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("exline");
    QTest::newRow("four") << "ABCD" << "03" << 4 << "ABCD" << "LEVEL 2   Exercise 3";
    // The level and a zero-padded number name the exercise. "10" and "03" show as Exercise 10 and
    // Exercise 3. A lower-case key is upper-cased.
    QTest::newRow("five, lower case") << "abcde" << "10" << 5 << "ABCDE" << "LEVEL 2   Exercise 10";
    QTest::newRow("six") << "DCBADC" << "05" << 6 << "DCBADC" << "LEVEL 2   Exercise 5";
    QTest::newRow("seven") << "ABCDABC" << "07" << 7 << "ABCDABC" << "LEVEL 2   Exercise 7";
    // More letters than rows: the rows that exist are all there is to mark.
    QTest::newRow("ten letters") << "ABCDABCDAB" << "09" << 7 << "ABCDABC" << "LEVEL 2   Exercise 9";
}

void RcmcTest::keys() {
    QFETCH(QString, key);
    QFETCH(QString, exnumber);
    QFETCH(int, rows);
    QFETCH(QString, letters);
    QFETCH(QString, exline);
    // The exercise id is the level followed by the number, for example "2" + "03" = "203".
    ReadingData data({{"2" + exnumber, "rcmctext", "rcmcq", key}});
    enterPractice(data.path(), 1, "2", exnumber);
    openScreen();
    QCOMPARE(label("lblExid")->text(), exline);
    QCOMPARE(S.Numquestions, rows);
    QCOMPARE(S.Maxscore, rows);
    QCOMPARE(S.Maxrcmc, rows);
    QString shownLetters;
    for (int k = 1; k <= 7; ++k) shownLetters += S.Correctanswer[k];
    QCOMPARE(shownLetters, letters);
    // Row labels are not named in sequence. This list maps row k to its label, and each label
    // shows k.
    const QStringList rowNames = {"Label1", "Label2", "Label3", "Label5", "Answerlbl5", "Answerlbl6", "Answerlbl7"};
    for (int k = 1; k <= 7; ++k) {
        QCOMPARE(box(k)->isHidden(), k > rows);
        QCOMPARE(label(rowNames[k - 1])->isHidden(), k > rows);
        QCOMPARE(label(rowNames[k - 1])->text(), QString::number(k));
    }
    // Runs for both the seven-letter and ten-letter keys. Seven matching answers give 7 of 7 and
    // band 1, so the three extra letters of the longer key are never scored.
    if (rows == 7) {
        // All seven answers are collected and marked, nothing beyond.
        typeAnswers({"A", "B", "C", "D", "A", "B", "C"});
        // The result dialog opens but is left alone.
        ModalDriver driver([](Screen*) {});
        click(control("Check"));
        QCOMPARE(S.Score, 7);
        QCOMPARE(S.Scoreband, 1);
    }
}

void RcmcTest::loadErrors_data() {
    QTest::addColumn<QString>("textfile");
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("removed");
    // Cases: either file removed, no text name, a name leading out of the folder, and an empty
    // key. Each must fail the same way.
    QTest::newRow("text missing") << "rcmc101" << "rcmc101q" << "ABCD" << "rcmc101.rtf";
    QTest::newRow("questions missing") << "rcmc101" << "rcmc101q" << "ABCD" << "rcmc101q.rtf";
    QTest::newRow("no text named") << "" << "rcmc101q" << "ABCD" << "";
    QTest::newRow("text outside the folder") << "../rcmc101" << "rcmc101q" << "ABCD" << "";
    QTest::newRow("empty key") << "rcmc101" << "rcmc101q" << "" << "";
}

// A text that cannot be loaded: one beep, "ERROR" and "NO TEXT", only Exit,
// and nothing of the exercise before left to mark. Exit still leaves.
void RcmcTest::loadErrors() {
    QFETCH(QString, textfile);
    QFETCH(QString, questions);
    QFETCH(QString, key);
    QFETCH(QString, removed);
    ReadingData data({{"101", textfile, questions, key}});
    if (!removed.isEmpty()) data.remove(removed);
    enterPractice(data.path(), 1);
    // Values from an earlier exercise. A failed load must zero the counts and empty the key, so
    // nothing stale is marked.
    S.Numquestions = S.Maxscore = S.Maxrcmc = 5;
    S.Correctanswer[1] = "A";
    auto* s = openScreen();

    QVERIFY(s->loadFailed());
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(label("lblExid")->text(), QStringLiteral("ERROR"));
    QCOMPARE(label("lblInstruction")->text(), QStringLiteral("NO TEXT"));
    for (const char* hidden : {"Help", "Check", "Printing", "imgTime", "imgTimeballoon", "lblShowtime"})
        QVERIFY2(control(hidden)->isHidden(), hidden);
    // The caption labels stay as they were.
    for (const char* shown : {"Quit", "lblQuit", "lblHelp", "lblCheck", "lblPrint", "lblTime"})
        QVERIFY2(!control(shown)->isHidden(), shown);
    QCOMPARE(S.Numquestions, 0);
    QCOMPARE(S.Maxscore, 0);
    QCOMPARE(S.Maxrcmc, 5);   // the section's own store is not the failed screen's to clear
    QVERIFY(S.Correctanswer[1].isEmpty());

    // In practice, Quit returns to the exercise choice and closes this screen without another
    // beep.
    click(control("Quit"));
    QVERIFY(!Screens::find("rcmc"));
    QVERIFY(screenVisible("Pracchoice"));
    QCOMPARE(fakes->beeper->count, 1);
}

void RcmcTest::missingPageIsNoError() {
    ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCD"}});
    // Without the page, the view only flags it as missing. The exercise still loads and can be
    // checked.
    data.remove("rcmc101.htm");
    enterPractice(data.path(), 1);
    auto* s = openScreen();
    QVERIFY(!s->loadFailed());
    QVERIFY(childAs<PageView>("rcmc", "WebBrowser1")->pageMissing());
    QCOMPARE(fakes->beeper->count, 0);
    QVERIFY(!control("Check")->isHidden());
}

// A failed load in a test section leaves nothing to mark: an earlier key
// must not turn the boxes into marks on leaving, and what the section kept
// stays as it was.
void RcmcTest::loadErrorInTestMarksNothing() {
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCD"}});
    data.remove("rcmcx01.rtf");
    enterTest(data.path(), 1);
    S.Numquestions = S.Maxscore = S.Maxrcmc = 4;
    for (int k = 1; k <= 4; ++k) {
        // With this key, an empty box would count as right if leaving marked anything.
        S.Correctanswer[k] = "";   // an earlier key whose letters an empty box would match
        S.Markrcmc[k] = true;
    }
    S.Scorercmc = 4;
    openScreen();
    QVERIFY(S.Sectiondone[2]);   // opened, even though its text failed
    ModalDriver driver(nullptr);
    click(control("Quit"));
    // Leaving a test goes straight to the section list with no result dialog. Score stays 0, while
    // the section's score, maximum and marks stay as stored.
    QCOMPARE(driver.names, QStringList{"Examsection"});
    QCOMPARE(S.Score, 0);
    QCOMPARE(S.Scorercmc, 4);
    QCOMPARE(S.Maxrcmc, 4);
    for (int k = 1; k <= 4; ++k) QVERIFY(S.Markrcmc[k]);
    QVERIFY(fakes->sound->played.isEmpty());
    QVERIFY(!Screens::find("rcmc"));
}

void RcmcTest::checkThenSeeCorrectAnswers() {
    // The key is upper-cased to BDAD, and answers compare without case: b, D and a are right and C
    // is wrong, so 3 of 4. That is the near-miss band with its chime.
    ReadingData data({{"101", "rcmc101", "rcmc101q", "bdad"}});
    enterPractice(data.path(), 1);
    openScreen();
    typeAnswers({"b", "D", "a", "C"});
    QString head, score, comment;
    bool onlyTwoButtons = false;
    QSize dialogSize;
    ModalDriver driver([&](Screen* d) {
        auto* c = qobject_cast<rc2check*>(d);
        QVERIFY(c);
        dialogSize = c->size();
        head = c->lblHead->text();
        score = c->lblScore->text();
        comment = c->Label4->text();
        onlyTwoButtons = !c->seecorrect->isHidden() && !c->tryagain->isHidden() && c->back->isHidden();
        click(c->seecorrect);
    });
    click(control("Check"));

    QCOMPARE(driver.names, QStringList{"rc2check"});
    QCOMPARE(head, QStringLiteral("Score"));
    QCOMPARE(score, QStringLiteral("3 out of 4"));
    QCOMPARE(comment, QStringLiteral("A near miss - only one wrong"));
    QVERIFY(onlyTwoButtons);
    // The dialog size at the screen's default size. It scales with the screen, as
    // tryAgainThenFullMarks shows.
    QCOMPARE(dialogSize, QSize(400, 300));
    QCOMPARE(fakes->sound->played, QStringList{data.path() + "happychime.wav"});
    QCOMPARE(S.Scorercmc, 3);
    QCOMPARE(S.Ansrcmc[1], QStringLiteral("b"));   // kept as typed

    // The key: right letters in the window-text colour, wrong ones red.
    const QString key = "BDAD";
    // After See correct answers, each key letter shows under its row: red where the answer was
    // wrong, window text where it was right. The boxes lock.
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = label(QStringLiteral("lblAnswer%1").arg(k));
        QVERIFY(!l->isHidden());
        QCOMPARE(l->text(), key.mid(k - 1, 1));
        QCOMPARE(textColor(l), k == 4 ? red : windowText());
        QVERIFY(!box(k)->isEnabled());
    }
    for (int k = 5; k <= 7; ++k) QVERIFY(label(QStringLiteral("lblAnswer%1").arg(k))->isHidden());
    QVERIFY(!label("lblScore")->isHidden());
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 3 out of 4"));
    QVERIFY(control("Check")->isHidden() && control("lblCheck")->isHidden());
    // The dialog is gone once its button is clicked.
    QVERIFY(!Screens::find("rc2check"));
}

void RcmcTest::tryAgainThenFullMarks() {
    ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCDA"}});
    enterPractice(data.path(), 1);
    // At 1280 by 960 the dialog comes out at 800 by 600.
    openScreen()->resize(1280, 960);
    // Against key ABCDA, only rows 1 and 5 match, so the score is 2.
    typeAnswers({"A", "A", "A", "A", "A"});
    {
        QSize dialogSize;
        ModalDriver driver([&](Screen* d) {
            dialogSize = d->size();
            click(d->findChild<QWidget*>("tryagain"));
        });
        click(control("Check"));
        QCOMPARE(driver.shown, 1);
        QCOMPARE(dialogSize, QSize(800, 600));   // at the scale of the screen
    }
    QCOMPARE(S.Score, 2);
    QCOMPARE(S.Scorercmc, 2);
    QCOMPARE(fakes->sound->played.last(), data.path() + "chord.wav");
    // Try again unlocks the boxes, keeps what was typed, shows Check again and keeps the key
    // hidden.
    for (int k = 1; k <= 5; ++k) QVERIFY(box(k)->isEnabled());
    QCOMPARE(box(2)->text(), QStringLiteral("A"));
    QVERIFY(!control("Check")->isHidden());
    QVERIFY(label("lblAnswer1")->isHidden());

    // A second check marks the changed answers afresh.
    box(2)->clear();
    // Boxes are cleared first so typing replaces the answers. The result is A b c D A, which gives
    // full marks, 5.
    typeInto(box(2), "b");
    box(3)->clear();
    typeInto(box(3), "c");
    box(4)->clear();
    typeInto(box(4), "D");
    bool onlyClose = false;
    QString comment;
    {
        ModalDriver driver([&](Screen* d) {
            auto* c = qobject_cast<rc2check*>(d);
            onlyClose = c->seecorrect->isHidden() && c->tryagain->isHidden() && !c->back->isHidden() &&
                        c->lblBack->text() == "Close";
            comment = c->Label4->text();
            // At full marks the screen is closed to input at once.
            QVERIFY(!box(1)->isEnabled());
            QVERIFY(control("Check")->isHidden());
            click(c->back);
        });
        click(control("Check"));
    }
    QVERIFY(onlyClose);
    QCOMPARE(comment, QStringLiteral("Well done!"));
    QCOMPARE(S.Score, 5);
    QCOMPARE(S.Scorercmc, 5);
    QCOMPARE(fakes->sound->played.last(), data.path() + "fanfare1.wav");
    QVERIFY(control("Check")->isHidden());
    QVERIFY(!box(5)->isEnabled());
    // At full marks only Close is offered, and neither the key nor the score line appears on the
    // screen.
    QVERIFY(label("lblAnswer1")->isHidden());   // the key is not shown
    QVERIFY(label("lblScore")->isHidden());
}

void RcmcTest::emptyBoxesAreWrong() {
    ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCD"}});
    enterPractice(data.path(), 1);
    openScreen();
    typeInto(box(1), " ");   // a blank is an answer, and a wrong one
    QString comment;
    ModalDriver driver([&](Screen* d) {
        comment = qobject_cast<rc2check*>(d)->Label4->text();
        click(d->findChild<QWidget*>("tryagain"));
    });
    click(control("Check"));
    QCOMPARE(S.Score, 0);
    QCOMPARE(comment, QStringLiteral("What happened?"));
    // The blank is stored as typed, and no row is marked right.
    QCOMPARE(S.Youranswer[1], QStringLiteral(" "));
    for (int k = 1; k <= 4; ++k) QVERIFY(!S.Markrcmc[k]);
    QVERIFY(box(1)->isEnabled());
}

void RcmcTest::testVisitsKeepAndReview() {
    // Two exercises are written; the test paper opened here is x01, shown as TEST 1.
    ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCD"}, {"x01", "rcmcx01", "rcmcx01q", "ABCDA"}});
    S.Timingon = true;
    enterTest(data.path(), 2);
    openScreen();
    QVERIFY(S.Sectiondone[2]);
    QCOMPARE(label("lblExid")->text(), QStringLiteral("TEST 1"));
    QCOMPARE(S.Level, QStringLiteral("01"));
    QCOMPARE(label("lblHead1")->text(), QStringLiteral("TEST PAPERS"));
    // In a test there is no Help or Check. With timing on, the clock shows, and print and exit
    // stay available.
    for (const char* hidden : {"Help", "lblHelp", "Check", "lblCheck"}) QVERIFY2(control(hidden)->isHidden(), hidden);
    for (const char* shown : {"imgTime", "lblTime", "Printing", "Quit"}) QVERIFY2(!control(shown)->isHidden(), shown);
    for (int k = 1; k <= 5; ++k) QVERIFY(box(k)->text().isEmpty());

    // Against ABCDA: a matches A and B matches B, while D is wrong for C. That gives 2 of 5, with
    // answers kept as typed.
    typeAnswers({"a", "B", "D"});
    {
        ModalDriver driver(nullptr);
        click(control("Quit"));
        QCOMPARE(driver.names, QStringList{"Examsection"});   // no result dialog
    }
    QVERIFY(fakes->sound->played.isEmpty());
    QVERIFY(!Screens::find("rcmc"));
    QCOMPARE(S.Ansrcmc[1], QStringLiteral("a"));
    QCOMPARE(S.Ansrcmc[3], QStringLiteral("D"));
    QCOMPARE(S.Scorercmc, 2);
    QCOMPARE(S.Maxrcmc, 5);
    QVERIFY(S.Markrcmc[1] && S.Markrcmc[2] && !S.Markrcmc[3]);
    // The closed screen is deleted so the next visit builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Second visit: the answers come back, still editable.
    enterTest(data.path(), 2);
    openScreen();
    QCOMPARE(box(1)->text(), QStringLiteral("a"));
    QCOMPARE(box(3)->text(), QStringLiteral("D"));
    QVERIFY(box(1)->isEnabled());
    QVERIFY(label("lblAnswer1")->isHidden());
    // Row 4's D is right, which raises the kept score to 3.
    typeInto(box(4), "D");
    {
        ModalDriver driver(nullptr);
        click(control("Quit"));
    }
    QCOMPARE(S.Scorercmc, 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // After the paper is scored: the review, read-only, and the score kept on leaving.
    S.Testscored = true;
    S.Timingon = false;
    enterTest(data.path(), 2);
    openScreen();
    QCOMPARE(box(2)->text(), QStringLiteral("B"));
    for (int k = 1; k <= 5; ++k) QVERIFY(!box(k)->isEnabled());
    const QString key = "ABCDA";
    // The review marks rows 3 and 5 wrong (C and an empty box), giving 3 of 5. With timing off,
    // the clock is hidden.
    const bool right[] = {true, true, false, true, false};
    for (int k = 1; k <= 5; ++k) {
        QLabel* l = label(QStringLiteral("lblAnswer%1").arg(k));
        QVERIFY(!l->isHidden());
        QCOMPARE(l->text(), key.mid(k - 1, 1));
        QCOMPARE(textColor(l), right[k - 1] ? windowText() : red);
    }
    QVERIFY(label("lblAnswer6")->isHidden());
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 3 out of 5"));
    QVERIFY(control("imgTime")->isHidden());
    {
        ModalDriver driver(nullptr);
        click(control("Quit"));
        QCOMPARE(driver.names, QStringList{"Examsection"});
    }
    QCOMPARE(S.Scorercmc, 3);
    QVERIFY(S.Sectiondone[2]);
    QVERIFY(fakes->sound->played.isEmpty());
}

void RcmcTest::testWithoutClockAndTestTen() {
    ReadingData data({{"x10", "rcmcx10", "rcmcx10q", "ABCD"}});
    // Test number "10" shows as TEST 10. Without timing, the clock and its caption stay hidden
    // with Help and Check.
    enterTest(data.path(), 1, "10");
    S.Timingon = false;
    openScreen();
    QCOMPARE(label("lblExid")->text(), QStringLiteral("TEST 10"));
    for (const char* hidden : {"Help", "Check", "imgTime", "lblTime"}) QVERIFY2(control(hidden)->isHidden(), hidden);
    QVERIFY(!control("Quit")->isHidden());
}

// Opened for the first time after the scoring: not counted as opened, no key,
// editable; leaving still marks what was typed.
void RcmcTest::sectionFirstOpenedAfterScoring() {
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCD"}});
    enterTest(data.path(), 1);
    S.Testscored = true;
    openScreen();
    // Opened only after scoring, the section is not counted as opened. It is still editable, and
    // leaving marks A and B, giving 2.
    QVERIFY(!S.Sectiondone[2]);
    QVERIFY(box(1)->isEnabled());
    QVERIFY(label("lblAnswer1")->isHidden());
    QVERIFY(control("Check")->isHidden());
    typeAnswers({"A", "B"});
    ModalDriver driver(nullptr);
    click(control("Quit"));
    QCOMPARE(S.Scorercmc, 2);
    QCOMPARE(S.Ansrcmc[2], QStringLiteral("B"));
    QVERIFY(!S.Sectiondone[2]);
}

void RcmcTest::printing() {
    ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCD"}});
    enterPractice(data.path(), 1);
    openScreen();
    click(control("Printing"));
    const QStringList events = fakes->printer->events;
    // Two print jobs: the reading text first, then the questions.
    QCOMPARE(events.size(), 2);
    QVERIFY(events[0].startsWith("document: ") && events[0].contains("reading text of exercise 101"));
    QVERIFY(events[1].startsWith("document: ") && events[1].contains("Questions 101"));
    QCOMPARE(fakes->beeper->count, 0);
    QVERIFY(!Screens::find("Error"));
}

void RcmcTest::printerFailure() {
    ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCD"}});
    enterPractice(data.path(), 1);
    openScreen();
    fakes->printer->failing = true;
    click(control("Printing"));
    QCOMPARE(S.Errortext, QStringLiteral("Printing error. You may need to reconfigure your printer."));
    QVERIFY(screenVisible("Error"));
    // A failed print sets the error text and opens the error screen. This screen stays open and
    // usable.
    QCOMPARE(fakes->beeper->count, 2);   // this screen's beep, then the error screen's own
    QVERIFY(screenVisible("rcmc"));
    QVERIFY(!control("Check")->isHidden());
}

void RcmcTest::help() {
    ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCD"}});
    enterPractice(data.path(), 1);
    openScreen();
    click(control("Help"));
    // Help names this screen's topic file and topic 2, and opens the info screen beside this one.
    QCOMPARE(S.Helpname, QStringLiteral("helprcmc"));
    QCOMPARE(S.Helptopic, 2);
    QVERIFY(screenVisible("info"));
    QVERIFY(screenVisible("rcmc"));
}

void RcmcTest::timeBalloonAndButtonLooks() {
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCD"}});
    enterTest(data.path(), 1);
    S.Timingon = true;
    S.Spent = 3;
    S.Remaining = 72;
    auto* s = openScreen();
    // Clicking the clock shows the balloon with minutes spent and remaining, taken at the moment
    // of the click.
    click(control("imgTime"));
    QCOMPARE(label("lblShowtime")->text(), QStringLiteral("Time so far: 3'\nTime remaining: 72'"));
    QVERIFY(!label("lblShowtime")->isHidden() && !control("imgTimeballoon")->isHidden());
    S.Spent = 4;   // not refreshed while it shows
    QCOMPARE(label("lblShowtime")->text(), QStringLiteral("Time so far: 3'\nTime remaining: 72'"));

    // Hovering a button gives its caption white bold text and the button its roll-over look.
    hover(control("Quit"));
    QCOMPARE(textColor(label("lblQuit")), QColor(255, 255, 255));
    QVERIFY(label("lblQuit")->font().bold());
    QCOMPARE(static_cast<PictureButton*>(control("Quit"))->look(), PictureButton::Roll);

    // The pointer on the background (or over the page) restores the looks and hides the balloon.
    hover(childAs<PageView>("rcmc", "WebBrowser1")->viewport());
    QCOMPARE(textColor(label("lblQuit")), QColor(0xA9, 0xBF, 0xDE));
    QVERIFY(!label("lblQuit")->font().bold());
    QCOMPARE(static_cast<PictureButton*>(control("Quit"))->look(), PictureButton::Normal);
    QVERIFY(label("lblShowtime")->isHidden() && control("imgTimeballoon")->isHidden());

    click(control("imgTime"));
    // The pointer on the screen's own background hides the balloon too.
    hover(s, QPoint(300, 20));
    QVERIFY(label("lblShowtime")->isHidden());
}

QTEST_MAIN(RcmcTest)
#include "tst_rcmc.moc"
