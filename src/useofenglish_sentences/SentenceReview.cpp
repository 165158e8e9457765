/*
 * Shows a finished series one question at a time: the sentence, the student's answer in red, a
 * right or wrong picture, and the model answer when the answer was wrong. The shared place
 * S.Itemindex walks the run order S.Order. ShowQuestion maps that place to the question q, sets
 * S.Recno and refills the labels for the type. A Sentence Conversion review (type 8) keeps the box
 * editable and saves what is in it to Typedanswer at each step. A Word Formation review shows the
 * stored answer in a locked box. At either end an arrow only plays a click, and the event filter
 * drops its roll and down look there.
 */
#include "SentenceReview.h"
#include "core/ReadingOrder.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t sentenceColor = 0x80FFFF;
constexpr std::uint32_t secondColor = 0x00FFFF;
// Shown between head and tail in place of the gap the student filled.
const QString gapDots = QStringLiteral(".......................");   // 23 full stops

QString nameEntry(const auto& table, int n) {
    // An index outside the table gives an empty caption instead of reading past the end.
    return n >= 0 && n < int(table.size()) ? table[std::size_t(n)] : QString();
}

// The question at place Itemindex of the run, 0 when the place holds none.
int questionOnScreen() {
    if (S.Itemindex < 1 || S.Itemindex > 20) return 0;
    // Both the place and the question it holds are checked, so every lookup of index k stays
    // within 1..20.
    const int q = S.Order[std::size_t(S.Itemindex)];
    return q >= 1 && q <= 20 ? q : 0;
}
}   // namespace

QString SentenceReview::screenName(int extype) {
    return extype == 10 ? QStringLiteral("uewbreview") : QStringLiteral("uescreview");
}

void SentenceReview::open(int extype) { openAfresh(screenName(extype)); }

SentenceReview::SentenceReview(int extype) : SentenceFrame(extype) {
    // Type 8 shows two full-width sentence lines and puts the head (Label7, right-aligned) and the
    // tail (Label8) on either side of the box at 216..424, so the box reads as the gap. Type 10
    // shows only the word, centred.
    const bool conversion = extype_ == 8;

    Label3 = addLabel(QStringLiteral("Label3"), QStringLiteral("Review"), QRect(8, 62, 200, 24), 12, true, white);
    Instructionlbl = addLabel(QStringLiteral("Instructionlbl"), QString(), QRect(8, 86, 624, 20), 9.75, false, white);
    lblDot1 = addDotRow(QStringLiteral("lblDot1"), 108);
    Label1 = plain(addLabel(QStringLiteral("Label1"), QString(), QRect(16, 128, 608, 40), 11, true, sentenceColor,
                            Qt::AlignLeft | Qt::AlignTop));
    Label2 = plain(addLabel(QStringLiteral("Label2"), QString(), conversion ? QRect(16, 170, 608, 40)
                                                                            : QRect(176, 176, 288, 26),
                            11, true, secondColor, conversion ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter));
    if (conversion)
        Label7 = plain(addLabel(QStringLiteral("Label7"), QString(), QRect(8, 214, 204, 40), 10.5, true, secondColor,
                                Qt::AlignRight | Qt::AlignVCenter));
    addAnswerBox(220);
    {
        QPalette p = Text1->palette();
        p.setColor(QPalette::Text, QColor(255, 0, 0));
        // The disabled text colour is set too, so the locked Word Formation box still shows the
        // answer in red and not greyed out.
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 0, 0));
        Text1->setPalette(p);
    }
    if (conversion)
        Label8 = plain(addLabel(QStringLiteral("Label8"), QString(), QRect(428, 214, 204, 40), 10.5, true,
                                secondColor, Qt::AlignLeft | Qt::AlignVCenter));
    Image4 = addImage(QStringLiteral("Image4"), QRect(304, 252, 32, 32), {});
    lblAnswer = plain(addLabel(QStringLiteral("lblAnswer"), QString(), QRect(96, 286, 448, 24), 10.5, true, white,
                               Qt::AlignHCenter | Qt::AlignTop));
    lblDot2 = addDotRow(QStringLiteral("lblDot2"), 314);
    lblQnumber = addLabel(QStringLiteral("lblQnumber"), QString(), QRect(16, 334, 320, 22), 10.5, true, white);
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(16, 356, 320, 22), 10.5, true, white);

    Previousq = addRowButton(QStringLiteral("Previousq"), QStringLiteral("lblPrevious"),
                             QStringLiteral(" Previous question"), QStringLiteral("backforpics"),
                             QStringLiteral("imgPrevious"), 50, lblPrevious);
    Image2 = addRowButton(QStringLiteral("Image2"), QStringLiteral("lblNext"), QStringLiteral("Next question"),
                          QStringLiteral("backforpics"), QStringLiteral("imgNext"), 190, lblNext);
    Quit = addRowButton(QStringLiteral("Quit"), QStringLiteral("lblQuit"), QStringLiteral("Exit"),
                        QStringLiteral("Intro"), QStringLiteral("imgQuit"), 560, lblQuit);
    // The arrows stay where they are as the answers change: the second press
    // of a double-click would step once more.
    Previousq->setOneClickPerDoubleClick(true);
    Image2->setOneClickPerDoubleClick(true);
    connect(Previousq, &PictureButton::mouseUp, this, &SentenceReview::Previous);
    connect(Image2, &PictureButton::mouseUp, this, &SentenceReview::Nextquestion);
    connect(Quit, &PictureButton::mouseUp, this, &SentenceReview::Doquit);
    setWayOut({Quit});   // the title-bar close leads to the chooser as Exit does
    passEnterToScreen();
}

