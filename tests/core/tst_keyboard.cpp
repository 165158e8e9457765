// The trainer with the keyboard alone: Escape is the title-bar close, Tab
// reaches every picture button and shows it, Enter and Space fire it, and a
// window's first focus shows no ring.
#include "TestSupport.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Intro.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>
#include <algorithm>
#include <QDir>
#include <QLabel>
#include <QWindow>
#include <QMap>
#include <QTest>

namespace {

Screen* screen(const QString& name) { return Screens::find(name); }

// A key as the platform gives it: to the control that has the focus.
void key(Screen* s, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != s) target = s;
    QTest::keyClick(target, Qt::Key(k), m);
}

// The screen made the active window, as a click on it would; activations
// the offscreen platform still holds are delivered first.
void activate(Screen* s) {
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(s);
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != s) QApplication::setActiveWindow(s);
}

// The sentence verdict after a wrong answer (non-blocking modal).
Screen* wrongVerdict() {
    click(child("Intro", "lblPrac"));
    click(child("Practype", "lbluesc"));
    click(child("uescchoice", "lblEx1"));
    typeInto(child("uesc", "Text1"), "nothing like it");
    click(child("uesc", "Check"));
    return screen("uesccheck");
}

// The sentence verdict after a right answer (Sentence Conversion, or Word
// Formation for "uewb").
Screen* rightVerdict(const QString& type = QStringLiteral("uesc")) {
    click(child("Intro", "lblPrac"));
    click(child("Practype", "lbl" + type));
    click(child(type + "choice", "lblEx1"));
    typeInto(child(type, "Text1"),
             type == QLatin1String("uesc") ? S.Alternatives[S.Recno][1] : S.Itemanswer1[S.Recno]);
    click(child(type, "Check"));
    return screen("uesccheck");
}

// The review of a series, its last question answered right.
Screen* review(const QString& type) {
    Screen* verdict = rightVerdict(type);
    S.Numquestions = S.Itemcount;
    click(verdict->findChild<QWidget*>("continue"));
    click(child("uescfinalscore", "continue"));
    return screen(type + "review");
}

// Clicks each control (screen, name) in turn; the screen up at the end.
Screen* clickThrough(std::initializer_list<std::pair<const char*, const char*>> steps, const char* end) {
    for (const auto& [on, control] : steps) click(child(on, control));
    return screen(end);
}

// Roads from the main menu to a screen that is up at the end of them.
using Road = std::function<Screen*()>;
const QMap<QString, Road>& roads() {
    static const QMap<QString, Road> r = {
        {"main menu", [] { return screen("Intro"); }},
        {"type menu", [] { click(child("Intro", "lblPrac")); return screen("Practype"); }},
        {"error screen", [] {
             click(child("Intro", "lblPrac"));
             click(child("Practype", "lblrcmc"));
             click(child("Pracchoice", "lblEx10"));   // no such exercise in the sample content
             return screen("Error");
         }},
        {"about screen", [] { click(child("Intro", "lblAboutprog")); return screen("infoprog"); }},
        {"help screen", [] { click(child("Intro", "lblAbout")); return screen("info"); }},
        {"level menu", [] {
             click(child("Intro", "lblPrac"));
             click(child("Practype", "lblrcmc"));
             return screen("Pracchoice");
         }},
        {"exercise", [] { openPractice("lblrcmc", "lblEx1"); return screen("rcmc"); }},
        {"exercise, load error", [] { openPractice("lblrcmc", "lblEx1"); return screen("rcmc"); }},
        {"paper menu", [] { click(child("Intro", "lblTest")); return screen("Examtype"); }},
        {"test list", [] {
             click(child("Intro", "lblTest"));
             click(child("Examtype", "Label1"));
             return screen("Examnumber");
         }},
        {"section menu", [] { chooseTestPaper(1, 1); return screen("Examsection"); }},
        // The Writing paper's menu of its two parts, back from Part 1.
        {"writing part menu", [] {
             chooseTestPaper(2, 1);
             return clickThrough({{"Examsection", "Label2"}, {"showleta", "imgWritenow"}, {"writetheleta", "Quit"}},
                                 "Examsection");
         }},
        {"reading test", [] {
             chooseTestPaper(1, 1);
             return clickThrough({{"Examsection", "Label2"}}, "rcmc");
         }},
        {"exit question", [] {
             chooseTestPaper(1, 1);
             click(child("Examsection", "Quit"));
             return screen("Examexit");
         }},
        {"sentence verdict", [] { return wrongVerdict(); }},
        {"sentence verdict, right", [] { return rightVerdict(); }},
        {"sentence final score", [] {
             Screen* verdict = rightVerdict();
             S.Numquestions = S.Itemcount;   // the last question of the series
             click(verdict->findChild<QWidget*>("continue"));
             return screen("uescfinalscore");
         }},
        {"main menu after About",
         [] { return clickThrough({{"Intro", "lblAboutprog"}, {"infoprog", "Quit"}}, "Intro"); }},
        {"main menu after practice", [] { return clickThrough({{"Intro", "lblPrac"}, {"Practype", "Quit"}}, "Intro"); }},
        {"main menu after test papers",
         [] { return clickThrough({{"Intro", "lblTest"}, {"Examtype", "Quit"}}, "Intro"); }},
        // Exercise 1 done, then one the content lacks.
        {"level menu after Not found", [] {
             openPractice("lblrcmc", "lblEx1");
             return clickThrough({{"rcmc", "Quit"}, {"Pracchoice", "lblEx10"}, {"Error", "imgContinue"}}, "Pracchoice");
         }},
        {"level menu after an exercise", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblrcmc"}, {"Pracchoice", "Label2"},
                                  {"Pracchoice", "lblEx1"}, {"rcmc", "Quit"}},
                                 "Pracchoice");
         }},
        {"writing types after a subject", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"},
                                  {"seecomptitle", "Quit"}},
                                 "compoption");
         }},
        {"writing types after a subject, by keys", [] {
             Screen* menu = clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}}, "compoption");
             activate(menu);
             for (int k = 0; k < 20 && QApplication::focusWidget() != child("compoption", "lblnar"); ++k)
                 key(menu, Qt::Key_Tab);
             key(menu, Qt::Key_Return);
             activate(screen("seecomptitle"));
             key(screen("seecomptitle"), Qt::Key_Escape);
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             return menu;
         }},
        // Chosen, left open behind the main menu, and shown again from the type menu.
        {"writing types shown again", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"},
                                  {"Introback", "Label3"}, {"Intro", "lblPrac"}, {"Practype", "lblComp"}},
                                 "compoption");
         }},
        {"test paper score", [] {
             chooseTestPaper(1, 1);
             S.Sectiondone[2] = true;   // a section done: the paper can be scored
             return clickThrough({{"Examsection", "Check"}}, "Examsection");
         }},
        {"sentence test", [] {
             chooseTestPaper(3, 1);
             click(child("Examsection", "Label3"));
             return screen("uescexam");
         }},
        {"level menu after exercise 2", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblrcmc"}, {"Pracchoice", "lblEx2"},
                                  {"rcmc", "Quit"}},
                                 "Pracchoice");
         }},
        {"sentence review", [] { return review("uesc"); }},
        {"word formation review", [] { return review("uewb"); }},
        {"word formation chooser after an exercise", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lbluewb"}, {"uewbchoice", "Label2"},
                                  {"uewbchoice", "lblEx1"}, {"uewb", "Quit"}},
                                 "uewbchoice");
         }},
        {"sentence chooser", [] { return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lbluesc"}}, "uescchoice"); }},
        {"sentence chooser after an exercise", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lbluesc"}, {"uescchoice", "Label2"},
                                  {"uescchoice", "lblEx1"}, {"uesc", "Quit"}},
                                 "uescchoice");
         }},
        {"word formation chooser",
         [] { return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lbluewb"}}, "uewbchoice"); }},
        {"writing types", [] { return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}}, "compoption"); }},
        {"topic menu", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"}},
                                 "letatitles");
         }},
        {"letter task", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"},
                                  {"letatitles", "Label1"}},
                                 "showleta");
         }},
        {"letter editor", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"},
                                  {"letatitles", "Label1"}, {"showleta", "imgWritenow"}},
                                 "writetheleta");
         }},
        {"composition editor", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"},
                                  {"seecomptitle", "Writenow"}},
                                 "writethecomp");
         }},
        {"writing help", [] { return clickThrough({{"Intro", "lblAbout"}, {"info", "Label5"}}, "infocomp"); }},
        {"writing help from an editor", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"},
                                  {"seecomptitle", "Writenow"}, {"writethecomp", "Help"}},
                                 "infocomp");
         }},
        {"samples menu", [] {
             return clickThrough({{"Intro", "lblAbout"}, {"info", "Label5"}, {"infocomp", "Label10"}},
                                 "compoptionsample");
         }},
        {"samples menu after a type", [] {
             return clickThrough({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"},
                                  {"seecomptitle", "Writenow"}, {"writethecomp", "Help"}, {"infocomp", "Label10"}},
                                 "compoptionsample");
         }},
        {"paper menu after the test list", [] {
             return clickThrough({{"Intro", "lblTest"}, {"Examtype", "Label3"}, {"Examnumber", "Quit"}}, "Examtype");
         }},
        {"sample compositions", [] {
             return clickThrough({{"Intro", "lblAbout"}, {"info", "Label5"}, {"infocomp", "Label10"},
                                  {"compoptionsample", "lblnar"}},
                                 "compsamples");
         }},
        {"composition paper", [] {
             chooseTestPaper(2, 1);
             return clickThrough({{"Examsection", "Label4"}}, "seecomptitlex");
         }},
        {"composition editor, test", [] {
             chooseTestPaper(2, 1);
             return clickThrough({{"Examsection", "Label4"}, {"seecomptitlex", "Writenow"}}, "writethecomp");
         }},
    };
    return r;
}

