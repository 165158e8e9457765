// A click acts only on the screen it was aimed at: the clicks left over from
// a double or triple click act on nothing of a screen that opened under the
// pointer. The clicks go in as the window system hands them over (the
// platform's own mouse events, at times of its clock set here): Qt makes the
// second press of a pair a double-click and the third a plain press, and the
// window under the pointer takes each, a modal one blocking the others.
//
// A road is walked afresh for every run: once to find the place of the
// clicks (a point of the control clicked under which the screen that opens
// has a control of its own), once to see what one click there does, and once
// for the clicks under test.
//
// A check that fails inside a run ends its clicks and its road, and the test
// function returns at once (RETURN_IF_FAILED): a row fails once, and no loop
// waits on a click that a failed check never made.
#include "TestSupport.h"
#include "core/CoreScreens.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <functional>
#include <optional>

namespace {
// One step of a road: a click on a control of a screen, or text typed into
// it, or the screen minimised by the student through the window manager.
struct Step {
    QString screen, control;
    QString text = {};   // typed into the control
    bool minimise = false;
};
using Road = QList<Step>;   // walked in order

Step typed(const QString& screen, const QString& control, const QString& text) { return {screen, control, text}; }
Step minimised(const QString& screen) { return {screen, {}, {}, true}; }

// Ends the test function once a check inside a helper has failed.
#define RETURN_IF_FAILED()                          \
    do {                                            \
        if (QTest::currentTestFailed()) return;     \
    } while (false)

// The top-level window under a point of the desktop, as the window system
// finds it: the modal window, then the screens from the front, the backdrop
// last.
QWidget* windowAt(QPoint global) {
    QList<QWidget*> front;
    if (QWidget* modal = QApplication::activeModalWidget()) front << modal;
    const QList<Screen*> shown = Screen::frontOrder();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) front << *it;
    front << QApplication::topLevelWidgets();
    for (QWidget* w : front)
        if (w->isVisible() && !w->isMinimized() && !w->testAttribute(Qt::WA_DontShowOnScreen)
            && w->geometry().contains(global))
            return w;
    return nullptr;
}

// The widget under a point of the desktop.
QWidget* widgetAt(QPoint global) {
    QWidget* top = windowAt(global);
    if (!top) return nullptr;
    QWidget* w = top->childAt(top->mapFromGlobal(global));
    return w ? w : top;
}

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// A control that a click acts on: a button, a menu item, a tick box, or one
// that the click puts the focus in (an answer box, a drop-down, a text).
bool actsOnClick(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled()
           && (qobject_cast<const MenuLabel*>(w) || qobject_cast<const PictureButton*>(w)
               || qobject_cast<const QAbstractButton*>(w) || (w->focusPolicy() & Qt::ClickFocus));
}

// "screen.control", the control named by its nearest named parent (the
// inside of a text).
QString nameOf(const QWidget* w) {
    if (!w) return QStringLiteral("nothing");
    const QWidget* named = w;
    while (named->objectName().isEmpty() && !named->isWindow()) named = named->parentWidget();
    return w->window()->objectName() + QLatin1Char('.') + named->objectName();
}

// What the window system does to a window the student minimises: the state
// changes and the window is hidden by the system, while the program has not
// hidden it.
void minimise(QWidget* w) {
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
    QHideEvent hidden;
    QApplication::sendEvent(w, &hidden);
}

// The mouse as the window system works it: the left button pressed or
// released, or the pointer moved, at a point of the desktop and a time of
// its clock (ms), on the window under the pointer. Nothing more once a check
// of the row has failed.
void mouseAt(QPoint global, QEvent::Type type, quint64 time) {
    if (QTest::currentTestFailed()) return;
    QWidget* top = windowAt(global);
    QVERIFY2(top, "no window under the pointer");
    QWindow* window = top->windowHandle();
    QVERIFY(window);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(window, QPointF(top->mapFromGlobal(global)), QPointF(global), held, button, type,
                        Qt::NoModifier, int(time));
}

// A time of the window system's clock well after every one used before.
quint64 laterTime() {
    static quint64 t = 1000000;
    return t += 100000;
}

// The screen in front, as the snapshot tells.
QString inFront(const QString& snapshot) {
    const QString screens = snapshot.section(QStringLiteral("; "), 0, 0);
    return screens.startsWith(QStringLiteral("screens: ")) ? screens.section(QLatin1Char(' '), -1) : QString();
}