void SentenceReview::Form_Load() {
    // The review always restarts at the first place, whatever place the series ended on.
    InicializarMatriz();
    Instructionlbl->setText(QStringLiteral("Click on the arrows to review your answers."));
    showHeadingPictures();
    lblHead1->setText(nameEntry(S.Modename, S.Mode).toUpper());
    lblHead2->setText(nameEntry(S.Papername, S.Paper).toUpper());
    lblHead3->setText(nameEntry(S.Extypename, S.Extype).toUpper());
    lblExid->setText(QStringLiteral("LEVEL ") + S.Level + QStringLiteral("   Exercise ") + S.Exnumber);
    // The dotted text is doubled so that it spans the 624-pixel row.
    lblDot1->setText(S.Dots + S.Dots);
    lblDot2->setText(S.Dots + S.Dots);
    if (extype_ == 8) lblAnswer->setToolTip(QStringLiteral(" One correct answer is given. There may be alternatives. "));
    S.Itemindex = 1;
    ShowQuestion();
    Showscore();
    orderTabsByReading(this, Quit);
    // It opens where Enter steps on: the answer box of a Sentence Conversion
    // review (the first stop); a Word Formation review's box takes no input,
    // and the first button there, the previous arrow, only clicks at the
    // first question.
    if (!Text1->isEnabled()) Image2->setFocus(Qt::OtherFocusReason);
}

void SentenceReview::ShowQuestion() {
    const int q = questionOnScreen();
    if (q == 0) return;
    const auto k = std::size_t(q);
    // Recno follows the question on screen, so the Storeanswer call at the next step saves into
    // this question.
    S.Recno = q;
    Label1->setText(S.Itemsentence[k]);
    lblQnumber->setText(QStringLiteral("Question %1 of %2").arg(S.Itemindex).arg(S.Numquestions));
    if (extype_ == 8) {
        Label2->setText(S.Itemhead[k] + gapDots + S.Itemtail[k] + QStringLiteral("    (") + S.Itemword[k] +
                        QStringLiteral(")"));
        Label7->setText(S.Itemhead[k]);
        Label8->setText(S.Itemtail[k]);
        Showanswers();
        // The box shows Typedanswer, which Storeanswer fills from the box; Youranswer has already
        // been lowered and cleaned in place by judgeQuestion.
        Text1->setText(S.Typedanswer[k]);
    } else {
        Label2->setText(S.Itemword[k]);
        Text1->setText(S.Youranswer[k]);
        Text1->setEnabled(false);
        Showanswers();
    }
    // Puts the arrows back to their normal picture after each move.
    Buttonsoff();
}

void SentenceReview::Showanswers() {
    const int q = questionOnScreen();
    if (q == 0) return;
    const auto k = std::size_t(q);
    lblAnswer->setText(extype_ == 8 ? S.Itemanswer1[k] : QStringLiteral("Correct answer: ") + S.Itemanswer1[k]);
    // The model is shown only for a wrong answer, and Marked also chooses the picture.
    if (S.Marked[k]) {
        setHolderPicture(Image4, QStringLiteral("uepics"), QStringLiteral("right"));
        lblAnswer->hide();
    } else {
        setHolderPicture(Image4, QStringLiteral("uepics"), QStringLiteral("wrong"));
        lblAnswer->show();
    }
}

void SentenceReview::Showscore() {
    lblScore->setText(QStringLiteral("Score: %1 / %2").arg(S.Score).arg(S.Itemcount));
}

void SentenceReview::Storeanswer(int k) {
    // Recno may be 0 before a question was shown; anything outside 1..20 is ignored.
    if (k < 1 || k > 20) return;
    S.Typedanswer[std::size_t(k)] = Text1->text();
}

void SentenceReview::Nextquestion() {
    // The answer is saved before the end check, so typing at the last question is kept even though
    // the step itself only clicks.
    if (extype_ == 8) Storeanswer(S.Recno);
    if (S.Itemindex >= S.Numquestions) {
        Playclick();
        return;
    }
    S.Itemindex += 1;
    ShowQuestion();
}

void SentenceReview::Previous() {
    if (extype_ == 8) Storeanswer(S.Recno);
    // Place 1 is the first question, so anything below 2 cannot go back.
    if (S.Itemindex < 2) {
        Playclick();
        return;
    }
    S.Itemindex -= 1;
    ShowQuestion();
}

void SentenceReview::Buttonsoff() {
    for (PictureButton* b : {Previousq.data(), Image2.data(), Quit.data()})
        if (b) b->reset();
}

// Only the two arrows have an end; Quit and every other control return false.
bool SentenceReview::atEnd(const QObject* arrow) const {
    if (arrow == Image2) return S.Itemindex >= S.Numquestions;
    if (arrow == Previousq) return S.Itemindex <= 1;
    return false;
}

void SentenceReview::enterPressed() {
    // Enter steps forward as the next arrow does.
    if (extype_ == 8) Storeanswer(S.Recno);
    Nextquestion();
}

bool SentenceReview::eventFilter(QObject* watched, QEvent* event) {
    // An arrow that can move no further has no roll or down look: the pointer
    // over it puts the buttons back to normal, a press shows nothing.
    if (atEnd(watched)) {
        // Returning true keeps the move and the press from the arrow, so it never shows its roll
        // or down picture while it cannot step.
        if (event->type() == QEvent::MouseMove) {
            Buttonsoff();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) return true;
    }
    return SentenceFrame::eventFilter(watched, event);
}

