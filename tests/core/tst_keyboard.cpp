// The trainer with the keyboard alone: Escape is the title-bar close, Tab
// reaches every picture button and shows it, Enter and Space fire it, and a
// window's first focus shows no ring.
#include "TestSupport.h"
#include "core/CoreScreens.h"
#include "core/Intro.h"
#include "core/PictureButton.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QTest>

namespace {

Screen* screen(const QString& name) { return Screens::find(name); }

// The sentence verdict after a wrong answer (non-blocking modal).
Screen* wrongVerdict() {
    click(child("Intro", "lblPrac"));
    click(child("Practype", "lbluesc"));
    click(child("uescchoice", "lblEx1"));
    typeInto(child("uesc", "Text1"), "nothing like it");
    click(child("uesc", "Check"));
    return screen("uesccheck");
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
        {"exercise", [] { openPractice("lblrcmc", "lblEx1"); return screen("rcmc"); }},
        {"exercise, load error", [] { openPractice("lblrcmc", "lblEx1"); return screen("rcmc"); }},
        {"paper menu", [] { click(child("Intro", "lblTest")); return screen("Examtype"); }},
        {"test list", [] {
             click(child("Intro", "lblTest"));
             click(child("Examtype", "Label1"));
             return screen("Examnumber");
         }},
        {"section menu", [] { chooseTestPaper(1, 1); return screen("Examsection"); }},
        {"exit question", [] {
             chooseTestPaper(1, 1);
             click(child("Examsection", "Quit"));
             return screen("Examexit");
         }},
        {"sentence verdict", [] { return wrongVerdict(); }},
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

// A key as the platform gives it: to the control that has the focus.
void key(Screen* s, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != s) target = s;
    QTest::keyClick(target, Qt::Key(k), m);
}

// Takes the road and makes its screen the active window; nullptr when the
// road ends on no screen.
Screen* openActive(const QString& road);

// The screen made the active window, as a click on it would; activations
// the offscreen platform still holds are delivered first.
void activate(Screen* s) {
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(s);
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != s) QApplication::setActiveWindow(s);
}

Screen* openActive(const QString& road) {
    Screen* s = roads()[road]();
    if (!s || !s->isVisible()) return nullptr;
    activate(s);
    return s;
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

private slots:
    void init() { session.begin(); }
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

    // A window's first focus shows no ring; Tab then shows it.
    void firstFocusShowsNoRing_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("button");
        QTest::newRow("error screen") << "error screen" << "imgContinue";
        QTest::newRow("about screen") << "about screen" << "Quit";
    }
    void firstFocusShowsNoRing() {
        QFETCH(QString, road);
        QFETCH(QString, button);
        Sample sample(road);
        Screen* s = openActive(road);
        auto* b = s ? s->findChild<PictureButton*>(button) : nullptr;
        QVERIFY(b);
        const QImage normal = b->grab().toImage();
        QVERIFY(!b->showsFocusRing());
        // The focus a window hands out as it opens looks as no focus at all.
        b->setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(b->hasFocus());
        QCOMPARE(b->grab().toImage(), normal);
        key(s, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);   // the only button: Tab stays on it, and shows
        QVERIFY(b->showsFocusRing());
        QVERIFY(b->grab().toImage() != normal);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
