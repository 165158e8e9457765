// Windows a student minimises, maximises or double-clicks: a minimised modal
// screen is still open and still belongs to its opener, a road to a minimised
// screen brings it back, a message stays above the screen that opened it, a
// large window stays large on the next screen, and a double-click is no
// click on a button that its first click put under the pointer.
#include "TestSupport.h"
#include "core/CoreScreens.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/WindowHandling.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHideEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstring>

namespace {

Screen* screen(const QString& name) { return Screens::find(name); }

// What the window system does to a window the student minimises: the state
// changes and the window is hidden by the system, while the program has not
// hidden it.
void minimise(Screen* s) {
    s->setWindowState(s->windowState() | Qt::WindowMinimized);
    QHideEvent hidden;
    QApplication::sendEvent(s, &hidden);
}

// Two mouse events as the platform sends them: a press and release on w at
// p (in w's coordinates), or the double-click and release that follow when
// the second press comes at once.
void mouse(QWidget* w, QEvent::Type type, QPoint p, quint64 time) {
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    e.setTimestamp(time);
    QApplication::sendEvent(w, &e);
}
// A double-click at a point of the screen: the first press and release go to
// the control there, the second press and release to what lies there after
// the first click's action.
void doubleClickAt(Screen* s, QPoint p) {
    const quint64 t = gestureTime();
    QWidget* first = s->childAt(p);
    QVERIFY(first);
    mouse(first, QEvent::MouseButtonPress, first->mapFrom(s, p), t);
    mouse(first, QEvent::MouseButtonRelease, first->mapFrom(s, p), t + 60);
    QWidget* second = s->childAt(p);
    QVERIFY(second);
    mouse(second, QEvent::MouseButtonDblClick, second->mapFrom(s, p), t + 120);
    mouse(second, QEvent::MouseButtonRelease, second->mapFrom(s, p), t + 180);
}

// X events as the window system hands them to the program (32 bytes each),
// with the numbers a display would give the names the program reads.
const WindowHandling::X11Names names{131, 301, 302, 303};
QByteArray xEvent(int type) {
    QByteArray e(32, '\0');
    e[0] = char(type);
    return e;
}
void put32(QByteArray& e, int at, quint32 value) { std::memcpy(e.data() + at, &value, sizeof value); }
QByteArray xinputEvent(int deviceEvent) {
    QByteArray e = xEvent(35);   // a generic event ...
    e[1] = char(names.xinput);   // ... of XInput 2
    e[8] = char(deviceEvent);
    return e;
}
QByteArray wmMessage(quint32 window, quint32 what, quint32 time) {
    QByteArray e = xEvent(33);
    e[1] = 32;
    put32(e, 4, window);
    put32(e, 8, names.protocols);
    put32(e, 12, what);
    put32(e, 16, time);
    return e;
}
QByteArray unmapped(quint32 window) {
    QByteArray e = xEvent(18);
    put32(e, 4, window);
    put32(e, 8, window);
    return e;
}
QByteArray propertyNews(quint32 window, quint32 time) {
    QByteArray e = xEvent(28);
    put32(e, 4, window);
    put32(e, 12, time);
    return e;
}
// An X time well after every one handed over before.
quint32 laterXTime() {
    static quint32 t = 100000;
    return t += 100000;
}
void feedX(const QByteArray& event) {
    qintptr result = 0;
    QByteArray copy = event;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", copy.data(), &result);
}

// Ends every modal screen still up after a while, so that a test whose
// modal screen is never closed fails instead of hanging (after a minute: a
// slow machine takes seconds over a row). Bound to an object of the row that
// arms it: left on qApp, it would hide a later test's modal screen.
void watchdog(QObject* row) {
    QTimer::singleShot(60000, row, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isModal() && w->isVisible()) w->hide();
    });
}

}   // namespace

