// Roads between practice and test papers, and between exercise types, driven
// through the real widgets on the packed sample content. A menu or chooser
// that the student left open under another road must never act on that
// road's state: it is gone, or it opens what it was opened for.
#include "TestSupport.h"
#include "core/CoreScreens.h"
#include "core/ExerciseTypes.h"
#include "core/Intro.h"
#include "core/RecordFile.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QDir>
#include <QFile>
#include <QHideEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
QStringList headings(const QString& screen) {
    QStringList h;
    for (const char* name : {"lblHead1", "lblHead2", "lblHead3"})
        if (child(screen, QLatin1String(name))) h << text(screen, QLatin1String(name));
    return h;
}
bool lit(QWidget* w) {
    return w && w->palette().color(QPalette::WindowText) == QColor(Qt::white) && w->font().bold();
}
// The screen registered under `name` is the very one kept in `kept`.
bool stillOpen(const QPointer<Screen>& kept, const QString& name) {
    return kept && Screens::find(name) == kept.data();
}

// What another road leaves in the shared state: Multiple choice in a test,
// or Sentence Conversion in practice.
void standOnTheOtherRoad(bool menuInPractice) {
    S.Practice = !menuInPractice;
    S.Testing = menuInPractice;
    S.Mode = menuInPractice ? 2 : 1;
    S.Extype = menuInPractice ? 2 : 8;
    S.Paper = ExerciseTypes::paperOf(S.Extype);
    S.Datadir = ExerciseTypes::dataDir(S.Paper);
    Choosefile(S.Extype);
}

// Minimised as the window system would: the state, and the hide that follows.
void minimise(Screen* s) {
    s->setWindowState(s->windowState() | Qt::WindowMinimized);
    QHideEvent hidden;
    QApplication::sendEvent(s, &hidden);
}

using Clicks = QList<QPair<QString, QString>>;   // (screen, control) in order
void clickAll(const Clicks& clicks) {
    for (const auto& [screen, control] : clicks) {
        QWidget* w = child(screen, control);
        QVERIFY2(w, qPrintable(screen + "." + control));
        click(w);
    }
}

// The screens on the desktop, by name, sorted (not the backdrop).
QStringList shownScreens() {
    QStringList names;
    for (Screen* s : Screen::frontOrder()) names << s->objectName();
    names.sort();
    return names;
}
}   // namespace

class TestRoads : public QObject {
    Q_OBJECT
    TrainerSession session;
    Fakes* session_fakes = nullptr;
    int quits_ = 0;   // times the program was ended
    QTemporaryDir tmp_;

private slots:
    void init() {
        session_fakes = &session.begin();
        startTrainerIn(sampleDataDir());
    }
    void cleanup() { session.end(); }

    // Practice, the type menu left open, "Menu", test papers, then Multiple
    // choice in the old type menu.
    void phantomTestRoad() {
        click(child("Intro", "lblPrac"));
        QPointer<Screen> typeMenu = Screens::find("Practype");
        QVERIFY(typeMenu && typeMenu->isVisible());
        click(child("Introback", "Label3"));
        QVERIFY(screenVisible("Intro"));
        click(child("Intro", "lblTest"));
        QVERIFY(screenVisible("Examtype"));

        if (stillOpen(typeMenu, "Practype")) {
            click(child("Practype", "lblrcmc"));
            QCOMPARE(headings("Pracchoice"),
                     QStringList({"PRACTICE EXERCISES", "READING", "MULTIPLE CHOICE"}));
            click(child("Pracchoice", "lblEx1"));
            QVERIFY(screenVisible("rcmc"));
            QCOMPARE(text("rcmc", "lblHead1"), QStringLiteral("PRACTICE EXERCISES"));
            QVERIFY(child("rcmc", "Check")->isVisible());
            QVERIFY(child("rcmc", "Help")->isVisible());
            ModalDriver driver([](Screen*) {});
            click(child("rcmc", "Check"));
            QCOMPARE(driver.names, QStringList{"rc2check"});
            QVERIFY(!S.Testrunning);
        } else {
            QVERIFY(!typeMenu || !typeMenu->isVisible());
        }

        // The test road itself goes on as test papers.
        click(child("Examtype", "Label1"));
        QCOMPARE(headings("Examnumber"), QStringList({"TEST PAPERS", "READING"}));
    }

    // Practice, the Sentence Conversion chooser left open, Headings from the
    // type menu, Back, then Exercise 1 in the old chooser.
    void oldChooserRoad() {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lbluesc"));
        QPointer<Screen> chooser = Screens::find("uescchoice");
        QVERIFY(chooser && chooser->isVisible());
        click(child("Practype", "lblrche"));
        QVERIFY(screenVisible("Pracchoice"));
        click(child("Pracchoice", "Quit"));
        QVERIFY(!Screens::find("Pracchoice"));

        if (stillOpen(chooser, "uescchoice")) {
            click(child("uescchoice", "lblEx1"));
            QVERIFY(screenVisible("uesc"));
            QCOMPARE(headings("uesc"), QStringList({"PRACTICE EXERCISES", "USE OF ENGLISH", "SENTENCE CONVERSION"}));
        } else {
            QVERIFY(!chooser || !chooser->isVisible());
        }
    }

    // Starting one mode closes the screens of the other; choosing a type
    // closes the menus and choosers of the other types.
    void leftScreensClose_data() {
        QTest::addColumn<Clicks>("open");
        QTest::addColumn<QString>("left");
        QTest::addColumn<Clicks>("then");

        const Clicks menu = {{"Introback", "Label3"}};
        QTest::newRow("test papers after a chooser")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lbluewb"}} << "uewbchoice"
            << (menu + Clicks{{"Intro", "lblTest"}});
        QTest::newRow("test papers after the letter topics")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"}} << "letatitles"
            << (menu + Clicks{{"Intro", "lblTest"}});
        QTest::newRow("test papers after a practice exercise")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lblrcmc"}, {"Pracchoice", "lblEx1"}} << "rcmc"
            << (menu + Clicks{{"Intro", "lblTest"}});
        QTest::newRow("test papers after a sentence exercise")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lbluesc"}, {"uescchoice", "lblEx1"}} << "uesc"
            << (menu + Clicks{{"Intro", "lblTest"}});
        QTest::newRow("test papers after a letter task")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"}, {"letatitles", "Label1"}}
            << "showleta" << (menu + Clicks{{"Intro", "lblTest"}});
        QTest::newRow("test papers after a composition editor")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblart"}, {"seecomptitle", "Writenow"}}
            << "writethecomp" << (menu + Clicks{{"Intro", "lblTest"}});
        QTest::newRow("practice after the test list")
            << Clicks{{"Intro", "lblTest"}, {"Examtype", "Label3"}} << "Examnumber"
            << (menu + Clicks{{"Intro", "lblPrac"}});
        QTest::newRow("another type after the composition menu")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lblComp"}} << "compoption"
            << Clicks{{"Practype", "lblrcmc"}};
        QTest::newRow("another type after a subject browser")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"}} << "seecomptitle"
            << Clicks{{"Practype", "lbluesc"}};
        QTest::newRow("another type after a sentence chooser")
            << Clicks{{"Intro", "lblPrac"}, {"Practype", "lbluesc"}} << "uescchoice"
            << Clicks{{"Practype", "lbluewb"}};
    }
    void leftScreensClose() {
        QFETCH(Clicks, open);
        QFETCH(QString, left);
        QFETCH(Clicks, then);
        clickAll(open);
        QPointer<Screen> kept = Screens::find(left);
        QVERIFY(kept && kept->isVisible());
        clickAll(then);
        QVERIFY(!Screens::find(left));
        QVERIFY(!kept || !kept->isVisible());
    }

