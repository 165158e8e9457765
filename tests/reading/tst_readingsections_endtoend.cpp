// The practice road of Headings, Text reconstruction and Matching, driven
// through the real widgets from start-up in a folder of their own: main menu,
// "practice exercises", the type, level 1, an exercise; answers typed and
// checked; the result dialog's buttons; the answers shown.
#include "SectionsFixture.h"
#include "core/Colors.h"
#include "core/Intro.h"
#include "core/PictureButton.h"
#include "core/startup.h"
#include "reading/rc2check.h"
#include "reading/rchecheck.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sectionsfixture;

namespace {
// Reads the colour a label draws its text in; the checks compare it with red for a wrong or
// missing answer and with the application's default for a right one.
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QLabel* label(const QString& screen, const QString& name) { return childAs<QLabel>(screen, name); }

// From the main menu to exercise n of level 1 of the type on menu label typeLabel.
void choose(const QString& typeLabel, int n) {
    // A failed QVERIFY or QCOMPARE here returns from choose only; the test that called it carries
    // on but is already recorded as failed.
    click(child("Intro", "lblPrac"));
    QVERIFY(screenVisible("Practype"));
    click(child("Practype", typeLabel));
    QVERIFY(screenVisible("Pracchoice"));
    // The level and exercise captions keep their leading space, and the level caption has two
    // spaces before the digit, so these comparisons match the texts exactly.
    QCOMPARE(label("Pracchoice", "Label1")->text(), QStringLiteral(" LEVEL  1"));
    click(child("Pracchoice", "Label1"));
    QCOMPARE(label("Pracchoice", QStringLiteral("lblEx%1").arg(n))->text(), QStringLiteral(" Exercise %1").arg(n));
    click(child("Pracchoice", QStringLiteral("lblEx%1").arg(n)));
}
}   // namespace

// Each test gets its own session, begun in init and ended in cleanup; fakes points into it and is
// only valid in between.
class ReadingSectionsEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        session.end();
    }
    void headings();
    void textReconstruction();
    void matching();

private:
    Fakes* fakes = nullptr;
    TrainerSession session;
};

