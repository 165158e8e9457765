/*
 * Builds the shared Reading score dialog on a fixed 400 by 300 design: the heading, the dotted
 * rules, the band picture, the score line and the comment, then three picture buttons with
 * captions. Each button carries its own action. The derived dialog supplies the exercise screen,
 * Checkoff and Setbuttons, and a background move calls Setbuttons to reset the buttons. Try again
 * and Close share one place on the dialog, so Setbuttons must keep only one of them visible.
 */
#include "ReadingScoreDialog.h"

#include "exercise/ExerciseScreen.h"
#include "core/PictureButton.h"

#include <QLabel>

namespace {
constexpr std::uint32_t captionColor = 0xDEBFA9;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t paleYellow = 0x80FFFF;
constexpr std::uint32_t midBlue = 0xE7A376;
}   // namespace

ReadingScoreDialog::ReadingScoreDialog() : ResultDialog(QSize(400, 300)) {
    setPanel(QRect(10, 10, 380, 280));

    addHeading(QStringLiteral("lblHead"), QString(), QRect(30, 22, 340, 30), 14, white);
    lblTopdots = addDots(QStringLiteral("lblTopdots"), 34, QRect(30, 54, 340, 16), 9.75, midBlue);
    smileys = addBandPicture(QStringLiteral("smileys"), QRect(40, 78, 100, 100));
    addScoreLine(QStringLiteral("lblScore"), QRect(152, 84, 218, 32), 14, white, Qt::AlignLeft | Qt::AlignVCenter);
    Label4 = addComment(QStringLiteral("Label4"), QRect(152, 120, 218, 58), 10.5, paleYellow,
                        Qt::AlignLeft | Qt::AlignTop, true);
    lblBottomdots = addDots(QStringLiteral("lblBottomdots"), 34, QRect(30, 186, 340, 16), 9.75, midBlue);

    // The key is shown first, then Check is taken away, and only then does the dialog close.
    seecorrect = addResultButton(QStringLiteral("seecorrect"), QRect(40, 214, 44, 44), QStringLiteral("lblSeecorrect"),
                                 QStringLiteral("See correct answers"), QRect(92, 214, 112, 44), 9.75, captionColor,
                                 [this] {
                                     Displayanswers();
                                     Checkoff();
                                     closeDialog();
                                 });
    tryagain = addResultButton(QStringLiteral("tryagain"), QRect(216, 214, 44, 44), QStringLiteral("lblAgain"),
                               QStringLiteral("Try again"), QRect(268, 214, 100, 44), 9.75, captionColor, [this] {
                                   // When no exercise screen exists, the dialog only closes.
                                   if (ExerciseScreen* s = exerciseScreen()) {
                                       s->Buttonsoff();
                                       s->backToAnswers();   // the student goes on at the answer last worked on
                                   }
                                   closeDialog();
                               });
    // Close lies where Try again lies; only one of the two is ever shown.
    back = addResultButton(QStringLiteral("back"), QRect(216, 214, 44, 44), QStringLiteral("lblBack"),
                           QStringLiteral("Close"), QRect(268, 214, 100, 44), 9.75, captionColor, [this] {
                               Checkoff();
                               closeDialog();
                           });
    revealsAnswers(seecorrect);
    // The captions are read back from the buttons that addResultButton built, so that the public
    // label pointers reach them.
    lblSeecorrect = seecorrect->caption();
    lblAgain = tryagain->caption();
    lblBack = back->caption();
    // The title-bar close and Escape: "Try again", or "Close" where only it is shown.
    setWayOut({tryagain, back});
}

void ReadingScoreDialog::setScoreButtonPictures() {
    // Try again and See correct answers take their pictures from checkpics, and Close takes its
    // picture from darkpics.
    setButtonPictures(seecorrect, QStringLiteral("checkpics"), QStringLiteral("seecorrect"));
    setButtonPictures(tryagain, QStringLiteral("checkpics"), QStringLiteral("tryagain"));
    setButtonPictures(back, QStringLiteral("darkpics"), QStringLiteral("imgQuit"));
}

void ReadingScoreDialog::Displayanswers() {
    // Does nothing when the dialog has no exercise screen.
    if (ExerciseScreen* s = exerciseScreen()) s->Showanswers();
}
