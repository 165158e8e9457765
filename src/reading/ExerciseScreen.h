#pragma once
// The frame every text exercise screen is built on: heading block, exercise
// line, instruction, the five picture buttons (Help, Check, Print text, Exit,
// Time) and the time balloon; the order of work when the screen is created,
// the path taken when its text cannot be loaded, the collecting of the answers
// for a checker, and the exit in practice and in a test paper.
//
// A screen derives from it, builds its own controls in its constructor (the
// builders below make the reading page, the second text and the seven answer
// rows that the Reading screens share), and overrides only the steps where it
// has content of its own or works differently. The load steps, in order:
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
//  10  reading text (.rtf kept, .htm shown)   loadReadingText()
//  11  the screen's own content         loadContent()
//  12  kept answers back (test mode)    Showoldanswers()
//  13  review of a scored test          reviewOrHide()
//  14  normal button looks              Buttonsoff()
//  15  buttons by mode                  buttonsByMode()
//  16  time button by the clock         timeButtonByClock()
//
// Steps 3 to 16 run inside runLoadSteps(), which a screen whose order differs
// overrides as a whole. A run-time error in them ends the load through
// Loaderror(): one beep, "ERROR" and "NO TEXT", only Exit left (the captions
// go with their buttons), and nothing of an earlier exercise left to mark.
//
// Collecting: Docheck() = busy pointer, collectAnswers(), and in practice
// checkInPractice() (the result dialog, then the section's score). Leaving:
// Doquit() = back to the level and exercise menu in practice; in a test
// Docheck(), markSilently(), the screen destroyed, Backtosection().

#include "core/Screen.h"
#include "core/SectionStore.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <span>

class PictureButton;
class PageView;
class QLabel;
class QLineEdit;
class RichTextBox;

class ExerciseScreen : public Screen {
    Q_OBJECT
public:
    void Form_Load() override;

    // What a checker calls back.
    virtual void Showanswers();
    virtual void Disabletextboxes();
    void Buttonsoff() override;
    void hideCheck();                 // Check and its caption gone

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
    const SectionStore& store() const { return store_; }

    // The open screen of an exercise type, as a checker reaches it; nullptr when none is open.
    static ExerciseScreen* ofType(int extype);

    // Normal colour of the button captions (light skin).
    static constexpr std::uint32_t captionColor = 0xDEBFA9;

protected:
    // code: the screen's short name ("rcmc"), which also names its help page;
    // helpTopic: the topic of the help screen (the exercise type).
    ExerciseScreen(const QString& code, int helpTopic, const SectionStore& store);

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

    // The load-error path. clearMarkingState() empties the key, the counts and
    // the section's maximum, so that an exit of a test section marks nothing
    // against an earlier exercise's key.
    void Loaderror();
    virtual void clearMarkingState();

    // ---- collecting and marking ----
    // The answers of the boxes into Youranswer (upper case) and the section store (as typed).
    virtual void collectAnswers();
    // Practice: the result dialog, modal; afterwards the section's score gets Score.
    virtual void checkInPractice();
    // Test mode: the marker created unseen, its score kept, the marker destroyed.
    virtual void markSilently();
    // The result dialog of a practice check, and the checker that marks a test section.
    virtual QString checkerName() const { return QStringLiteral("rc2check"); }
    virtual QString markerName() const { return checkerName(); }

    // ---- builders of the controls the Reading screens share ----
    void addReadingPage(const QRect& geom);          // WebBrowser1 and the hidden RichTextBox1
    void addSecondText(const QRect& geom);           // RichTextBox2
    // Text1..Text7 in a strip of cells: the row number above each box and its
    // key letter below it. rowLabelNames are the seven number labels' names.
    void addAnswerRows(const QStringList& rowLabelNames, const QRect& strip);
    void addScoreLine(const QRect& geom);            // lblScore

    // One letter per question from the key: Numquestions, Maxscore, Correctanswer,
    // the rows beyond the last question hidden, the section's maximum. At most
    // as many questions as there are rows; an empty key is a load error.
    void takeLetterKey(const QString& key);
    // Rows 5 to 7 hidden below the number of questions (rows 1 to 4 always stay).
    void hideRowsBeyond(int questions);

    // Loads an ".rtf" file into a box; a missing file (or a refused stem) is a run-time error.
    void loadRtf(RichTextBox* box, const QString& stem);

    // Pictures of a picture button from a holder, with its caption.
    void setButtonPictures(PictureButton* b, const QString& holder, const QString& picture);

    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchBackground(QWidget* surface);        // pointer over it: Buttonsoff

    QString code_;
    int helpTopic_ = 0;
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
    QList<QPointer<QLineEdit>> answerBoxes;     // Text1..Text7
    QList<QPointer<QLabel>> rowLabels;          // the row numbers
    QList<QPointer<QLabel>> keyLabels;          // lblAnswer1..lblAnswer7
    QPointer<QLabel> lblScore;
};
