#pragma once
// The help viewer: eleven topics on the left, the page of the topic in
// Helptopic on the right (Dir0 & stem & ".rtf"), printed from its ".txt"
// twin. The Writing topic hands over to the writing help. Asked for again
// while open, it turns to the topic of the new request.
#include "Screen.h"
#include <array>

class QLabel;
class MenuLabel;
class PictureButton;
class RichTextBox;

class info : public Screen {
    Q_OBJECT
public:
    info();
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Labelslow();
    void Show(int k);   // Show1 .. Show11
    void Showoption();
    void Seehelp();
    void Showchoice();
    void Printtextversion();

    // Page stem of each topic 1..11 ("" for Writing, which has no page here).
    static QString stemOf(int topic);

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTopic();
    void topic_Click(int k);
    void Label5_Click();
    void Quit_MouseUp();

    std::array<MenuLabel*, 12> topics{};   // Label1..Label11
    QLabel* lblCurrent = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    PictureButton* Printing = nullptr;
    QLabel* lblPrint = nullptr;
    PictureButton* Quit = nullptr;
    QLabel* lblQuit = nullptr;
    bool shownBefore = false;
};
