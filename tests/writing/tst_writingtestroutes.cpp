// A Writing test paper from the section menu: Part 1 through the letter task
// to the letter editor, Part 2 through the question paper to the composition
// editor, the save and print dialog, and the reading of the test tasks.
#include "TestSupport.h"
#include "WritingFixture.h"
#include "core/startup.h"
#include "platform/RichTextBox.h"
#include "writing/WritingTestRoutes.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

using namespace writingfixture;

namespace {
// Returns "<missing>" instead of failing on a null label, so the QCOMPARE shows what was expected.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
// isVisibleTo the widget's own window checks whether the widget itself would show, whatever the
// window's state; a missing child counts as not shown.
bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisibleTo(w->window());
}
// Lines are joined by Return. An empty first line types only a Return, which starts a new line
// after text already in the box.
void typeAnswer(const QString& screen, const QStringList& lines) {
    auto* box = childAs<QPlainTextEdit>(screen, "Text2");
    box->setFocus();
    for (int k = 0; k < lines.size(); ++k) {
        if (k) QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[k]);
    }
}
// Typed as a keyboard gives it: one key a character (keyClicks passes Latin-1 only).
void typeLetters(QWidget* w, const QString& text) {
    w->setFocus();
    // Key_unknown with the character as text delivers letters outside Latin-1 that keyClicks
    // cannot.
    for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
// The exact messages the tests expect in S.Errortext.
const QString printingError = QStringLiteral("Printing error. You may need to reconfigure your printer.");
const QString savingError = QStringLiteral("Error in saving. Check target drive and directory.");
}

class WritingTestRoutesTest : public QObject {
    Q_OBJECT
private slots:
    // The start folder is kept because startWritingTest changes the current folder, and cleanup
    // goes back to it before the fixture folder is deleted.
    void initTestCase() { startDir = QDir::currentPath(); }
    void init() {
        fakes = &resetAll();
        dir = std::make_unique<FixtureDir>();
        // Only tests 1 and 2 get a task page and a question paper; missingQuestionPaper relies on
        // test 4 having none.
        for (const char* stem : {"compx01", "compx02"}) {
            dir->write(QString(stem) + ".htm", "<html><body><p>Task page</p></body></html>");
            dir->write(QString(stem) + ".rtf", rtf("Task page"));
            dir->write(QString(stem) + "b.rtf", rtf(QString("Question paper %1").arg(stem)));
        }
    }
    void cleanup() {
        QDir::setCurrent(startDir);
        resetAll();
        dir.reset();
    }

