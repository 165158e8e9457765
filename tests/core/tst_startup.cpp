#include "TestSupport.h"
#include "core/Intro.h"
#include "core/startup.h"
#include "platform/ProcessEnd.h"
#include "platform/WavePlayer.h"
#include "writing/AnswerFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char kWritePastLimit[] = "--write-past-limit";
const char kRunAsMain[] = "--run-as-main";
const char kEndBy[] = "--end-by";
constexpr int kAllGone = 5, kLeftBehind = 6;
constexpr int kWriteFailed = 3, kWritten = 4;
constexpr rlim_t kLimitBytes = 4096;

// Run in a child process of its own: the file-size limit and the signal's
// default action are in place before the trainer starts, as when a student
// starts it under a shell limit. Then a letter longer than the limit is saved.
int writePastLimit(int argc, char** argv, const QString& folder) {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimitBytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFakes();   // no sound card or printer
    QDir::setCurrent(folder);
    startSystem();
    const QString text = QString("A line of the letter that goes on. ").repeated(int(kLimitBytes) / 8);
    return writeAnswerFile(folder + "letter.txt", AnswerLayout::Letter, "Dear Sir", text, "Ann") ? kWritten
                                                                                                  : kWriteFailed;
}

// Run in a child process of its own: the trainer runs as main runs it, with
// the real services. Once it shows, a sound is played, and stopped, then
// "Exit program" is chosen. When the run returns, while the application
// object still lives, no screen and no service may be left, nor the sound
// thread.
[[noreturn]] void runAsMain(int argc, char** argv, const QString& dataDir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(dataDir);
    QPointer<QThread> soundThread;
    QMetaObject::invokeMethod(&app, [&soundThread] {
        if (auto* player = dynamic_cast<WavePlayer*>(services().sound.get())) {
            soundThread = player->soundThread();
            player->play(QDir::current().filePath("chimes.wav"));
            player->close();
        }
        if (QWidget* quit = child("Intro", "Image6")) click(quit);
        else QCoreApplication::exit(1);
    }, Qt::QueuedConnection);
    if (runSystem(app) != 0) endProcess(1);
    bool left = !!soundThread;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Screen*>(w)) left = true;
    const Services& s = services();
    left = left || s.beeper || s.sound || s.printer || s.savePrompt || s.random || s.makeTick;
    endProcess(left ? kLeftBehind : kAllGone);
}

// A static object that says so when it is destroyed, as a static of Qt's
// own, or of a library's, would go at exit.
struct SaysWhenDestroyed {
    ~SaysWhenDestroyed() {
        std::fputs("[a static object destroyed]\n", stdout);
        std::fflush(stdout);
    }
};

