// Minimised windows under a real window manager: a modal screen the student
// minimised comes back with a click on another window of the program, the
// backdrop never stays gone, and Back on a menu shows the type menu again.
#include "DesktopSupport.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace Desktop;

namespace {
WId idOf(const QString& name) { return screenWindow(name); }
bool upOnDesktop(const QString& name) { return screenOnDesktop(name); }

// Back and on top of every window, as the window manager has them.
bool backOnTop(WId w) { return mappedOnTop(w); }
}   // namespace

class TestWmStacking : public QObject {
    Q_OBJECT
    TrainerSession session;

    // Minimises `modal` with the window manager, checks that it stays down
    // while the student does nothing, then `act`s and checks that the modal
    // screen came back on top.
    void minimiseThen(WId modal, const QString& what, const std::function<void()>& act) {
        minimise(modal);
        QVERIFY2(waitUntil([&] { return hiddenByWm(modal); }), "the window manager did not minimise the modal screen");
        // A while with no input, fixed: what is checked is that nothing
        // happens in it. The window manager and the program have their
        // turn before and after, so that a busy machine still shows it.
        QVERIFY(settle());
        QTest::qWait(700);
        QVERIFY(settle());
        QVERIFY2(hiddenByWm(modal), qPrintable(QStringLiteral("the modal screen came back with no input: %1")
                                                   .arg(describeStacking())));
        act();
        if (QTest::currentTestFailed()) return;
        QVERIFY2(waitUntil([&] { return backOnTop(modal); }),
                 qPrintable(QStringLiteral("after %1 the modal screen %2 is %3; stacking %4")
                                .arg(what, describe(modal), hiddenByWm(modal) ? "hidden" : "not on top",
                                     describeStacking())));
    }
    // ... where the act is a click on `target` where no other window covers it.
    void minimiseAndClick(WId modal, WId target, const char* what) {
        minimiseThen(modal, QStringLiteral("a click on %1").arg(what), [&] {
            const QPoint at = uncoveredPoint(target);
            QVERIFY2(at.x() >= 0, qPrintable(QStringLiteral("nothing of %1 to click: %2").arg(what, describeStacking())));
            clickAt(target, at);
        });
    }

private slots:
    void init() {
        DESKTOP_OR_SKIP();
        session.begin();
        startTrainerIn(sampleDataDir());
        QVERIFY(waitUntil([] { return upOnDesktop("Intro"); }));
    }
    void cleanup() {
        session.end();
        QVERIFY2(waitUntil([] { return stacking().isEmpty(); }),
                 qPrintable(QStringLiteral("windows left for the next test: %1").arg(describeStacking())));
    }

    // The section menu of a test, minimised: the backdrop brings it back.
    void sectionMenuBackByTheBackdrop() {
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(clickControl("Examtype", "Label1"));
        QVERIFY(clickControl("Examnumber", "Label1"));
        QVERIFY(waitUntil([] { return upOnDesktop("Examsection"); }));
        shoot("stacking-section-menu");
        minimiseAndClick(idOf("Examsection"), idOf("Introback"), "the backdrop");
        shoot("stacking-section-menu-back");
    }

    // The section menu minimised comes back when the student turns to the
    // program through the window manager (the task bar, Alt+Tab) or presses
    // a key on the window that has the focus.
    void sectionMenuBackByTheWindowManagerOrAKey_data() {
        QTest::addColumn<QString>("act");
        QTest::newRow("task bar") << "task bar";
        QTest::newRow("Alt+Tab") << "alt+Tab";
        QTest::newRow("a key") << "space";
    }
    void sectionMenuBackByTheWindowManagerOrAKey() {
        QFETCH(QString, act);
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(clickControl("Examtype", "Label1"));
        QVERIFY(clickControl("Examnumber", "Label1"));
        QVERIFY(waitUntil([] { return upOnDesktop("Examsection"); }));
        minimiseThen(idOf("Examsection"), act, [&] {
            if (act == "task bar") activateByWm(idOf("Introback"));
            else key(act);
        });
    }

    // The exit question of a test, minimised: the section menu it blocks and
    // the backdrop each bring it back.
    void exitQuestionBackByBlockedScreens() {
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(clickControl("Examtype", "Label1"));
        QVERIFY(clickControl("Examnumber", "Label1"));
        QVERIFY(clickControl("Examsection", "Quit"));
        QVERIFY(waitUntil([] { return upOnDesktop("Examexit"); }));
        const WId question = idOf("Examexit");
        minimiseAndClick(question, idOf("Examsection"), "the section menu");
        if (QTest::currentTestFailed()) return;
        minimiseAndClick(question, idOf("Introback"), "the backdrop");
        if (QTest::currentTestFailed()) return;
        QVERIFY(clickControl("Examexit", "imgAgain"));
        QVERIFY(waitUntil([] { return !Screens::find("Examexit"); }));
    }

