// Where screens stand under a real window manager: dialogs centred over the
// screen that opened them as the window manager places it, and maximised
// screens handing their state on, with no stray click reaching the backdrop.
#include "DesktopSupport.h"
#include "TestSupport.h"
#include "core/ScreenPlacement.h"

#include <QTest>
#include <algorithm>

using namespace Desktop;

namespace {
// Centres of odd and even sizes differ by a pixel's rounding.
bool near(QPoint a, QPoint b) { return qAbs(a.x() - b.x()) <= 2 && qAbs(a.y() - b.y()) <= 2; }

QString geometryText(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4 (centre %5,%6)")
        .arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).arg(r.center().x()).arg(r.center().y());
}

// The inside of `dialog` is centred on the inside of `opener`, as X has them.
// Maximised as the window manager has it, and the program has heard so, at
// the size it now has.
bool knownMaximised(WId w) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->internalWinId() == w) return maximisedByWm(w) && top->isMaximized() && placeKnown(w);
    return false;
}

bool centredOver(WId dialog, WId opener, QString& why) {
    const QRect d = insideGeometry(dialog), o = insideGeometry(opener);
    why = QStringLiteral("dialog %1 over %2").arg(geometryText(d), geometryText(o));
    return near(d.center(), o.center());
}
}   // namespace

class TestWmPlacement : public QObject {
    Q_OBJECT
    TrainerSession session;

private slots:
    void init() {
        DESKTOP_OR_SKIP();
        session.begin();
        startTrainerIn(sampleDataDir());
        QVERIFY(waitUntil([] { return screenOnDesktop("Intro"); }));
    }
    void cleanup() {
        session.end();
        QVERIFY2(waitUntil([] { return stacking().isEmpty(); }),
                 qPrintable(QStringLiteral("windows left for the next test: %1").arg(describeStacking())));
    }