// What the program shows and has done, as far as a click can change it.
QString snapshot(const Fakes& fakes) {
    QStringList parts;
    QStringList shown, lit;
    for (Screen* s : Screen::frontOrder()) {
        shown << s->objectName();
        for (MenuLabel* l : s->findChildren<MenuLabel*>())
            if (l->isVisible() && l->looksLit()) lit << nameOf(l);
    }
    parts << QStringLiteral("screens: ") + shown.join(QLatin1Char(' '));
    parts << QStringLiteral("lit: ") + lit.join(QLatin1Char(' '));
    QWidget* modal = QApplication::activeModalWidget();
    parts << QStringLiteral("modal: ") + (modal ? modal->objectName() : QStringLiteral("none"));
    parts << QStringLiteral("popup: ")
                 + (QApplication::activePopupWidget() ? QStringLiteral("up") : QStringLiteral("none"));
    // The controls of the screen in front: where the focus is, what is
    // ticked, chosen, typed or selected.
    if (!shown.isEmpty()) {
        Screen* front = Screen::frontOrder().constLast();
        parts << QStringLiteral("focus: ") + nameOf(front->focusWidget());
        QStringList states;
        for (QWidget* w : front->findChildren<QWidget*>()) {
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
                states << nameOf(b) + (b->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" not ticked"));
            else if (auto* c = qobject_cast<QComboBox*>(w))
                states << nameOf(c) + QStringLiteral(" %1").arg(c->currentIndex());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                states << nameOf(e) + QStringLiteral(" \"%1\" at %2%3")
                                          .arg(e->text())
                                          .arg(e->cursorPosition())
                                          .arg(e->hasSelectedText() ? QStringLiteral(" selected") : QString());
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                states << nameOf(t) + QStringLiteral(" at %1%2").arg(t->textCursor().position())
                                          .arg(t->textCursor().hasSelection() ? QStringLiteral(" selected")
                                                                              : QString());
        }
        parts << states.join(QStringLiteral(", "));
    }
    parts << QStringLiteral("beeps %1, sounds %2, printed %3, save dialogs %4")
                 .arg(fakes.beeper->count)
                 .arg(fakes.sound->played.size())
                 .arg(fakes.printer->events.size())
                 .arg(fakes.savePrompt->asked);
    parts << QStringLiteral("mode %1, paper %2, type %3, level %4, exercise %5, record %6, test %7, section %8, "
                            "task %9, composition %10, answers shown %11, help %12")
                 .arg(S.Mode)
                 .arg(S.Paper)
                 .arg(S.Extype)
                 .arg(S.Level, S.Exnumber)
                 .arg(S.Recno)
                 .arg(S.Testnumber)
                 .arg(S.Section)
                 .arg(S.Comptask)
                 .arg(S.Comptype)
                 .arg(S.Showanswersmode)
                 .arg(S.Helpname);
    return parts.join(QStringLiteral("; "));
}

// Counts the presses and releases that reach a widget (after the window
// handling has judged them). A release goes elsewhere when the press opened
// a popup (a drop-down's list).
class Reached : public QObject {
public:
    int events = 0;
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
            || e->type() == QEvent::MouseButtonRelease)
            ++events;
        return false;
    }
};

// The road walked from the main menu, each of its clicks made as the tests
// make them (no time of the window system), then clicks of the window system
// on the control `opener` of the screen it reaches, at a point of it (its
// middle unless given), pressed at the times `presses` (ms from the first)
// and each released 15 ms after its press. A press that `shifts` moves off
// that point (a hand that trembles) comes there with the pointer.
//
// A modal screen's wait does not return while the screen is up, and a screen
// opened modal for the tests is closed once their driver is done with it: a
// modal screen on the way is worked from within, the rest of the road and of
// the clicks made there (as the window system's queue is read by its loop),
// and what the program shows is taken there. Only a modal opener that the
// first click closes lets its wait end first, as it ends before the window
// system's next press is read.
struct Run {
    Fakes* fakes = nullptr;
    Road road;
    QString openerScreen, opener;
    QPoint at;   // null: the opener's middle
    QList<int> presses;
    QList<QPoint> shifts;               // of each press from `at`; none: all on it
    std::function<QString()> observe;   // once the clicks are made; by default the snapshot

