// The Matching screen: statements and their boxes dealt by the box digits,
// the tab order, answers joined from boxes c, b, a, the right letters
// coloured by the answer, the test visits (boxes emptied in a new test, kept
// between visits, reviewed), records too long for the screen, and errors.
#include "SectionsFixture.h"
#include "core/Colors.h"
#include "core/PictureButton.h"
#include "reading/rc2check.h"
#include "reading/rcma.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sectionsfixture;

namespace {
// Finds row i's input box by object name: box(2, 'b') looks up "Text2b". Rows run 1 to 12 and
// boxes a, b, c.
QLineEdit* box(int i, char w) { return childAs<QLineEdit>("rcma", QStringLiteral("Text%1%2").arg(i).arg(w)); }
// The key-letter label at the same place as box(i, w). The screen shows it only after the answers
// are revealed.
QLabel* letter(int i, char w) { return childAs<QLabel>("rcma", QStringLiteral("lbl%1%2").arg(i).arg(w)); }
QLabel* label(const QString& name) { return childAs<QLabel>("rcma", name); }
QWidget* control(const QString& name) { return child("rcma", name); }
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// Expected text colours of a key letter: rightColor when the joined answer for that statement
// contains the letter, missedColor when it does not.
const QColor rightColor = bgrColor(0xDEBFA9);
const QColor missedColor = bgrColor(0x153DF9);

// Nine statements, one and two boxes alternating: 13 letters.
const QString nineBoxes = "121212121";
// Each box digit says how many key letters its statement takes, in order. Nine digits make
// S.Numquestions 9, and their sum, 13, matches the key length.
const QString nineKey = "ABDCAEBFCDAEB";   // A | BD | C | AE | B | FC | D | AE | B

// Shown modeless so the test goes on driving the screen while it is open.
rcma* openScreen() {
    auto* s = Screens::get<rcma>();
    s->showModeless();
    return s;
}
// Leaves through Quit while a driver with no handler stands by for any modal screen. Then deferred
// deletes are flushed, so the next openScreen gets a fresh screen and not the one being closed.
void leave() {
    ModalDriver driver(nullptr);
    click(control("Quit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
// Checks in practice and shows the answers; returns the dialog's score line.
QString checkAndShow() {
    QString score;
    ModalDriver driver([&](Screen* d) {
        score = qobject_cast<rc2check*>(d)->lblScore->text();
        click(d->findChild<QWidget*>("seecorrect"));
    });
    click(control("Check"));
    return score;
}
}   // namespace

class RcmaTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
        registerStubScreen("info");
    }

    void rowsAndBoxes();
    void tabRunsCBAByRow();
    void twoBoxStatement_data();
    void twoBoxStatement();
    void missedLettersAndScoreLine();
    void testEmptiesKeepsAndReviews();
    void moreDigitsThanRows();
    void loadErrorInTest_data();
    void loadErrorInTest();
    void printHelpAndLogo();

private:
    Fakes* fakes = nullptr;
};

void RcmaTest::rowsAndBoxes() {
    FixtureDir dir;
    // The key is written in lower case, yet Correctanswer holds "BD". Loading upper-cases the key.
    writeMatchings(dir, {{"101", 9, nineBoxes, nineKey.toLower()}});
    enterPracticeAt(4, dir.path(), 1);
    auto* s = openScreen();
    QVERIFY(!s->loadFailed());
    QCOMPARE(label("lblInstruction")->text(),
             QStringLiteral("To which of the texts do the statements\non the right refer? Write the letters in\nthe boxes."));
    QCOMPARE(S.Numquestions, 9);
    QCOMPARE(S.Maxscore, 13);
    QCOMPARE(S.Maxrcma, 13);
    QCOMPARE(S.Correctanswer[2], QStringLiteral("BD"));
    QCOMPARE(S.Correctanswer[9], QStringLiteral("B"));
    // Only rows 1 to 9 exist. Box b shows on the rows whose digit is 2, which are the even rows up
    // to 8. Box c stays hidden because no digit is 3.
    for (int i = 1; i <= 12; ++i) {
        QCOMPARE(label(QStringLiteral("Label%1").arg(i))->isHidden(), i > 9);
        QCOMPARE(box(i, 'a')->isHidden(), i > 9);
        QCOMPARE(box(i, 'b')->isHidden(), !(i <= 8 && i % 2 == 0));
        QVERIFY(box(i, 'c')->isHidden());
    }
    QCOMPARE(label("Label1")->text(), QStringLiteral("1. S1"));
    QCOMPARE(label("Label26")->text(), QStringLiteral("Correct\nanswers"));
    // Before any check, the key letters, their caption and the score line stay hidden.
    QVERIFY(label("Label26")->isHidden() && label("lblScore")->isHidden() && letter(1, 'a')->isHidden());
}

void RcmaTest::tabRunsCBAByRow() {
    FixtureDir dir;
    // Every digit is 3, so twelve rows of three boxes give 36 stops in the tab chain.
    writeMatchings(dir, {{"101", 12, "333333333333", QString(36, 'A')}});
    enterPracticeAt(4, dir.path(), 1);
    openScreen();
    QWidget* w = box(1, 'c');
    QStringList order;
    for (int n = 0; n < 36; ++n) {
        order << w->objectName();
        // Labels and buttons in the focus chain are skipped, so only input boxes are recorded.
        do {
            w = w->nextInFocusChain();
        } while (!qobject_cast<QLineEdit*>(w));
    }
    QCOMPARE(order.mid(0, 6), (QStringList{"Text1c", "Text1b", "Text1a", "Text2c", "Text2b", "Text2a"}));
    QCOMPARE(order.last(), QStringLiteral("Text12a"));
}

void RcmaTest::twoBoxStatement_data() {
    QTest::addColumn<QString>("inB");
    QTest::addColumn<QString>("inA");
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("bothFound");
    // Statement 2 is keyed B and D: the answer reads box c, b, a.
    QTest::newRow("D then B") << "D" << "B" << 2 << true;
    QTest::newRow("lower case") << "b" << "d" << 2 << true;
    // A letter typed into both boxes scores once, giving 1 of 2, and the statement is not marked
    // as fully found.
    QTest::newRow("B twice") << "B" << "B" << 1 << false;
    QTest::newRow("D alone") << "" << "D" << 1 << false;
}

void RcmaTest::twoBoxStatement() {
    QFETCH(QString, inB);
    QFETCH(QString, inA);
    QFETCH(int, marks);
    QFETCH(bool, bothFound);
    FixtureDir dir;
    writeMatchings(dir, {{"101", 9, nineBoxes, nineKey}});
    enterPracticeAt(4, dir.path(), 1);
    openScreen();
    typeInto(box(2, 'b'), inB);
    typeInto(box(2, 'a'), inA);
    const QString score = checkAndShow();
    // With box c empty, the answer is b then a: "D" + "B" gives "DB", upper-cased. Typed order
    // does not matter for the marks.
    QCOMPARE(S.Youranswer[2], (inB + inA).toUpper());
    QCOMPARE(S.Ansrcma[2], (inB + inA).toUpper());   // upper-cased for the colours
    QCOMPARE(S.Score, marks);
    QCOMPARE(score, QStringLiteral("%1 out of 13").arg(marks));
    QCOMPARE(S.Markrcma[2], bothFound);
    // Key letters are laid out in key order, B under box a and D under box b, whatever was typed.
    // Each one's colour depends only on whether the joined answer contains it.
    QCOMPARE(letter(2, 'a')->text(), QStringLiteral("B"));
    QCOMPARE(letter(2, 'b')->text(), QStringLiteral("D"));
    QCOMPARE(textColor(letter(2, 'a')), (inB + inA).toUpper().contains('B') ? rightColor : missedColor);
    QCOMPARE(textColor(letter(2, 'b')), (inB + inA).toUpper().contains('D') ? rightColor : missedColor);
    QVERIFY(letter(2, 'c')->isHidden());
}

void RcmaTest::missedLettersAndScoreLine() {
    FixtureDir dir;
    // Statement 1 takes three letters, 2 one, 3 two.
    writeMatchings(dir, {{"101", 9, "312111111", "ACDBEFABCDEFG"}});
    enterPracticeAt(4, dir.path(), 1);
    openScreen();
    // Trace: statement 1 (key ACD) joins c, b, a into "DA", so A and D score. Statement 3 (key EF)
    // gets F in box b and scores. Statement 2 (key B) is empty. That gives 3 marks.
    typeInto(box(1, 'c'), "d");
    typeInto(box(1, 'a'), "a");
    typeInto(box(3, 'b'), "F");
    QCOMPARE(checkAndShow(), QStringLiteral("3 out of 13"));
    QCOMPARE(letter(1, 'a')->text() + letter(1, 'b')->text() + letter(1, 'c')->text(), QStringLiteral("ACD"));
    QCOMPARE(textColor(letter(1, 'a')), rightColor);
    QCOMPARE(textColor(letter(1, 'b')), missedColor);
    QCOMPARE(textColor(letter(1, 'c')), rightColor);
    QCOMPARE(textColor(letter(2, 'a')), missedColor);
    QVERIFY(letter(2, 'b')->isHidden() && letter(2, 'c')->isHidden());
    QCOMPARE(textColor(letter(3, 'b')), rightColor);
    // Key letters show only on the nine statement rows.
    QVERIFY(!letter(9, 'a')->isHidden() && letter(10, 'a')->isHidden());
    QVERIFY(!label("Label26")->isHidden());
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 3 out of 13"));
    // Once answers are revealed, every box is disabled, hidden ones too, and Check is hidden.
    QVERIFY(!box(1, 'a')->isEnabled() && !box(12, 'c')->isEnabled());
    QVERIFY(control("Check")->isHidden());
}

void RcmaTest::testEmptiesKeepsAndReviews() {
    FixtureDir dir;
    writeMatchings(dir, {{"x01", 9, nineBoxes, nineKey}});
    // Boxes kept from an earlier test.
    for (int j = 1; j <= 36; ++j) S.Ansboxrcma[j] = "Z";
    S.Newrcma = true;
    enterTestAt(4, dir.path(), 1);
    openScreen();
    QVERIFY(!S.Newrcma);
    QVERIFY(S.Sectiondone[4]);
    for (int i = 1; i <= 9; ++i) QVERIFY(box(i, 'a')->text().isEmpty());
    typeInto(box(1, 'a'), "a");
    typeInto(box(2, 'b'), "d");
    typeInto(box(2, 'a'), " ");
    leave();
    // The stored slots go three per statement, a then b: statement 1 box a is slot 1, statement 2
    // box a is 4 and box b is 5.
    QCOMPARE(S.Ansboxrcma[1], QStringLiteral("a"));
    QCOMPARE(S.Ansboxrcma[5], QStringLiteral("d"));   // statement 2, box b
    QCOMPARE(S.Ansboxrcma[4], QStringLiteral(" "));
    // On leaving a test, the joined answer keeps its case and the blank. Score 2 comes from A in
    // statement 1 and D in statement 2.
    QCOMPARE(S.Ansrcma[2], QStringLiteral("d "));
    QCOMPARE(S.Scorercma, 2);
    QVERIFY(fakes->sound->played.isEmpty());

    enterTestAt(4, dir.path(), 1);
    openScreen();
    QCOMPARE(box(1, 'a')->text(), QStringLiteral("a"));
    QCOMPARE(box(2, 'b')->text(), QStringLiteral("d"));
    QCOMPARE(box(2, 'a')->text(), QStringLiteral(" "));
    QVERIFY(box(1, 'a')->isEnabled());
    leave();

    // Once the paper is scored, the screen reopens as a review. The boxes are read-only, key
    // colours and score line are shown, and the score is unchanged after leaving.
    S.Testscored = true;
    enterTestAt(4, dir.path(), 1);
    openScreen();
    QVERIFY(!box(1, 'a')->isEnabled());
    QCOMPARE(box(2, 'b')->text(), QStringLiteral("d"));
    QCOMPARE(textColor(letter(2, 'b')), rightColor);
    QCOMPARE(textColor(letter(2, 'a')), missedColor);
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 2 out of 13"));
    leave();
    QCOMPARE(S.Scorercma, 2);
}

// Twenty digits describe more statements than the twelve rows: twelve are
// dealt, collected and marked.
void RcmaTest::moreDigitsThanRows() {
    FixtureDir dir;
    writeMatchings(dir, {{"101", 12, QString(20, '1'), "ABCDABCDABCDABCDABCD"}});
    enterPracticeAt(4, dir.path(), 1);
    // A stale key letter past the twelve rows must not be scored. All twelve right answers give 12
    // out of a maximum of 20.
    S.Correctanswer[13] = "A";   // left by an earlier exercise
    openScreen();
    QCOMPARE(S.Numquestions, 12);
    QCOMPARE(S.Maxscore, 20);
    const QString key = "ABCDABCDABCD";
    for (int i = 1; i <= 12; ++i) typeInto(box(i, 'a'), key.mid(i - 1, 1));
    QCOMPARE(checkAndShow(), QStringLiteral("12 out of 20"));
    QCOMPARE(S.Score, 12);
}

void RcmaTest::loadErrorInTest_data() {
    QTest::addColumn<int>("keptScore");
    QTest::newRow("first visit") << 0;
    QTest::newRow("later visit") << 5;
}

void RcmaTest::loadErrorInTest() {
    QFETCH(int, keptScore);
    FixtureDir dir;
    writeMatchings(dir, {{"x01", 9, nineBoxes, nineKey}});
    // Removing the text file makes the load fail. The section still counts as opened.
    QFile::remove(dir.path() + "rcmatext.rtf");
    enterTestAt(4, dir.path(), 1);
    S.Scorercma = keptScore;
    S.Maxrcma = keptScore ? 13 : 0;
    S.Ansboxrcma[1] = keptScore ? "A" : "";
    auto* s = openScreen();
    QVERIFY(s->loadFailed());
    QVERIFY(S.Sectiondone[4]);   // opened before anything was read
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(label("lblExid")->text(), QStringLiteral("ERROR"));
    QCOMPARE(label("lblInstruction")->text(), QStringLiteral("NO TEXT"));
    // Only Quit is left to act on. Leaving keeps the earlier score and boxes, both on a first
    // visit and on a later one.
    QVERIFY(control("Printing")->isHidden() && !control("Quit")->isHidden());
    leave();
    QCOMPARE(S.Scorercma, keptScore);
    QCOMPARE(S.Ansboxrcma[1], QString(keptScore ? "A" : ""));
}

void RcmaTest::printHelpAndLogo() {
    FixtureDir dir;
    writeMatchings(dir, {{"101", 9, nineBoxes, nineKey}});
    enterPracticeAt(4, dir.path(), 1);
    openScreen();
    click(control("Printing"));
    // One print job, titled with the exercise id.
    QCOMPARE(fakes->printer->events.size(), 1);
    QVERIFY(fakes->printer->events[0].contains("The short texts of 101"));
    click(control("Help"));
    QCOMPARE(S.Helpname, QStringLiteral("helprcma"));
    // Help names the topic file and section 4's topic number.
    QCOMPARE(S.Helptopic, 4);
    QVERIFY(!label("logo")->pixmap().isNull());
}

QTEST_MAIN(RcmaTest)
#include "tst_rcma.moc"
