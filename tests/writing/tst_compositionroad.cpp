// The composition road: the subject browser of a type, its printed list,
// and the composition editor on the subject shown.
#include "WritingFixture.h"
#include "core/PictureButton.h"
#include "writing/seecomptitle.h"
#include "writing/writethecomp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace writingfixture;

namespace {
// Returns "<missing>" when the label is absent, so a wrong name fails the comparison instead of
// dereferencing null.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
// Unchecked cast: this is valid only while the browser screen exists, and the result is null once
// it has closed.
seecomptitle* browser() { return static_cast<seecomptitle*>(Screens::find("seecomptitle")); }

// Typed as a keyboard (or an input method) gives it: one key a character, a
// pair of surrogates together. QTest::keyClicks passes only Latin-1 letters.
void typeLetters(QWidget* w, const QString& text) {
    w->setFocus();
    for (qsizetype k = 0; k < text.size(); ++k) {
        // Two units are sent together only when a high surrogate has a following unit; in "a😀",
        // for example, "a" goes alone, then both halves of the emoji.
        const qsizetype n = text.at(k).isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(k, n), Qt::NoModifier);
        // Skips the low surrogate that has already been sent with its pair.
        k += n - 1;
    }
}
}

class CompositionRoadTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &resetAll();
        // The Help button of the browser opens "infocomp", so an empty screen stands in for it.
        standIn("infocomp");
    }

    void browseAndStep();
    void printedList();
    void writeOnThree();
    void lettersOutsideTheCodePage();
    void subjectCodes_data();
    void subjectCodes();
    void eleventhSubjectFailsTheLoad();
    void browserKeepsItsSubjects();
    void printFailures_data();
    void printFailures();
    void help();

private:
    void open(const QList<Comp>& recs, int comptask = 2, const QString& comptype = "nar");
    Fakes* fakes = nullptr;
    std::unique_ptr<WritingData> data;
};

// Replaces any earlier data folder, and runs chooseType after enterWriting because enterWriting
// sets Comptask back to 0.
void CompositionRoadTest::open(const QList<Comp>& recs, int comptask, const QString& comptype) {
    data = std::make_unique<WritingData>(recs);
    enterWriting(data->path());
    chooseType(comptask, comptype);
    Screens::get("seecomptitle")->showModeless();
}

// Three "nar" subjects with an "art" record between them, so the narrative browser shows A, B and
// C at positions 1 to 3.
const QList<Comp> road = {{"nar", "A", "a-note"}, {"art", "X", ""}, {"nar", "B", ""}, {"nar", "C", "C-note"}};

void CompositionRoadTest::browseAndStep() {
    open(road);
    QVERIFY(!browser()->loadFailed());
    QCOMPARE(text("seecomptitle", "lblHead3"), QStringLiteral("NARRATIVE"));
    QCOMPARE(text("seecomptitle", "Label1"), QStringLiteral("A"));
    QCOMPARE(text("seecomptitle", "lblTopicno"), QStringLiteral("Subject number: 1"));
    QCOMPARE(S.Titles[2], QStringLiteral("B"));   // no trailing blank here

    // Back at 1: the click only.
    click(child("seecomptitle", "Previousq"));
    // Previous at position 1 only plays the click and does not move.
    QCOMPARE(fakes->sound->played, QStringList{S.Dir2 + "start.wav"});
    QCOMPARE(fakes->sound->closes, 1);
    QCOMPARE(browser()->position(), 1);
    hover(child("seecomptitle", "Previousq"));
    QCOMPARE(static_cast<PictureButton*>(child("seecomptitle", "Previousq"))->look(), PictureButton::Normal);

    click(child("seecomptitle", "Following"));
    QCOMPARE(text("seecomptitle", "Label1"), QStringLiteral("B"));
    // The note label is hidden for a subject without a note, as B, and shown for C.
    QVERIFY(!child("seecomptitle", "Label2")->isVisible());
    click(child("seecomptitle", "Following"));
    QVERIFY(child("seecomptitle", "Label2")->isVisible());
    QCOMPARE(text("seecomptitle", "Label2"), QStringLiteral("C-note"));
    click(child("seecomptitle", "Following"));
    QCOMPARE(browser()->position(), 4);
    QCOMPARE(S.Recno, 4);
    QCOMPARE(text("seecomptitle", "Label1"), QString());
    // At position 4, past the last subject, the title is empty while the number label still reads
    // 3.
    QCOMPARE(text("seecomptitle", "lblTopicno"), QStringLiteral("Subject number: 3"));
    for (int k = 0; k < 8; ++k) click(child("seecomptitle", "Following"));
    QCOMPARE(browser()->position(), 10);
    // From 4, six clicks reach 10 silently; the two further clicks each play a sound, which with
    // the earlier one from Previous makes 3.
    QCOMPARE(fakes->sound->played.size(), 3);   // two clicks past 10
}