    QRect aimed;            // the opener, on the desktop
    QStringList under;      // what lay under the pointer at each press
    QList<int> reached;     // the presses and releases of each click that reached it
    QString seen;
    bool observed = false;
    qsizetype next = 0;     // the road's next click
    int sent = 0;           // the clicks made
    quint64 start = 0;

    void go() {
        start = laterTime();
        ModalDriver driver([this](Screen* s) {
            if (sent == 0) {
                if (next == road.size() && s->objectName() == openerScreen) {
                    oneClick();
                    if (!s->isVisible()) return;
                }
                proceed();
            } else {
                while (clicking()) oneClick();
            }
            look();
        });
        startTrainerIn(sampleDataDir());
        proceed();
        look();
    }

    // Till every click is made, or a check has failed.
    bool clicking() const { return sent < presses.size() && !QTest::currentTestFailed(); }

    void proceed() {
        while (next < road.size() && !QTest::currentTestFailed()) {
            const Step& step = road.at(next++);
            QWidget* w = child(step.screen, step.minimise ? step.screen : step.control);
            QVERIFY2(w && w->isVisible(), qPrintable("on the road: " + step.screen + "." + step.control));
            if (step.minimise) minimise(w);
            else if (!step.text.isEmpty()) typeInto(w, step.text);
            else click(w);
        }
        while (clicking()) oneClick();
    }

    // Counted as made before anything can fail, so that every call brings
    // the end of the clicks nearer.
    void oneClick() {
        const int click = sent++;
        if (click == 0) {
            QWidget* c = child(openerScreen, opener);
            QVERIFY2(c && c->isVisible(), qPrintable("the opener: " + openerScreen + "." + opener));
            aimed = globalRect(c);
            if (at.isNull()) at = aimed.center();
            // The pointer comes onto the opener, from wherever it was.
            mouseAt(at + QPoint(1, 0), QEvent::MouseMove, start - 20);
            mouseAt(at, QEvent::MouseMove, start - 10);
        }
        const quint64 t = start + quint64(presses.at(click));
        const QPoint p = at + shifts.value(click);
        if (p != at + shifts.value(click - 1)) mouseAt(p, QEvent::MouseMove, t - 5);
        QPointer<QWidget> target = widgetAt(p);
        under << nameOf(target);
        reached << 0;
        Reached counter;
        if (target) target->installEventFilter(&counter);
        // (A modal screen that the release opens makes the clicks left from within.)
        mouseAt(p, QEvent::MouseButtonPress, t);
        mouseAt(p, QEvent::MouseButtonRelease, t + 15);
        if (target) target->removeEventFilter(&counter);
        reached[click] = counter.events;
    }

    void look() {
        if (observed) return;
        observed = true;
        seen = observe ? observe() : snapshot(*fakes);
    }
};

const Road papers = {{"Intro", "lblTest"}};
const Road readingTests = papers + Road{{"Examtype", "Label1"}};
const Road practice = {{"Intro", "lblPrac"}};
const Road multipleChoice = practice + Road{{"Practype", "lblrcmc"}, {"Pracchoice", "Label1"}};
const Road sentences = practice + Road{{"Practype", "lbluesc"}, {"uescchoice", "Label1"}};
const Road textCompletion = practice + Road{{"Practype", "lblueca"}, {"Pracchoice", "Label1"}};
const Road writing = practice + Road{{"Practype", "lblComp"}};
}   // namespace

Q_DECLARE_METATYPE(Step)

class TestClicks : public QObject {
    Q_OBJECT
    TrainerSession session;
    Fakes* fakes = nullptr;

