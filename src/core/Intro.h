#pragma once
// The main menu, the first screen of the system: its load writes the start
// values of the shared state. Four menu items and "Exit program", over the
// title picture. The first choice puts the backdrop (Introback) behind all.
#include "Screen.h"
#include <functional>

class QLabel;
class MenuLabel;
class PictureButton;

class Intro : public Screen {
    Q_OBJECT
public:
    Intro();
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Getback();

    // Menu-item numbers as they go into Overlabel.
    enum Item { AboutExam = 1, PracticeItem = 2, TestItem = 3, AboutProgram = 4 };

    // How the program ends ("Exit program", or closing the main menu's window),
    // once nothing unsaved and no running test would be lost. Tests replace it
    // so that the run they are in goes on.
    static void setQuitHandler(std::function<void()> handler);

protected:
    void Backgroundmove() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Labelon(int k);
    void lblAbout_Click();
    void lblAboutprog_Click();
    void lblPrac_Click();
    void lblTest_Click();
    void Image6_MouseUp();
    void endProgram();
    MenuLabel* item(int k) const;

    QLabel* Label3 = nullptr;
    MenuLabel* lblAboutprog = nullptr;
    MenuLabel* lblAbout = nullptr;
    MenuLabel* lblPrac = nullptr;
    MenuLabel* lblTest = nullptr;
    QLabel* Label4 = nullptr;
    PictureButton* Image6 = nullptr;
    QLabel* Label1 = nullptr;
};