void CompositionRoadTest::printedList() {
    open(road);
    click(child("seecomptitle", "Printlist"));
    QVERIFY(buttonsAtRest("seecomptitle"));
    const QStringList lines = fakes->printer->lines();
    QCOMPARE(lines.mid(0, 4), (QStringList{"", "", "COMPOSITION TITLES (NARRATIVE)", ""}));
    const QString words = "(Your answer should be between 120 and 180 words.)";
    // Each entry is number, ". ", title, " ", note, two blanks, word range and three blanks: B has
    // no note and gives "2. B   ", while an empty tenth slot gives "10.    ".
    const int two = int(lines.indexOf("2. B   " + words + "   "));
    QVERIFY(two > 0);
    // Each entry is followed by two empty lines.
    QCOMPARE(lines.mid(two + 1, 2), (QStringList{"", ""}));
    QCOMPARE(lines.at(4), "1. A a-note  " + words + "   ");
    QVERIFY(lines.contains("10.    " + words + "   "));
    const QStringList ev = fakes->printer->events;
    // Bold is switched off only after the heading has been printed.
    QVERIFY(ev.indexOf("line: COMPOSITION TITLES (NARRATIVE)") < ev.indexOf("bold off"));
    QCOMPARE(ev.last(), QStringLiteral("end"));
    QVERIFY(!Screens::find("Error"));
}

void CompositionRoadTest::writeOnThree() {
    open(road);
    click(child("seecomptitle", "Following"));
    click(child("seecomptitle", "Following"));
    S.Comptext = "left over";
    // Writing on position 3 closes the browser, opens the editor on C, clears the leftover text
    // and starts out counted as saved.
    click(child("seecomptitle", "Writenow"));
    QVERIFY(!Screens::find("seecomptitle"));
    QVERIFY(screenVisible("writethecomp"));
    QVERIFY(S.Comptext.isEmpty());
    QCOMPARE(text("writethecomp", "Label2"), QStringLiteral("C"));
    QCOMPARE(text("writethecomp", "Label3"), QStringLiteral("C-note"));
    QCOMPARE(text("writethecomp", "lblHead3"), QStringLiteral("NARRATIVE"));
    QCOMPARE(text("writethecomp", "lblName"), QStringLiteral("Write your name here:"));
    QVERIFY(!child("writethecomp", "RichTextBox1")->isVisible());
    QVERIFY(!child("writethecomp", "txtTitle")->isVisible());
    QVERIFY(S.Compsaved);

    auto* box = childAs<QPlainTextEdit>("writethecomp", "Text2");
    box->setFocus();
    QTest::keyClicks(box, "Text");
    QTest::keyClick(box, Qt::Key_Return);
    // Any typing marks the composition as unsaved.
    QVERIFY(!S.Compsaved);
    typeInto(child("writethecomp", "txtName"), "N");
    fakes->savePrompt->answer = data->path() + "comp.txt";
    click(child("writethecomp", "Savetext"));
    // The title and note are joined by a space, the text comes after, and the name is near the
    // end, all with CRLF line ends.
    QCOMPARE(data->read("comp.txt"), QByteArray(" \r\nC C-note\r\n \r\nText\r\n\r\n \r\n \r\nN\r\n \r\n"));
    QCOMPARE(S.Comptasktitle, QStringLiteral("C C-note"));

    // Saved again onto a full disk: the earlier save stays, the text stays,
    // and Exit still asks.
    QTest::keyClicks(box, "More");
    const QByteArray earlier = data->read("comp.txt");
    // With no handler, the driver only records the names of modal screens that open.
    ModalDriver driver(nullptr);
    {
        // While this object lives the save cannot complete; its scope ends before the file is read
        // back.
        FileSizeLimit full(20);
        click(child("writethecomp", "Savetext"));
    }
    QCOMPARE(driver.names, QStringList{"Error"});
    QCOMPARE(S.Errortext, QStringLiteral("Error in saving. Check target drive and directory."));
    QCOMPARE(data->read("comp.txt"), earlier);
    QVERIFY(!S.Compsaved);
    QCOMPARE(box->toPlainText(), QStringLiteral("Text\nMore"));
    // Quitting with unsaved text opens the save prompt over the editor, which remains open.
    click(child("writethecomp", "Quit"));
    QVERIFY(screenVisible("savethecomp"));
    QVERIFY(screenVisible("writethecomp"));
}

