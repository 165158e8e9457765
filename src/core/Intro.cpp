#include "Intro.h"
#include "Colors.h"
#include "Holders.h"
#include "Introback.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "Roads.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "WindowHandling.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QWindow>

namespace {
std::function<void()>& quitHandler() {
    static std::function<void()> h = [] { QCoreApplication::exit(0); };
    return h;
}

// Shows a screen by name, created if needed; a beep when the program has no such screen.
void showScreen(const QString& name) {
    if (Screen* s = Screens::get(name)) s->showModeless();
    else beep();
}

// While a test runs the main menu refuses to start practice or another test,
// and brings back the test's screen that the student saw last (restored if
// minimised), so that the refusal never leaves the test out of sight.
Screen* bringTestForward(const Screen* menu) {
    if (!S.Testrunning) return nullptr;
    const QList<Screen*> shown = Screen::frontOrder();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const QString name = (*it)->objectName();
        if (*it == menu || name == QLatin1String("Intro") || name == QLatin1String("info") ||
            name == QLatin1String("infoprog"))
            continue;
        // Not a practice screen left open beside the test.
        if (const auto* k = dynamic_cast<const RoadKeeper*>(*it); k && k->keptRoad() && k->road().mode == 1)
            continue;
        (*it)->showModeless();
        return *it;
    }
    return nullptr;
}

// Starting the other mode closes its screens: an editor holding text that
// was never saved is brought forward instead, to be saved or left first.
bool refusedForUnsavedWork(int mode) {
    Screen* work = Roads::unsavedOnOtherModes(mode);
    if (!work) return false;
    Roads::refuse(work);
    return true;
}

// Text written in practice and never saved. A test's own texts are the
// test's: its leave question speaks for them.
Screen* unsavedPractice() { return Roads::unsavedOnOtherModes(2); }

// The way out of the program asks about each piece of work in turn, from
// whatever stands at that moment: screens may have gone between two
// questions. A round is given up when the student keeps some work, and
// replaced when "Exit program" is chosen again; an answer that comes from
// a round no longer current asks nothing more.
int exitRound = 0;

void endNow() {
    if (Intro* menu = Screens::existing<Intro>()) {
        menu->hide();
        Screens::destroy(menu);
    }
    quitHandler()();
}

// What is to stand in front once the main menu is back behind the work: a
// question or message shown last, which waits on the screen it belongs to
// (the work's own question asked again, or another editor's asked in the
// meantime); else the last shown of the windows that belong to `work`,
// else the work itself.
Screen* frontFor(Screen* work, const Screen* menu) {
    const QList<Screen*> shown = Screen::frontOrder();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (*it == menu) continue;
        if ((*it)->belongsToOpener() && !(*it)->isMinimized()) return *it;
        break;
    }
    const QWindow* own = work->windowHandle();
    for (auto it = shown.rbegin(); it != shown.rend() && *it != work; ++it) {
        const QWindow* w = (*it)->windowHandle();
        for (const QWindow* o = w ? w->transientParent() : nullptr; own && o; o = o->transientParent())
            if (o == own) return *it;
    }
    return work;
}

// The student keeps the work: the main menu is back as it was, behind it.
void keepProgram(int round, const QPointer<Screen>& work) {
    if (round != exitRound) return;
    ++exitRound;
    Intro* menu = Screens::existing<Intro>();
    if (!menu) return;
    menu->showModeless();
    if (work && Screens::find(work->objectName()) == work && work->isVisible()) {
        // Over the menu once the window manager has put both on the desktop,
        // and a question that still waits over them both.
        Screen* front = frontFor(work, menu);
        WindowHandling::bringForward(front, menu);
        Screen::noteInFront(front);
    }
}

void askNext(int round) {
    if (round != exitRound) return;
    if (Screen* work = unsavedPractice()) {
        if (auto* keeper = dynamic_cast<RoadKeeper*>(work)) {
            const QPointer<Screen> asked(work);
            keeper->askAboutUnsavedWork([round] { askNext(round); }, [round, asked] { keepProgram(round, asked); });
            return;
        }
    }
    if (S.Testrunning) {
        const QPointer<Screen> front(bringTestForward(nullptr));
        if (!Roads::askToLeaveTest([round] { askNext(round); }, [round, front] { keepProgram(round, front); })) {
            beep();
            keepProgram(round, front);
        }
        return;
    }
    ++exitRound;
    endNow();
}

