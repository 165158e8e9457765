#pragma once
// The score dialog of the Reading screens, as the Reading checker and the
// Headings dialog both show it: heading, dotted rules, band picture, score
// line and comment, then "See correct answers" and "Try again", or "Close"
// in Try again's place. The derived dialog marks, picks its band and says
// which buttons are up.
#include "core/ResultDialog.h"

#include <QPointer>

class ExerciseScreen;
class PictureButton;
class QLabel;

class ReadingScoreDialog : public ResultDialog {
    Q_OBJECT
public:
    // The exercise screen behind the dialog shows its key.
    void Displayanswers();
    // Check goes from the exercise screen (and whatever else the dialog closes).
    virtual void Checkoff() = 0;
    // The buttons back to normal, and those of the score shown.
    virtual void Setbuttons() = 0;

    QPointer<QLabel> lblTopdots, lblBottomdots, Label4, smileys;
    QPointer<PictureButton> seecorrect, tryagain, back;
    QPointer<QLabel> lblSeecorrect, lblAgain, lblBack;

protected:
    ReadingScoreDialog();

    // The exercise screen the dialog answers to, when it exists.
    virtual ExerciseScreen* exerciseScreen() const = 0;
    // The button pictures; the holders must be loaded.
    void setScoreButtonPictures();

    void Backgroundmove() override { Setbuttons(); }
};
