// Sentence Conversion as a test section: the silent scorer as a function, and
// the screen driven from the section menu of a Use of English test.
#include "core/CoreScreens.h"
#include "core/Intro.h"
#include "core/PictureButton.h"
#include "core/RecordWriter.h"
#include "core/startup.h"
#include "testpapers/Examscore.h"
#include "testpapers/Examsection.h"
#include "useofenglish_sentences/SentenceCleanup.h"
#include "useofenglish_sentences/Testsentencescorer.h"
#include "useofenglish_sentences/uescexam.h"
#include "TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<none>");
}
bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisible();
}
QLineEdit* answerBox() { return childAs<QLineEdit>("uescexam", "Text1"); }

// Item n of a test: its model answer is "answer n"; item 3 also takes "can't go".
QByteArray item(const QString& id, int n) {
    return RecordWriter::record(layoutFor("RecConv"),
                                {{"Id", id},
                                 {"Sentence", QStringLiteral("First sentence %1.").arg(n)},
                                 {"Head", QStringLiteral("Head %1").arg(n)},
                                 {"Tail", "tail."},
                                 {"Word", QStringLiteral("w%1").arg(n)},
                                 {"Answer1", QStringLiteral("answer %1").arg(n)},
                                 {"Answer2", n == 3 ? QStringLiteral("Can't go") : QString()}});
}
}

class tst_uescexam : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        session.end();
    }

    void scorerItem_data();
    void scorerItem();
    void scorerCountsEachItemOnce();

    void sectionOfTwelveRecords();
    void fewerThanTenItems();
    void loadFailure();
    void bottomRow();
    void timeBalloonPointsAtTheTimeButton();
    void doubleClickOnAnArrow_data();
    void doubleClickOnAnArrow();

private:
    // Test 2 of Use of English with pracuesc.dat holding `items` "x02" records
    // after two of another test; the section menu is up.
    void startTest(int items) {
        QByteArray dat = item("x01", 91) + item("x01", 92);
        for (int n = 1; n <= items; ++n) dat += item("x02", n);
        dir.write("pracuesc.dat", dat);
        QDir::setCurrent(dir.path());
        startSystem();
        click(child("Intro", "lblTest"));
        click(child("Examtype", "Label3"));
        click(child("Examnumber", "Label2"));
        QVERIFY(screenVisible("Examsection"));
    }
    void answer(const QString& typed) {
        answerBox()->clear();
        typeInto(answerBox(), typed);
    }
    int clicks() const { return int(fakes->sound->played.count(dir.path() + "start.wav")); }
    Fakes* fakes = nullptr;
    TrainerSession session;
    FixtureDir dir;
};

void tst_uescexam::scorerItem_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<bool>("right");
    auto row = [](const char* name, const QString& typed, const QStringList& accepted, bool right) {
        QTest::newRow(name) << typed << accepted << right;
    };
    row("capitals, commas, blanks and can't", "  I CAN'T ,  swim ", {"i cannot swim"}, true);
    row("model with Can't", "cannot go", {"Can't go"}, true);
    row("model with Won't", "he will not come", {"He Won't come"}, true);
    row("shan't against shall not", "we shan't stay", {"we shall not stay"}, true);
    row("other n't both ways", "they do not know", {"they don't know"}, true);
    row("model with commas and double blanks", "so that i could", {"so, that  i could"}, true);
    row("third accepted answer", "as soon as", {"the moment", "", "as soon as", ""}, true);
    row("empty answer against an empty model", "", {"", "x"}, false);
    row("wrong answer", "a different thing", {"the right thing"}, false);
    row("a full stop is not closed up in a test", "it is over .", {"it is over."}, false);
}