// Letters the code page lacks, typed in the editor, are in the saved file
// (UTF-8 then) and on the printer as they were typed.
void CompositionRoadTest::lettersOutsideTheCodePage() {
    open(road);
    click(child("seecomptitle", "Writenow"));
    // The letters lie outside Latin-1, and the emoji is a surrogate pair, which is why typeLetters
    // is used instead of keyClicks.
    const QString story = QString::fromUtf8("We met at the caf\u00e9 in \u0141\u00f3d\u017a \U0001F600");
    typeLetters(child("writethecomp", "Text2"), story);
    typeLetters(child("writethecomp", "txtName"), QString::fromUtf8("Micha\u0142"));
    QCOMPARE(childAs<QPlainTextEdit>("writethecomp", "Text2")->toPlainText(), story);
    fakes->savePrompt->answer = data->path() + "comp.txt";
    click(child("writethecomp", "Savetext"));
    QVERIFY(!Screens::find("Error"));
    // The saved text begins with a UTF-8 byte order mark; A and its note appear because no step
    // moved off position 1.
    QCOMPARE(data->read("comp.txt"),
             "\xEF\xBB\xBF \r\nA a-note\r\n \r\n" + story.toUtf8() + QByteArray("\r\n \r\n \r\nMicha\xC5\x82\r\n \r\n"));

    click(child("writethecomp", "Printtext"));
    QVERIFY(!Screens::find("Error"));
    const QStringList lines = fakes->printer->lines();
    QVERIFY2(lines.contains(story), qPrintable(lines.join('|')));
    QVERIFY(lines.contains(QString::fromUtf8("Micha\u0142")));
}

void CompositionRoadTest::subjectCodes_data() {
    QTest::addColumn<QList<Comp>>("records");
    QTest::addColumn<QStringList>("subjects");   // positions 1..3
    // Only records whose code matches fill positions, in file order, so "art" is skipped and
    // position 3 stays empty.
    QTest::newRow("file order decides") << QList<Comp>{{"nar", "1", ""}, {"art", "x", ""}, {"nar", "3", ""}}
                                        << QStringList{"1", "3", ""};
    // Codes must match exactly in case and length; only the blanks around a code are ignored, as
    // the next row shows.
    QTest::newRow("case or a letter more: no match")
        << QList<Comp>{{"Nar", "x", ""}, {"narr", "y", ""}, {"na", "z", ""}, {"nar", "ok", ""}}
        << QStringList{"ok", "", ""};
    QTest::newRow("blanks around the code: a match") << QList<Comp>{{" nar ", "ok", ""}} << QStringList{"ok", "", ""};
    QTest::newRow("no subject is no failure") << QList<Comp>{{"art", "x", ""}} << QStringList{"", "", ""};
}

