/*
 * Builds the common frame of an exercise screen and drives its life. build lays out the heading
 * plates, two white text lines, the foot buttons and a hidden time balloon. Form_Load fills them
 * from the shared state S through a fixed chain of steps, and any throw turns the screen into an
 * error screen where only Exit acts. The reading text, answer boxes and score line come from
 * builders that build does not call. The marking state is copied into key_ after loading and
 * written back into S before marking. Check marks a practice through a checker dialog, and a
 * test's Exit collects and marks unseen.
 */
#include "ExerciseScreen.h"
#include "core/ReadingOrder.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/ExerciseTypes.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "core/backforpics.h"
#include "core/checkpics.h"
#include "core/comppics.h"
#include "core/darkpics.h"
#include "core/uepics.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>

namespace {
constexpr std::uint32_t darkBlue = 0x400000;
constexpr std::uint32_t white = 0xFFFFFF;

// Reads a name table by a shared index. An index outside the table gives an empty string, so a
// heading with no valid mode, paper or type shows blank instead of failing.
template <class Table> QString entry(const Table& table, int index) {
    return index >= 0 && index < int(table.size()) ? table[std::size_t(index)] : QString();
}
}

// The framed form: the options decide whether the Print button exists, whether answers go to S in
// capitals, and the caption shown after a failed load.
ExerciseScreen::ExerciseScreen(int extype, const FrameOptions& options)
    : RoadKeeper(Kind::Exercise), extype_(extype), helpStem_(ExerciseTypes::helpStem(extype)), options_(options),
      store_(ExerciseTypes::store(extype)) {
    keepRoad();   // a practice screen closes when test papers start, and the other way round
    build();
}

// Used with a section store of its own; options_ keeps its default value and the code is not used.
ExerciseScreen::ExerciseScreen(const QString& code, int extype, const SectionStore& store)
    : RoadKeeper(Kind::Exercise), extype_(extype), helpStem_(ExerciseTypes::helpStem(extype)), store_(store) {
    Q_UNUSED(code);
    keepRoad();
    build();
}