void tst_uescexam::scorerItem() {
    QFETCH(QString, typed);
    QFETCH(QStringList, accepted);
    QFETCH(bool, right);
    std::array<QString, 4> models{};
    for (int j = 0; j < accepted.size() && j < 4; ++j) models[std::size_t(j)] = accepted[j];
    S = SharedState{};
    S.Numquestions = 1;
    S.Itemanswer1[1] = models[0];
    S.Itemanswer2[1] = models[1];
    S.Itemanswer3[1] = models[2];
    S.Itemanswer4[1] = models[3];
    // The answer as the test screen keeps it: lower case, then the test chain.
    QString clean = typed.toLower();
    sentenceclean::testCleanup(clean);
    S.Cleananswer[1] = clean;
    const testsentences::Result r = testsentences::score(S);
    QCOMPARE(r.right[1], right);
    QCOMPARE(r.score, right ? 1 : 0);
}

void tst_uescexam::scorerCountsEachItemOnce() {
    S = SharedState{};
    S.Numquestions = 10;
    for (int i = 1; i <= 10; ++i) {
        S.Itemanswer1[i] = QStringLiteral("don't know %1").arg(i);
        S.Itemanswer2[i] = QStringLiteral("do not know %1").arg(i);
        S.Cleananswer[i] = QStringLiteral("do not know %1").arg(i);
    }
    S.Cleananswer[4].clear();
    S.Itemanswer1[11] = S.Cleananswer[11] = QStringLiteral("beyond the items");
    const testsentences::Result r = testsentences::score(S);
    QCOMPARE(r.score, 9);
    QVERIFY(!r.right[4] && !r.right[11]);
    // Nothing outside the arrays is read, whatever the count says.
    S.Numquestions = 500;
    QCOMPARE(testsentences::score(S).score, 10);
}

void tst_uescexam::sectionOfTwelveRecords() {
    startTest(12);
    click(child("Examsection", "Label3"));
    QVERIFY(screenVisible("uescexam"));
    QCOMPARE(text("uescexam", "lblExid"), QStringLiteral("TEST 2"));
    QCOMPARE(text("uescexam", "lblHead3"), QStringLiteral("SENTENCE CONVERSION"));
    QCOMPARE(text("uescexam", "lblQnumber"), QStringLiteral("Question 1 of 10"));
    QCOMPARE(text("uescexam", "Label1"), QStringLiteral("First sentence 1."));
    QCOMPARE(text("uescexam", "Label2"), QStringLiteral("Head 1.......................tail.    (w1)"));
    QVERIFY(text("uescexam", "lblInstruction").contains("the first,\nusing the word given.  (You must"));
    QVERIFY(!shown("uescexam", "Help") && !shown("uescexam", "Check") && shown("uescexam", "imgTime"));

    // Previous at item 1 only clicks.
    click(child("uescexam", "Previousq"));
    QCOMPARE(clicks(), 1);
    QCOMPARE(S.Recno, 1);
    // Seven right, in file order; Enter and Next both move on.
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(text("uescexam", "lblQnumber"), QStringLiteral("Question %1 of 10").arg(n));
        QCOMPARE(text("uescexam", "Label1"), QStringLiteral("First sentence %1.").arg(n));
        answer(n == 3 ? QStringLiteral("cannot go") : n <= 7 ? QStringLiteral(" Answer  %1 ").arg(n) : "wrong");
        if (n % 2) QTest::keyClick(answerBox(), Qt::Key_Return);
        else click(child("uescexam", "Image2"));
    }
    // Next (or Enter) at item 10 only clicks.
    QCOMPARE(S.Recno, 10);
    QCOMPARE(clicks(), 2);
    QTest::keyClick(answerBox(), Qt::Key_Return);
    QCOMPARE(clicks(), 3);
    QCOMPARE(text("uescexam", "lblQnumber"), QStringLiteral("Question 10 of 10"));

    click(child("uescexam", "Quit"));
    QVERIFY(!Screens::find("uescexam"));
    QVERIFY(screenVisible("Examsection"));
    QCOMPARE(S.Scoreuesc, 7);
    QVERIFY(S.Sectiondone[3]);
    QVERIFY(shown("Examsection", "imgDone3"));

    // Back again: the answers from item 1; leaving at once keeps the score.
    click(child("Examsection", "Label3"));
    QCOMPARE(S.Recno, 1);
    QCOMPARE(answerBox()->text(), QStringLiteral(" Answer  1 "));
    click(child("uescexam", "Image2"));
    QCOMPARE(answerBox()->text(), QStringLiteral(" Answer  2 "));
    click(child("uescexam", "Quit"));
    QCOMPARE(S.Scoreuesc, 7);

    click(child("Examsection", "Check"));
    QCOMPARE(text("Examsection", "Label3"), QStringLiteral("Sentence Conversion: 7 out of 10"));
    QCOMPARE(text("Examsection", "Label4"), QStringLiteral("Error Correction: Not done"));
    QCOMPARE(text("Examsection", "lblScore"), QStringLiteral("Score for sections done: 70%"));

    // Review: closed box, a cross and the model for a wrong item, the score line.
    click(child("Examsection", "Label3"));
    QVERIFY(!answerBox()->isEnabled());
    QCOMPARE(text("uescexam", "lblScore"), QStringLiteral("Score: 7 out of 10"));
    QVERIFY(shown("uescexam", "Image4") && !shown("uescexam", "lblAnswer"));
    for (int n = 1; n < 8; ++n) click(child("uescexam", "Image2"));
    QVERIFY(shown("uescexam", "lblAnswer"));
    QCOMPARE(text("uescexam", "lblAnswer"), QStringLiteral("answer 8"));
    QCOMPARE(answerBox()->text(), QStringLiteral("wrong"));
    click(child("uescexam", "Quit"));
    QCOMPARE(S.Scoreuesc, 7);
    QVERIFY(screenVisible("Examsection"));
}

