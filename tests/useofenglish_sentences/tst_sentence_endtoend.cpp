// A practice run of each sentence exercise, driven through the real widgets
// from start-up with the random draws scripted: chooser, questions with their
// verdicts, the final score, the review and back to the chooser.
#include "ScriptedRandom.h"
#include "SentenceFixture.h"
#include "core/Holders.h"
#include "core/Intro.h"
#include "core/PictureButton.h"
#include "core/startup.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sentencefixture;

namespace {
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// A missing label yields a marker naming it, so a failure shows which widget was absent, and an
// absent label never equals an expected empty text.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<no %1.%2>").arg(screen, name);
}
bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisible();
}
void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
// The lit colour: a chooser label that is lit is white and bold, as the first checks on the
// chooser expect.
const QColor white(255, 255, 255);
// The unlit colour of the exercise labels, which are also not bold.
const QColor labelBlue(0x76, 0xA3, 0xE7);
}   // namespace

class SentenceEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    // Each test function starts with fresh fakes from a new session, and cleanup ends that session
    // again.
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        session.end();
    }
    void sentenceConversionRun();
    void wordFormationRun();
    void checksAsItsOwnType_data();
    void checksAsItsOwnType();

private:
    // Empty when no sound has been played yet, so comparisons do not fail on an empty list.
    QString lastSound() const { return fakes->sound->played.isEmpty() ? QString() : fakes->sound->played.last(); }
    Fakes* fakes = nullptr;
    TrainerSession session;
};