// The trainer started on the sample content; for a load error, on a copy of
// it without the Multiple choice texts.
struct Sample {
    std::unique_ptr<FixtureDir> copy;
    explicit Sample(const QString& road) {
        if (!road.contains(QLatin1String("load error"))) {
            startTrainerIn(sampleDataDir());
            return;
        }
        copy = std::make_unique<FixtureDir>();
        QStringList kept = QDir(sampleDataDir()).entryList(QDir::Files);
        kept.removeIf([](const QString& n) { return n.startsWith(QLatin1String("rcmc")); });
        copy->copyFrom(sampleDataDir(), kept);
        startTrainerIn(copy->path());
    }
};

// The screens on show, by name, and the shared state the ways out touch.
QString snapshot() {
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<Screen*>(w);
        if (s && s->isVisible() && !s->testAttribute(Qt::WA_DontShowOnScreen)) shown << s->objectName();
    }
    shown.sort();
    return shown.join(' ') + QStringLiteral(" | Testrunning=%1 Mode=%2 Extype=%3")
                                   .arg(S.Testrunning).arg(S.Mode).arg(S.Extype);
}


// Takes the road and makes its screen the active window; nullptr when the
// road ends on no screen.
Screen* openActive(const QString& road);


Screen* openActive(const QString& road) {
    Screen* s = roads()[road]();
    if (!s || !s->isVisible()) return nullptr;
    activate(s);
    return s;
}

bool readOnlyText(const QWidget* w) {
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->isReadOnly();
    return false;
}

// The control, which has the focus, looks otherwise than once Tab has moved
// the focus on: its picture in the window with the focus and without.
bool showsItsFocus(Screen* s, QWidget* w) {
    if (QApplication::focusWidget() != w) return false;
    const QImage focused = w->grab().toImage();
    key(s, Qt::Key_Tab);
    if (QApplication::focusWidget() == w) return false;
    return w->grab().toImage() != focused;
}

QList<PictureButton*> visibleButtons(Screen* s) {
    QList<PictureButton*> out;
    for (auto* b : s->findChildren<PictureButton*>())
        if (b->isVisibleTo(s)) out << b;
    return out;
}

// Tabs round the screen until `wanted` has the focus (nullptr: once round);
// returns the buttons that showed their ring on the way.
QSet<PictureButton*> tabRound(Screen* s, PictureButton* wanted = nullptr) {
    QSet<PictureButton*> ringed;
    const int stops = int(s->findChildren<QWidget*>().size()) + 2;
    for (int k = 0; k < stops; ++k) {
        key(s, Qt::Key_Tab);
        auto* b = qobject_cast<PictureButton*>(QApplication::focusWidget());
        if (b && b->showsFocusRing()) ringed << b;
        if (wanted && b == wanted) break;
    }
    return ringed;
}

}   // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
    TrainerSession session;
    Fakes* fakes = nullptr;

