#include "uescexam.h"
#include "SentenceCleanup.h"
#include "Testsentencescorer.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t paleYellow = 0x80FFFF;

// The typed answer in the form the scorer compares.
QString cleaned(const QString& typed) {
    QString s = typed.toLower();
    sentenceclean::testCleanup(s);
    return s;
}
}

uescexam::uescexam()
    : ExerciseScreen(8, FrameOptions{QStringLiteral("NO QUESTION"), false, false}) {
    lblInstruction->setGeometry(8, 60, 624, 40);
    lblDot1 = addLabel(QStringLiteral("lblDot1"), QString(), QRect(8, 102, 624, 14), 9.75, true, 0xDEBFA9);
    lblDot1->setWordWrap(false);   // a rule of one line, cut at the label's edge
    Label1 = addLabel(QStringLiteral("Label1"), QString(), QRect(24, 122, 592, 52), 11.25, true, white,
                      Qt::AlignLeft | Qt::AlignTop);
    Label2 = addLabel(QStringLiteral("Label2"), QString(), QRect(24, 180, 592, 52), 11.25, false, white,
                      Qt::AlignLeft | Qt::AlignTop);
    // The Enter key: a button out of sight behind the answer box.
    Command1 = new QPushButton(this);
    prepareControl(Command1, QStringLiteral("Command1"));
    Command1->setGeometry(210, 250, 20, 20);
    Command1->setFocusPolicy(Qt::NoFocus);
    Label7 = addLabel(QStringLiteral("Label7"), QString(), QRect(24, 244, 180, 40), 11.25, true, white,
                      Qt::AlignRight | Qt::AlignVCenter);
    Text1 = addAnswerBox(QRect(210, 248, 260, 30), 100, 11.25, true);
    Label8 = addLabel(QStringLiteral("Label8"), QString(), QRect(476, 244, 156, 40), 11.25, true, white);
    Image4 = addImage(QStringLiteral("Image4"), QRect(170, 286, 30, 30), QPixmap());
    lblAnswer = addLabel(QStringLiteral("lblAnswer"), QString(), QRect(210, 286, 400, 28), 11.25, true, paleYellow);
    lblAnswer->setToolTip(QStringLiteral(" One correct answer is given. There may be alternatives. "));
    lblDot2 = addLabel(QStringLiteral("lblDot2"), QString(), QRect(8, 324, 624, 14), 9.75, true, 0xDEBFA9);
    lblDot2->setWordWrap(false);
    lblQnumber = addLabel(QStringLiteral("lblQnumber"), QString(), QRect(24, 346, 200, 24), 10.5, true, white);
    addScoreLine(QRect(230, 346, 210, 24));
    Image4->hide();
    lblAnswer->hide();

    // The bottom row: previous, next, Time, Exit, each caption under its button.
    lblPrevious = addLabel(QStringLiteral("lblPrevious"), QString(), QRect(), 9.75, false, captionColor);
    Previousq = addButton(QStringLiteral("Previousq"), QRect(), lblPrevious, captionColor);
    lblNext = addLabel(QStringLiteral("lblNext"), QString(), QRect(), 9.75, false, captionColor);
    Image2 = addButton(QStringLiteral("Image2"), QRect(), lblNext, captionColor);
    const struct {
        PictureButton* button;
        QLabel* caption;
        int x;
    } row[] = {{Previousq, lblPrevious, 96}, {Image2, lblNext, 216}, {imgTime, lblTime, 336}, {Quit, lblQuit, 560}};
    for (const auto& r : row) {
        r.button->setGeometry(r.x, 388, 40, 40);
        r.caption->setGeometry(r.x - 40, 430, 120, 40);
        r.caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The time balloon opens beside the Time button, its tail pointing left
    // at it; Time stands far enough from Exit for the balloon to fit between.
    // Its text, in the Writing clock's size, takes the width of the balloon's
    // body: each line reads whole, three-digit minutes included.
    imgTimeballoon->setGeometry(378, 372, 181, 89);
    lblShowtime->setGeometry(396, 385, 154, 48);
    lblShowtime->setFont(screenFont(9, true));
    Previousq->installEventFilter(this);
    Image2->installEventFilter(this);
    // The arrows stay where they are when the question changes: the second
    // press of a double-click would move on a second question.
    Previousq->setOneClickPerDoubleClick(true);
    Image2->setOneClickPerDoubleClick(true);
    // An arrow reached with Tab keeps the focus, so that Space steps on;
    // Enter in the box moves on too, and keeps the focus there.
    setStepsInPlace(Previousq);
    setStepsInPlace(Image2);
    connect(Previousq, &PictureButton::mouseUp, this, &uescexam::Previousquestion);
    connect(Image2, &PictureButton::mouseUp, this, &uescexam::Nextquestion);
    connect(Text1, &QLineEdit::returnPressed, Command1, &QPushButton::click);
    connect(Command1, &QPushButton::clicked, this, &uescexam::Nextquestion);
}

QString uescexam::instruction() const {
    return QStringLiteral("Complete the second sentence so that it means the same as the first,\n"
                          "using the word given.  (You must not use more than 5 words.)");
}

QWidget* uescexam::focusWithoutAnswers() const {
    // In review the box is closed and Enter moves on to the next item, as the
    // next arrow does.
    return Image2 && Image2->isVisibleTo(this) ? Image2.data() : nullptr;
}

int uescexam::lastItem() { return std::clamp(S.Numquestions, 1, 10); }

void uescexam::Form_Load() {
    ExerciseScreen::Form_Load();
    if (loadFailed()) {
        // Only Exit is left: the arrows go with the other buttons.
        for (QWidget* w : {static_cast<QWidget*>(Previousq), static_cast<QWidget*>(Image2)})
            if (w) w->hide();
    }
}

void uescexam::runLoadSteps() {
    // Opening the section counts as doing it, whatever fails after this.
    sectionOpened();
    lblInstruction->setText(instruction());
    lblPrevious->setText(QStringLiteral("Previous\nquestion"));
    lblNext->setText(QStringLiteral("Next\nquestion"));
    Previousq->setAccessibleName(QStringLiteral("Previous question"));
    Image2->setAccessibleName(QStringLiteral("Next question"));
    exerciseLine();
    headingPictures();
    timeBalloonPicture();
    headingLines();
    lblDot1->setText(S.Dots + S.Dots);
    lblDot2->setText(S.Dots + S.Dots);
    Previousq->setPictures(QStringLiteral("backforpics"), QStringLiteral("imgPrevious"),
                           QStringLiteral("imgPreviousroll"), QStringLiteral("imgPreviousdown"));
    Image2->setPictures(QStringLiteral("backforpics"), QStringLiteral("imgNext"), QStringLiteral("imgNextroll"),
                        QStringLiteral("imgNextdown"));
    S.Showanswersmode = S.Sectiondone[3] && S.Testscored;
    Text1->setEnabled(!S.Showanswersmode);
    buttonsByMode();
    timeButtonByClock();
    ShowQuestion();
}

void uescexam::ShowQuestion() {
    const int k = S.Recno;
    if (k < 1 || k > 20) throw RuntimeError("no such item");
    Text1->clear();
    Label1->setText(S.Itemsentence[k]);
    Label2->setText(S.Itemhead[k] + QStringLiteral(".......................") + S.Itemtail[k] +
                    QStringLiteral("    (") + S.Itemword[k] + QStringLiteral(")"));
    lblQnumber->setText(QStringLiteral("Question %1 of %2").arg(k).arg(S.Numquestions));
    lblAnswer->hide();
    Image4->hide();
    Label7->setText(S.Itemhead[k]);
    Label8->setText(S.Itemtail[k]);
    S.Alternatives[k] = {QString(), S.Itemanswer1[k], S.Itemanswer2[k], S.Itemanswer3[k], S.Itemanswer4[k]};
    if (S.Showanswersmode) Showanswers();
    Text1->setText(k <= 10 ? S.Ansuesc[k] : QString());
    Buttonsoff();
}

void uescexam::Showanswers() {
    const int k = S.Recno;
    if (k < 1 || k > 10) return;
    if (!S.Markuesc[k]) {
        setHolderPicture(Image4, QStringLiteral("uepics"), QStringLiteral("wrong"));
        lblAnswer->setText(S.Itemanswer1[k]);
        lblAnswer->show();
    } else {
        setHolderPicture(Image4, QStringLiteral("uepics"), QStringLiteral("right"));
    }
    Image4->show();
    Showscore();
}

void uescexam::Showscore() {
    lblScore->setText(QStringLiteral("Score: %1 out of 10").arg(S.Scoreuesc));
    lblScore->show();
}

void uescexam::Storeanswer(int& k) {
    if (k < 1 || k > 10) return;
    S.Youranswer[k] = Text1 ? Text1->text() : QString();
    S.Ansuesc[k] = S.Youranswer[k];
    S.Cleananswer[k] = cleaned(S.Youranswer[k]);
}

void uescexam::Nextquestion() {
    Storeanswer(S.Recno);
    if (S.Recno >= lastItem()) {
        Playclick();
        return;
    }
    S.Recno += 1;
    ShowQuestion();
}

void uescexam::Previousquestion() {
    Storeanswer(S.Recno);
    if (S.Recno < 2) {
        Playclick();
        return;
    }
    S.Recno -= 1;
    ShowQuestion();
}

void uescexam::Buttonsoff() {
    ExerciseScreen::Buttonsoff();
    if (Previousq) Previousq->reset();
    if (Image2) Image2->reset();
}

bool uescexam::eventFilter(QObject* watched, QEvent* event) {
    // At the end of the row an arrow does not light or go down; the pointer
    // over it puts every button back to normal.
    const bool atEnd = (watched == Image2 && S.Recno >= lastItem()) || (watched == Previousq && S.Recno <= 1);
    if ((watched == Image2 || watched == Previousq) && atEnd) {
        if (event->type() == QEvent::MouseMove) {
            Buttonsoff();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) return true;
    }
    return ExerciseScreen::eventFilter(watched, event);
}

void uescexam::Getcurrentscore() {
    BusyPointer busy(this);
    Storeanswer(S.Recno);
    const int n = std::clamp(S.Numquestions, 0, 10);
    for (int k = 1; k <= n; ++k) {
        S.Youranswer[k] = S.Ansuesc[k];
        S.Cleananswer[k] = cleaned(S.Ansuesc[k]);
        S.Alternatives[k] = {QString(), S.Itemanswer1[k], S.Itemanswer2[k], S.Itemanswer3[k], S.Itemanswer4[k]};
    }
    const testsentences::Result r = testsentences::score(S);
    S.Score = r.score;
    for (int k = 1; k <= n; ++k)
        if (r.right[std::size_t(k)]) S.Marked[k] = true;
    S.Scoreuesc = S.Score;
    for (int k = 1; k <= 10; ++k) S.Markuesc[k] = S.Marked[k];
}

void uescexam::Doquit() {
    Storeanswer(S.Recno);
    Getcurrentscore();
    Screens::destroy(this);
    Backtosection();
}