    void wholeTestThroughTheMenus();
    void typingGoesOnWhereItStopped();
    void saveAndPrintFailures();
    void neverOpenedPartSavesAnEmptyHeading();
    void eachPartKeepsEveryLetter();
    void testTasksFromTheFile_data();
    void testTasksFromTheFile();
    void missingQuestionPaper();

private:
    // The records in before come first, then count "compx" records. Record 1 always has the
    // manager title and notes, and record k after it has "Task k." and "Note k.".
    // testTasksFromTheFile counts these records.
    void writeTasks(int count, const QList<Comp>& before = {}) {
        QList<Comp> recs = before;
        for (int k = 1; k <= count; ++k)
            recs << Comp{"compx", k == 1 ? "Write to the manager." : QString("Task %1.").arg(k),
                         k == 1 ? "Use the notes." : QString("Note %1.").arg(k)};
        dir->write("praccomp.dat", compRecords(recs));
    }
    // The real menus from start-up to the section menu of Writing test n.
    void startWritingTest(int n) {
        // startSystem runs inside the fixture folder, so relative file names resolve there.
        QDir::setCurrent(dir->path());
        startSystem();
        click(child("Intro", "lblTest"));
        click(child("Examtype", "Label2"));
        // The n-th label of the Examnumber screen picks test n.
        click(child("Examnumber", QString("Label%1").arg(n)));
        QVERIFY(screenVisible("Examsection"));
    }
    QByteArray saved(const QString& name) const {
        QFile f(dir->path() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    Fakes* fakes = nullptr;
    std::unique_ptr<FixtureDir> dir;
    QString startDir;
};

void WritingTestRoutesTest::wholeTestThroughTheMenus() {
    // A "nar" record stands before the "compx" one; the Part 1 checks show the task still taken
    // from the first compx record, into Titles[1].
    writeTasks(1, {{"nar", "A story subject.", ""}});
    startWritingTest(1);
    QCOMPARE(text("Examsection", "Label2"), QString("Part 1"));
    QCOMPARE(text("Examsection", "Label4"), QString("Part 2"));

    // Part 1: the task, then the letter.
    click(child("Examsection", "Label2"));
    // Choosing Part 1 closes the section menu and opens the letter task with record 1 and its
    // title and note, each ending in a blank.
    QVERIFY(!Screens::find("Examsection"));
    QVERIFY(screenVisible("showleta"));
    QCOMPARE(S.Letterfile, QString("compx01"));
    QCOMPARE(S.Recno, 1);
    QCOMPARE(S.Titles[1], QString("Write to the manager. "));
    QCOMPARE(S.Titlenotes[1], QString("Use the notes. "));
    click(child("showleta", "imgWritenow"));
    QVERIFY(screenVisible("writetheleta"));
    typeAnswer("writetheleta", {"Dear Sir"});
    typeInto(childAs<QLineEdit>("writetheleta", "txtName"), "Ann");
    click(child("writetheleta", "Quit"));
    QVERIFY(screenVisible("Examsection"));

    // Part 2: the question paper.
    click(child("Examsection", "Label4"));
    QVERIFY(screenVisible("seecomptitlex"));
    // The question paper's name is the task stem with "b.rtf".
    QCOMPARE(S.Compfile, QString("compx01b.rtf"));
    QCOMPARE(text("seecomptitlex", "lblHead1"), QString("TEST PAPERS"));
    QCOMPARE(text("seecomptitlex", "lblHead2"), QString("WRITING"));
    QCOMPARE(text("seecomptitlex", "lblHead3"), QString("PART 2"));
    QCOMPARE(text("seecomptitlex", "lblTopic"), QString("TEST 1"));
    QCOMPARE(text("seecomptitlex", "lblWritenow"), QString("Write the\ncomposition now"));
    auto* paper = childAs<RichTextBox>("seecomptitlex", "RichTextBox1");
    QVERIFY(paper->toPlainText().contains("Question paper compx01"));

    // One word selected: only that word is printed.
    QTextCursor c = paper->textCursor();
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    paper->setTextCursor(c);
    click(child("seecomptitlex", "Printlist"));
    QVERIFY(buttonsAtRest("seecomptitlex"));
    QCOMPARE(fakes->printer->events, QStringList({"document: Question"}));
    // With nothing selected, the whole paper.
    c.clearSelection();
    paper->setTextCursor(c);
    click(child("seecomptitlex", "Printlist"));
    QVERIFY(fakes->printer->events.last().startsWith("document: Question paper compx01"));

    // Leaving the question paper without writing keeps Newcomp true, so Part 2 opens the paper
    // again.
    click(child("seecomptitlex", "Quit"));
    QVERIFY(!Screens::find("seecomptitlex"));
    QVERIFY(screenVisible("Examsection"));
    QVERIFY(S.Newcomp);
    click(child("Examsection", "Label4"));
    QVERIFY(screenVisible("seecomptitlex"));

    // Writenow replaces the paper by the editor. Once the editor has been shown, Part 2 goes
    // straight to it and the paper is not opened again.
    click(child("seecomptitlex", "Writenow"));
    QVERIFY(!Screens::find("seecomptitlex"));
    QVERIFY(screenVisible("writethecomp"));
    typeInto(childAs<QLineEdit>("writethecomp", "txtTitle"), "2");
    typeAnswer("writethecomp", {"My story", "The end"});
    click(child("writethecomp", "Quit"));
    QVERIFY(screenVisible("Examsection"));
    click(child("Examsection", "Label4"));
    QVERIFY(screenVisible("writethecomp"));
    QVERIFY(!Screens::find("seecomptitlex"));
    click(child("writethecomp", "Quit"));

    // Save and print.
    click(child("Examsection", "imgSave"));
    // The save and print dialog opens over the section menu; both stay visible.
    QVERIFY(screenVisible("Examsave"));
    QVERIFY(screenVisible("Examsection"));
    QCOMPARE(text("Examsave", "lblTestid"), QString("Test paper 1"));
    QCOMPARE(text("Examsave", "lblHead1"), QString("TEST PAPERS"));
    QCOMPARE(text("Examsave", "lblHead2"), QString("WRITING"));
    // savePrompt->answer is the path the fake save dialog returns; an empty one is a cancel.
    fakes->savePrompt->answer = dir->path() + "part1.txt";
    click(child("Examsave", "imgSave"));
    // Letter layout: a blank line, the heading, two blank lines, the text, a blank, the name, a
    // blank. Each blank line is a single space and every line ends in CR LF. The heading is
    // Titles[1], a blank, then Titlenotes[1].
    QCOMPARE(saved("part1.txt"),
             QByteArray(" \r\nWrite to the manager.  Use the notes. \r\n \r\n \r\nDear Sir\r\n \r\nAnn\r\n \r\n"));
    fakes->savePrompt->answer = dir->path() + "part2.txt";
    click(child("Examsave", "imgSave2"));
    // Composition layout: the heading is Comptasktitle followed by one blank line. Then come the
    // text lines, and two blank lines before the name.
    QCOMPARE(saved("part2.txt"),
             QByteArray(" \r\nTest paper 1 B   Topic number: 2\r\n \r\nMy story\r\nThe end\r\n \r\n \r\nAnn\r\n \r\n"));
    QVERIFY(S.Compsaved);

    // A cancel writes and shows nothing, and saves nothing.
    const QStringList files = QDir(dir->path()).entryList(QDir::Files);
    fakes->savePrompt->answer.clear();
    S.Compsaved = false;
    click(child("Examsave", "imgSave"));
    click(child("Examsave", "imgSave2"));
    QVERIFY(!S.Compsaved);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), files);
    QVERIFY(!Screens::find("Error"));
    QCOMPARE(fakes->beeper->count, 0);

