/*
 * Shows the verdict on one practice answer in a small dialog opened over the practice screen,
 * which it reaches through view(). Form_Load checks that S.Recno and S.Extype name a question of a
 * sentence type whose screen is behind the dialog. It then judges the answer once, refreshes that
 * screen's score and shows the right or wrong state. Each button acts on the screen through
 * SentencePracticeView and closes the dialog; after an invalid start only Try again is offered.
 */
#include "uesccheck.h"
#include "SentenceMarking.h"
#include "SentencePracticeView.h"
#include "uescfinalscore.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
}   // namespace

uesccheck::uesccheck() : SentenceDialog(QSize(243, 183)) {
    setWindowTitle(QStringLiteral("Check"));

    // Tick and cross share one place; Showright and Showwrong show one and hide the other.
    imgTick = addImage(QStringLiteral("imgTick"), QRect(99, 8, 44, 44), {});
    imgCross = addImage(QStringLiteral("imgCross"), QRect(99, 8, 44, 44), {});
    addComment(QStringLiteral("Comment"), QRect(8, 56, 227, 26), 12, white, Qt::AlignCenter, true);
    const std::uint32_t caption = 0xE7A376;   // Color6
    // The three buttons stand 77 pixels apart (x 24, 101, 178), each with its caption below it.
    seecorrect = addResultButton(QStringLiteral("seecorrect"), QRect(24, 90, 40, 40), QStringLiteral("lblSeecorrect"),
                                 QStringLiteral("See correct answer"), QRect(4, 132, 80, 34), 8.25, caption,
                                 [this] { Seecorrect(); }, Qt::AlignHCenter | Qt::AlignTop);
    continueButton = addResultButton(QStringLiteral("continue"), QRect(101, 90, 40, 40),
                                     QStringLiteral("lblContinue"), QStringLiteral("Continue"),
                                     QRect(81, 132, 80, 20), 8.25, caption, [this] { Docontinue(); },
                                     Qt::AlignHCenter | Qt::AlignTop);
    tryagain = addResultButton(QStringLiteral("tryagain"), QRect(178, 90, 40, 40), QStringLiteral("lblAgain"),
                               QStringLiteral("Try again"), QRect(158, 132, 80, 20), 8.25, caption,
                               [this] { Tryagain(); }, Qt::AlignHCenter | Qt::AlignTop);
    revealsAnswers(seecorrect);
    lblSeecorrect = seecorrect->caption();
    lblContinue = continueButton->caption();
    lblAgain = tryagain->caption();
    passKeysToDialog();
}

void uesccheck::open(SentencePracticeView* from) { openOver(QStringLiteral("uesccheck"), from); }

void uesccheck::Form_Load() {
    InicializarMatriz();
    Loadcheckpics();
    setPanel(QRect(4, 4, 235, 175));
    setButtonPictures(seecorrect, QStringLiteral("checkpics"), QStringLiteral("seecorrect"));
    setButtonPictures(continueButton, QStringLiteral("darkpics"), QStringLiteral("imgContinue"));
    setButtonPictures(tryagain, QStringLiteral("checkpics"), QStringLiteral("tryagain"));
    setHolderPicture(imgTick, QStringLiteral("uepics"), QStringLiteral("imgdarkRight"));
    setHolderPicture(imgCross, QStringLiteral("uepics"), QStringLiteral("imgDarkwrong"));
    Checkbuttonsoff();

    // The question must be one of the series and the type one of the two
    // sentence types, with its practice screen behind the dialog.
    const int q = S.Recno;
    SentencePracticeView* v = view();
    // If any condition fails, the dialog shows ERROR with Try again alone, and invalid_ makes See
    // correct answer and Continue do nothing.
    if (q < 1 || q > 20 || (S.Extype != 8 && S.Extype != 10) || !v || v->exerciseType() != S.Extype) {
        invalid_ = true;
        beep();
        comment->setText(QStringLiteral("ERROR"));
        imgTick->hide();
        imgCross->hide();
        showButton(seecorrect, false);
        showButton(continueButton, false);
        showButton(tryagain, true);
        return;
    }
    // The verdict is decided once, here; the buttons only act on it.
    right_ = sentencemarking::judgeQuestion(q, S.Extype);
    Updatescore();
    if (right_) Showright();
    else Showwrong();
    // Enter continues only while Continue is showing, which after a valid load means a right
    // verdict.
    continueKeyEnabled = continueButton->isVisibleTo(this);
}

void uesccheck::Checkbuttonsoff() {
    Buttonsoff();
    // Whenever the buttons are reset, including on Backgroundmove, the captions go back to plain
    // weight in Color6.
    for (QLabel* c : {lblSeecorrect.data(), lblContinue.data(), lblAgain.data()}) {
        setBold(c, false);
        setForeColor(c, S.Color6);
    }
}

void uesccheck::Updatescore() {
    if (SentencePracticeView* v = view()) {
        v->Showscore();
        v->Buttonsoff();
    }
}

void uesccheck::Showright() {
    comment->setText(QStringLiteral("Correct"));
    imgTick->show();
    imgCross->hide();
    showButton(seecorrect, false);
    showButton(tryagain, false);
    showButton(continueButton, true);
    Playtune(4);
}

void uesccheck::Showwrong() {
    comment->setText(QStringLiteral("Sorry, not correct"));
    imgTick->hide();
    imgCross->show();
    showButton(seecorrect, true);
    showButton(tryagain, true);
    showButton(continueButton, false);
    Playtune(9);
}

void uesccheck::Seecorrect() {
    if (invalid_) return;
    // The screen may be gone by now, since open does not wait, so each call on it sits behind the
    // null check.
    if (SentencePracticeView* v = view()) {
        v->Showscore();
        v->revealModel();
    }
    closeDialog();
}

void uesccheck::Tryagain() {
    // Back to the answer, to be typed again.
    if (SentencePracticeView* v = view()) v->focusAnswer();
    closeDialog();
}

void uesccheck::Docontinue() {
    // Continue acts only on a valid right verdict, even when it is reached by a key.
    if (invalid_ || !right_) return;
    SentencePracticeView* v = view();
    // The same test as the screen's Docontinue: Itemcount 10 of 10 ends the series, and anything
    // less moves on.
    if (S.Itemcount != S.Numquestions) {
        Pickitem();
        if (v) v->ShowQuestion();
        closeDialog();
    } else {
        Updatescore();
        // The dialog closes before the final score opens over the practice screen.
        closeDialog();
        if (v) uescfinalscore::open(v);
    }
}

void uesccheck::keyPressEvent(QKeyEvent* e) {
    if (isKey(e, {Qt::Key_Return, Qt::Key_Enter})) {
        // Enter is accepted even after a wrong verdict, so it is not passed on to the screen
        // behind.
        e->accept();
        // After a wrong verdict Enter has nothing to do.
        if (continueKeyEnabled) Docontinue();
        return;
    }
    SentenceDialog::keyPressEvent(e);   // Escape: the window's close
}

void uesccheck::closeEvent(QCloseEvent* e) {
    // Ignoring the event stops the window from closing by itself; the close goes through Tryagain,
    // which focuses the answer and calls closeDialog.
    e->ignore();
    Tryagain();
}
