// The letter road: topic, task sheet, letter editor, its word count, print
// and save, and the save question that Exit asks.
#include "WritingFixture.h"
#include "core/PictureButton.h"
#include "platform/PageView.h"
#include "writing/savethecomp.h"
#include "writing/showleta.h"
#include "writing/writetheleta.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <optional>

using namespace writingfixture;

namespace {
// Looks up a label on a screen by object name and returns "<missing>" when there is none, so a
// wrong name fails the comparison with a readable value instead of dereferencing null.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
// The answer box of an editor is its plain-text child "Text2"; the letter editor is the default
// screen.
QPlainTextEdit* answerBox(const QString& screen = "writetheleta") {
    return childAs<QPlainTextEdit>(screen, "Text2");
}
// Types each list entry as one line and presses Return between entries but not after the last, so
// {"It ends.", "", ""} gives "It ends." followed by two Returns. Focus is set first so the key
// clicks reach the box.
void typeAnswer(const QString& screen, const QStringList& lines) {
    QPlainTextEdit* box = answerBox(screen);
    box->setFocus();
    for (int k = 0; k < lines.size(); ++k) {
        if (k > 0) QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[k]);
    }
}
// The sentence that ends every letter instruction is 81 characters long, which is where the 81 in
// instructionLength comes from.
const QString sentence =
    QStringLiteral("Do not include any addresses.  (Your answer should be between 120 and 180 words.)");
}

class LetterRoadTest : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a fresh set of fakes: the printer, beeper and save-prompt fakes that
    // the checks below read and drive.
    void init() {
        fakes = &resetAll();
        standIn("infocomp");
        standIn("Examsection");
    }

    void letterRoad();
    void instructionLength_data();
    void instructionLength();
    void topicNinePrintsItsSheet();
    void printFailures_data();
    void printFailures();
    void topicOutOfRange();
    void taskKeepsItsTopic();
    void freshEditorExitsAtOnce();
    void saveQuestionSavesTheLatestText();
    void exitWithoutSavingClosesOnlyItsEditor();
    void cancelledSaveAsksAgain_data();
    void cancelledSaveAsksAgain();
    void ownSaveTakesTheQuestionAway();
    void failedSaveAsksAgain_data();
    void failedSaveAsksAgain();

private:
    // The road up to the task of topic `topic`, on the records of the letter road.
    void openTopic(int topic);
    void openEditor();
    Fakes* fakes = nullptr;
    std::unique_ptr<WritingData> data;
};

// Builds four records, three of type "leta". Topic numbers count only the letter records, so topic
// 2 is the third record, "B-task"/"B-note", and the "nar" record is skipped. The page for topic
// two is written so the printout checks have a known text.
void LetterRoadTest::openTopic(int topic) {
    data = std::make_unique<WritingData>(QList<Comp>{
        {"leta", "A", ""}, {"nar", "X", ""}, {"leta", "B-task", "B-note"}, {"leta", "C", ""}});
    data->page("leta02", "Advert and notes of topic two");
    enterWriting(data->path());
    chooseType(1, "leta");
    Screens::get("letatitles")->showModeless();
    click(child("letatitles", QStringLiteral("Label%1").arg(topic)));
}

// Every editor test starts from topic 2, so the editor always holds the "B-task"/"B-note"
// instruction.
void LetterRoadTest::openEditor() {
    openTopic(2);
    click(child("showleta", "imgWritenow"));
}