    // The events are cleared so that the count of "end" events covers only the two prints made
    // here.
    fakes->printer->events.clear();
    click(child("Examsave", "imgPrint"));
    QVERIFY(buttonsAtRest("Examsave"));
    QVERIFY(fakes->printer->lines().contains("Write to the manager.  Use the notes."));
    QVERIFY(fakes->printer->lines().contains("Dear Sir"));
    click(child("Examsave", "imgPrint2"));
    QVERIFY(buttonsAtRest("Examsave"));
    QVERIFY(fakes->printer->lines().contains("Test paper 1 B   Topic number: 2"));
    QCOMPARE(fakes->printer->events.count("end"), 2);

    click(child("Examsave", "Quit"));
    QVERIFY(!Screens::find("Examsave"));
    QVERIFY(screenVisible("Examsection"));
}

// Back in a Part that holds text, the next words typed follow the old ones,
// in the box and in what is kept for the save.
void WritingTestRoutesTest::typingGoesOnWhereItStopped() {
    writeTasks(1);
    startWritingTest(1);
    click(child("Examsection", "Label2"));
    click(child("showleta", "imgWritenow"));
    typeAnswer("writetheleta", {"Dear Sir or Madam,"});
    click(child("writetheleta", "Quit"));
    click(child("Examsection", "Label4"));
    click(child("seecomptitlex", "Writenow"));
    typeAnswer("writethecomp", {"My story"});
    click(child("writethecomp", "Quit"));

    click(child("Examsection", "Label2"));
    QVERIFY(screenVisible("writetheleta"));
    // A Return comes first and no extra break appears in the kept text, so the reopened editor
    // must leave the cursor at the end of the old text.
    typeAnswer("writetheleta", {"", "I am writing"});
    click(child("writetheleta", "Quit"));
    click(child("Examsection", "Label4"));
    QVERIFY(screenVisible("writethecomp"));
    typeAnswer("writethecomp", {"", "The end"});
    click(child("writethecomp", "Quit"));
    QCOMPARE(S.Lettertext, QString("Dear Sir or Madam,\r\nI am writing"));
    QCOMPARE(S.Comptext, QString("My story\r\nThe end"));
}

