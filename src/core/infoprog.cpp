/*
 * Builds the About screen over the darkpics background: a heading plate, a column of text labels
 * laid out from the rows table, five spare labels at the right and a Quit button that destroys the
 * screen. Form_Load creates each label empty under its name; Gettext then looks each up by that
 * name and fills it, and a name no label carries is passed over without effect.
 */
#include "infoprog.h"
#include "Colors.h"
#include "Holders.h"
#include "PictureButton.h"
#include "ScreenRegistry.h"
#include "SharedState.h"

#include <QLabel>
#include <QPainter>

namespace {
// One label of the text column: its object name, which Gettext looks it up by, its top and height
// for pct, and whether it is a heading.
struct TextRow {
    const char* name;
    double top, height;
    bool heading;
};
// Three sections in one column: version, acknowledgements, contact.
const TextRow rows[] = {
    {"Label1", 17.5, 4.6, true},   {"Label2", 22.3, 8.4, false},  {"Label5", 32.5, 4.6, true},
    {"Label6", 37.3, 8.4, false},  {"Label7", 45.9, 4.4, false},  {"Label8", 50.5, 4.4, false},
    {"Label9", 55.0, 15.5, false}, {"Label14", 70.7, 8.4, false}, {"Label16", 80.8, 4.6, true},
    {"Label17", 85.6, 8.4, false},
};
// Emptied by the screen; they keep their places at the right, out of the way.
const char* spare[] = {"Label10", "Label11", "Label12", "Label13", "Label15"};
}

infoprog::infoprog() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
}

void infoprog::Form_Load() {
    // Created before every other control, so the labels added after it lie above it.
    QLabel* Image2 = addImage(QStringLiteral("Image2"), pct(0, 0, 100, 100), QPixmap());
    QLabel* imgHeadshadow1 = addImage(QStringLiteral("imgHeadshadow1"), pct(7.4, 7.9, 34.2, 7.2), QPixmap());
    QLabel* imgHead1 = addImage(QStringLiteral("imgHead1"), pct(6.5, 7.0, 32.9, 6.4), QPixmap());
    QLabel* lblHead1 = addLabel(QStringLiteral("lblHead1"), QString(), pct(6.5, 8.8, 32.9, 5.5), 6.75, true, 0x400000,
                                Qt::AlignHCenter | Qt::AlignTop);
    // Headings get 9.75 bold white, the rest 8.25 in S.Color3; each row ends before the next
    // begins, for example Label9 at 55.0 plus 15.5 reaches 70.5, under Label14 at 70.7.
    for (const TextRow& r : rows)
        addLabel(QString::fromLatin1(r.name), QString(), pct(10.8, r.top, 60.0, r.height), r.heading ? 9.75 : 8.25,
                 r.heading, r.heading ? 0xFFFFFF : S.Color3, Qt::AlignLeft | Qt::AlignTop);
    // Tops 20.0, 26.0, 32.0, 38.0 and 44.0, each 4.4 high; at 74.2 they clear the text column,
    // which ends at 10.8 plus 60.0, that is 70.8.
    for (int k = 0; k < 5; ++k)
        addLabel(QString::fromLatin1(spare[k]), QString(), pct(74.2, 20.0 + 6.0 * k, 20.0, 4.4), 8.25, false,
                 S.Color3);
    // Made before the button, since addButton takes it as the button's caption label.
    lblQuit = addLabel(QStringLiteral("lblQuit"), QStringLiteral("Close"), pct(72.8, 88.2, 15.5, 4.2), 8.25, false,
                       S.Color3, Qt::AlignCenter);
    Quit = addButton(QStringLiteral("Quit"), pct(74.2, 75.4, 12.3, 13.2), lblQuit, S.Color3);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    connect(Quit, &PictureButton::mouseUp, this, &infoprog::Quit_MouseUp);
    setWayOut({Quit});

    InicializarMatriz();
    // info::Seehelp leaves S.Helpname as it stands for topics outside its ranges, so the stem set
    // here can still stand when that viewer shows a page.
    S.Helpname = QStringLiteral("helpprog");
    setCursor(Qt::ArrowCursor);
    setHolderPicture(imgHead1, QStringLiteral("darkpics"), QStringLiteral("imgBlue2"));
    setForeColor(lblHead1, 0x400000);
    setHolderPicture(imgHeadshadow1, QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
    lblHead1->setText(QStringLiteral("ABOUT THE PROGRAM"));
    setHolderPicture(Image2, QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
    // Only after the button exists; Gettext then needs every label made above.
    Buttonsoff();
    Gettext();
}

void infoprog::Gettext() {
    // Looks the label up by object name; a name with no matching child is ignored.
    auto set = [this](const char* name, const QString& text) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(name))) l->setText(text);
    };
    set("Label1", QStringLiteral("Version"));
    set("Label2", QStringLiteral("Exam Trainer, Sample edition 1.0. To ask about other editions, "
                                 "ask the school or the shop that gave you this copy."));
    set("Label5", QStringLiteral("Acknowledgements"));
    set("Label6", QStringLiteral("Our thanks go to the designer of the trainer, who planned its "
                                 "exercises, its screens and the way it marks your work."));
    set("Label7", QStringLiteral("Pictures drawn for this program."));
    set("Label8", QStringLiteral("With contributions from:"));
    set("Label9", QStringLiteral("The writers of the reading texts and exercises\n"
                                 "The checkers of the answer keys\n"
                                 "The sound designer\n"
                                 "The programming team"));
    set("Label10", QString());
    set("Label11", QString());
    set("Label12", QString());
    set("Label13", QString());
    set("Label14", QStringLiteral("Thanks also to the students and teachers who tried the trainer "
                                  "and told us what to mend."));
    set("Label15", QString());
    set("Label16", QStringLiteral("Contact us"));
    // No address is printed here: the trainer promises none it does not give.
    set("Label17", QStringLiteral("Tell the school or the shop that gave you this copy what you think of "
                                  "the trainer; they pass it on to us."));
}

void infoprog::Buttonsoff() {
    // Quit is null until Form_Load has made the button.
    if (Quit) Quit->reset();
}

void infoprog::Quit_MouseUp() { Screens::destroy(this); }