const QString dotRow = QStringLiteral(u"\u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 "
                                      u"\u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7 \u00B7");
}

void Intro::setQuitHandler(std::function<void()> handler) {
    quitHandler() = handler ? std::move(handler) : [] { QCoreApplication::exit(0); };
}

Intro::Intro() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("Intro"), QStringLiteral("imgTitle"));
    prefetchPictures(QStringLiteral("darkpics"), {QStringLiteral("imgQuit")});
    // A menu the student comes back to between roads: a screen maximised on
    // one does not maximise it.
    setKeepsOwnWindowState(true);
}

void Intro::Form_Load() {
    // The menu stands in a column left of the title picture's emblem.
    Label3 = addLabel(QStringLiteral("Label3"), dotRow, QRect(80, 236, 240, 18), 9.75, true, 0xDEBFA9,
                      Qt::AlignCenter);
    lblAboutprog = addMenuLabel(QStringLiteral("lblAboutprog"), QString(), QRect(80, 262, 240, 28), 12.0);
    lblAbout = addMenuLabel(QStringLiteral("lblAbout"), QString(), QRect(80, 292, 240, 28), 12.0);
    lblPrac = addMenuLabel(QStringLiteral("lblPrac"), QString(), QRect(80, 322, 240, 28), 12.0);
    lblTest = addMenuLabel(QStringLiteral("lblTest"), QString(), QRect(80, 352, 240, 28), 12.0);
    Label4 = addLabel(QStringLiteral("Label4"), dotRow, QRect(80, 386, 240, 18), 9.75, true, 0xDEBFA9,
                      Qt::AlignCenter);
    for (MenuLabel* l : {lblAboutprog, lblAbout, lblPrac, lblTest}) l->setAlignment(Qt::AlignCenter);
    Label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("Exit program"), QRect(530, 446, 104, 20), 8.25,
                      false, 0xDEBFA9, Qt::AlignCenter);
    Image6 = addButton(QStringLiteral("Image6"), QRect(556, 392, 52, 52), Label1, 0xDEBFA9);
    Image6->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                        QStringLiteral("imgQuitdown"));

    connect(lblAbout, &MenuLabel::hovered, this, [this] { Labelon(AboutExam); });
    connect(lblPrac, &MenuLabel::hovered, this, [this] { Labelon(PracticeItem); });
    connect(lblTest, &MenuLabel::hovered, this, [this] { Labelon(TestItem); });
    connect(lblAboutprog, &MenuLabel::hovered, this, [this] { Labelon(AboutProgram); });
    connect(lblAbout, &MenuLabel::clicked, this, &Intro::lblAbout_Click);
    connect(lblAboutprog, &MenuLabel::clicked, this, &Intro::lblAboutprog_Click);
    connect(lblPrac, &MenuLabel::clicked, this, &Intro::lblPrac_Click);
    connect(lblTest, &MenuLabel::clicked, this, &Intro::lblTest_Click);
    connect(Image6, &PictureButton::mouseUp, this, &Intro::Image6_MouseUp);

    // The start values, in the order the system sets them.
    InicializarMatriz();
    S.Usehtml = true;
    setStartDirectory(QDir::currentPath());
    S.Helpname = QStringLiteral("helpgen");
    setCursor(Qt::ArrowCursor);
    fillNameTables();
    lblAboutprog->setText(QStringLiteral("about the program"));
    lblAbout->setText(QStringLiteral("about the exam"));
    lblPrac->setText(QStringLiteral("practice exercises"));
    lblTest->setText(QStringLiteral("test papers"));
    ::setPalette();   // the shared colours, not the widget palette
    setDotsSoundsComments();
    Buttonsoff();
    Labelsoff();
    clearHolderFlags();
}

MenuLabel* Intro::item(int k) const {
    switch (k) {
    case AboutExam: return lblAbout;
    case PracticeItem: return lblPrac;
    case TestItem: return lblTest;
    case AboutProgram: return lblAboutprog;
    default: return nullptr;
    }
}

void Intro::Buttonsoff() {
    if (Image6) Image6->reset();
}

void Intro::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    for (MenuLabel* l : {lblAbout, lblPrac, lblTest, lblAboutprog}) {
        if (!l) continue;
        setForeColor(l, S.Labelcolor);
        setBold(l, false);
    }
}

