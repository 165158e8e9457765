#include "TestSupport.h"
#include "core/startup.h"
#include "writing/AnswerFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const char kWritePastLimit[] = "--write-past-limit";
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
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], kWritePastLimit) == 0) return writePastLimit(1, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