    // The place of the clicks: a point of the opener under which, once it
    // has opened its screen, a control of that screen lies that a click acts
    // on (the one that most of the opener covers).
    struct Place {
        QPoint at;
        QString target;
    };
    std::optional<Place> findPlace(const Road& road, const QString& openerScreen, const QString& opener) {
        fakes = &session.begin();
        std::optional<Place> place;
        Run run{fakes, road, openerScreen, opener, QPoint(), {0}};
        run.observe = [&run, &place]() -> QString {
            QWidget* top = windowAt(run.aimed.center());
            if (!top || top->objectName() == run.openerScreen) return {};
            int best = 0;
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (w->window() != top || !actsOnClick(w)) continue;
                const QRect both = globalRect(w) & run.aimed;
                // The middle of the overlap reaches that control (or its inside).
                QWidget* there = widgetAt(both.center());
                if (both.width() * both.height() <= best || !there || (there != w && !w->isAncestorOf(there)))
                    continue;
                best = both.width() * both.height();
                place = Place{both.center(), nameOf(there)};
            }
            return {};
        };
        run.go();
        session.end();
        return place;
    }

    // The road walked afresh with clicks on the place pressed at those times
    // (each moved by its shift, if any).
    Run clicksOn(const Road& road, const QString& openerScreen, const QString& opener, QPoint at,
                 const QList<int>& presses, const QList<QPoint>& shifts = {}) {
        fakes = &session.begin();
        Run run{fakes, road, openerScreen, opener, at, presses, shifts};
        run.go();
        session.end();
        return run;
    }

    // Where a hand that trembles slips off one of the `openers` onto the
    // window that its click opens over part of it: a point of the opener
    // that the window leaves uncovered, and a shift within the double-click
    // distance that lands on the window.
    struct Edge {
        QString opener;
        QPoint at, shift;
    };
    std::optional<Edge> findEdge(const Road& road, const QString& openerScreen, const QStringList& openers) {
        fakes = &session.begin();
        std::optional<Edge> edge;
        Run run{fakes, road, openerScreen, openers.value(0), QPoint(), {0}};
        run.observe = [&]() -> QString {
            const QWidget* opened = windowAt(run.aimed.center());
            if (!opened || opened->objectName() == openerScreen) return {};
            const int d = QGuiApplication::styleHints()->mouseDoubleClickDistance() - 1;
            const QPoint shifts[] = {{d, 0}, {-d, 0}, {0, d}, {0, -d}};
            for (const QString& name : openers) {
                QWidget* o = child(openerScreen, name);
                if (!o || !o->isVisible()) continue;
                const QRect r = globalRect(o);
                for (int y = r.top(); y <= r.bottom() && !edge; ++y)
                    for (int x = r.left(); x <= r.right() && !edge; ++x) {
                        const QPoint p(x, y);
                        if (windowAt(p) == opened || widgetAt(p) != o) continue;
                        for (const QPoint s : shifts)
                            if (windowAt(p + s) == opened) {
                                edge = Edge{name, p, s};
                                break;
                            }
                    }
                if (edge) break;
            }
            return {};
        };
        run.go();
        session.end();
        return edge;
    }

    static void roads() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("openerScreen");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("opens");   // the screen that one click brings in front

        QTest::newRow("paper list: Reading") << papers << "Examtype" << "Label1" << "Examnumber";
        QTest::newRow("paper list: Writing") << papers << "Examtype" << "Label2" << "Examnumber";
        QTest::newRow("paper list: Use of English") << papers << "Examtype" << "Label3" << "Examnumber";
        QTest::newRow("test list: a test") << readingTests << "Examnumber" << "Label5" << "Examsection";
        QTest::newRow("test list: Back") << readingTests << "Examnumber" << "Quit" << "Examtype";
        QTest::newRow("section menu: Reading, a section")
            << readingTests + Road{{"Examnumber", "Label1"}} << "Examsection" << "Label3" << "rcre";
        QTest::newRow("section menu: Use of English, a section")
            << papers + Road{{"Examtype", "Label3"}, {"Examnumber", "Label1"}} << "Examsection" << "Label4" << "ueec";
        QTest::newRow("section menu: Use of English, drop-downs")
            << papers + Road{{"Examtype", "Label3"}, {"Examnumber", "Label1"}} << "Examsection" << "Label1" << "ueca";
        QTest::newRow("main menu: practice") << Road{} << "Intro" << "lblPrac" << "Practype";
        // The exercise types minimised: a click on the backdrop where the
        // main menu lay brings it back there, under the pointer.
        QTest::newRow("backdrop: the main menu")
            << practice + Road{minimised("Practype")} << "Introback" << "Introback" << "Intro";
        QTest::newRow("practice types: a type") << practice << "Practype" << "lblrcmc" << "Pracchoice";
        QTest::newRow("exercise menu: a missing exercise") << multipleChoice << "Pracchoice" << "lblEx3" << "Error";
        QTest::newRow("exercise menu: Back") << multipleChoice << "Pracchoice" << "Quit" << "Practype";
        QTest::newRow("practice types: writing") << practice << "Practype" << "lblComp" << "compoption";
        QTest::newRow("writing menu: letters") << writing << "compoption" << "lblleta" << "letatitles";
        QTest::newRow("topics: Back") << writing + Road{{"compoption", "lblleta"}} << "letatitles" << "Quit"
                                      << "compoption";
        QTest::newRow("task: write now")
            << writing + Road{{"compoption", "lblleta"}, {"letatitles", "Label1"}} << "showleta" << "imgWritenow"
            << "writetheleta";
        QTest::newRow("task: help") << writing + Road{{"compoption", "lblleta"}, {"letatitles", "Label1"}}
                                    << "showleta" << "Help" << "infocomp";
        QTest::newRow("score dialog: see correct answers")
            << multipleChoice + Road{{"Pracchoice", "lblEx1"}, {"rcmc", "Check"}} << "rc2check" << "seecorrect"
            << "rcmc";
        QTest::newRow("score dialog: try again, drop-downs")
            << textCompletion + Road{{"Pracchoice", "lblEx1"}, {"ueca", "Check"}} << "uecheck" << "tryagain"
            << "ueca";
        QTest::newRow("score dialog: try again, a sentence")
            << sentences + Road{{"uescchoice", "lblEx1"}, typed("uesc", "Text1", "nothing like it had ever been seen"),
                                {"uesc", "Check"}}
            << "uesccheck" << "tryagain" << "uesc";
        QTest::newRow("score dialog: see the wrong answers")
            << textCompletion + Road{{"Pracchoice", "lblEx1"}, {"ueca", "Check"}} << "uecheck" << "seewrong"
            << "ueca";
    }

