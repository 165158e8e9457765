// The text reconstruction screen: the key with and without its extra
// section, the sections loaded before the text, the rows, marking, the test
// visits, printing text then sections, help and the load-error path.
#include "SectionsFixture.h"
#include "core/PictureButton.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "reading/rc2check.h"
#include "reading/rcre.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sectionsfixture;

namespace {
// The answer boxes of the reconstruction screen are named Text1 to Text7, one per gap.
QLineEdit* box(int k) { return childAs<QLineEdit>("rcre", QStringLiteral("Text%1").arg(k)); }
QLabel* label(const QString& name) { return childAs<QLabel>("rcre", name); }
QWidget* control(const QString& name) { return child("rcre", name); }
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
const QColor red(255, 0, 0);
// Row k is labelled by rowNames[k - 1]; the names are not numbered in one series, so they are
// listed in row order.
const QStringList rowNames = {"Label1", "Label2", "Label3", "Label5", "Answerlbl5", "Answerlbl6", "Answerlbl7"};
const QString instruction = "Some sections of the following text have been removed. \n"
                            "Indicate the correct position of each section \n"
                            "by writing the appropriate letter in the box.";
// This line is added to the instruction only when the key ends in a star.
const QString extraLine = "\nThere is one extra section which you do not need.";

// The screen is shown without blocking, so each test can inspect it and press its buttons right
// away.
rcre* openScreen() {
    auto* s = Screens::get<rcre>();
    s->showModeless();
    return s;
}
// Quit is pressed with a driver whose callback is null, and the deferred deletes are then flushed,
// so the closed screen is gone before the next enterTestAt opens a new one.
void leave() {
    ModalDriver driver(nullptr);
    click(control("Quit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}   // namespace

class RcreTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with fresh fakes. The screens that Quit, the test path and Help lead to are
    // replaced by stubs, so they can be checked as visible.
    void init() {
        fakes = &resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
        registerStubScreen("info");
    }

    void keys_data();
    void keys();
    void loadErrors_data();
    void loadErrors();
    void nearMissInPractice();
    void testKeepsAndReviews();
    void printsTextThenSections();
    void help();

private:
    Fakes* fakes = nullptr;
};

// "ABCD**" loses only its last star and keeps five gaps, "ABCD*". "AB*D" keeps its star as a
// fourth key letter.
void RcreTest::keys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<bool>("extra");
    QTest::newRow("five with extra") << "ACDBE*" << "ACDBE" << true;
    QTest::newRow("five, no extra") << "ACDBE" << "ACDBE" << false;
    QTest::newRow("four, lower case") << "cadb*" << "CADB" << true;
    // Only a final star announces the extra section; elsewhere it is a key letter.
    QTest::newRow("star inside") << "AB*D" << "AB*D" << false;
    QTest::newRow("two stars") << "ABCD**" << "ABCD*" << true;
    // More letters than rows: seven gaps, marked out of seven.
    QTest::newRow("eight letters") << "ABCDEFGH" << "ABCDEFG" << false;
}

void RcreTest::keys() {
    QFETCH(QString, key);
    QFETCH(QString, letters);
    QFETCH(bool, extra);
    FixtureDir dir;
    writeReconstructions(dir, {{"101", key}});
    enterPracticeAt(3, dir.path(), 1);
    auto* s = openScreen();
    QVERIFY(!s->loadFailed());
    // The extra-section line follows the instruction only for keys ending in a star.
    QCOMPARE(label("lblInstruction")->text(), extra ? instruction + extraLine : instruction);
    const int gaps = int(letters.size());
    // The number of questions, the maximum score and the section maximum all equal the number of
    // gaps. For "cadb*" that is 4.
    QCOMPARE(S.Numquestions, gaps);
    QCOMPARE(S.Maxscore, gaps);
    QCOMPARE(S.Maxrcre, gaps);
    QString got;
    // All seven answer slots are joined, so every slot past the last gap must be empty for the
    // string to equal letters.
    for (int k = 1; k <= 7; ++k) got += S.Correctanswer[k];
    QCOMPARE(got, letters);
    for (int k = 1; k <= 7; ++k) {
        // Rows past the gap count are hidden, both box and label. For a four-letter key, rows 5 to
        // 7 are hidden.
        QCOMPARE(box(k)->isHidden(), k > gaps);
        QCOMPARE(label(rowNames[k - 1])->isHidden(), k > gaps);
    }
    // The sections text appears in the second rich text box, and the web view shows rcretext.htm
    // from the fixture folder.
    QVERIFY(childAs<RichTextBox>("rcre", "RichTextBox2")->toPlainText().contains("The first section"));
    QCOMPARE(childAs<PageView>("rcre", "WebBrowser1")->currentPath(), dir.path() + "rcretext.htm");

    // Every row is collected and marked, none beyond.
    for (int k = 1; k <= gaps; ++k) typeInto(box(k), letters.mid(k - 1, 1).toLower());
    // The result dialog is left with "back", and the driver records that only rc2check appeared.
    ModalDriver driver([](Screen* d) { click(d->findChild<QWidget*>("back")); });
    click(control("Check"));
    QCOMPARE(driver.names, QStringList{"rc2check"});
    QCOMPARE(S.Score, gaps);
    QCOMPARE(S.Scorercre, gaps);
}

void RcreTest::loadErrors_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("pageShown");
    QTest::newRow("sections missing") << "ABCD*" << "rcresect.rtf" << false;
    QTest::newRow("text missing") << "ABCD*" << "rcretext.rtf" << false;
    // Nothing left to mark once the star is gone.
    QTest::newRow("only a star") << "*" << "" << true;
    QTest::newRow("empty key") << "" << "" << true;
}

void RcreTest::loadErrors() {
    QFETCH(QString, key);
    QFETCH(QString, removed);
    QFETCH(bool, pageShown);
    FixtureDir dir;
    writeReconstructions(dir, {{"101", key}});
    if (!removed.isEmpty()) QFile::remove(dir.path() + removed);
    enterPracticeAt(3, dir.path(), 1);
    // Values left from earlier are seeded here, so the checks below show that a failed load clears
    // them.
    S.Numquestions = S.Maxscore = 5;
    S.Correctanswer[1] = "A";
    auto* s = openScreen();
    QVERIFY(s->loadFailed());
    // A failed load beeps exactly once.
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(label("lblExid")->text(), QStringLiteral("ERROR"));
    QCOMPARE(label("lblInstruction")->text(), QStringLiteral("NO TEXT"));
    // Each control name is passed as the failure message, so a failure names the control that was
    // wrong.
    for (const char* hidden : {"Help", "Check", "Printing", "imgTime"}) QVERIFY2(control(hidden)->isHidden(), hidden);
    // The caption labels stay as they were.
    for (const char* shown : {"Quit", "lblQuit", "lblHelp", "lblCheck", "lblPrint", "lblTime"})
        QVERIFY2(!control(shown)->isHidden(), shown);
    // The sections come first: without them the text page is never shown.
    QCOMPARE(!childAs<PageView>("rcre", "WebBrowser1")->currentPath().isEmpty(), pageShown);
    QCOMPARE(S.Maxscore, 0);
    QVERIFY(S.Correctanswer[1].isEmpty());
    click(control("Quit"));
    QVERIFY(screenVisible("Pracchoice"));
}

void RcreTest::nearMissInPractice() {
    FixtureDir dir;
    writeReconstructions(dir, {{"101", "ACDBE*"}});
    enterPracticeAt(3, dir.path(), 1);
    openScreen();
    // Against "ACDBE", the fourth answer "E" should be "B", and the fifth "E" is right, which
    // gives 4 out of 5.
    const QStringList answers = {"A", "C", "D", "E", "E"};
    for (int k = 1; k <= 5; ++k) typeInto(box(k), answers[k - 1]);
    QString score, comment;
    ModalDriver driver([&](Screen* d) {
        auto* c = qobject_cast<rc2check*>(d);
        score = c->lblScore->text();
        comment = c->Label4->text();
        click(c->seecorrect);
    });
    click(control("Check"));
    QCOMPARE(score, QStringLiteral("4 out of 5"));
    QCOMPARE(comment, QStringLiteral("A near miss - only one wrong"));
    QCOMPARE(fakes->sound->played, QStringList{dir.path() + "happychime.wav"});
    for (int k = 1; k <= 5; ++k) {
        QLabel* l = label(QStringLiteral("lblAnswer%1").arg(k));
        QCOMPARE(l->text(), QString("ACDBE").mid(k - 1, 1));
        QCOMPARE(textColor(l), k == 4 ? red : windowText());
    }
    // Only five gaps exist, so the sixth answer label stays hidden.
    QVERIFY(label("lblAnswer6")->isHidden());
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 4 out of 5"));
}

void RcreTest::testKeepsAndReviews() {
    FixtureDir dir;
    // Exercise 2 is the test record "DCBAE*": five gaps plus an extra section.
    writeReconstructions(dir, {{"101", "ABCD"}, {"x01", "DCBAE*"}});
    enterTestAt(3, dir.path(), 2);
    openScreen();
    // Opening the test section marks it as done, and the test has no Check button.
    QVERIFY(S.Sectiondone[3]);
    QVERIFY(control("Check")->isHidden());
    typeInto(box(1), "d");
    typeInto(box(2), "B");
    leave();
    // Leaving keeps the answers as typed, in lower case, and scores them: "d" matches D and "B"
    // misses C, so the score is 1 out of 5.
    QCOMPARE(S.Ansrcre[1], QStringLiteral("d"));
    QCOMPARE(S.Scorercre, 1);
    QCOMPARE(S.Maxrcre, 5);

    enterTestAt(3, dir.path(), 2);
    openScreen();
    // A second visit restores the kept answers and leaves them editable.
    QCOMPARE(box(1)->text(), QStringLiteral("d"));
    QCOMPARE(box(2)->text(), QStringLiteral("B"));
    QVERIFY(box(1)->isEnabled());
    leave();

    // Once the test is scored, a visit is a review: answers are locked, wrong rows show the right
    // letter in red, and the score is shown.
    S.Testscored = true;
    enterTestAt(3, dir.path(), 2);
    openScreen();
    QVERIFY(!box(1)->isEnabled());
    QCOMPARE(textColor(label("lblAnswer1")), windowText());
    QCOMPARE(textColor(label("lblAnswer2")), red);
    QCOMPARE(label("lblAnswer2")->text(), QStringLiteral("C"));
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 1 out of 5"));
    leave();
    QCOMPARE(S.Scorercre, 1);
    // No sound is played on any test visit, and the review leaves the score as it was.
    QVERIFY(fakes->sound->played.isEmpty());
}

void RcreTest::printsTextThenSections() {
    FixtureDir dir;
    writeReconstructions(dir, {{"101", "ABCD"}});
    enterPracticeAt(3, dir.path(), 1);
    openScreen();
    click(control("Printing"));
    // Printing makes two printer jobs: first the text with gaps, then the sections.
    const QStringList events = fakes->printer->events;
    QCOMPARE(events.size(), 2);
    QVERIFY(events[0].contains("The text with gaps of 101"));
    QVERIFY(events[1].contains("The first section"));
}

void RcreTest::help() {
    FixtureDir dir;
    writeReconstructions(dir, {{"101", "ABCD"}});
    enterPracticeAt(3, dir.path(), 1);
    openScreen();
    click(control("Help"));
    QCOMPARE(S.Helpname, QStringLiteral("helprcre"));
    // Help for this screen opens page "helprcre" at topic 3.
    QCOMPARE(S.Helptopic, 3);
}

QTEST_MAIN(RcreTest)
#include "tst_rcre.moc"