void Intro::Labelon(int k) {
    if (S.Overlabel != k) {
        Labelsoff();
        S.Overlabel = k;
    }
    if (MenuLabel* l = item(k)) {
        setForeColor(l, S.Hilitecolor);
        setBold(l, true);
    }
}

void Intro::Backgroundmove() {
    Buttonsoff();
    Labelsoff();
    setCursor(Qt::ArrowCursor);
}

void Intro::showEvent(QShowEvent* e) {
    Screen::showEvent(e);
    // Shown again over a screen that was left (by the keyboard, say), the
    // menu comes back as it opens: the pointer is no longer on an item, and
    // the focus is on the first item, which lights when the window is
    // activated; no item chosen earlier stays lit.
    Buttonsoff();
    Labelsoff();
    if (lblAboutprog) lblAboutprog->setFocus(Qt::OtherFocusReason);
}

void Intro::Getback() {
    if (S.Backshown) return;
    hide();
    Screens::get<Introback>()->showModeless();
    showModeless();
    S.Backshown = true;
}

namespace {
void menuShown(bool practiceOrTest) {
    if (Introback* back = Screens::existing<Introback>()) {
        if (back->Label3) back->Label3->setVisible(true);
        if (practiceOrTest && back->Label2) back->Label2->setVisible(false);
    }
}
}

void Intro::lblAbout_Click() {
    try {
        BusyPointer busy(this);
        S.Helpname = QStringLiteral("helpgen");
        S.Helptopic = 11;
        Getback();
        Loaddarkpics();
        // A help screen still open from before shows the new topic (it reloads
        // when shown again).
        showScreen(QStringLiteral("info"));
    } catch (...) {
        setCursor(Qt::ArrowCursor);
        beep();
        return;
    }
    menuShown(false);
}

void Intro::lblAboutprog_Click() {
    try {
        S.Helpname = QStringLiteral("helpprog");
        S.Helptopic = 0;
        Loaddarkpics();
        Getback();
        showScreen(QStringLiteral("infoprog"));
    } catch (...) {
        setCursor(Qt::ArrowCursor);
        beep();
        return;
    }
    menuShown(false);
}

void Intro::lblPrac_Click() {
    if (!Screens::hasFactory(QStringLiteral("Practype"))) {
        beep();
        return;
    }
    // Switching to practice under an open test paper would turn its mode
    // round beneath it; the choice waits until the test has been left. The
    // menu goes out of the way of the work it brings forward.
    if (S.Testrunning) {
        beep();
        bringTestForward(this);
        hide();
        return;
    }
    if (refusedForUnsavedWork(1)) {
        hide();
        return;
    }
    {
        BusyPointer busy(this);
        S.Practice = true;
        S.Mode = 1;
        S.Testing = false;
        // Test-paper menus left open would start a test under practice.
        Roads::leaveOtherModes(1);
        Getback();
        Loaddarkpics();
        Loadsounds();
        showScreen(QStringLiteral("Practype"));
    }
    menuShown(true);
    hide();
}

void Intro::lblTest_Click() {
    if (!Screens::hasFactory(QStringLiteral("Examtype"))) {
        beep();
        return;
    }
    if (S.Testrunning) {
        beep();
        bringTestForward(this);
        hide();
        return;
    }
    if (refusedForUnsavedWork(2)) {
        hide();
        return;
    }
    {
        BusyPointer busy(this);
        S.Practice = false;
        S.Testing = true;
        S.Mode = 2;
        // Practice menus left open would open their exercises as test sections.
        Roads::leaveOtherModes(2);
        Getback();
        Loaddarkpics();
        Loadsounds();
        S.Paper = 0;
        showScreen(QStringLiteral("Examtype"));
    }
    menuShown(true);
    hide();
}

void Intro::Image6_MouseUp() {
    // Nothing would be lost: the program ends at once. Else each text written
    // in practice and never saved is asked about in turn, then a running test
    // asks its own leave question; the program ends once nothing is left to
    // lose. Work kept brings the main menu back, behind it.
    if (!unsavedPractice() && !S.Testrunning) {
        endProgram();
        return;
    }
    const int round = ++exitRound;
    // The questions stand over the work they ask about, not over the menu.
    hide();
    askNext(round);
}

void Intro::endProgram() {
    ++exitRound;
    endNow();
}

void Intro::closeEvent(QCloseEvent* e) {
    // The title-bar close is "Exit program": it ends the program at once
    // when nothing would be lost, and else asks about the work first.
    e->ignore();
    Image6_MouseUp();
}