void SentenceEndToEndTest::sentenceConversionRun() {
    FixtureDir dir;
    QList<Fields> records = conversions("101", 12);
    // The run expects "I Can't come." to be judged right against this altered model, so case, the
    // contraction and the blank before the full stop must not count against it.
    records[4]["Answer1"] = "i cannot come .";   // question 5, asked first
    // The three 102 records come before the 101 records, so the chooser must select records by key
    // rather than take the first ones in the file; 12 records for 101 leave two that are never
    // asked.
    writeRecords(dir, "pracuesc.dat", conversions("102", 3) + records);
    // Sounds are expected under dir.path(), so the data folder becomes the working folder before
    // start-up.
    QDir::setCurrent(dir.path());
    startSystem();

    click(child("Intro", "lblPrac"));
    click(child("Practype", "lbluesc"));
    QVERIFY(screenVisible("uescchoice"));
    QCOMPARE(text("uescchoice", "lblHead3"), QStringLiteral("SENTENCE CONVERSION"));
    QCOMPARE(text("uescchoice", "lblQuit"), QStringLiteral("Back"));
    auto* level1 = childAs<QLabel>("uescchoice", "Label1");
    QCOMPARE(textColor(level1), white);
    QVERIFY(level1->font().bold());
    for (int k = 1; k <= 10; ++k) {
        auto* ex = childAs<QLabel>("uescchoice", QStringLiteral("lblEx%1").arg(k));
        QCOMPARE(textColor(ex), labelBlue);
        QVERIFY(!ex->font().bold());
    }
    // The type menu left its code (8) in Overlabel: the first hover over 8 does nothing.
    auto* ex7 = childAs<QLabel>("uescchoice", "lblEx7");
    auto* ex8 = childAs<QLabel>("uescchoice", "lblEx8");
    // Because 8 is already in Overlabel, this first hover changes nothing; only after hovering 7
    // does hovering 8 light 8 and unlight 7.
    hover(ex8);
    QVERIFY(!ex8->font().bold());
    hover(ex7);
    hover(ex8);
    QVERIFY(ex8->font().bold());
    QVERIFY(!ex7->font().bold());

    // Asked in this order: 5, 2, 7, 1, 3, 4, 6, 8, 9, 10 (11 and 12 never).
    const int order[] = {5, 2, 7, 1, 3, 4, 6, 8, 9, 10};
    QList<double> script;
    // One scripted draw per asked question, built from the record number and the 12 records, in
    // the order the questions are asked.
    for (int q : order) script << ScriptedRandom::pick(q, 12);
    installScriptedRandom(script);
    click(child("uescchoice", "lblEx1"));
    // Choosing an exercise closes the chooser and destroys it.
    QVERIFY(!Screens::find("uescchoice"));
    QVERIFY(screenVisible("uesc"));
    QCOMPARE(text("uesc", "lblExid"), QStringLiteral("LEVEL 1   Exercise 1"));
    QCOMPARE(text("uesc", "lblQuestionnumber"), QStringLiteral("Question 1 of 10"));
    QCOMPARE(S.Exnumber, QStringLiteral("1"));
    QCOMPARE(text("uesc", "Label1"), QStringLiteral("Sentence 5 of 101."));
    // Label2 is the head, a dotted gap, the tail and the key word in brackets.
    QCOMPARE(text("uesc", "Label2"), QStringLiteral("Head 5.......................tail 5.    (WORD5)"));
    QCOMPARE(text("uesc", "lblScore"), QString());
    QCOMPARE(text("uesc", "lblInstruction"),
             QStringLiteral("Complete the second sentence so that it means the same as the first, \n"
                            "using the word given.  (You must not use more than 5 words.)"));
    auto* box = childAs<QLineEdit>("uesc", "Text1");

    // The verdict dialog is handed to whatever the step wants done with it.
    std::function<void(Screen*)> onDialog;
    // The driver sees each dialog as it opens; onDialog is captured by reference, so each later
    // assignment changes what this one driver does.
    ModalDriver driver([&](Screen* d) {
        if (onDialog) onDialog(d);
    });
    const QString verdict = "uesccheck";

    // 1: right at once, Enter to check and Enter to go on.
    typeInto(box, "I Can't come.");
    onDialog = [&](Screen* d) {
        QCOMPARE(text(verdict, "Comment"), QStringLiteral("Correct"));
        QVERIFY(shown(verdict, "imgTick") && !shown(verdict, "imgCross"));
        QCOMPARE(lastSound(), dir.path() + "chimes.wav");
        // While the verdict is showing, the score already counts this question.
        QCOMPARE(text("uesc", "lblScore"), QStringLiteral("Score: 1 out of 1"));
        enter(d);
    };
    enter(box);
    QCOMPARE(text("uesc", "lblQuestionnumber"), QStringLiteral("Question 2 of 10"));
    QCOMPARE(box->text(), QString());

    // 2: wrong; Enter does nothing there; the model is revealed, Enter goes on.
    typeInto(box, "something else");
    onDialog = [&](Screen* d) {
        QCOMPARE(text(verdict, "Comment"), QStringLiteral("Sorry, not correct"));
        QVERIFY(shown(verdict, "imgCross") && !shown(verdict, "imgTick"));
        QCOMPARE(lastSound(), dir.path() + "oopshort.wav");
        enter(d);
        // On a wrong verdict Enter leaves the dialog open and the question unchanged; only
        // seecorrect closes it here.
        QVERIFY(d->isVisible());
        QCOMPARE(text("uesc", "lblQuestionnumber"), QStringLiteral("Question 2 of 10"));
        click(d->findChild<QWidget*>("seecorrect"));
    };
    click(child("uesc", "Check"));
    // After the reveal the box is disabled but keeps the wrong text, and Continue takes the place
    // of Check; the score reads 1 out of 2 because the question counts as asked.
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->text(), QStringLiteral("something else"));
    QVERIFY(shown("uesc", "lblCorrectanswer"));
    QCOMPARE(text("uesc", "lblCorrectanswer"), QStringLiteral("model 2 answer"));
    QVERIFY(shown("uesc", "continue") && !shown("uesc", "Check"));
    QCOMPARE(text("uesc", "lblScore"), QStringLiteral("Score: 1 out of 2"));
    // After a reveal, Enter on the exercise screen itself moves on.
    enter(Screens::find("uesc"));
    QCOMPARE(text("uesc", "lblQuestionnumber"), QStringLiteral("Question 3 of 10"));
    QVERIFY(box->isEnabled() && !shown("uesc", "lblCorrectanswer"));

    // 3: wrong, Try again, then right: one point.
    typeInto(box, "model 7");
    // Try again closes the verdict and leaves the text in an enabled box, so appending " answer"
    // gives "model 7 answer".
    onDialog = [&](Screen* d) { click(d->findChild<QWidget*>("tryagain")); };
    enter(box);
    QCOMPARE(box->text(), QStringLiteral("model 7"));
    QVERIFY(box->isEnabled());
    typeInto(box, " answer");
    onDialog = [&](Screen* d) {
        QCOMPARE(text(verdict, "Comment"), QStringLiteral("Correct"));
        click(d->findChild<QWidget*>("continue"));
    };
    enter(box);
    // Question 3 still earns its point although the first attempt was wrong.
    QCOMPARE(S.Score, 2);

    // 4 to 8 right; 9 and 10 wrong with the model revealed.
    for (int n = 4; n <= 10; ++n) {
        // order[n - 1] is the record asked at step n; for n = 4 that is record 1.
        const int q = order[n - 1];
        QCOMPARE(text("uesc", "lblQuestionnumber"), QStringLiteral("Question %1 of 10").arg(n));
        const bool right = n <= 8;
        // Right answers use the second model with a capital letter, for example "Other 1 answer"
        // at step 4, so the alternative model is accepted and case is ignored; with questions 1, 3
        // and 4 to 8 right the total is 7.
        typeInto(box, right ? QStringLiteral("Other %1 answer").arg(q) : QStringLiteral("no"));
        QString finalScore, finalComment;
        onDialog = [&](Screen* d) {
            if (d->objectName() == "uesccheck") {
                click(d->findChild<QWidget*>(right ? "continue" : "seecorrect"));
                return;
            }
            QCOMPARE(d->objectName(), QStringLiteral("uescfinalscore"));
            finalScore = text("uescfinalscore", "Label1");
            finalComment = text("uescfinalscore", "Label2");
            QCOMPARE(lastSound(), dir.path() + "chimes.wav");
            QVERIFY(!shown("uesc", "continue"));
            click(d->findChild<QWidget*>("continue"));
        };
        enter(box);
        // As with question 2, a revealed answer needs one more Enter on the exercise screen before
        // the next question or the final score.
        if (!right) enter(Screens::find("uesc"));
        if (n == 10) {
            QCOMPARE(finalScore, QStringLiteral("7 out of 10"));
            QCOMPARE(finalComment, QStringLiteral("OK - a pass"));
        }
    }
    // Pending deferred deletions are processed so that the exercise screen is really gone before
    // it is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Screens::find("uesc"));
    QVERIFY(screenVisible("uescreview"));
    QCOMPARE(text("uescreview", "lblQnumber"), QStringLiteral("Question 1 of 10"));
    QCOMPARE(text("uescreview", "Label1"), QStringLiteral("Sentence 5 of 101."));
    // The review writes its score as "7 / 10", not in the exercise's "out of" form.
    QCOMPARE(text("uescreview", "lblScore"), QStringLiteral("Score: 7 / 10"));
    QCOMPARE(text("uescreview", "lblExid"), QStringLiteral("LEVEL 1   Exercise 1"));

    // The ends of the review: the arrow plays the click and stays.
    auto* reviewBox = childAs<QLineEdit>("uescreview", "Text1");
    QCOMPARE(reviewBox->text(), QStringLiteral("I Can't come."));
    // The review must be the active window for focusWidget to report the focus inside it.
    QApplication::setActiveWindow(Screens::find("uescreview"));
    QCOMPARE(QApplication::focusWidget(), reviewBox);   // where Enter steps on
    int sounds = int(fakes->sound->played.size());
    // At the first question, Previous plays the click sound but stays on question 1.
    click(child("uescreview", "Previousq"));
    QCOMPARE(fakes->sound->played.size(), sounds + 1);
    QCOMPARE(lastSound(), dir.path() + "start.wav");
    QCOMPARE(text("uescreview", "lblQnumber"), QStringLiteral("Question 1 of 10"));

    // Question 2 was revealed: cross and model. Question 3 was right after Try again: tick.
    click(child("uescreview", "Image2"));
    QCOMPARE(text("uescreview", "lblQnumber"), QStringLiteral("Question 2 of 10"));
    QVERIFY(shown("uescreview", "lblAnswer"));
    QCOMPARE(text("uescreview", "lblAnswer"), QStringLiteral("model 2 answer"));
    const QImage cross = holderPicture("uepics", "wrong").toImage();
    const QImage tick = holderPicture("uepics", "right").toImage();
    // Image4 shows the cross for question 2 because its answer was revealed.
    QCOMPARE(childAs<QLabel>("uescreview", "Image4")->pixmap().toImage(), cross);
    // An edit survives Next and Previous; the marks stay.
    reviewBox->setText("my second thought");
    enter(reviewBox);
    QCOMPARE(text("uescreview", "lblQnumber"), QStringLiteral("Question 3 of 10"));
    QCOMPARE(childAs<QLabel>("uescreview", "Image4")->pixmap().toImage(), tick);
    QVERIFY(!shown("uescreview", "lblAnswer"));
    click(child("uescreview", "Previousq"));
    QCOMPARE(reviewBox->text(), QStringLiteral("my second thought"));
    QCOMPARE(childAs<QLabel>("uescreview", "Image4")->pixmap().toImage(), cross);
    // S.Marked is indexed by record number; record 2 was answered wrongly, and editing in the
    // review changes neither that mark nor the score of 7.
    QVERIFY(!S.Marked[2]);
    QCOMPARE(S.Score, 7);

    // Eight clicks on the next arrow take the review from question 2 to question 10.
    for (int n = 3; n <= 10; ++n) click(child("uescreview", "Image2"));
    QCOMPARE(text("uescreview", "lblQnumber"), QStringLiteral("Question 10 of 10"));
    sounds = int(fakes->sound->played.size());
    // At the end the next arrow has no roll or down look.
    auto* next = childAs<PictureButton>("uescreview", "Image2");
    hover(next);
    QCOMPARE(next->look(), PictureButton::Normal);
    press(next);
    QCOMPARE(next->look(), PictureButton::Normal);
    release(next);
    enter(reviewBox);
    // Two more sounds after the count was taken, the last one the click, and the review stays on
    // question 10.
    QCOMPARE(fakes->sound->played.size(), sounds + 2);
    QCOMPARE(lastSound(), dir.path() + "start.wav");
    QCOMPARE(text("uescreview", "lblQnumber"), QStringLiteral("Question 10 of 10"));

    click(child("uescreview", "Quit"));
    QVERIFY(!Screens::find("uescreview"));
    QVERIFY(screenVisible("uescchoice"));
    // After the review, the chooser again shows level 1 and exercise 1 lit.
    for (const char* name : {"Label1", "lblEx1"}) {
        auto* l = childAs<QLabel>("uescchoice", name);
        QCOMPARE(textColor(l), white);
        QVERIFY(l->font().bold());
    }
}

