#pragma once
// The writing help: eleven menu labels on the left (the general page, the
// seven composition types, the editor page, the sample compositions and the
// way back to the main help), the page of the current topic on the right,
// printed from its ".txt" twin. The page follows Helptopic alone: whatever
// page name the opener left in Helpname is replaced.
#include "core/HelpScreen.h"

class infocomp : public HelpScreen {
    Q_OBJECT
public:
    infocomp();
    void Form_Load() override;
    void Showoption();
    void Seehelp();
    void Showchoice();

    // Page stem of a topic: 22..29 their own pages, every other topic "helpcomp".
    static QString stemOf(int topic);
    // The samples topic that "Sample compositions" leaves: 23..28 map to
    // 42..47, everything else to 41.
    static int sampleTopic(int topic);

    // Asked for again while open, it starts afresh at the topic of the new
    // request; uncovered by the samples menu it opened, it stays as it was.
    void setVisible(bool visible) override;

    QPointer<QLabel> lblHead1, imgHead1, imgHeadshadow1;

private:
    void showTopic();
    void topic_Click(int k);
    void Label10_Click();
    void Label11_Click();
    void Printing_MouseUp();

    bool samplesOnTop_ = false;
};