// A bare screen with two picture buttons and two menu items in the same
// places: a click on the first of each hides it and shows the second.
class SwapScreen : public Screen {
    Q_OBJECT
public:
    SwapScreen() {
        auto* c1 = addLabel("c1", "one", QRect(100, 160, 60, 20));
        auto* c2 = addLabel("c2", "two", QRect(100, 160, 60, 20));
        first = addButton("first", QRect(100, 100, 60, 60), c1, 0xDEBFA9);
        second = addButton("second", QRect(100, 100, 60, 60), c2, 0xDEBFA9);
        itemA = addMenuLabel("itemA", "first item", QRect(300, 100, 200, 30));
        itemB = addMenuLabel("itemB", "second item", QRect(300, 100, 200, 30));
        second->hide();
        itemB->hide();
        connect(first, &PictureButton::mouseUp, this, [this] { ++firstClicks; first->hide(); second->show(); });
        connect(second, &PictureButton::mouseUp, this, [this] { ++secondClicks; });
        connect(itemA, &MenuLabel::clicked, this, [this] { ++firstClicks; itemA->hide(); itemB->show(); });
        connect(itemB, &MenuLabel::clicked, this, [this] { ++secondClicks; });
    }
    PictureButton* first;
    PictureButton* second;
    MenuLabel* itemA;
    MenuLabel* itemB;
    int firstClicks = 0, secondClicks = 0;
};

class TestWindows : public QObject {
    Q_OBJECT
    TrainerSession session;

private slots:
    void init() {
        session.begin();
        startTrainerIn(sampleDataDir());
        WindowHandling::setX11Names(names);
    }
    void cleanup() {
        Screen::setModalDriver(nullptr);
        session.end();
    }

