#pragma once
// The section menu of a running test paper, always shown modal. It lists the
// paper's sections with a tick for each one opened, opens a section's screen
// in test mode (found through the exercise-type table), offers "See final
// score" (Reading, Use of English) or "Save/Print..." (Writing) and "Close".
// Once the paper is scored it becomes the score and review screen. It keeps
// nothing of its own: every load builds its look from the test state.
#include "TestMenu.h"
#include <array>
#include <functional>

class Examsection : public TestMenu {
    Q_OBJECT
public:
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Showchoice();
    void Showbutton();
    void Hidecomment();
    void Showscorestories();
    void Showcomment();

    void Dolabel(int k);
    void Continuenow();
    void Continuenowsc();

    // The Writing parts and saving are built elsewhere and hook in here by
    // name ("Continuecomp1", "Continuecomp2", "Examsave"); until a route is
    // registered its click does nothing.
    static void setRoute(const QString& name, std::function<void()> route);
    static bool hasRoute(const QString& name);
    // Sections whose screen takes every record under the test key as a
    // series of items (opened by Continuenowsc) instead of one record.
    static void setSeriesScreen(const QString& screen);

    // The error screen over the menu, modal without waiting.
    static void showErrorOverMenu(const QString& text);

protected:
    void closeEvent(QCloseEvent* e) override;   // the title-bar close asks as Close does

private:
    void Show(int k);
    void Check_MouseUp();
    void imgSave_MouseUp();
    void Quit_MouseUp();
    void runRoute(const QString& name);
    // Hides and destroys the menu, then shows the section's screen modeless.
    bool openSection(const QString& screen);
    QString sectionCaption(int k) const;
    int typeOfSection(int k) const;

    QLabel* lblInstruct = nullptr;
    QLabel* lblDots = nullptr;
    QLabel* lblMove = nullptr;
    std::array<MenuLabel*, 6> sectionLabels{};   // Label1..Label5
    std::array<QLabel*, 6> ticks{};              // imgDone1..imgDone5
    PictureButton* Check = nullptr;
    QLabel* lblCheck = nullptr;
    PictureButton* imgSave = nullptr;
    QLabel* lblSave = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* lblComment = nullptr;
    QLabel* imgCup = nullptr;
    QLabel* lblYourtime = nullptr;
    QLabel* lblTargettime = nullptr;
    QLabel* lblReview = nullptr;
};
