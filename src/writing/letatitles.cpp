/*
 * Builds and runs the letter-topic menu: three heading plates, ten topic labels in two columns of
 * five, and a Back button. Form_Load fills the headings from Mode, Paper and Comptask, then
 * Getinstructions scans the writing file for records whose trimmed code equals Comptype and stores
 * up to ten task and note texts, both in the shared tables and in this menu's own copies.
 * Labelsoff and Showchoice together keep the chosen topic, matched through Level as two digits,
 * lit while hovering lights other labels. A click sets Level and Recno, and Continuenow puts this
 * menu's own copies back into shared state before opening a new showleta screen.
 */
#include "letatitles.h"
#include "WritingScreen.h"

#include "core/Colors.h"
#include "core/Holders.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace {
// Level holds the chosen topic as two digits, so 7 gives "07"; every label test compares against
// this form.
QString twoDigits(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }
}

letatitles::letatitles() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
    const QPixmap none;
    Image1 = addImage(QStringLiteral("Image1"), pct(0, 0, 100, 100), none);
    // Left edges and widths, in percent of the screen, of the three heading plates; each shadow
    // shares its plate's left and top but is wider and taller.
    const double plateLeft[] = {6.5, 37.6, 62.2};
    const double plateWidth[] = {29.7, 23.1, 31.3};
    const double shadowWidth[] = {31.3, 24.7, 32.1};
    QPointer<QLabel>* heads[3] = {&lblHead1, &lblHead2, &lblHead3};
    for (int k = 0; k < 3; ++k)
        shadows_[std::size_t(k + 1)] = addImage(QStringLiteral("imgHeadshadow%1").arg(k + 1),
                                                pct(plateLeft[k], 7.0, shadowWidth[k], 7.8), none);
    for (int k = 0; k < 3; ++k)
        plates_[std::size_t(k + 1)] = addImage(QStringLiteral("imgHead%1").arg(k + 1),
                                               pct(plateLeft[k], 7.0, plateWidth[k], 6.4), none);
    for (int k = 0; k < 3; ++k)
        *heads[k] = addLabel(QStringLiteral("lblHead%1").arg(k + 1), QString(),
                             pct(plateLeft[k], 8.8, plateWidth[k], 4.4), 6.75, true, 0x400000,
                             Qt::AlignHCenter | Qt::AlignTop);
    lblInstruct = addLabel(QStringLiteral("lblInstruct"), QString(), pct(13.1, 19.5, 75.5, 5.0), 12.75, true,
                           0xFFFFFF);
    Label11 = addLabel(QStringLiteral("Label11"), QString(), pct(13.1, 25.0, 60.7, 5.5), 14.25, true, 0xDEBFA9);
    // Label11 holds a row of dots, set in a serif family with word wrap off so that the row stays
    // on one line.
    QFont dotsFont = Label11->font();
    dotsFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    Label11->setFont(dotsFont);
    Label11->setWordWrap(false);
    // Topics 1 to 5 fill the left column and 6 to 10 the right, each 7.5 percent below the one
    // before: topic 7 sits at left 43.0, top 34.0 + 7.5 * 1 = 41.5.
    for (int k = 1; k <= 10; ++k) {
        const double left = k <= 5 ? 13.1 : 43.0;
        const double top = 34.0 + 7.5 * ((k - 1) % 5);
        MenuLabel* l = addMenuLabel(QStringLiteral("Label%1").arg(k), QString(), pct(left, top, 22.0, 4.8), 11.25);
        setForeColor(l, 0xFFFFFF);   // created look: white, not bold
        labels_[std::size_t(k)] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Label_MouseMove(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { Label_Click(k); });
    }
    lblQuit = addLabel(QStringLiteral("lblQuit"), QStringLiteral("Back"), pct(72.8, 88.6, 15.5, 3.7), 8.25, false,
                       0xE7A376, Qt::AlignCenter);
    Quit = addButton(QStringLiteral("Quit"), pct(74.2, 75.4, 12.3, 13.2), lblQuit, 0xE7A376);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    connect(Quit, &PictureButton::mouseUp, this, &letatitles::Quit_MouseUp);
    // The topic chosen goes with the list, whatever closes it (its Back or
    // the road it lay on): a list opened later shows none chosen. Once, as
    // it closes: by its deletion a test may have set Level anew.
    connect(this, &Screen::hiddenOrGone, this, [] { S.Level.clear(); }, Qt::SingleShotConnection);
}