void tst_uescexam::fewerThanTenItems() {
    startTest(7);
    // A practice run before left marks on items beyond the test's.
    for (int k = 1; k <= 20; ++k) S.Marked[k] = true;
    click(child("Examsection", "Label3"));
    QCOMPARE(text("uescexam", "lblQnumber"), QStringLiteral("Question 1 of 7"));
    for (int n = 1; n < 7; ++n) click(child("uescexam", "Image2"));
    QCOMPARE(S.Recno, 7);
    const int before = clicks();
    click(child("uescexam", "Image2"));
    QCOMPARE(S.Recno, 7);
    QCOMPARE(clicks(), before + 1);
    // At the end of the row the arrow neither lights nor goes down.
    auto* next = childAs<PictureButton>("uescexam", "Image2");
    hover(next);
    QCOMPARE(next->look(), PictureButton::Normal);
    click(child("uescexam", "Quit"));
    QCOMPARE(S.Scoreuesc, 0);
    for (int k = 1; k <= 10; ++k) QVERIFY(!S.Markuesc[k]);
}

void tst_uescexam::loadFailure() {
    startTest(3);
    click(child("Examsection", "Label3"));
    click(child("uescexam", "Quit"));
    // An item number outside the arrays makes the load fail.
    S.Recno = 0;
    Screens::destroy<Examsection>();
    S.Section = 3;
    S.Extype = 8;
    S.Sectiondone[3] = false;
    const int beeps = fakes->beeper->count;
    Screens::get("uescexam")->showModeless();
    QCOMPARE(fakes->beeper->count, beeps + 1);
    QCOMPARE(text("uescexam", "lblExid"), QStringLiteral("ERROR"));
    QCOMPARE(text("uescexam", "lblInstruction"), QStringLiteral("NO QUESTION"));
    for (const char* gone : {"Previousq", "Image2", "imgTime", "imgTimeballoon", "Help", "Check"})
        QVERIFY2(!shown("uescexam", gone), gone);
    QVERIFY(shown("uescexam", "Quit"));
    // The caption labels stay as they were.
    QVERIFY(S.Timingon);
    for (const char* kept : {"lblPrevious", "lblNext", "lblTime", "lblQuit"}) QVERIFY2(shown("uescexam", kept), kept);
    QVERIFY(S.Sectiondone[3]);
    click(child("uescexam", "Quit"));
    QVERIFY(screenVisible("Examsection"));
    QVERIFY(shown("Examsection", "imgDone3"));
}

