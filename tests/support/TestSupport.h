#pragma once
// Shared helpers of the tests: platform fakes, a clean shared state, a
// scratch data folder, and pointer actions on real widgets by objectName.
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Beeper.h"
#include "platform/MinuteTick.h"
#include "platform/Printer.h"
#include "platform/RandomSource.h"
#include "platform/SaveFilePrompt.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"

#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

struct Fakes {
    std::shared_ptr<RecordingBeeper> beeper;
    std::shared_ptr<RecordingSoundPlayer> sound;
    std::shared_ptr<RecordingPrinter> printer;
    std::shared_ptr<RecordingSaveFilePrompt> savePrompt;
    std::shared_ptr<MersenneRandom> random;
    std::shared_ptr<FakeMinuteTick> lastTick;   // the tick source of the newest clock
};

// Installs fresh recording fakes (random seeded with 12345) and returns them.
Fakes& installFakes();
// Destroys every screen, clears the shared state and the modal driver, installs fresh fakes.
Fakes& resetAll();

// Around a test that starts the trainer from its main menu: begin() (in
// init()) resets everything and keeps the main menu's "Exit program" from
// quitting; end() (in cleanup()) destroys the screens and the paper score
// and puts the working folder back.
class TrainerSession {
public:
    Fakes& begin();
    void end();
private:
    QString startDir_;
};
// Makes dir the working folder and starts the trainer there.
void startTrainerIn(const QString& dir);
// From the main menu: "test papers", then the paper and the test by number.
void chooseTestPaper(int paper, int test);
// From the main menu: "practice exercises", the type menu's label, then the
// exercise's label on the level and exercise menu.
void openPractice(const QString& typeLabel, const QString& exerciseLabel);

// A folder with the given files (name -> bytes), removed with the object.
class FixtureDir {
public:
    FixtureDir();
    QString path() const;                 // ends in "/"
    void write(const QString& name, const QByteArray& bytes) const;
    void copyFrom(const QString& dir, const QStringList& names = {}) const;   // all files when names is empty
private:
    std::unique_ptr<QTemporaryDir> dir_;
};

QString sampleDataDir();   // build/data, packed sample content
// A valid 8-bit mono wave file of silence at 8 kHz, `ms` long.
QByteArray silentWave(int ms = 100);
// In the data file `path`, the first record's text-file name (the field after
// its identifier) blanked: an exercise whose record names no text file. With
// `identifier` ("x01", test 1), the first record that bears it.
bool blankFirstFileName(const QString& path, const QByteArray& identifier = {});

// Pointer actions as the platform would deliver them.
void hover(QWidget* w, QPoint at = QPoint(-1, -1));
void press(QWidget* w);
void release(QWidget* w);
void click(QWidget* w);                     // press and release inside
// Press, release, then the second press as the platform sends it (a
// double-click event) and its release, all on the middle of w.
void doubleClick(QWidget* w);
// The window system's time for a gesture made up by a test (its presses a
// few tens of milliseconds apart from it): later than every one before, and
// far past the double-click interval of the last, so that no gesture of a
// test is ever taken as the next click of another one.
quint64 gestureTime();
void typeInto(QWidget* w, const QString& text);

// The widget `objectName` of the existing screen `screen`, or nullptr.
QWidget* child(const QString& screen, const QString& objectName);
template <class T> T* childAs(const QString& screen, const QString& objectName) {
    return qobject_cast<T*>(child(screen, objectName));
}
bool screenVisible(const QString& screen);

// Stand-in for a screen a test does not want: an empty screen registered under the name.
void registerStubScreen(const QString& name);

// While alive, every modal screen shown (showModal or openModal) is handed to
// `fn` at once, synchronously, and closed afterwards if still up.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(Screen*)> fn);
    ~ModalDriver();
    int shown = 0;
    QStringList names;
};

// While alive, this process cannot write any file past `bytes`: a write that
// would go further fails part way, as on a disk that fills up (SIGXFSZ is
// ignored meanwhile, so the write reports the error instead).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
private:
    unsigned long long oldSoft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};
