#include "TestSupport.h"
#include "platform/ProcessEnd.h"
#include "platform/QtMinuteTick.h"
#include "platform/QtPrinter.h"
#include "platform/WavePlayer.h"
#include "platform/WaveFile.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

// A wave file with the given format fields, any chunks before the data, and
// the samples; the sizes in its headers are those of what it holds.
QByteArray wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray& samples,
                const QByteArray& before = {}) {
    QByteArray w("RIFF");
    auto u32 = [&w](quint32 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&w](quint16 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 2); };
    u32(quint32(4 + 24 + before.size() + 8 + samples.size()));
    w.append("WAVEfmt ");
    const quint16 align = quint16(channels * bits / 8);
    u32(16); u16(tag); u16(channels); u32(rate); u32(rate * align); u16(align); u16(bits);
    w.append(before);
    w.append("data");
    u32(quint32(samples.size()));
    w.append(samples);
    return w;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char kPlayerAfterApplication[] = "--player-after-application";
constexpr int kThreadEnded = 3, kThreadLeft = 4, kSoundLeft = 5;

// Run in a child process of its own: a player that outlives its application
// object, as one held until the program's very end would. `how` says what
// it was asked last: nothing, a sound while the application lived, or a
// sound after it (whose wake-up no event delivers).
[[noreturn]] void playerAfterApplication(int argc, char** argv, const QString& how, const QString& sound) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    QObject inThread;   // goes last, once the sound thread has ended
    auto player = std::make_unique<WavePlayer>();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    QThread* thread = player->soundThread();
    QObject::connect(thread, &QThread::finished, thread, [ended] { ended->store(true); }, Qt::DirectConnection);
    if (how == QLatin1String("before")) player->play(sound);
    // The sound thread at work in its loop, as in the program, whose
    // application outlives the start of that thread by far; and what was
    // asked before is taken.
    inThread.moveToThread(thread);
    QMetaObject::invokeMethod(&inThread, [] {}, Qt::BlockingQueuedConnection);
    app.reset();
    if (how == QLatin1String("after")) player->play(sound);
    player.reset();
    // Set by the sound thread as it ended, before the destructor returned.
    if (!ended->load()) endProcess(kThreadLeft);
    // And what it made for the sound went with it, though no event is
    // delivered any more. The process ends as the program's does.
    const WavePlayer::Census census = WavePlayer::census();
    endProcess(census.connectionsAlive == 0 && census.outputsAlive == 0 ? kThreadEnded : kSoundLeft);
}

} // namespace

class TestQtServices : public QObject {
    Q_OBJECT
private slots:
    // With no printer each print fails and returns (how fast: bench_printing).
    void noPrinterFails() {
        if (QtPrinter::hasSystemPrinter()) QSKIP("this machine has a printer; nothing is sent to it");
        QtPrinter printer;
        printer.setFont("Arial", 12, true);
        QVERIFY(!printer.printLine("x"));
        QVERIFY(!printer.printLine("y"));
        QVERIFY(!printer.endDocument());
        QTextDocument doc("text");
        QVERIFY(!printer.printDocument(doc));
        QVERIFY(!printer.printImage(QImage(10, 10, QImage::Format_RGB32)));
    }

    void linesToPdf() {
        FixtureDir dir;
        QtPrinter printer;
        printer.setOutputPdf(dir.path() + "lines.pdf");
        printer.setFont("Arial", 12, true);
        QVERIFY(printer.endDocument());   // nothing printed: nothing to send, no failure
        for (int k = 1; k <= 120; ++k) {
            printer.setBold(k % 2);
            QVERIFY(printer.printLine(QString("Line %1\twith a tab").arg(k)));
        }
        QVERIFY(printer.endDocument());
        QVERIFY(pdfPages(dir.path() + "lines.pdf") >= 2);   // a full page goes on to the next

        // Later documents get their own files, in order.
        QTextDocument doc("A rich text");
        QVERIFY(printer.printDocument(doc));
        QImage screen(64, 48, QImage::Format_RGB32);
        screen.fill(Qt::blue);
        QVERIFY(printer.printImage(screen));
        QCOMPARE(printer.writtenFiles(), QStringList({dir.path() + "lines.pdf", dir.path() + "lines-2.pdf",
                                                      dir.path() + "lines-3.pdf"}));
        QCOMPARE(pdfPages(dir.path() + "lines-2.pdf"), 1);
    }

