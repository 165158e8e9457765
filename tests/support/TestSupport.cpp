/*
 * Fixtures for the trainer's tests. resetAll puts the program-wide state back to start-up and
 * swaps in recording fakes for the services. The mouse and key helpers send events straight to
 * widgets, without a window system. Other helpers build fixture folders, blank a name inside a
 * data file, cap the size of written files and make WAV bytes. A test calls resetAll or
 * TrainerSession::begin first, and pairs begin with end.
 */
#include "TestSupport.h"
#include "core/ScreenPlacement.h"
#include "core/ExerciseTypes.h"
#include "core/Intro.h"
#include "core/startup.h"
#include "core/WindowHandling.h"
#include "testpapers/Examscore.h"
#include <QtEndian>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>

#include <csignal>
#include <sys/resource.h>

namespace {
// The offscreen platform warns on every raise(); that noise hides real warnings.
void quietRaiseWarnings() {
    // The filter is installed once per process, however often installFakes runs.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Passing nullptr puts back the default handler and returns the one before it. Keeping that in
    // a static lets the captureless lambda reach it, and only a captureless lambda converts to
    // QtMessageHandler.
    static QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
        if (m.contains(QLatin1String("does not support raise()"))) return;
        if (previous) previous(t, c, m);
    });
}
}

Fakes& installFakes() {
    quietRaiseWarnings();
    // One Fakes object lives for the whole process, and each call gives it fresh fakes. The fixed
    // seed makes every test draw the same sequence.
    static Fakes f;
    f.beeper = std::make_shared<RecordingBeeper>();
    f.sound = std::make_shared<RecordingSoundPlayer>();
    f.printer = std::make_shared<RecordingPrinter>();
    f.savePrompt = std::make_shared<RecordingSaveFilePrompt>();
    f.random = std::make_shared<MersenneRandom>(12345u);
    // A tick from an earlier test must not be taken for this test's one.
    f.lastTick.reset();
    Services& s = services();
    s.beeper = f.beeper;
    s.sound = f.sound;
    s.printer = f.printer;
    s.savePrompt = f.savePrompt;
    s.random = f.random;
    // The lambda refers to the static object, so the reference stays valid. The newest tick is
    // kept in lastTick for the test to drive.
    s.makeTick = [&f = f] {
        f.lastTick = std::make_shared<FakeMinuteTick>();
        return std::static_pointer_cast<MinuteTick>(f.lastTick);
    };
    return f;
}

Fakes& resetAll() {
    // Screens are destroyed and deferred deletes flushed before the shared state is cleared, so no
    // widget scheduled with deleteLater outlives the reset.
    Screen::setModalDriver(nullptr);
    Screens::destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ScreenPlacement::reset();   // the first screen of a test opens as at start
    S = SharedState{};
    Fakes& f = installFakes();
    ExerciseTypes::clearScreens();
    registerAllScreens();
    WindowHandling::install();   // as at start-up, for screens built without it
    return f;
}

FixtureDir::FixtureDir() : dir_(std::make_unique<QTemporaryDir>()) {}
// The path ends in '/', so a file name is simply appended. The QTemporaryDir removes the folder
// when the fixture is destroyed.
QString FixtureDir::path() const { return dir_->path() + QLatin1Char('/'); }
void FixtureDir::write(const QString& name, const QByteArray& bytes) const {
    QFile f(path() + name);
    // A file that cannot be opened is skipped without notice.
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}
void FixtureDir::copyFrom(const QString& dir, const QStringList& names) const {
    QDir d(dir);
    // An empty name list copies every file in the folder. QFile::copy leaves an existing target as
    // it is.
    const QStringList list = names.isEmpty() ? d.entryList(QDir::Files) : names;
    for (const QString& n : list) QFile::copy(d.filePath(n), path() + n);
}

QString sampleDataDir() { return QStringLiteral(EXAMTRAINER_DATA_DIR "/"); }

// A negative x means no point was given, and the widget's centre is used.
static QPoint centre(QWidget* w, QPoint at) { return at.x() < 0 ? w->rect().center() : at; }