void WritingTestRoutesTest::saveAndPrintFailures() {
    writeTasks(2);
    startWritingTest(1);
    click(child("Examsection", "imgSave"));
    QVERIFY(screenVisible("Examsave"));
    QStringList errors;
    // Each time an Error screen is shown, the callback records the message held in S.Errortext at
    // that moment.
    ModalDriver driver([&](Screen* s) {
        if (s->objectName() == "Error") errors << S.Errortext;
    });

    // A folder that does not exist gives one saving error. Compsaved stays false and the dialog
    // stays open.
    fakes->savePrompt->answer = dir->path() + "no such folder/part1.txt";
    S.Compsaved = false;
    click(child("Examsave", "imgSave"));
    QCOMPARE(errors, QStringList{savingError});
    QVERIFY(!S.Compsaved);
    QVERIFY(screenVisible("Examsave"));

    // A full disk leaves an earlier save of the part as it was.
    errors.clear();
    const QByteArray earlier(" \r\nAn earlier composition\r\n");
    dir->write("part2.txt", earlier);
    fakes->savePrompt->answer = dir->path() + "part2.txt";
    {
        // The size limit lasts only for this block. The checks and prints that follow write
        // without it.
        FileSizeLimit full(8);
        click(child("Examsave", "imgSave2"));
    }
    QCOMPARE(errors, QStringList{savingError});
    QVERIFY(!S.Compsaved);
    QCOMPARE(saved("part2.txt"), earlier);
    QVERIFY(screenVisible("Examsave"));

    errors.clear();
    // With a failing printer, each print button gives one printing error and its buttons come back
    // to rest.
    fakes->printer->failing = true;
    click(child("Examsave", "imgPrint"));
    QVERIFY(buttonsAtRest("Examsave"));
    click(child("Examsave", "imgPrint2"));
    QVERIFY(buttonsAtRest("Examsave"));
    QCOMPARE(errors, QStringList({printingError, printingError}));
    QVERIFY(screenVisible("Examsave"));
    click(child("Examsave", "Quit"));

    // The question paper's print fails the same way and stays as it was.
    click(child("Examsection", "Label4"));
    QVERIFY(screenVisible("seecomptitlex"));
    // Beeps are counted from here because the earlier errors have beeped already.
    const int beeps = fakes->beeper->count;
    click(child("seecomptitlex", "Printlist"));
    QVERIFY(buttonsAtRest("seecomptitlex"));
    QVERIFY(fakes->beeper->count > beeps);
    QCOMPARE(S.Errortext, printingError);
    // The Error screen still exists after the failed print. The paper screen stays, with Writenow
    // shown.
    QVERIFY(Screens::find("Error"));
    QVERIFY(screenVisible("seecomptitlex"));
    QVERIFY(shown("seecomptitlex", "Writenow"));
}

void WritingTestRoutesTest::neverOpenedPartSavesAnEmptyHeading() {
    writeTasks(2);
    // What a practice letter leaves behind.
    S.Letterhead = S.Lettertitle = "A practice task";
    S.Lettertext = "A practice letter";
    startWritingTest(2);
    click(child("Examsection", "imgSave"));
    fakes->savePrompt->answer = dir->path() + "part1.txt";
    click(child("Examsave", "imgSave"));
    // Splitting on '\n' leaves the '\r' at each line's end. A heading line of just "\r" means Part
    // 1 saved an empty heading, not the practice values put in S above.
    const QList<QByteArray> lines = saved("part1.txt").split('\n');
    // Eight lines at least, so the indexed lines exist.
    QVERIFY(lines.size() >= 8);
    QCOMPARE(lines[0], QByteArray(" \r"));
    QCOMPARE(lines[1], QByteArray("\r"));
}

// Each Part's file takes its own form: the letter with Polish letters in
// UTF-8, the composition that fits the code page in it, byte for byte as ever.
void WritingTestRoutesTest::eachPartKeepsEveryLetter() {
    writeTasks(1);
    startWritingTest(1);
    click(child("Examsection", "Label2"));
    click(child("showleta", "imgWritenow"));
    const QString letter = QString::fromUtf8("Dear Sir, the caf\u00e9 in \u0141\u00f3d\u017a");
    // The letter holds letters outside the code page, so Part 1 is expected in UTF-8 after a
    // byte-order mark.
    typeLetters(child("writetheleta", "Text2"), letter);
    typeInto(childAs<QLineEdit>("writetheleta", "txtName"), "Ann");
    click(child("writetheleta", "Quit"));
    click(child("Examsection", "Label4"));
    click(child("seecomptitlex", "Writenow"));
    typeInto(childAs<QLineEdit>("writethecomp", "txtTitle"), "2");
    // Every letter of the composition is in the code page, so Part 2 is expected one byte a letter
    // with no mark.
    typeLetters(child("writethecomp", "Text2"), QString::fromUtf8("Caf\u00e9 au lait \u2013 \u20ac2"));
    click(child("writethecomp", "Quit"));

    click(child("Examsection", "imgSave"));
    fakes->savePrompt->answer = dir->path() + "part1.txt";
    click(child("Examsave", "imgSave"));
    fakes->savePrompt->answer = dir->path() + "part2.txt";
    click(child("Examsave", "imgSave2"));
    QVERIFY(!Screens::find("Error"));
    QCOMPARE(saved("part1.txt"), "\xEF\xBB\xBF \r\nWrite to the manager.  Use the notes. \r\n \r\n \r\n" + letter.toUtf8() +
                                     QByteArray("\r\n \r\nAnn\r\n \r\n"));
    QCOMPARE(saved("part2.txt"), QByteArray(" \r\nTest paper 1 B   Topic number: 2\r\n \r\nCaf\xe9 au lait \x96 \x80" "2\r\n"
                                            " \r\n \r\nAnn\r\n \r\n"));

    click(child("Examsave", "imgPrint"));
    // The printout carries the letter exactly as typed.
    QVERIFY(fakes->printer->lines().contains(letter));
}

