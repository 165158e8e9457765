// The choosers' failures and lighting, the screens' load failure, and the
// ways out of the verdict and final-score dialogs that are not their buttons.
#include "DataFiles.h"
#include "ScriptedRandom.h"
#include "SentenceFixture.h"
#include "core/PictureButton.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sentencefixture;

namespace {
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<no %1.%2>").arg(screen, name);
}
bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisible();
}
// Lit needs both a bold font and white text; a missing label is never lit.
bool lit(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l && l->font().bold() && l->palette().color(QPalette::WindowText) == QColor(255, 255, 255);
}
void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

// Type 10 opens the word formation chooser; any other type opens the conversion chooser.
void openChooser(int extype, const QString& datadir) {
    enterChooser(extype, datadir);
    Screens::get(extype == 10 ? "uewbchoice" : "uescchoice")->showModeless();
}
}   // namespace

class SentenceChooserTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fakes = &resetAll(); }

    void loadingFailures_data();
    void loadingFailures();
    void oneQuestion();
    void levelsAndBack();
    void loadFailure_data();
    void loadFailure();
    void verdictClosedByTheWindow();
    void finalScoreClosedByTheWindow();

private:
    Fakes* fakes = nullptr;
};

void SentenceChooserTest::loadingFailures_data() {
    QTest::addColumn<QString>("file");   // what the data file holds
    QTest::addColumn<int>("exercise");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("errorShown");
    QTest::addColumn<bool>("opened");
    // Rows: three records under another key, no file, 21 records under the right key, and an Id
    // padded with blanks that still matches key 105.
    QTest::newRow("no record with the key") << "102 x3" << 1 << 2 << true << false;
    QTest::newRow("no data file") << "" << 1 << 2 << true << false;
    QTest::newRow("21 records") << "101 x21" << 1 << 1 << false << false;
    QTest::newRow("Id with blanks round it") << "  105 " << 5 << 0 << false << true;
}

void SentenceChooserTest::loadingFailures() {
    QFETCH(QString, file);
    QFETCH(int, exercise);
    QFETCH(int, beeps);
    QFETCH(bool, errorShown);
    QFETCH(bool, opened);
    FixtureDir dir;
    // Any other non-empty file column is used as the Id of two records.
    if (file == "102 x3") writeRecords(dir, "pracuesc.dat", conversions("102", 3));
    else if (file == "101 x21") writeRecords(dir, "pracuesc.dat", conversions("101", 21));
    else if (!file.isEmpty()) writeRecords(dir, "pracuesc.dat", conversions(file, 2));
    openChooser(8, dir.path());
    // A score set before the click shows that every choice resets it to 0, even when loading
    // fails.
    S.Score = 4;
    click(child("uescchoice", QStringLiteral("lblEx%1").arg(exercise)));
    QCOMPARE(fakes->beeper->count, beeps);
    QCOMPARE(screenVisible("Error"), errorShown);
    if (errorShown) QCOMPARE(S.Errortext, QStringLiteral("No file"));
    QCOMPARE(screenVisible("uesc"), opened);
    QCOMPARE(screenVisible("uescchoice"), !opened);
    QCOMPARE(S.Score, 0);
    // A missing data file must not be created by the failed load.
    if (file.isEmpty()) QVERIFY(!QFile::exists(dir.path() + "pracuesc.dat"));
    if (opened) return;
    // The chooser stays usable: a level click lights the level.
    if (Screen* e = Screens::find("Error")) Screens::destroy(e);
    click(child("uescchoice", "Label3"));
    QVERIFY(lit("uescchoice", "Label3"));
    QCOMPARE(S.Level, QStringLiteral("3"));
}

void SentenceChooserTest::oneQuestion() {
    FixtureDir dir;
    writeRecords(dir, "pracuesc.dat", conversions("101", 1));
    openChooser(8, dir.path());
    click(child("uescchoice", "lblEx1"));
    QCOMPARE(text("uesc", "lblQuestionnumber"), QStringLiteral("Question 1 of 1"));
    typeInto(child("uesc", "Text1"), "model 1 answer");
    QString score, comment;
    ModalDriver driver([&](Screen* d) {
        if (d->objectName() == "uescfinalscore") {
            score = text("uescfinalscore", "Label1");
            comment = text("uescfinalscore", "Label2");
        }
        enter(d);
    });
    click(child("uesc", "Check"));
    QCOMPARE(driver.names, (QStringList{"uesccheck", "uescfinalscore"}));
    // A full score gets "Well done!" and fanfare1.wav, where 7 out of 10 got "OK - a pass" and
    // chimes.wav.
    QCOMPARE(score, QStringLiteral("1 out of 1"));
    QCOMPARE(comment, QStringLiteral("Well done!"));
    QCOMPARE(fakes->sound->played.last(), dir.path() + "fanfare1.wav");
    QVERIFY(screenVisible("uescreview"));
}

