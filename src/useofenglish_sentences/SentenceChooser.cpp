/*
 * Builds the level-and-exercise menu for exercise type 8 or 10, placing its widgets by one of two
 * fixed layouts, and starts the chosen practice exercise. The choice lives in S.Level and
 * S.Exnumber: Form_Load reads them back to light and focus the current level and exercise, the
 * click handlers write them, and Continuing then loads the practice series for the type before
 * opening the sentence screen. Repaints keep one order: the off methods dim labels, Exlabelsoff
 * sparing the current exercise, and the show methods then light the current choice. Quit clears
 * the choice and may restore the type menu.
 */
#include "SentenceChooser.h"
#include "core/ReadingOrder.h"
#include "SentenceScreen.h"
#include "SentenceSeries.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPainter>

namespace {
// Where the twins differ (design pixels of the 489 x 456 panel).
struct Variant {
    const char* quitCaption;
    QSize quitCaptionSize;
    int exerciseX;
    std::array<int, 3> levelY;
    int levelWidth;
    std::array<QRect, 3> plates;
    // Each shadow rectangle starts where its plate does but is wider and taller (154 by 36 against
    // 145 by 29 for the first), so it shows past the plate's right and bottom edges.
    std::array<QRect, 3> shadows;
    std::array<QRect, 3> heads;
    int instructionWidth;
    const char* dotsName;
    int dotCount;
    int dotsWidth;
};

const Variant& variantOf(int extype) {
    static const Variant conversion{
        "Back", QSize(76, 17), 236, {177, 224, 272}, 90,
        {QRect(32, 32, 145, 29), QRect(184, 32, 105, 29), QRect(296, 32, 161, 29)},
        {QRect(32, 32, 154, 36), QRect(184, 32, 111, 36), QRect(296, 32, 164, 36)},
        {QRect(32, 40, 145, 20), QRect(184, 40, 105, 20), QRect(296, 40, 161, 20)},
        377, "Label6", 35, 289};
    static const Variant wordFormation{
        "Close", QSize(76, 25), 208, {177, 228, 280}, 81,
        {QRect(34, 32, 161, 29), QRect(200, 32, 113, 29), QRect(318, 32, 137, 29)},
        {QRect(34, 32, 170, 36), QRect(200, 32, 119, 36), QRect(318, 32, 140, 36)},
        {QRect(34, 40, 161, 22), QRect(200, 40, 113, 22), QRect(320, 40, 137, 22)},
        361, "Label4", 29, 321};
    // Any type other than 10 gets the conversion layout, matching the constructor, which treats
    // every type but 10 as 8.
    return extype == 10 ? wordFormation : conversion;
}

// Index 0 is unused so that exercise k takes exerciseY[k]; the ten rows run about 20 pixels apart,
// from 177 to 360.
const std::array<int, 11> exerciseY = {0, 177, 197, 218, 238, 258, 279, 299, 319, 340, 360};

QString nameEntry(const auto& table, int n) {
    // An index outside the table yields an empty heading instead of an out-of-range read.
    return n >= 0 && n < int(table.size()) ? table[std::size_t(n)] : QString();
}
}   // namespace

QString SentenceChooser::chooserName(int extype) {
    return extype == 10 ? QStringLiteral("uewbchoice") : QStringLiteral("uescchoice");
}

// extype_ is only ever 8 or 10, so variantOf and loadPractice always see one of the two known
// types.
SentenceChooser::SentenceChooser(int extype) : Screen(QSize(489, 456)), extype_(extype == 10 ? 10 : 8) {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
}