    void unwritableOutputFailsThenRecovers() {
        FixtureDir dir;
        QtPrinter printer;
        printer.setOutputPdf(dir.path() + "no/such/folder/out.pdf");
        printer.setFont("Arial", 12, false);
        QVERIFY(!printer.printLine("x"));
        QVERIFY(!printer.printLine("y"));
        QVERIFY(!printer.endDocument());
        QVERIFY(!printer.printDocument(QTextDocument("t")));
        QVERIFY(printer.writtenFiles().isEmpty());

        printer.setOutputPdf(dir.path() + "out.pdf");
        printer.setFont("Arial", 12, false);
        QVERIFY(printer.printLine("x"));
        QVERIFY(printer.endDocument());
        QCOMPARE(pdfPages(dir.path() + "out.pdf"), 1);
    }

    // Which bytes are a sound, and which samples it plays.
    void waveFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rate");       // 0: no sound at all
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sample");     // WaveSound::Sample
        QTest::addColumn<QByteArray>("frames");
        const auto u8 = int(WaveSound::Sample::UInt8), s16 = int(WaveSound::Sample::Int16),
                   s32 = int(WaveSound::Sample::Int32), f32 = int(WaveSound::Sample::Float);
        QByteArray samples;
        for (int k = 0; k < 64; ++k) samples.append(char(k * 7));
        const QByteArray stereo16 = wave(1, 2, 22050, 16, samples);
        const QByteArray none;

        QTest::newRow("8-bit mono") << silentWave() << 8000 << 1 << u8 << QByteArray(800, char(0x80));
        QTest::newRow("16-bit stereo") << stereo16 << 22050 << 2 << s16 << samples;
        QTest::newRow("32-bit") << wave(1, 1, 44100, 32, samples) << 44100 << 1 << s32 << samples;
        QTest::newRow("float") << wave(3, 2, 48000, 32, samples) << 48000 << 2 << f32 << samples;
        // Chunks the player has no use for are stepped over, an odd one with its pad byte.
        QTest::newRow("other chunks first")
            << wave(1, 1, 22050, 16, samples, QByteArray("LIST\4\0\0\0abcdfact\3\0\0\0xyz\0", 24))
            << 22050 << 1 << s16 << samples;
        // A data part cut short plays the whole frames it still holds.
        QTest::newRow("cut in the data") << stereo16.left(44 + 30) << 22050 << 2 << s16 << samples.left(28);
        QByteArray overstated = stereo16;
        overstated.replace(40, 4, "\xff\xff\xff\xff");
        QTest::newRow("data size past the end") << overstated << 22050 << 2 << s16 << samples;

