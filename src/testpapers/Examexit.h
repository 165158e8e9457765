#pragma once
// The question before a test is left: "Exit test" throws the test away and
// goes back to the choice of test of the same paper; "Return to test" leaves
// the section menu as it was. Fixed size, modal over the section menu.
#include "core/Screen.h"

class QLabel;
class PictureButton;

class Examexit : public Screen {
    Q_OBJECT
public:
    Examexit();
    void Form_Load() override;
    void Buttonsoff() override;

    void imgQuit_MouseUp();    // Exit test
    void imgAgain_MouseUp();   // Return to test

protected:
    void closeEvent(QCloseEvent* e) override;   // the title-bar close returns to the test

private:
    QLabel* Label1 = nullptr;
    PictureButton* imgAgain = nullptr;
    QLabel* lblAgain = nullptr;
    PictureButton* imgQuit = nullptr;
    QLabel* lblQuit = nullptr;
};
