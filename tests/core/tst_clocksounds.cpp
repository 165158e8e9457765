/*
 * Tests, on recording fakes, how Playtune and Playclick turn numbers into sound files under
 * S.Datadir, how Starttimer and Stoptimer drive the minute count in S.Spent and S.Remaining, and
 * how showError builds the Error screen. installFakes swaps in a sound player, beeper and minute
 * tick that record what they are asked to do. Each call of fire() on the fake tick stands for one
 * tick. The clock tests fire ticks by hand and read the shared S fields. The error tests find the
 * screen through Screens and its parts by object name.
 */
#include "TestSupport.h"
#include "core/CoreScreens.h"
#include "core/Error.h"
#include "core/PictureButton.h"
#include "core/timing.h"
#include "platform/QtMinuteTick.h"

#include <QLabel>
#include <QTest>

// Sounds, the minute clock and the error screen, on the recording fakes.
class TestClockSounds : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init before each test, so every row starts from cleared state and the same data
    // folder.
    void init() {
        resetAll();
        writeStartValues("/data/here");
    }

    void playtuneFile_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("file");   // empty: nothing is played
        QTest::newRow("1") << 1 << "fanfare1.wav";
        QTest::newRow("2") << 2 << "happychime.wav";
        QTest::newRow("3 same as 2") << 3 << "happychime.wav";
        QTest::newRow("5") << 5 << "chimes.wav";
        QTest::newRow("7") << 7 << "ohdear.wav";
        QTest::newRow("8 click") << 8 << "start.wav";
        QTest::newRow("9") << 9 << "oopshort.wav";
        // 0 and 10 lie just past each end of the numbered tunes, and -1 and 11 further out; all
        // four play nothing.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("10") << 10 << "";
        QTest::newRow("-1") << -1 << "";
        QTest::newRow("11") << 11 << "";
    }
    void playtuneFile() {
        QFETCH(int, n);
        QFETCH(QString, file);
        Fakes& f = installFakes();
        Playtune(n);
        // The path is S.Datadir joined to the file name, e.g. "/data/here/" + "fanfare1.wav", and
        // one call plays exactly one file.
        if (file.isEmpty()) QVERIFY(f.sound->played.isEmpty());
        else QCOMPARE(f.sound->played, QStringList{"/data/here/" + file});
    }

    void playclickAndDatadir() {
        Fakes& f = installFakes();
        S.Datadir = "/other/";   // a paper's folder chosen later is used
        Playclick();
        Playtune(6);
        QCOMPARE(f.sound->played, (QStringList{"/other/start.wav", "/other/chord.wav"}));
        QVERIFY(f.sound->closes >= 2);   // each sound closes the one before
    }

    void clockTicks() {
        Fakes& f = installFakes();
        S.Target = 75;
        Starttimer();
        QVERIFY(S.Timingon);
        QVERIFY(Screens::existing<timing>());
        QVERIFY(f.lastTick && f.lastTick->running());
        // The fake keeps the interval it was asked for: 59220 ms, not 60000.
        QCOMPARE(f.lastTick->interval, 59220);
        QCOMPARE(S.Remaining, 75);
        // Each fire adds one to Spent and takes one from Remaining: 75 - 3 = 72.
        for (int k = 0; k < 3; ++k) f.lastTick->fire();
        QCOMPARE(S.Spent, 3);
        QCOMPARE(S.Remaining, 72);
        // 77 more ticks give 3 + 77 = 80 spent and 75 - 80 = -5 remaining.
        for (int k = 0; k < 77; ++k) f.lastTick->fire();
        QCOMPARE(S.Spent, 80);
        QCOMPARE(S.Remaining, -5);   // nothing happens at zero: the count goes on
        QVERIFY(S.Timingon);
    }

    // The program's own clock keeps the odd interval to the millisecond: a
    // coarse timer would round it to 59 s and gain 20 s over a long paper.
    void realClockIsPrecise() {
        installRealServices();
        Starttimer();
        // Fakes put in after the start leave the running clock alone, as the cast below shows.
        installFakes();
        auto* t = Screens::existing<timing>();
        QVERIFY(t && t->running());
        auto* tick = dynamic_cast<const QtMinuteTick*>(t->tick());
        QVERIFY(tick);
        QCOMPARE(tick->interval(), 59220);
        QCOMPARE(tick->timerType(), Qt::PreciseTimer);
        // Stopping here leaves no real timer running once the test ends.
        Stoptimer();
    }

    void stopTwice() {
        Fakes& f = installFakes();
        S.Target = 90;
        Starttimer();
        auto tick = f.lastTick;
        tick->fire();
        Stoptimer();
        QVERIFY(!S.Timingon);
        QVERIFY(!Screens::existing<timing>());
        QVERIFY(!tick->running());
        QCOMPARE(S.Spent, 1);   // kept for the final score
        tick->fire();           // a late tick of the stopped clock changes nothing
        QCOMPARE(S.Spent, 1);
        Stoptimer();
        // The second Stoptimer finds no running clock and does not stop the tick again.
        QCOMPARE(tick->stops, 1);
        QCOMPARE(S.Spent, 1);
    }

    void restartWhileRunning() {
        Fakes& f = installFakes();
        S.Target = 75;
        Starttimer();
        auto first = f.lastTick;
        for (int k = 0; k < 10; ++k) first->fire();
        S.Target = 90;   // a second test on another paper
        // Starting again stops the old tick, sets Spent to 0 and Remaining to the new Target.
        Starttimer();
        QCOMPARE(S.Spent, 0);
        QCOMPARE(S.Remaining, 90);
        QVERIFY(!first->running());
        QVERIFY(f.lastTick != first && f.lastTick->running());
        f.lastTick->fire();
        QCOMPARE(S.Remaining, 89);
    }

    void errorScreenShowsAndCloses() {
        Fakes& f = installFakes();
        showError("Not found");
        QCOMPARE(S.Errortext, QString("Not found"));
        // Each error sounds one beep.
        QCOMPARE(f.beeper->count, 1);
        QVERIFY(screenVisible("Error"));
        Screen* e = Screens::find("Error");
        // By default the error screen keeps its 300 x 184 size and is not modal.
        QCOMPARE(e->size(), QSize(300, 184));
        QVERIFY(!e->isModal());
        QCOMPARE(childAs<QLabel>("Error", "Label1")->text(), QString("Not found"));
        QCOMPARE(childAs<QLabel>("Error", "lblContinue")->text(), QString("Continue"));
        auto* button = childAs<PictureButton>("Error", "imgContinue");
        // Hovering the button bolds its label, and moving onto the screen clears the bold.
        hover(button);
        QVERIFY(childAs<QLabel>("Error", "lblContinue")->font().bold());
        hover(e);
        QVERIFY(!childAs<QLabel>("Error", "lblContinue")->font().bold());
        click(button);
        // Continue removes the screen from Screens, not just hides it.
        QVERIFY(!Screens::find("Error"));
    }

    void secondErrorReplacesFirst() {
        // The second call reuses the one Error screen and only changes its text.
        showError("Not found");
        showError("No file");
        QCOMPARE(childAs<QLabel>("Error", "Label1")->text(), QString("No file"));
    }

    // Beside a modal screen a modeless error screen could never be clicked.
    void errorModalOverModal() {
        // The driver is called for each screen shown modally and records their names in order.
        ModalDriver driver([](Screen* s) {
            if (s->objectName() == "Outer") {
                // Shown while Outer is modal, the error screen must itself come up modal.
                showError("Error in saving. Check target drive and directory.");
            } else if (s->objectName() == "Error") {
                QVERIFY(s->isModal());
                click(s->findChild<QWidget*>("imgContinue"));
            }
        });
        auto* outer = new Screen;
        outer->setObjectName("Outer");
        outer->showModal();
        QCOMPARE(driver.names, (QStringList{"Outer", "Error"}));
        QVERIFY(!Screens::find("Error"));
        delete outer;
    }

    void errorModalWhenAsked() {
        ModalDriver driver(nullptr);
        // The second argument asks for a modal error screen even with no modal screen open.
        showError("No file", true);
        QCOMPARE(driver.names, QStringList{"Error"});
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestClockSounds)
#include "tst_clocksounds.moc"