void WritingTestRoutesTest::testTasksFromTheFile_data() {
    // tasks is the number of compx records written, test the test chosen, and opens whether Part 1
    // opens its task. Ten tasks still open; eleven do not and beep once.
    QTest::addColumn<int>("tasks");   // "compx" records in the file
    QTest::addColumn<int>("test");
    QTest::addColumn<bool>("opens");
    QTest::newRow("test 1 of 2") << 2 << 1 << true;
    QTest::newRow("test 2 of 2") << 2 << 2 << true;
    QTest::newRow("test 2 with one task") << 1 << 2 << true;
    QTest::newRow("ten tasks") << 10 << 2 << true;
    QTest::newRow("eleven tasks") << 11 << 2 << false;
}

void WritingTestRoutesTest::testTasksFromTheFile() {
    QFETCH(int, tasks);
    QFETCH(int, test);
    QFETCH(bool, opens);
    // The nar record has a note of its own, and it must not reach the tables either.
    writeTasks(tasks, {{"nar", "A story subject.", "A story note."}});
    startWritingTest(test);
    // What browsing the Narrative subjects leaves in the tables.
    for (int k = 1; k <= 10; ++k) {
        S.Titles[k] = QString("Narrative subject %1 ").arg(k);
        S.Titlenotes[k] = QString("Narrative note %1 ").arg(k);
    }
    const int beeps = fakes->beeper->count;
    click(child("Examsection", "Label2"));
    QCOMPARE(screenVisible("showleta"), opens);
    QCOMPARE(screenVisible("Examsection"), !opens);
    // Only a refusal beeps: one beep more than before, and the section menu stays.
    QCOMPARE(fakes->beeper->count, beeps + (opens ? 0 : 1));
    if (!opens) return;
    QCOMPARE(S.Recno, test);
    // After opening, Titles and Titlenotes 1 to 10 hold only the compx records in order. The slots
    // past the last record are empty, so nothing left from the Narrative browse survives.
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(S.Titles[k], k <= tasks ? (k == 1 ? QString("Write to the manager. ") : QString("Task %1. ").arg(k))
                                         : QString());
        QCOMPARE(S.Titlenotes[k], k <= tasks ? (k == 1 ? QString("Use the notes. ") : QString("Note %1. ").arg(k))
                                             : QString());
    }
    // A test past the last record (test 2 with one task) finds empty tables. Its instruction holds
    // only the number and the fixed rules, with no title or note.
    if (tasks < test)
        QCOMPARE(text("showleta", "lblInstruction"),
                 QString("\n\n2. Do not include any addresses.  (Your answer should be between 120 and 180 words.)"));
}

void WritingTestRoutesTest::missingQuestionPaper() {
    writeTasks(4);
    // The paper screen still opens for a missing question paper. It beeps once, shows the error in
    // lblTopic, and hides Writenow and Printlist, leaving only Quit.
    startWritingTest(4);   // compx04b.rtf is not there
    click(child("Examsection", "Label4"));
    QVERIFY(screenVisible("seecomptitlex"));
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(text("seecomptitlex", "lblTopic"), QString("ERROR - NO TEXT"));
    QVERIFY(!shown("seecomptitlex", "Writenow"));
    QVERIFY(!shown("seecomptitlex", "Printlist"));
    QVERIFY(shown("seecomptitlex", "Quit"));
    click(child("seecomptitlex", "Quit"));
    QVERIFY(screenVisible("Examsection"));
}

QTEST_MAIN(WritingTestRoutesTest)
#include "tst_writingtestroutes.moc"
