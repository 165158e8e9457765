/*
 * Builds the paper-choice menu on the shared test panel and turns a click on one of its three rows
 * into the test state for that paper. Form_Load lays out the rows and Close, resets colours and
 * the hover mark, and lights the paper already in S.Paper. Hover repaints go through Labelsoff,
 * Show and Showchoice, which share their colours through S. A click fixes the paper, data folder
 * and target minutes, then destroys this menu and opens the test list; Close stops the timer and
 * shows the main menu if it still exists.
 */
#include "Examtype.h"
#include "Examnumber.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/Intro.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
struct PaperRow {
    const char* caption;
    int target;   // minutes allowed
};
// Row 0 is empty so that a paper's number indexes its row directly; choosing Writing, row 2, sets
// S.Target to 90.
const PaperRow paperRows[4] = {{"", 0}, {"Reading (1h 15m)", 75}, {"Writing (1h 30m)", 90},
                               {"Use of English (1h 15m)", 75}};
}

void Examtype::Form_Load() {
    keepRoad();   // test papers, as the main menu set them
    addPanel(1);
    lblInstruct = addLabel(QStringLiteral("lblInstruct"), QString(), QRect(120, 144, 340, 24), 12.75, true, 0xFFFFFF);
    Label4 = addDots(QStringLiteral("Label4"), QRect(120, 170, 333, 16));
    const int tops[4] = {0, 224, 250, 275};
    for (int k = 1; k <= 3; ++k) {
        MenuLabel* l = addMenuLabel(QStringLiteral("Label%1").arg(k), QString(), QRect(120, tops[k], 333, 20), 9.75);
        paperLabels[k] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Show(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { Label_Click(k); });
    }
    addClose();
    connect(Quit, &PictureButton::mouseUp, this, &Examtype::Quit_MouseUp);

    InicializarMatriz();
    Buttonsoff();
    Labelsoff();
    S.Overlabel = 0;
    panelPictures();
    // A Mode outside 0..2 leaves the heading blank rather than indexing Modename with it.
    headLabels[0]->setText(S.Mode >= 0 && S.Mode <= 2 ? S.Modename[S.Mode].toUpper() : QString());
    lblInstruct->setText(QStringLiteral("SELECT THE PAPER"));
    for (int k = 1; k <= 3; ++k) paperLabels[k]->setText(QString::fromLatin1(paperRows[k].caption));
    Showchoice();
    S.Testscored = false;
}

void Examtype::Buttonsoff() {
    if (Quit) Quit->reset();
}

void Examtype::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    paintLabel(lblQuit, S.Labelcolor, false);
    // The chosen paper is skipped so that its highlight survives every hover repaint.
    for (int k = 1; k <= 3; ++k)
        if (k != S.Paper) paintLabel(paperLabels[k], S.Labelcolor, false);
}

void Examtype::Showchoice() {
    if (S.Paper >= 1 && S.Paper <= 3) paintLabel(paperLabels[S.Paper], S.Hilitecolor, true);
}

void Examtype::Show(int k) {
    if (S.Overlabel == k) return;
    Labelsoff();
    S.Overlabel = k;
    // Showchoice runs last, so hovering over the chosen paper shows it in Hilitecolor, not
    // Overcolor.
    paintLabel(paperLabels[k], S.Overcolor, true);
    Showchoice();
}

void Examtype::Label_Click(int k) {
    claimRoad();
    BusyPointer busy(this);
    S.Paper = k;
    // Paper 1 reads from Dir1, paper 2 from Dir2 and paper 3 from Dir3.
    S.Datadir = k == 1 ? S.Dir1 : k == 2 ? S.Dir2 : S.Dir3;
    if (k == 2) {
        Loadwritingpics();
        Choosefile(5);
    } else if (k == 3) {
        Loaduepics();
    }
    S.Target = paperRows[k].target;
    if (k == 2) S.Newletter = S.Newcomp = true;
    Getexamnumber();
}

void Examtype::Getexamnumber() {
    Showchoice();
    // This menu is destroyed and Testnumber reset to 0 before the test list is shown.
    Screens::destroy(this);
    S.Testnumber = 0;
    Screens::get<Examnumber>()->showModeless();
}

void Examtype::Quit_MouseUp() {
    // Stopping the clock, not only removing it, keeps Timingon true to the clock.
    Stoptimer();
    S.Overlabel = 0;
    Screens::destroy(this);
    if (Intro* menu = Screens::existing<Intro>()) menu->showModeless();
}

void Examtype::closeEvent(QCloseEvent* e) {
    e->accept();
    Quit_MouseUp();
}