    // The blocking modal screens: minimised while the program waits on them,
    // the wait goes on; they belong to the screen that opened them; closed,
    // the screen beneath takes input again.
    void minimisedModalIsStillOpen_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("reading checker") << "rc2check";
        QTest::newRow("use of english checker") << "uecheck";
        QTest::newRow("modal error screen") << "Error";
    }
    void minimisedModalIsStillOpen() {
        QFETCH(QString, road);
        QString opener;
        std::function<void()> open;
        if (road == "rc2check") {
            openPractice("lblrcmc", "lblEx1");
            opener = "rcmc";
            open = [] { click(child("rcmc", "Check")); };
        } else if (road == "uecheck") {
            openPractice("lblueca", "lblEx1");
            opener = "ueca";
            open = [] { click(child("ueca", "Check")); };
        } else {
            click(child("Intro", "lblPrac"));
            opener = "Practype";
            open = [] { showError("Not found", true); };
        }
        Screen* beneath = screen(opener);
        QVERIFY(beneath && beneath->isVisible());
        QApplication::setActiveWindow(beneath);

        bool returned = false, waitedOn = false, owned = false, restored = false;
        QPointer<Screen> modal;
        QObject row;   // the row's timers end with it, fired or not
        QTimer::singleShot(0, &row, [&] {
            modal = qobject_cast<Screen*>(QApplication::activeModalWidget());
            if (!modal) return;
            owned = modal->windowHandle() && modal->windowHandle()->transientParent() == beneath->windowHandle();
            minimise(modal);
            QTimer::singleShot(30, &row, [&] {
                waitedOn = !returned && modal && modal->isVisible() && modal->isModal();
                // The student finds it again, then closes it from its title bar.
                if (modal) modal->showModeless();
                restored = modal && !modal->isMinimized();
                if (modal) modal->close();
                if (modal && modal->isVisible()) modal->hide();
            });
        });
        watchdog(&row);
        open();
        returned = true;
        QVERIFY2(modal, "no modal screen came up");
        QVERIFY(owned);
        QVERIFY(waitedOn);
        QVERIFY(restored);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(beneath->isVisible() && beneath->isEnabled());
    }

    // A click on a screen that a minimised modal screen blocks brings the
    // modal one back to the front.
    void blockedScreenBringsItsModalBack() {
        chooseTestPaper(1, 1);
        Screen* menu = screen("Examsection");
        QVERIFY(menu && menu->isVisible() && menu->isModal());
        minimise(menu);
        QVERIFY(menu->isMinimized());
        Screen* back = screen("Introback");
        QApplication::setActiveWindow(back);
        QTRY_VERIFY(!menu->isMinimized());
        QCOMPARE(Screen::frontOrder().constLast(), menu);
    }

    // On the desktop a press on a blocked screen (a click, or a key on a
    // screen reached with Alt+Tab), or the window manager's close or focus
    // sent to it when the student turns to it, reaches the program only as
    // the window system's event: that too brings the modal window back, a
    // screen of ours or Qt's file dialog.
    void pressOnABlockedScreenBringsItsModalBack_data() {
        QTest::addColumn<QByteArray>("press");
        QTest::addColumn<bool>("fileDialog");
        const quint32 t = laterXTime();
        for (bool dialog : {false, true}) {
            const char* who = dialog ? "file dialog" : "section menu";
            QTest::addRow("%s, core press", who) << xEvent(4) << dialog;
            QTest::addRow("%s, XInput 2 press", who) << xinputEvent(4) << dialog;
            QTest::addRow("%s, title-bar close", who) << wmMessage(1, names.deleteWindow, t) << dialog;
            QTest::addRow("%s, focus handed over", who) << wmMessage(1, names.takeFocus, t) << dialog;
        }
        QTest::newRow("section menu, core key") << xEvent(2) << false;
        QTest::newRow("section menu, XInput 2 key") << xinputEvent(2) << false;
    }
    void pressOnABlockedScreenBringsItsModalBack() {
        QFETCH(QByteArray, press);
        QFETCH(bool, fileDialog);
        chooseTestPaper(1, 1);
        Screen* menu = screen("Examsection");
        QVERIFY(menu && menu->isModal());
        QWidget* modal = menu;
        std::unique_ptr<QFileDialog> files;
        if (fileDialog) {
            // As a save shows it: a child of the screen, modal to the whole program.
            files = std::make_unique<QFileDialog>(menu);
            files->setOption(QFileDialog::DontUseNativeDialog);
            files->setWindowModality(Qt::ApplicationModal);
            files->show();
            QCOMPARE(QApplication::activeModalWidget(), files.get());
            modal = files.get();
        }
        QCoreApplication::processEvents();   // the screens settled on the desktop
        modal->setWindowState(modal->windowState() | Qt::WindowMinimized);
        QVERIFY(modal->isMinimized());
        feedX(xEvent(5));   // a button released: no press
        QCoreApplication::processEvents();
        QVERIFY(modal->isMinimized());
        feedX(press);
        QTRY_VERIFY(!modal->isMinimized());
        if (!fileDialog) QCOMPARE(Screen::frontOrder().constLast(), menu);
    }

    // The key that brings a minimised modal screen back does nothing else on
    // it: its key code, read from the XInput 2 event, tells its own press
    // and release apart from the next key, which works as ever.
    void keyThatBringsAModalBackDoesNothingElse() {
        chooseTestPaper(1, 1);
        Screen* menu = screen("Examsection");
        QVERIFY(menu && menu->isModal());
        QApplication::setActiveWindow(menu);
        QWidget* lit = menu->focusWidget();
        QVERIFY(lit);
        QCoreApplication::processEvents();
        menu->setWindowState(menu->windowState() | Qt::WindowMinimized);
        const quint32 returnKey = 36;   // Return's X key code on a PC keyboard
        QByteArray key = xinputEvent(2);
        put32(key, 16, returnKey);
        feedX(key);
        QTRY_VERIFY(!menu->isMinimized());
        auto send = [&](QEvent::Type type) {
            QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, returnKey, 0, 0, QStringLiteral("\r"));
            QApplication::sendEvent(lit, &e);
        };
        auto* item = qobject_cast<MenuLabel*>(lit);
        QVERIFY(item);
        QSignalSpy chosen(item, &MenuLabel::clicked);
        const bool litBefore = item->looksLit();
        send(QEvent::KeyPress);
        send(QEvent::KeyRelease);
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(item->looksLit(), litBefore);
        // The next Return fires the item (lighting it first where it shows nothing).
        for (int i = 0; i < 2 && chosen.isEmpty(); ++i) {
            send(QEvent::KeyPress);
            send(QEvent::KeyRelease);
        }
        QCOMPARE(chosen.count(), 1);
    }

    // When a window leaves the desktop the window manager hands the focus to
    // another one by itself, at the time it left: that is no act of the
    // student, and the minimised modal screen stays down; nor is any other
    // message of the window manager's. A hand-over later is the student's.
    void windowManagersOwnHandOverLeavesItDown() {
        chooseTestPaper(1, 1);
        Screen* menu = screen("Examsection");
        QVERIFY(menu && menu->isModal());
        QCoreApplication::processEvents();   // the screens settled on the desktop
        menu->setWindowState(menu->windowState() | Qt::WindowMinimized);
        const quint32 t = laterXTime(), left = 42;
        feedX(unmapped(left));
        feedX(propertyNews(left, t));
        feedX(wmMessage(1, names.takeFocus, t + 1));
        feedX(wmMessage(1, names.protocols + 100, t + 2000));   // a ping, say
        QTest::qWait(50);
        QVERIFY(menu->isMinimized());
        feedX(wmMessage(1, names.takeFocus, t + 2000));
        QTRY_VERIFY(!menu->isMinimized());
    }

    // A window manager that stamps its hand-over with the last time it heard
    // of (a task bar's request that came with none) may send, well after the
    // window left, the very time it left: still the student's act.
    void handOverLongAfterWithTheTimeItLeft() {
        chooseTestPaper(1, 1);
        Screen* menu = screen("Examsection");
        QVERIFY(menu && menu->isModal());
        QCoreApplication::processEvents();
        menu->setWindowState(menu->windowState() | Qt::WindowMinimized);
        const quint32 t = laterXTime(), left = 42;
        feedX(unmapped(left));
        feedX(propertyNews(left, t));
        QTest::qWait(600);
        QVERIFY(menu->isMinimized());
        feedX(wmMessage(1, names.takeFocus, t));
        QTRY_VERIFY(!menu->isMinimized());
    }

    // Back on the section menu, Enter opens the section the menu shows lit.
    void sectionMenuEnterOpensTheLitSection() {
        chooseTestPaper(1, 1);
        click(child("Examsection", "Label3"));
        QVERIFY(screenVisible("rcre"));
        click(child("rcre", "Quit"));
        Screen* menu = screen("Examsection");
        QVERIFY(menu && menu->isVisible());
        QApplication::setActiveWindow(menu);
        QCOMPARE(menu->focusWidget(), child("Examsection", "Label3"));
        QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
        QVERIFY(screenVisible("rcre"));
    }

    // Roads that show a screen that exists minimised bring it back.
    void roadsRestoreAMinimisedScreen() {
        // The type menu minimised; "Menu" and "practice exercises" again.
        click(child("Intro", "lblPrac"));
        Screen* types = screen("Practype");
        minimise(types);
        click(child("Introback", "Label3"));
        QVERIFY(screenVisible("Intro"));
        click(child("Intro", "lblPrac"));
        QVERIFY(!types->isMinimized());
        QCOMPARE(Screen::frontOrder().constLast(), types);

        // Back on a level menu or a sentence chooser leads to the type menu,
        // minimised or not.
        for (const char* type : {"lblrcre", "lbluesc"}) {
            click(child("Practype", type));
            Screen* chooser = Screen::frontOrder().constLast();
            QVERIFY(chooser && chooser != types);
            minimise(types);
            click(child(chooser->objectName(), "Quit"));
            QVERIFY(!types->isMinimized());
            QCOMPARE(Screen::frontOrder().constLast(), types);
        }

        // The main menu minimised: a click on the backdrop brings it back.
        click(child("Introback", "Label3"));
        Screen* intro = screen("Intro");
        minimise(intro);
        click(screen("Introback"));
        QVERIFY(!intro->isMinimized());
        QCOMPARE(Screen::frontOrder().constLast(), intro);

        // Nothing would bring the backdrop back: it does not stay minimised.
        Screen* back = screen("Introback");
        minimise(back);
        QTRY_VERIFY(!back->isMinimized());
        QVERIFY(back->isVisible());
    }

    // While a test runs the main menu refuses practice and test papers with a
    // beep, and brings back the test's screen, minimised or not.
    void refusedItemsBringTheTestBack_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("practice exercises") << "lblPrac";
        QTest::newRow("test papers") << "lblTest";
    }
    void refusedItemsBringTheTestBack() {
        QFETCH(QString, item);
        Fakes& fakes = installFakes();
        chooseTestPaper(1, 1);
        click(child("Examsection", "Label2"));
        Screen* section = screen("rcmc");
        QVERIFY(section && section->isVisible());
        minimise(section);
        click(child("Introback", "Label3"));
        QVERIFY(screenVisible("Intro"));
        const int beeps = fakes.beeper->count;
        click(child("Intro", item));
        QCOMPARE(fakes.beeper->count, beeps + 1);
        QVERIFY(S.Testrunning);
        QVERIFY(!section->isMinimized());
        QCOMPARE(Screen::frontOrder().constLast(), section);
    }

    // The save question minimised while its editor stays on the desktop (a
    // window manager that minimises them apart, or none): a press or a key
    // on the editor brings the question back in front of it, and the press
    // or key still works in the editor, which keeps the focus.
    void pressOrKeyOnTheEditorBringsItsQuestionBack_data() {
        QTest::addColumn<bool>("press");
        QTest::newRow("press") << true;
        QTest::newRow("key") << false;
    }
    void pressOrKeyOnTheEditorBringsItsQuestionBack() {
        QFETCH(bool, press);
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblComp"));
        click(child("compoption", "lblleta"));
        click(child("letatitles", "Label1"));
        click(child("showleta", "imgWritenow"));
        Screen* editor = screen("writetheleta");
        auto* answer = childAs<QPlainTextEdit>("writetheleta", "Text2");
        QVERIFY(editor && answer && editor->isVisible());
        typeInto(answer, "Dear Sir");
        click(child("writetheleta", "Quit"));
        Screen* question = screen("savethecomp");
        QVERIFY(question && question->isVisible() && !question->isModal());
        minimise(question);
        QApplication::setActiveWindow(editor);
        answer->setFocus();
        QVERIFY(question->isMinimized());
        if (press) {
            // At the start of the text: the next key goes in front of it.
            QTest::mouseClick(answer->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(!question->isMinimized());
            QTest::keyClicks(answer, "I ");
            QCOMPARE(answer->toPlainText(), QStringLiteral("I Dear Sir"));
        } else {
            QTest::keyClicks(answer, " or");
            QVERIFY(!question->isMinimized());
            QCOMPARE(answer->toPlainText(), QStringLiteral("Dear Sir or"));
        }
        QVERIFY(question->isVisible());
        QCOMPARE(Screen::frontOrder().constLast(), question);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(editor));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
    }

    // A minimised screen shown again keeps its maximised state.
    void restoredKeepsMaximised() {
        click(child("Intro", "lblPrac"));
        Screen* types = screen("Practype");
        types->setWindowState(Qt::WindowMaximized);
        minimise(types);
        types->showModeless();
        QVERIFY(!types->isMinimized());
        QVERIFY(types->isMaximized());
    }

    // A message opened while its screen is being shown stands above it: the
    // error-correction screen whose record names no file.
    void messageStaysAboveItsScreen() {
        FixtureDir dir;
        dir.copyFrom(sampleDataDir(), {"pracueec.dat"});
        QVERIFY(blankFirstFileName(dir.path() + "pracueec.dat"));
        session.end();
        session.begin();
        startTrainerIn(dir.path());
        openPractice("lblueec", "lblEx1");
        QVERIFY(screenVisible("ueec"));
        QVERIFY(screenVisible("Error"));
        QCOMPARE(S.Errortext, QStringLiteral("No file name"));
        const QList<Screen*> order = Screen::frontOrder();
        QCOMPARE(order.constLast(), screen("Error"));
        QVERIFY(order.indexOf(screen("ueec")) >= 0);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(screen("Error")));
        // It belongs to the exercise, so that the window manager keeps it there.
        QWindow* message = screen("Error")->windowHandle();
        QVERIFY(message && screen("ueec")->windowHandle());
        QCOMPARE(message->transientParent(), screen("ueec")->windowHandle());
    }

    // A maximised or full-screen window hands its state to the next screen,
    // as a resized one hands on its size; a normal one hands on normal.
    void largeWindowStaysLarge_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void largeWindowStaysLarge() {
        QFETCH(int, state);
        const auto large = Qt::WindowStates(state);
        screen("Intro")->setWindowState(large);
        click(child("Intro", "lblPrac"));
        Screen* types = screen("Practype");
        QCOMPARE(types->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), large);
        click(child("Practype", "lblrcmc"));
        QCOMPARE(screen("Pracchoice")->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), large);
        // Back to normal: the main menu comes back normal.
        screen("Pracchoice")->setWindowState(Qt::WindowNoState);
        click(child("Pracchoice", "Quit"));
        types->setWindowState(Qt::WindowNoState);
        click(child("Practype", "Quit"));
        QVERIFY(screenVisible("Intro"));
        QCOMPARE(screen("Intro")->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowStates());
    }

    // A large screen left by its way out leaves the screen it uncovers large.
    void uncoveredScreenTakesTheLargeState() {
        click(child("Intro", "lblPrac"));
        Screen* types = screen("Practype");
        QVERIFY(!types->isMaximized());
        click(child("Practype", "lblrcmc"));
        screen("Pracchoice")->setWindowState(Qt::WindowMaximized);
        click(child("Pracchoice", "Quit"));
        QVERIFY(!Screens::find("Pracchoice") && types->isVisible());
        QVERIFY(types->isMaximized());
    }

    // The second press of a double-click is no click on a control that the
    // first click put under the pointer; on the same control it is.
    void doubleClickOnlyWhereItBegan() {
        auto* s = new SwapScreen;
        s->showModeless();
        doubleClickAt(s, s->first->geometry().center());
        QCOMPARE(s->firstClicks, 1);
        QCOMPARE(s->secondClicks, 0);
        doubleClickAt(s, s->second->geometry().center());
        QCOMPARE(s->secondClicks, 2);   // a double-click on one button is two clicks

        doubleClickAt(s, s->itemA->geometry().center());
        QCOMPARE(s->firstClicks, 2);
        QCOMPARE(s->secondClicks, 2);
        delete s;
    }

    // Sentence practice: a double-click on Continue after "See correct
    // answer" moves on once and checks nothing.
    void doubleClickOnContinue() {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lbluesc"));
        click(child("uescchoice", "lblEx1"));
        Screen* practice = screen("uesc");
        QVERIFY(practice && practice->isVisible());
        typeInto(child("uesc", "Text1"), "nothing like it");
        click(child("uesc", "Check"));
        QVERIFY(screenVisible("uesccheck"));
        click(child("uesccheck", "seecorrect"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* next = child("uesc", "continue");
        QVERIFY(next && next->isVisible());
        const QString score = childAs<QLabel>("uesc", "lblScore")->text();
        const int item = S.Itemcount;
        doubleClickAt(practice, next->geometry().center());
        QCOMPARE(S.Itemcount, item + 1);
        QVERIFY(child("uesc", "Check")->isVisible());
        QVERIFY(!Screens::find("uesccheck"));
        QCOMPARE(childAs<QLabel>("uesc", "lblScore")->text(), score);
    }

    // An exercise chosen with a double-click whose second press falls on the
    // backdrop (the menu has gone, the exercise not yet there): the main menu
    // stays where it was, and the exercise in front. A double-click begun on
    // the backdrop still brings the main menu.
    void secondPressOnTheBackdrop() {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcre"));
        QWidget* item = child("Pracchoice", "lblEx1");
        QVERIFY(item);
        const quint64 t = gestureTime();
        const QPoint p = item->rect().center();
        mouse(item, QEvent::MouseButtonPress, p, t);
        mouse(item, QEvent::MouseButtonRelease, p, t + 60);
        Screen* exercise = screen("rcre");
        QVERIFY(exercise && exercise->isVisible());
        Screen* back = screen("Introback");
        mouse(back, QEvent::MouseButtonDblClick, QPoint(300, 200), t + 120);
        mouse(back, QEvent::MouseButtonRelease, QPoint(300, 200), t + 180);
        QVERIFY(!screenVisible("Intro"));
        QCOMPARE(Screen::frontOrder().constLast(), exercise);

        mouse(back, QEvent::MouseButtonPress, QPoint(300, 200), t + 2000);
        mouse(back, QEvent::MouseButtonRelease, QPoint(300, 200), t + 2060);
        QVERIFY(screenVisible("Intro"));
        QCOMPARE(Screen::frontOrder().constLast(), screen("Intro"));
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