void ExerciseScreen::build() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    // After a help, a message, the time or a result the student types on in the answer last worked on.
    setKeepsWritingPlace(true);
    setBackgroundPicture(QStringLiteral("Introback"), QStringLiteral("imgLightback"));
    // The pictures of the heading and the buttons decode while the controls are made.
    prefetchPictures(QStringLiteral("Introback"), {QStringLiteral("imgBlue1"), QStringLiteral("imgBlue2"),
                                                   QStringLiteral("imgBlue3"), QStringLiteral("imgLightshadow"),
                                                   QStringLiteral("imgTime")});
    prefetchPictures(QStringLiteral("Intro"), {QStringLiteral("imgHelp"), QStringLiteral("imgCheck"),
                                               QStringLiteral("imgPrint"), QStringLiteral("imgQuit")});

    // Heading block: three plates with their shadows, the captions on the plates, the logo.
    const QRect plates[3] = {QRect(8, 4, 196, 28), QRect(212, 4, 144, 28), QRect(364, 4, 192, 28)};
    QPointer<QLabel>* shadows[3] = {&imgHeadshadow1, &imgHeadshadow2, &imgHeadshadow3};
    QPointer<QLabel>* plateImages[3] = {&imgHead1, &imgHead2, &imgHead3};
    QPointer<QLabel>* heads[3] = {&lblHead1, &lblHead2, &lblHead3};
    // Shadows are made first, then plates, then captions: in Qt a later sibling lies on top.
    // Example: the first plate is 196 by 28, so its shadow is 205 by 34 (196*105/100 and
    // 28*122/100, rounded down), drawn from the plate's top left.
    for (int k = 0; k < 3; ++k)
        // The shadow picture is a little larger than a plate and falls to its lower right.
        *shadows[k] = addImage(QStringLiteral("imgHeadshadow%1").arg(k + 1),
                               QRect(plates[k].topLeft(), QSize(plates[k].width() * 105 / 100,
                                                                plates[k].height() * 122 / 100)),
                               {});
    for (int k = 0; k < 3; ++k)
        *plateImages[k] = addImage(QStringLiteral("imgHead%1").arg(k + 1), plates[k], {});
    for (int k = 0; k < 3; ++k)
        *heads[k] = addLabel(QStringLiteral("lblHead%1").arg(k + 1), QString(), plates[k], 9, true, darkBlue,
                             Qt::AlignCenter);
    logo = addImage(QStringLiteral("logo"), QRect(564, 2, 68, 34), {});

    // Light text on the blue of the background.
    lblExid = addLabel(QStringLiteral("lblExid"), QString(), QRect(8, 38, 356, 22), 10.5, true, white);
    lblInstruction = addLabel(QStringLiteral("lblInstruction"), QString(), QRect(8, 60, 360, 40), 9.75, false,
                              white, Qt::AlignLeft | Qt::AlignTop);

    // The picture buttons along the foot of the screen, captions beside them.
    struct Def {
        QPointer<PictureButton>* button;
        QPointer<QLabel>* caption;
        const char* name;
        const char* captionName;
        const char* text;
        // x places the 34-pixel button and its caption starts 38 pixels further right, so Help's
        // button spans 8 to 42 and its caption 46 to 108.
        int x, captionWidth;
    };
    const Def defs[] = {
        {&Help, &lblHelp, "Help", "lblHelp", "Help", 8, 62},
        {&Check, &lblCheck, "Check", "lblCheck", "Check answers", 114, 112},
        {&Printing, &lblPrint, "Printing", "lblPrint", "Print text", 268, 86},
        {&Quit, &lblQuit, "Quit", "lblQuit", "Exit", 398, 52},
        {&imgTime, &lblTime, "imgTime", "lblTime", "Time", 494, 60},
    };
    for (const Def& d : defs) {
        // Without the print option the Print button and its caption are never made, and Printing
        // and lblPrint stay null; the uses below check for that.
        if (d.button == &Printing && !options_.printButton) continue;
        *d.caption = addLabel(QLatin1String(d.captionName), QLatin1String(d.text),
                              QRect(d.x + 38, 440, d.captionWidth, 34), 9.75, false, captionColor);
        *d.button = addButton(QLatin1String(d.name), QRect(d.x, 440, 34, 34), *d.caption, captionColor);
    }
    setButtonPictures(Help, QStringLiteral("Intro"), QStringLiteral("imgHelp"));
    setButtonPictures(Check, QStringLiteral("Intro"), QStringLiteral("imgCheck"));
    setButtonPictures(Printing, QStringLiteral("Intro"), QStringLiteral("imgPrint"));
    setButtonPictures(Quit, QStringLiteral("Intro"), QStringLiteral("imgQuit"));
    setButtonPictures(imgTime, QStringLiteral("Introback"), QStringLiteral("imgTime"));
    connect(Help, &PictureButton::mouseUp, this, &ExerciseScreen::Dohelp);
    connect(Check, &PictureButton::mouseUp, this, &ExerciseScreen::Docheck);
    if (Printing) connect(Printing, &PictureButton::mouseUp, this, &ExerciseScreen::Doprint);
    connect(Quit, &PictureButton::mouseUp, this, &ExerciseScreen::Doquit);
    connect(imgTime, &PictureButton::mouseUp, this, &ExerciseScreen::Showtime);
    setWayOut({Quit});

    // The time balloon rises from the Time button; hidden until it is pressed.
    // It takes the place of the score line, which a running test never shows.
    imgTimeballoon = addImage(QStringLiteral("imgTimeballoon"), QRect(446, 354, 188, 88), {});
    lblShowtime = addLabel(QStringLiteral("lblShowtime"), QString(), QRect(466, 368, 162, 50), 9.75, true,
                           darkBlue, Qt::AlignCenter);
    // Both stay hidden until Showtime, and Buttonsoff hides them again.
    imgTimeballoon->hide();
    lblShowtime->hide();
    // The balloon is not background: the pointer may rest on it.
    imgTimeballoon->installEventFilter(this);
    lblShowtime->installEventFilter(this);
}

// ---------------------------------------------------------------- loading

void ExerciseScreen::Form_Load() {
    InicializarMatriz();
    // Any step that throws, of any type, ends loading there and turns the screen into the error
    // screen. keepKey runs only after every step has succeeded; Loaderror keeps an empty key
    // instead.
    try {
        runLoadSteps();
        keepKey();
    } catch (...) {
        Loaderror();
    }
    orderTabsByReading(this, Quit);
}

