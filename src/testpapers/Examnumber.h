#pragma once
// The choice of test 1 to 10 of the chosen paper. Creating it wipes the test
// state; choosing a test starts the clock and opens the section menu.
#include "TestMenu.h"
#include "core/Roads.h"
#include <array>

class Examnumber : public TestMenu, public RoadKeeper {
    Q_OBJECT
public:
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Showchoice();
    void Continuenow();
    void Getcompdata();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Show(int k);
    void Label_Click(int k);
    void Quit_MouseUp();

    QLabel* lblInstruct = nullptr;
    QLabel* Label11 = nullptr;
    std::array<MenuLabel*, 11> testLabels{};   // 1..10
};
