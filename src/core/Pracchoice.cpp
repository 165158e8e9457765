/*
 * Builds the level-and-exercise menu and turns a choice into a record search. Form_Load creates
 * three level items and ten exercise items, and lights them from the shared state S. A level click
 * stores the level and clears the exercise. An exercise click builds the key Exid from Level and a
 * two-digit Exnumber. It then scans the type's data file record by record through Getquestion. On
 * a match this menu is destroyed and the type's practice screen is shown with S.Recno at the found
 * record. The label arrays are filled only in Form_Load, so every handler relies on it having run
 * first.
 */
#include "Pracchoice.h"
#include "ReadingOrder.h"
#include "Colors.h"
#include "ExerciseTypes.h"
#include "CoreScreens.h"
#include "Holders.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "RecordFile.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPainter>

Pracchoice::Pracchoice() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
}

void Pracchoice::Form_Load() {
    keepRoad();
    const QPixmap none;
    QLabel* Image1 = addImage(QStringLiteral("Image1"), pct(0, 0, 100, 100), none);
    // Each header has a shadow, a plate and a caption, all sharing one left edge. Each shadow is
    // drawn wider and taller than its plate: for the first header that is 31.3 by 7.8 against 29.7
    // by 6.4.
    const double plateLeft[] = {6.5, 37.6, 62.2};
    const double plateWidth[] = {29.7, 23.1, 31.3};
    const double shadowWidth[] = {31.3, 24.7, 32.1};
    std::array<QLabel*, 3> shadows{}, plates{}, heads{};
    for (int k = 0; k < 3; ++k)
        shadows[k] = addImage(QStringLiteral("imgHeadshadow%1").arg(k + 1),
                              pct(plateLeft[k], 7.0, shadowWidth[k], 7.8), none);
    for (int k = 0; k < 3; ++k)
        plates[k] = addImage(QStringLiteral("imgHead%1").arg(k + 1), pct(plateLeft[k], 7.0, plateWidth[k], 6.4),
                             none);
    for (int k = 0; k < 3; ++k)
        heads[k] = addLabel(QStringLiteral("lblHead%1").arg(k + 1), QString(),
                            pct(plateLeft[k], 8.8, plateWidth[k], 4.4), 6.75, true, 0x400000,
                            Qt::AlignHCenter | Qt::AlignTop);
    QLabel* lblSelect1 = addLabel(QStringLiteral("lblSelect1"), QString(), pct(13.1, 21.1, 75.5, 4.4), 12.75, true,
                                  0xFFFFFF);
    QLabel* Label4 = addLabel(QStringLiteral("Label4"), QString(), pct(13.1, 26.3, 60.7, 5.5), 14.25, true, 0xDEBFA9);
    QFont dotsFont = Label4->font();
    // The second family is the fallback where the first is not installed.
    dotsFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    Label4->setFont(dotsFont);
    Label4->setWordWrap(false);
    for (int k = 1; k <= 3; ++k) {
        MenuLabel* l = addMenuLabel(QStringLiteral("Label%1").arg(k), QString(),
                                    pct(13.1, 38.8 + 10.4 * (k - 1), 20.7, 4.4), 9.75);
        // Slot 0 stays null; levels are addressed by their number, 1 to 3.
        levelLabels[k] = l;
        l->setShowsSetting(true);
        connect(l, &MenuLabel::clicked, this, [this, k] { levelLabel_Click(k); });
    }
    for (int k = 1; k <= 10; ++k) {
        MenuLabel* l = addMenuLabel(QStringLiteral("lblEx%1").arg(k), QString(),
                                    pct(49.1, 38.8 + 4.46 * (k - 1), 24.5, 3.9), 9.75);
        exLabels[k] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { exLabel_MouseMove(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { exLabel_Click(k); });
    }
    lblQuit = addLabel(QStringLiteral("lblQuit"), QStringLiteral("Back"), pct(72.8, 88.6, 15.5, 3.7), 8.25, false,
                       S.Color6, Qt::AlignCenter);
    Quit = addButton(QStringLiteral("Quit"), pct(74.2, 75.4, 12.3, 13.2), lblQuit, S.Color6);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    connect(Quit, &PictureButton::mouseUp, this, &Pracchoice::Quit_MouseUp);
    setWayOut({Quit});

    InicializarMatriz();
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    Buttonsoff();
    Labelsoff();

    setHolderPicture(Image1, QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
    for (int k = 0; k < 3; ++k) {
        setHolderPicture(plates[k], QStringLiteral("darkpics"), QStringLiteral("imgBlue%1").arg(k + 1));
        setHolderPicture(shadows[k], QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
        setForeColor(heads[k], 0x400000);
    }
    lblSelect1->setText(QStringLiteral("SELECT LEVEL AND EXERCISE"));
    QString dots;
    // Makes 29 middle dots, each after the first preceded by a space, so the row is 57 characters
    // long; word wrap is off so it stays on one line.
    for (int k = 0; k < 29; ++k) dots += (k ? QStringLiteral(u" \u00B7") : QStringLiteral(u"\u00B7"));
    Label4->setText(dots);
    // An out-of-range index, such as a negative Mode, gives an empty heading instead of reading
    // outside the table.
    auto entry = [](const auto& table, int n) { return n >= 0 && n < int(table.size()) ? table[n] : QString(); };
    heads[0]->setText(entry(S.Modename, S.Mode).toUpper());
    heads[1]->setText(entry(S.Papername, S.Paper).toUpper());
    heads[2]->setText(entry(S.Extypename, S.Extype).toUpper());

    for (int k = 1; k <= 10; ++k) exLabels[k]->setText(QStringLiteral(" Exercise %1").arg(k));
    for (int k = 1; k <= 3; ++k) levelLabels[k]->setText(QStringLiteral(" LEVEL  %1").arg(k));
    Levelsoff();
    // Any other value, including the empty Level that the type menu clears, falls back to level 1.
    // This keeps S.Level.toInt() within 1..3 for the focus lookup below.
    if (S.Level == QLatin1String("2")) Showlevel(2);
    else if (S.Level == QLatin1String("3")) Showlevel(3);
    else {
        S.Level = QStringLiteral("1");
        Showlevel(1);
    }
    Exlabelsoff();
    Showextitle();
    // Clears any record found on a previous visit, before a new choice is made.
    S.Recno = 0;
    S.Found = false;
    orderTabsByReading(this);
    // Enter first fires what the menu shows lit: the exercise just done, or
    // the chosen level.
    MenuLabel* current = levelLabels[S.Level.toInt()];
    for (int k = 1; k <= 10; ++k)
        if (QString::number(k) == S.Exnumber) current = exLabels[k];
    // current is never null here, since Level was forced into 1..3 above.
    current->setFocus(Qt::OtherFocusReason);
}

// A lit item is bold in the given colour. normalLabel undoes both, using the current Labelcolor.
void Pracchoice::lightLabel(QLabel* l, std::uint32_t bgr) {
    setForeColor(l, bgr);
    setBold(l, true);
}

void Pracchoice::normalLabel(QLabel* l) {
    setForeColor(l, S.Labelcolor);
    setBold(l, false);
}

void Pracchoice::Buttonsoff() {
    if (Quit) Quit->reset();
}

void Pracchoice::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    if (lblQuit) setForeColor(lblQuit, S.Labelcolor);
}

void Pracchoice::Levelsoff() {
    for (int k = 1; k <= 3; ++k) normalLabel(levelLabels[k]);
}

void Pracchoice::Showlevel(int k) {
    Levelsoff();
    // Dims all three levels first, so only one is ever lit.
    lightLabel(levelLabels[k], S.Hilitecolor);
}

// Exboldoff: every exercise label but the current exercise back to normal.
void Pracchoice::Exlabelsoff() {
    for (int k = 1; k <= 10; ++k)
        if (QString::number(k) != S.Exnumber) normalLabel(exLabels[k]);
}

void Pracchoice::Showextitle() {
    for (int k = 1; k <= 10; ++k)
        if (QString::number(k) == S.Exnumber) lightLabel(exLabels[k], S.Hilitecolor);
}

void Pracchoice::levelLabel_Click(int k) {
    Showlevel(k);
    S.Level = QString::number(k);
    // "0" matches none of the exercise numbers 1..10, so Exlabelsoff below dims all ten.
    S.Exnumber = QStringLiteral("0");
    Exlabelsoff();
    // Chosen by key, the exercises come next: the first one is lit for
    // Enter. A click lights none; the pointer goes to the exercise itself.
    if (levelLabels[k]->chosenByKey()) exLabels[1]->setFocus(Qt::TabFocusReason);
}

void Pracchoice::exLabel_MouseMove(int k) {
    // Repeated hover events over the same item do nothing until the pointer reaches another one.
    if (S.Overlabel == k) return;
    Exlabelsoff();
    S.Overlabel = k;
    // The hovered item takes Overcolor. Showextitle then relights the current exercise, so both
    // stay visible.
    lightLabel(exLabels[k], S.Overcolor);
    Showextitle();
}

void Pracchoice::exLabel_Click(int k) {
    // Pads to two digits: exercise 3 gives "03", and with Level "2" the key becomes "203".
    S.Exnumber = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    claimRoad();
    Continuing();
}

QString Pracchoice::Getquestion(int recno) const {
    // Only the types this menu serves are read here.
    const ExerciseType* t = ExerciseTypes::find(S.Extype);
    // Returns an empty string for types this menu does not serve. That never equals the non-empty
    // Exid, so the search ends as "Not found".
    if (!t || t->practiceMenu != QLatin1String("Pracchoice") || !t->readId) return QString();
    return t->readId(recno);
}

void Pracchoice::Continuing() {
    bool matched = false;
    try {
        BusyPointer busy(this);
        S.Found = false;
        S.Recno = 0;
        S.Exid = S.Level + S.Exnumber;
        Openfile();
        Countrecords();
        while (!S.Found) {
            S.Recno += 1;
            // The loop stops either past the last record or on a match. Only matched tells the two
            // apart: with Numrecs 0, Recno 1 exceeds it at once and matched stays false.
            if (S.Recno > S.Numrecs) S.Found = true;
            else if (Getquestion(S.Recno) == S.Exid) S.Found = matched = true;
        }
    } catch (...) {
        // An unreadable data file: a beep, and the menu stays as it was.
        setCursor(Qt::ArrowCursor);
        beep();
        return;
    }
    if (!matched) {
        // The exercise done before goes out: only the one asked for stays lit.
        for (int k = 1; k <= 10; ++k)
            if (k != S.Exnumber.toInt()) normalLabel(exLabels[k]);
        beep();
        showError(QStringLiteral("Not found"));
        return;
    }
    // Until the type's exercise screen exists the choice leads nowhere.
    const QString name = ExerciseTypes::practiceScreen(S.Extype);
    // Checked before the destroy below, so a type without a screen leaves this menu open and
    // usable.
    if (name.isEmpty() || !Screens::hasFactory(name)) {
        beep();
        return;
    }
    // Loadform reads only S, so it can still run after this screen is destroyed.
    Screens::destroy(this);
    Loadform();
}

void Pracchoice::Loadform() {
    const QString name = ExerciseTypes::practiceScreen(S.Extype);
    if (name.isEmpty()) return;
    // A screen of this type still open from before would keep its old record.
    if (Screen* old = Screens::find(name)) Screens::destroy(old);
    if (Screen* s = Screens::get(name)) s->showModeless();
}

void Pracchoice::Quit_MouseUp() {
    // An empty exercise and level 1 mean the next visit starts with level 1 lit and no exercise
    // lit.
    S.Exnumber.clear();
    S.Level = QStringLiteral("1");
    Screens::destroy(this);
    // Back leads to the type menu, also where the student minimised it.
    if (Screen* types = Screens::find(QStringLiteral("Practype")); types && types->isMinimized()) types->showModeless();
}

