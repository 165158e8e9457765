// Open cloze: the practice road from start-up through the real widgets, the
// test-section visits, and a passage that cannot be loaded.
#include "UeFixture.h"
#include "core/Intro.h"
#include "core/startup.h"

#include <QDir>

using namespace uefixture;

namespace {
// Every child lookup in this file goes through this screen name, so all tests address the same
// open-cloze screen.
const QString scr = QStringLiteral("uecb");
// Boxes 1 to 15 are the student's gaps, and boxes 16 to 30 are the key boxes shown after See
// correct, so gap k's key box is k + 15.
QLineEdit* box(int k) { return childAs<QLineEdit>(scr, QStringLiteral("Text%1").arg(k)); }

// Gap 1 takes "which" or "that", gap 2 "in", the others "wordk"; gaps from `absentFrom` are "///".
Fields openRecord(const QString& id, const QString& stem, int absentFrom = 16) {
    // With absentFrom 14, Answer14 and Answer15 become "///", so the passage has 13 gaps. That is
    // why practiceRoad expects only boxes 11, 12 and 13 of 11 to 15 to show.
    Fields f{{"Id", id}, {"Textfile", stem}};
    // The absentFrom test comes first in the chain, so an absent gap wins even for gaps 1 and 2.
    for (int k = 1; k <= 15; ++k)
        f[QStringLiteral("Answer%1").arg(k)] = k >= absentFrom ? QStringLiteral("///")
                                               : k == 1        ? QStringLiteral("which/that//")
                                               : k == 2        ? QStringLiteral("in///")
                                                               : QStringLiteral("word%1///").arg(k);
    return f;
}
// The box is cleared before typing, so a second word replaces the first instead of being appended
// to it. The second check in practiceRoad relies on this.
void typeAt(int k, const QString& s) {
    box(k)->clear();
    typeInto(box(k), s);
}
}   // namespace

class TestUecb : public QObject {
    Q_OBJECT
private slots:
    // Each slot gets a fresh session, and its fakes are kept so beeps can be counted.
    void init() {
        fakes = &session.begin();
    }
    // Ending the session after every slot keeps the screens and the shared S state of one test out
    // of the next.
    void cleanup() {
        session.end();
    }

    // This test walks from start-up through Intro, Practype and Pracchoice to exercise 1, then
    // checks it twice: once with Try again and once with See correct.
    void practiceRoad() {
        UeData data("pracuecb.dat", {openRecord("101", "uecb101", 14)});
        QDir::setCurrent(data.path());
        startSystem();
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lbluecb"));
        click(child("Pracchoice", "Label1"));
        click(child("Pracchoice", "lblEx1"));
        QVERIFY(screenVisible(scr));
        QCOMPARE(text(scr, "lblHead3"), QStringLiteral("OPEN CLOZE"));
        QCOMPARE(child(scr, "lblCorrect")->toolTip(),
                 QStringLiteral(" One correct answer is given. There may be alternatives. "));
        QCOMPARE(visibleOf(scr, "Text", 11, 15), QStringLiteral("11 12 13"));

        // Gap 1 right with its second word, blanks around it; gap 3 wrong; gap 2 empty.
        typeAt(1, "  That ");
        typeAt(3, "nothing");
        // Gaps 4 to 13 get their keys. Gap 1 is right, gap 2 is empty and gap 3 is wrong, so 11 of
        // the 13 gaps are right.
        for (int k = 4; k <= 13; ++k) typeAt(k, QStringLiteral("word%1").arg(k));
        QString score;
        {
            // The driver answers the modal checker when it opens. The enclosing block ends it
            // before the next Check, so each check gets its own handler.
            ModalDriver driver([&](Screen*) {
                score = text("uecheck", "lblScore");
                click(child("uecheck", "tryagain"));
            });
            click(child(scr, "Check"));
        }
        QCOMPARE(score, QStringLiteral("11 out of 13"));
        // The stored match is the alternative as written in the record, "that", not the typed "
        // That ".
        QCOMPARE(S.Matchedanswer[1], QStringLiteral("that"));
        // An empty result means no Image mark is visible for any of gaps 1 to 15.
        QCOMPARE(visibleOf(scr, "Image", 1, 15), QString());   // Try again shows no marks

        // Gap 1 changed to a wrong word: a wrong mark, and the answer it matched before.
        typeAt(1, "who");
        {
            ModalDriver driver([&](Screen*) { click(child("uecheck", "seecorrect")); });
            click(child(scr, "Check"));
        }
        // Gap 1 is now "who", so gaps 1, 2 and 3 carry wrong marks.
        QCOMPARE(visibleOf(scr, "Image", 1, 15), QStringLiteral("1 2 3"));
        // Gap 1's key box still shows "that", the alternative it matched at the first check.
        QCOMPARE(text(scr, "Text16"), QStringLiteral("that"));
        QCOMPARE(text(scr, "Text17"), QStringLiteral("in"));
        QCOMPARE(text(scr, "Text18"), QStringLiteral("word3"));
        QCOMPARE(text(scr, "Text19"), QStringLiteral("word4"));   // the student's own word
        // The score is the earlier 11 less gap 1, so 10.
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 10 out of 13"));
        // Key boxes 26 to 30 belong to gaps 11 to 15, and gaps 14 and 15 are absent.
        QCOMPARE(visibleOf(scr, "Text", 26, 30), QStringLiteral("26 27 28"));
        // After See correct the boxes are read-only but still enabled. Full marks, by contrast,
        // disables them.
        QVERIFY(box(1)->isReadOnly() && box(1)->isEnabled());
        QVERIFY(!shown(scr, "Check"));
    }

