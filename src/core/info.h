#pragma once
// The help viewer: eleven topics on the left, the page of the topic in
// Helptopic on the right (Dir0 & stem & ".rtf"), printed from its ".txt"
// twin. The Writing topic hands over to the writing help. Asked for again
// while open, it turns to the topic of the new request.
#include "HelpScreen.h"

class info : public HelpScreen {
    Q_OBJECT
public:
    info();
    void Form_Load() override;
    void Showoption();
    void Seehelp();
    void Showchoice();

    // Page stem of each topic 1..11 ("" for Writing, which has no page here).
    static QString stemOf(int topic);

    void setVisible(bool visible) override;

private:
    void showTopic();
    void topic_Click(int k);
    void Label5_Click();

    bool shownBefore = false;
};