void LetterRoadTest::letterRoad() {
    openTopic(2);
    QVERIFY(screenVisible("showleta"));
    // Each instruction is the numbered task, the note and the sentence, joined by single spaces.
    // This one is short, so it starts two line breaks lower.
    QCOMPARE(text("showleta", "lblInstruction"), "\n\n2. B-task B-note " + sentence);
    QCOMPARE(text("showleta", "lblHead1"), QStringLiteral("PRACTICE EXERCISES"));
    QCOMPARE(text("showleta", "lblHead3"), QStringLiteral("TRANSACTIONAL LETTER"));
    // The page shown is named after the topic's file stem, "leta02".
    QVERIFY(childAs<PageView>("showleta", "WebBrowser1")->currentPath().endsWith("/leta02.htm"));
    QVERIFY(child("showleta", "Help")->isVisible());

    // The task's printout is one printer event carrying the page text that openTopic wrote. The
    // buttons must be back at rest once it is done.
    click(child("showleta", "imgPrintout"));
    QVERIFY(buttonsAtRest("showleta"));
    QCOMPARE(fakes->printer->events.size(), 1);
    QCOMPARE(fakes->printer->events[0].trimmed(), QStringLiteral("document: Advert and notes of topic two"));

    // Write now replaces the task screen with the editor, and the titles screen stays open behind
    // it.
    click(child("showleta", "imgWritenow"));
    QVERIFY(!Screens::find("showleta"));
    QVERIFY(screenVisible("writetheleta"));
    QVERIFY(screenVisible("letatitles"));
    QCOMPARE(text("writetheleta", "lblHead3"), QStringLiteral("TRANSACTIONAL LETTER"));
    // In the editor the instruction has no topic number, and task, note and sentence are joined by
    // two spaces instead of one.
    QCOMPARE(childAs<QPlainTextEdit>("writetheleta", "txtInstruction")->toPlainText(), "B-task  B-note  " + sentence);
    QCOMPARE(text("writetheleta", "lblName"), QStringLiteral("Write your name here."));
    QCOMPARE(text("writetheleta", "lblComposition"), QStringLiteral("Write the composition here."));
    QVERIFY(!child("writetheleta", "imgTime")->isVisible());

    // Enter twice after a full stop: one break is removed, the other counts.
    typeAnswer("writetheleta", {"It ends.", "", ""});
    // The count label carries a leading space: the two words of "It ends." plus the one break that
    // counts make 3.
    click(child("writetheleta", "imgCountwords"));
    QVERIFY(child("writetheleta", "lblWordballoon")->isVisible());
    QCOMPARE(text("writetheleta", "lblWordballoon"), QStringLiteral(" 3"));
    // Moving the pointer over the answer box hides both the balloon label and its image.
    hover(answerBox()->viewport());
    QVERIFY(!child("writetheleta", "lblWordballoon")->isVisible());
    QVERIFY(!child("writetheleta", "imgWordballoon")->isVisible());

    answerBox()->clear();
    typeAnswer("writetheleta", {"Dear Sir,", "I write."});
    typeInto(child("writetheleta", "txtName"), "Ann");
    // Cleared so the checks below see only the events of the editor's printout.
    fakes->printer->events.clear();
    click(child("writetheleta", "Printtext"));
    QVERIFY(buttonsAtRest("writetheleta"));
    // Layout traced from the fake printer: three blank lines, the instruction, two blanks, each
    // answer line, one blank, two more blanks, the name and a final blank.
    QCOMPARE(fakes->printer->lines(), (QStringList{"", "", "", "B-task  B-note", "", "", "Dear Sir,", "I write.", "",
                                                   "", "", "Ann", ""}));
    const QStringList ev = fakes->printer->events;
    // The instruction is printed in bold and bold is switched off after it. Bold is switched on
    // again before the name, and the printout ends with bold off.
    QVERIFY(ev.indexOf("line: B-task  B-note") < ev.indexOf("bold off"));
    QVERIFY(ev.lastIndexOf("bold on") < ev.indexOf("line: Ann"));
    QVERIFY(!fakes->printer->bold);

    // The fake save prompt returns this path as if the user had chosen it.
    fakes->savePrompt->answer = data->path() + "letter";
    click(child("writetheleta", "Savetext"));
    // Every line ends in CRLF and each separator line is a single space. The instruction keeps a
    // trailing space, while the name "Ann" has none.
    QCOMPARE(data->read("letter"),
             QByteArray(" \r\nB-task  B-note \r\n \r\n \r\nDear Sir,\r\nI write.\r\n \r\nAnn\r\n \r\n"));
    // A successful save marks the composition saved, so the Exit that follows closes the editor
    // without asking.
    QVERIFY(S.Compsaved);
    click(child("writetheleta", "Quit"));
    QVERIFY(!Screens::find("writetheleta"));
}

// The rows find the boundary: task plus note of 347 characters makes an instruction of 347 + 2 +
// 81 = 430, shown at the top; 346 makes 429, shown two lines lower.
void LetterRoadTest::instructionLength_data() {
    QTest::addColumn<int>("taskAndNote");
    QTest::addColumn<bool>("lowered");
    QTest::newRow("347 characters: 430, at the top") << 347 << false;
    QTest::newRow("346 characters: 429, two lines lower") << 346 << true;
}