    // A practice editor holding unsaved text is not closed under the student:
    // test papers wait, with a beep, and the editor comes forward; once the
    // text is saved they start and the editor closes.
    void unsavedEditorHoldsThePracticeRoad() {
        Fakes& fakes = *session_fakes;
        clickAll({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblart"}, {"seecomptitle", "Writenow"}});
        QPointer<Screen> editor = Screens::find("writethecomp");
        QVERIFY(editor);
        QWidget* box = child("writethecomp", "Text2");
        QVERIFY(box);
        box->setFocus();
        QTest::keyClicks(box, "My article begins here.");
        const int beeps = fakes.beeper->count;
        clickAll({{"Introback", "Label3"}, {"Intro", "lblTest"}});
        QCOMPARE(fakes.beeper->count, beeps + 1);
        QVERIFY(stillOpen(editor, "writethecomp") && editor->isVisible());
        QCOMPARE(Screen::frontOrder().last(), editor.data());
        QVERIFY(!Screens::find("Examtype"));
        QVERIFY(S.Practice);

        fakes.savePrompt->answer = QDir(tmp_.path()).filePath("article.txt");
        clickAll({{"writethecomp", "Savetext"}, {"Introback", "Label3"}, {"Intro", "lblTest"}});
        QVERIFY(!Screens::find("writethecomp"));
        QVERIFY(Screens::find("Examtype") && S.Testing);
    }

    // The main menu's title-bar close, or a refused item, while work is open:
    // a beep, and the screen that holds the student comes forward with the
    // question above it, minimised or not; with nothing open it ends the
    // program as "Exit program" does.
    // The main menu's title-bar close is "Exit program": with nothing to
    // lose it ends the program, else the question comes over the work. A
    // choice refused for the work (beep, the work forward) puts the menu out
    // of the way, as a choice made does: no main menu is left on screen that
    // the work would cover.
    void menuCloseAndRefusals_data() {
        QTest::addColumn<QString>("work");     // what is open: nothing, unsaved text, its question, a test
        QTest::addColumn<QString>("action");   // close, practice, test papers
        QTest::newRow("close, nothing open") << "" << "close";
        QTest::newRow("close, unsaved text") << "text" << "close";
        QTest::newRow("close, save question") << "question" << "close";
        QTest::newRow("close, test running") << "test" << "close";
        QTest::newRow("test papers, unsaved text") << "text" << "test papers";
        QTest::newRow("test papers, save question") << "question" << "test papers";
        QTest::newRow("practice, test running") << "test" << "practice";
        QTest::newRow("test papers, test running") << "test" << "test papers";
    }
    void menuCloseAndRefusals() {
        QFETCH(QString, work);
        QFETCH(QString, action);
        quits_ = 0;
        Intro::setQuitHandler([this] { ++quits_; });
        Screen* holder = nullptr;   // the screen that must come forward
        if (work == "test") {
            chooseTestPaper(1, 1);
            click(child("Examsection", "Label2"));
            holder = Screens::find("rcmc");
        } else if (!work.isEmpty()) {
            clickAll({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblart"},
                      {"seecomptitle", "Writenow"}});
            holder = Screens::find("writethecomp");
            QWidget* box = child("writethecomp", "Text2");
            QVERIFY(holder && box);
            box->setFocus();
            QTest::keyClicks(box, "Half a sentence");
            if (work == "question") {
                clickAll({{"writethecomp", "Quit"}});
                QVERIFY(screenVisible("savethecomp"));
                minimise(Screens::find("savethecomp"));
            }
        }
        QVERIFY(!holder || holder->isVisible());
        if (holder) minimise(holder);
        if (holder) clickAll({{"Introback", "Label3"}});
        Screen* menu = Screens::find("Intro");
        QVERIFY(menu && menu->isVisible());
        const int beeps = session_fakes->beeper->count;
        if (action == "close") menu->close();
        else clickAll({{"Intro", action == "practice" ? "lblPrac" : "lblTest"}});
        if (!holder) {
            QCOMPARE(quits_, 1);
            return;
        }
        QCOMPARE(quits_, 0);
        QVERIFY(!screenVisible("Intro"));
        QVERIFY(holder->isVisible() && !holder->isMinimized());
        const QList<Screen*> order = Screen::frontOrder();
        const QString question = work == "test" ? "Examexit" : "savethecomp";
        if (action == "close" || work == "question") {
            // The question stands over the work it asks about.
            QVERIFY(screenVisible(question));
            QCOMPARE(order.constLast(), Screens::find(question));
            QCOMPARE(order.at(order.size() - 2), holder);
        } else {
            QVERIFY(!screenVisible(question));
            QCOMPARE(order.constLast(), holder);
        }
        QCOMPARE(session_fakes->beeper->count, beeps + (action == "close" ? 0 : 1));
    }

    // A main menu brought back during a test goes out of the way when the
    // section is left for the section menu: under that modal menu it could
    // not answer.
    void sectionMenuPutsMainMenuAway() {
        chooseTestPaper(1, 1);
        click(child("Examsection", "Label2"));
        QVERIFY(screenVisible("rcmc"));
        clickAll({{"Introback", "Label3"}});
        QVERIFY(screenVisible("Intro"));
        clickAll({{"rcmc", "Quit"}});
        QVERIFY(screenVisible("Examsection"));
        QVERIFY(!screenVisible("Intro"));
    }

    // "Exit program" ends the program at once only when nothing would be
    // lost. Each editor holding text never saved comes forward with its save
    // question, then a running test with its leave question; the program
    // ends once every text is saved or let go and the test left. Anything
    // else (a cancelled or failed save, a question closed, "Return to test")
    // keeps the program and the work as they were, and the next "Exit
    // program" asks again.
    void exitProgram_data() {
        QTest::addColumn<QStringList>("open");      // in order: letter, composition, fresh editor, saved, test
        QTest::addColumn<QString>("how");           // click, enter, minimised (the work minimised, then "Menu")
        QTest::addColumn<QStringList>("answers");   // to each question in turn
        QTest::addColumn<QStringList>("asking");    // the screen each question comes forward with
        QTest::addColumn<bool>("ends");

        const QStringList none;
        QTest::newRow("nothing open") << none << "click" << none << none << true;
        QTest::newRow("editor with nothing typed") << QStringList{"fresh editor"} << "click" << none << none << true;
        QTest::newRow("text saved") << QStringList{"saved"} << "click" << none << none << true;
        QTest::newRow("letter, saved") << QStringList{"letter"} << "click" << QStringList{"save"}
                                       << QStringList{"writetheleta"} << true;
        QTest::newRow("letter, by Enter, saved") << QStringList{"letter"} << "enter" << QStringList{"save"}
                                                 << QStringList{"writetheleta"} << true;
        QTest::newRow("letter, save cancelled") << QStringList{"letter"} << "click" << QStringList{"cancel"}
                                                << QStringList{"writetheleta"} << false;
        QTest::newRow("letter, save onto a folder") << QStringList{"letter"} << "click" << QStringList{"fail"}
                                                    << QStringList{"writetheleta"} << false;
        QTest::newRow("letter, without saving") << QStringList{"letter"} << "click" << QStringList{"without"}
                                                << QStringList{"writetheleta"} << true;
        QTest::newRow("letter, question closed") << QStringList{"letter"} << "click" << QStringList{"close"}
                                                 << QStringList{"writetheleta"} << false;
        QTest::newRow("letter, question by Escape") << QStringList{"letter"} << "enter" << QStringList{"escape"}
                                                    << QStringList{"writetheleta"} << false;
        QTest::newRow("test, question by Escape") << QStringList{"test"} << "click" << QStringList{"escape"}
                                                  << QStringList{"rcmc"} << false;
        QTest::newRow("composition minimised, saved") << QStringList{"composition"} << "minimised"
                                                      << QStringList{"save"} << QStringList{"writethecomp"} << true;
        QTest::newRow("composition minimised, question closed")
            << QStringList{"composition"} << "minimised" << QStringList{"close"} << QStringList{"writethecomp"} << false;
        QTest::newRow("letter and composition, both let go")
            << QStringList{"letter", "composition"} << "click" << QStringList{"without", "without"}
            << QStringList{"writetheleta", "writethecomp"} << true;
        QTest::newRow("letter and composition, one saved, one cancelled")
            << QStringList{"letter", "composition"} << "click" << QStringList{"save", "cancel"}
            << QStringList{"writetheleta", "writethecomp"} << false;
        QTest::newRow("test, left") << QStringList{"test"} << "click" << QStringList{"leave"} << QStringList{"rcmc"}
                                    << true;
        QTest::newRow("test minimised, left") << QStringList{"test"} << "minimised" << QStringList{"leave"}
                                              << QStringList{"rcmc"} << true;
        QTest::newRow("test, returned to") << QStringList{"test"} << "click" << QStringList{"stay"}
                                           << QStringList{"rcmc"} << false;
        QTest::newRow("test, question closed") << QStringList{"test"} << "enter" << QStringList{"close"}
                                               << QStringList{"rcmc"} << false;
        QTest::newRow("writing test, letter typed, left") << QStringList{"writing test"} << "click"
                                                          << QStringList{"leave"} << QStringList{"writetheleta"} << true;
        QTest::newRow("writing test, letter typed, returned to")
            << QStringList{"writing test"} << "click" << QStringList{"stay"} << QStringList{"writetheleta"} << false;
    }
    void exitProgram() {
        QFETCH(QStringList, open);
        QFETCH(QString, how);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, asking);
        QFETCH(bool, ends);
        Fakes& fakes = *session_fakes;
        quits_ = 0;
        Intro::setQuitHandler([this] { ++quits_; });
        FixtureDir files;
        const QDir scratch(files.path());
        scratch.mkpath("a folder");

        QList<QPointer<Screen>> work;
        for (const QString& what : open) {
            if (screenVisible("Introback")) clickAll({{"Introback", "Label3"}});
            if (what == "test") {
                chooseTestPaper(1, 1);
                click(child("Examsection", "Label2"));
                work << Screens::find("rcmc");
                continue;
            }
            if (what == "writing test") {
                // The letter of a test is the test's: its leave question speaks for it.
                chooseTestPaper(2, 1);
                clickAll({{"Examsection", "Label2"}, {"showleta", "imgWritenow"}});
                QWidget* box = child("writetheleta", "Text2");
                QVERIFY(box);
                box->setFocus();
                QTest::keyClicks(box, "Words of the test");
                work << Screens::find("writetheleta");
                continue;
            }
            const bool letter = what == "letter";
            clickAll({{"Intro", "lblPrac"}, {"Practype", "lblComp"}});
            if (letter) clickAll({{"compoption", "lblleta"}, {"letatitles", "Label1"}, {"showleta", "imgWritenow"}});
            else clickAll({{"compoption", "lblart"}, {"seecomptitle", "Writenow"}});
            const QString name = letter ? "writetheleta" : "writethecomp";
            QWidget* box = child(name, "Text2");
            QVERIFY2(box, qPrintable(what));
            if (what == "fresh editor") continue;
            box->setFocus();
            QTest::keyClicks(box, "Words of " + what);
            if (what == "saved") {
                fakes.savePrompt->answer = scratch.filePath("saved.txt");
                clickAll({{name, "Savetext"}});
            }
            work << Screens::find(name);
        }
        for (const QPointer<Screen>& w : work) QVERIFY(w && w->isVisible());
        if (how == "minimised")
            for (const QPointer<Screen>& w : work) minimise(w);

        auto exitProgram = [&] {
            if (!screenVisible("Intro")) clickAll({{"Introback", "Label3"}});
            QVERIFY(screenVisible("Intro"));
            if (how == "enter") QTest::keyClick(child("Intro", "Image6"), Qt::Key_Return);
            else clickAll({{"Intro", "Image6"}});
        };
        exitProgram();
        for (int k = 0; k < answers.size(); ++k) {
            QCOMPARE(quits_, 0);
            QPointer<Screen> holder = Screens::find(asking[k]);
            QVERIFY(holder && holder->isVisible() && !holder->isMinimized());
            const bool test = S.Testrunning;
            QPointer<Screen> question = Screens::find(test ? "Examexit" : "savethecomp");
            QVERIFY2(question && question->isVisible(), qPrintable(asking[k]));
            QVERIFY(!screenVisible(test ? "savethecomp" : "Examexit"));
            QVERIFY(!screenVisible("Intro"));
            // The question stands over the work it asks about.
            const QList<Screen*> order = Screen::frontOrder();
            QCOMPARE(order.constLast(), question.data());
            QCOMPARE(order.at(order.size() - 2), holder.data());

            const QString answer = answers[k];
            if (answer == "save" || answer == "cancel" || answer == "fail") {
                fakes.savePrompt->answer = answer == "save"   ? scratch.filePath(asking[k] + ".txt")
                                           : answer == "fail" ? scratch.filePath("a folder")
                                                              : QString();
                ModalDriver errors([](Screen*) {});
                clickAll({{"savethecomp", "Save"}});
                QCOMPARE(errors.names, answer == "fail" ? QStringList{"Error"} : QStringList{});
                QCOMPARE(QFile::exists(scratch.filePath(asking[k] + ".txt")), answer == "save");
            } else if (answer == "without") {
                clickAll({{"savethecomp", "Quit"}});
                QVERIFY(!Screens::find(asking[k]));
            } else if (answer == "close") {
                question->close();
            } else if (answer == "escape") {
                QTest::keyClick(question, Qt::Key_Escape);
            } else {
                clickAll({{"Examexit", answer == "leave" ? "imgQuit" : "imgAgain"}});
            }
            QVERIFY(!question || !question->isVisible());
        }
        QCOMPARE(quits_, ends ? 1 : 0);
        if (ends) return;

        // Kept: the last screen asked about is as it was, in front, and the
        // next "Exit program" asks about it again.
        const QString kept = asking.constLast();
        QPointer<Screen> holder = Screens::find(kept);
        QVERIFY(holder && holder->isVisible());
        QCOMPARE(Screen::frontOrder().constLast(), holder.data());
        // The main menu is back as it was, behind the work it asked about.
        QVERIFY(screenVisible("Intro"));
        QVERIFY(Screen::frontOrder().indexOf(Screens::find("Intro")) < Screen::frontOrder().indexOf(holder.data()));
        const bool test = S.Testrunning;
        if (test) QVERIFY(!Screens::find("Examnumber"));
        if (auto* box = childAs<QPlainTextEdit>(kept, "Text2")) QVERIFY(box->toPlainText().startsWith("Words of "));
        exitProgram();
        QCOMPARE(quits_, 0);
        QVERIFY(screenVisible(test ? "Examexit" : "savethecomp"));
        QVERIFY(!screenVisible(test ? "savethecomp" : "Examexit"));
        QCOMPARE(Screen::frontOrder().at(Screen::frontOrder().size() - 2), holder.data());
    }

    // An editor holding practice text while a test runs (the main menu
    // refuses to start one under the other, but the way out must not rely
    // on it): "Exit program" asks about the text first, then the test, and
    // the program ends once both are settled, whatever screen went between
    // the two questions (the main menu, the test's screen). Work kept stops
    // the way out, with the main menu back behind it.
    void exitAsksForEveryPiece_data() {
        QTest::addColumn<QStringList>("answers");   // to the save question, then to the test's
        QTest::addColumn<QString>("gone");          // destroyed while the first question is up
        QTest::addColumn<bool>("ends");
        QTest::addColumn<QString>("kept");          // in front once the way out is given up
        QTest::newRow("saved, test left") << QStringList{"save", "leave"} << "" << true << "";
        QTest::newRow("let go, test left") << QStringList{"without", "leave"} << "" << true << "";
        QTest::newRow("saved, test returned to") << QStringList{"save", "stay"} << "" << false << "rcmc";
        QTest::newRow("let go, test question closed") << QStringList{"without", "close"} << "" << false << "rcmc";
        QTest::newRow("save cancelled") << QStringList{"cancel"} << "" << false << "writetheleta";
        QTest::newRow("question closed") << QStringList{"close"} << "" << false << "writetheleta";
        QTest::newRow("main menu gone, saved, test left") << QStringList{"save", "leave"} << "menu" << true << "";
        QTest::newRow("main menu gone, let go, test left") << QStringList{"without", "leave"} << "menu" << true << "";
        QTest::newRow("test screen gone, saved, test left")
            << QStringList{"save", "leave"} << "test screen" << true << "";
        QTest::newRow("test screen gone, let go, test returned to")
            << QStringList{"without", "stay"} << "test screen" << false << "";
    }
    void exitAsksForEveryPiece() {
        QFETCH(QStringList, answers);
        QFETCH(QString, gone);
        QFETCH(bool, ends);
        QFETCH(QString, kept);
        Fakes& fakes = *session_fakes;
        quits_ = 0;
        Intro::setQuitHandler([this] { ++quits_; });
        FixtureDir files;

        clickAll({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"}, {"letatitles", "Label1"},
                  {"showleta", "imgWritenow"}});
        QWidget* box = child("writetheleta", "Text2");
        QVERIFY(box);
        box->setFocus();
        QTest::keyClicks(box, "Words of practice");
        // A test started past the main menu's guard.
        S.Practice = false;
        S.Testing = true;
        S.Mode = 2;
        S.Paper = 0;
        Screens::get("Examtype")->showModeless();
        clickAll({{"Examtype", "Label1"}});
        // Test 1 started as the list of tests starts it, but for its own guard.
        S.Level = "01";
        S.Testnumber = 1;
        S.Testscored = false;
        S.Section = 0;
        Starttimer();
        S.Testrunning = true;
        Screens::destroy(Screens::find("Examnumber"));
        Screens::get("Examsection")->openModal();
        clickAll({{"Examsection", "Label2"}});
        QVERIFY(S.Testrunning);
        QVERIFY(screenVisible("rcmc"));
        QVERIFY(screenVisible("writetheleta"));

        clickAll({{"Introback", "Label3"}, {"Intro", "Image6"}});
        QVERIFY(screenVisible("savethecomp"));
        QVERIFY(!screenVisible("Examexit"));
        if (gone == "menu") Screens::destroy(Screens::find("Intro"));
        if (gone == "test screen") Screens::destroy(Screens::find("rcmc"));
        for (int k = 0; k < answers.size(); ++k) {
            QCOMPARE(quits_, 0);
            const QString answer = answers[k];
            if (k == 0) {
                QVERIFY(screenVisible("savethecomp"));
                if (answer == "save" || answer == "cancel") {
                    fakes.savePrompt->answer = answer == "save" ? files.path() + "letter.txt" : QString();
                    clickAll({{"savethecomp", "Save"}});
                } else if (answer == "without") {
                    clickAll({{"savethecomp", "Quit"}});
                } else {
                    Screens::find("savethecomp")->close();
                }
                continue;
            }
            // The test's question, over the test's screen in front, if any.
            QVERIFY(screenVisible("Examexit"));
            QVERIFY(!screenVisible("savethecomp"));
            if (gone.isEmpty())
                QCOMPARE(Screen::frontOrder().at(Screen::frontOrder().size() - 2), Screens::find("rcmc"));
            if (answer == "close") Screens::find("Examexit")->close();
            else clickAll({{"Examexit", answer == "leave" ? "imgQuit" : "imgAgain"}});
        }
        QCOMPARE(quits_, ends ? 1 : 0);
        if (answers.size() == 1) QVERIFY(!Screens::find("Examexit"));
        if (ends) return;
        QVERIFY(screenVisible("Intro"));
        QVERIFY(!screenVisible("savethecomp") && !screenVisible("Examexit"));
        if (!kept.isEmpty()) {
            const QList<Screen*> order = Screen::frontOrder();
            QCOMPARE(order.constLast(), Screens::find(kept));
            QVERIFY(order.indexOf(Screens::find("Intro")) < order.indexOf(Screens::find(kept)));
        }
    }

    // "Exit program" asks about a practice editor's text, and the student
    // leaves that editor by its Exit or its title-bar close while the
    // question stands: the question is the editor's own again, still up,
    // in front and active over the editor, with the main menu back behind
    // them (the way out is given up; which window the window manager makes
    // active is the desktop test's). Its answer closes the editor only; the
    // next "Exit program" asks about what is left.
    void editorLeftWhileTheWayOutAsks_data() {
        QTest::addColumn<QString>("editor");   // the one left while asked about
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("composition, its Exit") << "writethecomp" << false;
        QTest::newRow("composition, title-bar close") << "writethecomp" << true;
        QTest::newRow("letter, title-bar close") << "writetheleta" << true;
    }
    void editorLeftWhileTheWayOutAsks() {
        QFETCH(QString, editor);
        QFETCH(bool, titleBar);
        quits_ = 0;
        Intro::setQuitHandler([this] { ++quits_; });
        FixtureDir files;
        clickAll({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"}, {"letatitles", "Label1"},
                  {"showleta", "imgWritenow"}, {"compoption", "lblart"}, {"seecomptitle", "Writenow"}});
        for (const char* name : {"writetheleta", "writethecomp"}) {
            QWidget* box = child(name, "Text2");
            QVERIFY(box);
            box->setFocus();
            QTest::keyClicks(box, "Words");
        }
        clickAll({{"Introback", "Label3"}, {"Intro", "Image6"}});
        if (editor == "writethecomp") {
            // The letter's question first, saved.
            session_fakes->savePrompt->answer = files.path() + "letter.txt";
            clickAll({{"savethecomp", "Save"}});
        }
        QPointer<Screen> left = Screens::find(editor);
        QPointer<Screen> question = Screens::find("savethecomp");
        QVERIFY(left && question && question->isVisible());
        QCOMPARE(Screen::frontOrder().at(Screen::frontOrder().size() - 2), left.data());

        if (titleBar) left->close();
        else clickAll({{editor, "Quit"}});
        QCOMPARE(quits_, 0);
        QVERIFY(question && question->isVisible() && left && left->isVisible());
        const QList<Screen*> order = Screen::frontOrder();
        QCOMPARE(order.constLast(), question.data());
        QCOMPARE(order.at(order.size() - 2), left.data());
        QVERIFY(screenVisible("Intro"));
        QVERIFY(order.indexOf(Screens::find("Intro")) < order.indexOf(left));

        clickAll({{"savethecomp", "Quit"}});
        QVERIFY(!Screens::find(editor));
        QCOMPARE(quits_, 0);
        QVERIFY(screenVisible("Intro"));
        clickAll({{"Intro", "Image6"}});
        if (editor == "writethecomp") {
            QCOMPARE(quits_, 1);
        } else {
            QCOMPARE(quits_, 0);
            QVERIFY(screenVisible("savethecomp"));
            QCOMPARE(Screen::frontOrder().at(Screen::frontOrder().size() - 2), Screens::find("writethecomp"));
        }
    }

    // With an editor minimised, the menus below it choose another task and
    // "write now": while the editor holds unsaved text it comes forward,
    // restored, with its save question above (the new task's screen stays
    // as it was until the text is saved or let go). With
    // nothing unsaved the new task's editor opens; on the same task the
    // editor only comes back. Never an editor left on the old task.
    void anotherTaskUnderAMinimisedEditor_data() {
        QTest::addColumn<Clicks>("open");       // up to the editor
        QTest::addColumn<Clicks>("another");    // the next task, up to its screen
        QTest::addColumn<QString>("taskScreen");
        QTest::addColumn<QString>("writeNow");
        QTest::addColumn<QString>("work");      // what the editor holds: "", "text", "question"
        QTest::addColumn<bool>("sameTask");

        const Clicks writing = {{"Intro", "lblPrac"}, {"Practype", "lblComp"}};
        const Clicks letter = writing + Clicks{{"compoption", "lblleta"}, {"letatitles", "Label1"},
                                               {"showleta", "imgWritenow"}};
        const Clicks article = writing + Clicks{{"compoption", "lblart"}, {"seecomptitle", "Writenow"}};
        const Clicks topic2 = {{"letatitles", "Label2"}};
        const Clicks report = {{"compoption", "lblrep"}};
        QTest::newRow("letter, unsaved text") << letter << topic2 << "showleta" << "imgWritenow" << "text" << false;
        QTest::newRow("letter, save question") << letter << topic2 << "showleta" << "imgWritenow" << "question"
                                               << false;
        QTest::newRow("letter, nothing unsaved") << letter << topic2 << "showleta" << "imgWritenow" << "" << false;
        QTest::newRow("letter, same topic") << letter << Clicks{{"letatitles", "Label1"}} << "showleta"
                                            << "imgWritenow" << "text" << true;
        QTest::newRow("composition, unsaved text") << article << report << "seecomptitle" << "Writenow" << "text"
                                                   << false;
        QTest::newRow("composition, save question") << article << report << "seecomptitle" << "Writenow"
                                                    << "question" << false;
        QTest::newRow("composition, nothing unsaved") << article << report << "seecomptitle" << "Writenow" << ""
                                                      << false;
    }
    void anotherTaskUnderAMinimisedEditor() {
        QFETCH(Clicks, open);
        QFETCH(Clicks, another);
        QFETCH(QString, taskScreen);
        QFETCH(QString, writeNow);
        QFETCH(QString, work);
        QFETCH(bool, sameTask);
        clickAll(open);
        const QString name = open.constLast().second == "imgWritenow" ? "writetheleta" : "writethecomp";
        QPointer<Screen> editor = Screens::find(name);
        QVERIFY(editor && editor->isVisible());
        // The task the editor shows: the letter's instruction, the subject.
        const auto task = [&] {
            if (auto* box = childAs<QPlainTextEdit>(name, "txtInstruction")) return box->toPlainText();
            return text(name, "Label2");
        };
        const QString oldTask = task();
        QVERIFY(!oldTask.trimmed().isEmpty());
        QPointer<Screen> question;
        if (!work.isEmpty()) {
            auto* box = childAs<QPlainTextEdit>(name, "Text2");
            box->setFocus();
            QTest::keyClicks(box, "Half a sentence");
        }
        if (work == "question") {
            clickAll({{name, "Quit"}});
            question = Screens::find("savethecomp");
            QVERIFY(question && question->isVisible());
            minimise(question);
        }
        minimise(editor);

        clickAll(another);
        QPointer<Screen> taskShown = Screens::find(taskScreen);
        QVERIFY(taskShown && taskShown->isVisible());
        const int beeps = session_fakes->beeper->count;
        clickAll({{taskScreen, writeNow}});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Screen* now = Screens::find(name);
        QVERIFY(now && now->isVisible() && !now->isMinimized());
        if (!work.isEmpty() && !sameTask) {
            // The editor asks its save question first; the new task waits for the answer.
            QCOMPARE(session_fakes->beeper->count, beeps);
            QCOMPARE(now, editor.data());
            QCOMPARE(task(), oldTask);
            QCOMPARE(childAs<QPlainTextEdit>(name, "Text2")->toPlainText(), QStringLiteral("Half a sentence"));
            QVERIFY(stillOpen(taskShown, taskScreen));
            const QList<Screen*> order = Screen::frontOrder();
            Screen* asked = Screens::find("savethecomp");
            QVERIFY(asked && asked->isVisible() && !asked->isMinimized());
            if (question) QCOMPARE(asked, question.data());
            QVERIFY(order.indexOf(asked) > order.indexOf(editor));
            QVERIFY(order.indexOf(editor) > order.indexOf(taskShown));
            return;
        }
        QCOMPARE(session_fakes->beeper->count, beeps);
        QVERIFY(!Screens::find(taskScreen));
        QCOMPARE(Screen::frontOrder().constLast(), now);
        if (sameTask) {
            QCOMPARE(now, editor.data());
            QCOMPARE(childAs<QPlainTextEdit>(name, "Text2")->toPlainText(), QStringLiteral("Half a sentence"));
        } else {
            QVERIFY(now != editor.data());
            QVERIFY(task() != oldTask);
            QVERIFY(!task().trimmed().isEmpty());
        }
    }

    // Back on the type menu closes the menus and choosers opened from it:
    // none stays open behind the main menu.
    void typeMenuBackLeavesNoMenu_data() {
        QTest::addColumn<Clicks>("open");
        QTest::addColumn<QStringList>("menus");
        QTest::newRow("level menu") << Clicks{{"Practype", "lblrcmc"}} << QStringList{"Pracchoice"};
        QTest::newRow("sentence chooser") << Clicks{{"Practype", "lbluewb"}} << QStringList{"uewbchoice"};
        QTest::newRow("letter topics") << Clicks{{"Practype", "lblComp"}, {"compoption", "lblleta"}}
                                       << QStringList{"compoption", "letatitles"};
    }
    void typeMenuBackLeavesNoMenu() {
        QFETCH(Clicks, open);
        QFETCH(QStringList, menus);
        clickAll(Clicks{{"Intro", "lblPrac"}} + open);
        for (const QString& m : menus) QVERIFY2(screenVisible(m), qPrintable(m));
        clickAll({{"Practype", "Quit"}});
        QVERIFY(screenVisible("Intro"));
        for (const QString& m : menus) QVERIFY2(!Screens::find(m), qPrintable(m));
        QCOMPARE(Screen::frontOrder().constLast(), Screens::find("Intro"));
    }

    // A screen left by its Back, Exit or Close, or given way to another
    // type, takes with it what it opened (a task, a help, the samples, an
    // error it raised), all the way down; an exercise or an editor stays,
    // and so does whatever holds unsaved text. Steps are clicks; a control
    // written "name=text" is typed into; "print fails" makes the printer fail.
    void leftRoadsLeaveNothingBehind_data() {
        QTest::addColumn<Clicks>("steps");
        QTest::addColumn<QStringList>("open");   // the screens on the desktop at the end

        const Clicks writing = {{"Intro", "lblPrac"}, {"Practype", "lblComp"}};
        const Clicks letter = writing + Clicks{{"compoption", "lblleta"}, {"letatitles", "Label1"}};
        const Clicks article = writing + Clicks{{"compoption", "lblart"}};
        const Clicks exercise = {{"Intro", "lblPrac"}, {"Practype", "lblrcmc"}, {"Pracchoice", "lblEx1"}};
        const Clicks samples = {{"infocomp", "Label10"}, {"compoptionsample", "lblnar"}};
        const Clicks backToMenu = {{"letatitles", "Quit"}, {"compoption", "Quit"}, {"Practype", "Quit"}};
        const Clicks againAndBack = {{"Introback", "Label3"}, {"Intro", "lblPrac"}, {"Practype", "Quit"}};
        const QStringList menu = {"Intro"};

        // An editor with nothing left unsaved closes with the road it was
        // opened on, also one that opened once another topic's question
        // was answered: it is the road of the task it was asked for.
        QTest::newRow("editor with nothing typed, Back")
            << (letter + Clicks{{"showleta", "imgWritenow"}} + backToMenu) << menu;
        QTest::newRow("editor saved, Back")
            << (letter + Clicks{{"showleta", "imgWritenow"}, {"writetheleta", "Text2=Dear Sir"}, {"", "save as"},
                                {"writetheleta", "Savetext"}}
                + backToMenu)
            << menu;
        QTest::newRow("editor opened once the question is answered, Back")
            << (letter + Clicks{{"showleta", "imgWritenow"}, {"writetheleta", "Text2=Dear Sir"}, {"writetheleta", "Quit"},
                                {"letatitles", "Label3"}, {"showleta", "imgWritenow"}, {"savethecomp", "Quit"}}
                + backToMenu)
            << menu;
        QTest::newRow("editor opened once the question is answered, topics opened anew, Back")
            << (letter + Clicks{{"showleta", "imgWritenow"}, {"writetheleta", "Text2=Dear Sir"}} + backToMenu
                + Clicks{{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblleta"}, {"letatitles", "Label3"},
                         {"showleta", "imgWritenow"}, {"savethecomp", "Quit"}}
                + backToMenu)
            << menu;
        QTest::newRow("composition opened once the question is answered, writing menu opened anew, Back")
            << (article + Clicks{{"seecomptitle", "Writenow"}, {"writethecomp", "Text2=My town"}, {"compoption", "Quit"},
                                 {"Practype", "Quit"}, {"Intro", "lblPrac"}, {"Practype", "lblComp"},
                                 {"compoption", "lblrep"}, {"seecomptitle", "Writenow"}, {"savethecomp", "Quit"},
                                 {"compoption", "Quit"}, {"Practype", "Quit"}})
            << menu;
        QTest::newRow("refused topic, editor left unsaved, Back")
            << (letter + Clicks{{"showleta", "imgWritenow"}, {"writetheleta", "Text2=Dear Sir"}, {"letatitles", "Label2"},
                                {"showleta", "imgWritenow"}, {"writetheleta", "Quit"}, {"savethecomp", "Quit"}}
                + backToMenu)
            << menu;
        QTest::newRow("refused topic, editor unsaved, Back")
            << (letter + Clicks{{"showleta", "imgWritenow"}, {"writetheleta", "Text2=Dear Sir"}, {"letatitles", "Label2"},
                                {"showleta", "imgWritenow"}}
                + backToMenu)
            << QStringList{"Intro", "savethecomp", "writetheleta"};
        QTest::newRow("task screen, Back on the topics") << (letter + Clicks{{"letatitles", "Quit"}})
                                                         << QStringList{"Practype", "compoption"};
        QTest::newRow("task screen closed, menus stay") << (letter + Clicks{{"showleta", "Quit"}})
                                                        << QStringList{"Practype", "compoption", "letatitles"};
        QTest::newRow("writing help and samples from the task, type menu again, Back")
            << (letter + Clicks{{"showleta", "Help"}} + samples + againAndBack) << menu;
        QTest::newRow("writing help and samples from the subjects, type menu again, Back")
            << (article + Clicks{{"seecomptitle", "Help"}} + samples + againAndBack) << menu;
        QTest::newRow("writing help and samples from the subjects, Back on the types")
            << (article + Clicks{{"seecomptitle", "Help"}} + samples + Clicks{{"compoption", "Quit"}})
            << QStringList{"Practype"};
        QTest::newRow("writing help from the task, another type")
            << (letter + Clicks{{"showleta", "Help"}} + samples + Clicks{{"Practype", "lblrcmc"}})
            << QStringList{"Pracchoice", "Practype"};
        QTest::newRow("writing help from the editor, Exit")
            << (letter + Clicks{{"showleta", "imgWritenow"}, {"writetheleta", "Help"}, {"writetheleta", "Quit"}})
            << QStringList{"Practype", "compoption", "letatitles"};
        QTest::newRow("writing help, samples, Close")
            << (letter + Clicks{{"showleta", "Help"}} + samples + Clicks{{"infocomp", "Quit"}})
            << QStringList{"Practype", "compoption", "letatitles", "showleta"};
        QTest::newRow("general help hands over, samples, Close")
            << (Clicks{{"Intro", "lblAbout"}, {"info", "Label5"}} + samples + Clicks{{"infocomp", "Quit"}}) << menu;
        QTest::newRow("writing help hands back to the general help")
            << (Clicks{{"Intro", "lblAbout"}, {"info", "Label5"}} + samples + Clicks{{"infocomp", "Label11"}})
            << QStringList{"Intro", "info"};
        QTest::newRow("help from an exercise, Exit")
            << (exercise + Clicks{{"rcmc", "Help"}, {"rcmc", "Quit"}}) << QStringList{"Pracchoice", "Practype"};
        // A help asked for again from another screen belongs to that one now.
        QTest::newRow("help asked for again from the main menu, exercise Exit")
            << (exercise + Clicks{{"rcmc", "Help"}, {"Introback", "Label3"}, {"Intro", "lblAbout"}, {"rcmc", "Quit"}})
            << QStringList{"Intro", "Pracchoice", "Practype", "info"};
        QTest::newRow("writing help asked for again from a task, subjects Back")
            << (article + Clicks{{"seecomptitle", "Help"}, {"compoption", "lblleta"}, {"letatitles", "Label1"},
                                 {"showleta", "Help"}, {"seecomptitle", "Quit"}})
            << QStringList{"Practype", "compoption", "infocomp", "letatitles", "showleta"};
        QTest::newRow("writing help asked for again from a task, task Close")
            << (article + Clicks{{"seecomptitle", "Help"}, {"compoption", "lblleta"}, {"letatitles", "Label1"},
                                 {"showleta", "Help"}, {"showleta", "Quit"}})
            << QStringList{"Practype", "compoption", "letatitles", "seecomptitle"};
        QTest::newRow("help from an exercise handed over to the writing help, Exit")
            << (exercise + Clicks{{"rcmc", "Help"}, {"info", "Label5"}} + samples + Clicks{{"rcmc", "Quit"}})
            << QStringList{"Pracchoice", "Practype"};
        QTest::newRow("exercise stays when the type menu is left")
            << (exercise + Clicks{{"Practype", "Quit"}}) << QStringList{"Intro", "rcmc"};
        QTest::newRow("printing error left open, exercise Exit, Back")
            << (exercise + Clicks{{"", "print fails"}, {"rcmc", "Printing"}, {"rcmc", "Quit"}, {"Pracchoice", "Quit"}})
            << QStringList{"Practype"};
        QTest::newRow("printing error left open, task Close")
            << (letter + Clicks{{"", "print fails"}, {"showleta", "imgPrintout"}, {"showleta", "Quit"}})
            << QStringList{"Practype", "compoption", "letatitles"};
        QTest::newRow("printing error left open, subjects Back")
            << (article + Clicks{{"", "print fails"}, {"seecomptitle", "Printlist"}, {"seecomptitle", "Quit"}})
            << QStringList{"Practype", "compoption"};
    }
    void leftRoadsLeaveNothingBehind() {
        QFETCH(Clicks, steps);
        QFETCH(QStringList, open);
        bool errorSeen = false;
        for (const auto& [screen, control] : steps) {
            if (control == "print fails") {
                session_fakes->printer->failing = true;
                continue;
            }
            if (control == "save as") {
                session_fakes->savePrompt->answer = tmp_.filePath("saved.txt");
                continue;
            }
            const int eq = control.indexOf('=');
            QWidget* w = child(screen, eq < 0 ? control : control.left(eq));
            QVERIFY2(w && w->isVisible(), qPrintable(screen + "." + control));
            if (eq < 0) {
                click(w);
            } else {
                w->setFocus();
                QTest::keyClicks(w, control.mid(eq + 1));
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // An error screen is modeless while no other modal screen is up.
            if (Screen* error = Screens::find("Error"); error && error->isVisible()) {
                errorSeen = true;
                QVERIFY(!error->isModal());
            }
        }
        QCOMPARE(errorSeen, steps.contains({"", "print fails"}));
        QCOMPARE(shownScreens(), open);
        // Nothing closed stays registered out of sight.
        for (const QString& name : {"showleta", "infocomp", "compoptionsample", "compsamples", "info", "Error"})
            if (!open.contains(name)) QVERIFY2(!Screens::find(name), qPrintable(name));
    }

    // Samples mode lasts as long as the samples menu: once that has closed,
    // by its own Close or with the road it lay on, the practice writing menu
    // is the practice one again (its own headings; Narrative opens the
    // subjects). While the samples menu is open, a writing menu opened
    // meanwhile takes the samples headings and leads to the samples.
    void samplesModeEndsWithItsMenu_data() {
        QTest::addColumn<Clicks>("steps");
        QTest::addColumn<bool>("samplesOpen");

        const Clicks samples = {{"infocomp", "Label10"}, {"compoptionsample", "lblnar"}};
        const Clicks subjects = Clicks{{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"},
                                       {"seecomptitle", "Help"}} + samples;
        const Clicks generalHelp = Clicks{{"Intro", "lblAbout"}, {"info", "Label5"}} + samples;
        const Clicks exercise = {{"Intro", "lblPrac"}, {"Practype", "lblrcmc"}, {"Pracchoice", "lblEx1"}};
        QTest::newRow("main menu, type menu again, Back")
            << (subjects + Clicks{{"Introback", "Label3"}, {"Intro", "lblPrac"}, {"Practype", "Quit"}}) << false;
        QTest::newRow("Back on the writing types") << (subjects + Clicks{{"compoption", "Quit"}}) << false;
        QTest::newRow("another exercise type") << (subjects + Clicks{{"Practype", "lblrcmc"}}) << false;
        QTest::newRow("writing help closed") << (subjects + Clicks{{"infocomp", "Quit"}}) << false;
        QTest::newRow("subjects Back") << (subjects + Clicks{{"seecomptitle", "Quit"}}) << false;
        QTest::newRow("writing help hands back to the general help")
            << (generalHelp + Clicks{{"infocomp", "Label11"}}) << false;
        QTest::newRow("exercise help handed over, exercise Exit")
            << (exercise + Clicks{{"rcmc", "Help"}, {"info", "Label5"}} + samples + Clicks{{"rcmc", "Quit"}})
            << false;
        QTest::newRow("samples and their menu closed") << (subjects + Clicks{{"compsamples", "Quit"},
                                                                             {"compoptionsample", "Quit"}})
                                                       << false;
        QTest::newRow("samples menu open") << Clicks{{"Intro", "lblAbout"}, {"info", "Label5"}, {"infocomp", "Label10"}}
                                           << true;
        QTest::newRow("writing types shown again, samples open") << (subjects + Clicks{{"Introback", "Label3"}})
                                                                 << true;
        QTest::newRow("samples menu closed and opened again")
            << Clicks{{"Intro", "lblAbout"}, {"info", "Label5"}, {"infocomp", "Label10"}, {"compoptionsample", "Quit"},
                      {"infocomp", "Label10"}}
            << true;
    }
    void samplesModeEndsWithItsMenu() {
        QFETCH(Clicks, steps);
        QFETCH(bool, samplesOpen);
        clickAll(steps);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(screenVisible("compoptionsample"), samplesOpen);
        QCOMPARE(S.Samplesmode, samplesOpen);
        // A writing menu still open says where it leads now.
        if (screenVisible("compoption"))
            QCOMPARE(text("compoption", "lblHead2") == QLatin1String("SAMPLES"), samplesOpen);

        // Practice exercises, Writing, Narrative.
        if (!screenVisible("Practype")) clickAll({{"Intro", "lblPrac"}});
        clickAll({{"Practype", "lblComp"}});
        QVERIFY(screenVisible("compoption"));
        QCOMPARE(text("compoption", "lblHead2") == QLatin1String("SAMPLES"), samplesOpen);
        if (!samplesOpen) QCOMPARE(headings("compoption").join('/').toUpper(), QStringLiteral("PRACTICE EXERCISES/WRITING"));
        clickAll({{"compoption", "lblnar"}});
        QCOMPARE(screenVisible("compsamples"), samplesOpen);
        const QString next = samplesOpen ? QStringLiteral("compsamples") : QStringLiteral("seecomptitle");
        QVERIFY(screenVisible(next));
        QCOMPARE(Screen::frontOrder().constLast()->objectName(), next);
    }

    // The letter topic chosen goes with the topic list, whatever closes it:
    // the list opened again shows no topic chosen.
    void letterTopicsStartAfresh_data() {
        QTest::addColumn<Clicks>("left");
        const Clicks writing = {{"Intro", "lblPrac"}, {"Practype", "lblComp"}};
        const Clicks topic = writing + Clicks{{"compoption", "lblleta"}, {"letatitles", "Label3"}, {"showleta", "Quit"}};
        QTest::newRow("its own Back") << (topic + Clicks{{"letatitles", "Quit"}});
        QTest::newRow("Back on the writing types") << (topic + Clicks{{"compoption", "Quit"}, {"Practype", "lblComp"}});
        QTest::newRow("another type") << (topic + Clicks{{"Practype", "lblrcmc"}, {"Practype", "lblComp"}});
    }
    void letterTopicsStartAfresh() {
        QFETCH(Clicks, left);
        clickAll(left);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Screens::find("letatitles"));
        clickAll({{"compoption", "lblleta"}});
        QStringList looks;
        for (int k = 1; k <= 10; ++k) {
            QWidget* l = child("letatitles", QStringLiteral("Label%1").arg(k));
            QVERIFY(l);
            looks << l->palette().color(QPalette::WindowText).name() + (l->font().bold() ? " bold" : "");
        }
        looks.removeDuplicates();
        QCOMPARE(looks.size(), 1);
    }

    // Whatever another road left in the shared state, a menu opens the next
    // screen on the road it was opened on.
    void menusClaimTheirRoad_data() {
        QTest::addColumn<Clicks>("open");
        QTest::addColumn<bool>("practice");   // the menu's road; the other one is set under it
        QTest::addColumn<Clicks>("choose");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QStringList>("expected");

        const Clicks prac = {{"Intro", "lblPrac"}};
        const Clicks test = {{"Intro", "lblTest"}};
        QTest::newRow("type menu") << prac << true << Clicks{{"Practype", "lblrcmc"}} << "Pracchoice"
                                   << QStringList{"PRACTICE EXERCISES", "READING", "MULTIPLE CHOICE"};
        QTest::newRow("level and exercise menu")
            << (prac + Clicks{{"Practype", "lblueca"}}) << true << Clicks{{"Pracchoice", "lblEx1"}} << "ueca"
            << QStringList{"PRACTICE EXERCISES", "USE OF ENGLISH", "MC CLOZE"};
        QTest::newRow("sentence chooser")
            << (prac + Clicks{{"Practype", "lbluewb"}}) << true << Clicks{{"uewbchoice", "lblEx1"}} << "uewb"
            << QStringList{"PRACTICE EXERCISES", "USE OF ENGLISH", "WORD FORMATION"};
        QTest::newRow("composition menu")
            << (prac + Clicks{{"Practype", "lblComp"}}) << true << Clicks{{"compoption", "lblart"}}
            << "seecomptitle" << QStringList{"PRACTICE EXERCISES", "WRITING", "ARTICLE"};
        QTest::newRow("letter topics")
            << (prac + Clicks{{"Practype", "lblComp"}, {"compoption", "lblleta"}}) << true
            << Clicks{{"letatitles", "Label1"}} << "showleta"
            << QStringList{"PRACTICE EXERCISES", "WRITING", "TRANSACTIONAL LETTER"};
        QTest::newRow("subject browser")
            << (prac + Clicks{{"Practype", "lblComp"}, {"compoption", "lblrep"}}) << true
            << Clicks{{"seecomptitle", "Writenow"}} << "writethecomp"
            << QStringList{"PRACTICE EXERCISES", "WRITING", "REPORT"};
        QTest::newRow("paper menu") << test << false << Clicks{{"Examtype", "Label2"}} << "Examnumber"
                                    << QStringList{"TEST PAPERS", "WRITING"};
        QTest::newRow("test list") << (test + Clicks{{"Examtype", "Label1"}}) << false
                                   << Clicks{{"Examnumber", "Label1"}} << "Examsection"
                                   << QStringList{"TEST PAPERS", "READING"};
        QTest::newRow("test list, Close") << (test + Clicks{{"Examtype", "Label3"}}) << false
                                          << Clicks{{"Examnumber", "Quit"}} << "Examtype"
                                          << QStringList{"TEST PAPERS"};
    }
    void menusClaimTheirRoad() {
        QFETCH(Clicks, open);
        QFETCH(bool, practice);
        QFETCH(Clicks, choose);
        QFETCH(QString, next);
        QFETCH(QStringList, expected);

        QStringList seen;   // headings of the next screen, also when it is modal
        ModalDriver driver([&](Screen* s) {
            if (s->objectName() == next) seen = headings(next);
        });
        clickAll(open);
        standOnTheOtherRoad(practice);
        clickAll(choose);
        if (seen.isEmpty()) {
            QVERIFY(screenVisible(next));
            seen = headings(next);
        }
        QCOMPARE(seen, expected);
        QCOMPARE(S.Mode, practice ? 1 : 2);
        QCOMPARE(S.Practice, practice);
        QCOMPARE(S.Testing, !practice);
    }

    // Choosing Writing again while the composition menu is open only brings it
    // to the front: no reload, the lit label stays; no type is chosen any more.
    void writingAgainBringsMenuForward() {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblComp"));
        QPointer<Screen> menu = Screens::find("compoption");
        QVERIFY(menu);
        click(child("compoption", "lblart"));
        QVERIFY(screenVisible("seecomptitle"));
        QCOMPARE(S.Comptask, 3);

        click(child("Practype", "lblComp"));
        QVERIFY(stillOpen(menu, "compoption"));
        QVERIFY(menu->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), menu.data());
        QCOMPARE(S.Comptype, QStringLiteral("art"));
        QCOMPARE(S.Comptask, 0);
        QVERIFY(lit(child("compoption", "lblart")));
        QVERIFY(screenVisible("seecomptitle"));
    }
};

QTEST_MAIN(TestRoads)
#include "tst_roads.moc"