void ReadingSectionsEndToEndTest::headings() {
    FixtureDir dir;
    writeHeadings(dir, {{"x01", numberedHeadings(6), "*"},
                        {"101", numberedHeadings(4), ""},
                        {"102", numberedHeadings(5), "*"}});
    // Start-up runs in the fixture folder, which is why the sounds it plays are expected under
    // dir.path().
    QDir::setCurrent(dir.path());
    startSystem();
    // One scripted draw per exercise opened: row 1 lays out the first, row 12 the second, and the
    // check after the second opening counts both.
    auto random = installScriptedRandom({row(1), row(12)});

    choose("lblrche", 1);
    QVERIFY(screenVisible("rche"));
    QCOMPARE(label("rche", "lblHead1")->text(), QStringLiteral("PRACTICE EXERCISES"));
    QCOMPARE(label("rche", "lblHead2")->text(), QStringLiteral("READING"));
    QCOMPARE(label("rche", "lblHead3")->text(), QStringLiteral("HEADINGS"));
    // Row 1 places H1 at B, H2 at A, H3 at D and H4 at C, so boxes 1 to 4 want B, A, D and C.
    const QStringList list = {"A. H2", "B. H1", "C. H4", "D. H3"};
    const QStringList names = {"alabel", "blabel", "clabel", "dlabel"};
    for (int j = 0; j < 4; ++j) QCOMPARE(label("rche", names[j])->text(), list[j]);

    // The lowercase b still scores, as the full 4 out of 4 shows.
    const QStringList answers = {"b", "A", "D", "C"};
    for (int k = 1; k <= 4; ++k) typeInto(child("rche", QStringLiteral("Text%1").arg(k)), answers[k - 1]);
    QString score, comment;
    bool onlyClose = false, boxesClosed = false, checkStays = false;
    {
        // The driver runs this while the modal dialog is up, so what it reads of rche is the state
        // during the dialog: boxes disabled, Check still shown.
        ModalDriver driver([&](Screen* d) {
            auto* c = qobject_cast<rchecheck*>(d);
            QVERIFY(c && c->isVisible());
            score = c->lblScore->text();
            comment = c->Label4->text();
            onlyClose = c->seecorrect->isHidden() && c->tryagain->isHidden() && !c->back->isHidden();
            boxesClosed = !child("rche", "Text1")->isEnabled() && !child("rche", "Text4")->isEnabled();
            checkStays = !child("rche", "Check")->isHidden();
            click(c->back);
        });
        click(child("rche", "Check"));
        // Exactly one modal screen, the result dialog, came up for this Check.
        QCOMPARE(driver.names, QStringList{"rchecheck"});
    }
    QCOMPARE(score, QStringLiteral("4 out of 4"));
    QCOMPARE(comment, QStringLiteral("Well done!"));
    QCOMPARE(fakes->sound->played.last(), dir.path() + "fanfare1.wav");
    QVERIFY(onlyClose && boxesClosed && checkStays);
    // After the dialog is left at full marks, Check is gone and the key stays hidden, as
    // seecorrect was never offered.
    QVERIFY(child("rche", "Check")->isHidden());
    QVERIFY(label("rche", "lblAnswer1")->isHidden());

    // Back to the menu, and the next exercise: five headings, one extra.
    click(child("rche", "Quit"));
    QVERIFY(screenVisible("Pracchoice"));
    click(child("Pracchoice", "lblEx2"));
    QVERIFY(screenVisible("rche"));
    QCOMPARE(random->draws, 2);
    // Only three of the four boxes are filled: E and D right, X wrong, box 4 empty, which gives 2
    // out of 4.
    typeInto(child("rche", "Text1"), "E");
    typeInto(child("rche", "Text2"), "D");
    typeInto(child("rche", "Text3"), "X");
    {
        ModalDriver driver([&](Screen* d) {
            auto* c = qobject_cast<rchecheck*>(d);
            score = c->lblScore->text();
            comment = c->Label4->text();
            click(c->seecorrect);
        });
        click(child("rche", "Check"));
    }
    QCOMPARE(score, QStringLiteral("2 out of 4"));
    QCOMPARE(comment, QStringLiteral("What happened?"));
    QCOMPARE(fakes->sound->played.last(), dir.path() + "ohdear.wav");
    // The key of record 102 under row 12; boxes 3 and 4, the wrong one and the empty one, show
    // their key letter in red, and boxes 1 and 2 in the default colour.
    const QString key = "EDCB";
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = label("rche", QStringLiteral("lblAnswer%1").arg(k));
        QVERIFY(l->isVisible());
        QCOMPARE(l->text(), key.mid(k - 1, 1));
        QCOMPARE(textColor(l), k > 2 ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::WindowText));
    }
    // The screen keeps its own score line, prefixed with Score:, after the dialog is gone.
    QCOMPARE(label("rche", "lblScore")->text(), QStringLiteral("Score: 2 out of 4"));
}

void ReadingSectionsEndToEndTest::textReconstruction() {
    FixtureDir dir;
    // Record 101's key has five letters, so five boxes show while Text6 and Text7 stay hidden.
    writeReconstructions(dir, {{"x01", "ABCD"}, {"101", "ACDBE*"}});
    QDir::setCurrent(dir.path());
    startSystem();
    choose("lblrcre", 1);
    QVERIFY(screenVisible("rcre"));
    QCOMPARE(label("rcre", "lblHead3")->text(), QStringLiteral("TEXT RECONSTRUCTION"));
    QCOMPARE(label("rcre", "lblInstruction")->text().split('\n').size(), 4);
    QVERIFY(child("rcre", "Text5")->isVisible());
    QVERIFY(!child("rcre", "Text6")->isVisible() && !child("rcre", "Text7")->isVisible());

    // Lowercase a counts for A; the last box's A against E is the one miss, so 4 out of 5.
    const QStringList answers = {"a", "C", "D", "B", "A"};
    for (int k = 1; k <= 5; ++k) typeInto(child("rcre", QStringLiteral("Text%1").arg(k)), answers[k - 1]);
    QString score, comment;
    {
        ModalDriver driver([&](Screen* d) {
            auto* c = qobject_cast<rc2check*>(d);
            score = c->lblScore->text();
            comment = c->Label4->text();
            click(c->tryagain);
        });
        click(child("rcre", "Check"));
    }
    QCOMPARE(score, QStringLiteral("4 out of 5"));
    QCOMPARE(comment, QStringLiteral("A near miss - only one wrong"));

    // Printing after Try again gives the fake printer two events, the gapped text first.
    click(child("rcre", "Printing"));
    QCOMPARE(fakes->printer->events.size(), 2);
    QVERIFY(fakes->printer->events[0].contains("The text with gaps of 101"));
    QVERIFY(fakes->printer->events[1].contains("The first section"));
}