void LetterRoadTest::instructionLength() {
    QFETCH(int, taskAndNote);
    QFETCH(bool, lowered);
    // The task is padded with 't' so that task plus a 40-character note reaches the row's length
    // exactly.
    const QString task(taskAndNote - 40, QLatin1Char('t'));
    const QString note(40, QLatin1Char('n'));
    WritingData d({{"leta", task, note}});
    enterWriting(d.path());
    chooseType(1, "leta");
    Screens::get("letatitles")->showModeless();
    click(child("letatitles", "Label1"));
    // The two single-space separators plus the 81-character sentence.
    QCOMPARE(S.Letterinstruction.size(), taskAndNote + 2 + 81);
    // "Lowered" means the label starts with two line breaks before "1. ".
    QCOMPARE(text("showleta", "lblInstruction").startsWith("\n\n1. "), lowered);
    QVERIFY(text("showleta", "lblInstruction").contains("1. " + task));
}

// Topic 9 has no records at all: its print yields one image event of the drawn sheet and no error
// screen.
void LetterRoadTest::topicNinePrintsItsSheet() {
    WritingData d({});
    enterWriting(d.path());
    chooseType(1, "leta");
    // Sets by hand the topic state that choosing a title would set, so the task screen opens
    // straight onto topic 9.
    S.Recno = 9;
    S.Level = "09";
    S.Letterfile = "leta09";
    Screens::get("showleta")->showModeless();
    click(child("showleta", "imgPrintout"));
    QCOMPARE(fakes->printer->events, QStringList{"image 531x1039"});
    QVERIFY(!Screens::find("Error"));
    QCOMPARE(S.Letterrtf, d.path() + "leta09.rtf");   // named, never read
}

// Two causes, a failing printer and a task page with no .rtf, must both end in the same print
// error.
void LetterRoadTest::printFailures_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("failingPrinter");
    QTest::newRow("task, printer fails") << "showleta" << "imgPrintout" << true;
    QTest::newRow("task, no .rtf") << "showleta" << "imgPrintout" << false;
    QTest::newRow("editor, printer fails") << "writetheleta" << "Printtext" << true;
}

void LetterRoadTest::printFailures() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(bool, failingPrinter);
    openTopic(2);
    if (screen == "writetheleta") click(child("showleta", "imgWritenow"));
    if (failingPrinter) fakes->printer->failing = true;
    else QFile::remove(data->path() + "leta02.rtf");
    click(child(screen, button));
    // After the failure the buttons are at rest, the error screen is up, at least one beep has
    // sounded, the busy cursor is back to an arrow and the screen stays open.
    QVERIFY(buttonsAtRest(screen));
    QVERIFY(screenVisible("Error"));
    QCOMPARE(S.Errortext, QStringLiteral("Printing error. You may need to reconfigure your printer."));
    QVERIFY(fakes->beeper->count >= 1);
    QCOMPARE(Screens::find(screen)->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(screenVisible(screen));
}

// Topic 11 points past the only record. Loading fails with one beep and an error text, and Quit
// still closes the screen.
void LetterRoadTest::topicOutOfRange() {
    WritingData d({{"leta", "A", ""}});
    enterWriting(d.path());
    chooseType(1, "leta");
    S.Recno = 11;
    S.Level = "11";
    S.Letterfile = "leta11";
    auto* s = static_cast<showleta*>(Screens::get("showleta"));
    s->showModeless();
    QVERIFY(s->loadFailed());
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(text("showleta", "lblInstruction"), QStringLiteral("ERROR - NO TEXT"));
    // The buttons that would act on the missing text are hidden.
    for (const char* name : {"Help", "imgPrintout", "imgWritenow"})
        QVERIFY2(!child("showleta", name)->isVisible(), name);
    // The caption labels stay as they were.
    for (const char* name : {"Quit", "lblHelp", "lblPrint", "lblWrite"})
        QVERIFY2(child("showleta", name)->isVisible(), name);
    click(child("showleta", "Quit"));
    QVERIFY(!Screens::find("showleta"));
}

// The task screen keeps its own topic: Write now restores Comptask 1, Recno 2 and type "leta", and
// the editor title comes from topic 2 even though the shared state was overwritten.
void LetterRoadTest::taskKeepsItsTopic() {
    openTopic(2);
    // The samples road of the help rewrites the shared task state meanwhile.
    S.Recno = 3;
    S.Comptask = 4;
    S.Comptype = "rep";
    S.Titles[2] = "sample subject";
    click(child("showleta", "imgWritenow"));
    QCOMPARE(S.Comptask, 1);
    QCOMPARE(S.Recno, 2);
    QCOMPARE(S.Comptype, QStringLiteral("leta"));
    QCOMPARE(text("writetheleta", "lblPartAtitle"), QStringLiteral("B-task  B-note "));
}

