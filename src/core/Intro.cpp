#include "Intro.h"
#include "Colors.h"
#include "Holders.h"
#include "Introback.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "Roads.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>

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
void bringTestForward(const Screen* menu) {
    if (!S.Testrunning) return;
    const QList<Screen*> shown = Screen::frontOrder();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        const QString name = (*it)->objectName();
        if (*it == menu || name == QLatin1String("info") || name == QLatin1String("infoprog")) continue;
        (*it)->showModeless();
        return;
    }
}

// Starting the other mode closes its screens: an editor holding text that
// was never saved is brought forward instead, to be saved or left first.
bool refusedForUnsavedWork(int mode) {
    Screen* work = Roads::unsavedOnOtherModes(mode);
    if (!work) return false;
    Roads::refuse(work);
    return true;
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
    // Switching to practice under an open test paper would turn its mode
    // round beneath it; the choice waits until the test has been left.
    if (S.Testrunning || !Screens::hasFactory(QStringLiteral("Practype"))) {
        beep();
        bringTestForward(this);
        return;
    }
    if (refusedForUnsavedWork(1)) return;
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
    if (S.Testrunning || !Screens::hasFactory(QStringLiteral("Examtype"))) {
        beep();
        bringTestForward(this);
        return;
    }
    if (refusedForUnsavedWork(2)) return;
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
    // lose, and stays as it was when the student keeps the work. (A test's
    // own texts are the test's: its leave question speaks for them.)
    Screen* work = Roads::unsavedOnOtherModes(2);
    if (!work && !S.Testrunning) {
        endProgram();
        return;
    }
    QPointer<Intro> self(this);
    auto askAgain = [self] {
        if (self) self->Image6_MouseUp();
        else quitHandler()();
    };
    // The question stands over the work it asks about, not over the menu.
    hide();
    if (work) {
        if (auto* keeper = dynamic_cast<RoadKeeper*>(work)) keeper->askAboutUnsavedWork(askAgain);
        return;
    }
    bringTestForward(this);
    if (!Roads::askToLeaveTest(askAgain)) beep();
}

void Intro::endProgram() {
    hide();
    Screens::destroy(this);
    quitHandler()();
}

void Intro::closeEvent(QCloseEvent* e) {
    // Every window bears the same title, so the title-bar close may well be
    // meant for another one: while a test runs or an editor holds text never
    // saved, it refuses as "practice exercises" and "test papers" do (where
    // "Exit program", chosen on purpose, asks). Else it ends the program, as
    // "Exit program" does.
    e->ignore();
    if (S.Testrunning) {
        beep();
        bringTestForward(this);
        return;
    }
    if (Screen* work = Roads::unsavedWork()) {
        Roads::refuse(work);
        return;
    }
    e->accept();
    endProgram();
}