void letatitles::Form_Load() {
    keepRoad();
    InicializarMatriz();
    try {
        Buttonsoff();
        Labelsoff();   // with the Level left from before
        S.Letterfile.clear();
        S.Level.clear();
        setHolderPicture(Image1, QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
        for (int k = 1; k <= 3; ++k) {
            setHolderPicture(plates_[std::size_t(k)], QStringLiteral("darkpics"), QStringLiteral("imgBlue%1").arg(k));
            setHolderPicture(shadows_[std::size_t(k)], QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
        }
        for (QLabel* l : {lblHead1.data(), lblHead2.data(), lblHead3.data()}) setForeColor(l, 0x400000);
        // Each heading index is checked against its name table first; a failure here or in the
        // file scan ends the load with a beep and leaves the later steps undone.
        if (!inTable(S.Modename, S.Mode) || !inTable(S.Papername, S.Paper) || !inTable(S.Comptaskname, S.Comptask))
            throw RuntimeError("heading out of range");
        lblHead1->setText(S.Modename[std::size_t(S.Mode)].toUpper());
        lblHead2->setText(S.Papername[std::size_t(S.Paper)].toUpper());
        lblHead3->setText(S.Comptaskname[std::size_t(S.Comptask)].toUpper());
        lblInstruct->setText(QStringLiteral("SELECT A COMPOSITION"));
        QString dots;
        // 29 middle dots, each after the first preceded by a space.
        for (int k = 0; k < 29; ++k) dots += (k ? QStringLiteral(u" \u00B7") : QStringLiteral(u"\u00B7"));
        Label11->setText(dots);
        for (int k = 1; k <= 10; ++k) labels_[std::size_t(k)]->setText(QStringLiteral("Topic %1").arg(k));
        // The type loaded for is kept so that Continuenow can restore it after other screens
        // change the shared values.
        comptask_ = S.Comptask;
        comptype_ = S.Comptype;
        Getinstructions();
        Showchoice();
    } catch (...) {
        beep();
    }
    setCursor(Qt::ArrowCursor);
}

void letatitles::Getinstructions() {
    BusyPointer busy(this);
    // Recno stays 0 until a topic is clicked.
    S.Recno = 0;
    // Entries left by another type's scan would show as letter tasks.
    for (std::size_t k = 1; k <= 10; ++k) {
        S.Titles[k].clear();
        S.Titlenotes[k].clear();
        titles_[k].clear();
        notes_[k].clear();
    }
    // The writing file whatever menu chose a data file last.
    Choosefile(5);
    Openfile();
    Countrecords();
    const int count = S.Numrecs;
    const QString wanted = Trim(S.Comptype);
    int found = 0;
    // The shared counter S.i is the loop variable, so after the scan it is left at count + 1, or
    // at the record that threw.
    for (S.i = 1; S.i <= count; ++S.i) {
        const RecComp rec = Readcomp(S.i);
        if (Trim(rec.Code) != wanted) continue;
        ++found;
        // An eleventh matching record throws; the first ten stay filled and Form_Load's catch
        // beeps.
        if (found > 10) throw RuntimeError("more than ten letter topics");
        // The n-th matching record in file order becomes topic n, with a space appended to its
        // task and its note.
        titles_[std::size_t(found)] = S.Titles[std::size_t(found)] = rec.Task + QStringLiteral(" ");
        notes_[std::size_t(found)] = S.Titlenotes[std::size_t(found)] = rec.Note + QStringLiteral(" ");
    }
}

void letatitles::Buttonsoff() {
    if (Quit) Quit->reset();
}

void letatitles::Labelsoff() {
    // Resets the shared scheme: white for the chosen topic, Color6 for plain labels, Color3 under
    // the pointer.
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    S.Overcolor = S.Color3;
    if (lblQuit) setForeColor(lblQuit, S.Labelcolor);
    for (int k = 1; k <= 10; ++k) {
        MenuLabel* l = labels_[std::size_t(k)];
        // The chosen topic is skipped, so it keeps its lit look while every other label goes
        // plain.
        if (!l || twoDigits(k) == S.Level) continue;
        setForeColor(l, S.Labelcolor);
        setBold(l, false);
    }
}

void letatitles::Showchoice() {
    for (int k = 1; k <= 10; ++k)
        if (twoDigits(k) == S.Level) {
            setForeColor(labels_[std::size_t(k)], S.Hilitecolor);
            setBold(labels_[std::size_t(k)], true);
        }
}

void letatitles::Label_MouseMove(int k) {
    // Further moves over the label already lit change nothing.
    if (S.Overlabel == k) return;
    Labelsoff();
    S.Overlabel = k;
    // The hovered label goes bold in Overcolor; Showchoice then redraws the chosen one in
    // Hilitecolor, so when the pointer is on the chosen topic its chosen look wins.
    setForeColor(labels_[std::size_t(k)], S.Overcolor);
    setBold(labels_[std::size_t(k)], true);
    Showchoice();
}

void letatitles::Label_Click(int k) {
    // Topic 3 sets Level to "03" and Recno to 3, so Continuenow names the letter file "leta03".
    S.Level = twoDigits(k);
    S.Recno = k;
    Continuenow();
}

void letatitles::Continuenow() {
    Labelsoff();
    Showchoice();
    BusyPointer busy(this);
    S.Letterfile = QStringLiteral("leta") + S.Level;
    // This menu's topic, whatever other writing screens have read since.
    const std::size_t k = std::size_t(qBound(0, S.Recno, 10));
    S.Titles[k] = titles_[k];
    S.Titlenotes[k] = notes_[k];
    S.Comptype = comptype_;
    S.Comptask = comptask_;
    claimRoad();
    // A task screen of another topic still open gives way to this one.
    if (Screen* old = Screens::find(QStringLiteral("showleta"))) Screens::destroy(old);
    if (Screen* task = Screens::get(QStringLiteral("showleta"))) task->showModeless();
}

void letatitles::Quit_MouseUp() {
    S.Level.clear();
    // The task screen opened from here closes too (an editor stays).
    Roads::leave(this);
    // Only a composition-type menu that still exists is shown again; none is created here.
    if (Screen* menu = Screens::find(QStringLiteral("compoption"))) menu->showModeless();
}

void letatitles::closeEvent(QCloseEvent* e) {
    // The close itself is refused and handled as Back, so the window's close button takes the same
    // way out.
    e->ignore();
    Quit_MouseUp();
}

