#pragma once
// The frame every text exercise screen is built on (Reading and Use of
// English): heading block, exercise line, instruction, the picture buttons
// (Help, Check, Print text, Exit, Time) and the time balloon; the order of
// work when the screen is created, the path taken when its content cannot be
// loaded, the collecting of the answers for a checker, and the exit in
// practice and in a test paper.
//
// A screen derives from it (Reading screens through ReadingScreen), builds its
// own controls in its constructor with the builders below, and overrides only
// the steps where it has content of its own or works differently. The load
// steps, in order:
//
//   1  layout table (before anything can fail)
//   2  from here on a run-time error takes the load-error path
//   3  heading pictures                 headingPictures()
//   4  heading lines                    headingLines()
//   5  time balloon picture             timeBalloonPicture()
//   6  instruction                      lblInstruction := instruction()
//   7  exercise line                    exerciseLine()
//   8  section opened (test mode)       sectionOpened()
//   9  record read, file closed         readRecord()
//  10  reading text                     loadReadingText()
//  11  the screen's own content         loadContent()
//  12  kept answers back (test mode)    Showoldanswers()
//  13  review of a scored test          reviewOrHide()
//  14  normal button looks              Buttonsoff()
//  15  buttons by mode                  buttonsByMode()
//  16  time button by the clock         timeButtonByClock()
//
// Steps 3 to 16 run inside runLoadSteps(), which a screen whose order differs
// overrides as a whole. A run-time error in them ends the load through
// Loaderror(): one beep, "ERROR" and the screen's own caption ("NO TEXT",
// "NO QUESTION"), only Exit left (the caption labels stay as they were), and
// nothing of an earlier exercise left to mark. Exit after a failed load
// stores nothing: what a test section kept from an earlier visit stays, and
// the answer controls are closed. Exit then holds the keyboard focus alone.
//
// First focus: the screen opens with the focus in its first answer control
// that takes input; with none (a reviewed section), on the control that
// Enter belongs to there, or on the text, where Enter does nothing: Enter
// never leaves a section the student did not choose to leave.
//
// Typing goes on where it was: after a help, a message, the time balloon or
// a result dialog (its "Try again" too) the focus is back in the answer
// control the student last typed in or chose from, its caret in place (see
// Screen::setKeepsWritingPlace).
//
// The screen belongs to one exercise type (the type table gives its paper,
// data file, help page and test section store). The type menu stays usable
// under it and may name another type, so the screen sets its own type, paper,
// data folder and file again before it checks, marks and exits.
//
// Collecting: Docheck() = busy pointer, collectAnswers(), and in practice
// checkInPractice() (the result dialog, then the section's score). Leaving:
// Doquit() = back to the level and exercise menu in practice; in a test
// Docheck(), markSilently(), the screen destroyed, Backtosection().

#include "core/Roads.h"
#include "core/Screen.h"
#include "core/SectionStore.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

class PictureButton;
class PageView;
class QLabel;
class QLineEdit;
class RichTextBox;

// What differs between the screens in the frame's own work.
struct FrameOptions {
    QString loadErrorCaption = QStringLiteral("NO TEXT");   // instruction after a failed load
    bool upperCaseAnswers = true;                           // false: Youranswer keeps the case as typed
    bool printButton = true;                                // false: no Print text button
};

class ExerciseScreen : public Screen, public RoadKeeper {
    Q_OBJECT
public:
    void Form_Load() override;

    // What a checker calls back.
    virtual void Showanswers();
    virtual void Disabletextboxes();
    void Buttonsoff() override;
    void hideCheck();                 // Check and its caption gone
    // The first focus as described at the top.
    void placeFirstFocus();
    // Where "Try again" on a result dialog sends the student back to: the
    // answer control last typed in or chosen from (the first before any).
    void backToAnswers();

    // The buttons' actions.
    virtual void Docheck();
    virtual void Doquit();
    virtual void Dohelp();
    virtual void Doprint();
    void Showtime();

    void Hidebuttons();
    virtual void Hideanswers();
    virtual void Showscore();
    virtual void Showoldanswers();

    bool loadFailed() const { return loadFailed_; }
    int extype() const { return extype_; }
    const SectionStore& store() const { return store_; }

    // The open screen of an exercise type, as a checker reaches it; nullptr when none is open.
    static ExerciseScreen* ofType(int extype);

    // Normal colour of the button captions (light skin).
    static constexpr std::uint32_t captionColor = 0xDEBFA9;

protected:
    // extype: the screen's exercise type; the help page, help topic and test
    // section store come from the type table.
    explicit ExerciseScreen(int extype, const FrameOptions& options = {});
    // The older form, kept while screens move over: the code names nothing
    // any more (the help page comes from the type table).
    ExerciseScreen(const QString& code, int extype, const SectionStore& store);