void CompositionRoadTest::subjectCodes() {
    QFETCH(QList<Comp>, records);
    QFETCH(QStringList, subjects);
    // Presetting every title shows that the load overwrites all positions, the empty ones
    // included.
    for (int k = 1; k <= 10; ++k) S.Titles[k] = "earlier";
    open(records);
    QVERIFY(!browser()->loadFailed());
    QCOMPARE((QStringList{S.Titles[1], S.Titles[2], S.Titles[3]}), subjects);
    QCOMPARE(fakes->beeper->count, 0);
}

void CompositionRoadTest::eleventhSubjectFailsTheLoad() {
    QList<Comp> recs;
    // Eleven matching records are one more than the ten positions, and that fails the load.
    for (int k = 1; k <= 11; ++k) recs << Comp{"nar", QStringLiteral("S%1").arg(k), ""};
    open(recs);
    QVERIFY(browser()->loadFailed());
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(text("seecomptitle", "lblInstruction1"), QStringLiteral("ERROR - NO TEXT"));
    QCOMPARE(text("seecomptitle", "lblTopicno"), QString());
    for (const char* name : {"Writenow", "Previousq", "Following", "Printlist", "Help"})
        QVERIFY2(!child("seecomptitle", name)->isVisible(), name);
    QVERIFY(child("seecomptitle", "Quit")->isVisible());
    // After the failure the cursor is back to the arrow.
    QCOMPARE(browser()->cursor().shape(), Qt::ArrowCursor);
}

void CompositionRoadTest::browserKeepsItsSubjects() {
    open(road);
    click(child("seecomptitle", "Following"));
    // The samples road rewrites the shared task state meanwhile.
    S.Recno = 3;
    S.Comptask = 1;
    S.Comptype = "leta";
    for (int k = 1; k <= 10; ++k) S.Titles[k] = "sample";
    click(child("seecomptitle", "Writenow"));
    QCOMPARE(S.Recno, 2);
    QCOMPARE(S.Comptask, 2);
    QCOMPARE(S.Comptype, QStringLiteral("nar"));
    QCOMPARE(text("writethecomp", "Label2"), QStringLiteral("B"));
    QCOMPARE(text("writethecomp", "lblHead3"), QStringLiteral("NARRATIVE"));
}

void CompositionRoadTest::printFailures_data() {
    QTest::addColumn<bool>("editor");
    QTest::newRow("list") << false;
    QTest::newRow("editor") << true;
}

void CompositionRoadTest::printFailures() {
    QFETCH(bool, editor);
    open(road);
    if (editor) click(child("seecomptitle", "Writenow"));
    // Both print routes must end with the Error screen, a beep, the buttons at rest and the arrow
    // cursor.
    fakes->printer->failing = true;
    const QString screen = editor ? "writethecomp" : "seecomptitle";
    click(child(screen, editor ? "Printtext" : "Printlist"));
    QVERIFY(buttonsAtRest(screen));
    QVERIFY(screenVisible("Error"));
    QCOMPARE(S.Errortext, QStringLiteral("Printing error. You may need to reconfigure your printer."));
    QVERIFY(fakes->beeper->count >= 1);
    QCOMPARE(Screens::find(screen)->cursor().shape(), Qt::ArrowCursor);
}

void CompositionRoadTest::help() {
    open(road);
    click(child("seecomptitle", "Help"));
    QCOMPARE(S.Helpname, QStringLiteral("helpnar"));
    // 23 comes from chooseType: 21 plus Comptask 2.
    QCOMPARE(S.Helptopic, 23);
    QVERIFY(screenVisible("infocomp"));
    click(child("seecomptitle", "Writenow"));
    click(child("writethecomp", "Help"));
    QCOMPARE(S.Helpname, QStringLiteral("helpwrite"));
}

QTEST_MAIN(CompositionRoadTest)
#include "tst_compositionroad.moc"
