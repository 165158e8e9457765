#include "Practype.h"
#include "Colors.h"
#include "ExerciseTypes.h"
#include "Holders.h"
#include "Intro.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "RecordFile.h"
#include "Roads.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPainter>
#include <optional>

namespace {
struct TypeRow {
    const char* name;
    double top;
};
// Label and top (percent) of each type, by type code.
const std::array<TypeRow, 11> typeRows = {{{"", 0},
                                           {"lblrche", 31.1},
                                           {"lblrcmc", 35.1},
                                           {"lblrcre", 39.0},
                                           {"lblrcma", 43.0},
                                           {"lblComp", 56.1},
                                           {"lblueca", 69.3},
                                           {"lbluecb", 73.2},
                                           {"lbluesc", 77.2},
                                           {"lblueec", 81.1},
                                           {"lbluewb", 85.1}}};
}

Practype::Practype() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
    prefetchPictures(QStringLiteral("darkpics"), {QStringLiteral("imgPosthome"), QStringLiteral("imgBlue1"),
                                                  QStringLiteral("imgQuit")});
}

void Practype::Form_Load() {
    keepRoad();   // practice, as the main menu set it
    Image1 = addImage(QStringLiteral("Image1"), pct(0, 0, 100, 100), QPixmap());
    setHolderPicture(addImage(QStringLiteral("Image2"), pct(7.4, 7.9, 34.2, 7.2), QPixmap()),
                     QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
    QLabel* imgHead1 = addImage(QStringLiteral("imgHead1"), pct(6.5, 7.0, 32.9, 6.4), QPixmap());
    lblHead1 = addLabel(QStringLiteral("lblHead1"), QString(), pct(6.5, 8.8, 32.9, 5.5), 6.75, true, 0x400000,
                        Qt::AlignHCenter | Qt::AlignTop);
    lblInstruct = addLabel(QStringLiteral("lblInstruct"), QString(), pct(10.8, 17.5, 81.8, 7.2), 12.75, true,
                           0xFFFFFF);
    Label1 = addLabel(QStringLiteral("Label1"), QString(), pct(10.8, 25.4, 62.2, 5.5), 9.75, true, 0xFFFFFF);
    Label2 = addLabel(QStringLiteral("Label2"), QString(), pct(10.8, 50.0, 40.9, 5.5), 9.75, true, 0xFFFFFF);
    Label3 = addLabel(QStringLiteral("Label3"), QString(), pct(10.8, 63.2, 72.0, 5.5), 9.75, true, 0xFFFFFF);
    for (int type = 1; type <= 10; ++type) {
        MenuLabel* l = addMenuLabel(QString::fromLatin1(typeRows[type].name), QString(),
                                    pct(10.8, typeRows[type].top, 36.8, 4.2), 9.75);
        typeLabels[type] = l;
        connect(l, &MenuLabel::hovered, this, [this, type] { typeLabel_MouseMove(type); });
        connect(l, &MenuLabel::clicked, this, [this, type] { typeLabel_Click(type); });
    }
    lblQuit = addLabel(QStringLiteral("lblQuit"), QStringLiteral("Back"), pct(72.8, 88.2, 15.5, 4.2), 8.25, false,
                       S.Color6, Qt::AlignCenter);
    Quit = addButton(QStringLiteral("Quit"), pct(74.2, 75.4, 12.3, 13.2), lblQuit, S.Color6);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    connect(Quit, &PictureButton::mouseUp, this, &Practype::Quit_MouseUp);
    setWayOut({Quit});

    InicializarMatriz();
    Labelsoff();
    Buttonsoff();
    setCursor(Qt::ArrowCursor);
    lblInstruct->setText(QStringLiteral("CHOOSE THE TYPE OF EXERCISE"));
    setHolderPicture(imgHead1, QStringLiteral("darkpics"), QStringLiteral("imgBlue1"));
    setForeColor(lblHead1, 0x400000);
    lblHead1->setText(S.Mode >= 0 && S.Mode <= 2 ? S.Modename[S.Mode] : QString());
    setHolderPicture(Image1, QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
    Label1->setText(QStringLiteral("P a p e r   1  ( R e a d i n g )"));
    Label2->setText(QStringLiteral("P a p e r   2"));
    Label3->setText(QStringLiteral("P a p e r   3  ( U s e  o f  E n g l i s h )"));
    for (int type = 1; type <= 10; ++type) typeLabels[type]->setText(S.Extypename[type]);
    Clearexid();
}

void Practype::Buttonsoff() {
    if (Quit) Quit->reset();
}

void Practype::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    for (int type = 1; type <= 10; ++type) {
        if (!typeLabels[type]) continue;
        setForeColor(typeLabels[type], S.Labelcolor);
        setBold(typeLabels[type], false);
    }
    if (lblQuit) setForeColor(lblQuit, S.Labelcolor);
}

void Practype::Clearexid() {
    S.Level.clear();
    S.Exnumber.clear();
}

void Practype::typeLabel_MouseMove(int type) {
    if (S.Overlabel != type) {
        Labelsoff();
        S.Overlabel = type;
    }
    setForeColor(typeLabels[type], S.Hilitecolor);
    setBold(typeLabels[type], true);
}

void Practype::typeLabel_Click(int type) {
    // Writing and Use of English load a picture holder first: that takes a moment.
    const int paper = ExerciseTypes::paperOf(type);
    claimRoad();
    std::optional<BusyPointer> busy;
    if (paper >= 2) busy.emplace(this);
    S.Extype = type;
    if (paper == 2) Loadwritingpics();
    else if (paper == 3) Loaduepics();
    Gotoprac();
}

void Practype::Gotoprac() {
    const ExerciseType* t = ExerciseTypes::find(S.Extype);
    if (!t) return;
    S.Paper = t->paper;
    S.Datadir = ExerciseTypes::dataDir(t->paper);
    Choosefile(S.Extype);
    const QString next = t->practiceMenu;
    // The menus and choosers of the other types give way to this one.
    Roads::leaveOtherTypes(S.Extype, this);
    if (t->paper == 2) {
        // Writing starts with no composition type chosen. The composition
        // menu, when open, only comes to the front: the type lit there stays,
        // and the screens opened from it keep their own.
        S.Comptask = 0;
        if (Screen* open = Screens::find(next)) {
            open->showModeless();
            setCursor(Qt::ArrowCursor);
            return;
        }
    }
    // A menu of another type left open behind would show its old type: the
    // new choice gets a menu of its own.
    if (Screen* old = Screens::find(next)) Screens::destroy(old);
    if (Screen* s = Screens::get(next)) s->showModeless();
    else beep();   // this part of the program is not there yet
    setCursor(Qt::ArrowCursor);
}

void Practype::Quit_MouseUp() {
    // The menus and choosers opened from here close with it (no type is
    // kept), and what they opened: nothing stays behind the main menu.
    // Exercises and editors stay.
    Roads::leaveOtherTypes(0, this);
    Roads::leave(this);
    if (Intro* menu = Screens::existing<Intro>()) menu->showModeless();
}