void SentenceChooserTest::levelsAndBack() {
    FixtureDir dir;
    writeRecords(dir, "pracuewb.dat", formations("101", 3));
    enterChooser(10, dir.path());
    S.Level = "3";
    // On show, the chooser lights the remembered level and exercise.
    S.Exnumber = "10";   // back from exercise 10 of level 3
    Screens::get("uewbchoice")->showModeless();
    QVERIFY(lit("uewbchoice", "Label3") && lit("uewbchoice", "lblEx10"));
    // A level click keeps the old exercise lit and leaves "0".
    click(child("uewbchoice", "Label1"));
    QVERIFY(lit("uewbchoice", "Label1") && !lit("uewbchoice", "Label3"));
    QVERIFY(lit("uewbchoice", "lblEx10"));
    QCOMPARE(S.Exnumber, QStringLiteral("0"));
    hover(child("uewbchoice", "lblEx2"));
    QVERIFY(!lit("uewbchoice", "lblEx10"));
    const int sounds = int(fakes->sound->played.size());
    // Quit clears Exnumber and resets Level to "1" without playing any sound.
    click(child("uewbchoice", "Quit"));
    QVERIFY(!Screens::find("uewbchoice"));
    QCOMPARE(S.Exnumber, QString());
    QCOMPARE(S.Level, QStringLiteral("1"));
    QCOMPARE(fakes->sound->played.size(), sounds);
}

void SentenceChooserTest::loadFailure_data() {
    QTest::addColumn<int>("extype");
    QTest::addColumn<int>("recno");
    QTest::addColumn<int>("mode");
    // Each row makes one value unusable for the screen, with the record counts set to one below.
    QTest::newRow("uewb, Recno 0") << 10 << 0 << 1;
    QTest::newRow("uewb, Recno 21") << 10 << 21 << 1;
    QTest::newRow("uewb, Mode outside its table") << 10 << 1 << 7;
    QTest::newRow("uesc, Recno -1") << 8 << -1 << 1;
}

void SentenceChooserTest::loadFailure() {
    QFETCH(int, extype);
    QFETCH(int, recno);
    QFETCH(int, mode);
    FixtureDir dir;
    enterChooser(extype, dir.path());
    S.Level = "1";
    S.Exnumber = "01";
    // With one record counted, only the Recno or Mode value of the row can make the load fail.
    S.Numrecs = S.Numquestions = S.Itemcount = 1;
    S.Recno = recno;
    S.Mode = mode;
    const QString name = extype == 10 ? "uewb" : "uesc";
    Screens::get(name)->showModeless();
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(text(name, "lblExid"), QStringLiteral("ERROR"));
    QCOMPARE(text(name, "lblInstruction"), QStringLiteral("NO QUESTION"));
    for (const char* gone : {"Help", "Check", "continue"}) QVERIFY(!shown(name, gone));
    for (const char* kept : {"Quit", "lblHelp", "lblCheck"}) QVERIFY(shown(name, kept));
    // Enter marks nothing: no dialog, nothing written.
    ModalDriver driver({});
    enter(Screens::find(name));
    QCOMPARE(driver.shown, 0);
    click(child(name, "Quit"));
    QVERIFY(screenVisible(extype == 10 ? "uewbchoice" : "uescchoice"));
}

void SentenceChooserTest::verdictClosedByTheWindow() {
    FixtureDir dir;
    writeRecords(dir, "pracuesc.dat", conversions("101", 3));
    openChooser(8, dir.path());
    // Record 2 of 3 is drawn for the first question.
    installScriptedRandom({ScriptedRandom::pick(2, 3)});
    click(child("uescchoice", "lblEx1"));
    auto* box = childAs<QLineEdit>("uesc", "Text1");
    typeInto(box, "model 2 answer");
    // Right, then the window closed; right again, then Escape: one point, same question.
    ModalDriver closer([](Screen* d) { d->close(); });
    enter(box);
    {
        ModalDriver escaper([](Screen* d) { QTest::keyClick(d, Qt::Key_Escape); });
        enter(box);
    }
    // Closing the verdict by the window or by Escape keeps the same question, and the second right
    // answer adds no second point.
    QCOMPARE(S.Score, 1);
    // The mark is indexed by record number, and record 2 is the question asked here.
    QVERIFY(S.Marked[2]);
    QCOMPARE(text("uesc", "lblQuestionnumber"), QStringLiteral("Question 1 of 3"));
    QVERIFY(box->isEnabled() && shown("uesc", "Check"));
    QCOMPARE(box->text(), QStringLiteral("model 2 answer"));
    // A later wrong answer takes the mark away but keeps the point.
    box->setText("wrong");
    {
        ModalDriver closer2([](Screen* d) { d->close(); });
        enter(box);
    }
    // The question is still counted once, so the label reads 1 out of 1.
    QVERIFY(!S.Marked[2]);
    QCOMPARE(S.Score, 1);
    QCOMPARE(text("uesc", "lblScore"), QStringLiteral("Score: 1 out of 1"));
}

void SentenceChooserTest::finalScoreClosedByTheWindow() {
    FixtureDir dir;
    writeRecords(dir, "pracuewb.dat", formations("101", 1));
    openChooser(10, dir.path());
    click(child("uewbchoice", "lblEx1"));
    typeInto(child("uewb", "Text1"), "form1");
    // The verdict is accepted with Enter and the final score is closed by its window; the exercise
    // still ends in the review.
    ModalDriver driver([](Screen* d) {
        if (d->objectName() == "uesccheck") enter(d);
        else d->close();
    });
    enter(child("uewb", "Text1"));
    QCOMPARE(driver.names, (QStringList{"uesccheck", "uescfinalscore"}));
    QVERIFY(!Screens::find("uewb"));
    QVERIFY(!Screens::find("uescfinalscore"));
    QVERIFY(screenVisible("uewbreview"));
    QCOMPARE(S.Itemindex, 1);
}

QTEST_MAIN(SentenceChooserTest)
#include "tst_sentencechooser.moc"