    // A result dialog shown while the exercise waits on it (a nested loop):
    // minimised, a click on the exercise it blocks brings it back.
    void resultDialogBackByItsExercise() {
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(clickControl("Practype", "lblrcmc"));
        QVERIFY(clickControl("Pracchoice", "lblEx1"));
        QVERIFY(waitUntil([] { return upOnDesktop("rcmc"); }));
        QWidget* check = child("rcmc", "Check");
        QVERIFY(check);
        const bool cameUp = whileModal([&] { clickOn(check); },
                                       [&] {
            QVERIFY(waitUntil([] { return upOnDesktop("rc2check"); }));
            shoot("stacking-result-dialog");
            minimiseAndClick(idOf("rc2check"), idOf("rcmc"), "the exercise");
            shoot("stacking-result-dialog-back");
        });
        QVERIFY2(cameUp, "Check brought up no result dialog");
    }

    // The message of an error-correction exercise whose record names no text
    // file stands above the exercise, and stays above it after a click on it.
    void noFileNameMessageAboveItsExercise() {
        FixtureDir dir;
        dir.copyFrom(sampleDataDir());
        QVERIFY(blankFirstFileName(dir.path() + "pracueec.dat"));
        session.end();
        session.begin();
        startTrainerIn(dir.path());
        QVERIFY(waitUntil([] { return upOnDesktop("Intro"); }));
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(clickControl("Practype", "lblueec"));
        QVERIFY(clickControl("Pracchoice", "lblEx1"));
        QVERIFY(waitUntil([] { return upOnDesktop("ueec") && upOnDesktop("Error"); }));
        QCOMPARE(S.Errortext, QStringLiteral("No file name"));
        const WId exercise = idOf("ueec"), message = idOf("Error");
        QVERIFY2(waitUntil([&] { return above(message, exercise); }),
                 qPrintable(QStringLiteral("the message is under its exercise: %1").arg(describeStacking())));
        shoot("stacking-no-file-name");
        const QPoint at = uncoveredPoint(exercise);
        QVERIFY(at.x() >= 0);
        clickAt(exercise, at);
        // Fixed: what is checked is that the click does NOT put the exercise
        // on top; the click and the window manager's answer to it are dealt
        // with first.
        QVERIFY(settle());
        QTest::qWait(500);
        QVERIFY(settle());
        QVERIFY2(above(message, exercise),
                 qPrintable(QStringLiteral("a click on the exercise put it over its message: %1; message transient for %2")
                                .arg(describeStacking(), describe(transientFor(message)))));
        QVERIFY(mappedNormal(message));
    }

