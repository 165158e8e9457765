// How fast the trainer comes up and opens its screens, against a bare window.
//
//   bench_startup [pairs] [data folder]
//
// Start: the program is started as a fresh process, alternately as the
// trainer (up to its main menu shown and painted) and as a bare 640x480
// QWidget shown the same way; each child reports the moment of its first
// paint. Printed: the median of the per-pair time ratios and of the peak
// memory ratios (the children's own maximum resident sizes).
// Screens: in fresh trainer processes, the time from a click to the next
// screen shown and painted, along the practice road: "practice exercises",
// the multiple-choice type, level 1 exercise 1, and back out again; then the
// first help page, the test-paper menu and the Writing menu.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise. Not a test.
#include "core/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#ifndef BENCH_DATA_DIR
#define BENCH_DATA_DIR "data"
#endif

namespace {

long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Catches the first paint of a top-level window named `name` (any window when
// empty) and calls `done` once the event loop is back, the paint finished.
class PaintWatch : public QObject {
public:
    PaintWatch(QString name, std::function<void()> done) : name_(std::move(name)), done_(std::move(done)) {
        qApp->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen && e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->isWindow() && (name_.isEmpty() || w->objectName() == name_)) {
                seen = true;
                QTimer::singleShot(0, qApp, done_);
            }
        }
        return false;
    }

private:
    QString name_;
    std::function<void()> done_;
};

void report(const char* what, double value) {
    std::printf("%s %.3f\n", what, value);
    std::fflush(stdout);
}

// ---- children ----

// The offscreen platform says so on every raise(), and a bare session lacks a
// runtime folder; nothing to learn from either.
void quietRaise(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.contains(QLatin1String("does not support raise")) || msg.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
}

int childStart(int argc, char** argv, bool bare) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    PaintWatch watch(bare ? QString() : QStringLiteral("Intro"), [] {
        report("shown_ns", double(nowNs()));
        std::_Exit(0);   // the figure is taken; no teardown counted
    });
    if (bare) {
        auto* w = new QWidget;
        w->resize(640, 480);
        w->show();
    } else {
        startSystem();
    }
    return app.exec();
}

QWidget* findIn(const QString& screen, const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == screen && top->isVisible())
            return name.isEmpty() ? top : top->findChild<QWidget*>(name);
    return nullptr;
}