// The order has reasons: old answers are written into the boxes before reviewOrHide may disable
// them, Buttonsoff resets before buttonsByMode shows by mode, and timeButtonByClock comes last so
// that Timingon alone decides whether Time shows.
void ExerciseScreen::runLoadSteps() {
    headingPictures();
    headingLines();
    timeBalloonPicture();
    lblInstruction->setText(instruction());
    exerciseLine();
    sectionOpened();
    // readRecord gives the file stem of the reading text, and the same stem names both the .rtf
    // and the .htm.
    const QString stem = readRecord();
    loadReadingText(stem);
    loadContent();
    if (S.Testing) Showoldanswers();
    reviewOrHide();
    Buttonsoff();
    buttonsByMode();
    timeButtonByClock();
}

void ExerciseScreen::headingPictures() {
    const QString holder = QStringLiteral("Introback");
    if (logo) setHolderPicture(logo, holder, QStringLiteral("Logomid"));
    setHolderPicture(imgHead1, holder, QStringLiteral("imgBlue1"));
    setHolderPicture(imgHead2, holder, QStringLiteral("imgBlue2"));
    setHolderPicture(imgHead3, holder, QStringLiteral("imgBlue3"));
    for (QLabel* s : {imgHeadshadow1.data(), imgHeadshadow2.data(), imgHeadshadow3.data()})
        setHolderPicture(s, holder, QStringLiteral("imgLightshadow"));
}

void ExerciseScreen::headingLines() {
    for (QLabel* l : {lblHead1.data(), lblHead2.data(), lblHead3.data()}) setForeColor(l, darkBlue);
    lblHead1->setText(entry(S.Modename, S.Mode).toUpper());
    lblHead2->setText(entry(S.Papername, S.Paper).toUpper());
    lblHead3->setText(entry(S.Extypename, S.Extype).toUpper());
}

void ExerciseScreen::timeBalloonPicture() {
    setHolderPicture(imgTimeballoon, QStringLiteral("Introback"), QStringLiteral("imgTimeballoon2"));
}

void ExerciseScreen::exerciseLine() {
    if (S.Testing) {
        // Test "01" reads as test 1; Level itself keeps both digits.
        const QString number = S.Level.startsWith(QLatin1Char('0')) ? S.Level.right(1) : S.Level;
        lblExid->setText(QStringLiteral("TEST ") + number);
    } else {
        // Unlike Level, Exnumber itself is cut in S: "07" becomes "7", which later readers of S
        // see, while "10" stays whole. The line then reads "LEVEL 2   Exercise 7".
        if (S.Exnumber.startsWith(QLatin1Char('0'))) S.Exnumber = S.Exnumber.right(1);
        lblExid->setText(QStringLiteral("LEVEL ") + S.Level + QStringLiteral("   Exercise ") + S.Exnumber);
    }
}

void ExerciseScreen::sectionOpened() {
    // Counts the section as opened only while a test is being taken and not yet scored, and only
    // for an index from 1 up to the table's end; index 0 is never marked.
    if (S.Testing && !S.Testscored && store_.section > 0 && store_.section < int(S.Sectiondone.size()))
        S.Sectiondone[std::size_t(store_.section)] = true;
}

void ExerciseScreen::loadReadingText(const QString& stem) {
    // The RTF is always loaded, and its failure throws, even when the HTML page will be shown
    // instead.
    loadRtf(RichTextBox1, stem);
    // The page view is used only when this screen has one (addReadingPage) and Usehtml is set; the
    // text box is then hidden.
    if (WebBrowser1 && S.Usehtml) {
        RichTextBox1->hide();
        WebBrowser1->show();
        WebBrowser1->Navigate(S.Datadir + safeStem(stem) + QStringLiteral(".htm"));
    } else {
        if (WebBrowser1) WebBrowser1->hide();
        RichTextBox1->show();
    }
}

void ExerciseScreen::loadRtf(RichTextBox* box, const QString& stem) {
    const QString safe = safeStem(stem);
    // A null box, a stem that safeStem empties, or a file LoadFile refuses all raise the same
    // error, which during loading Form_Load turns into the error screen.
    if (!box || safe.isEmpty() || !box->LoadFile(S.Datadir + safe + QStringLiteral(".rtf")))
        throw RuntimeError("file not found: " + stem.toStdString());
}

void ExerciseScreen::reviewOrHide() {
    const int k = store_.section;
    // A score shows only after the test is scored and only for a section the student opened; any
    // other case hides the score line.
    const bool opened = k > 0 && k < int(S.Sectiondone.size()) && S.Sectiondone[std::size_t(k)];
    if (S.Testing && S.Testscored && opened) Showanswers();
    else Hideanswers();
}