    // A test section minimised, the main menu called up with "Menu": the
    // refused "test papers" or "practice exercises" brings the section back
    // above the main menu, active, and the message it opened above it.
    void refusedItemBringsTheSectionBackOnTop_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("message");
        QTest::newRow("test papers") << "lblTest" << false;
        QTest::newRow("practice exercises") << "lblPrac" << false;
        QTest::newRow("test papers, section with its message") << "lblTest" << true;
    }
    void refusedItemBringsTheSectionBackOnTop() {
        QFETCH(QString, item);
        QFETCH(bool, message);
        FixtureDir dir;
        if (message) {
            // Its record names no text file: the section opens with a message.
            dir.copyFrom(sampleDataDir());
            QVERIFY(blankFirstFileName(dir.path() + "pracueec.dat", "x01"));
            session.end();
            session.begin();
            startTrainerIn(dir.path());
            QVERIFY(waitUntil([] { return upOnDesktop("Intro"); }));
        }
        const QString section = message ? "ueec" : "rcmc";
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(clickControl("Examtype", message ? "Label3" : "Label1"));
        QVERIFY(clickControl("Examnumber", "Label1"));
        QVERIFY(clickControl("Examsection", message ? "Label4" : "Label2"));
        QVERIFY(waitUntil([&] { return upOnDesktop(section) && (!message || upOnDesktop("Error")); }));
        const WId top = message ? idOf("Error") : idOf(section);
        QVERIFY(waitUntil([&] { return backOnTop(top); }));
        QVERIFY(settle());
        const WId s = idOf(section);
        minimise(s);
        QVERIFY(waitUntil([&] { return hiddenByWm(s); }));
        QVERIFY(settle());
        QVERIFY(clickControl("Introback", "Label3"));
        QVERIFY(waitUntil([] { return upOnDesktop("Intro") && backOnTop(idOf("Intro")); }));
        QVERIFY(settle());
        QVERIFY(clickControl("Intro", item));
        const bool back = waitUntil([&] { return mappedNormal(s) && backOnTop(top) && activeWindow() == top; });
        shoot("stacking-section-back-" + item + (message ? "-message" : ""));
        QVERIFY2(back, qPrintable(QStringLiteral("after %1: %2").arg(item, describeStacking())));
        // The main menu goes out of the way of the section it brought forward.
        QVERIFY2(waitUntil([] { return !upOnDesktop("Intro"); }),
                 qPrintable(QStringLiteral("the main menu left beside the section: %1").arg(describeStacking())));
    }

    // The backdrop minimised by the window manager is back once the student
    // clicks another window of the program (or it never went).
    void backdropNeverStaysGone() {
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(waitUntil([] { return upOnDesktop("Practype"); }));
        const WId back = idOf("Introback");
        minimise(back);
        // The window manager has minimised it (or the program has already
        // put it back) before the click.
        QVERIFY(settle());
        clickOn(child("Practype", "lblInstruct"));
        QVERIFY2(waitUntil([&] { return mappedNormal(back); }),
                 qPrintable(QStringLiteral("backdrop still minimised; stacking %1").arg(describeStacking())));
        QVERIFY(above(idOf("Practype"), back));
    }

    // Every screen minimised, only the backdrop is left, made active
    // through the window manager: Enter, Space, Alt+F4 or the window
    // manager's close on it bring the main menu forward (on the desktop,
    // active, above the backdrop), and the backdrop stays. A Return held
    // down brings it once and chooses nothing on it.
    void backdropKeysBringTheMainMenu_data() {
        QTest::addColumn<QString>("act");
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "KP_Enter";
        QTest::newRow("space") << "space";
        QTest::newRow("Alt+F4") << "alt+F4";
        QTest::newRow("window manager's close") << "close";
        QTest::newRow("Return held down") << "held";
    }
    void backdropKeysBringTheMainMenu() {
        QFETCH(QString, act);
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(waitUntil([] { return upOnDesktop("Practype"); }));
        const WId back = idOf("Introback");
        QList<WId> down;
        for (Screen* s : Screen::frontOrder()) down << windowOf(s);
        for (WId w : down) minimise(w);
        QVERIFY2(waitUntil([&] { return std::all_of(down.begin(), down.end(), hiddenByWm); }),
                 qPrintable(describeStacking()));
        activateByWm(back);
        QVERIFY2(waitUntil([&] {
                     return activeWindow() == back && QApplication::activeWindow() == Screens::find("Introback");
                 }),
                 qPrintable(QStringLiteral("the backdrop is not active: %1").arg(describe(activeWindow()))));
        if (act == "close") {
            closeByWm(back);
        } else if (act == "held") {
            // Long enough for the X server to repeat the key.
            xdo({QStringLiteral("keydown"), QStringLiteral("Return")});
            QTest::qWait(1200);
            xdo({QStringLiteral("keyup"), QStringLiteral("Return")});
        } else {
            key(act);
        }
        const bool forward = waitUntil([&] {
            const WId menu = idOf("Intro");
            return menu && upOnDesktop("Intro") && activeWindow() == menu && above(menu, back);
        });
        shoot("stacking-backdrop-" + act);
        QVERIFY2(forward, qPrintable(QStringLiteral("after %1: active %2; stacking %3")
                                         .arg(act, describe(activeWindow()), describeStacking())));
        QVERIFY(settle());
        QVERIFY2(mappedNormal(back), qPrintable(describeStacking()));
        QVERIFY(Screens::find("Introback") && Screens::find("Introback")->isVisible());
        // Nothing chosen on the main menu, and the type menu still down.
        QVERIFY2(!Screens::find("infoprog") && !Screens::find("info"), qPrintable(describeStacking()));
        QVERIFY(hiddenByWm(idOf("Practype")));
    }

    // The type menu minimised: Back on the menu opened from it shows it again.
    void backRestoresTheTypeMenu_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("menu");
        QTest::newRow("level menu") << "lblrcmc" << "Pracchoice";
        QTest::newRow("sentence chooser") << "lbluesc" << "uescchoice";
        QTest::newRow("word formation chooser") << "lbluewb" << "uewbchoice";
    }
    void backRestoresTheTypeMenu() {
        QFETCH(QString, type);
        QFETCH(QString, menu);
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(clickControl("Practype", type));
        QVERIFY(waitUntil([&] { return upOnDesktop(menu); }));
        const WId types = idOf("Practype");
        minimise(types);
        QVERIFY(waitUntil([&] { return hiddenByWm(types); }));
        QVERIFY(clickControl(menu, "Quit"));
        QVERIFY(waitUntil([&] { return !Screens::find(menu); }));
        QVERIFY2(waitUntil([&] { return mappedNormal(types); }),
                 qPrintable(QStringLiteral("type menu still minimised; stacking %1").arg(describeStacking())));
        QVERIFY(above(types, idOf("Introback")));
    }
};

DESKTOP_TEST_MAIN(TestWmStacking)
#include "tst_wmstacking.moc"