// A freshly opened editor counts as saved, so Exit closes it at once and no save question appears.
void LetterRoadTest::freshEditorExitsAtOnce() {
    openEditor();
    QVERIFY(S.Compsaved);
    click(child("writetheleta", "Quit"));
    QVERIFY(!Screens::find("writetheleta"));
    QVERIFY(!Screens::find("savethecomp"));
}

void LetterRoadTest::saveQuestionSavesTheLatestText() {
    openEditor();
    typeAnswer("writetheleta", {"First"});
    click(child("writetheleta", "Quit"));
    // The question opens over the editor, and the editor stays visible and editable behind it.
    QVERIFY(screenVisible("savethecomp"));
    QVERIFY(screenVisible("writetheleta"));
    QCOMPARE(text("savethecomp", "lblSavecomp"), QStringLiteral("Do you want to save your composition?"));
    QCOMPARE(text("savethecomp", "lblQuit"), QStringLiteral("Exit without saving"));

    // More text, and another screen sets the composition type meanwhile.
    typeAnswer("writetheleta", {"", "More"});
    // A changed Comptask must not change what is saved: the file still has the letter layout.
    S.Comptask = 3;
    fakes->savePrompt->answer = data->path() + "saved.txt";
    click(child("savethecomp", "Save"));
    // What is saved is the text at the moment of Save, so both "First" and "More" appear. With no
    // name given, the name line is empty, unlike the one-space separator lines.
    QCOMPARE(data->read("saved.txt"), QByteArray(" \r\nB-task  B-note \r\n \r\n \r\nFirst\r\nMore\r\n \r\n\r\n \r\n"));
    QVERIFY(!Screens::find("savethecomp"));
    QVERIFY(screenVisible("writetheleta"));
    click(child("writetheleta", "Quit"));
    QVERIFY(!Screens::find("writetheleta"));
}

// Exit without saving closes the letter editor and its question only; the composition editor
// opened meanwhile stays, and the save prompt is never shown.
void LetterRoadTest::exitWithoutSavingClosesOnlyItsEditor() {
    openEditor();
    typeAnswer("writetheleta", {"Letter"});
    // A composition editor is open too.
    S.Comptask = 2;
    S.Recno = 1;
    Screens::get("writethecomp")->showModeless();
    click(child("writetheleta", "Quit"));
    click(child("savethecomp", "Quit"));
    QVERIFY(!Screens::find("savethecomp"));
    QVERIFY(!Screens::find("writetheleta"));
    QVERIFY(screenVisible("writethecomp"));
    QCOMPARE(fakes->savePrompt->asked, 0);
}

// A save that writes nothing saves nothing: a text not saved before stays
// unsaved, and the next way out of the editor asks again; a text saved
// before and not changed since stays saved.
void LetterRoadTest::cancelledSaveAsksAgain_data() {
    // Each row fixes whether the text was saved earlier and whether more was typed since, which
    // Save is cancelled, and which way out follows. "asks" is whether the question must appear.
    QTest::addColumn<bool>("savedBefore");   // saved once, then (or not) more typed
    QTest::addColumn<bool>("typedSince");
    QTest::addColumn<QString>("cancelIn");   // the question's Save, or the editor's own
    QTest::addColumn<QString>("wayOut");     // Exit, or the title-bar close
    QTest::addColumn<bool>("asks");
    QTest::newRow("question's Save cancelled, Exit") << false << true << "question" << "Exit" << true;
    QTest::newRow("question's Save cancelled, close") << false << true << "question" << "close" << true;
    QTest::newRow("saved, more typed, question's Save cancelled, Exit")
        << true << true << "question" << "Exit" << true;
    QTest::newRow("editor's Save cancelled, Exit") << false << true << "editor" << "Exit" << true;
    QTest::newRow("saved, more typed, editor's Save cancelled, close") << true << true << "editor" << "close" << true;
    QTest::newRow("saved, editor's Save cancelled, Exit") << true << false << "editor" << "Exit" << false;
}

