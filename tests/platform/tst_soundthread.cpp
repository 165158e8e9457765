// The wave player against a real sound server (scripts/sound-server.sh
// starts a private one with a null sink and sets PULSE_SERVER): real
// streams are opened, played, stopped and closed, and the program may end at
// any of those moments. With no server given the tests skip; under CI they fail.
#include "TestSupport.h"
#include "core/startup.h"
#include "platform/ProcessEnd.h"
#include "platform/WavePlayer.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <csignal>
#include <unistd.h>
#include <cstdio>
#include <memory>

namespace {

bool underCi() {
    const QByteArray ci = qgetenv("CI");
    return ci == "true" || ci == "TRUE" || ci == "True" || ci == "1";
}

// Waits (in any thread but the sound thread) until the players have started
// `n` sounds in all; false if they never do, or a sound could not be started
// (the sound server was not reached). The bound only guards a hang.
bool soundsStarted(int n) {
    const QDeadlineTimer bound(120000);
    while (WavePlayer::census().started < n) {
        if (bound.hasExpired() || WavePlayer::census().unheard > 0) return false;
        QThread::msleep(2);
    }
    return true;
}

// Waits until the players have seen `n` sounds played to their end.
bool soundsEnded(int n) {
    const QDeadlineTimer bound(120000);
    while (WavePlayer::census().ended < n) {
        if (bound.hasExpired()) return false;
        QThread::msleep(2);
    }
    return true;
}

const char kQuitAt[] = "--quit-at";
const char kDisplayLost[] = "--display-lost";
// Written by a display-lost child once the moment is there: its display may go.
const char kReady[] = "[ready]";
// A child's verdict, as its exit code; a crash is a signal.
enum Verdict {
    Clean = 0, NoSound = 10, PlayingLeft = 11, OutputLeft = 12, UnknownMoment = 13, ThreadHeldUp = 14,
    // The sound server refused the connection, as a busy one may: this
    // round met no sound at all and is run once more.
    NotReached = 15,
    ConnectionLeft = 16, NotHeardAgain = 17, NoRestart = 18
};
// How often a round that never reached the sound server is run in all.
constexpr int kAttempts = 4;

// A child whose every attempt to connect was refused gave no verdict on the
// moment. Only a refusal seen counts: a sound dropped unheard with no
// attempt to reach the server is a fault of the player.
bool notReached(const WavePlayer::Census& census) { return census.started == 0 && census.refused > 0; }

// Starts the sound server of scripts/sound-server.sh again in its own
// folder, once the one that ran there has died; false if it did not start.
bool restartServer() {
    const pid_t old = pid_t(qEnvironmentVariableIntValue("SOUND_SERVER_PID"));
    for (int k = 0; k < 6000 && ::kill(old, 0) == 0; ++k) QThread::msleep(10);
    QProcess restart;
    restart.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    restart.startCommand(qEnvironmentVariable("SOUND_SERVER_RESTART"));
    return restart.waitForFinished(120000) && restart.exitStatus() == QProcess::NormalExit && restart.exitCode() == 0;
}

// Run in a child process of its own: the program as main() runs it (an
// application object, the real services, the sounds) ends at `moment`.
// With `late` the player outlives the application object, as one held to
// the program's very end would. `round` varies the moment a little.
[[noreturn]] void quitAt(int argc, char** argv, const QString& moment, bool late, int round, const QString& dir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QObject inSoundThread;   // goes last, once the sound thread has ended
    auto app = std::make_unique<QApplication>(argc, argv);
    installRealServices();
    std::shared_ptr<SoundPlayer> sound = services().sound;
    auto* player = dynamic_cast<WavePlayer*>(sound.get());
    inSoundThread.moveToThread(player->soundThread());
    // Returns once the sound thread has taken every request made before.
    const auto taken = [&] { QMetaObject::invokeMethod(&inSoundThread, [] {}, Qt::BlockingQueuedConnection); };
    const QString longSound = dir + "long.wav", shortSound = dir + "short.wav";

    int sounds = 1;   // what this moment must have started
    bool met = true;
    if (moment == QLatin1String("playing")) {
        player->play(longSound);
        met = soundsStarted(1);
    } else if (moment == QLatin1String("just stopped")) {
        player->play(longSound);
        met = soundsStarted(1);
        player->close();
    } else if (moment == QLatin1String("stopped, taken")) {
        player->play(longSound);
        met = soundsStarted(1);
        player->close();
        taken();
    } else if (moment == QLatin1String("just replaced")) {
        player->play(longSound);
        met = soundsStarted(1);
        player->play(longSound);
    } else if (moment == QLatin1String("replaced, taken")) {
        sounds = 2;
        player->play(longSound);
        met = soundsStarted(1);
        player->play(longSound);
        met = met && soundsStarted(2);
    } else if (moment == QLatin1String("just finished")) {
        // A tenth of a second of sound: the rounds end the program before,
        // around and after its end.
        player->play(shortSound);
        met = soundsStarted(1);
        QThread::msleep(round * 15);
    } else if (moment == QLatin1String("many sounds")) {
        sounds = 45;
        for (int k = 0; k < sounds && met; ++k) {
            player->play(k % 3 ? shortSound : longSound);
            met = soundsStarted(k + 1);
            if (k % 4 == 1) player->close();
        }
    } else if (moment == QLatin1String("two players")) {
        sounds = 2;
        auto other = std::make_unique<WavePlayer>();
        other->play(longSound);
        player->play(longSound);
        met = soundsStarted(2);
        other->close();
        other.reset();   // and the program's own one just after it
    } else if (moment == QLatin1String("server killed")) {
        // The sound server dies under a playing sound (this one's own,
        // started for it by scripts/sound-server.sh).
        player->play(longSound);
        met = soundsStarted(1);
        ::kill(pid_t(qEnvironmentVariableIntValue("SOUND_SERVER_PID")), SIGKILL);
        QThread::msleep(round % 5 * 50);
        player->play(shortSound);
    } else if (moment == QLatin1String("server restarted")) {
        // The server dies under a playing sound and comes back, as a
        // desktop's sound restarted: the next sound is heard to its end.
        sounds = 2;
        player->play(longSound);
        met = soundsStarted(1);
        ::kill(pid_t(qEnvironmentVariableIntValue("SOUND_SERVER_PID")), SIGKILL);
        if (round % 2) {   // a sound asked for while there is no server
            QThread::msleep(50);
            player->play(shortSound);
            taken();
        }
        if (!restartServer()) endProcess(NoRestart);
        const int ended = WavePlayer::census().ended;
        player->play(shortSound);
        if (met && !soundsEnded(ended + 1)) endProcess(NotHeardAgain);
    } else if (moment == QLatin1String("no server")) {
        sounds = 0;
        player->play(longSound);
        player->close();
        player->play(shortSound);
        taken();
    } else {
        endProcess(UnknownMoment);
    }

    std::shared_ptr<SoundPlayer> kept = late ? sound : nullptr;
    player = nullptr;
    sound.reset();
    endSystem();   // the services go, the player unless it is kept
    app.reset();
    kept.reset();
    const WavePlayer::Census census = WavePlayer::census();
    // And the process ends as the program's does.
    if (!met && moment != QLatin1String("no server") && notReached(census)) endProcess(NotReached);
    if (!met || census.started < sounds) endProcess(NoSound);
    // Held up inside the sound system, the thread keeps what it holds.
    if (census.threadsLeft != 0) endProcess(ThreadHeldUp);
    if (census.connectionsAlive != 0) endProcess(ConnectionLeft);
    // Every sound started came to an end, played out, stopped or lost.
    if (census.ended + census.cut + census.lost != census.started) endProcess(PlayingLeft);
    if (census.outputsAlive != 0) endProcess(OutputLeft);
    endProcess(Clean);
}

// Run in a child process of its own: the program as main runs it, on the
// X display that DISPLAY names, in the sample data folder. Once it runs,
// `moment` is brought about and kReady written; then the display is taken
// away from it, and Qt's X11 plugin ends the process with exit().
[[noreturn]] void displayLost(int argc, char** argv, const QString& moment, const QString& dir) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    runProgram(argc, argv, [moment, dir] {
        auto* player = dynamic_cast<WavePlayer*>(services().sound.get());
        if (!player) endProcess(NoSound);
        const auto started = [] {
            if (soundsStarted(1)) return;
            endProcess(notReached(WavePlayer::census()) ? NotReached : NoSound);
        };
        if (moment == QLatin1String("bundled sound playing")) {
            player->play(QDir::current().filePath("chimes.wav"));
            started();
        } else if (moment == QLatin1String("long sound playing")) {
            // Thirty seconds: surely still playing as the display goes.
            player->play(dir + "long.wav");
            started();
            if (WavePlayer::census().ended + WavePlayer::census().cut + WavePlayer::census().lost != 0)
                endProcess(NoSound);
        } else if (moment == QLatin1String("sound just stopped")) {
            player->play(dir + "long.wav");
            started();
            player->close();
        } else if (moment != QLatin1String("no sound")) {
            endProcess(UnknownMoment);
        }
        std::fprintf(stdout, "\n%s\n", kReady);
        std::fflush(stdout);
    });
}

} // namespace