void SentenceEndToEndTest::wordFormationRun() {
    FixtureDir dir;
    QList<Fields> records = formations("203", 2);
    // The model is stored in capitals, and the typed answer has blanks around it; both are still
    // expected to be judged correct.
    records[0]["Answer"] = "HAPPINESS";
    writeRecords(dir, "pracuewb.dat", records);
    QDir::setCurrent(dir.path());
    startSystem();
    click(child("Intro", "lblPrac"));
    click(child("Practype", "lbluewb"));
    QVERIFY(screenVisible("uewbchoice"));
    // This chooser's quit label reads "Close", while the conversion chooser's reads "Back".
    QCOMPARE(text("uewbchoice", "lblQuit"), QStringLiteral("Close"));
    QCOMPARE(text("uewbchoice", "lblHead3"), QStringLiteral("WORD FORMATION"));

    // Two draws: record 1 is asked first, then record 2.
    installScriptedRandom({ScriptedRandom::pick(1, 2), ScriptedRandom::pick(2, 2)});
    // Level 2 is chosen before exercise 3, which gives the key 203 written above and the Level and
    // Exnumber checked at the end.
    click(child("uewbchoice", "Label2"));
    click(child("uewbchoice", "lblEx3"));
    QVERIFY(screenVisible("uewb"));
    QCOMPARE(text("uewb", "Label3"), QStringLiteral("Question 1 of 2"));
    QCOMPARE(text("uewb", "Label2"), QStringLiteral("STEM1"));
    auto* box = childAs<QLineEdit>("uewb", "Text1");

    std::function<void(Screen*)> onDialog;
    ModalDriver driver([&](Screen* d) {
        if (onDialog) onDialog(d);
    });
    typeInto(box, "  HAPPINESS ");
    QString comment;
    onDialog = [&](Screen* d) {
        // Word formation uses the same verdict dialog as sentence conversion.
        comment = text("uesccheck", "Comment");
        enter(d);
    };
    enter(box);
    QCOMPARE(comment, QStringLiteral("Correct"));
    QCOMPARE(text("uewb", "Label3"), QStringLiteral("Question 2 of 2"));

    typeInto(box, "formation");
    QString finalScore;
    onDialog = [&](Screen* d) {
        if (d->objectName() == "uesccheck") {
            click(d->findChild<QWidget*>("seecorrect"));
            return;
        }
        finalScore = text("uescfinalscore", "Label1");
        enter(d);
    };
    enter(box);
    // Unlike conversion, the revealed model here has the "Correct answer: " prefix.
    QCOMPARE(text("uewb", "lblCorrectanswer"), QStringLiteral("Correct answer: form2"));
    QVERIFY(!box->isEnabled());
    // Enter on the screen after the reveal leads to the final score and then the review.
    enter(Screens::find("uewb"));
    QCOMPARE(finalScore, QStringLiteral("1 out of 2"));
    QVERIFY(screenVisible("uewbreview"));
    auto* reviewBox = childAs<QLineEdit>("uewbreview", "Text1");
    // The review shows the first answer trimmed and in lower case, not as it was typed.
    QCOMPARE(reviewBox->text(), QStringLiteral("happiness"));
    QVERIFY(!reviewBox->isEnabled());
    QVERIFY(!shown("uewbreview", "lblAnswer"));
    // Enter steps on from where the review opens: its box takes no input,
    // so the focus is on the next arrow.
    QApplication::setActiveWindow(Screens::find("uewbreview"));
    QWidget* opening = QApplication::focusWidget();
    QVERIFY(opening);
    QCOMPARE(opening->objectName(), QStringLiteral("Image2"));
    enter(opening);
    QCOMPARE(text("uewbreview", "lblQnumber"), QStringLiteral("Question 2 of 2"));
    QCOMPARE(text("uewbreview", "lblAnswer"), QStringLiteral("Correct answer: form2"));
    QCOMPARE(reviewBox->text(), QStringLiteral("formation"));
    click(child("uewbreview", "Quit"));
    QVERIFY(screenVisible("uewbchoice"));
    QCOMPARE(S.Level, QStringLiteral("2"));
    QCOMPARE(S.Exnumber, QStringLiteral("3"));
}