void ReadingSectionsEndToEndTest::matching() {
    FixtureDir dir;
    // Statement 2 is keyed B and D.
    writeMatchings(dir, {{"x01", 12, "111111111111", "ABCDABCDABCD"},
                         {"101", 9, "121212121", "ABDCAEBFCDAEB"}});
    QDir::setCurrent(dir.path());
    startSystem();
    choose("lblrcma", 1);
    QVERIFY(screenVisible("rcma"));
    QCOMPARE(label("rcma", "lblHead3")->text(), QStringLiteral("MATCHING"));
    // Rows past statement 9 are hidden, and only statements whose box digit is 2 show a second
    // box; no row shows a third.
    QStringList shownBC;
    for (int i = 1; i <= 12; ++i) {
        QCOMPARE(child("rcma", QStringLiteral("Label%1").arg(i))->isVisible(), i <= 9);
        for (char w : {'b', 'c'})
            if (child("rcma", QStringLiteral("Text%1%2").arg(i).arg(w))->isVisible())
                shownBC << QStringLiteral("Text%1%2").arg(i).arg(w);
    }
    QCOMPARE(shownBC, (QStringList{"Text2b", "Text4b", "Text6b", "Text8b"}));

    // B in both boxes: one mark; then D in box b and B in box a: two.
    typeInto(child("rcma", "Text2b"), "B");
    typeInto(child("rcma", "Text2a"), "B");
    QString score;
    // Each call runs one Check, records the dialog's score and leaves by the named dialog button.
    auto check = [&](const char* button) {
        ModalDriver driver([&](Screen* d) {
            score = qobject_cast<rc2check*>(d)->lblScore->text();
            click(d->findChild<QWidget*>(button));
        });
        click(child("rcma", "Check"));
    };
    check("tryagain");
    // The same letter in both boxes of statement 2 earns one mark of the 13 key letters, not two.
    QCOMPARE(score, QStringLiteral("1 out of 13"));
    childAs<QLineEdit>("rcma", "Text2b")->clear();
    typeInto(child("rcma", "Text2b"), "D");
    check("seecorrect");
    QCOMPARE(score, QStringLiteral("2 out of 13"));
    // After seecorrect, statement 2's key letters stand beside its boxes; its fully right row is
    // drawn in one colour and the unanswered statement 1 in another.
    QCOMPARE(label("rcma", "lbl2a")->text(), QStringLiteral("B"));
    QCOMPARE(label("rcma", "lbl2b")->text(), QStringLiteral("D"));
    QCOMPARE(textColor(label("rcma", "lbl2a")), bgrColor(0xDEBFA9));
    QCOMPARE(textColor(label("rcma", "lbl2b")), bgrColor(0xDEBFA9));
    QCOMPARE(textColor(label("rcma", "lbl1a")), bgrColor(0x153DF9));
    QCOMPARE(label("rcma", "lblScore")->text(), QStringLiteral("Score: 2 out of 13"));
}

QTEST_MAIN(ReadingSectionsEndToEndTest)
#include "tst_readingsections_endtoend.moc"
