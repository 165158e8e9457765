#include "compoption.h"
#include "WritingScreen.h"
#include "compsamples.h"
#include "seecomptitle.h"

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

const std::array<CompositionType, 8>& compositionTypes() {
    static const std::array<CompositionType, 8> types = {{{"", ""},
                                                          {"leta", "lblleta"},
                                                          {"nar", "lblnar"},
                                                          {"art", "lblart"},
                                                          {"rep", "lblrep"},
                                                          {"dis", "lbldis"},
                                                          {"letb", "lblletb"},
                                                          {"book", "lblbook"}}};
    return types;
}

namespace {
QString codeOf(int k) { return QString::fromLatin1(compositionTypes()[std::size_t(k)].code); }

// The practice menu, open beside the samples menu or left behind it, says
// what the mode makes of it as the mode begins and ends.
void practiceMenuFollowsMode() {
    if (auto* practice = qobject_cast<compoption*>(Screens::find(QStringLiteral("compoption"))))
        practice->showHeadings();
}
}

compoption::compoption(bool samples) : samples_(samples) {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
    const QPixmap none;
    if (!samples_) Image1 = addImage(QStringLiteral("Image1"), pct(0, 0, 100, 100), none);
    imgHeadshadow1 = addImage(QStringLiteral("imgHeadshadow1"), pct(6.5, 7.0, 34.2, 7.8), none);
    imgHeadshadow2 = addImage(QStringLiteral("imgHeadshadow2"), pct(42.0, 7.0, 26.4, 7.8), none);
    imgHead1 = addImage(QStringLiteral("imgHead1"), pct(6.5, 7.0, 32.9, 6.4), none);
    imgHead2 = addImage(QStringLiteral("imgHead2"), pct(42.0, 7.0, 25.0, 6.4), none);
    lblHead1 = addLabel(QStringLiteral("lblHead1"), QString(), pct(6.5, 8.8, 32.9, 4.4), 6.75, true, 0x400000,
                        Qt::AlignHCenter | Qt::AlignTop);
    lblHead2 = addLabel(QStringLiteral("lblHead2"), QString(), pct(42.0, 8.8, 25.0, 4.4), 6.75, true, 0x400000,
                        Qt::AlignHCenter | Qt::AlignTop);
    lblInstruct = addLabel(QStringLiteral("lblInstruct"), QString(), pct(13.1, 19.5, 75.5, 5.0), 12.75, true,
                           0xFFFFFF);
    lblTopdots = addLabel(QStringLiteral("lblTopdots"), QString(), pct(13.1, 25.0, 60.7, 5.5), 14.25, true, 0xDEBFA9);
    QFont dotsFont = lblTopdots->font();
    dotsFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    lblTopdots->setFont(dotsFont);
    lblTopdots->setWordWrap(false);
    for (int k = 1; k <= 7; ++k) {
        MenuLabel* l = addMenuLabel(QLatin1String(compositionTypes()[std::size_t(k)].label), QString(),
                                    pct(13.1, 34.0 + 6.4 * (k - 1), 40.0, 4.8), 11.25);
        setForeColor(l, 0xFFFFFF);   // created look: white, not bold
        typeLabels_[std::size_t(k)] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Showlabel(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { typeLabel_Click(k); });
    }
    lblQuit = addLabel(QStringLiteral("lblQuit"), samples_ ? QStringLiteral("Close") : QStringLiteral("Back"),
                       pct(72.8, 88.6, 15.5, 3.7), 8.25, false, 0xE7A376, Qt::AlignCenter);
    Quit = addButton(QStringLiteral("Quit"), pct(74.2, 75.4, 12.3, 13.2), lblQuit, 0xE7A376);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    connect(Quit, &PictureButton::mouseUp, this, &compoption::Quit_MouseUp);
    // Samples mode lasts as long as the samples menu: it ends when the menu
    // closes, by its Close or with the road it lay on. Once, as it closes:
    // by its deletion another samples menu may have begun the mode again.
    if (samples_)
        connect(
            this, &Screen::hiddenOrGone, this,
            [] {
                S.Samplesmode = false;
                practiceMenuFollowsMode();
            },
            Qt::SingleShotConnection);
}

