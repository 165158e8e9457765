#pragma once
// The closing dialog of a practice series: the number right out of the
// number asked, the band's comment, picture and sound. Its one button (or
// Enter, or closing the window) ends the practice screen and opens the
// review at the first question asked.
#include "SentenceDialog.h"

class uescfinalscore : public SentenceDialog {
    Q_OBJECT
public:
    uescfinalscore();
    void Form_Load() override;

    // Shows the dialog modal without waiting, over the practice screen it will end.
    static void open(SentencePracticeView* from);

    void Docontinue();

    QPointer<PictureButton> continueButton;
    QPointer<QLabel> lblQuit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool done_ = false;
};
