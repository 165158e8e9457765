#pragma once
// The choice of paper for a test: Reading, Writing or Use of English. The
// choice fixes the paper, its data folder and the time allowed, and leads to
// the choice of test (Examnumber).
#include "TestMenu.h"
#include "core/Roads.h"
#include <array>

class Examtype : public TestMenu, public RoadKeeper {
    Q_OBJECT
public:
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Showchoice();
    void Getexamnumber();

protected:
    void closeEvent(QCloseEvent* e) override;   // the title-bar close acts as Close

private:
    void Show(int k);
    void Label_Click(int k);
    void Quit_MouseUp();

    QLabel* lblInstruct = nullptr;
    QLabel* Label4 = nullptr;
    std::array<MenuLabel*, 4> paperLabels{};   // 1..3 by paper
};
