// MC cloze: the practice road from start-up through the real widgets, the
// test-section visits, and a passage that cannot be loaded.
#include "ScriptedRandom.h"
#include "UeFixture.h"
#include "core/Intro.h"
#include "core/startup.h"

#include <QDir>

using namespace uefixture;

namespace {
// Drives the MC cloze screen through its real widgets within a TrainerSession of fakes: practice
// reached from the start-up menus, typed, pasted and picked answers, blank handling, repeated
// test-section visits and a missing passage. Each test builds a data folder with UeData and enters
// practice or a test section. It installs scripted random numbers so each gap's option order is
// known, then clicks, types or picks options through the popups. In practice, Check opens the
// uecheck dialog, which a ModalDriver answers. In a test section, marking happens on Quit into
// Ansueca, Markueca and Scoreueca, which carry over from one visit to the next.
const QString scr = QStringLiteral("ueca");
// The list is looked up by name on each call, so it is found on whichever ueca screen is open at
// the time.
QComboBox* combo(int k) { return childAs<QComboBox>(scr, QStringLiteral("Combo%1").arg(k)); }

// Fourteen draws that keep the stored order (r 10), after the first one.
QList<double> draws(double first) {
    QList<double> v{first};
    // Gaps 2 to 15 take one value each, matching the one draw per gap that practiceRoad counts.
    for (int k = 2; k <= 15; ++k) v << ScriptedRandom::pick(10, 12);
    return v;
}
}   // namespace

