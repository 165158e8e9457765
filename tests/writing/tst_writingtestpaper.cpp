// The letter task and the two editors as Parts 1 and 2 of a Writing test
// paper: headings, the kept answers between visits, the time balloon, and
// the way back to the section menu.
#include "LookSupport.h"
#include "WritingFixture.h"
#include "platform/RichTextBox.h"
#include "writing/showleta.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace writingfixture;

namespace {
// Returns the label's text, or "<missing>" when no QLabel of that name exists, so a missing label
// fails the QCOMPARE with a readable value instead of a null dereference.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
// Both editors keep the answer in a QPlainTextEdit named "Text2"; the name, topic and other boxes
// are QLineEdits.
QPlainTextEdit* answerBox(const QString& screen) { return childAs<QPlainTextEdit>(screen, "Text2"); }
QLineEdit* box(const QString& screen, const QString& name) { return childAs<QLineEdit>(screen, name); }
}

class WritingTestPaperTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from fresh fakes and a new fixture folder, and the section menu is given to
    // standIn; later checks expect that name, "Examsection", in driver.names after each Quit.
    void init() {
        fakes = &resetAll();
        standIn("Examsection");
        dir = std::make_unique<FixtureDir>();
        // The task is written both as .htm and .rtf with the same text, and compx03b.rtf is the
        // question paper that S.Comprtf points at; missingQuestionPaper deletes it.
        dir->write("compx03.htm", "<html><body>Part one task</body></html>");
        dir->write("compx03.rtf", rtf("Part one task"));
        dir->write("compx03b.rtf", rtf("Question paper of test three"));
        // What the start of test 3 and the section menu leave.
        writeStartValues(dir->path());
        // The state below is test 3 of a Writing test paper: Recno 3 selects Titles[3] and
        // Titlenotes[3], and Letterfile is the stem of the fixture files.
        S.Mode = 2;
        S.Practice = false;
        S.Testing = true;
        S.Paper = 2;
        S.Extype = 5;
        S.Level = "03";
        S.Recno = 3;
        S.Comptype = "compx";
        S.Letterfile = "compx03";
        // Title and note each end in a blank: the instruction at the letter task joins them
        // directly ("Task three Note three"), while the kept heading puts one more blank between
        // them, giving the double blank checked in letterTaskInATest.
        S.Titles[3] = "Task three ";
        S.Titlenotes[3] = "Note three ";
        S.Comprtf = dir->path() + "compx03b.rtf";
        // Both flags start true: neither editor has been shown yet. The first showing of each
        // editor clears its own flag.
        S.Newletter = S.Newcomp = true;
    }

    void letterTaskInATest();
    void compositionKeptBetweenVisits();
    void timeBalloon_data();
    void timeBalloon();
    void missingQuestionPaper();
    void topicBoxShowsItsFocus();

private:
    Fakes* fakes = nullptr;
    std::unique_ptr<FixtureDir> dir;
};