void clickOn(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// Clicks `control` of `screen` and waits until `next` has been shown and
// painted; returns the milliseconds, or -1 when it never came.
double timeClick(const QString& screen, const QString& control, const QString& next) {
    QWidget* w = findIn(screen, control);
    if (!w) {
        std::fprintf(stderr, "no control %s on %s\n", qPrintable(control), qPrintable(screen));
        return -1;
    }
    bool painted = false;
    PaintWatch watch(next, [&painted] { painted = true; });
    QElapsedTimer t;
    t.start();
    clickOn(w);
    while (!painted && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return painted ? double(t.nsecsElapsed()) / 1e6 : -1;
}

// Lets what a click started (closing a screen) finish.
void settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int childScreens(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    PaintWatch first(QStringLiteral("Intro"), [] {
        report("practice_click_ms", timeClick("Intro", "lblPrac", "Practype"));
        report("type_menu_to_level_menu_ms", timeClick("Practype", "lblrcmc", "Pracchoice"));
        report("level_menu_to_exercise_ms", timeClick("Pracchoice", "lblEx1", "rcmc"));
        report("exercise_back_to_level_menu_ms", timeClick("rcmc", "Quit", "Pracchoice"));
        report("second_exercise_ms", timeClick("Pracchoice", "lblEx2", "rcmc"));
        timeClick("rcmc", "Quit", "Pracchoice");
        // The level menu's Back uncovers the type menu, which stays open: nothing new to paint.
        if (QWidget* back = findIn("Pracchoice", "Quit")) clickOn(back);
        report("type_menu_back_to_main_menu_ms", timeClick("Practype", "Quit", "Intro"));
        // The other first openings from the main menu: the help, the test
        // papers, and the Writing menu.
        report("about_exam_ms", timeClick("Intro", "lblAbout", "info"));
        if (QWidget* close = findIn("info", "Quit")) clickOn(close);
        settle();
        report("test_papers_ms", timeClick("Intro", "lblTest", "Examtype"));
        if (QWidget* close = findIn("Examtype", "Quit")) clickOn(close);
        settle();
        timeClick("Intro", "lblPrac", "Practype");
        report("writing_menu_ms", timeClick("Practype", "lblComp", "compoption"));
        std::_Exit(0);
    });
    startSystem();
    return app.exec();
}

// ---- parent ----

struct Run {
    std::map<std::string, double> figures;
    double wallMs = 0;     // spawn to the reported first paint
    long maxrssKb = 0;
    bool ok = false;
};

Run spawn(const std::string& self, const char* mode, const std::string& dataDir) {
    Run run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const long long t0 = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        if (chdir(dataDir.c_str()) != 0) std::_Exit(127);
        execl(self.c_str(), self.c_str(), "--child", mode, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        out.append(buf, size_t(n));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    run.maxrssKb = usage.ru_maxrss;
    size_t pos = 0;
    while (pos < out.size()) {
        const size_t end = out.find('\n', pos);
        const std::string line = out.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? out.size() : end + 1;
        const size_t sp = line.find(' ');
        if (sp == std::string::npos) continue;
        run.figures[line.substr(0, sp)] = std::atof(line.c_str() + sp + 1);
    }
    if (run.figures.count("shown_ns")) run.wallMs = (run.figures["shown_ns"] - double(t0)) / 1e6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}   // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        qInstallMessageHandler(quietRaise);
        const std::string mode = argv[2];
        if (mode == "trainer") return childStart(argc, argv, false);
        if (mode == "bare") return childStart(argc, argv, true);
        if (mode == "screens") return childScreens(argc, argv);
        return 2;
    }
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string dataDir = argc > 2 ? argv[2] : BENCH_DATA_DIR;
    char selfPath[4096];
    const ssize_t len = readlink("/proc/self/exe", selfPath, sizeof selfPath - 1);
    if (len <= 0) return 1;
    selfPath[len] = 0;
    const std::string self = selfPath;

    // One of each first, not counted: the files are in the page cache after it.
    spawn(self, "trainer", dataDir);
    spawn(self, "bare", dataDir);

    std::vector<double> trainerMs, bareMs, timeRatio, memRatio;
    std::vector<double> trainerKb, bareKb;
    for (int i = 0; i < pairs; ++i) {
        const Run t = spawn(self, "trainer", dataDir);
        const Run b = spawn(self, "bare", dataDir);
        if (!t.ok || !b.ok || t.wallMs <= 0 || b.wallMs <= 0) {
            std::fprintf(stderr, "pair %d: a child failed\n", i + 1);
            continue;
        }
        trainerMs.push_back(t.wallMs);
        bareMs.push_back(b.wallMs);
        timeRatio.push_back(t.wallMs / b.wallMs);
        trainerKb.push_back(double(t.maxrssKb));
        bareKb.push_back(double(b.maxrssKb));
        memRatio.push_back(double(t.maxrssKb) / double(b.maxrssKb));
    }
    std::printf("start to main menu shown: trainer %.1f ms, bare window %.1f ms (medians of %zu pairs)\n",
                median(trainerMs), median(bareMs), trainerMs.size());
    std::printf("start ratio (median of pairs): %.2f   target <= 1.3\n", median(timeRatio));
    std::printf("peak memory: trainer %.1f MiB, bare window %.1f MiB\n", median(trainerKb) / 1024,
                median(bareKb) / 1024);
    std::printf("peak memory ratio (median of pairs): %.2f   target <= 1.5\n", median(memRatio));

    std::map<std::string, std::vector<double>> screens;
    std::vector<std::string> order;
    const int screenRuns = std::max(3, pairs / 2);
    for (int i = 0; i < screenRuns; ++i) {
        const Run r = spawn(self, "screens", dataDir);
        for (const auto& [name, ms] : r.figures) {
            if (!screens.count(name)) order.push_back(name);
            screens[name].push_back(ms);
        }
    }
    std::sort(order.begin(), order.end());
    std::printf("click to next screen shown and painted (median of %d runs):\n", screenRuns);
    for (const std::string& name : order) {
        const auto& v = screens[name];
        const bool missing = std::any_of(v.begin(), v.end(), [](double x) { return x < 0; });
        std::printf("  %-34s %7.1f ms%s%s\n", name.c_str(), median(v),
                    name == "level_menu_to_exercise_ms" ? "   target <= 30" : "   target < 50",
                    missing ? "   (screen did not come in some runs)" : "");
    }
    return 0;
}
