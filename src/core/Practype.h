#pragma once
// The first practice menu: the ten exercise types under the three papers.
// Picking a type fixes the paper, the data folder and the data file and opens
// the next menu on top; this menu stays open underneath.
#include "Roads.h"
#include "Screen.h"
#include <array>

class QLabel;
class MenuLabel;
class PictureButton;

class Practype : public Screen, public RoadKeeper {
    Q_OBJECT
public:
    Practype();
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Clearexid();
    void Gotoprac();

protected:

private:
    void typeLabel_MouseMove(int type);
    void typeLabel_Click(int type);
    void Quit_MouseUp();

    QLabel* Image1 = nullptr;
    QLabel* lblHead1 = nullptr;
    QLabel* lblInstruct = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<MenuLabel*, 11> typeLabels{};   // by exercise type 1..10
    PictureButton* Quit = nullptr;
    QLabel* lblQuit = nullptr;
};
