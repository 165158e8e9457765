#pragma once
// The question before a test is left: "Exit test" throws the test away and
// goes back to the choice of test of the same paper; "Return to test" leaves
// the section menu as it was. Fixed size, modal over the section menu.
// "Exit program" asks it too, over the test's screen in front: there "Exit
// test" ends the program instead, and "Return to test" leaves that screen
// as it was.
#include "core/Screen.h"

#include <functional>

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

    // Before the program ends: the question, modal over the test's screen in
    // front; `left` runs in place of the test choice once the test is left,
    // `stayed` once the student returns to the test.
    static void askBeforeEnd(std::function<void()> left, std::function<void()> stayed);

protected:
    void closeEvent(QCloseEvent* e) override;   // the title-bar close returns to the test

private:
    std::function<void()> left_;
    std::function<void()> stayed_;
    QLabel* Label1 = nullptr;
    PictureButton* imgAgain = nullptr;
    QLabel* lblAgain = nullptr;
    PictureButton* imgQuit = nullptr;
    QLabel* lblQuit = nullptr;
};
