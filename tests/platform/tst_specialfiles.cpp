// Files in the data folder that are not what they seem: a named pipe, a link
// to an endless device, a directory, and pages and rich texts too large or
// nested too deeply to lay out. Each is a missing or unreadable file: the screen takes its own
// error path at once, never blocks and never reads without bound.
#include "../reading/ReadingFixture.h"
#include "core/ScreenRegistry.h"
#include "core/startup.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "platform/SafeFile.h"
#include "platform/WaveFile.h"
#include "reading/rcmc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace readingfixture;

namespace {

// A reader that blocks on the pipe never comes back by itself. After this
// long (a row here takes well under a second, so a machine thirty times
// slower stays far inside it) the guard opens the pipe's other end and closes
// it again, and again while a reader holds it: each sees the end of the file
// and returns, and the row fails instead of hanging. How fast these files are refused is measured in bench_records and
// bench_rtf.
constexpr auto kHangBound = std::chrono::seconds(60);

class PipeGuard {
public:
    explicit PipeGuard(const QString& pipe) : path_(QFile::encodeName(pipe)), thread_([this] { watch(); }) {}
    ~PipeGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();   // nothing of the row outlives it
    }
    bool releasedAReader() const { return released_; }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        std::chrono::milliseconds wait = kHangBound;
        while (!wake_.wait_for(lock, wait, [this] { return done_; })) {
            // A writer that comes and goes: a reader blocked in open() or
            // read() sees the end. It opens only while a reader holds the pipe.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                released_ = true;
            }
            wait = std::chrono::milliseconds(100);   // the next blocking step, if any
        }
    }
    const QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> released_ = false;
    std::thread thread_;
};

// A kernel file that passes for a regular one (its size reads 0) and whose
// read waits for the next kernel message. A reader still waiting after the
// bound is released by messages written to the kernel log: enough to fill
// any read the row makes (a read of a file goes on until its buffer is
// full), so that it returns and the row reports it. Each message goes
// through an open of its own, which the kernel does not rate-limit.
class KernelLogGuard {
public:
    KernelLogGuard() : thread_([this] { watch(); }) {}
    ~KernelLogGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    bool releasedAReader() const { return released_; }
    static constexpr qint64 kRowBound = 64;   // bytes the guarded row reads at most

private:
    void watch() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, kHangBound, [this] { return done_; })) {
            const QByteArray line = "examtrainer test: a read of /proc/kmsg waited " + QByteArray(800, '.') + "\n";
            for (int k = 0; k < 200; ++k) {
                const int fd = ::open("/dev/kmsg", O_WRONLY | O_CLOEXEC);
                if (fd < 0) return;
                if (::write(fd, line.constData(), size_t(line.size())) > 0) released_ = true;
                ::close(fd);
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> released_ = false;
    std::thread thread_;
};

// Takes what the kernel log holds for its reader now, without waiting, so
// that a read that follows has nothing to read at once.
bool drainKernelLog() {
    const int fd = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[4096];
    while (::read(fd, buf, sizeof buf) > 0) {}
    ::close(fd);
    return true;
}

void makeSpecial(const QString& kind, const QString& path) {
    QFile::remove(path);
    if (kind == "pipe") QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (kind == "link to /dev/zero") QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "directory") QVERIFY(QDir().mkpath(path));
    else if (kind == "past the page bound") {   // sparse: no time spent writing it
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(SafeFile::kMaxPageBytes + 1));
    }
}

QString labelText(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}

QByteArray nested(const QByteArray& open, const QByteArray& close, int depth) {
    return "<html><body>" + open.repeated(depth) + "text" + close.repeated(depth) + "</body></html>";
}

}   // namespace

class SpecialFilesTest : public QObject {
    Q_OBJECT
    QString startDir_;

private slots:
    void initTestCase() { startDir_ = QDir::currentPath(); }
    void init() { resetAll(); }
    void cleanup() {
        QDir::setCurrent(startDir_);
        resetAll();
    }