private slots:
    void init() { fakes = &session.begin(); }
    void cleanup() {
        Screen::setModalDriver(nullptr);
        session.end();
    }

    // On every screen that takes Escape, Escape ends exactly where the
    // title-bar close does: the same screens up, the same question asked,
    // the same test state.
    void escapeIsTheTitleBarClose_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("after");   // a screen that must be up afterwards
        QTest::addColumn<QString>("gone");    // and one that must not
        QTest::newRow("error screen") << "error screen" << "Pracchoice" << "Error";
        QTest::newRow("section menu asks") << "section menu" << "Examexit" << "";
        QTest::newRow("test list back to the papers") << "test list" << "Examtype" << "Examnumber";
        QTest::newRow("exit question returns") << "exit question" << "Examsection" << "Examexit";
        QTest::newRow("sentence verdict tries again") << "sentence verdict" << "uesc" << "uesccheck";
        QTest::newRow("exercise after a load error") << "exercise, load error" << "Pracchoice" << "rcmc";
    }
    void escapeIsTheTitleBarClose() {
        QFETCH(QString, road);
        QFETCH(QString, after);
        QFETCH(QString, gone);
        QString byEscape, byClose;
        for (bool escape : {true, false}) {
            session.end();
            session.begin();
            Sample sample(road);
            Screen* s = roads()[road]();
            QVERIFY2(s && s->isVisible(), qPrintable(road));
            QVERIFY(s->takesEscape());
            activate(s);
            if (escape) key(s, Qt::Key_Escape);
            else s->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(screenVisible(after), qPrintable(snapshot()));
            if (!gone.isEmpty()) QVERIFY2(!screenVisible(gone), qPrintable(snapshot()));
            (escape ? byEscape : byClose) = snapshot();
        }
        QCOMPARE(byEscape, byClose);
    }

    // Leaving a test by the keyboard: Escape on the section menu asks,
    // "Exit test" leaves it, Escape on the test list goes back to the papers,
    // and from the main menu practice opens again.
    void leaveATestByKeyboard() {
        Sample sample("section menu");
        Screen* menu = roads()["section menu"]();
        activate(menu);
        key(menu, Qt::Key_Escape);
        QVERIFY(S.Testrunning);
        QVERIFY(screenVisible("Examexit"));
        auto* exitTest = childAs<PictureButton>("Examexit", "imgQuit");
        activate(screen("Examexit"));
        tabRound(screen("Examexit"), exitTest);
        QVERIFY2(exitTest->showsFocusRing(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("none")));
        key(screen("Examexit"), Qt::Key_Return);
        QVERIFY(!S.Testrunning);
        QVERIFY(screenVisible("Examnumber"));
        activate(screen("Examnumber"));
        key(screen("Examnumber"), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screenVisible("Examtype"));
        click(child("Examtype", "Quit"));
        QVERIFY(screenVisible("Intro"));
        click(child("Intro", "lblPrac"));
        QVERIFY(screenVisible("Practype"));
    }

    // The blocking result dialog: Escape inside its wait is its close too.
    void escapeOnTheBlockingCheckerIsItsClose() {
        QString byEscape, byClose;
        for (bool escape : {true, false}) {
            session.end();
            session.begin();
            Sample sample("exercise");
            openPractice("lblrcmc", "lblEx1");
            typeInto(child("rcmc", "Text1"), "Z");
            ModalDriver driver([escape](Screen* d) {
                activate(d);
                if (escape) key(d, Qt::Key_Escape);
                else d->close();
            });
            click(child("rcmc", "Check"));
            QCOMPARE(driver.names, QStringList{"rc2check"});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            (escape ? byEscape : byClose) = snapshot();
        }
        QCOMPARE(byEscape, byClose);
    }

    // Every visible picture button is reached with Tab and shows its ring.
    void tabReachesEveryButton_data() {
        QTest::addColumn<QString>("road");
        for (const char* r : {"main menu", "type menu", "error screen", "about screen", "help screen", "exercise",
                              "exercise, load error", "paper menu", "test list", "section menu", "exit question",
                              "sentence verdict"})
            QTest::newRow(r) << QString(r);
    }
    void tabReachesEveryButton() {
        QFETCH(QString, road);
        Sample sample(road);
        Screen* s = openActive(road);
        QVERIFY(s);
        const QList<PictureButton*> buttons = visibleButtons(s);
        QVERIFY(!buttons.isEmpty());
        const QSet<PictureButton*> ringed = tabRound(s);
        for (PictureButton* b : buttons) {
            QVERIFY2(ringed.contains(b), qPrintable(b->objectName()));
        }
    }

    // Enter, keypad Enter and Space fire the button the focus is on.
    void keysFireTheFocusedButton_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");   // a screen up afterwards
        QTest::addColumn<QString>("gone");    // a screen gone afterwards
        const QList<QPair<const char*, int>> keys = {
            {"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
        for (const auto& [keyName, k] : keys) {
            auto row = [&](const char* what) -> QTestData& { return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(what, keyName))); };
            row("error screen") << "error screen" << "imgContinue" << k << "Pracchoice" << "Error";
            row("about screen") << "about screen" << "Quit" << k << "Intro" << "infoprog";
            row("type menu") << "type menu" << "Quit" << k << "Intro" << "Practype";
            row("load error exit") << "exercise, load error" << "Quit" << k << "Pracchoice" << "rcmc";
            row("section menu close") << "section menu" << "Quit" << k << "Examexit" << "";
            row("see correct answer") << "sentence verdict" << "seecorrect" << k << "uesc" << "uesccheck";
        }
    }
    void keysFireTheFocusedButton() {
        QFETCH(QString, road);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(QString, gone);
        Sample sample(road);
        Screen* s = openActive(road);
        auto* b = s ? s->findChild<PictureButton*>(button) : nullptr;
        QVERIFY(b);
        tabRound(s, b);
        QVERIFY(b->showsFocusRing());
        ::key(s, key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(screenVisible(after), qPrintable(snapshot()));
        if (!gone.isEmpty()) QVERIFY2(!screenVisible(gone), qPrintable(snapshot()));
    }

    // In an editor a button's work done (a help, a message, a question, a
    // balloon, a print), and what it opened closed again by its button,
    // Escape or the title-bar close, the focus is back in the box where the
    // student was writing, the caret where it was: the words typed next go
    // on there, also where the button was reached with Tab and fired by key.
    void typingGoesOnWhereItWas_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("box");      // where the student writes
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("fire");     // "Return", "Space" (reached with Tab) or "mouse"
        QTest::addColumn<QString>("opens");    // the screen it opens, or none
        QTest::addColumn<QString>("close");    // "button", "escape", "title bar", "samples": how it goes
        // How the box was reached before it was typed into: a click, or Tab
        // (Shift+Tab) from the letter box, which was clicked and typed into
        // first; the box typed into last is where the focus goes back.
        QTest::addColumn<QString>("reach");
        const QString letter = "letter editor", comp = "composition editor", test = "composition editor, test";
        QTest::newRow("help, Return, its Close") << letter << "Text2" << "Help" << "Return" << "infocomp" << "button"
                                                 << "click";
        QTest::newRow("help, Space, title bar") << letter << "Text2" << "Help" << "Space" << "infocomp"
                                                << "title bar" << "click";
        QTest::newRow("help from the name box") << letter << "txtName" << "Help" << "Return" << "infocomp"
                                                << "button" << "click";
        QTest::newRow("help by mouse") << letter << "Text2" << "Help" << "mouse" << "infocomp" << "button" << "click";
        QTest::newRow("help, its samples, all closed") << comp << "Text2" << "Help" << "Return" << "infocomp"
                                                       << "samples" << "click";
        QTest::newRow("word count") << letter << "Text2" << "imgCountwords" << "Space" << "" << "" << "click";
        QTest::newRow("word count, composition") << comp << "Text2" << "imgCountwords" << "Return" << "" << ""
                                                 << "click";
        QTest::newRow("print error, Continue") << letter << "Text2" << "Printtext" << "Return" << "Error"
                                               << "button" << "click";
        QTest::newRow("print error, Escape") << comp << "Text2" << "Printtext" << "Space" << "Error" << "escape"
                                             << "click";
        QTest::newRow("print error, title bar") << letter << "txtName" << "Printtext" << "Return" << "Error"
                                                << "title bar" << "click";
        QTest::newRow("save question, Escape") << letter << "Text2" << "Quit" << "Return" << "savethecomp"
                                               << "escape" << "click";
        QTest::newRow("save question, title bar") << comp << "Text2" << "Quit" << "Space" << "savethecomp"
                                                  << "title bar" << "click";
        QTest::newRow("time balloon") << test << "Text2" << "imgTime" << "Space" << "" << "" << "click";
        QTest::newRow("time balloon, topic number") << test << "txtTitle" << "imgTime" << "Return" << "" << ""
                                                    << "click";
        QTest::newRow("print error, test") << test << "Text2" << "Printtext" << "Return" << "Error" << "escape"
                                           << "click";
        QTest::newRow("name box by Tab, help") << letter << "txtName" << "Help" << "Return" << "infocomp" << "button"
                                               << "Tab";
        QTest::newRow("name box by Tab, print error by mouse") << letter << "txtName" << "Printtext" << "mouse"
                                                               << "Error" << "button" << "Tab";
        QTest::newRow("name box by Tab, word count") << comp << "txtName" << "imgCountwords" << "Space" << "" << ""
                                                     << "Tab";
        QTest::newRow("name box by Tab, save question") << letter << "txtName" << "Quit" << "Return" << "savethecomp"
                                                        << "escape" << "Tab";
        QTest::newRow("topic number by Shift+Tab, time") << test << "txtTitle" << "imgTime" << "Space" << "" << ""
                                                         << "Backtab";
    }
    void typingGoesOnWhereItWas() {
        QFETCH(QString, road);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, fire);
        QFETCH(QString, opens);
        QFETCH(QString, close);
        QFETCH(QString, reach);
        Sample sample(road);
        Screen* editor = openActive(road);
        QVERIFY(editor);
        auto* b = editor->findChild<PictureButton*>(button);
        QWidget* writing = editor->findChild<QWidget*>(box);
        QVERIFY(b && b->isVisible() && writing);
        fakes->printer->failing = true;

        if (reach == QLatin1String("click")) {
            writing->setFocus(Qt::MouseFocusReason);
        } else {
            QWidget* letterBox = editor->findChild<QWidget*>(QStringLiteral("Text2"));
            QVERIFY(letterBox && letterBox != writing);
            letterBox->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(letterBox, QStringLiteral("Yours"));
            const bool back = reach == QLatin1String("Backtab");
            for (int k = 0; k < 40 && QApplication::focusWidget() != writing; ++k)
                key(editor, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(QApplication::focusWidget(), writing);
        }
        // "Dear Sir" written, the caret put back after "Dear".
        QTest::keyClicks(writing, QStringLiteral("Dear Sir"));
        for (int k = 0; k < 4; ++k) QTest::keyClick(writing, Qt::Key_Left);
        const auto text = [&] {
            if (auto* t = qobject_cast<QPlainTextEdit*>(writing)) return t->toPlainText();
            return qobject_cast<QLineEdit*>(writing)->text();
        };
        QCOMPARE(text(), QStringLiteral("Dear Sir"));

        if (fire == QLatin1String("mouse")) {
            click(b);
        } else {
            for (int k = 0; k < 40 && QApplication::focusWidget() != b; ++k) key(editor, Qt::Key_Tab);
            QVERIFY2(b->showsFocusRing(), qPrintable(QApplication::focusWidget()->objectName()));
            key(editor, fire == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        }
        if (!opens.isEmpty()) {
            Screen* opened = screen(opens);
            QVERIFY2(opened && opened->isVisible(), qPrintable(snapshot()));
            activate(opened);
            if (close == QLatin1String("samples")) {
                click(child("infocomp", "Label10"));
                click(child("compoptionsample", "lblnar"));
                QVERIFY2(screenVisible("compsamples"), qPrintable(snapshot()));
                click(child("compsamples", "Quit"));
                click(child("compoptionsample", "Quit"));
                click(child("infocomp", "Quit"));
            } else if (close == QLatin1String("escape")) {
                key(opened, Qt::Key_Escape);
            } else if (close == QLatin1String("title bar")) {
                opened->close();
            } else {
                click(opened->findChild<PictureButton*>(opens == QLatin1String("Error") ? "imgContinue" : "Quit"));
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(!screenVisible(opens), qPrintable(snapshot()));
        }
        // The window manager turns back to the editor, which hands the focus on.
        QVERIFY2(editor->isVisible(), qPrintable(snapshot()));
        activate(editor);
        QWidget* f = QApplication::focusWidget();
        QVERIFY2(f == writing, qPrintable(f ? f->objectName() : QStringLiteral("no focus")));
        QTest::keyClicks(f, QStringLiteral(" Ana"));
        QCOMPARE(text(), QStringLiteral("Dear Ana Sir"));
        if (!opens.isEmpty()) QVERIFY2(!screenVisible(opens), qPrintable(snapshot()));
    }

    // The title-bar close leads where the screen's own way out leads: the
    // same screens up, the same state left, the same focus.
    void titleBarCloseIsTheWayOut_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("wayOut");
        QTest::newRow("sentence review") << "sentence review" << "Quit";
        QTest::newRow("word formation review") << "word formation review" << "Quit";
        QTest::newRow("sentence chooser") << "sentence chooser after an exercise" << "Quit";
        QTest::newRow("word formation chooser") << "word formation chooser after an exercise" << "Quit";
        QTest::newRow("use of english checker") << "checker uecb" << "tryagain";
    }
    void titleBarCloseIsTheWayOut() {
        QFETCH(QString, road);
        QFETCH(QString, wayOut);
        const auto state = [] {
            QStringList focus;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<Screen*>(w); s && s->isVisible() && s->focusWidget())
                    focus << s->objectName() + ":" + s->focusWidget()->objectName();
            focus.sort();
            return snapshot() + QStringLiteral(" Level=%1 Exnumber=%2 focus %3").arg(S.Level, S.Exnumber, focus.join(' '));
        };
        QString byButton, byClose;
        for (bool close : {false, true}) {
            session.end();
            session.begin();
            Sample sample(road);
            const auto leave = [&](Screen* s) {
                QVERIFY(s && s->isVisible());
                if (close) s->close();
                else click(s->findChild<PictureButton*>(wayOut));
            };
            if (road.startsWith(QLatin1String("checker "))) {
                // An answer typed in a box past the first, then checked.
                const QString type = road.mid(8);
                openPractice(QStringLiteral("lbl") + type, QStringLiteral("lblEx1"));
                QList<QLineEdit*> boxes;
                for (QWidget* w = screen(type)->nextInFocusChain(); w != screen(type); w = w->nextInFocusChain())
                    if (auto* b = qobject_cast<QLineEdit*>(w); b && b->isVisible() && !boxes.contains(b)) boxes << b;
                QVERIFY(boxes.size() > 2);
                boxes[2]->setFocus(Qt::MouseFocusReason);
                typeInto(boxes[2], "Z");
                ModalDriver driver(leave);
                click(child(type, "Check"));
                QCOMPARE(driver.shown, 1);
            } else {
                leave(roads()[road]());
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            (close ? byClose : byButton) = state();
        }
        QCOMPARE(byClose, byButton);
    }

    // "See correct answer" reached with Tab takes Enter and shows the model;
    // with no ring anywhere Enter after a wrong verdict does nothing.
    void verdictEnterWithoutRing() {
        Sample sample("sentence verdict");
        Screen* d = wrongVerdict();
        QVERIFY(d && d->isVisible());
        activate(d);
        key(d, Qt::Key_Return);
        QVERIFY(screenVisible("uesccheck"));
    }

    // Tab follows the reading order: top to bottom, along a row from the
    // left; every read-only text that takes the focus shows it.
    void tabFollowsReadingOrder_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("before");   // pairs: the first reached before the second
        QTest::addColumn<QStringList>("texts");    // the read-only texts in the chain
        QTest::newRow("help screen") << "help screen" << QStringList{"Label11", "Label1", "Label10", "Quit"}
                                     << QStringList{"RichTextBox1"};
        QTest::newRow("exercise") << "exercise"
                                  << QStringList{"WebBrowser1", "RichTextBox2", "RichTextBox2", "Text1", "Text6", "Help"}
                                  << QStringList{"WebBrowser1", "RichTextBox2"};
        QTest::newRow("sentence test") << "sentence test" << QStringList{"Text1", "Previousq", "imgTime", "Quit"}
                                       << QStringList{};
        QTest::newRow("level menu") << "level menu"
                                    << QStringList{"Label1", "Label3", "Label3", "lblEx1", "lblEx10", "Quit"}
                                    << QStringList{};
        QTest::newRow("letter task") << "letter task"
                                     << QStringList{"WebBrowser1", "Help", "imgPrintout", "imgWritenow", "imgWritenow",
                                                    "Quit"}
                                     << QStringList{"WebBrowser1"};
        QTest::newRow("letter editor") << "letter editor"
                                       << QStringList{"txtInstruction", "WebBrowser1", "WebBrowser1", "Text2", "Text2",
                                                      "txtName", "txtName", "Quit"}
                                       << QStringList{"txtInstruction", "WebBrowser1"};
        QTest::newRow("writing help") << "writing help" << QStringList{"Label1", "Label9", "Label9", "Label11"}
                                      << QStringList{"RichTextBox1"};
        QTest::newRow("sample compositions") << "sample compositions"
                                             << QStringList{"rtfTitle", "rtfSample", "rtfSample", "lblPass",
                                                            "lblFail", "Previous", "Following", "Quit"}
                                             << QStringList{"rtfTitle", "rtfSample"};
        QTest::newRow("composition paper") << "composition paper"
                                           << QStringList{"RichTextBox1", "Writenow", "Printlist", "Quit"}
                                           << QStringList{"RichTextBox1"};
        QTest::newRow("reading test") << "reading test" << QStringList{"Printing", "Quit", "Quit", "imgTime"}
                                      << QStringList{"WebBrowser1", "RichTextBox2"};
        QTest::newRow("composition editor, test")
            << "composition editor, test"
            << QStringList{"RichTextBox1", "txtTitle", "txtTitle", "Text2", "Text2", "txtName", "txtName", "Quit"}
            << QStringList{"RichTextBox1"};
    }
    void tabFollowsReadingOrder() {
        QFETCH(QString, road);
        QFETCH(QStringList, before);
        QFETCH(QStringList, texts);
        Sample sample(road);
        Screen* s = openActive(road);
        QVERIFY(s);
        // Once round the chain, from wherever the window put the focus.
        QList<QWidget*> chain;
        const int stops = int(s->findChildren<QWidget*>().size()) + 2;
        for (int k = 0; k < stops; ++k) {
            key(s, Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            if (!f || f->window() != s) continue;
            if (chain.contains(f)) break;
            chain << f;
        }
        QVERIFY(chain.size() > 2);
        // Keys went round from wherever the window put the focus: turn the
        // chain so that it starts where the window's own chain does.
        QWidget* start = s->nextInFocusChain();
        while (start != s && !chain.contains(start)) start = start->nextInFocusChain();
        QVERIFY(start != s);
        std::rotate(chain.begin(), chain.begin() + chain.indexOf(start), chain.end());
        QStringList names;
        for (QWidget* w : chain) names << w->objectName();
        // Never back up a column, nor leftwards along a row.
        for (int k = 1; k < chain.size(); ++k) {
            const QRect a = chain[k - 1]->geometry(), b = chain[k]->geometry();
            const bool row = a.top() <= b.bottom() && b.top() <= a.bottom();
            const bool column = a.left() <= b.right() && b.left() <= a.right();
            if (row && !column) QVERIFY2(b.left() > a.left(), qPrintable(names.join(' ')));
            if (column && !row) QVERIFY2(b.top() > a.top(), qPrintable(names.join(' ')));
        }
        for (int k = 0; k + 1 < before.size(); k += 2) {
            const int first = int(names.indexOf(before[k])), second = int(names.indexOf(before[k + 1]));
            QVERIFY2(first >= 0 && second >= 0 && first < second, qPrintable(names.join(' ')));
        }
        // Every read-only text in the chain is one of those named, and shows its focus.
        for (QWidget* w : chain)
            if (readOnlyText(w)) QVERIFY2(texts.contains(w->objectName()), qPrintable(w->objectName()));
        for (const QString& text : texts) {
            auto* area = s->findChild<QWidget*>(text);
            QVERIFY2(area && chain.contains(area), qPrintable(text));
            for (int k = 0; k < stops && QApplication::focusWidget() != area; ++k) key(s, Qt::Key_Tab);
            QVERIFY2(showsItsFocus(s, area), qPrintable(text + " shows no focus"));
        }
    }

    // On a menu the item Enter fires is the one lit, and only it: the
    // pointer lighting an item takes the focus from the item reached with
    // Tab, and Enter then opens what the pointer shows.
    void enterFiresTheItemThePointerLit_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("tabbed");
        QTest::addColumn<QString>("pointed");
        QTest::addColumn<QString>("opens");   // a screen up afterwards
        QTest::newRow("main menu") << "main menu" << "lblAbout" << "lblPrac" << "Practype";
        QTest::newRow("type menu") << "type menu" << "lblrche" << "lblrcmc" << "Pracchoice";
        QTest::newRow("level menu") << "level menu" << "lblEx2" << "lblEx1" << "rcmc";
        QTest::newRow("paper menu") << "paper menu" << "Label3" << "Label1" << "Examnumber";
        QTest::newRow("help screen") << "help screen" << "Label1" << "Label2" << "info";
    }
    void enterFiresTheItemThePointerLit() {
        QFETCH(QString, road);
        QFETCH(QString, tabbed);
        QFETCH(QString, pointed);
        QFETCH(QString, opens);
        Sample sample(road);
        Screen* s = openActive(road);
        QVERIFY(s);
        auto* t = s->findChild<MenuLabel*>(tabbed);
        auto* p = s->findChild<MenuLabel*>(pointed);
        QVERIFY(t && p);
        for (int k = 0; k < 40; ++k) {
            key(s, Qt::Key_Tab);
            if (QApplication::focusWidget() == t) break;
        }
        QCOMPARE(QApplication::focusWidget(), t);
        QVERIFY(t->font().bold());
        hover(p);
        QVERIFY(p->font().bold());
        QVERIFY2(!t->font().bold(), "the item left by the pointer still looks lit");
        QCOMPARE(QApplication::focusWidget(), p);
        key(s, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(screenVisible(opens), qPrintable(snapshot()));
        if (road == QLatin1String("help screen"))
            QCOMPARE(childAs<QLabel>("info", "lblCurrent")->text(), S.Extypename[2]);
        if (road == QLatin1String("paper menu")) QCOMPARE(S.Paper, 1);
    }

    // The item a menu opens with is lit, and Tab goes on from it. Enter
    // never fires an item that nothing shows: one the pointer on the
    // background has put out lights first.
    void enterShowsAnUnlitItemFirst() {
        Sample sample("main menu");
        Screen* s = openActive("main menu");
        QVERIFY(s);
        auto* first = qobject_cast<MenuLabel*>(QApplication::focusWidget());
        QVERIFY(first && first->looksLit());
        key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child("Intro", "lblAbout"));
        QVERIFY(child("Intro", "lblAbout")->font().bold());
        QVERIFY(!first->looksLit());

        auto* prac = childAs<MenuLabel>("Intro", "lblPrac");
        for (int k = 0; k < 10 && QApplication::focusWidget() != prac; ++k) key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), prac);
        hover(s, QPoint(10, 10));   // the background puts every item out
        QVERIFY(!prac->font().bold());
        key(s, Qt::Key_Return);
        QVERIFY(!screenVisible("Practype"));
        QVERIFY(prac->font().bold());
        key(s, Qt::Key_Return);
        QVERIFY(screenVisible("Practype"));
    }

    // On every menu Down and Up move the lit item round the menu's items, a
    // ring: past the last comes the first, before the first the last, never
    // the way-out button; on that button (reached with Tab) Down lights the
    // first item and Up the last. Whatever the keys do, one item looks lit:
    // the one Enter fires (besides the level chosen, which shows a setting),
    // and Enter fires the item Down has lit. On a level menu a level chosen
    // by key hands the focus to its first exercise.
    void arrowsStepThroughMenus_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("first");     // the ring's first item
        QTest::addColumn<QString>("last");      // and its last
        QTest::addColumn<QString>("wayOut");
        QTest::addColumn<QString>("chosen");    // a level that stays lit as chosen
        QTest::addColumn<QString>("exercise");  // a level menu: the screen of its exercises
        QTest::newRow("main menu") << "main menu" << "lblAboutprog" << "lblTest" << "Image6" << "" << "";
        QTest::newRow("type menu") << "type menu" << "lblrche" << "lbluewb" << "Quit" << "" << "";
        QTest::newRow("level menu") << "level menu" << "Label1" << "lblEx10" << "Quit" << "Label1" << "rcmc";
        QTest::newRow("level menu after exercise 2")
            << "level menu after exercise 2" << "Label1" << "lblEx10" << "Quit" << "Label1" << "";
        QTest::newRow("sentence chooser") << "sentence chooser" << "Label1" << "lblEx10" << "Quit" << "Label1"
                                          << "uesc";
        QTest::newRow("word formation chooser") << "word formation chooser" << "Label1" << "lblEx10" << "Quit"
                                                << "Label1" << "uewb";
        QTest::newRow("paper menu") << "paper menu" << "Label1" << "Label3" << "Quit" << "" << "";
        QTest::newRow("paper menu after the test list")
            << "paper menu after the test list" << "Label1" << "Label3" << "Quit" << "" << "";
        QTest::newRow("test list") << "test list" << "Label1" << "Label10" << "Quit" << "" << "";
        QTest::newRow("section menu") << "section menu" << "Label1" << "Label4" << "Quit" << "" << "";
        QTest::newRow("writing part menu") << "writing part menu" << "Label2" << "Label4" << "Quit" << "" << "";
        QTest::newRow("writing types") << "writing types" << "lblleta" << "lblbook" << "Quit" << "" << "";
        QTest::newRow("writing types after a subject")
            << "writing types after a subject" << "lblleta" << "lblbook" << "Quit" << "" << "";
        QTest::newRow("topic menu") << "topic menu" << "Label1" << "Label10" << "Quit" << "" << "";
        QTest::newRow("help screen") << "help screen" << "Label11" << "Label10" << "Quit" << "" << "";
        QTest::newRow("writing help") << "writing help" << "Label1" << "Label11" << "Quit" << "" << "";
        QTest::newRow("samples menu") << "samples menu" << "lblleta" << "lblbook" << "Quit" << "" << "";
    }
    void arrowsStepThroughMenus() {
        QFETCH(QString, road);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, wayOut);
        QFETCH(QString, chosen);
        QFETCH(QString, exercise);
        Sample sample(road);
        Screen* s = openActive(road);
        QVERIFY(s);
        auto* firstItem = s->findChild<MenuLabel*>(first);
        auto* lastItem = s->findChild<MenuLabel*>(last);
        auto* button = s->findChild<PictureButton*>(wayOut);
        QVERIFY(firstItem && lastItem && button);
        // The item with the focus is lit and framed, and no other item of the
        // menu looks lit but the level chosen.
        auto litAlone = [&]() -> QString {
            auto* f = qobject_cast<MenuLabel*>(QApplication::focusWidget());
            if (!f || f->window() != s) return QStringLiteral("the focus is on no item");
            if (!f->looksLit() || !f->showsFocusFrame()) return f->objectName() + QStringLiteral(" not lit and framed");
            QStringList others;
            for (auto* l : s->findChildren<MenuLabel*>())
                if (l != f && l->isVisible() && l->looksLit() && l->objectName() != chosen) others << l->objectName();
            return others.isEmpty() ? QString() : f->objectName() + QStringLiteral(" lit with ") + others.join(' ');
        };
        auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none"; };

        auto* opening = qobject_cast<MenuLabel*>(QApplication::focusWidget());
        QVERIFY2(opening && opening->window() == s, "the menu opens on no item");
        key(s, Qt::Key_Tab);
        auto* tabbed = qobject_cast<MenuLabel*>(QApplication::focusWidget());
        // Tab goes on along the items, but past the last one.
        if (opening != lastItem)
            QVERIFY2(tabbed && tabbed != opening && tabbed->window() == s,
                     qPrintable(QStringLiteral("Tab leads from %1 to no other item: %2")
                                    .arg(opening->objectName(), focused())));
        key(s, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), opening);

        // Down goes where Tab does, unless that is past the last item.
        key(s, Qt::Key_Down);
        auto* next = qobject_cast<MenuLabel*>(QApplication::focusWidget());
        QVERIFY2(next && next != opening && next->window() == s, qPrintable(focused()));
        if (tabbed) QCOMPARE(next, tabbed);
        QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
        key(s, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), opening);
        QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
        key(s, Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), next);

        // Down goes along the items to the last one, then round to the first.
        for (int k = 0; k < 30 && QApplication::focusWidget() != lastItem; ++k) {
            key(s, Qt::Key_Down);
            QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
        }
        QCOMPARE(QApplication::focusWidget(), lastItem);
        key(s, Qt::Key_Down);
        QVERIFY2(QApplication::focusWidget() == firstItem, qPrintable(focused()));
        QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
        key(s, Qt::Key_Up);
        QVERIFY2(QApplication::focusWidget() == lastItem, qPrintable(focused()));
        QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));

        // From the way-out button the arrows lead back to the items.
        for (int k = 0; k < 40 && QApplication::focusWidget() != button; ++k) key(s, Qt::Key_Tab);
        QVERIFY(button->showsFocusRing());
        key(s, Qt::Key_Down);
        QVERIFY2(QApplication::focusWidget() == firstItem, qPrintable(focused()));
        QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
        for (int k = 0; k < 40 && QApplication::focusWidget() != button; ++k) key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        key(s, Qt::Key_Up);
        QVERIFY2(QApplication::focusWidget() == lastItem, qPrintable(focused()));
        QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
        QVERIFY(screenVisible(s->objectName()));

        // Enter fires the item Tab and the arrows lit.
        for (int k = 0; k < 40 && QApplication::focusWidget() != next; ++k) key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
        QSignalSpy fired(next, &MenuLabel::clicked);
        QSignalSpy other(opening, &MenuLabel::clicked);
        key(s, Qt::Key_Return);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(other.count(), 0);
        if (!exercise.isEmpty()) {
            QCOMPARE(S.Level, QString("2"));
            auto* exercise1 = s->findChild<MenuLabel*>("lblEx1");
            QCOMPARE(QApplication::focusWidget(), exercise1);
            chosen = QStringLiteral("Label2");
            QVERIFY2(litAlone().isEmpty(), qPrintable(litAlone()));
            key(s, Qt::Key_Return);
            QVERIFY2(screenVisible(exercise), qPrintable(snapshot()));
            QCOMPARE(S.Exid, QString("201"));
        }
    }

    // The Writing paper's menu has two items: back from Part 1 it opens on
    // Part 1, lit as the part chosen; the keys lighting Part 2 put Part 1
    // out, in the look of an item that is out, and the other way round.
    void writingPartMenuLightsOneItem() {
        Sample sample("writing part menu");
        Screen* s = openActive("writing part menu");
        QVERIFY(s);
        auto* part1 = s->findChild<MenuLabel*>("Label2");
        auto* part2 = s->findChild<MenuLabel*>("Label4");
        QVERIFY(part1 && part2);
        QCOMPARE(QApplication::focusWidget(), part1);
        QVERIFY(part1->looksLit());
        const auto isOut = [](MenuLabel* l) {
            return !l->looksLit() && l->palette().color(QPalette::WindowText) == bgrColor(S.Color6);
        };
        const auto describe = [](MenuLabel* l) {
            return QStringLiteral("%1 %2%3").arg(l->objectName(), l->palette().color(QPalette::WindowText).name(),
                                                 l->looksLit() ? QStringLiteral(" bold") : QString());
        };
        for (int k : {int(Qt::Key_Down), int(Qt::Key_Up), int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
            key(s, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            auto* lit = qobject_cast<MenuLabel*>(QApplication::focusWidget());
            QVERIFY(lit == part1 || lit == part2);
            MenuLabel* other = lit == part1 ? part2 : part1;
            QVERIFY(lit->looksLit() && lit->showsFocusFrame());
            QVERIFY2(isOut(other), qPrintable(describe(other)));
        }
    }

    // A level clicked lights no exercise; the focus is on it, so that Enter,
    // choosing it by key, hands it on to the first exercise.
    void levelClickLightsNoExercise_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("level menu") << "level menu";
        QTest::newRow("sentence chooser") << "sentence chooser";
        QTest::newRow("word formation chooser") << "word formation chooser";
    }
    void levelClickLightsNoExercise() {
        QFETCH(QString, road);
        Sample sample(road);
        Screen* s = openActive(road);
        QVERIFY(s);
        auto* level = s->findChild<MenuLabel*>("Label2");
        QVERIFY(level);
        click(level);
        QCOMPARE(S.Level, QString("2"));
        QVERIFY(level->looksLit());
        QStringList lit;
        for (int k = 1; k <= 10; ++k)
            if (s->findChild<MenuLabel*>(QStringLiteral("lblEx%1").arg(k))->looksLit())
                lit << QStringLiteral("lblEx%1").arg(k);
        QVERIFY2(lit.isEmpty(), qPrintable(lit.join(' ')));
        key(s, Qt::Key_Return);
        auto* exercise1 = s->findChild<MenuLabel*>("lblEx1");
        QCOMPARE(QApplication::focusWidget(), exercise1);
        QVERIFY(exercise1->looksLit() && exercise1->showsFocusFrame());
        QCOMPARE(S.Level, QString("2"));
    }

    // On a help screen the page reached with Tab scrolls with the arrows,
    // as any text does; the topics are left alone.
    void arrowsScrollTheHelpPage_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("help screen") << "help screen";
        QTest::newRow("writing help") << "writing help";
    }
    void arrowsScrollTheHelpPage() {
        QFETCH(QString, road);
        Sample sample(road);
        Screen* s = openActive(road);
        QVERIFY(s);
        auto* page = s->findChild<QTextEdit*>("RichTextBox1");
        QVERIFY(page);
        QStringList lines;
        for (int k = 1; k <= 200; ++k) lines << QStringLiteral("Line %1 of a long page").arg(k);
        page->setPlainText(lines.join('\n'));
        QCoreApplication::processEvents();
        QScrollBar* bar = page->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        for (int k = 0; k < 40 && QApplication::focusWidget() != page; ++k) key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), page);
        const int top = bar->value();
        key(s, Qt::Key_Down);
        key(s, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), page);
        QVERIFY(bar->value() > top);
        const int down = bar->value();
        key(s, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), page);
        QVERIFY(bar->value() < down);
    }

    // A sample graded, its grade labels do nothing: they are no Tab stops
    // and the pointer gives them no focus, until the next sample.
    void gradedSampleLabelsAreNoStops() {
        Sample sample("sample compositions");
        Screen* s = openActive("sample compositions");
        QVERIFY(s);
        auto* pass = childAs<MenuLabel>("compsamples", "lblPass");
        for (int k = 0; k < 20 && QApplication::focusWidget() != pass; ++k) key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pass);
        key(s, Qt::Key_Return);
        QVERIFY(S.Doneflag);
        QWidget* comment = child("compsamples", "Text2");
        QCOMPARE(QApplication::focusWidget(), comment);
        QVERIFY2(showsItsFocus(s, comment), "the comment shows no focus");
        QStringList stops;
        for (int k = 0; k < 20; ++k) {
            key(s, Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        for (const char* grade : {"lblPass", "lblBorder", "lblFail"})
            QVERIFY2(!stops.contains(grade), qPrintable(stops.join(' ')));
        hover(pass);   // the grade chosen, still lit
        QVERIFY(QApplication::focusWidget() != pass);

        click(child("compsamples", "Following"));
        QVERIFY(!S.Doneflag);
        stops.clear();
        for (int k = 0; k < 20; ++k) {
            key(s, Qt::Key_Tab);
            stops << QApplication::focusWidget()->objectName();
        }
        for (const char* grade : {"lblPass", "lblBorder", "lblFail"})
            QVERIFY2(stops.contains(grade), qPrintable(stops.join(' ')));
    }

    // What Enter or Space would fire is marked from the moment a screen
    // opens, not only after the first Tab: a ring round a safe button (never
    // one that reveals answers), or on a menu the item lit, and no other
    // item but those that show a choice made.
    void openingFocusIsMarked_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("alsoLit");
        QTest::newRow("main menu") << "main menu" << "lblAboutprog" << QStringList{};
        QTest::newRow("main menu after About") << "main menu after About" << "lblAboutprog" << QStringList{};
        QTest::newRow("main menu after practice") << "main menu after practice" << "lblAboutprog" << QStringList{};
        QTest::newRow("main menu after test papers") << "main menu after test papers" << "lblAboutprog"
                                                     << QStringList{};
        QTest::newRow("type menu") << "type menu" << "lblrche" << QStringList{};
        QTest::newRow("level menu") << "level menu" << "Label1" << QStringList{};
        QTest::newRow("level menu after Not found") << "level menu after Not found" << "lblEx10"
                                                    << QStringList{"Label1"};
        QTest::newRow("level menu after an exercise") << "level menu after an exercise" << "lblEx1"
                                                      << QStringList{"Label2"};
        QTest::newRow("sentence chooser after an exercise") << "sentence chooser after an exercise" << "lblEx1"
                                                            << QStringList{"Label2"};
        QTest::newRow("writing types after a subject") << "writing types after a subject" << "lblnar"
                                                       << QStringList{};
        QTest::newRow("writing types after a subject, by keys") << "writing types after a subject, by keys"
                                                                << "lblnar" << QStringList{};
        QTest::newRow("writing types shown again") << "writing types shown again" << "lblnar" << QStringList{};
        QTest::newRow("error screen") << "error screen" << "imgContinue" << QStringList{};
        QTest::newRow("about screen") << "about screen" << "Quit" << QStringList{};
        QTest::newRow("sentence verdict, wrong") << "sentence verdict" << "tryagain" << QStringList{};
        QTest::newRow("sentence verdict, right") << "sentence verdict, right" << "continue" << QStringList{};
        QTest::newRow("sentence final score") << "sentence final score" << "continue" << QStringList{};
        QTest::newRow("test paper score") << "test paper score" << "Quit" << QStringList{};
        QTest::newRow("letter task") << "letter task" << "WebBrowser1" << QStringList{};
        QTest::newRow("composition paper") << "composition paper" << "RichTextBox1" << QStringList{};
        QTest::newRow("sample compositions") << "sample compositions" << "rtfTitle" << QStringList{};
        QTest::newRow("writing help") << "writing help" << "Label1" << QStringList{};
        QTest::newRow("writing help from an editor") << "writing help from an editor" << "Label3" << QStringList{};
        QTest::newRow("samples menu after a type") << "samples menu after a type" << "lblnar" << QStringList{};
        QTest::newRow("paper menu after the test list") << "paper menu after the test list" << "Label3"
                                                        << QStringList{};
        QTest::newRow("word formation review") << "word formation review" << "Image2" << QStringList{};
        QTest::newRow("reading checker") << "checker rcmc" << "tryagain" << QStringList{};
        QTest::newRow("use of english checker") << "checker uecb" << "tryagain" << QStringList{};
    }
    void openingFocusIsMarked() {
        QFETCH(QString, road);
        QFETCH(QString, focus);
        QFETCH(QStringList, alsoLit);
        Sample sample(road);
        QString fault = QStringLiteral("the screen never opened");
        auto inspect = [&](Screen* s) {
            activate(s);
            QWidget* f = QApplication::focusWidget();
            QStringList lit;
            for (auto* l : s->findChildren<MenuLabel*>())
                if (l->isVisible() && l->looksLit() && !alsoLit.contains(l->objectName())) lit << l->objectName();
            auto* b = qobject_cast<PictureButton*>(f);
            auto* item = qobject_cast<MenuLabel*>(f);
            const bool marked = (b && b->showsFocusRing()) || (item && item->looksLit() && item->showsFocusFrame())
                                || (readOnlyText(f) && showsItsFocus(s, f));
            fault.clear();
            if (!f || f->objectName() != focus || !marked || (!lit.isEmpty() && lit != QStringList{focus}))
                fault = QStringLiteral("focus %1 (%2), lit: %3")
                            .arg(f ? f->objectName() : QStringLiteral("none"), marked ? "marked" : "unmarked",
                                 lit.join(' '));
        };
        if (road.startsWith(QLatin1String("checker "))) {
            const QString type = road.mid(8);
            openPractice(QStringLiteral("lbl") + type, QStringLiteral("lblEx1"));
            if (auto* box = qobject_cast<QLineEdit*>(child(type, "Text1"))) typeInto(box, "Z");
            ModalDriver driver(inspect);
            click(child(type, "Check"));
            QCOMPARE(driver.shown, 1);
        } else {
            Screen* s = roads()[road]();
            QVERIFY2(s && s->isVisible(), qPrintable(snapshot()));
            inspect(s);
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // After a wrong verdict neither Enter nor Space shows the model answer:
    // Space tries again, Enter does nothing.
    void verdictKeysNeverReveal_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
    }
    void verdictKeysNeverReveal() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        Sample sample("sentence verdict");
        Screen* d = wrongVerdict();
        QVERIFY(d && d->isVisible());
        activate(d);
        ::key(d, key);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!child("uesc", "lblCorrectanswer")->isVisible());
        QVERIFY(child("uesc", "Text1")->isEnabled());
        QCOMPARE(!screenVisible("uesccheck"), closes);
    }

    // On a screen with one button Tab stays on it, and the ring it opened
    // with stays drawn.
    void theOnlyButtonKeepsItsRing_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("button");
        QTest::newRow("error screen") << "error screen" << "imgContinue";
        QTest::newRow("about screen") << "about screen" << "Quit";
    }
    void theOnlyButtonKeepsItsRing() {
        QFETCH(QString, road);
        QFETCH(QString, button);
        Sample sample(road);
        Screen* s = openActive(road);
        auto* b = s ? s->findChild<PictureButton*>(button) : nullptr;
        QVERIFY(b && b->hasFocus());
        key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);
        QVERIFY(b->showsFocusRing());
        const QImage ringed = b->grab().toImage();
        b->clearFocus();
        QVERIFY(b->grab().toImage() != ringed);
    }

    // With every screen down, the backdrop is all that is left: Enter
    // (either key) or Space on it, and its title-bar close, bring the main
    // menu forward as a click does, and the backdrop stays. A key held down
    // brings it once and chooses nothing on it (the repeats go to whatever
    // window is active by then); other keys, and a release whose press went
    // to another window, leave the menu where it is.
    void backdropKeysBringTheMainMenu_data() {
        QTest::addColumn<QString>("act");
        QTest::addColumn<bool>("forward");
        QTest::newRow("Return") << "Return" << true;
        QTest::newRow("keypad Enter") << "Enter" << true;
        QTest::newRow("Space") << "Space" << true;
        QTest::newRow("title-bar close") << "close" << true;
        QTest::newRow("Return held down") << "held Return" << true;
        QTest::newRow("Space held down") << "held Space" << true;
        QTest::newRow("Tab") << "Tab" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("a letter") << "a" << false;
        QTest::newRow("a release alone") << "release" << false;
    }
    void backdropKeysBringTheMainMenu() {
        QFETCH(QString, act);
        QFETCH(bool, forward);
        Sample sample("type menu");
        Screen* types = openActive("type menu");
        Screen* back = screen("Introback");
        Screen* intro = screen("Intro");
        QVERIFY(types && back && back->isVisible() && intro);
        for (Screen* s : Screen::frontOrder()) s->setWindowState(s->windowState() | Qt::WindowMinimized);
        activate(back);
        QCOMPARE(QApplication::activeWindow(), back);
        const auto menuInFront = [&] {
            return intro->isVisible() && !intro->isMinimized() && Screen::frontOrder().constLast() == intro;
        };
        QVERIFY(!menuInFront());
        const QString before = snapshot();

        // As the window system hands keys in: to the window active then.
        const auto send = [](bool press, int k, bool repeat = false) {
            QWidget* active = QApplication::activeWindow();
            if (!active || !active->windowHandle()) return false;
            const Qt::KeyboardModifiers m = k == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            const QString text = k == Qt::Key_Space ? QStringLiteral(" ")
                                 : k == Qt::Key_A  ? QStringLiteral("a")
                                 : k == Qt::Key_Return || k == Qt::Key_Enter ? QStringLiteral("\r")
                                                                             : QString();
            QTest::simulateEvent(active->windowHandle(), press, k, m, text, repeat);
            return true;
        };
        const QMap<QString, int> keys = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
                                         {"Space", Qt::Key_Space},   {"Tab", Qt::Key_Tab},
                                         {"Escape", Qt::Key_Escape}, {"a", Qt::Key_A}};
        if (act == QLatin1String("close")) {
            back->close();
        } else if (act == QLatin1String("release")) {
            QVERIFY(send(false, Qt::Key_Return));
        } else if (act.startsWith(QLatin1String("held "))) {
            const int k = keys.value(act.mid(5));
            QVERIFY(send(true, k));
            for (int n = 0; n < 6; ++n) {
                QVERIFY2(send(false, k, true) && send(true, k, true), qPrintable(snapshot()));
            }
            QVERIFY(send(false, k));
        } else {
            QVERIFY(send(true, keys.value(act)));
            QVERIFY(send(false, keys.value(act)));
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(back->isVisible() && !back->isMinimized());
        QVERIFY2(Screens::find("Introback") == back, "the backdrop went");
        if (!forward) {
            QVERIFY2(!menuInFront(), qPrintable(snapshot()));
            QCOMPARE(snapshot(), before);
            return;
        }
        QVERIFY2(menuInFront(), qPrintable(snapshot()));
        QCOMPARE(QApplication::activeWindow(), intro);
        // Nothing chosen on the menu: no other screen came up or went.
        QStringList now = snapshot().split(' ');
        now.removeAll(QStringLiteral("Intro"));
        QStringList then = before.split(' ');
        then.removeAll(QStringLiteral("Intro"));
        QCOMPARE(now, then);
        QVERIFY(types->isMinimized());
    }

    // Print on a help that cannot print (no printer, or no text twin of the
    // page) says so on the error screen, as the exercises do: one beep (the
    // error screen's own), the message above the help and belonging to it,
    // gone with the help, and after Continue the focus where it was. A print
    // that works shows nothing.
    void helpPrintFailureShowsTheError_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("fire");    // "mouse", "Return", "Space" (reached with Tab)
        QTest::addColumn<QString>("fault");   // "printer", "twin" or "none"
        QTest::addColumn<QString>("leave");   // "Continue" or "help's Close"
        for (const char* road : {"help screen", "writing help"})
            for (const char* fault : {"printer", "twin", "none"})
                for (const char* fire : {"mouse", "Return", "Space"})
                    QTest::addRow("%s, %s, %s", road, fault, fire) << road << fire << fault << "Continue";
        QTest::newRow("help screen, printer, help closed") << "help screen" << "Return" << "printer"
                                                           << "help's Close";
        QTest::newRow("writing help, twin, help closed") << "writing help" << "mouse" << "twin" << "help's Close";
    }
    void helpPrintFailureShowsTheError() {
        QFETCH(QString, road);
        QFETCH(QString, fire);
        QFETCH(QString, fault);
        QFETCH(QString, leave);
        // The sample content, for a missing twin without the twins of the
        // pages the helps open on.
        FixtureDir copy;
        if (fault == QLatin1String("twin")) {
            QStringList kept = QDir(sampleDataDir()).entryList(QDir::Files);
            QVERIFY(kept.removeAll(QStringLiteral("helpgen.txt")) == 1);
            QVERIFY(kept.removeAll(QStringLiteral("helpcomp.txt")) == 1);
            copy.copyFrom(sampleDataDir(), kept);
            startTrainerIn(copy.path());
        } else {
            startTrainerIn(sampleDataDir());
        }
        Screen* help = openActive(road);
        QVERIFY(help);
        const QString helpName = help->objectName();
        auto* print = help->findChild<PictureButton*>(QStringLiteral("Printing"));
        QVERIFY(print && print->isVisible());
        fakes->printer->failing = fault == QLatin1String("printer");
        fakes->printer->events.clear();
        const int beeps = fakes->beeper->count;

        QWidget* focus = nullptr;
        if (fire == QLatin1String("mouse")) {
            focus = QApplication::focusWidget();
            click(print);
        } else {
            for (int k = 0; k < 40 && QApplication::focusWidget() != print; ++k) key(help, Qt::Key_Tab);
            QVERIFY(print->showsFocusRing());
            focus = print;
            key(help, fire == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        }
        QVERIFY(focus && focus->window() == help);

        if (fault == QLatin1String("none")) {
            QVERIFY2(!Screens::find("Error"), qPrintable(snapshot()));
            QCOMPARE(fakes->beeper->count, beeps);
            QVERIFY(!fakes->printer->events.isEmpty());
            QCOMPARE(fakes->printer->events.constLast(), QStringLiteral("end"));
            return;
        }
        Screen* error = screen("Error");
        QVERIFY2(error && error->isVisible(), qPrintable(snapshot()));
        QCOMPARE(childAs<QLabel>("Error", "Label1")->text(),
                 QStringLiteral("Printing error. You may need to reconfigure your printer."));
        QCOMPARE(fakes->beeper->count, beeps + 1);
        QCOMPARE(error->openedBy(), help);
        QVERIFY(error->windowHandle() && help->windowHandle());
        QCOMPARE(error->windowHandle()->transientParent(), help->windowHandle());
        QVERIFY(Screen::frontOrder().indexOf(error) > Screen::frontOrder().indexOf(help));

        if (leave == QLatin1String("help's Close")) {
            activate(help);
            click(help->findChild<PictureButton*>(QStringLiteral("Quit")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(!Screens::find("Error") && !screenVisible(helpName), qPrintable(snapshot()));
            return;
        }
        activate(error);
        key(error, Qt::Key_Return);   // Continue, the one button, has the focus
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!Screens::find("Error"), qPrintable(snapshot()));
        QVERIFY(help->isVisible());
        // The window manager turns back to the help, which hands the focus on.
        activate(help);
        QWidget* f = QApplication::focusWidget();
        QVERIFY2(f == focus, qPrintable(f ? f->objectName() : QStringLiteral("no focus")));
        if (fire != QLatin1String("mouse")) QVERIFY(print->showsFocusRing());
        QCOMPARE(fakes->beeper->count, beeps + 1);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