        QTest::newRow("less than a frame") << stereo16.left(44 + 3) << 0 << 0 << 0 << none;
        QTest::newRow("header only") << stereo16.left(44) << 0 << 0 << 0 << none;
        QTest::newRow("cut in the format") << stereo16.left(30) << 0 << 0 << 0 << none;
        QTest::newRow("empty") << QByteArray() << 0 << 0 << 0 << none;
        QTest::newRow("noise") << QByteArray(3000, char(0xA5)) << 0 << 0 << 0 << none;
        QTest::newRow("riff of another kind") << QByteArray(stereo16).replace(8, 4, "AVI ") << 0 << 0 << 0 << none;
        QTest::newRow("no format") << QByteArray("RIFF\x10\0\0\0WAVEdata\4\0\0\0abcd", 24) << 0 << 0 << 0
                                   << none;
        QTest::newRow("a chunk past the end") << QByteArray("RIFF\x10\0\0\0WAVEjunk\xff\0\0\0junk", 24) << 0
                                              << 0 << 0 << none;
        QTest::newRow("compressed") << wave(2, 1, 22050, 4, samples) << 0 << 0 << 0 << none;
        QTest::newRow("24-bit") << wave(1, 1, 22050, 24, samples.left(63)) << 0 << 0 << 0 << none;
        QTest::newRow("six channels") << wave(1, 6, 22050, 16, samples.left(60)) << 0 << 0 << 0 << none;
        QTest::newRow("no rate") << wave(1, 1, 0, 16, samples) << 0 << 0 << 0 << none;
        QTest::newRow("absurd rate") << wave(1, 1, 4000000, 16, samples) << 0 << 0 << 0 << none;
        QByteArray misaligned = stereo16;
        misaligned[32] = 3;   // block align 3 for two 16-bit channels
        QTest::newRow("frame size that disagrees") << misaligned << 0 << 0 << 0 << none;
    }
    void waveFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, sample);
        QFETCH(QByteArray, frames);
        const WaveSound sound = WaveFile::parse(bytes);
        QCOMPARE(sound.isValid(), rate > 0);
        if (!sound.isValid()) return;
        QCOMPARE(sound.sampleRate, rate);
        QCOMPARE(sound.channels, channels);
        QCOMPARE(int(sound.sample), sample);
        QCOMPARE(sound.frames, frames);
    }

    // What the sound library is handed: the same samples as a plain PCM wave
    // of 8 or 16 bits, the only kinds it reads; wider samples keep their
    // top 16 bits, and floats past full scale or not a number are held.
    void plainWaves_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("frames");
        const auto le16 = [](std::initializer_list<qint16> values) {
            QByteArray b;
            for (qint16 v : values) b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2);
            return b;
        };
        const auto le32 = [](std::initializer_list<qint32> values) {
            QByteArray b;
            for (qint32 v : values) b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
            return b;
        };
        const auto f32 = [](std::initializer_list<float> values) {
            QByteArray b;
            for (float v : values) b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
            return b;
        };
        const QByteArray u8("\x00\x80\xff\x10", 4);
        QTest::newRow("8-bit") << wave(1, 1, 8000, 8, u8) << 8 << u8;
        QTest::newRow("16-bit") << wave(1, 2, 22050, 16, le16({1, -1, 32767, -32768})) << 16
                                << le16({1, -1, 32767, -32768});
        QTest::newRow("32-bit") << wave(1, 2, 44100, 32, le32({0x12345678, -0x7fffffff - 1, 0x7fffffff, -1})) << 16
                                << le16({0x1234, -32768, 32767, -1});
        QTest::newRow("float") << wave(3, 1, 48000, 32, f32({0.0f, 0.5f, -1.0f, 1.0f, 7.5f, -3.0f, NAN})) << 16
                               << le16({0, 16384, -32767, 32767, 32767, -32767, 0});
    }
    void plainWaves() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, bits);
        QFETCH(QByteArray, frames);
        const WaveSound sound = WaveFile::parse(bytes);
        QVERIFY(sound.isValid());
        const QByteArray plain = WavePlayer::plainWave(sound);
        QCOMPARE(qFromLittleEndian<quint16>(plain.constData() + 20), quint16(1));   // plain PCM
        QCOMPARE(qFromLittleEndian<quint16>(plain.constData() + 34), quint16(bits));
        QCOMPARE(plain.size(), 44 + frames.size());   // a header of its own, sizes that hold
        const WaveSound again = WaveFile::parse(plain);
        QCOMPARE(again.sampleRate, sound.sampleRate);
        QCOMPARE(again.channels, sound.channels);
        QCOMPARE(again.frames, frames);
    }

    // Every sound the program ships is one the player plays.
    void bundledSounds() {
        const QStringList names = {"fanfare1.wav", "happychime.wav", "chimes.wav", "chord.wav",
                                   "ohdear.wav",   "start.wav",      "oopshort.wav"};
        for (const QString& name : names) {
            const WaveSound sound = WaveFile::read(sampleDataDir() + name);
            QVERIFY2(sound.isValid(), qPrintable(name));
            QCOMPARE(sound.sample, WaveSound::Sample::Int16);
            QVERIFY(sound.frames.size() > sound.sampleRate / 10);
        }
        QVERIFY(!WaveFile::read(sampleDataDir() + "nosuch.wav").isValid());
        QVERIFY(!WaveFile::read(sampleDataDir()).isValid());   // a folder
    }

    // What a data folder may hold under a sound's name, each played again and
    // again among good ones, quickly, with sounds closed while the next loads:
    // nothing is raised and every round comes to its end.
    void wavePlayerManyRounds_data() {
        QTest::addColumn<QByteArray>("bytes");   // empty with `absent`: no file at all
        QTest::addColumn<bool>("absent");
        const QByteArray good = silentWave();
        QTest::newRow("good") << good << false;
        QTest::newRow("bundled") << readFile(sampleDataDir() + "chimes.wav") << false;
        QTest::newRow("damaged") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20) << false;
        QTest::newRow("noise") << QByteArray(3000, char(0xA5)) << false;
        QTest::newRow("cut in the data") << good.left(44 + 300) << false;
        QTest::newRow("cut in the header") << good.left(30) << false;
        QTest::newRow("header only") << good.left(44) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("missing") << QByteArray() << true;
    }
    void wavePlayerManyRounds() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, absent);
        FixtureDir dir;
        dir.write("good.wav", silentWave());
        if (!absent) dir.write("this.wav", bytes);
        const QString good = dir.path() + "good.wav", self = dir.path() + "this.wav";
        WavePlayer player;
        for (int round = 0; round < 40; ++round) {
            player.play(self);
            player.play(good);
            player.play(self);
            if (round % 3 == 0) player.close();
            // Now and then the program goes back to its events between two
            // answers: sounds load, finish and are let go meanwhile.
            if (round % 2 == 0) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        player.close();
        player.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // And a good sound after all of them is still played.
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) return;   // no sound server: silence
        const WavePlayer::Census before = WavePlayer::census();
        const int started = before.started;
        player.play(good);
        QTRY_VERIFY2_WITH_TIMEOUT(WavePlayer::census().started > started || WavePlayer::census().unheard > before.unheard,
                                  "the sound was never taken", 120000);
        QVERIFY2(WavePlayer::census().started > started, "the player opened no stream for a good sound");
    }

    // However long the sound system takes (a stream that never opens, a
    // server that does not answer), the program plays and stops sounds
    // without waiting for it.
    void busySoundSystemNeverHoldsTheCaller() {
        FixtureDir dir;
        dir.write("good.wav", silentWave());
        WavePlayer player;
        struct Hold {
            std::mutex mutex;
            std::condition_variable wake;
            std::atomic<bool> holding{false};
            bool released = false, expired = false;
        };
        auto hold = std::make_shared<Hold>();
        auto* inThread = new QObject;
        inThread->moveToThread(player.soundThread());
        // The sound thread held as a stuck sound system would hold it; bounded,
        // so that a caller that does wait fails the test instead of hanging it.
        QMetaObject::invokeMethod(inThread, [hold] {
            std::unique_lock lock(hold->mutex);
            hold->holding = true;
            hold->expired = !hold->wake.wait_for(lock, std::chrono::seconds(60), [&] { return hold->released; });
        }, Qt::QueuedConnection);
        inThread->deleteLater();   // in the sound thread, at the latest as it ends
        QTRY_VERIFY_WITH_TIMEOUT(hold->holding, 60000);
        for (int k = 0; k < 20; ++k) {
            player.play(dir.path() + "good.wav");
            player.play(dir.path() + "missing.wav");
            player.close();
        }
        player.play(dir.path() + "good.wav");
        bool expired = false;
        {
            // Released before any verdict, so that a failure leaves no held thread behind.
            std::lock_guard lock(hold->mutex);
            expired = hold->expired;
            hold->released = true;
        }
        hold->wake.notify_all();
        QVERIFY2(!expired, "a call waited for the sound thread");
    }

    // Whenever the player goes, also after the application object (which
    // then delivers no event to its thread), its destructor ends the sound
    // thread: nothing lives on after the program's end.
    void wavePlayerOutlivingItsApplication_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("nothing played") << "none";
        QTest::newRow("a sound asked for before") << "before";
        QTest::newRow("a sound asked for after") << "after";
    }
    void wavePlayerOutlivingItsApplication() {
        QFETCH(QString, how);
        FixtureDir dir;
        dir.write("good.wav", silentWave());
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {kPlayerAfterApplication, how, dir.path() + "good.wav"});
        QVERIFY(child.waitForFinished(600000));   // at once; the bound is for a slow machine
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), kThreadEnded);
    }

    void minuteTick() {
        QtMinuteTick tick;
        int ticks = 0;
        tick.start(5, [&] {
            if (++ticks == 3) tick.stop();   // a handler may stop its own clock
        });
        QVERIFY(tick.running());
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 60000);
        QVERIFY(!tick.running());
        QTest::qWait(30);
        QCOMPARE(ticks, 3);

        // A handler may also destroy the clock that called it.
        auto owned = std::make_unique<QtMinuteTick>();
        bool fired = false;
        owned->start(5, [&] { fired = true; owned.reset(); });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 60000);
        QVERIFY(!owned);
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], kPlayerAfterApplication) == 0)
        playerAfterApplication(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    int code = 0;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);   // as QTEST_MAIN sets it
        TestQtServices test;
        code = QTest::qExec(&test, argc, argv);
    }
    // This process has used the sound system too.
    endProcess(code);
}
#include "tst_qtservices.moc"