void ExerciseScreen::buttonsByMode() {
    const bool test = S.Testing;
    // Practice shows Help and Check, a test shows Time instead, and Print and Exit show in both.
    // Each caption goes with its button.
    for (QWidget* w : {static_cast<QWidget*>(Help), static_cast<QWidget*>(lblHelp),
                       static_cast<QWidget*>(Check), static_cast<QWidget*>(lblCheck)})
        if (w) w->setVisible(!test);
    for (QWidget* w : {static_cast<QWidget*>(imgTime), static_cast<QWidget*>(lblTime)})
        if (w) w->setVisible(test);
    for (QWidget* w : {static_cast<QWidget*>(Printing), static_cast<QWidget*>(lblPrint),
                       static_cast<QWidget*>(Quit), static_cast<QWidget*>(lblQuit)})
        if (w) w->show();
}

void ExerciseScreen::timeButtonByClock() {
    if (imgTime) imgTime->setVisible(S.Timingon);
    if (lblTime) lblTime->setVisible(S.Timingon);
}

void ExerciseScreen::Loaderror() {
    // loadFailed_ later keeps Doquit from collecting and marking, and keeps the focus on Exit.
    loadFailed_ = true;
    beep();
    Buttonsoff();
    lblExid->setText(QStringLiteral("ERROR"));
    lblInstruction->setText(options_.loadErrorCaption);
    Hidebuttons();
    leaveOnlyExit();
    setTakesEscape(true);   // Exit is all there is: Escape takes it too
    // A section whose content failed still counts as opened, whichever step failed.
    try {
        // Guarded so that a second failure cannot escape from the error path.
        sectionOpened();
    } catch (...) {
    }
    // With no questions, no maximum and no correct answers kept, a later claimType puts an empty
    // key back into S.
    clearMarkingState();
    keepKey();
}

void ExerciseScreen::clearMarkingState() {
    S.Numquestions = 0;
    S.Maxscore = 0;
    for (QString& k : S.Correctanswer) k.clear();
}

// Copies the marking state that loading left in S into key_. Only as many correct answers as both
// arrays hold are copied.
void ExerciseScreen::keepKey() {
    key_.numquestions = S.Numquestions;
    key_.maxscore = S.Maxscore;
    for (std::size_t k = 0; k < key_.correct.size() && k < S.Correctanswer.size(); ++k)
        key_.correct[k] = S.Correctanswer[k];
}

// S is shared, so before marking, the key kept at load time is written back over whatever S now
// holds.
void ExerciseScreen::claimType() {
    Claimtype(extype_);
    S.Numquestions = key_.numquestions;
    S.Maxscore = key_.maxscore;
    for (std::size_t k = 0; k < key_.correct.size() && k < S.Correctanswer.size(); ++k)
        S.Correctanswer[k] = key_.correct[k];
}

// ---------------------------------------------------------------- buttons

void ExerciseScreen::setButtonPictures(PictureButton* b, const QString& holder, const QString& picture) {
    // Each button gets a rest picture plus roll and down pictures named by suffix, for example
    // imgHelp, imgHelproll and imgHelpdown from the Intro holder.
    if (b) b->setPictures(holder, picture, picture + QStringLiteral("roll"), picture + QStringLiteral("down"));
}

// Resets each foot button that exists and hides the time balloon. The event filter calls it on
// pointer moves over a watched background, and that is what takes the balloon down again.
void ExerciseScreen::Buttonsoff() {
    for (PictureButton* b : {Help.data(), Check.data(), Printing.data(), Quit.data(), imgTime.data()})
        if (b) b->reset();
    if (lblShowtime) lblShowtime->hide();
    if (imgTimeballoon) imgTimeballoon->hide();
}

void ExerciseScreen::Hidebuttons() {
    // The pictures go; their caption labels stay as they were.
    for (QWidget* w : {static_cast<QWidget*>(Help), static_cast<QWidget*>(Check),
                       static_cast<QWidget*>(Printing), static_cast<QWidget*>(imgTime),
                       static_cast<QWidget*>(imgTimeballoon)})
        if (w) w->hide();
}

void ExerciseScreen::leaveOnlyExit() {
    // Nothing typed here is ever kept, so nothing takes input; the texts can
    // still be scrolled with the pointer.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == Quit.data() || w->focusPolicy() == Qt::NoFocus || qobject_cast<PictureButton*>(w)) continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            w->setEnabled(false);
        else
            w->setFocusPolicy(Qt::NoFocus);
    }
}