void WritingTestPaperTest::letterTaskInATest() {
    ModalDriver driver(nullptr);
    auto* task = static_cast<showleta*>(Screens::get("showleta"));
    task->showModeless();
    QVERIFY(!task->loadFailed());
    // In a test, the letter task shows the test-paper headings and no help, and its instruction
    // opens with the record number 3, the title and the note.
    QCOMPARE(text("showleta", "lblHead1"), QStringLiteral("TEST PAPERS"));
    QCOMPARE(text("showleta", "lblHead3"), QStringLiteral("PART 1"));
    QVERIFY(!child("showleta", "Help")->isVisible());
    QVERIFY(!child("showleta", "lblHelp")->isVisible());
    QVERIFY(text("showleta", "lblInstruction").startsWith("\n\n3. Task three Note three Do not"));
    click(child("showleta", "imgPrintout"));
    // Every test task prints from its .rtf, test 9 included.
    QCOMPARE(fakes->printer->events.size(), 1);
    QCOMPARE(fakes->printer->events[0].trimmed(), QStringLiteral("document: Part one task"));
    // Leaving the task without writing returns to the section menu and keeps Newletter true,
    // because the letter editor was never shown.
    click(child("showleta", "Quit"));
    QVERIFY(!Screens::find("showleta"));
    QCOMPARE(driver.names, QStringList{"Examsection"});
    QVERIFY(S.Newletter);

    // First visit through the task; the letter kept for the next visit.
    Screens::get("showleta")->showModeless();
    // Opening the editor clears Newletter, so the next visit to Part 1 finds a letter already
    // begun.
    click(child("showleta", "imgWritenow"));
    QVERIFY(screenVisible("writetheleta"));
    QVERIFY(!S.Newletter);
    QCOMPARE(text("writetheleta", "lblHead3"), QStringLiteral("PART 1"));
    // A test editor shows the time button but neither Savetext nor Help.
    QVERIFY(child("writetheleta", "imgTime")->isVisible());
    QVERIFY(!child("writetheleta", "Savetext")->isVisible());
    QVERIFY(!child("writetheleta", "Help")->isVisible());
    // keyClicks types into the widget given; the focus is set first so the box takes the keys as
    // the user's box would.
    answerBox("writetheleta")->setFocus();
    QTest::keyClicks(answerBox("writetheleta"), "My letter");
    typeInto(box("writetheleta", "txtName"), "Ann");
    // Quit keeps the letter in S without asking to save: no save prompt, no savethecomp screen. It
    // returns to the section menu, hence a second "Examsection".
    click(child("writetheleta", "Quit"));
    QVERIFY(!Screens::find("writetheleta"));
    QVERIFY(!Screens::find("savethecomp"));
    QCOMPARE(driver.names, (QStringList{"Examsection", "Examsection"}));
    QCOMPARE(S.Lettertext, QStringLiteral("My letter"));
    QCOMPARE(S.Letterhead, QStringLiteral("Task three  Note three "));
    QCOMPARE(fakes->savePrompt->asked, 0);

    // A second visit refills the boxes from S, and Compsaved is expected still true after the
    // refill.
    Screens::get("writetheleta")->showModeless();
    QCOMPARE(answerBox("writetheleta")->toPlainText(), QStringLiteral("My letter"));
    QCOMPARE(box("writetheleta", "txtName")->text(), QStringLiteral("Ann"));
    QVERIFY(S.Compsaved);
}

void WritingTestPaperTest::compositionKeptBetweenVisits() {
    ModalDriver driver(nullptr);
    Screens::get("writethecomp")->showModeless();
    // Showing the composition editor clears Newcomp. lblPaper shows the test number 3, the letter
    // B and an empty topic.
    QVERIFY(!S.Newcomp);
    QCOMPARE(text("writethecomp", "lblHead3"), QStringLiteral("PART 2"));
    QCOMPARE(text("writethecomp", "lblPaper"), QStringLiteral("Test paper 3 B   Topic number: "));
    QCOMPARE(text("writethecomp", "lblTitle"), QStringLiteral("Write the number of the composition:"));
    // The question paper comes from S.Comprtf into RichTextBox1. Label2 is hidden and txtTitle
    // shown, so that the topic number can be typed.
    QVERIFY(childAs<RichTextBox>("writethecomp", "RichTextBox1")->toPlainText().contains("Question paper of test three"));
    QVERIFY(!child("writethecomp", "Label2")->isVisible());
    QVERIFY(child("writethecomp", "txtTitle")->isVisible());

    auto* answer = answerBox("writethecomp");
    answer->setFocus();
    QTest::keyClicks(answer, "Line one");
    // Return puts a "\n" in the box, but the kept Comptext holds "\r\n". The box shows "\n" again
    // on the next visit.
    QTest::keyClick(answer, Qt::Key_Return);
    QTest::keyClicks(answer, "Line two");
    typeInto(box("writethecomp", "txtName"), "Ann");
    typeInto(box("writethecomp", "txtTitle"), "2");
    click(child("writethecomp", "Quit"));
    QVERIFY(!Screens::find("writethecomp"));
    QCOMPARE(driver.names, QStringList{"Examsection"});
    // Comptasktitle is lblPaper's text with the typed topic appended: "Test paper 3 B   Topic
    // number: " plus "2".
    QCOMPARE(S.Comptasktitle, QStringLiteral("Test paper 3 B   Topic number: 2"));
    QCOMPARE(S.Comptext, QStringLiteral("Line one\r\nLine two"));
    QCOMPARE(S.Topicnumber, QStringLiteral("2"));

    Screens::get("writethecomp")->showModeless();
    QCOMPARE(answerBox("writethecomp")->toPlainText(), QStringLiteral("Line one\nLine two"));
    QCOMPARE(box("writethecomp", "txtName")->text(), QStringLiteral("Ann"));
    QCOMPARE(box("writethecomp", "txtTitle")->text(), QStringLiteral("2"));
    QVERIFY(S.Compsaved);   // filling the boxes is no change
    click(child("writethecomp", "Quit"));

    // One name for both parts.
    Screens::get("writetheleta")->showModeless();
    QCOMPARE(box("writetheleta", "txtName")->text(), QStringLiteral("Ann"));
}