    void safeFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to /dev/zero") << "link to /dev/zero";
        QTest::newRow("directory") << "directory";
        QTest::newRow("missing") << "missing";
    }
    void safeFile() {
        QFETCH(QString, kind);
        FixtureDir dir;
        const QString path = dir.path() + "some.txt";
        makeSpecial(kind, path);
        std::unique_ptr<PipeGuard> guard;
        if (kind == "pipe") guard = std::make_unique<PipeGuard>(path);
        QByteArray bytes("kept");
        QVERIFY(!SafeFile::readAll(path, bytes));
        QCOMPARE(bytes, QByteArray("kept"));
        QFile f;
        QVERIFY(!SafeFile::open(f, path));
        QVERIFY(!f.isOpen());
        if (guard) QVERIFY2(!guard->releasedAReader(), "blocked on the pipe");
    }

    // A file in the data folder that is a link to the kernel log: regular
    // by its kind, and its read waits for the next kernel message. It is
    // read without waiting and counts as damaged, wherever it stands.
    void readThatWouldWait() {
        if (::access("/proc/kmsg", R_OK) != 0 || ::access("/dev/kmsg", W_OK) != 0 || !drainKernelLog())
            QSKIP("the kernel log is not readable here (needs root)");
        FixtureDir dir;
        const QString path = dir.path() + "ohdear.wav";
        QVERIFY(QFile::link("/proc/kmsg", path));
        QVERIFY(QFileInfo(path).isFile());   // what the first check sees
        {
            KernelLogGuard guard;
            QByteArray bytes("kept");
            QVERIFY(!SafeFile::readAll(path, bytes, KernelLogGuard::kRowBound));
            QVERIFY2(!guard.releasedAReader(), "the read waited for the kernel log");
            QCOMPARE(bytes, QByteArray("kept"));
        }
        // The same open serves every reader of the data folder.
        QVERIFY(!WaveFile::read(path).isValid());
        QList<QByteArray> lines;
        QVERIFY(!SafeFile::readLines(path, lines));
    }

    void boundsAndLines() {
        FixtureDir dir;
        dir.write("a.txt", "one\r\ntwo\rthree\nfour");
        QByteArray bytes;
        QVERIFY(!SafeFile::readAll(dir.path() + "a.txt", bytes, 10));   // past the bound
        QVERIFY(SafeFile::readAll(dir.path() + "a.txt", bytes, 19));
        QList<QByteArray> lines;
        QVERIFY(SafeFile::readLines(dir.path() + "a.txt", lines));
        QCOMPARE(lines, (QList<QByteArray>{"one", "two", "three", "four"}));
        QVERIFY(QFile::link(dir.path() + "a.txt", dir.path() + "b.txt"));   // a link to a file is fine
        QVERIFY(SafeFile::readLines(dir.path() + "b.txt", lines));
        QCOMPARE(lines.size(), 4);
    }

    // Each special file in each place the program reads one.
    void specialFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("role");
        for (const char* kind : {"pipe", "link to /dev/zero", "directory"})
            for (const char* role : {"data file", "reading text", "page", "help page", "help twin"})
                QTest::newRow(qPrintable(QStringLiteral("%1 as %2").arg(kind, role))) << kind << role;
        // Rich texts are bound as pages are; the data files and the printed twins have bounds of their own.
        for (const char* role : {"reading text", "page", "help page"})
            QTest::newRow(qPrintable(QStringLiteral("past the page bound as %1").arg(role))) << "past the page bound" << role;
    }
    void specialFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, role);
        ReadingData data({{"101", "rcmc101", "rcmc101q", "ABCD"}});
        data.dir.write("helpgen.rtf", "{\\rtf1\\ansi The exam.\\par}");
        data.dir.write("helpgen.txt", "The exam.\r\n");
        // Made here, before any step: the guard watches the pipe the step meets.
        const QString file = data.path() + (role == "data file"      ? "pracrcmc.dat"
                                            : role == "reading text" ? "rcmc101.rtf"
                                            : role == "page"         ? "rcmc101.htm"
                                            : role == "help page"    ? "helpgen.rtf"
                                                                     : "helpgen.txt");
        makeSpecial(kind, file);
        std::unique_ptr<PipeGuard> guard;
        if (kind == "pipe") guard = std::make_unique<PipeGuard>(file);

        if (role == "data file") {
            QDir::setCurrent(data.path());
            startSystem();
            Fakes& f = installFakes();
            click(child("Intro", "lblPrac"));
            click(child("Practype", "lblrcmc"));
            click(child("Pracchoice", "lblEx1"));
            QVERIFY(f.beeper->count >= 1);
            QVERIFY(!Screens::find("rcmc"));
            QVERIFY(screenVisible("Pracchoice"));
        } else if (role == "reading text") {
            Fakes& f = resetAll();
            registerStubScreen("Pracchoice");
            enterPractice(data.path(), 1);
            auto* s = Screens::get<rcmc>();
            s->showModeless();
            QVERIFY(s->loadFailed());
            QCOMPARE(f.beeper->count, 1);
            QCOMPARE(labelText("rcmc", "lblExid"), QString("ERROR"));
            QCOMPARE(labelText("rcmc", "lblInstruction"), QString("NO TEXT"));
        } else if (role == "page") {
            PageView view;
            view.Navigate(data.path() + "rcmc101.htm");
            QVERIFY(view.pageMissing());
            QCOMPARE(view.toPlainText(), QString("This page cannot be shown."));
        } else {
            QDir::setCurrent(data.path());
            startSystem();
            Fakes& f = installFakes();
            S.Helptopic = 11;
            Screens::get("info")->showModeless();
            if (role == "help page") {
                QCOMPARE(f.beeper->count, 1);
                // A plain file too large is there, only refused; the others are no file at all.
                QCOMPARE(childAs<RichTextBox>("info", "RichTextBox1")->toPlainText(),
                         QString(kind == "past the page bound" ? "ERROR - File cannot be shown" : "ERROR - File not found"));
            } else {
                QCOMPARE(f.beeper->count, 0);
                click(child("info", "Printing"));
                QCOMPARE(f.beeper->count, 1);
                QVERIFY(f.printer->events.isEmpty());   // nothing half sent
            }
        }
        if (guard) QVERIFY2(!guard->releasedAReader(), "a step blocked on the pipe");
    }

    // Pages the view refuses before Qt lays them out, and pages it shows.
    void extremePages_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("shown");
        QTest::newRow("50,000 nested elements") << nested("<div>", "</div>", 50000) << false;
        QTest::newRow("50,000 nested, never closed") << nested("<span>", "", 50000) << false;
        QTest::newRow("tables twenty deep") << nested("<table><tr><td>", "</td></tr></table>", 20) << false;
        QTest::newRow("5,000 table cells")
            << ("<html><body><table>" + QByteArray("<tr><td>a</td><td>b</td></tr>").repeated(2500) + "</table></body></html>")
            << false;
        QTest::newRow("past the size bound")
            << ("<html><body>" + QByteArray("<p>Words of a long page.</p>").repeated(20000) + "</body></html>") << false;
        QTest::newRow("twenty nested lists") << nested("<ul><li>", "</li></ul>", 20) << true;
        QTest::newRow("3,000 paragraphs never closed")
            << ("<html><body>" + QByteArray("<p>A short paragraph.").repeated(3000) + "</body></html>") << true;
        QTest::newRow("tags inside a comment and a script")
            << ("<html><head><script>" + QByteArray("<div>").repeated(1000) + "</script></head><body><!-- " +
                QByteArray("<div>").repeated(1000) + " --><p>text</p></body></html>")
            << true;
        QTest::newRow("quoted brackets")
            << QByteArray("<html><body><p title=\"a > b\"><b>text</b></p><br/><img src=\"x.png\"></body></html>") << true;
    }
    void extremePages() {
        QFETCH(QByteArray, page);
        QFETCH(bool, shown);
        FixtureDir dir;
        dir.write("page.htm", page);
        PageView view;
        view.resize(400, 300);
        view.show();
        view.Navigate(dir.path() + "page.htm");   // returns: Qt never lays out what it cannot finish
        QCOMPARE(view.pageMissing(), !shown);
        QCOMPARE(view.toPlainText() == QString("This page cannot be shown."), !shown);
        QCOMPARE(PageView::fitsView(page), shown);
    }
};

QTEST_MAIN(SpecialFilesTest)
#include "tst_specialfiles.moc"