void ExerciseScreen::hideCheck() {
    if (Check) Check->hide();
    if (lblCheck) lblCheck->hide();
}

// The busy pointer lasts through the whole check, including the checker dialog in practice. In a
// test only the answers are collected here; marking waits for Exit.
void ExerciseScreen::Docheck() {
    BusyPointer busy(this);
    claimType();
    collectAnswers();
    if (!S.Testing) checkInPractice();
}

void ExerciseScreen::collectAnswers() {
    // Answers sit at index k from 1, and index 0 is unused. n is capped one below Youranswer's
    // size: with 12 answers and a table of 10, only answers 1 to 9 are taken. A missing box counts
    // as an empty answer. The store keeps the answer as typed, while S gets it in capitals when
    // the options ask.
    const int n = std::min(answerCount(), int(S.Youranswer.size()) - 1);
    for (int k = 1; k <= n; ++k) {
        const QLineEdit* box = k <= answerBoxes.size() ? answerBoxes[k - 1].data() : nullptr;
        const QString typed = box ? box->text() : QString();
        if (std::size_t(k) < store_.answers.size()) store_.answers[std::size_t(k)] = typed;
        S.Youranswer[std::size_t(k)] = options_.upperCaseAnswers ? typed.toUpper() : typed;
    }
}

void ExerciseScreen::checkInPractice() {
    // Every check marks afresh: a checker left over from an earlier check goes first.
    if (Screen* old = Screens::find(checkerName())) Screens::destroy(old);
    Screen* checker = Screens::get(checkerName());
    // If no checker screen is got, nothing is shown, marked or stored.
    if (!checker) return;
    // The dialog takes the scale of the screen it reports on and stands over its middle.
    const double scale = std::min(width() / double(designSize().width()), height() / double(designSize().height()));
    checker->resize(checker->designSize() * std::max(scale, 0.5));
    checker->move(geometry().center() - checker->rect().center());
    checker->showModal();
    // Once showModal returns, a checker still registered is destroyed and S.Score is copied into
    // the section's score when the store has one.
    if (Screen* left = Screens::find(checkerName())) Screens::destroy(left);
    if (store_.score) *store_.score = S.Score;
}

// Empty for an extype that ExerciseTypes does not find; markerName likewise.
QString ExerciseScreen::checkerName() const {
    const ExerciseType* t = ExerciseTypes::find(extype_);
    return t ? t->checker : QString();
}

QString ExerciseScreen::markerName() const {
    const ExerciseType* t = ExerciseTypes::find(extype_);
    return t ? t->marker : QString();
}

// ---------------------------------------------------------------- marking unseen

ExerciseScreen::MarkingHolders::MarkingHolders()
    : had_{Screens::existing<checkpics>() != nullptr, Screens::existing<uepics>() != nullptr,
           Screens::existing<backforpics>() != nullptr, Screens::existing<comppics>() != nullptr,
           Screens::existing<darkpics>() != nullptr} {}

namespace {
// A holder that existed before marking is left alone. One that did not is destroyed if marking
// made it, and its loaded flag is cleared either way.
template <class T> void dropUnlessHad(bool had, bool& flag) {
    if (had) return;
    if (T* h = Screens::existing<T>()) Screens::destroy(h);
    flag = false;
}
}   // namespace

// Each index must match the constructor's order in had_: checkpics, uepics, backforpics, comppics,
// darkpics.
void ExerciseScreen::MarkingHolders::release() {
    dropUnlessHad<checkpics>(had_[0], S.Checkpicsloaded);
    dropUnlessHad<uepics>(had_[1], S.Uepicsloaded);
    dropUnlessHad<backforpics>(had_[2], S.Backpicsloaded);
    dropUnlessHad<comppics>(had_[3], S.Comppicsloaded);
    dropUnlessHad<darkpics>(had_[4], S.Darkpicsloaded);
}

// Marks a test section without showing anything. A stale marker goes first, then the marker is
// made, S.Score is copied into the section's score at once, and the marker and any picture holders
// that came in during marking are destroyed.
void ExerciseScreen::markSilently() {
    if (Screen* old = Screens::find(markerName())) Screens::destroy(old);
    // Taken before the marker exists, so it records only holders that were already there.
    MarkingHolders holders;
    Screen* marker = Screens::get(markerName());
    if (store_.score) *store_.score = S.Score;
    if (marker) Screens::destroy(marker);
    holders.release();
}

