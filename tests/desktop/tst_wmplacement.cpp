// Where screens stand under a real window manager: dialogs centred over the
// screen that opened them as the window manager places it, and maximised
// screens handing their state on, with no stray click reaching the backdrop.
#include "DesktopSupport.h"
#include "TestSupport.h"

#include <QTest>

using namespace Desktop;

namespace {
// Centres of odd and even sizes differ by a pixel's rounding.
bool near(QPoint a, QPoint b) { return qAbs(a.x() - b.x()) <= 2 && qAbs(a.y() - b.y()) <= 2; }

QString geometryText(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4 (centre %5,%6)")
        .arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).arg(r.center().x()).arg(r.center().y());
}

// The inside of `dialog` is centred on the inside of `opener`, as X has them.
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
        QTest::qWait(100);
    }

    // A modal screen opens centred over its opener, window frames and all.
    void modalCentredOverItsOpener() {
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(clickControl("Examtype", "Label1"));
        QVERIFY(clickControl("Examnumber", "Label1"));
        QVERIFY(clickControl("Examsection", "Quit"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examexit"); }));
        QTest::qWait(200);
        QString why;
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
            QTest::qWait(200);
            shoot("placement-result-dialog");
            QString why;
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
        QTest::qWait(200);
        const QRect moved = insideGeometry(paper);
        QVERIFY(clickControl("Examtype", "Label2"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examnumber"); }));
        QTest::qWait(200);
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
        QTest::qWait(300);
        QVERIFY(clickControl("Practype", "lblrcre"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Pracchoice"); }));
        QVERIFY2(waitUntil([] { return maximisedByWm(screenWindow("Pracchoice")); }, 2000),
                 "the level menu is not maximised");
        QVERIFY(clickControl("Pracchoice", "lblEx1"));
        QVERIFY(waitUntil([] { return screenOnDesktop("rcre"); }));
        QVERIFY2(waitUntil([] { return maximisedByWm(screenWindow("rcre")); }, 2000), "the exercise is not maximised");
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
        QTest::qWait(200);
        maximise(intro);
        QVERIFY(waitUntil([&] { return maximisedByWm(intro); }));
        QTest::qWait(300);
        const QRect large = insideGeometry(intro);
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examtype"); }));
        QTest::qWait(300);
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
        QTest::qWait(300);
        QVERIFY(clickControl("rcmc", "Quit"));
        QVERIFY(clickControl("Examsection", "Quit"));
        QVERIFY(clickControl("Examexit", "imgQuit"));
        for (const char* menu : {"Examnumber", "Examtype"}) {
            QVERIFY(waitUntil([&] { return screenOnDesktop(menu); }));
            QTest::qWait(300);
            QVERIFY(clickControl(menu, "Quit"));
        }
        QVERIFY2(waitUntil([] { return screenOnDesktop("Intro"); }),
                 qPrintable(QStringLiteral("no main menu: %1").arg(describeStacking())));
        QTest::qWait(300);
        shoot("placement-main-menu-after-test");
        QVERIFY2(!maximisedByWm(screenWindow("Intro")),
                 qPrintable(QStringLiteral("the main menu came back maximised: %1").arg(describeStacking())));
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
            QTest::qWait(300);
        }
        QVERIFY(clickControl("Practype", "lblrcre"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Pracchoice"); }));
        QTest::qWait(300);
        QWidget* first = child("Pracchoice", "lblEx1");
        QWidget* top = first->window();
        const QPoint at = insideGeometry(windowOf(top)).topLeft() + first->mapTo(top, first->rect().center());
        xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2", "--delay", "120",
             "1"});
        QVERIFY(waitUntil([] { return screenOnDesktop("rcre"); }));
        QTest::qWait(800);
        const WId intro = screenWindow("Intro");
        QVERIFY2(!intro || !mappedNormal(intro) || above(screenWindow("rcre"), intro),
                 qPrintable(QStringLiteral("the main menu came in front of the exercise: %1").arg(describeStacking())));
        QVERIFY2(topWindow() == screenWindow("rcre"),
                 qPrintable(QStringLiteral("the exercise is not on top: %1").arg(describeStacking())));
    }
};

DESKTOP_TEST_MAIN(TestWmPlacement)
#include "tst_wmplacement.moc"