    // A modal screen opens centred over its opener, window frames and all.
    void modalCentredOverItsOpener() {
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(clickControl("Examtype", "Label1"));
        QVERIFY(clickControl("Examnumber", "Label1"));
        QVERIFY(clickControl("Examsection", "Quit"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examexit"); }));
        QString why;
        // Placed, and still there once the window manager is done.
        waitUntil([&] { return centredOver(screenWindow("Examexit"), screenWindow("Examsection"), why); });
        QVERIFY(settle());
        QVERIFY2(centredOver(screenWindow("Examexit"), screenWindow("Examsection"), why), qPrintable(why));
        QVERIFY(clickControl("Examexit", "imgAgain"));
    }

    // The result dialog of an exercise, shown while the exercise waits on it.
    void resultDialogCentredOverItsExercise() {
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(clickControl("Practype", "lblrcmc"));
        QVERIFY(clickControl("Pracchoice", "lblEx1"));
        QVERIFY(waitUntil([] { return screenOnDesktop("rcmc"); }));
        QWidget* check = child("rcmc", "Check");
        const bool cameUp = whileModal([&] { clickOn(check); }, [] {
            QVERIFY(waitUntil([] { return screenOnDesktop("rc2check"); }));
            QString why;
            waitUntil([&] { return centredOver(screenWindow("rc2check"), screenWindow("rcmc"), why); });
            QVERIFY(settle());
            shoot("placement-result-dialog");
            QVERIFY2(centredOver(screenWindow("rc2check"), screenWindow("rcmc"), why), qPrintable(why));
        });
        QVERIFY2(cameUp, "Check brought up no result dialog");
    }

    // The student moves "SELECT THE PAPER" to the top left with the window
    // manager: "SELECT A TEST" opens centred over where it is now.
    void dialogFollowsAMovedOpener() {
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examtype"); }));
        const WId paper = screenWindow("Examtype");
        moveByWm(paper, QPoint(0, 0));
        QVERIFY(waitUntil([&] { return insideGeometry(paper).topLeft().x() < 40 && insideGeometry(paper).y() < 60; }));
        // The program knows the new place before the student clicks on.
        QVERIFY(waitUntil([&] { return placeKnown(paper); }));
        const QRect moved = insideGeometry(paper);
        QVERIFY(clickControl("Examtype", "Label2"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examnumber"); }));
        waitUntil([&] { return near(insideGeometry(screenWindow("Examnumber")).center(), moved.center()); });
        QVERIFY(settle());
        shoot("placement-moved-opener");
        const QRect d = insideGeometry(screenWindow("Examnumber"));
        QVERIFY2(near(d.center(), moved.center()),
                 qPrintable(QStringLiteral("SELECT A TEST at %1, SELECT THE PAPER was at %2")
                                .arg(geometryText(d), geometryText(moved))));
    }

    // The type menu maximised with the window manager: the menus and the
    // exercise after it open maximised, and it stays maximised itself.
    void maximisedTypeMenuHandsItOn() {
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Practype"); }));
        const WId types = screenWindow("Practype");
        maximise(types);
        QVERIFY(waitUntil([&] { return maximisedByWm(types); }));
        QVERIFY(waitUntil([&] { return knownMaximised(types); }));
        QVERIFY(clickControl("Practype", "lblrcre"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Pracchoice"); }));
        QVERIFY2(waitUntil([] { return maximisedByWm(screenWindow("Pracchoice")); }),
                 "the level menu is not maximised");
        QVERIFY(clickControl("Pracchoice", "lblEx1"));
        QVERIFY(waitUntil([] { return screenOnDesktop("rcre"); }));
        QVERIFY2(waitUntil([] { return maximisedByWm(screenWindow("rcre")); }), "the exercise is not maximised");
        shoot("placement-maximised-exercise");
        QVERIFY2(maximisedByWm(types), "the type menu lost its maximised state");
    }

    // The main menu moved to the top left, then maximised: the first menu
    // choice opens its dialog-size screen over the middle of it, not where
    // the main menu lay before.
    void dialogOverTheMaximisedMainMenu() {
        const WId intro = screenWindow("Intro");
        moveByWm(intro, QPoint(0, 0));
        QVERIFY(waitUntil([&] { return insideGeometry(intro).x() < 40 && insideGeometry(intro).y() < 60; }));
        QVERIFY(waitUntil([&] { return placeKnown(intro); }));
        maximise(intro);
        QVERIFY(waitUntil([&] { return maximisedByWm(intro); }));
        QVERIFY(waitUntil([&] { return knownMaximised(intro); }));
        const QRect large = insideGeometry(intro);
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examtype"); }));
        waitUntil([&] { return near(insideGeometry(screenWindow("Examtype")).center(), large.center()); });
        QVERIFY(settle());
        shoot("placement-over-maximised-main-menu");
        const QRect d = insideGeometry(screenWindow("Examtype"));
        QVERIFY2(near(d.center(), large.center()),
                 qPrintable(QStringLiteral("SELECT THE PAPER at %1, the maximised main menu at %2")
                                .arg(geometryText(d), geometryText(large))));
    }

    // A test section maximised, then left for the test menus and the main
    // menu: the main menu keeps the state it had, normal.
    void leavingAMaximisedSectionLeavesTheMainMenuNormal() {
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(clickControl("Examtype", "Label1"));
        QVERIFY(clickControl("Examnumber", "Label1"));
        QVERIFY(clickControl("Examsection", "Label2"));
        QVERIFY(waitUntil([] { return screenOnDesktop("rcmc"); }));
        maximise(screenWindow("rcmc"));
        QVERIFY(waitUntil([] { return maximisedByWm(screenWindow("rcmc")); }));
        QVERIFY(waitUntil([] { return knownMaximised(screenWindow("rcmc")); }));
        QVERIFY(clickControl("rcmc", "Quit"));
        QVERIFY(clickControl("Examsection", "Quit"));
        QVERIFY(clickControl("Examexit", "imgQuit"));
        for (const char* menu : {"Examnumber", "Examtype"}) {
            QVERIFY(waitUntil([&] { return screenOnDesktop(menu) && placeKnown(screenWindow(menu)); }));
            QVERIFY(settle());
            QVERIFY(clickControl(menu, "Quit"));
        }
        QVERIFY2(waitUntil([] { return screenOnDesktop("Intro"); }),
                 qPrintable(QStringLiteral("no main menu: %1").arg(describeStacking())));
        // Fixed: what is checked is that the main menu does NOT turn
        // maximised; the window manager has its turn before and after.
        QVERIFY(settle());
        QTest::qWait(300);
        QVERIFY(settle());
        shoot("placement-main-menu-after-test");
        QVERIFY2(!maximisedByWm(screenWindow("Intro")),
                 qPrintable(QStringLiteral("the main menu came back maximised: %1").arg(describeStacking())));
    }

    // A long road of screens, none moved by the student: practice and test
    // menus, an exercise maximised and back to normal, "Menu" on the
    // backdrop, the help and the samples. Each full screen opens at the
    // place of the screen it comes from, so every one that is not maximised
    // stands where the backdrop stands (a smaller one centred there): none a
    // title bar lower than the one before, nor creeping down the road.
    void noScreenDriftsAlongALongRoad() {
        // The main menu, the first screen, and the backdrop that its first
        // choice puts under it, stand in the middle of the desktop.
        QVERIFY(waitUntil([] { return placeKnown(screenWindow("Intro")); }));
        QVERIFY(settle());
        const QRect home = insideGeometry(screenWindow("Intro"));
        QStringList seen;
        bool drifted = false;
        // Where the full screen `name` stands once it is on the desktop.
        auto stands = [&](const QString& name) {
            if (!waitUntil([&] { return screenOnDesktop(name); })) {
                qWarning("%s never came: %s", qPrintable(name), qPrintable(describeStacking()));
                return false;
            }
            const WId w = screenWindow(name);
            // A smaller one (a test menu) centres on the same middle.
            const bool full = ScreenPlacement::isFullScreen(Screens::find(name));
            auto inPlace = [&] {
                const QRect r = insideGeometry(w);
                return maximisedByWm(w) || (full ? near(r.topLeft(), home.topLeft()) : near(r.center(), home.center()));
            };
            // Placed, and still there once the window manager is done (after
            // a first drift, a shorter wait: the road is long).
            waitUntil([&] { return placeKnown(w) && inPlace(); }, drifted ? 2000 : patienceMs);
            settle();
            const QRect r = insideGeometry(w);
            seen << QStringLiteral("%1 %2").arg(name, geometryText(r));
            if (!inPlace()) drifted = true;
            return true;
        };
        auto step = [&](const QString& screen, const QString& control, const QString& next) {
            // Clicks one by one, never a double-click: the next screen's
            // button often lies where the last one was.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            if (!clickControl(screen, control)) {
                qWarning("no %s on %s", qPrintable(control), qPrintable(screen));
                return false;
            }
            return stands(next);
        };
        // "Menu" on the backdrop, the screens over it minimised first.
        auto menuOnTheBackdrop = [&] {
            const WId back = screenWindow("Introback");
            QList<WId> over;
            for (WId w : stacking())
                if (w != back && mappedNormal(w)) over << w;
            for (WId w : over) minimise(w);
            return waitUntil([&] { return std::none_of(over.begin(), over.end(), mappedNormal); })
                   && step("Introback", "Label3", "Intro");
        };
        QVERIFY(stands("Intro"));
        QVERIFY(step("Intro", "lblPrac", "Practype"));
        QVERIFY(stands("Introback"));
        QVERIFY(step("Practype", "lblrcmc", "Pracchoice"));
        QVERIFY(step("Pracchoice", "lblEx1", "rcmc"));
        // The exercise maximised, left for its menu (which takes the state),
        // the menu back to normal.
        const WId exercise = screenWindow("rcmc");
        maximise(exercise);
        QVERIFY(waitUntil([&] { return maximisedByWm(exercise); }));
        QVERIFY(waitUntil([&] { return knownMaximised(exercise); }));
        QVERIFY(step("rcmc", "Quit", "Pracchoice"));
        const WId levels = screenWindow("Pracchoice");
        QVERIFY(waitUntil([&] { return maximisedByWm(levels); }));
        run(QStringLiteral("wmctrl"), {"-i", "-r", QStringLiteral("0x%1").arg(quint64(levels), 0, 16), "-b",
                                       "remove,maximized_vert,maximized_horz"});
        QVERIFY(waitUntil([&] { return !maximisedByWm(levels); }));
        QVERIFY(waitUntil([&] { return !Screens::find("Pracchoice")->isMaximized() && placeKnown(levels); }));
        QVERIFY(stands("Pracchoice"));
        QVERIFY(step("Pracchoice", "Quit", "Practype"));
        // Writing: a subject, its help and the samples.
        QVERIFY(step("Practype", "lblComp", "compoption"));
        QVERIFY(step("compoption", "lblart", "seecomptitle"));
        QVERIFY(step("seecomptitle", "Help", "infocomp"));
        QVERIFY(step("infocomp", "Label10", "compoptionsample"));
        QVERIFY(step("compoptionsample", "lblrep", "compsamples"));
        // The general help, a few times (the main menu comes back from
        // minimised each time), and the test papers.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(menuOnTheBackdrop());
            QVERIFY(step("Intro", "lblAbout", "info"));
        }
        QVERIFY(menuOnTheBackdrop());
        QVERIFY(step("Intro", "lblTest", "Examtype"));
        QVERIFY(step("Examtype", "Label1", "Examnumber"));
        QVERIFY(step("Examnumber", "Label1", "Examsection"));
        QVERIFY(step("Examsection", "Label2", "rcmc"));
        QVERIFY(step("rcmc", "Quit", "Examsection"));
        QVERIFY(clickControl("Examsection", "Quit"));
        QVERIFY(step("Examexit", "imgQuit", "Examnumber"));
        QVERIFY(step("Examnumber", "Quit", "Examtype"));
        QVERIFY(step("Examtype", "Quit", "Intro"));
        QVERIFY(step("Intro", "lblPrac", "Practype"));
        shoot("placement-long-road");
        QVERIFY2(!drifted, qPrintable(QStringLiteral("the main menu first at %1; along the road:\n  %2")
                                          .arg(geometryText(home), seen.join("\n  "))));
    }

    // A quick second click at the spot of "Exercise 1" reaches whatever lies
    // there once the level menu has gone: never the backdrop, whose click
    // would put the main menu in front of the exercise just opened.
    void quickSecondClickKeepsTheExerciseInFront_data() {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void quickSecondClickKeepsTheExerciseInFront() {
        QFETCH(bool, maximised);
        QVERIFY(clickControl("Intro", "lblPrac"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Practype"); }));
        if (maximised) {
            maximise(screenWindow("Practype"));
            QVERIFY(waitUntil([] { return maximisedByWm(screenWindow("Practype")); }));
            QVERIFY(waitUntil([] { return knownMaximised(screenWindow("Practype")); }));
        }
        QVERIFY(clickControl("Practype", "lblrcre"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Pracchoice"); }));
        // Where the clicks go is worked out from where the level menu stands:
        // on top, and placed for good.
        QVERIFY(waitUntil([] { return mappedOnTop(screenWindow("Pracchoice")) && placeKnown(screenWindow("Pracchoice")); }));
        QVERIFY(settle());
        QWidget* first = child("Pracchoice", "lblEx1");
        QWidget* top = first->window();
        const QPoint at = insideGeometry(windowOf(top)).topLeft() + first->mapTo(top, first->rect().center());
        xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2", "--delay", "120",
             "1"});
        QVERIFY(waitUntil([] { return screenOnDesktop("rcre"); }));
        // Fixed: what is checked is that the main menu does NOT come in
        // front; the second click and the window manager's answer to it are
        // dealt with before and after.
        QVERIFY(settle());
        QTest::qWait(800);
        QVERIFY(settle());
        const WId intro = screenWindow("Intro");
        QVERIFY2(!intro || !mappedNormal(intro) || above(screenWindow("rcre"), intro),
                 qPrintable(QStringLiteral("the main menu came in front of the exercise: %1").arg(describeStacking())));
        QVERIFY2(topWindow() == screenWindow("rcre"),
                 qPrintable(QStringLiteral("the exercise is not on top: %1").arg(describeStacking())));
    }
};

DESKTOP_TEST_MAIN(TestWmPlacement)
#include "tst_wmplacement.moc"