// Run in a child process of its own: the process ends by `how` once a
// static object is made and a line is written but not flushed.
[[noreturn]] void endBy(int argc, char** argv, const QString& how, const QString& dataDir) {
    static SaysWhenDestroyed early;
    Q_UNUSED(early);
    std::fputs("[written before the end]", stdout);
    if (how == QLatin1String("the end")) endProcess(42);
    std::signal(SIGPIPE, SIG_DFL);   // as a shell leaves it

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir::setCurrent(dataDir);
    runProgram(argc, argv, [how] {
        installFakes();   // no sound card or printer
        if (how == QLatin1String("exit")) std::exit(7);   // as a library that gives up would
        if (how == QLatin1String("closed pipe")) {
            // A write to a connection closed at the other end, as to a lost
            // display: an error to handle, not the program's end.
            int ends[2];
            if (::pipe(ends) != 0) std::exit(8);
            ::close(ends[0]);
            if (::write(ends[1], "x", 1) < 0 && errno == EPIPE) std::fputs("[the write failed]", stdout);
            ::close(ends[1]);
        }
        if (QWidget* quit = child("Intro", "Image6")) click(quit);
        else std::fputs("[no way out]", stdout);
    });
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // A save past the file-size limit fails as any failed write does, and the
    // trainer goes on: the signal the system sends for it must not end it.
    void saveBeyondFileSizeLimitFails() {
        FixtureDir dir;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {kWritePastLimit, dir.path()});
        QVERIFY(child.waitForFinished(600000));   // a second or so; the bound is for a slow machine
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), kWriteFailed);
        QVERIFY(!QFileInfo::exists(dir.path() + "letter.txt"));
    }

    // The end of the program, with the real services and a practice exercise
    // marked: every screen (the picture and sound holders too, and one
    // already waiting for its deletion) and every service goes, the sound
    // thread with them, while the application object still delivers events.
    void endLetsAllGoWhileTheApplicationLives() {
        const QString startDir = QDir::currentPath();
        const auto restore = qScopeGuard([startDir] {
            Intro::setQuitHandler(nullptr);
            QDir::setCurrent(startDir);
        });
        installFakes();            // for its quiet offscreen raise() only:
        services() = Services{};   // the real services, as the program installs them
        Intro::setQuitHandler([] {});
        startTrainerIn(sampleDataDir());
        openPractice("lblrcmc", "lblEx1");
        {
            ModalDriver driver([](Screen*) {});
            click(child("rcmc", "Check"));   // no answer: a sound, a verdict
            QCOMPARE(driver.names, QStringList{"rc2check"});
        }
        QStringList names;
        QList<QPointer<Screen>> screens;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* s = qobject_cast<Screen*>(w)) {
                screens.append(s);
                names.append(s->objectName());
            }
        }
        for (const char* held : {"Intro", "darkpics", "sounds", "rcmc"}) QVERIFY2(names.contains(held), held);
        auto* player = dynamic_cast<WavePlayer*>(services().sound.get());
        QVERIFY(player);
        QPointer<QThread> soundThread = player->soundThread();
        player = nullptr;

        endSystem();

        for (const QPointer<Screen>& s : std::as_const(screens)) QVERIFY(!s);
        for (const QString& name : std::as_const(names)) QVERIFY2(!Screens::find(name), qPrintable(name));
        QVERIFY(!soundThread);   // ended and deleted, not left to run
        const Services& s = services();
        QVERIFY(!s.beeper && !s.sound && !s.printer && !s.savePrompt && !s.random && !s.makeTick);
    }

    // The program as main runs it ends with nothing left behind once the
    // student chooses "Exit program": the run itself lets every screen and
    // service go before it returns.
    void runEndsWithNothingLeft() {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {kRunAsMain, sampleDataDir()});
        QVERIFY(child.waitForFinished(600000));   // a second or so; the bound is for a slow machine
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), kAllGone);
    }

    // However the process ends, by the program's way out or by an exit()
    // from anywhere while the system runs, it ends at once with its code and
    // its output flushed, and no static object is destroyed: the sound
    // system's statics must not go under a running sound thread (nor at all:
    // Qt's let the sound server's connection go without its lock).
    void theProcessEndsAtOnce_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("code");
        QTest::newRow("the process's end") << "the end" << 42;
        QTest::newRow("the program's way out") << "exit program" << 0;
        QTest::newRow("exit() while the system runs") << "exit" << 7;
        QTest::newRow("a write to a closed pipe, then the way out") << "closed pipe" << 0;
    }
    void theProcessEndsAtOnce() {
        QFETCH(QString, how);
        QFETCH(int, code);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {kEndBy, how, sampleDataDir()});
        QVERIFY(child.waitForFinished(600000));   // a second or so; the bound is for a slow machine
        const QString output = QString::fromLocal8Bit(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == code, qPrintable(QString("%1\n%2").arg(child.exitCode()).arg(output)));
        QVERIFY2(output.contains("[written before the end]"), qPrintable(output));
        QVERIFY2(!output.contains("[a static object destroyed]"), qPrintable(output));
        if (how == QLatin1String("closed pipe")) QVERIFY2(output.contains("[the write failed]"), qPrintable(output));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], kWritePastLimit) == 0) return writePastLimit(1, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], kRunAsMain) == 0) runAsMain(1, argv, QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], kEndBy) == 0)
        endBy(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