void LetterRoadTest::cancelledSaveAsksAgain() {
    QFETCH(bool, savedBefore);
    QFETCH(bool, typedSince);
    QFETCH(QString, cancelIn);
    QFETCH(QString, wayOut);
    QFETCH(bool, asks);
    openEditor();
    typeAnswer("writetheleta", {"Letter"});
    if (savedBefore) {
        fakes->savePrompt->answer = data->path() + "letter.txt";
        click(child("writetheleta", "Savetext"));
        QVERIFY(QFile::exists(data->path() + "letter.txt"));
    }
    if (typedSince) typeAnswer("writetheleta", {"", "More"});
    // Read before the cancelled save, so the later comparison proves nothing was written.
    const QByteArray before = data->read("letter.txt");
    // An empty answer makes the fake prompt behave as a cancelled file dialog.
    fakes->savePrompt->answer.clear();
    // The count is taken here so the check below proves the prompt was shown exactly once for the
    // cancelled save.
    const int asked = fakes->savePrompt->asked;
    if (cancelIn == "question") {
        click(child("writetheleta", "Quit"));
        click(child("savethecomp", "Save"));
        QVERIFY(!Screens::find("savethecomp"));
    } else {
        click(child("writetheleta", "Savetext"));
    }
    QCOMPARE(fakes->savePrompt->asked, asked + 1);
    QCOMPARE(data->read("letter.txt"), before);
    // A cancelled save leaves the composition unsaved unless it was saved earlier and nothing has
    // been typed since.
    QCOMPARE(S.Compsaved, !asks);
    QVERIFY(screenVisible("writetheleta"));

    if (wayOut == "Exit") click(child("writetheleta", "Quit"));
    else Screens::find("writetheleta")->close();
    QCOMPARE(screenVisible("savethecomp"), asks);
    QCOMPARE(screenVisible("writetheleta"), asks);
    // The text survives the question; toPlainText joins the typed lines with "\n".
    if (asks) QCOMPARE(answerBox()->toPlainText(), typedSince ? QString("Letter\nMore") : QString("Letter"));
}

// The editor's own Save then its Exit take the question away with it.
void LetterRoadTest::ownSaveTakesTheQuestionAway() {
    // The editor's own Save, used while the question is open, marks the text saved, so the next
    // Exit closes both the editor and the question.
    openEditor();
    typeAnswer("writetheleta", {"Again"});
    click(child("writetheleta", "Quit"));
    QVERIFY(screenVisible("savethecomp"));
    fakes->savePrompt->answer = data->path() + "again.txt";
    click(child("writetheleta", "Savetext"));
    click(child("writetheleta", "Quit"));
    QVERIFY(!Screens::find("writetheleta"));
    QVERIFY(!Screens::find("savethecomp"));
}

// A save that fails keeps everything as it was: the text in the editor, an
// earlier save on disk, and the question at the next Exit.
void LetterRoadTest::failedSaveAsksAgain_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("missing folder") << "no/such/folder.txt" << false;
    QTest::newRow("disk full, over an earlier save") << "letter.txt" << true;
}

// Each row makes the save fail a different way: a folder that does not exist, or a size limit
// while writing over an earlier save.
void LetterRoadTest::failedSaveAsksAgain() {
    QFETCH(QString, target);
    QFETCH(bool, diskFull);
    openEditor();
    const QByteArray earlier(" \r\nAn earlier letter\r\n");
    // The earlier save on disk must survive a failed save over it.
    data->dir.write("letter.txt", earlier);
    typeAnswer("writetheleta", {"Letter", "More"});
    click(child("writetheleta", "Quit"));
    fakes->savePrompt->answer = data->path() + target;
    // Records which modal screens open during the save; only the error screen may appear.
    ModalDriver driver(nullptr);
    {
        std::optional<FileSizeLimit> full;
        // The limit is held in the inner block, so it applies only to the click on Save.
        if (diskFull) full.emplace(16);
        click(child("savethecomp", "Save"));
    }
    QCOMPARE(driver.names, QStringList{"Error"});
    QCOMPARE(S.Errortext, QStringLiteral("Error in saving. Check target drive and directory."));
    QVERIFY(!S.Compsaved);
    // Even when the write over "letter.txt" fails, the old content is left whole.
    QCOMPARE(data->read("letter.txt"), earlier);
    QCOMPARE(answerBox()->toPlainText(), QStringLiteral("Letter\nMore"));
    click(child("writetheleta", "Quit"));
    QVERIFY(screenVisible("savethecomp"));
    QVERIFY(screenVisible("writetheleta"));
}

// Runs every private slot of the test class as a test.
QTEST_MAIN(LetterRoadTest)
#include "tst_letterroad.moc"
