#pragma once
// The level and exercise menu of the text exercises. The choice becomes the
// record key Exid; the first record with that key in the type's data file is
// found, this menu goes and the type's exercise screen takes Recno over.
#include "Roads.h"
#include "Screen.h"
#include <array>

class QLabel;
class MenuLabel;
class PictureButton;

class Pracchoice : public Screen, public RoadKeeper {
    Q_OBJECT
public:
    Pracchoice();
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Levelsoff();
    void Showlevel(int k);
    void Exlabelsoff();
    void Showextitle();
    void Continuing();
    // Identifier of record recno of the open file, read with the reader of Extype.
    QString Getquestion(int recno) const;
    void Loadform();

protected:

private:
    void levelLabel_Click(int k);
    void exLabel_Click(int k);
    void exLabel_MouseMove(int k);
    void Quit_MouseUp();
    void lightLabel(QLabel* l, std::uint32_t bgr);
    void normalLabel(QLabel* l);

    std::array<MenuLabel*, 4> levelLabels{};   // 1..3
    std::array<MenuLabel*, 11> exLabels{};     // 1..10
    PictureButton* Quit = nullptr;
    QLabel* lblQuit = nullptr;
};