    // A right gap's key box shows the student's word as typed (trimmed).
    void keyBoxShowsTheStudentsWord() {
        UeData data("pracuecb.dat", {openRecord("101", "uecb101")});
        enterPracticeAt(7, data.path(), 1);
        open(scr);
        typeAt(1, "  That ");
        ModalDriver driver([&](Screen*) { click(child("uecheck", "seecorrect")); });
        click(child(scr, "Check"));
        // For a right gap the key box shows the trimmed typed word "That", not the stored "that".
        QCOMPARE(text(scr, "Text16"), QStringLiteral("That"));
        QVERIFY(shown(scr, "Text30"));
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 1 out of 15"));
    }

    void fullMarksCloseDisablesTheBoxes() {
        // With absentFrom 11 there are 10 gaps, and all of them are answered right. "which" is the
        // first alternative, and "IN" shows that case is ignored.
        UeData data("pracuecb.dat", {openRecord("101", "uecb101", 11)});
        enterPracticeAt(7, data.path(), 1);
        open(scr);
        typeAt(1, "which");
        typeAt(2, "IN");
        for (int k = 3; k <= 10; ++k) typeAt(k, QStringLiteral("word%1").arg(k));
        ModalDriver driver([&](Screen*) { click(child("uecheck", "back")); });
        click(child(scr, "Check"));
        // Exactly one checker dialog opens.
        QCOMPARE(driver.shown, 1);
        QVERIFY(!box(1)->isEnabled() && !box(10)->isEnabled());
        QVERIFY(!shown(scr, "Check"));
        QVERIFY(!shown(scr, "Text16"));
    }

    void testVisits() {
        UeData data("pracuecb.dat", {openRecord("x01", "uecbx01", 14)});
        // The stub gives Quit a screen to return to.
        registerStubScreen("Examsection");
        // In a test the checker must never open, so any dialog that does open fails here.
        ModalDriver driver([](Screen* s) { QVERIFY(s->objectName() != QLatin1String("uecheck")); });
        enterTestAt(7, data.path(), 1);
        open(scr);
        QVERIFY(!shown(scr, "Check") && !shown(scr, "Help"));
        typeAt(1, " THAT ");
        typeAt(2, "in");
        click(child(scr, "Quit"));
        // Gaps 1 and 2 are right, so the score is 2. The answer is stored trimmed but keeps its
        // case, "THAT".
        QCOMPARE(S.Scoreuecb, 2);
        QCOMPARE(S.Ansuecb[1], QStringLiteral("THAT"));
        QVERIFY(S.Markuecb[1] && S.Markuecb[2] && !S.Markuecb[3]);

        // On the second visit the stored answers refill the boxes. Changing gap 2 to "on" drops
        // the score to 1 and clears its mark.
        enterTestAt(7, data.path(), 1);
        open(scr);
        QCOMPARE(box(1)->text(), QStringLiteral("THAT"));
        typeAt(2, "on");
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreuecb, 1);
        QVERIFY(!S.Markuecb[2]);

        // Once the test is scored, the visit shows the marked results read-only. Quit then keeps
        // the score and the stored answers.
        S.Testscored = true;
        enterTestAt(7, data.path(), 1);
        open(scr);
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 1 out of 15"));
        QCOMPARE(text(scr, "Text16"), QStringLiteral("THAT"));
        QCOMPARE(text(scr, "Text17"), QStringLiteral("in"));
        QVERIFY(shown(scr, "Image2") && !shown(scr, "Image1"));
        QVERIFY(box(2)->isReadOnly());
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreuecb, 1);
        QCOMPARE(S.Ansuecb[2], QStringLiteral("on"));
    }

    void firstOpenedAfterScoringAndMissingPassage() {
        UeData data("pracuecb.dat", {openRecord("x01", "uecbx01"), openRecord("x02", "uecbx02")});
        // Record x02 is left without its passage file.
        QFile::remove(data.path() + "uecbx02.rtf");
        registerStubScreen("Examsection");
        S.Testscored = true;
        enterTestAt(7, data.path(), 1);
        open(scr);
        // The section was never done, so no results are shown and the boxes stay editable. Words
        // typed here are not stored on Quit.
        QVERIFY(!S.Sectiondone[2] && !shown(scr, "Text16") && !box(1)->isReadOnly());
        typeAt(1, "which");
        click(child(scr, "Quit"));
        QCOMPARE(S.Ansuecb[1], QString());

        // A failed load leaves nothing to mark, and its exit keeps what was stored.
        S.Testscored = false;
        // The stored results are seeded so the test can show that a failed load keeps them.
        S.Ansuecb[1] = QStringLiteral("which");
        S.Markuecb[1] = true;
        S.Scoreuecb = 1;
        enterTestAt(7, data.path(), 2, "02");
        open(scr);
        // A failed load beeps exactly once.
        QCOMPARE(fakes->beeper->count, 1);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("ERROR"));
        QCOMPARE(text(scr, "lblInstruction"), QStringLiteral("NO TEXT"));
        QVERIFY(!shown(scr, "Help") && !shown(scr, "Check") && shown(scr, "Quit"));
        // Neither the question count nor the alternatives keep anything from the earlier load.
        QCOMPARE(S.Numquestions, 0);
        QCOMPARE(S.Alternatives[1][1], QString());
        click(child(scr, "Quit"));
        // Quit after a failed load leaves the stored answer, its mark and the score as they were.
        QCOMPARE(S.Ansuecb[1], QStringLiteral("which"));
        QVERIFY(S.Markuecb[1]);
        QCOMPARE(S.Scoreuecb, 1);
    }

private:
    Fakes* fakes = nullptr;
    TrainerSession session;
};

QTEST_MAIN(TestUecb)
#include "tst_uecb.moc"
