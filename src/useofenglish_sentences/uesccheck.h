#pragma once
// The verdict on one sentence answer in practice. Everything is decided while
// it loads: the answer and the models are cleaned, the answer judged and
// marked, the practice screen's score line refreshed, and "Correct" or
// "Sorry, not correct" shown with its mark and sound. Continue follows a
// right verdict; See correct answer and Try again follow a wrong one. Closing
// the window, or Escape, is Try again whatever the verdict.
#include "SentenceDialog.h"

class uesccheck : public SentenceDialog {
    Q_OBJECT
public:
    uesccheck();
    void Form_Load() override;

    // Creates the dialog for the practice screen whose Check asked for it and
    // shows it modal without waiting: the screen may be gone before it closes.
    static void open(SentencePracticeView* from);

    void Checkbuttonsoff();
    void Showright();
    void Showwrong();
    void Docontinue();
    void Seecorrect();
    void Tryagain();

    bool verdict() const { return right_; }

    QPointer<QLabel> imgTick, imgCross;
    QPointer<PictureButton> seecorrect, continueButton, tryagain;
    QPointer<QLabel> lblSeecorrect, lblContinue, lblAgain;
    bool continueKeyEnabled = false;   // cmdContinue

protected:
    void Backgroundmove() override { Checkbuttonsoff(); }
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Updatescore();

    bool right_ = false;
    bool invalid_ = false;
};