void hover(QWidget* w, QPoint at) {
    const QPoint p = centre(w, at);
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void press(QWidget* w) {
    const QPoint p = w->rect().center();
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void release(QWidget* w) {
    const QPoint p = w->rect().center();
    QMouseEvent e(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void click(QWidget* w) {
    hover(w);
    press(w);
    release(w);
}
// The clock starts at 1000000 and steps 100000 per gesture, so separate double clicks lie far
// apart and never join into one.
quint64 gestureTime() {
    static quint64 t = 1000000;
    t += 100000;
    return t;
}
void doubleClick(QWidget* w) {
    const quint64 t = gestureTime();
    const QPoint p = w->rect().center();
    // Press, release, double click, release is the order Qt delivers for a real double click.
    // Stamps t, t+60, t+120 and t+180 keep it within the double-click interval.
    const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease};
    for (int k = 0; k < 4; ++k) {
        QMouseEvent e(types[k], p, w->mapToGlobal(p), Qt::LeftButton,
                      types[k] == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        e.setTimestamp(t + quint64(60 * k));
        QApplication::sendEvent(w, &e);
    }
}
void typeInto(QWidget* w, const QString& text) {
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
        le->setFocus();
        QTest::keyClicks(le, text);
        return;
    }
    QTest::keyClicks(w, text);
}

QWidget* child(const QString& screen, const QString& objectName) {
    Screen* s = Screens::find(screen);
    if (!s) return nullptr;
    // findChild searches only descendants, so the screen's own name is matched here.
    if (s->objectName() == objectName) return s;
    return s->findChild<QWidget*>(objectName);
}
bool screenVisible(const QString& screen) {
    Screen* s = Screens::find(screen);
    return s && s->isVisible();
}

void registerStubScreen(const QString& name) {
    Screens::registerFactory(name, [] { return new Screen(); });
}

ModalDriver::ModalDriver(std::function<void(Screen*)> fn) {
    // The driver counts each modal show and keeps its name. The lambda holds `this`, so the
    // destructor must clear it.
    Screen::setModalDriver([this, fn](Screen* s) {
        ++shown;
        names << s->objectName();
        if (fn) fn(s);
    });
}
ModalDriver::~ModalDriver() { Screen::setModalDriver(nullptr); }

Fakes& TrainerSession::begin() {
    Fakes& fakes = resetAll();
    // The folder is saved so that end() can return to it after startTrainerIn has changed it.
    startDir_ = QDir::currentPath();
    Intro::setQuitHandler([] {});
    return fakes;
}

void TrainerSession::end() {
    Screens::destroyAll();
    Examscore::destroy();
    QDir::setCurrent(startDir_);
    Intro::setQuitHandler(nullptr);
}

void startTrainerIn(const QString& dir) {
    QDir::setCurrent(dir);
    startSystem();
}

bool blankFirstFileName(const QString& path, const QByteArray& identifier) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = f.readAll();
    // The name starts with the exercise type's letters, right after the identifier.
    const qsizetype from = identifier.isEmpty() ? 0 : bytes.indexOf(identifier + ' ');
    if (from < 0) return false;
    const qsizetype at = bytes.indexOf("ueec", from);
    // A match at offset 0 also counts as not found.
    if (at <= 0) return false;
    qsizetype end = at;
    while (end < bytes.size() && bytes[end] != ' ') ++end;
    bytes.replace(at, end - at, QByteArray(end - at, ' '));
    // The length is unchanged, so rewriting from the start needs no truncation.
    return f.seek(0) && f.write(bytes) == bytes.size();
}

void chooseTestPaper(int paper, int test) {
    click(child("Intro", "lblTest"));
    click(child("Examtype", QStringLiteral("Label%1").arg(paper)));
    click(child("Examnumber", QStringLiteral("Label%1").arg(test)));
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error and does not kill the test
    // process. Only the soft limit is changed.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    oldSoft_ = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The soft limit goes back first, then the signal handler, the reverse of the constructor.
FileSizeLimit::~FileSizeLimit() {
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(oldSoft_);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

void openPractice(const QString& typeLabel, const QString& exerciseLabel) {
    click(child("Intro", "lblPrac"));
    click(child("Practype", typeLabel));
    click(child("Pracchoice", exerciseLabel));
}

QByteArray silentWave(int ms) {
    // 8000 Hz mono at 8 bits makes 8 bytes per millisecond: 250 ms gives 2000 bytes.
    const quint32 samples = quint32(8 * ms);
    QByteArray w("RIFF");
    auto u32 = [&w](quint32 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&w](quint16 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts everything after its own field: 4 for "WAVE", 24 for the fmt chunk and
    // 8 for the data header, 36 in all, plus the samples.
    u32(36 + samples);
    w.append("WAVEfmt ");
    // The fields are chunk size 16, PCM, 1 channel, 8000 Hz, 8000 bytes per second, block 1 byte
    // and 8 bits per sample.
    u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
    w.append("data");
    u32(samples);
    // Unsigned 8-bit PCM is silent at 0x80.
    w.append(QByteArray(int(samples), char(0x80)));
    return w;
}