// Previous, next, Time and Exit from left to right, each caption under its button.
void tst_uescexam::bottomRow() {
    startTest(3);
    click(child("Examsection", "Label3"));
    QVERIFY(S.Timingon);
    const char* const row[][2] = {
        {"Previousq", "lblPrevious"}, {"Image2", "lblNext"}, {"imgTime", "lblTime"}, {"Quit", "lblQuit"}};
    int left = -1;
    for (const auto& r : row) {
        const QRect button = child("uescexam", r[0])->geometry();
        const QRect caption = child("uescexam", r[1])->geometry();
        QVERIFY2(shown("uescexam", r[0]) && shown("uescexam", r[1]), r[0]);
        QVERIFY2(button.left() > left, r[0]);
        left = button.right();
        QVERIFY2(caption.top() > button.bottom(), r[1]);
        QVERIFY2(qAbs(caption.center().x() - button.center().x()) <= 1, r[1]);
    }
}

// The balloon's tail points left, to the button beside it: the balloon opens
// just right of Time, its tail at the button's height, inside the window,
// with the time written inside the balloon.
void tst_uescexam::timeBalloonPointsAtTheTimeButton() {
    startTest(3);
    click(child("Examsection", "Label3"));
    click(child("uescexam", "imgTime"));
    QVERIFY(shown("uescexam", "imgTimeballoon") && shown("uescexam", "lblShowtime"));
    Screen* s = Screens::find(QStringLiteral("uescexam"));
    const QRect time = child("uescexam", "imgTime")->geometry();
    const QRect balloon = child("uescexam", "imgTimeballoon")->geometry();
    const QRect words = child("uescexam", "lblShowtime")->geometry();
    QVERIFY(balloon.left() > time.right() && balloon.left() - time.right() <= 6);
    const int tailTip = balloon.top() + balloon.height() * 4 / 10;   // where the picture's tail ends
    QVERIFY(tailTip > time.top() && tailTip < time.bottom());
    QVERIFY(s->rect().contains(balloon));
    QVERIFY(balloon.contains(words));
    QVERIFY(text("uescexam", "lblShowtime").startsWith(QStringLiteral("Time so far: ")));
}

// A double-click on an arrow is one step: the second press lands on the same
// arrow, which the first click has left in place, and moves no further. At
// the end of the row the arrow stays as it is (no down look) and only clicks.
void tst_uescexam::doubleClickOnAnArrow_data() {
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("next") << "Image2" << 1 << 2;
    QTest::newRow("previous") << "Previousq" << 3 << 2;
    QTest::newRow("next onto the last") << "Image2" << 2 << 3;
}

void tst_uescexam::doubleClickOnAnArrow() {
    QFETCH(QString, arrow);
    QFETCH(int, from);
    QFETCH(int, to);
    startTest(3);
    click(child("Examsection", "Label3"));
    for (int n = 1; n < from; ++n) click(child("uescexam", "Image2"));
    QCOMPARE(text("uescexam", "lblQnumber"), QStringLiteral("Question %1 of 3").arg(from));
    auto* button = static_cast<PictureButton*>(child("uescexam", arrow));
    doubleClick(button);
    QCOMPARE(text("uescexam", "lblQnumber"), QStringLiteral("Question %1 of 3").arg(to));
    QCOMPARE(S.Recno, to);
    QVERIFY(button->look() != PictureButton::Down);
}

QTEST_MAIN(tst_uescexam)
#include "tst_uescexam.moc"