void ExerciseScreen::Doquit() {
    claimType();
    if (S.Testing) {
        // After a failed load there is nothing to collect or mark: what the
        // section kept from an earlier visit stays as it was.
        if (!loadFailed_) {
            // In a test Docheck only collects the answers; markSilently then scores them.
            Docheck();
            markSilently();
        }
        Roads::leave(this);   // its help and an error it raised close with it
        Backtosection();
        return;
    }
    Roads::leave(this);
    // The menu is built anew, so that it shows the level and exercise just done.
    if (Screen* old = Screens::find(QStringLiteral("Pracchoice"))) Screens::destroy(old);
    if (Screen* menu = Screens::get(QStringLiteral("Pracchoice"))) menu->showModeless();
}

void ExerciseScreen::Dohelp() {
    // S names the help for the screen built next: this exercise type's help stem and the type
    // itself.
    S.Helpname = helpStem_;
    S.Helptopic = extype_;
    // A help screen still open from before is rebuilt for this topic.
    if (Screen* old = Screens::find(QStringLiteral("info"))) Screens::destroy(old);
    if (Screen* help = Screens::get(QStringLiteral("info"))) help->showModeless();
}

void ExerciseScreen::Doprint() {
    bool printed = true;
    {
        // The busy pointer is scoped to the printing, so it is gone before any error is shown.
        BusyPointer busy(this);
        // The two text boxes print in order and the first failure stops the rest: if RichTextBox1
        // fails, RichTextBox2 is not tried.
        for (RichTextBox* box : {RichTextBox1.data(), RichTextBox2.data()}) {
            if (!box) continue;
            if (!box->SelPrint()) {
                printed = false;
                break;
            }
        }
    }
    if (!printed) {
        // A printer that fails must not stop the exercise: say so and carry on.
        // The error screen takes the pointer off the button.
        Buttonsoff();
        beep();
        showError(QStringLiteral("Printing error. You may need to reconfigure your printer."));
    }
}

void ExerciseScreen::Showtime() {
    // The text is fixed when the button is pressed and does not follow later ticks. Example: Spent
    // 12 and Remaining -3 read "Time so far: 12'" over "Time remaining: -3'"; a negative Remaining
    // is shown as it is.
    lblShowtime->setText(QStringLiteral("Time so far: %1'\nTime remaining: %2'").arg(S.Spent).arg(S.Remaining));
    imgTimeballoon->show();
    imgTimeballoon->raise();
    lblShowtime->show();
    lblShowtime->raise();
}

// ---------------------------------------------------------------- answers

void ExerciseScreen::Showoldanswers() {
    // Box k-1 gets the store's answer k, the same numbering collectAnswers writes. Boxes past the
    // store's end keep their text.
    for (int k = 1; k <= answerBoxes.size(); ++k)
        if (answerBoxes[k - 1] && std::size_t(k) < store_.answers.size())
            answerBoxes[k - 1]->setText(store_.answers[std::size_t(k)]);
}

void ExerciseScreen::Disabletextboxes() {
    for (QLineEdit* box : answerBoxes)
        if (box) box->setEnabled(false);
}

void ExerciseScreen::Hideanswers() {
    if (lblScore) lblScore->hide();
}

void ExerciseScreen::Showanswers() {
    Disabletextboxes();
    Showscore();
}

void ExerciseScreen::Showscore() {
    if (!lblScore) return;
    // In a test the section's stored score is shown when the store has one, otherwise S.Score; the
    // maximum likewise prefers the store's. Example: 7 of 10 reads "Score: 7 out of 10".
    const int score = S.Testing && store_.score ? *store_.score : S.Score;
    const int maximum = store_.maximum ? *store_.maximum : S.Maxscore;
    lblScore->setText(QStringLiteral("Score: %1 out of %2").arg(score).arg(maximum));
    lblScore->show();
}

// ---------------------------------------------------------------- builders