private slots:
    void cleanup() { session.end(); }

    // A triple click on a control that opens another screen under the
    // pointer acts as one click: the second and third presses reach nothing
    // of the screen that opened, though a control of it lies under them,
    // and the program shows what one click shows. Clicks 150 and 40 ms apart.
    void tripleClickActsOnce_data() { roads(); }
    void tripleClickActsOnce() {
        QFETCH(Road, road);
        QFETCH(QString, openerScreen);
        QFETCH(QString, opener);
        QFETCH(QString, opens);
        const std::optional<Place> place = findPlace(road, openerScreen, opener);
        RETURN_IF_FAILED();
        QVERIFY2(place, "no control of the screen that opens lies under the opener");
        for (const int apart : {150, 40}) {
            const Run once = clicksOn(road, openerScreen, opener, place->at, {0});
            RETURN_IF_FAILED();
            QVERIFY2(inFront(once.seen) == opens, qPrintable(once.seen));
            const Run thrice = clicksOn(road, openerScreen, opener, place->at, {0, apart, 2 * apart});
            RETURN_IF_FAILED();
            // The second and third presses come down on the control of the
            // screen that opened, change nothing and reach nothing of it.
            QCOMPARE(thrice.under, QStringList({openerScreen + "." + opener, place->target, place->target}));
            QCOMPARE(thrice.seen, once.seen);
            QCOMPARE(thrice.reached, QList<int>({2, 0, 0}));
        }
    }

    // A click on the screen that opened, just after the double-click
    // interval, is a click of its own: it does there what a click long
    // after does, which the student sees (a screen opens or closes, the
    // caret or a tick moves, a print or a save dialog comes, an item is
    // chosen).
    void clickAfterTheIntervalActs_data() { roads(); }
    void clickAfterTheIntervalActs() {
        QFETCH(Road, road);
        QFETCH(QString, openerScreen);
        QFETCH(QString, opener);
        const std::optional<Place> place = findPlace(road, openerScreen, opener);
        RETURN_IF_FAILED();
        QVERIFY2(place, "no control of the screen that opens lies under the opener");
        const Run once = clicksOn(road, openerScreen, opener, place->at, {0});
        const Run longAfter = clicksOn(road, openerScreen, opener, place->at, {0, 10000});
        RETURN_IF_FAILED();
        QVERIFY2(longAfter.seen != once.seen, qPrintable("a click on " + place->target + " shows nothing"));

        const int interval = QApplication::doubleClickInterval();
        const Run twice = clicksOn(road, openerScreen, opener, place->at, {0, interval + 1});
        RETURN_IF_FAILED();
        QCOMPARE(twice.under, QStringList({openerScreen + "." + opener, place->target}));
        QCOMPARE(twice.seen, longAfter.seen);
        // The leftovers of a triple click end with the interval too: a click
        // after it, counted from the last of them, acts.
        const Run fourTimes = clicksOn(road, openerScreen, opener, place->at, {0, 100, 200, 200 + interval + 1});
        RETURN_IF_FAILED();
        QCOMPARE(fourTimes.under.value(3), place->target);
        QCOMPARE(fourTimes.reached.mid(0, 3), QList<int>({2, 0, 0}));
        QCOMPARE(fourTimes.seen, longAfter.seen);
    }

    // A triple click whose hand trembles: the second press slips a few
    // pixels off the exercise item onto the message that the first click
    // opened over part of it, the third comes back onto the item. Both are
    // left over: the item that acted is under the third press again, and
    // still it acts once.
    void tremblingTripleClickActsOnce() {
        const QStringList missing = {"lblEx3", "lblEx4", "lblEx5", "lblEx6", "lblEx7", "lblEx8", "lblEx9", "lblEx10"};
        const std::optional<Edge> edge = findEdge(multipleChoice, "Pracchoice", missing);
        RETURN_IF_FAILED();
        QVERIFY2(edge, "no missing exercise lies beside the message it opens");
        const Run once = clicksOn(multipleChoice, "Pracchoice", edge->opener, edge->at, {0});
        RETURN_IF_FAILED();
        QVERIFY2(inFront(once.seen) == QStringLiteral("Error"), qPrintable(once.seen));
        for (const int apart : {150, 40}) {
            const Run thrice = clicksOn(multipleChoice, "Pracchoice", edge->opener, edge->at,
                                        {0, apart, 2 * apart}, {{}, edge->shift, {}});
            RETURN_IF_FAILED();
            QCOMPARE(thrice.under.value(0), "Pracchoice." + edge->opener);
            QVERIFY2(thrice.under.value(1).startsWith(QStringLiteral("Error.")), qPrintable(thrice.under.value(1)));
            QCOMPARE(thrice.under.value(2), "Pracchoice." + edge->opener);
            QCOMPARE(thrice.seen, once.seen);
            QCOMPARE(thrice.reached, QList<int>({2, 0, 0}));
        }
    }

    // Where no other screen opened, quick clicks act as always: a pair on
    // one control (a double-click in a text selects a word, a third press
    // goes on selecting), and quick clicks on a menu's items that stay on
    // the menu.
    void clicksOnTheSameScreenAct() {
        // A triple click on the passage of an exercise: every press reaches
        // it, and it selects.
        fakes = &session.begin();
        Run text{fakes, multipleChoice + Road{{"Pracchoice", "lblEx1"}}, "rcmc", "WebBrowser1", QPoint(),
                 {0, 150, 300}};
        text.go();
        RETURN_IF_FAILED();
        QCOMPARE(text.reached, QList<int>({2, 2, 2}));
        auto* passage = childAs<QTextEdit>("rcmc", "WebBrowser1");
        QVERIFY(passage && passage->textCursor().hasSelection());
        session.end();

        // One level of the exercise menu clicked three times, 150 ms apart:
        // each click reaches it.
        fakes = &session.begin();
        Run level{fakes, multipleChoice, "Pracchoice", "Label3", QPoint(), {0, 150, 300}};
        level.go();
        RETURN_IF_FAILED();
        QCOMPARE(level.reached, QList<int>({2, 2, 2}));
        QCOMPARE(S.Level, QStringLiteral("3"));
        // Another level 150 ms after: it is chosen.
        const QPoint second = globalRect(child("Pracchoice", "Label2")).center();
        mouseAt(second, QEvent::MouseMove, level.start + 400);
        mouseAt(second, QEvent::MouseButtonPress, level.start + 450);
        mouseAt(second, QEvent::MouseButtonRelease, level.start + 465);
        QCOMPARE(S.Level, QStringLiteral("2"));
        session.end();
    }
};

QTEST_MAIN(TestClicks)
#include "tst_clicks.moc"
