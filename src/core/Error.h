#pragma once
// The error screen: a small window with one message (Errortext) and a
// "Continue" button. It beeps when it loads. Fixed size, no proportional layout.
#include "Screen.h"

class QLabel;
class PictureButton;

class Error : public Screen {
    Q_OBJECT
public:
    Error();
    void Form_Load() override;
    void Buttonsoff() override;

protected:

private:
    void imgContinue_MouseUp();

    QLabel* Label1 = nullptr;
    QLabel* lblContinue = nullptr;
    PictureButton* imgContinue = nullptr;
};
