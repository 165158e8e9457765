#include "Examnumber.h"
#include "Examsection.h"
#include "Examtype.h"
#include "TestState.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/Roads.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QCloseEvent>
#include <QLabel>

void Examnumber::Form_Load() {
    keepRoad();   // test papers, on the paper just chosen
    addPanel(2);
    lblInstruct = addLabel(QStringLiteral("lblInstruct"), QString(), QRect(120, 88, 340, 24), 12.75, true, 0xFFFFFF);
    Label11 = addDots(QStringLiteral("Label11"), QRect(120, 114, 333, 16));
    for (int k = 1; k <= 10; ++k) {
        MenuLabel* l =
            addMenuLabel(QStringLiteral("Label%1").arg(k), QString(), QRect(120, 152 + 22 * (k - 1), 100, 20), 9.75);
        testLabels[k] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Show(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { Label_Click(k); });
    }
    addClose();
    connect(Quit, &PictureButton::mouseUp, this, &Examnumber::Quit_MouseUp);

    InicializarMatriz();
    Buttonsoff();
    Labelsoff();   // Overlabel keeps the value the paper menu left
    panelPictures();
    auto entry = [](const auto& table, int n) { return n >= 0 && n < int(table.size()) ? table[n] : QString(); };
    headLabels[0]->setText(entry(S.Modename, S.Mode).toUpper());
    headLabels[1]->setText(entry(S.Papername, S.Paper).toUpper());
    lblInstruct->setText(QStringLiteral("SELECT A TEST"));
    for (int k = 1; k <= 10; ++k) testLabels[k]->setText(QStringLiteral("Test %1").arg(k));
    Clearanswers();
    Clearscores();
    S.Level.clear();
    S.Testnumber = 0;
    // The first reset above spared the test just left (it was still the
    // current choice): with none chosen now, every label takes its look.
    Labelsoff();
    Showchoice();
}

void Examnumber::Buttonsoff() {
    if (Quit) Quit->reset();
}

void Examnumber::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    paintLabel(lblQuit, S.Labelcolor, false);
    for (int k = 1; k <= 10; ++k)
        if (k != S.Testnumber) paintLabel(testLabels[k], S.Labelcolor, false);
}

void Examnumber::Showchoice() {
    if (S.Testnumber >= 1 && S.Testnumber <= 10) paintLabel(testLabels[S.Testnumber], S.Hilitecolor, true);
}

void Examnumber::Show(int k) {
    if (S.Overlabel == k) return;
    Labelsoff();
    S.Overlabel = k;
    paintLabel(testLabels[k], S.Overcolor, true);
    Showchoice();
}

void Examnumber::Label_Click(int k) {
    claimRoad();
    S.Level = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    S.Testnumber = k;
    Continuenow();
}

void Examnumber::Continuenow() {
    // A test starts here, as it may long after the main menu let test papers
    // begin: never beside practice text left unsaved (that editor comes
    // forward to be saved or left first), and no practice screen stays open
    // under it.
    if (Screen* work = Roads::unsavedOnOtherModes(2)) {
        Roads::refuse(work);
        return;
    }
    Roads::leaveOtherModes(2);
    S.Testscored = false;
    S.Section = 0;
    Getcompdata();
    Starttimer();
    S.Testrunning = true;
    Screens::destroy(this);
    Screens::get<Examsection>()->openModal();
}

void Examnumber::Getcompdata() {
    S.Comprtf = S.Datadir + QStringLiteral("compx") + S.Level + QStringLiteral("b.rtf");
    S.Letterhtm = S.Datadir + QStringLiteral("compx") + S.Level + QStringLiteral(".htm");
}

void Examnumber::Quit_MouseUp() {
    claimRoad();
    Screens::destroy(this);
    Screens::get<Examtype>()->showModeless();
}

void Examnumber::closeEvent(QCloseEvent* e) {
    e->accept();
    Quit_MouseUp();
}