class TestUeca : public QObject {
    Q_OBJECT
private slots:
    // The fakes are taken from the session at each start, so later asserts can read the sounds
    // played and the beeps.
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        session.end();
    }

    // Starts at startSystem and clicks through the Intro, Practype and Pracchoice menus to
    // exercise 1. The data file is found through the current directory set just before.
    void practiceRoad() {
        UeData data("pracueca.dat", {clozeRecord("x01", "uecax01"), clozeRecord("101", "ueca101")});
        QDir::setCurrent(data.path());
        startSystem();
        auto random = installScriptedRandom(draws(ScriptedRandom::pick(4, 12)));
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblueca"));
        click(child("Pracchoice", "Label1"));
        click(child("Pracchoice", "lblEx1"));
        QVERIFY(screenVisible(scr));
        QCOMPARE(text(scr, "lblHead1"), QStringLiteral("PRACTICE EXERCISES"));
        QCOMPARE(text(scr, "lblHead2"), QStringLiteral("USE OF ENGLISH"));
        QCOMPARE(text(scr, "lblHead3"), QStringLiteral("MC CLOZE"));
        QCOMPARE(random->draws, 15);   // one draw per gap

        // The lists start blank, with no option chosen; r 4 orders gap 1.
        for (int k = 1; k <= 15; ++k) {
            QCOMPARE(combo(k)->currentText(), QString());
            QCOMPARE(combo(k)->currentIndex(), -1);
        }
        QStringList gap1;
        for (int i = 0; i < combo(1)->count(); ++i) gap1 << combo(1)->itemText(i);
        // pick(4, 12) on gap 1 turns the stored order went/go/gone/going into going, went, go,
        // gone.
        QCOMPARE(gap1, (QStringList{"going", "went", "go", "gone"}));
        // Gap 2's fourth option is empty and is left out of the list.
        QCOMPARE(combo(2)->count(), 3);

        // Every gap gets its key except gap 3, which gets a wrong option, for 14 out of 15.
        for (int k = 1; k <= 15; ++k) choose(scr, k, k == 3 ? QStringLiteral("w3a") : clozeKey(k));
        QCOMPARE(S.Youranswer[2], QStringLiteral("a lot"));

        QString score, comment;
        {
            ModalDriver driver([&](Screen* d) {
                score = text("uecheck", "lblScore");
                comment = text("uecheck", "Label4");
                QVERIFY(shown("uecheck", "seewrong") && shown("uecheck", "seecorrect") && shown("uecheck", "tryagain"));
                QVERIFY(!shown("uecheck", "back"));
                Q_UNUSED(d);
                // Choosing seewrong closes the dialog and marks only the wrong gap on the screen:
                // afterwards Image3 alone shows, Check stays, and no keys appear.
                click(child("uecheck", "seewrong"));
            });
            click(child(scr, "Check"));
            QCOMPARE(driver.shown, 1);
        }
        QCOMPARE(score, QStringLiteral("14 out of 15"));
        QCOMPARE(comment, QStringLiteral("A near miss - only one wrong"));
        QVERIFY(fakes->sound->played.last().endsWith(QStringLiteral("happychime.wav")));
        QCOMPARE(visibleOf(scr, "Image", 1, 15), QStringLiteral("3"));
        QVERIFY(shown(scr, "Check"));
        QVERIFY(!shown(scr, "Text1") && !shown(scr, "Label16"));

        // Gap 3 mended: full marks give only Close, which shows the keys.
        choose(scr, 3, "key3");
        {
            ModalDriver driver([&](Screen*) {
                QVERIFY(shown("uecheck", "back"));
                QCOMPARE(visibleOf("uecheck", "", 0, 0), QString());
                QVERIFY(!shown("uecheck", "seewrong") && !shown("uecheck", "seecorrect") &&
                        !shown("uecheck", "tryagain"));
                click(child("uecheck", "back"));
            });
            click(child(scr, "Check"));
        }
        // Full marks play fanfare1, put the score on the screen, show all fifteen key fields under
        // the Label16 heading, and hide Check and every wrong mark.
        QVERIFY(fakes->sound->played.last().endsWith(QStringLiteral("fanfare1.wav")));
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 15 out of 15"));
        // Fifteen visible numbers joined by blanks contain fourteen blanks.
        QCOMPARE(visibleOf(scr, "Text", 1, 15).count(' '), 14);
        QVERIFY(shown(scr, "Label16"));
        QCOMPARE(text(scr, "Text1"), QStringLiteral("went"));
        QVERIFY(!shown(scr, "Check"));
        QCOMPARE(visibleOf(scr, "Image", 1, 15), QString());

        // Exit goes back to the level and exercise menu.
        click(child(scr, "Quit"));
        // Quit destroys the screen rather than hiding it, and Pracchoice shows again.
        QVERIFY(!Screens::find(scr));
        QVERIFY(screenVisible("Pracchoice"));
    }

    // Whatever is typed into a list's field is the answer, in any letter case.
    void typedAnswers() {
        // With only twelve gaps, the lists and labels after 12 stay hidden.
        UeData data("pracueca.dat", {clozeRecord("101", "ueca101", 12)});
        enterPracticeAt(6, data.path(), 1);
        installScriptedRandom(draws(0));
        open(scr);
        QVERIFY(!shown(scr, "Combo13") && shown(scr, "Combo12") && shown(scr, "Label12") && !shown(scr, "Label13"));
        typeInto(combo(1)->lineEdit(), "WENT");
        // "a  lot," is marked right, so typed text loses its comma and folds its blanks before it
        // is compared.
        typeInto(combo(2)->lineEdit(), "a  lot,");
        // "key" is only the start of key3 and is marked wrong; pressing Return neither completes
        // it nor adds it to the list.
        typeInto(combo(3)->lineEdit(), "key");
        QTest::keyClick(combo(3)->lineEdit(), Qt::Key_Return);
        ModalDriver driver([&](Screen*) { click(child("uecheck", "seecorrect")); });
        click(child(scr, "Check"));
        QCOMPARE(S.Marked[1], true);
        QCOMPARE(S.Marked[2], true);
        QCOMPARE(S.Marked[3], false);
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 2 out of 12"));
        // seecorrect shows keys only for the gaps in use, so Text11 and Text12 appear but Text13
        // to Text15 do not.
        QCOMPARE(visibleOf(scr, "Text", 11, 15), QStringLiteral("11 12"));
        QVERIFY(!shown(scr, "Check"));
        QCOMPARE(combo(1)->count(), 4);   // Enter and typing never add to the list
        QCOMPARE(combo(3)->count(), 4);
        QCOMPARE(combo(3)->currentText(), QStringLiteral("key"));
    }

    // A typed answer loses its blanks at both ends before marking, in
    // practice (Check) as in a test section (marked on leaving); an inner run
    // still counts as one blank, and only blanks (code 32) are dropped. A
    // picked option is marked as it stands in the list, even one that ends
    // in a blank (gap 3 here: "key3 ").
    void answerBlanks_data() {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("how");   // "type", "paste" or "pick"
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("right");
        for (const bool testing : {false, true}) {
            const char* where = testing ? "test" : "practice";
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(where, name)));
            };
            row("typed, blank after") << testing << "type" << 1 << "went " << true;
            row("typed, blank before") << testing << "type" << 1 << " went" << true;
            row("typed, capitals, blanks both ends") << testing << "type" << 1 << "  Went  " << true;
            row("typed, inner run and blanks at the ends") << testing << "type" << 2 << " a   lot " << true;
            row("typed, inner run only") << testing << "type" << 2 << "a   lot" << true;
            row("typed, blanks only") << testing << "type" << 1 << "   " << false;
            row("typed, no-break space after") << testing << "type" << 1 << QString::fromUtf8("went\u00a0") << false;
            row("pasted, tab after") << testing << "paste" << 1 << "went\t" << false;
            row("picked, inner blank") << testing << "pick" << 2 << "a lot" << true;
            row("picked, option ending in a blank") << testing << "pick" << 3 << "key3 " << true;
            row("picked, wrong option") << testing << "pick" << 1 << "gone" << false;
        }
    }
    void answerBlanks() {
        QFETCH(bool, testing);
        QFETCH(QString, how);
        QFETCH(int, gap);
        QFETCH(QString, entry);
        QFETCH(bool, right);
        // Practice reads record 101 and a test section reads record x01, both from the same
        // pracueca.dat.
        Fields rec = clozeRecord(testing ? "x01" : "101", testing ? "uecax01" : "ueca101");
        rec["Answer3"] = QStringLiteral("key3 /w3a/w3b/w3c");
        UeData data("pracueca.dat", {rec});
        if (testing) {
            registerStubScreen("Examsection");
            // Testscored false makes this an unscored visit, in which Quit marks the answers and
            // stores them.
            S.Testscored = false;
            enterTestAt(6, data.path(), 1);
        } else {
            enterPracticeAt(6, data.path(), 1);
        }
        installScriptedRandom(draws(0));
        open(scr);
        QCOMPARE(S.Keyueca[3], QStringLiteral("key3 "));
        if (how == "pick") {
            choose(scr, gap, entry);
        } else if (how == "paste") {
            combo(gap)->lineEdit()->setFocus();
            // insert puts the whole string in at once, as a paste does, with no key event for each
            // character.
            combo(gap)->lineEdit()->insert(entry);
        } else {
            QLineEdit* box = combo(gap)->lineEdit();
            box->setFocus();
            // Each character goes as its own key event with no key code, so the field receives
            // exactly the typed text, no-break space included.
            for (QChar c : entry) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Every way of entering leaves the raw text in the field, so any difference in the verdict
        // comes from marking, not from input.
        QCOMPARE(combo(gap)->currentText(), entry);
        if (testing) {
            // In a test section, Quit does the marking and no dialog appears.
            click(child(scr, "Quit"));
            QCOMPARE(S.Markueca[gap], right);
            QCOMPARE(S.Scoreueca, right ? 1 : 0);
        } else {
            ModalDriver driver([&](Screen*) { click(child("uecheck", "seecorrect")); });
            click(child(scr, "Check"));
            QCOMPARE(driver.shown, 1);
            QCOMPARE(S.Marked[gap], right);
            QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: %1 out of 15").arg(right ? 1 : 0));
        }
    }

    // Three visits to one test section share Ansueca, Markueca and Scoreueca. The first stores
    // answers as they are chosen and marks them on Quit, the second starts from the stored choices
    // and marks again, and the third, after Testscored is set, only reviews. The driver fails the
    // test if uecheck ever opens.
    void testVisits() {
        UeData data("pracueca.dat", {clozeRecord("x01", "uecax01")});
        registerStubScreen("Examsection");
        S.Testscored = false;
        ModalDriver driver([](Screen* s) { QVERIFY(s->objectName() != QLatin1String("uecheck")); });

        // First visit: two gaps answered, gap 1 right.
        enterTestAt(6, data.path(), 1);
        installScriptedRandom();
        open(scr);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("TEST 1"));
        QVERIFY(!shown(scr, "Check") && !shown(scr, "Help"));
        // Opening an unscored section marks it as done.
        QVERIFY(S.Sectiondone[1]);
        choose(scr, 1, "went");
        QCOMPARE(S.Ansueca[1], QStringLiteral("went"));   // stored at the choice
        choose(scr, 4, "key4");
        click(child(scr, "Quit"));
        QVERIFY(!Screens::find(scr));
        // Gaps 1 and 4 give 2; unanswered gaps count as wrong.
        QCOMPARE(S.Scoreueca, 2);
        QVERIFY(S.Markueca[1] && S.Markueca[4] && !S.Markueca[2]);
        QVERIFY(fakes->sound->played.isEmpty());

        // Second visit: the choices come back; gap 1 changed to a wrong option.
        enterTestAt(6, data.path(), 1);
        open(scr);
        QCOMPARE(combo(1)->currentText(), QStringLiteral("went"));
        QCOMPARE(combo(4)->currentText(), QStringLiteral("key4"));
        choose(scr, 1, "gone");
        click(child(scr, "Quit"));
        // Quit marks every gap again from the current answers, so changing gap 1 to a wrong option
        // drops the score from 2 to 1.
        QCOMPARE(S.Scoreueca, 1);
        QVERIFY(!S.Markueca[1]);

        // Review after scoring: keys, wrong marks of the last exit, the stored score.
        S.Testscored = true;
        enterTestAt(6, data.path(), 1);
        open(scr);
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 1 out of 15"));
        QVERIFY(shown(scr, "Text1") && shown(scr, "Image1") && !shown(scr, "Image4"));
        QCOMPARE(combo(1)->currentText(), QStringLiteral("gone"));
        choose(scr, 1, "went");
        QCOMPARE(S.Ansueca[1], QStringLiteral("gone"));   // a choice stores nothing now
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreueca, 1);
        QVERIFY(!S.Markueca[1]);
    }

    // A section first opened after scoring shows neither keys nor score, keeps Sectiondone false,
    // and stores nothing on a choice or on Quit.
    void firstOpenedAfterScoring() {
        UeData data("pracueca.dat", {clozeRecord("x01", "uecax01")});
        registerStubScreen("Examsection");
        S.Testscored = true;
        S.Sectiondone[1] = false;
        enterTestAt(6, data.path(), 1);
        installScriptedRandom();
        open(scr);
        QVERIFY(!S.Sectiondone[1]);
        QVERIFY(!shown(scr, "Text1") && !shown(scr, "lblScore"));
        QCOMPARE(combo(1)->currentText(), QString());
        choose(scr, 1, "went");
        click(child(scr, "Quit"));
        QCOMPARE(S.Ansueca[1], QString());
        QCOMPARE(S.Scoreueca, 0);
    }

    // Without its passage file the screen beeps once, shows ERROR and NO TEXT, hides Help, Check
    // and the timer, and leaves Numquestions at 0. Quit must then keep the answers, marks and
    // score an earlier visit stored rather than marking the empty section.
    void missingPassage() {
        UeData data("pracueca.dat", {clozeRecord("x01", "uecax01")});
        QFile::remove(data.path() + "uecax01.rtf");
        registerStubScreen("Examsection");
        // What an earlier visit of this section kept.
        S.Ansueca[1] = QStringLiteral("went");
        S.Markueca[1] = true;
        S.Scoreueca = 1;
        S.Correctanswer[1] = QString();   // an earlier exercise's empty key
        enterTestAt(6, data.path(), 1);
        open(scr);
        QCOMPARE(fakes->beeper->count, 1);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("ERROR"));
        QCOMPARE(text(scr, "lblInstruction"), QStringLiteral("NO TEXT"));
        QVERIFY(!shown(scr, "Help") && !shown(scr, "Check") && !shown(scr, "imgTime"));
        QVERIFY(shown(scr, "Quit"));
        // The caption labels stay as they were; the key column's heading
        // does not stand over an empty column.
        for (const char* caption : {"lblHelp", "lblCheck", "lblTime", "lblQuit"}) QVERIFY2(shown(scr, caption), caption);
        QVERIFY(!shown(scr, "Label16"));
        QCOMPARE(S.Numquestions, 0);
        click(child(scr, "Quit"));
        QVERIFY(!Screens::find(scr));
        QCOMPARE(S.Ansueca[1], QStringLiteral("went"));
        QVERIFY(S.Markueca[1]);
        QCOMPARE(S.Scoreueca, 1);
    }

private:
    // Points into the session's fakes and is set again at every init.
    Fakes* fakes = nullptr;
    TrainerSession session;
};

QTEST_MAIN(TestUeca)
#include "tst_ueca.moc"