    // ---- load steps (see the list at the top) ----
    virtual void runLoadSteps();
    virtual void headingPictures();
    void headingLines();
    void timeBalloonPicture();
    virtual QString instruction() const = 0;
    void exerciseLine();
    virtual void sectionOpened();
    // Reads record Recno with the screen's reader, closes the file and
    // returns the stem of the reading text.
    virtual QString readRecord() = 0;
    virtual void loadReadingText(const QString& stem);
    virtual void loadContent() = 0;
    virtual void reviewOrHide();
    void buttonsByMode();
    void timeButtonByClock();

    // The load-error path. clearMarkingState() empties the shared key and
    // counts, so that nothing is marked against an earlier exercise's key; the
    // section store is left alone.
    void Loaderror();
    virtual void clearMarkingState();

    // The screen's type, paper, data folder and file, and the key it loaded,
    // back in the shared state.
    virtual void claimType();

    // ---- collecting and marking ----
    // How many answers collectAnswers() takes (the answer boxes by default).
    virtual int answerCount() const { return int(answerBoxes.size()); }
    // The answers of the boxes into Youranswer (upper case unless the screen
    // keeps the case) and into the section store (as typed).
    virtual void collectAnswers();
    // Practice: the result dialog, modal; afterwards the section's score gets Score.
    virtual void checkInPractice();
    // Test mode: the marker created unseen, its score kept, the marker destroyed.
    virtual void markSilently();
    // The picture holders a checker loads for its dialog. Marked unseen,
    // nothing shows them: release() destroys those that were not loaded when
    // this was made (their flags cleared); those loaded before stay.
    class MarkingHolders {
    public:
        MarkingHolders();
        void release();
    private:
        std::array<bool, 5> had_;
    };
    // The result dialog of a practice check, and the checker that marks a
    // test section: the type table's by default.
    virtual QString checkerName() const;
    virtual QString markerName() const;

    // ---- builders ----
    // The reading text as a page (WebBrowser1) with its ".rtf" copy kept
    // hidden for printing (RichTextBox1) ...
    void addReadingPage(const QRect& geom);
    // ... or as a visible rich-text box (RichTextBox1) with no page.
    void addReadingBox(const QRect& geom);
    void addScoreLine(const QRect& geom);            // lblScore
    // An answer box Text<k> (k = answerBoxes.size() + 1) in the frame's look.
    QLineEdit* addAnswerBox(const QRect& geom, int maxLength, double pointSize = 11, bool bold = true);

    // Loads an ".rtf" file into a box; a missing file (or a refused stem) is a run-time error.
    void loadRtf(RichTextBox* box, const QString& stem);

    // Pictures of a picture button from a holder, with its caption.
    void setButtonPictures(PictureButton* b, const QString& holder, const QString& picture);

    // The controls that take the answers, in the order the student works
    // through them (the answer boxes by default).
    virtual QList<QWidget*> answerControls() const;
    // Where the focus goes when no answer control takes input: the reading
    // text by default.
    virtual QWidget* focusWithoutAnswers() const;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchBackground(QWidget* surface);        // pointer over it: Buttonsoff

    int extype_ = 0;
    QString helpStem_;
    FrameOptions options_;
    QPixmap background_;
    SectionStore store_;
    bool loadFailed_ = false;

public:
    // Controls by their names.
    QPointer<QLabel> lblHead1, lblHead2, lblHead3;
    QPointer<QLabel> imgHead1, imgHead2, imgHead3;
    QPointer<QLabel> imgHeadshadow1, imgHeadshadow2, imgHeadshadow3;
    QPointer<QLabel> logo;
    QPointer<QLabel> lblExid, lblInstruction;
    QPointer<PictureButton> Help, Check, Printing, Quit, imgTime;
    QPointer<QLabel> lblHelp, lblCheck, lblPrint, lblQuit, lblTime;
    QPointer<QLabel> imgTimeballoon, lblShowtime;

    QPointer<PageView> WebBrowser1;
    QPointer<RichTextBox> RichTextBox1, RichTextBox2;
    QList<QPointer<QLineEdit>> answerBoxes;     // Text1, Text2, ...
    QPointer<QLabel> lblScore;

private:
    void build();
    // After a failed load: the answer controls closed, nothing but Exit reached by Tab.
    void leaveOnlyExit();
    // The key as loaded, put back by claimType().
    struct Key {
        int numquestions = 0;
        int maxscore = 0;
        std::array<QString, 21> correct{};
    };
    Key key_;
    void keepKey();
};
