#pragma once
// About the program: edition, acknowledgements and how to reach the makers.
// One button, "Close". Nothing on it changes while it is shown.
#include "Screen.h"

class QLabel;
class PictureButton;

class infoprog : public Screen {
    Q_OBJECT
public:
    infoprog();
    void Form_Load() override;
    void Buttonsoff() override;
    void Gettext();

protected:

private:
    void Quit_MouseUp();

    PictureButton* Quit = nullptr;
    QLabel* lblQuit = nullptr;
};
