#pragma once
// The Use of English text checker. It marks the answers of the open MC cloze,
// open cloze, error correction or word formation screen while it loads (the
// rules are UeMarking's), and in practice is the result dialog: score,
// comment, picture and sound of the band, with "See wrong answers", "See
// correct answers" and "Try again", or only "Close" at full marks. In a test
// paper the screen creates and destroys it unseen.
#include "core/ResultDialog.h"

#include <QPointer>

class PictureButton;
class QLabel;
class UeTextScreen;

class uecheck : public ResultDialog {
    Q_OBJECT
public:
    uecheck();
    void Form_Load() override;

    void Calculatescore();
    void Setbuttons();

    // Calls back into the screen of the current type; nothing when none is open.
    void Displayanswers();
    void Displayerrors();
    void Checkoff();
    void Uebuttonsoff();
    void Disableanswers();

    QPointer<QLabel> lblTopdots, lblBottomdots, Label4, Image1;
    QPointer<PictureButton> seewrong, seecorrect, tryagain, back;
    QPointer<QLabel> lblSeewrong, lblSeecorrect, lblAgain, lblBack;

protected:
    void Backgroundmove() override { Setbuttons(); }

private:
    UeTextScreen* screen() const;
};