void SentenceChooser::Form_Load() {
    keepRoad();
    const Variant& v = variantOf(extype_);
    Image1 = addImage(QStringLiteral("Image1"), QRect(0, 0, 489, 456), {});
    // Shadows, then plates, then heading texts are created in this order so that each later
    // sibling is drawn above the earlier: text over plate over shadow.
    for (int k = 0; k < 3; ++k)
        shadows[std::size_t(k)] =
            addImage(QStringLiteral("imgHeadshadow%1").arg(k + 1), v.shadows[std::size_t(k)], {});
    for (int k = 0; k < 3; ++k)
        plates[std::size_t(k)] = addImage(QStringLiteral("imgHead%1").arg(k + 1), v.plates[std::size_t(k)], {});
    for (int k = 0; k < 3; ++k)
        heads[std::size_t(k)] = addLabel(QStringLiteral("lblHead%1").arg(k + 1), QString(), v.heads[std::size_t(k)],
                                         6.75, true, 0x400000, Qt::AlignHCenter | Qt::AlignTop);
    lblSelect1 = addLabel(QStringLiteral("lblSelect1"), QString(), QRect(72, 104, v.instructionWidth, 25), 12.75,
                          true, 0xFFFFFF);
    dots = addLabel(QLatin1String(v.dotsName), QString(), QRect(72, 128, v.dotsWidth, 25), 14.25, true, 0xDEBFA9);
    QFont dotsFont = dots->font();
    // Liberation Serif is used where Times New Roman is not installed.
    dotsFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    dots->setFont(dotsFont);
    dots->setWordWrap(false);
    for (int k = 1; k <= 3; ++k) {
        MenuLabel* l = addMenuLabel(QStringLiteral("Label%1").arg(k), QString(),
                                    QRect(72, v.levelY[std::size_t(k - 1)], v.levelWidth, 20), 9.75);
        levelLabels[std::size_t(k)] = l;
        // Level labels get a click handler only; hover repaints are wired for the exercise labels
        // alone.
        l->setShowsSetting(true);
        connect(l, &MenuLabel::clicked, this, [this, k] { levelLabel_Click(k); });
    }
    for (int k = 1; k <= 10; ++k) {
        MenuLabel* l = addMenuLabel(QStringLiteral("lblEx%1").arg(k), QStringLiteral("Exercise %1").arg(k),
                                    QRect(v.exerciseX, exerciseY[std::size_t(k)], 120, 20), 9.75);
        exLabels[std::size_t(k)] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { exLabel_MouseMove(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { exLabel_Click(k); });
    }
    lblQuit = addLabel(QStringLiteral("lblQuit"), QLatin1String(v.quitCaption),
                       QRect(QPoint(356, 404), v.quitCaptionSize), 8.25, false, S.Color6, Qt::AlignCenter);
    Quit = addButton(QStringLiteral("Quit"), QRect(363, 344, 60, 60), lblQuit, S.Color6);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    connect(Quit, &PictureButton::mouseUp, this, &SentenceChooser::Quit_MouseUp);
    setWayOut({Quit});   // the title-bar close and Escape go back as Back does

    InicializarMatriz();
    for (int k = 1; k <= 3; ++k) levelLabels[std::size_t(k)]->setText(QStringLiteral("LEVEL %1").arg(k));
    // Labelsoff must come before Exlabelsoff and Levelsoff, since it sets the Labelcolor and
    // Hilitecolor they paint with.
    Buttonsoff();
    Labelsoff();
    Exlabelsoff();
    setHolderPicture(Image1, QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
    for (int k = 0; k < 3; ++k) {
        setHolderPicture(plates[std::size_t(k)], QStringLiteral("darkpics"), QStringLiteral("imgBlue%1").arg(k + 1));
        setHolderPicture(shadows[std::size_t(k)], QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
        setForeColor(heads[std::size_t(k)], 0x400000);
    }
    heads[0]->setText(nameEntry(S.Modename, S.Mode).toUpper());
    heads[1]->setText(nameEntry(S.Papername, S.Paper).toUpper());
    heads[2]->setText(nameEntry(S.Extypename, S.Extype).toUpper());
    lblSelect1->setText(QStringLiteral("SELECT LEVEL AND EXERCISE"));
    QStringList dotList;
    for (int k = 0; k < v.dotCount; ++k) dotList << QStringLiteral(u"\u00B7 ");
    dots->setText(dotList.join(QString()));
    Levelsoff();
    // Any Level other than "2" or "3", empty included, is reset to "1", so S.Level.toInt() below
    // is always 1 to 3 and indexes a built label.
    if (S.Level == QLatin1String("2")) Showlevel(2);
    else if (S.Level == QLatin1String("3")) Showlevel(3);
    else {
        S.Level = QStringLiteral("1");
        Showlevel(1);
    }
    Showextitle();
    orderTabsByReading(this);
    // Enter first fires what the menu shows lit: the exercise just done, or
    // the chosen level.
    MenuLabel* current = levelLabels[std::size_t(S.Level.toInt())];
    // An exercise whose number matches S.Exnumber takes the focus instead of the level; an
    // Exnumber of "0" or empty matches none.
    for (int k = 1; k <= 10; ++k)
        if (QString::number(k) == S.Exnumber) current = exLabels[std::size_t(k)];
    current->setFocus(Qt::OtherFocusReason);
}

void SentenceChooser::Buttonsoff() {
    if (Quit) Quit->reset();
}

void SentenceChooser::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
}

void SentenceChooser::Levelsoff() {
    for (int k = 1; k <= 3; ++k) {
        setForeColor(levelLabels[std::size_t(k)], S.Labelcolor);
        setBold(levelLabels[std::size_t(k)], false);
    }
}

void SentenceChooser::Showlevel(int k) {
    Levelsoff();
    setForeColor(levelLabels[std::size_t(k)], S.Hilitecolor);
    setBold(levelLabels[std::size_t(k)], true);
}

void SentenceChooser::Exlabelsoff() {
    for (int k = 1; k <= 10; ++k) {
        // The current exercise is skipped so that its highlight survives; when S.Exnumber matches
        // no label, all ten are dimmed.
        if (QString::number(k) == S.Exnumber) continue;
        setForeColor(exLabels[std::size_t(k)], S.Labelcolor);
        setBold(exLabels[std::size_t(k)], false);
    }
}

void SentenceChooser::Showextitle() {
    for (int k = 1; k <= 10; ++k) {
        if (QString::number(k) != S.Exnumber) continue;
        setForeColor(exLabels[std::size_t(k)], S.Hilitecolor);
        setBold(exLabels[std::size_t(k)], true);
    }
}

void SentenceChooser::levelLabel_Click(int k) {
    Showlevel(k);
    S.Level = QString::number(k);
    // The old exercise stays lit: its label is skipped before Exnumber changes.
    Exlabelsoff();
    // "0" matches none of the labels 1 to 10, so from here on Exlabelsoff dims them all and
    // Showextitle lights none.
    S.Exnumber = QStringLiteral("0");
    // Chosen by key, the exercises come next: the first one is lit for Enter.
    if (levelLabels[std::size_t(k)]->chosenByKey()) exLabels[1]->setFocus(Qt::TabFocusReason);
}

void SentenceChooser::exLabel_MouseMove(int k) {
    if (S.Overlabel == k) return;
    Exlabelsoff();
    S.Overlabel = k;
    setForeColor(exLabels[std::size_t(k)], S.Overcolor);
    setBold(exLabels[std::size_t(k)], true);
    // Showextitle runs last, so hovering over the current exercise shows it in Hilitecolor, not
    // Overcolor.
    Showextitle();
}

void SentenceChooser::exLabel_Click(int k) {
    // Always two digits: exercise 3 becomes "03" and exercise 10 stays "10".
    S.Exnumber = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    claimRoad();
    Continuing();
}

void SentenceChooser::Continuing() {
    using sentenceseries::Load;
    Load result;
    {
        // The busy pointer lasts only for the load, so it is gone before any beep or error
        // appears.
        BusyPointer busy(this);
        result = sentenceseries::loadPractice(extype_);
    }
    switch (result) {
    case Load::Loaded: break;
    // Without records the error "No file" is shown; on every failure the method returns with this
    // menu still open for another choice.
    case Load::NoRecords:
        beep();
        showError(QStringLiteral("No file"));
        return;
    default:   // no exercise chosen, a 21st record, an unreadable file
        beep();
        return;
    }
    sentenceseries::firstDraw();
    Screens::destroy(this);
    SentenceScreen::open(extype_);
}

void SentenceChooser::Quit_MouseUp() {
    // Both parts of the choice are reset, so the next chooser opens at level 1 with no exercise
    // lit.
    S.Exnumber.clear();
    S.Level = QStringLiteral("1");
    Screens::destroy(this);
    // Back leads to the type menu, also where the student minimised it.
    if (Screen* types = Screens::find(QStringLiteral("Practype")); types && types->isMinimized()) types->showModeless();
}