void compoption::Form_Load() {
    // The samples flavour serves whatever road its help came from.
    if (!samples_) keepRoad();
    InicializarMatriz();
    setCursor(Qt::ArrowCursor);
    try {
        Buttonsoff();
        Labelsoff();   // with the type left from an earlier visit
        if (!samples_) S.Comptype.clear();
        if (Image1) setHolderPicture(Image1, QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
        setHolderPicture(imgHead1, QStringLiteral("darkpics"), QStringLiteral("imgBlue1"));
        setHolderPicture(imgHead2, QStringLiteral("darkpics"), QStringLiteral("imgBlue2"));
        for (QLabel* s : {imgHeadshadow1.data(), imgHeadshadow2.data()})
            setHolderPicture(s, QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
        for (int k = 1; k <= 7; ++k) typeLabels_[std::size_t(k)]->setText(S.Comptaskname[std::size_t(k)]);
        lblInstruct->setText(QStringLiteral("SELECT THE TYPE OF COMPOSITION"));
        QString dots;
        for (int k = 0; k < 29; ++k) dots += (k ? QStringLiteral(u" \u00B7") : QStringLiteral(u"\u00B7"));
        lblTopdots->setText(dots);
        setForeColor(lblHead1, 0x400000);
        setForeColor(lblHead2, 0x400000);
        if (!samples_) {
            Clearletter();
            Clearcomp();
        }
        if (!S.Samplesmode && (!inTable(S.Modename, S.Mode) || !inTable(S.Papername, S.Paper)))
            throw RuntimeError("heading out of range");
        showHeadings();
        Showtype();
    } catch (...) {
        if (samples_) beep();
    }
    setCursor(Qt::ArrowCursor);
}

void compoption::showHeadings() {
    if (!lblHead1 || !lblHead2) return;
    // The samples headings name the Writing paper without changing Paper:
    // a test paper whose help led here keeps its own.
    if (S.Samplesmode) {
        lblHead1->setText(S.Papername[2]);
        lblHead2->setText(QStringLiteral("SAMPLES"));
    } else {
        // The road it was opened on, whatever another road has left since.
        const int mode = keptRoad() ? road().mode : S.Mode, paper = keptRoad() ? road().paper : S.Paper;
        if (inTable(S.Modename, mode) && inTable(S.Papername, paper)) {
            lblHead1->setText(S.Modename[std::size_t(mode)]);
            lblHead2->setText(S.Papername[std::size_t(paper)]);
        }
    }
}

void compoption::setVisible(bool visible) {
    if (visible) {
        showHeadings();
        if (samples_) practiceMenuFollowsMode();
    }
    Screen::setVisible(visible);
}

void compoption::changeEvent(QEvent* e) {
    Screen::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) showHeadings();
}

void compoption::Buttonsoff() {
    if (Quit) Quit->reset();
}

void compoption::Labelsoff() {
    S.Labelcolor = S.Color6;
    S.Hilitecolor = 0xFFFFFF;
    if (!samples_) S.Overcolor = S.Color3;
    for (int k = 1; k <= 7; ++k) {
        MenuLabel* l = typeLabels_[std::size_t(k)];
        if (!l) continue;
        // The practice menu leaves the chosen type as it is.
        if (!samples_ && codeOf(k) == S.Comptype) continue;
        setForeColor(l, S.Labelcolor);
        setBold(l, false);
    }
}

void compoption::Showchoice() {
    for (int k = 1; k <= 7; ++k)
        if (codeOf(k) == S.Comptype) {
            setForeColor(typeLabels_[std::size_t(k)], S.Hilitecolor);
            setBold(typeLabels_[std::size_t(k)], true);
        }
}

void compoption::Showtype() {
    if (S.Comptask >= 1 && S.Comptask <= 7) Showlabel(S.Comptask);
}

void compoption::Showlabel(int k) {
    if (S.Overlabel != k) {
        Labelsoff();
        S.Overlabel = k;
    }
    MenuLabel* l = typeLabels_[std::size_t(k)];
    setForeColor(l, samples_ ? S.Hilitecolor : S.Overcolor);
    setBold(l, true);
    if (!samples_) Showchoice();
}

void compoption::typeLabel_Click(int k) {
    S.Comptype = codeOf(k);
    S.Comptask = k;
    S.Helptopic = 21 + k;
    if (!samples_) {
        Labelsoff();
        Showchoice();
    }
    Gototitles();
}

void compoption::Gototitles() {
    claimRoad();   // the practice road this menu was opened on
    // The samples menu leads to the samples only: it keeps no road, and a
    // topic list or subject browser opened from it would stand on whatever
    // road the state holds (a test's, say).
    if (samples_ || S.Samplesmode) Choosesamples();
    else if (S.Comptype != QLatin1String("leta")) Choosetitles();
    else if (Screen* topics = Screens::get(QStringLiteral("letatitles"))) topics->showModeless();
}

void compoption::Choosetitles() {
    // A subject browser of another type still open gives way to this type's.
    if (auto* old = qobject_cast<seecomptitle*>(Screens::find(QStringLiteral("seecomptitle"))))
        if (old->comptype() != S.Comptype) Screens::destroy(old);
    if (Screen* browser = Screens::get(QStringLiteral("seecomptitle"))) browser->showModeless();
}

void compoption::Choosesamples() {
    // Samples of another type still open, shown or not, give way to this
    // type's; the same type only comes to the front.
    if (auto* old = Screens::existing<compsamples>(); old && old->comptask() != S.Comptask) Screens::destroy(old);
    if (Screen* s = Screens::get(QStringLiteral("compsamples"))) s->showModeless();
    else beep();
}

void compoption::Quit_MouseUp() {
    // Samples mode is the samples menu's: the practice menu's Back leaves it
    // on while a samples menu it did not open stays (one it opened closes
    // with it, and ends the mode so).
    if (samples_) S.Samplesmode = false;
    const bool samples = samples_;
    // What it opened (topics, subjects, samples) closes with it.
    Roads::leave(this);
    if (Screen* under = Screens::find(samples ? QStringLiteral("infocomp") : QStringLiteral("Practype")))
        under->showModeless();
}

void compoption::closeEvent(QCloseEvent* e) {
    e->ignore();
    Quit_MouseUp();
}

