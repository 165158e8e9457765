/*
 * Builds and runs the final-score dialog of a sentence practice series. The constructor lays out a
 * heading, a score line, the band comment, the band picture and one Close button. Form_Load fills
 * these from S.Score and S.Numquestions through sentencemarking::finalBand and plays the band's
 * tune. The button, Enter and a window-system close all lead into Docontinue, which ends the
 * series and opens the review for types 8 and 10.
 */
#include "uescfinalscore.h"
#include "SentenceMarking.h"
#include "SentencePracticeView.h"
#include "SentenceReview.h"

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
constexpr std::uint32_t paleYellow = 0x80FFFF;
constexpr std::uint32_t midBlue = 0xE7A376;
}   // namespace

uescfinalscore::uescfinalscore() : SentenceDialog(QSize(280, 300)) {
    setWindowTitle(QStringLiteral("Final score"));

    addHeading(QStringLiteral("Label3"), QStringLiteral("Final score"), QRect(16, 14, 248, 28), 14, white);
    addDots(QStringLiteral("Label4"), 24, QRect(16, 44, 248, 16), 9.75, midBlue);
    addScoreLine(QStringLiteral("Label1"), QRect(16, 62, 248, 28), 14, white);
    addComment(QStringLiteral("Label2"), QRect(16, 92, 248, 24), 10.5, paleYellow, Qt::AlignCenter, true);
    addBandPicture(QStringLiteral("Image1"), QRect(102, 120, 75, 75));
    addDots(QStringLiteral("Label5"), 24, QRect(16, 200, 248, 16), 9.75, midBlue);
    continueButton = addResultButton(QStringLiteral("continue"), QRect(117, 222, 46, 46), QStringLiteral("lblQuit"),
                                     QStringLiteral("Close"), QRect(90, 270, 100, 20), 8.25, midBlue,
                                     [this] { Docontinue(); }, Qt::AlignHCenter | Qt::AlignTop);
    lblQuit = continueButton->caption();
    passKeysToDialog();
}

void uescfinalscore::open(SentencePracticeView* from) { openOver(QStringLiteral("uescfinalscore"), from); }

void uescfinalscore::Form_Load() {
    InicializarMatriz();
    setPanel(QRect(6, 6, 268, 288));
    setButtonPictures(continueButton, QStringLiteral("darkpics"), QStringLiteral("imgQuit"));
    Buttonsoff();
    // The band is worked out once and then supplies the comment text, the checkpics picture name
    // and S.Scoreband, which in turn picks the tune.
    const auto band = sentencemarking::finalBand(S.Score, S.Numquestions);
    lblScore->setText(QStringLiteral("%1 out of %2").arg(S.Score).arg(S.Numquestions));
    comment->setText(band.comment);
    Loadcheckpics();
    setHolderPicture(picture, QStringLiteral("checkpics"), band.picture);
    S.Scoreband = band.band;
    // The dialog exists only in practice: its sound always plays.
    Playtune(S.Scoreband);
    // The practice screen's own Continue is hidden, so this dialog's Close is the way forward.
    if (SentencePracticeView* v = view()) v->hideContinue();
}

void uescfinalscore::Docontinue() {
    // The button, Enter and the window's close all land here; done_ lets only the first call act,
    // so a later call cannot destroy the screen or open the review a second time.
    if (done_) return;
    done_ = true;
    // The review starts at item 1, whatever item the practice ended on.
    S.Itemindex = 1;
    // The type comes from the view while there is one, and from S.Extype otherwise.
    const int type = view() ? view()->exerciseType() : S.Extype;
    // Only types 8 and 10 lead on to SentenceReview; for any other type the call stops here after
    // setting done_.
    if (type != 8 && type != 10) return;
    // The dialog is closed before the screen it stands over is destroyed, and only then does the
    // review open for the same type.
    closeDialog();
    if (view()) view()->destroyScreen();
    SentenceReview::open(type);
}

void uescfinalscore::keyPressEvent(QKeyEvent* e) {
    if (isKey(e, {Qt::Key_Return, Qt::Key_Enter})) {
        e->accept();
        Docontinue();
        return;
    }
    SentenceDialog::keyPressEvent(e);   // Escape: the window's close
}

void uescfinalscore::closeEvent(QCloseEvent* e) {
    // Closed by the window system: the same as Close, so that the student is
    // not left with an exercise screen that offers only Exit.
    e->ignore();
    // Ignoring the event keeps the window from closing on its own; Docontinue closes it only when
    // the type has a review.
    Docontinue();
}