void WritingTestPaperTest::timeBalloon_data() {
    // Both times come straight from S. A negative remaining time is printed as it is: 93 spent
    // gives "-3'" remaining.
    QTest::addColumn<int>("spent");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in time") << 12 << 78 << "Time spent: 12'\n(Time remaining: 78')";
    QTest::newRow("over time") << 93 << -3 << "Time spent: 93'\n(Time remaining: -3')";
}

void WritingTestPaperTest::timeBalloon() {
    QFETCH(int, spent);
    QFETCH(int, remaining);
    QFETCH(QString, shown);
    S.Spent = spent;
    S.Remaining = remaining;
    // Each row checks both editors. A click on imgTime shows the balloon with the text, and
    // hovering the editor hides it again.
    for (const QString& editor : {QStringLiteral("writetheleta"), QStringLiteral("writethecomp")}) {
        Screens::get(editor)->showModeless();
        click(child(editor, "imgTime"));
        QVERIFY(child(editor, "lblTimeballoon")->isVisible());
        QCOMPARE(text(editor, "lblTimeballoon"), shown);
        hover(Screens::find(editor));
        QVERIFY(!child(editor, "lblTimeballoon")->isVisible());
    }
}

void WritingTestPaperTest::missingQuestionPaper() {
    ModalDriver driver(nullptr);
    // Without the question paper, showing the editor beeps once and puts "ERROR - NO TEXT" in the
    // paper box. The answer box stays enabled and Quit still returns to the section menu.
    QFile::remove(dir->path() + "compx03b.rtf");
    Screens::get("writethecomp")->showModeless();
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(childAs<RichTextBox>("writethecomp", "RichTextBox1")->toPlainText(), QStringLiteral("ERROR - NO TEXT"));
    QVERIFY(child("writethecomp", "Text2")->isEnabled());
    click(child("writethecomp", "Quit"));
    QVERIFY(!Screens::find("writethecomp"));
    QCOMPARE(driver.names, QStringList{"Examsection"});
}

// The composition of a test opens with the focus in the topic-number box,
// and the box shows it plainly: a frame in the highlight colour at its edge,
// gone when the focus leaves.
void WritingTestPaperTest::topicBoxShowsItsFocus() {
    ModalDriver driver(nullptr);
    Screen* editor = Screens::get("writethecomp");
    editor->showModeless();
    // The window is made active and events are run, so that the focus the editor sets at opening
    // is in effect before focusWidget is asked.
    QApplication::setActiveWindow(editor);
    QCoreApplication::processEvents();
    QLineEdit* topic = box("writethecomp", "txtTitle");
    QCOMPARE(QApplication::focusWidget(), topic);
    // The colour is taken from the box's own palette and compared pixel by pixel for an exact
    // match.
    const QColor highlight = topic->palette().color(QPalette::Highlight);
    // Pixels of the highlight colour along the box's edge.
    auto frame = [&] {
        const QImage img = topic->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // The edge band is the two outermost pixels on each side of the grabbed image.
                const bool edge = x < 2 || y < 2 || x >= img.width() - 2 || y >= img.height() - 2;
                if (edge && img.pixelColor(x, y) == highlight) ++n;
            }
        return n;
    };
    // 2*(width+height) is more than a one-pixel ring holds: for a 100x20 box the ring has 236
    // pixels against the 240 needed, while the full two-pixel band has 464. On failure the message
    // shows the count found.
    QVERIFY2(frame() >= 2 * (topic->width() + topic->height()), qPrintable(QString::number(frame())));
    shoot(editor, "writethecomp-topic-focused");
    // Moving the focus to the answer box must leave no highlight pixel anywhere on the edge.
    answerBox("writethecomp")->setFocus();
    QCOMPARE(frame(), 0);
}

QTEST_MAIN(WritingTestPaperTest)
#include "tst_writingtestpaper.moc"