void ExerciseScreen::addReadingPage(const QRect& geom) {
    // Makes the text box and the page view on one rectangle; loadReadingText shows one of them and
    // hides the other.
    RichTextBox1 = new RichTextBox(this);
    prepareControl(RichTextBox1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(geom);
    RichTextBox1->setReadOnly(true);
    RichTextBox1->hide();
    watchBackground(RichTextBox1->viewport());

    WebBrowser1 = new PageView(this);
    prepareControl(WebBrowser1, QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(geom);
    watchBackground(WebBrowser1->viewport());
}

// A screen built with this has no page view, so loadReadingText always shows the RTF.
void ExerciseScreen::addReadingBox(const QRect& geom) {
    RichTextBox1 = new RichTextBox(this);
    prepareControl(RichTextBox1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(geom);
    RichTextBox1->setReadOnly(true);
    watchBackground(RichTextBox1->viewport());
}

void ExerciseScreen::addScoreLine(const QRect& geom) {
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), geom, 10.5, true, white, Qt::AlignCenter);
    lblScore->hide();
}

QLineEdit* ExerciseScreen::addAnswerBox(const QRect& geom, int maxLength, double pointSize, bool bold) {
    // Boxes are numbered from 1 in order of creation, so the k-th box added is named Textk and is
    // answer k in collectAnswers and Showoldanswers.
    const int k = int(answerBoxes.size()) + 1;
    auto* box = new QLineEdit(this);
    prepareControl(box, QStringLiteral("Text%1").arg(k));
    box->setGeometry(geom);
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setFont(screenFont(pointSize, bold));
    box->setAccessibleName(QStringLiteral("Answer %1").arg(k));
    // A closed box still shows the answer clearly.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x30, 0x30, 0x30));
    box->setPalette(pal);
    answerBoxes << box;
    return box;
}

// Null when the screen opened for this type is not an ExerciseScreen.
ExerciseScreen* ExerciseScreen::ofType(int extype) {
    return qobject_cast<ExerciseScreen*>(ExerciseTypes::openScreen(extype));
}

// ---------------------------------------------------------------- surfaces

QList<QWidget*> ExerciseScreen::answerControls() const {
    QList<QWidget*> controls;
    for (QLineEdit* box : answerBoxes)
        if (box) controls << box;
    return controls;
}

// The page view wins over the text box when both could be shown, and only a text visible to this
// screen counts.
QWidget* ExerciseScreen::focusWithoutAnswers() const {
    for (QWidget* text : {static_cast<QWidget*>(WebBrowser1), static_cast<QWidget*>(RichTextBox1)})
        if (text && text->isVisibleTo(this)) return text;
    return nullptr;
}

void ExerciseScreen::placeFirstFocus() {
    if (loadFailed_) {
        // Only Exit acts: it has the focus, and Enter or Space on it leaves.
        if (Quit && Quit->isVisibleTo(this)) Quit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The student can type the first answer at once.
    for (QWidget* c : answerControls()) {
        // The first answer control that is visible, enabled and takes focus wins. A test whose
        // boxes were closed for review falls through to the reading text.
        if (c && c->isVisibleTo(this) && c->isEnabled() && c->focusPolicy() != Qt::NoFocus) {
            c->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (QWidget* w = focusWithoutAnswers()) w->setFocus(Qt::OtherFocusReason);
}

// Returns to the answer last worked on when one is kept, otherwise to the first focus. After a
// failed load it always goes to the first focus, which is Exit when Exit is visible.
void ExerciseScreen::backToAnswers() {
    QWidget* place = loadFailed_ ? nullptr : writingPlace();
    if (place) place->setFocus(Qt::OtherFocusReason);
    else placeFirstFocus();
}

void ExerciseScreen::showEvent(QShowEvent* e) {
    Screen::showEvent(e);
    // A window coming back from minimised keeps the focus it had.
    if (!e->spontaneous()) placeFirstFocus();
}


// Mouse tracking makes moves arrive with no button held, so merely passing over the text reaches
// eventFilter.
void ExerciseScreen::watchBackground(QWidget* surface) {
    if (!surface) return;
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

// Moves on the balloon are swallowed and never reach Screen's filter. A move on any other watched
// widget that is not a picture button resets the buttons and takes the balloon down. No exception
// may leave the filter, so one from Buttonsoff is dropped. Every other event goes on to Screen's
// filter.
bool ExerciseScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // The pointer on the balloon leaves it up; it does not reach the background.
        if (watched == imgTimeballoon.data() || watched == lblShowtime.data()) return true;
        if (!qobject_cast<PictureButton*>(watched)) {
            try {
                Buttonsoff();
            } catch (...) {
            }
        }
    }
    return Screen::eventFilter(watched, event);
}