// The type menu stays open under the exercise; another type chosen there
// meanwhile does not change what Check and Continue of this screen judge.
void SentenceEndToEndTest::checksAsItsOwnType_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QString>("answer");
    QTest::newRow("sentence conversion") << "uesc" << "pracuesc.dat" << "model 1 answer";
    QTest::newRow("word formation") << "uewb" << "pracuewb.dat" << "form1";
}

void SentenceEndToEndTest::checksAsItsOwnType() {
    QFETCH(QString, screen);
    QFETCH(QString, dataFile);
    QFETCH(QString, answer);
    FixtureDir dir;
    // One question of the screen's own type, so a single right answer ends the exercise.
    writeRecords(dir, dataFile, screen == "uesc" ? conversions("101", 1) : formations("101", 1));
    QDir::setCurrent(dir.path());
    startSystem();
    click(child("Intro", "lblPrac"));
    // Builds the type menu's label name from the screen name, such as lbluesc or lbluewb.
    click(child("Practype", "lbl" + screen));
    click(child(screen + "choice", "Label1"));
    click(child(screen + "choice", "lblEx1"));
    QVERIFY(screenVisible(screen));
    // Choosing the reading type on the menu that is still open sets S.Extype to 2 while this
    // exercise is still showing.
    click(child("Practype", "lblrcmc"));
    QCOMPARE(S.Extype, 2);

    QString comment;
    QStringList dialogs;
    // Every dialog is recorded by name and closed through its continue button.
    ModalDriver driver([&](Screen* d) {
        dialogs << d->objectName();
        if (d->objectName() == "uesccheck") comment = text("uesccheck", "Comment");
        click(d->findChild<QWidget*>("continue"));
    });
    typeInto(child(screen, "Text1"), answer);
    enter(child(screen, "Text1"));
    QCOMPARE(comment, QStringLiteral("Correct"));
    // The one question answered: the final score of this type follows.
    QCOMPARE(dialogs, (QStringList{"uesccheck", "uescfinalscore"}));
    QVERIFY(screenVisible(screen + "review"));
}

QTEST_MAIN(SentenceEndToEndTest)
#include "tst_sentence_endtoend.moc"