class TestSoundThread : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
            if (underCi()) QFAIL("no sound server given under CI (scripts/sound-server.sh starts one)");
            QSKIP("no sound server given: run through scripts/sound-server.sh (scripts/test.sh does)");
        }
        dir_.write("long.wav", silentWave(30000));
        dir_.write("short.wav", silentWave(100));
    }

    // A sound played opens a stream on the server; close() cuts it, a sound
    // left alone plays to its end, and the player closes its connection.
    void aSoundPlaysThroughTheServer() {
        const WavePlayer::Census before = WavePlayer::census();
        {
            WavePlayer player;
            player.play(dir_.path() + "long.wav");
            QVERIFY2(soundsStarted(before.started + 1), "no stream was opened");
            QCOMPARE(WavePlayer::census().connectionsAlive, 1);
            player.close();
            QTRY_COMPARE_WITH_TIMEOUT(WavePlayer::census().cut, before.cut + 1, 120000);
            player.play(dir_.path() + "short.wav");   // played to its end, not cut
            QVERIFY(soundsStarted(before.started + 2));
            QVERIFY(soundsEnded(before.ended + 1));
            QCOMPARE(WavePlayer::census().cut, before.cut + 1);
            player.play(dir_.path() + "long.wav");
            QVERIFY(soundsStarted(before.started + 3));
        }
        const WavePlayer::Census after = WavePlayer::census();
        QCOMPARE(after.connections, before.connections + 1);   // one connection for all of them
        QCOMPARE(after.connectionsAlive, 0);
        QCOMPARE(after.cut, before.cut + 2);   // the last one went with the player
        QCOMPARE(after.lost, before.lost);
        QCOMPARE(after.outputsAlive, 0);
    }

    // Players made and destroyed one after another in one process, each
    // with sounds playing, replaced and stopped: everything goes with them.
    void manyPlayersInOneProcess() {
        const QString longSound = dir_.path() + "long.wav", shortSound = dir_.path() + "short.wav";
        for (int round = 0; round < 12; ++round) {
            const int made = WavePlayer::census().started;
            auto first = std::make_unique<WavePlayer>();
            auto second = std::make_unique<WavePlayer>();
            first->play(longSound);
            second->play(shortSound);
            QVERIFY(soundsStarted(made + 2));
            first->play(longSound);
            second->close();
            if (round % 2) QVERIFY(soundsStarted(made + 3));
            first.reset();
            second.reset();
            const WavePlayer::Census census = WavePlayer::census();
            QCOMPARE(census.connectionsAlive, 0);
            QCOMPARE(census.outputsAlive, 0);
            QCOMPARE(census.ended + census.cut + census.lost, census.started);
        }
    }

    // Players whose threads connect to the server at the same moment, and
    // let go of it together: each one connects and plays.
    void playersConnectingAtOnce() {
        for (int round = 0; round < 50; ++round) {
            const WavePlayer::Census before = WavePlayer::census();
            std::vector<std::unique_ptr<WavePlayer>> players;
            for (int k = 0; k < 6; ++k) players.push_back(std::make_unique<WavePlayer>());
            for (auto& player : players) player->play(dir_.path() + "short.wav");
            const bool started = soundsStarted(before.started + 6);
            players.clear();
            const WavePlayer::Census after = WavePlayer::census();
            QVERIFY2(started && after.refused == before.refused,
                     qPrintable(QString("round %1: %2 of 6 started, %3 refused").arg(round)
                                    .arg(after.started - before.started).arg(after.refused - before.refused)));
            QCOMPARE(after.connectionsAlive, 0);
        }
    }

    // The program ends at any moment of a sound's life, also with the
    // player outliving the application object: the process ends normally
    // every time, every sound come to its end, the connection closed and the
    // player's output deleted. Each round is a process of its own.
    void quitAtAnyMoment_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("late");
        QTest::addColumn<int>("rounds");
        QTest::newRow("playing") << "playing" << false << 10;
        QTest::newRow("playing, the player outliving the application") << "playing" << true << 10;
        QTest::newRow("just stopped") << "just stopped" << false << 10;
        QTest::newRow("stopped and taken") << "stopped, taken" << false << 10;
        QTest::newRow("stopped and taken, the player outliving the application") << "stopped, taken" << true << 10;
        QTest::newRow("just replaced") << "just replaced" << false << 10;
        QTest::newRow("replaced and taken") << "replaced, taken" << false << 10;
        QTest::newRow("just finished") << "just finished" << false << 16;
        QTest::newRow("after many sounds") << "many sounds" << false << 6;
        QTest::newRow("after many sounds, the player outliving the application") << "many sounds" << true << 6;
        QTest::newRow("two players one after the other") << "two players" << false << 10;
        QTest::newRow("the server killed") << "server killed" << false << 10;
        QTest::newRow("the server restarted") << "server restarted" << false << 6;
        QTest::newRow("no server") << "no server" << false << 3;
    }
    void quitAtAnyMoment() {
        QFETCH(QString, moment);
        QFETCH(bool, late);
        QFETCH(int, rounds);
        QString program = QCoreApplication::applicationFilePath();
        QStringList prefix;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (moment == QLatin1String("server killed") || moment == QLatin1String("server restarted")) {
            // A server of its own for each round, so that the others' stays.
            if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) {
                if (underCi()) QFAIL("pulseaudio is not installed");
                QSKIP("pulseaudio is not installed: no server of its own to kill");
            }
            prefix = {QStringLiteral(EXAMTRAINER_SOURCE_DIR "/scripts/sound-server.sh"), program};
            program = QStringLiteral("bash");
        } else if (moment == QLatin1String("no server")) {
            env.insert("PULSE_SERVER", "unix:" + dir_.path() + "no-such-socket");
        }

        QStringList faults;
        int crashes = 0, again = 0;
        QString firstOutput;
        const auto start = [&](int round) {
            auto child = std::make_unique<QProcess>();
            child->setProcessEnvironment(env);
            child->setProcessChannelMode(QProcess::MergedChannels);
            child->start(program, prefix + QStringList{kQuitAt, moment, late ? "late" : "main",
                                                       QString::number(round), dir_.path()});
            return child;
        };
        for (int first = 0; first < rounds; first += 4) {
            // A few at once: the machine busy, as it may be at the end.
            std::vector<std::unique_ptr<QProcess>> children;
            for (int round = first; round < qMin(rounds, first + 4); ++round) children.push_back(start(round));
            for (int k = 0; k < int(children.size()); ++k) {
                std::unique_ptr<QProcess>& child = children[k];
                bool ended = child->waitForFinished(600000);   // a bound for a slow machine
                for (int attempt = 1; ended && child->exitStatus() == QProcess::NormalExit
                                      && child->exitCode() == NotReached && attempt < kAttempts; ++attempt) {
                    ++again;
                    child = start(first + k);
                    ended = child->waitForFinished(600000);
                }
                const QString output = QString::fromLocal8Bit(child->readAll());
                QString fault;
                if (!ended) {
                    child->kill();
                    child->waitForFinished();
                    fault = "did not end";
                } else if (child->exitStatus() == QProcess::CrashExit || child->exitCode() >= 128) {
                    ++crashes;
                    fault = "crashed";
                } else if (child->exitCode() == ThreadHeldUp) {
                    fault = "left its sound thread running";
                } else if (child->exitCode() == NotReached) {
                    fault = QString("never reached the sound server in %1 runs").arg(kAttempts);
                } else if (child->exitCode() == NoSound) {
                    fault = "started no sound";
                } else if (child->exitCode() == PlayingLeft) {
                    fault = "left a sound with no end";
                } else if (child->exitCode() == ConnectionLeft) {
                    fault = "left its connection open";
                } else if (child->exitCode() == NotHeardAgain) {
                    fault = "heard nothing once the server was back";
                } else if (child->exitCode() == NoRestart) {
                    fault = "could not start the server again";
                } else if (child->exitCode() == OutputLeft) {
                    fault = "left its sound output undeleted";
                } else if (child->exitCode() != Clean) {
                    fault = QString("ended with %1").arg(child->exitCode());
                }
                if (!fault.isEmpty()) {
                    faults.append(fault);
                    if (firstOutput.isEmpty()) firstOutput = output;
                }
            }
        }
        if (again > 0) qInfo() << again << "rounds were run again: the sound server refused them";
        if (!faults.isEmpty()) qWarning().noquote() << "The first failed round's output:\n" << firstOutput;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 rounds failed (%3 crashed): %4")
                                                  .arg(faults.size()).arg(rounds).arg(crashes)
                                                  .arg(faults.join(", "))));
    }

    // The display goes while the program runs, a sound playing or not: Qt's
    // X11 plugin ends the process with exit(1) from inside its event loop,
    // the sound thread at work. The process ends by itself, with that code,
    // and no signal (a write to the dead connection included). Each round is a program of its
    // own on an X server of its own, which is stopped under it.
    void displayLost_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("a bundled sound playing") << "bundled sound playing";
        QTest::newRow("a long sound playing") << "long sound playing";
        QTest::newRow("a sound just stopped") << "sound just stopped";
        QTest::newRow("no sound played") << "no sound";
    }
    void displayLost() {
        QFETCH(QString, moment);
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) {
            if (underCi()) QFAIL("Xvfb is not installed (scripts/setup.sh test installs it)");
            QSKIP("Xvfb is not installed: no display of its own to take away");
        }
        constexpr int rounds = 2;
        std::vector<std::unique_ptr<QProcess>> servers, children;
        const auto stopAll = qScopeGuard([&] {
            for (auto& p : children) p->kill(), p->waitForFinished();
            for (auto& p : servers) p->kill(), p->waitForFinished();
        });
        QStringList displays;
        for (int round = 0; round < rounds; ++round) {
            // The server picks a free display and tells its number once it
            // takes clients.
            auto server = std::make_unique<QProcess>();
            server->setProcessChannelMode(QProcess::SeparateChannels);
            server->setStandardErrorFile(QProcess::nullDevice());
            server->start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x600x24"});
            QVERIFY2(server->waitForStarted(60000), qPrintable(server->errorString()));
            QByteArray number;
            const QDeadlineTimer bound(120000);   // a bound for a slow machine
            while (!number.contains('\n') && !bound.hasExpired() && server->state() == QProcess::Running) {
                server->waitForReadyRead(1000);
                number += server->readAllStandardOutput();
            }
            QVERIFY2(number.contains('\n'), "the X server told no display number");
            displays.append(":" + QString::fromLatin1(number.trimmed()));
            servers.push_back(std::move(server));
        }
        const auto start = [&](int round) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("DISPLAY", displays[round]);
            env.insert("QT_QPA_PLATFORM", "xcb");
            // No session bus: libdbus would otherwise start one for the display.
            env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir_.path() + "no-bus");
            auto child = std::make_unique<QProcess>();
            child->setProcessEnvironment(env);
            child->setProcessChannelMode(QProcess::MergedChannels);
            child->setWorkingDirectory(sampleDataDir());
            child->start(QCoreApplication::applicationFilePath(), {kDisplayLost, moment, dir_.path()});
            return child;
        };
        for (int round = 0; round < rounds; ++round) children.push_back(start(round));
        QStringList faults;
        QString firstOutput;
        int again = 0;
        for (int round = 0; round < rounds; ++round) {
            QByteArray output;
            for (int attempt = 1;; ++attempt) {
                QProcess& child = *children[round];
                output.clear();
                const QDeadlineTimer bound(600000);   // a bound for a slow machine
                while (!output.contains(kReady) && !bound.hasExpired() && child.state() != QProcess::NotRunning) {
                    child.waitForReadyRead(1000);
                    output += child.readAll();
                }
                output += child.readAll();
                if (output.contains(kReady) || child.state() == QProcess::Running) break;
                if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != NotReached || attempt == kAttempts)
                    break;
                ++again;
                children[round] = start(round);
            }
            QProcess& child = *children[round];
            QString fault;
            if (!output.contains(kReady)) {
                fault = child.exitCode() == NotReached ? QString("never reached the sound server in %1 runs").arg(kAttempts)
                                                        : QStringLiteral("never ready");
            } else {
                // Stopped by its signal, the X server closes its clients' connections.
                servers[round]->terminate();
                if (!child.waitForFinished(600000)) fault = "did not end";
                output += child.readAll();
                if (fault.isEmpty() && child.exitStatus() == QProcess::CrashExit)
                    fault = "crashed";
                else if (fault.isEmpty() && child.exitCode() != 1)
                    fault = QString("ended with %1").arg(child.exitCode());
            }
            if (!fault.isEmpty()) {
                faults.append(fault);
                if (firstOutput.isEmpty()) firstOutput = QString::fromLocal8Bit(output);
            }
        }
        if (again > 0) qInfo() << again << "rounds were run again: the sound server refused them";
        if (!faults.isEmpty()) qWarning().noquote() << "The first failed round's output:\n" << firstOutput;
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 of %2 rounds failed: %3")
                                                  .arg(faults.size()).arg(rounds).arg(faults.join(", "))));
    }

private:
    FixtureDir dir_;
};

int main(int argc, char** argv) {
    if (argc == 6 && qstrcmp(argv[1], kQuitAt) == 0)
        quitAt(1, argv, QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "late") == 0, atoi(argv[4]),
               QString::fromLocal8Bit(argv[5]));
    if (argc == 4 && qstrcmp(argv[1], kDisplayLost) == 0)
        displayLost(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    int code = 0;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);   // as QTEST_MAIN sets it
        TestSoundThread test;
        code = QTest::qExec(&test, argc, argv);
    }
    // This process has used the sound system too.
    endProcess(code);
}

#include "tst_soundthread.moc"
