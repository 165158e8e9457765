// A triple click on a real desktop, as an impatient student makes it: the
// X server stamps the presses, the window manager maps the screen that the
// first click opens, and the presses left over land on it. They act on
// nothing of it (see WindowHandling, PressOrigin).
#include "DesktopSupport.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

using namespace Desktop;

namespace {
// Clicks `count` times at a point of the desktop, `delayMs` apart, while
// the program's loop runs (the program takes each press as it comes, as it
// does with a student's mouse).
bool clicksAt(QPoint at, int count, int delayMs) {
    xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                                        QStringLiteral("--delay"), QString::number(delayMs), QStringLiteral("1")});
    if (!p.waitForStarted(5000)) return false;
    const bool done = waitUntil([&] { return p.state() == QProcess::NotRunning; }, 10000);
    if (!done) p.kill();
    p.waitForFinished(1000);
    return done && p.exitCode() == 0;
}

QRect onDesktop(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
}   // namespace

class TestWmClicks : public QObject {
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

    // Main menu, "test papers", then three clicks on "Reading": the test
    // list opens where the paper list was, with a test under the pointer,
    // and stays as it is. A click of its own after that chooses the test.
    void tripleClickOnReading_data() {
        QTest::addColumn<int>("delay");
        QTest::newRow("150 ms apart") << 150;
        QTest::newRow("40 ms apart") << 40;
    }
    void tripleClickOnReading() {
        QFETCH(int, delay);
        QVERIFY(clickControl("Intro", "lblTest"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examtype") && placeKnown(screenWindow("Examtype")); }));
        // Where the tests of the list lie over "Reading": one click to see, and back.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect reading = onDesktop(child("Examtype", "Label1"));
        QVERIFY(clickControl("Examtype", "Label1"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Examnumber") && placeKnown(screenWindow("Examnumber")); }));
        QPoint at;
        QString test;
        for (int k = 1; k <= 10 && at.isNull(); ++k) {
            QWidget* label = child("Examnumber", QStringLiteral("Label%1").arg(k));
            const QRect both = label && label->isVisible() ? onDesktop(label) & reading : QRect();
            if (both.height() >= 6 && both.width() >= 6) {
                at = both.center();
                test = label->objectName();
            }
        }
        QVERIFY2(!at.isNull(), "no test of the list lies over Reading");
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QVERIFY(clickControl("Examnumber", "Quit"));
        QVERIFY(waitUntil([] { return !screenVisible("Examnumber") && screenOnDesktop("Examtype"); }));
        QVERIFY(waitUntil([] { return placeKnown(screenWindow("Examtype")); }));
        QTest::qWait(QApplication::doubleClickInterval() + 50);

        QVERIFY(clicksAt(at, 3, delay));
        waitUntil([] { return screenOnDesktop("Examnumber") || Screens::find("Examsection"); });
        QVERIFY(settle());
        QTest::qWait(QApplication::doubleClickInterval());
        QVERIFY(settle());
        QVERIFY2(!Screens::find("Examsection"), qPrintable("a test was started: " + test));
        QVERIFY(screenOnDesktop("Examnumber"));
        QCOMPARE(S.Testrunning, false);
        QCOMPARE(S.Paper, 1);

        // A click of its own on that test, after the interval, starts it.
        QVERIFY(clicksAt(at, 1, 0));
        QVERIFY2(waitUntil([] { return screenOnDesktop("Examsection"); }), qPrintable(test + " did not open"));
        QCOMPARE(S.Testrunning, true);
    }
};

DESKTOP_TEST_MAIN(TestWmClicks)
#include "tst_wmclicks.moc"
