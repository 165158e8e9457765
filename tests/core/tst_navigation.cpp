/*
 * Drives the program's menus through its real screens, with beeps, prints and quits recorded by
 * fakes. Covered are the main menu, the practice type and level menus, the help pages and the
 * about screen. init gives each test a new fixture folder, where it writes fixed-width data files
 * built by record and idFile. The tests click and hover labels, then check the shared S fields,
 * which screens exist or are visible, and the colour and boldness of labels. Exercise screens are
 * StubExercise, whose Form_Load copies the record number and key into the global handover, so a
 * test sees what an exercise screen would receive.
 */
#include "TestSupport.h"
#include "core/ExerciseTypes.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Intro.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/startup.h"
#include "platform/RichTextBox.h"

#include <QDir>
#include <QLabel>
#include <QTest>

namespace {
// One fixed-width record: each field padded with blanks to its width.
QByteArray record(const QList<QPair<QByteArray, int>>& fields, int length) {
    // Each field is cut or padded to its width exactly, since the true flag truncates longer text.
    // The record is then padded with blanks to the layout length, but a record already longer than
    // that is not cut.
    QByteArray r;
    for (const auto& [text, width] : fields) r += text.leftJustified(width, ' ', true);
    return r.leftJustified(length, ' ');
}
// A record of the given layout holding only its identifier (the first field, 6 wide).
QByteArray idRecord(const QByteArray& id, int reglen) { return record({{id, 6}, {"textstem", 20}}, reglen); }

// Records are joined with no separator, so record n (from 1) starts at byte (n-1)*reglen: with
// 836, the third starts at byte 1672.
QByteArray idFile(const QList<QByteArray>& ids, int reglen) {
    QByteArray bytes;
    for (const QByteArray& id : ids) bytes += idRecord(id, reglen);
    return bytes;
}

// What an exercise screen finds when it loads.
struct Handover {
    // -1 shows that no exercise screen has loaded since init reset handover.
    int recno = -1;
    QString exid;
    bool menuGone = false;
    // Counted so a test can show that a failed search opened no exercise.
    int loads = 0;
};
Handover handover;

class StubExercise : public Screen {
    Q_OBJECT
public:
    // Copies what the level menu left in S at the moment the exercise loads. It also records
    // whether the level menu had already been destroyed by then.
    void Form_Load() override {
        handover.recno = S.Recno;
        handover.exid = S.Exid;
        handover.menuGone = Screens::find("Pracchoice") == nullptr;
        ++handover.loads;
    }
};

// Stands in for a menu or help screen of a part of the program not built here.
class StubScreen : public Screen {
    Q_OBJECT
};

// Lit means bold in the given colour, white unless another is passed. normal is the same colour
// test without bold. Both give false for a missing widget.
bool lit(QWidget* w, std::uint32_t bgr = 0xFFFFFF) {
    return w && w->palette().color(QPalette::WindowText) == bgrColor(bgr) && w->font().bold();
}
bool normal(QWidget* w, std::uint32_t bgr) {
    return w && w->palette().color(QPalette::WindowText) == bgrColor(bgr) && !w->font().bold();
}
// A missing label gives the text <missing>, so a comparison fails with a message instead of
// dereferencing null.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
QString page() {
    auto* box = childAs<RichTextBox>("info", "RichTextBox1");
    return box ? box->toPlainText() : QStringLiteral("<missing>");
}
// Wraps the body in a minimal RTF document, so the help box has an rtf page to load.
QByteArray rtf(const QByteArray& body) { return "{\\rtf1\\ansi " + body + "\\par}"; }
}

class TestNavigation : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureDir> dir;
    // The working folder before the tests, restored after each test because startIn moves into the
    // fixture folder.
    QString startDir;
    // Counts calls of the quit handler installed in initTestCase, which stands in for ending the
    // process.
    int quits = 0;

    // Starts the program in the folder; the exercise screens of the types are
    // then the tests' own.
    void startIn(const FixtureDir& d) {
        QDir::setCurrent(d.path());
        startSystem();
        // Clearing the practice screen of every type leaves no exercise screen to open. Each test
        // then opts in through registerStubs or its own setPracticeScreen call.
        for (int type = 1; type <= 10; ++type) ExerciseTypes::setPracticeScreen(type, QString());
    }
    void registerStubs() {
        Screens::registerScreen<StubExercise>();
        // These are the types that lead to Pracchoice in practypeTypes; types 5, 8 and 10 go to
        // menus of their own.
        for (int type : {1, 2, 3, 4, 6, 7, 9}) ExerciseTypes::setPracticeScreen(type, "StubExercise");
    }

private slots:
    void initTestCase() {
        startDir = QDir::currentPath();
        Intro::setQuitHandler([this] { ++quits; });
    }
    void cleanupTestCase() {
        QDir::setCurrent(startDir);
        Intro::setQuitHandler(nullptr);
    }
    void init() {
        resetAll();
        handover = Handover{};
        quits = 0;
        dir = std::make_unique<FixtureDir>();
    }
    void cleanup() {
        // Leaves the fixture folder before dir.reset deletes it.
        QDir::setCurrent(startDir);
        resetAll();
        dir.reset();
    }

    // These two run first: later tests let stubs stand in for the screens
    // they expect to be missing, and a registration lasts for the process.
    void testPapersNotThereYet() {
        Fakes& f = installFakes();
        startIn(*dir);
        // Once a factory for the test papers exists, the click would open a screen instead of
        // beeping.
        if (Screens::hasFactory("Examtype")) QSKIP("the test papers are there now");
        click(child("Intro", "lblTest"));
        // Without a test-paper screen the click only beeps: the menu stays up and test mode is not
        // switched on.
        QCOMPARE(f.beeper->count, 1);
        QVERIFY(screenVisible("Intro"));
        QVERIFY(!S.Testing);
    }

    void practypeNextMenuMissing() {
        Fakes& f = installFakes();
        startIn(*dir);
        if (Screens::hasFactory("uescchoice")) QSKIP("the sentence menus are there now");
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lbluesc"));
        QCOMPARE(f.beeper->count, 1);
        QVERIFY(screenVisible("Practype"));
        // Extype is already 8, although the next menu could not open.
        QCOMPARE(S.Extype, 8);
    }

    // From start-up through the menus to a found record, the help, and out.
    void endToEnd() {
        // Five 836-byte multiple-choice records. None holds 203, which the level-2 search below
        // relies on.
        dir->write("pracrcmc.dat", idFile({"x01", "  101 ", "101", "102", "201"}, 836));
        dir->write("helpgen.rtf", rtf("The exam has three written papers."));
        // The plain-text twin of the general page, which the print button sends line by line.
        dir->write("helpgen.txt", "ABOUT THE EXAM\r\nThree papers \xe2\x80\x94 no: three \x96 papers.\r\n\r\nGood luck\r\n");
        Fakes& f = installFakes();
        startIn(*dir);
        Screens::registerScreen<StubExercise>();
        // Only type 2 gets the stub here, since startIn has cleared every type.
        ExerciseTypes::setPracticeScreen(2, "StubExercise");

        // The main menu and the start values.
        QVERIFY(screenVisible("Intro"));
        // Datadir is the start folder with a trailing slash, and the general help is the first
        // page named.
        QCOMPARE(S.Datadir, QDir::currentPath() + "/");
        QCOMPARE(S.Dir0, S.Datadir);
        QCOMPARE(S.Helpname, QString("helpgen"));
        QCOMPARE(text("Intro", "lblAboutprog"), QString("about the program"));
        QCOMPARE(text("Intro", "lblAbout"), QString("about the exam"));
        QCOMPARE(text("Intro", "lblPrac"), QString("practice exercises"));
        QCOMPARE(text("Intro", "lblTest"), QString("test papers"));
        QCOMPARE(text("Intro", "Label1"), QString("Exit program"));
        QVERIFY(child("Intro", "Image6"));
        // Menu items rest in 0xE7A376 and the exit label in 0xDEBFA9, neither bold.
        QVERIFY(normal(child("Intro", "lblPrac"), 0xE7A376));
        QVERIFY(normal(child("Intro", "Label1"), 0xDEBFA9));

        // Hover lights a label; the background puts it back.
        hover(child("Intro", "lblPrac"));
        QVERIFY(lit(child("Intro", "lblPrac")));
        // Hovering the screen's own background, not another label, is what returns the lit item to
        // normal.
        hover(Screens::find("Intro"));
        QVERIFY(normal(child("Intro", "lblPrac"), 0xE7A376));

        // Practice exercises: the type menu over the backdrop.
        click(child("Intro", "lblPrac"));
        QVERIFY(!screenVisible("Intro"));
        QVERIFY(screenVisible("Practype"));
        QVERIFY(screenVisible("Introback"));
        // On the backdrop, Label3 takes the place of Label2 once practice starts.
        QVERIFY(child("Introback", "Label3")->isVisible());
        QVERIFY(!child("Introback", "Label2")->isVisible());
        QCOMPARE(text("Introback", "Label3"), QString("Menu"));
        QVERIFY(S.Practice && !S.Testing);
        QCOMPARE(S.Mode, 1);

        // Multiple choice, level 1, exercise 1.
        click(child("Practype", "lblrcmc"));
        QVERIFY(screenVisible("Pracchoice"));
        QCOMPARE(text("Pracchoice", "lblHead3"), QString("MULTIPLE CHOICE"));
        // Choosing a type only names the data file; the file is read when an exercise is clicked.
        QCOMPARE(S.Filename, QString("pracrcmc.dat"));
        click(child("Pracchoice", "Label1"));
        // Clicking a level rewrites its label with the level number.
        QCOMPARE(text("Pracchoice", "Label1"), QString(" LEVEL  1"));
        click(child("Pracchoice", "lblEx1"));
        // Level 1, exercise 1 gives the key 101.
        QCOMPARE(handover.loads, 1);
        QCOMPARE(handover.exid, QString("101"));
        QCOMPARE(handover.recno, 2);   // trimmed, the first of two, the test key passed over
        QVERIFY(handover.menuGone);
        QVERIFY(screenVisible("StubExercise"));
        QVERIFY(screenVisible("Practype"));   // still open underneath
        QCOMPARE(f.beeper->count, 0);

        // Level 2, exercise 3: no such record.
        Screens::destroy(Screens::find("StubExercise"));
        click(child("Practype", "lblrcmc"));
        click(child("Pracchoice", "Label2"));
        click(child("Pracchoice", "lblEx3"));
        // The key is the level digit followed by the exercise number in two digits: level 2,
        // exercise 3 gives 203.
        QCOMPARE(S.Exid, QString("203"));
        // Two beeps: one from the failed search and one from the error screen.
        QCOMPARE(f.beeper->count, 2);
        QVERIFY(screenVisible("Error"));
        QCOMPARE(text("Error", "Label1"), QString("Not found"));
        QVERIFY(screenVisible("Pracchoice"));
        QCOMPARE(handover.loads, 1);
        // Continue destroys the error screen rather than hiding it.
        click(child("Error", "imgContinue"));
        QVERIFY(!Screens::find("Error"));

        // The backdrop brings the main menu back; the menus stay behind it.
        click(Screens::find("Introback"));
        // Clicking the backdrop raises the main menu without closing the menus behind it.
        QVERIFY(screenVisible("Intro"));
        QVERIFY(screenVisible("Pracchoice"));

        // About the exam: the general page.
        click(child("Intro", "lblAbout"));
        // The general page belongs to Label11. Helptxtfile names the .txt twin of the shown page,
        // taken from Dir0.
        QVERIFY(screenVisible("info"));
        QVERIFY(lit(child("info", "Label11")));
        QCOMPARE(text("info", "lblCurrent"), QString("General information"));
        QVERIFY(page().contains("The exam has three written papers."));
        QCOMPARE(S.Helptxtfile, S.Dir0 + "helpgen.txt");

        // A page that is not there.
        const int beeps = f.beeper->count;
        click(child("info", "Label2"));
        // With no helprcmc.rtf the box shows an error text, yet the topic heading still changes.
        QCOMPARE(page(), QString("ERROR - File not found"));
        QCOMPARE(text("info", "lblCurrent"), QString("Multiple choice"));
        QCOMPARE(f.beeper->count, beeps + 1);

        // Print the general page's twin.
        click(child("info", "Label11"));
        // Cleared so the list holds only the print's events; the set-up's font event comes first.
        f.printer->events.clear();
        click(child("info", "Printing"));
        QStringList ev = f.printer->events;
        QVERIFY(!ev.isEmpty() && ev.first().startsWith("font Arial"));
        // The last size 10 marks where the page text starts. from > 0 shows that the set-up's
        // events come before it.
        const int from = ev.lastIndexOf("size 10");
        QVERIFY(from > 0);
        // The expected third line is what the print makes of the twin file's bytes, and it is
        // compared exactly.
        QCOMPARE(ev.mid(from), (QStringList{"size 10", "bold off", "line: ", "line: ABOUT THE EXAM",
                                            QString::fromUtf8("line: Three papers \xc3\xa2\xe2\x82\xac\xe2\x80\x9d no: "
                                                              "three \xe2\x80\x93 papers."),
                                            "line: ", "line: Good luck", "end"}));
        // A print that succeeds adds no beep.
        QCOMPARE(f.beeper->count, beeps + 1);

        // Exit program ends the run.
        click(child("Intro", "Image6"));
        // Image6 calls the quit handler once and destroys the main menu.
        QCOMPARE(quits, 1);
        QVERIFY(!Screens::find("Intro"));
    }

    // While a test paper is under way the practice and test choices only beep.
    void menuWhileTestRuns_data() {
        QTest::addColumn<bool>("clock");
        QTest::addColumn<QString>("openScreen");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("test running") << true << "" << true << true;
        // The clock is off but Testrunning is true, and the choices still beep. In all four rows,
        // blocked equals running.
        QTest::newRow("section menu open, clock stopped by the score") << false << "Examsection" << true << true;
        // An open paper choice with no running test does not block practice.
        QTest::newRow("paper choice open, no test chosen") << false << "Examtype" << false << false;
        QTest::newRow("test left") << false << "" << false << false;
    }
    void menuWhileTestRuns() {
        QFETCH(bool, clock);
        QFETCH(QString, openScreen);
        QFETCH(bool, running);
        QFETCH(bool, blocked);
        Fakes& f = installFakes();
        startIn(*dir);
        // Stub factories let the test screens be opened without their real forms.
        Screens::registerFactory("Examtype", [] { return new StubScreen; });
        Screens::registerFactory("Examsection", [] { return new StubScreen; });
        S.Practice = false;
        S.Testing = true;
        S.Mode = 2;
        S.Target = 75;
        // Starttimer turns timing on. Timingon is checked below to show that the blocked click
        // leaves the clock as it was.
        if (clock) Starttimer();
        S.Testrunning = running;
        if (!openScreen.isEmpty()) Screens::get(openScreen)->showModeless();

        click(child("Intro", "lblPrac"));
        if (blocked) {
            QCOMPARE(f.beeper->count, 1);
            QVERIFY(S.Testing && !S.Practice);
            QCOMPARE(S.Mode, 2);
            // The blocked click neither creates the type menu nor changes the mode.
            QVERIFY(!Screens::find("Practype"));
            // The menu goes out of the way of the test it brought forward.
            QVERIFY(!screenVisible("Intro"));
            // The last entry of frontOrder is the frontmost screen, so the test screen that was
            // open is now in front.
            if (!openScreen.isEmpty()) QCOMPARE(Screen::frontOrder().constLast(), Screens::find(openScreen));
            QCOMPARE(S.Timingon, clock);
            // The main menu is shown again by hand, so the test-papers choice can be clicked as
            // well.
            Screens::find("Intro")->showModeless();   // as the backdrop brings it back
            click(child("Intro", "lblTest"));
            QCOMPARE(f.beeper->count, 2);
            QVERIFY(S.Testing);
            QVERIFY(!screenVisible("Intro"));
            // The about items still work.
            Screens::find("Intro")->showModeless();
            click(child("Intro", "lblAbout"));
            QVERIFY(screenVisible("info"));
            click(child("Intro", "lblAboutprog"));
            QVERIFY(screenVisible("infoprog"));
        } else {
            // Practice replaces the test: Mode drops to 1 and Testing is cleared.
            QVERIFY(screenVisible("Practype"));
            QVERIFY(S.Practice && !S.Testing);
            QCOMPARE(S.Mode, 1);
        }
    }

    void testPapersChoice() {
        startIn(*dir);
        Screens::registerFactory("Examtype", [] { return new StubScreen; });
        // A paper chosen earlier is cleared when the test papers open.
        S.Paper = 2;
        click(child("Intro", "lblTest"));
        QVERIFY(screenVisible("Examtype"));
        QVERIFY(!screenVisible("Intro"));
        QVERIFY(S.Testing && !S.Practice);
        QCOMPARE(S.Mode, 2);
        QCOMPARE(S.Paper, 0);
        // Choosing the test papers hides the backdrop's Label2.
        QVERIFY(!child("Introback", "Label2")->isVisible());
    }

    void backdropOnceAndMenuLabel() {
        startIn(*dir);
        click(child("Intro", "lblAbout"));
        Screen* back = Screens::find("Introback");
        QVERIFY(back && back->isVisible());
        QVERIFY(child("Introback", "Label2")->isVisible());   // still "Loading" until practice or tests
        QVERIFY(screenVisible("Intro"));                       // the about items leave the menu up
        Screens::destroy(Screens::find("info"));
        click(child("Intro", "lblAbout"));
        // A second about click reuses the same backdrop object rather than building another;
        // S.Backshown records that it is up.
        QCOMPARE(Screens::find("Introback"), back);
        QVERIFY(S.Backshown);
        click(child("Intro", "lblPrac"));
        QVERIFY(!screenVisible("Intro"));
        // The backdrop's Menu label brings the main menu back, while every other open screen stays
        // visible.
        click(child("Introback", "Label3"));
        QVERIFY(screenVisible("Intro"));
        QVERIFY(screenVisible("Practype"));
        QVERIFY(screenVisible("info"));
    }

    void closingMainMenuEndsProgram() {
        startIn(*dir);
        click(child("Intro", "lblAboutprog"));
        Screens::find("Introback")->close();   // the backdrop stays to the end
        QVERIFY(screenVisible("Introback"));
        QCOMPARE(quits, 0);
        // Closing the main menu itself quits: the handler is called once and the menu is
        // destroyed.
        Screens::find("Intro")->close();
        QCOMPARE(quits, 1);
        QVERIFY(!Screens::find("Intro"));
    }

    // Each type: paper, folder, data file and the screen it opens.
    void practypeTypes_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("reglen");
        QTest::addColumn<QString>("next");
        // Each layout has its own record length. The paper number decides which of Dir1, Dir2 and
        // Dir3 becomes Datadir.
        QTest::newRow("Headings") << "lblrche" << 1 << 1 << "pracrche.dat" << 836 << "Pracchoice";
        QTest::newRow("Multiple choice") << "lblrcmc" << 2 << 1 << "pracrcmc.dat" << 836 << "Pracchoice";
        QTest::newRow("Text reconstruction") << "lblrcre" << 3 << 1 << "pracrcre.dat" << 836 << "Pracchoice";
        QTest::newRow("Matching") << "lblrcma" << 4 << 1 << "pracrcma.dat" << 1386 << "Pracchoice";
        QTest::newRow("Writing") << "lblComp" << 5 << 2 << "praccomp.dat" << 852 << "compoption";
        QTest::newRow("MC Cloze") << "lblueca" << 6 << 3 << "pracueca.dat" << 1086 << "Pracchoice";
        QTest::newRow("Open Cloze") << "lbluecb" << 7 << 3 << "pracuecb.dat" << 1086 << "Pracchoice";
        QTest::newRow("Sentence Conversion") << "lbluesc" << 8 << 3 << "pracuesc.dat" << 641 << "uescchoice";
        QTest::newRow("Error Correction") << "lblueec" << 9 << 3 << "pracueec.dat" << 331 << "Pracchoice";
        QTest::newRow("Word Formation") << "lbluewb" << 10 << 3 << "pracuewb.dat" << 161 << "uewbchoice";
    }
    void practypeTypes() {
        QFETCH(QString, label);
        QFETCH(int, type);
        QFETCH(int, paper);
        QFETCH(QString, file);
        QFETCH(int, reglen);
        QFETCH(QString, next);
        Fakes& f = installFakes();
        startIn(*dir);
        // Writing, sentence conversion and word formation go to menus of their own, which are
        // stubbed here.
        for (const char* name : {"compoption", "uescchoice", "uewbchoice"})
            Screens::registerFactory(name, [] { return new StubScreen; });
        // The folders are never read, so paths that do not exist are enough.
        S.Dir1 = "/one/";
        S.Dir2 = "/two/";
        S.Dir3 = "/three/";
        // Set to 4 so the writing row can show that choosing that type resets it to 0.
        S.Comptask = 4;
        click(child("Intro", "lblPrac"));
        // The menu labels show the type names held in S.Extypename.
        QCOMPARE(text("Practype", label), S.Extypename[type]);
        click(child("Practype", label));
        QCOMPARE(S.Extype, type);
        QCOMPARE(S.Paper, paper);
        QCOMPARE(S.Datadir, paper == 1 ? QString("/one/") : paper == 2 ? QString("/two/") : QString("/three/"));
        QCOMPARE(S.Filename, file);
        QCOMPARE(S.Reglen, reglen);
        QVERIFY(screenVisible(next));
        QVERIFY(screenVisible("Practype"));
        if (type == 5) QCOMPARE(S.Comptask, 0);
        QCOMPARE(f.beeper->count, 0);   // the data file is only named, not opened
    }

    void practypeHeadingsAndBack() {
        startIn(*dir);
        click(child("Intro", "lblPrac"));
        QCOMPARE(text("Practype", "lblHead1"), QString("PRACTICE EXERCISES"));
        QCOMPARE(text("Practype", "lblInstruct"), QString("CHOOSE THE TYPE OF EXERCISE"));
        QCOMPARE(text("Practype", "Label1"), QString("P a p e r   1  ( R e a d i n g )"));
        QCOMPARE(text("Practype", "Label2"), QString("P a p e r   2"));
        QCOMPARE(text("Practype", "Label3"), QString("P a p e r   3  ( U s e  o f  E n g l i s h )"));
        QCOMPARE(text("Practype", "lblQuit"), QString("Back"));
        // Set so the test can show that Back leaves them and the next opening of the type menu
        // clears them.
        S.Level = "2";
        S.Exnumber = "7";
        click(child("Practype", "Quit"));
        QVERIFY(!Screens::find("Practype"));
        QVERIFY(screenVisible("Intro"));
        QCOMPARE(S.Level, QString("2"));   // Back changes nothing itself
        click(child("Intro", "lblPrac"));
        QVERIFY(S.Level.isEmpty() && S.Exnumber.isEmpty());
    }

    // The key searched for and the record handed over.
    void pracchoiceKeys_data() {
        QTest::addColumn<QString>("level");    // "" = no level clicked
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("exid");
        QTest::addColumn<int>("recno");
        // With no level clicked, level 1 is used. 101 is first found at record 2, and the second
        // 101 at record 6 is never reached.
        QTest::newRow("first entry, level shown") << "" << 1 << "101" << 2;
        // Counting from 1, 203 is the fourth record and 310 the fifth.
        QTest::newRow("level 2 exercise 3") << "2" << 3 << "203" << 4;
        QTest::newRow("level 3 exercise 10") << "3" << 10 << "310" << 5;
    }
    void pracchoiceKeys() {
        QFETCH(QString, level);
        QFETCH(int, exercise);
        QFETCH(QString, exid);
        QFETCH(int, recno);
        // Six records: x01, 101, 103, 203, 310, then a second 101.
        dir->write("pracrcmc.dat", idFile({"x01", "101", "103", "203", "310", "101"}, 836));
        startIn(*dir);
        registerStubs();
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcmc"));
        if (!level.isEmpty()) click(child("Pracchoice", "Label" + level));
        click(child("Pracchoice", QString("lblEx%1").arg(exercise)));
        QCOMPARE(handover.exid, exid);
        QCOMPARE(handover.recno, recno);
        QCOMPARE(S.Level, level.isEmpty() ? QString("1") : level);
        // Exnumber is the exercise number in two digits: 3 becomes 03 and 10 stays 10.
        QCOMPARE(S.Exnumber, QString("%1").arg(exercise, 2, 10, QChar('0')));
        QVERIFY(S.Found);
        // Numrecs is the file's record count: 6 records of 836 bytes each.
        QCOMPARE(S.Numrecs, 6);
    }

    // Every text type reads its identifier with its own record layout.
    void pracchoiceReaders_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("reglen");
        QTest::newRow("Headings") << "lblrche" << "pracrche.dat" << 836;
        QTest::newRow("Text reconstruction") << "lblrcre" << "pracrcre.dat" << 836;
        QTest::newRow("Matching") << "lblrcma" << "pracrcma.dat" << 1386;
        QTest::newRow("MC Cloze") << "lblueca" << "pracueca.dat" << 1086;
        QTest::newRow("Open Cloze") << "lbluecb" << "pracuecb.dat" << 1086;
        QTest::newRow("Error Correction") << "lblueec" << "pracueec.dat" << 331;
    }
    void pracchoiceReaders() {
        QFETCH(QString, label);
        QFETCH(QString, file);
        QFETCH(int, reglen);
        // The padded " 105  " at record 3 matches before the exact 105 at record 4, whatever the
        // record length.
        dir->write(file.toLatin1(), idFile({"x03", "104", " 105  ", "105"}, reglen));
        startIn(*dir);
        registerStubs();
        click(child("Intro", "lblPrac"));
        click(child("Practype", label));
        // Exercise 5 at level 1 gives the key 105.
        click(child("Pracchoice", "lblEx5"));
        QCOMPARE(handover.recno, 3);
    }

    void pracchoiceNotFound_data() {
        QTest::addColumn<QByteArray>("bytes");   // empty: no file at all
        QTest::newRow("key not in file") << idFile({"101", "102", "x05"}, 836);
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("no file") << QByteArray();
        // 1O5 differs from 105 in its middle character, so no record matches.
        QTest::newRow("other case") << idFile({"1O5", "x05"}, 836);
    }
    void pracchoiceNotFound() {
        QFETCH(QByteArray, bytes);
        // A null array writes no file, while the empty but non-null one writes a file of zero
        // bytes.
        if (!bytes.isNull()) dir->write("pracrcmc.dat", bytes);
        Fakes& f = installFakes();
        startIn(*dir);
        registerStubs();
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcmc"));
        click(child("Pracchoice", "lblEx5"));
        QCOMPARE(f.beeper->count, 2);   // the menu's, then the error screen's
        QCOMPARE(S.Errortext, QString("Not found"));
        QVERIFY(screenVisible("Error"));
        QVERIFY(screenVisible("Pracchoice"));
        QVERIFY(lit(child("Pracchoice", "lblEx5"), 0xDEBFA9));   // still under the pointer
        // The failed search loaded no exercise screen.
        QCOMPARE(handover.loads, 0);
        QVERIFY(!QFile::exists(dir->path() + "pracrcmc.dat") || !bytes.isNull());   // never created
    }

    void pracchoiceNoExerciseScreenYet() {
        dir->write("pracrcmc.dat", idFile({"101"}, 836));
        Fakes& f = installFakes();
        startIn(*dir);
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcmc"));
        click(child("Pracchoice", "lblEx1"));
        // With no exercise screen for the type, the found record is not opened. There is one beep
        // and no error screen, and Recno stays at the found record 1.
        QCOMPARE(f.beeper->count, 1);
        QVERIFY(screenVisible("Pracchoice"));
        QVERIFY(!Screens::find("Error"));
        QCOMPARE(S.Recno, 1);
    }

    // Shown again after an exercise: the level kept and the exercise marked.
    void pracchoiceReturnAndLooks() {
        startIn(*dir);
        S.Mode = 1;
        S.Paper = 1;
        S.Extype = 2;
        S.Level = "2";
        S.Exnumber = "7";
        S.Overlabel = 3;
        S.Recno = 9;
        // Showing the level menu clears Recno and Found left by the last search.
        Screens::get("Pracchoice")->showModeless();
        QCOMPARE(S.Recno, 0);
        QVERIFY(!S.Found);
        QCOMPARE(text("Pracchoice", "lblHead1"), QString("PRACTICE EXERCISES"));
        QCOMPARE(text("Pracchoice", "lblHead2"), QString("READING"));
        QCOMPARE(text("Pracchoice", "lblSelect1"), QString("SELECT LEVEL AND EXERCISE"));
        // Label4 is a row of 29 middle dots.
        QCOMPARE(text("Pracchoice", "Label4").count(QChar(0x00B7)), 29);
        // Level 2 is lit in white and exercise 7 is marked, both taken from S.Level and
        // S.Exnumber.
        QVERIFY(lit(child("Pracchoice", "Label2")));
        QVERIFY(normal(child("Pracchoice", "Label1"), 0xE7A376));
        QVERIFY(lit(child("Pracchoice", "lblEx7")));
        // Overlabel already 3: the first move over exercise 3 changes nothing.
        hover(child("Pracchoice", "lblEx3"));
        QVERIFY(normal(child("Pracchoice", "lblEx3"), 0xE7A376));
        hover(child("Pracchoice", "lblEx4"));
        // Moving to exercise 4 and back changes Overlabel. Exercise 3 now lights in the hover
        // colour, while exercise 7 stays marked in white.
        hover(child("Pracchoice", "lblEx3"));
        QVERIFY(lit(child("Pracchoice", "lblEx3"), 0xDEBFA9));
        QVERIFY(normal(child("Pracchoice", "lblEx4"), 0xE7A376));
        QVERIFY(lit(child("Pracchoice", "lblEx7")));
        // A level click unmarks the exercise.
        click(child("Pracchoice", "Label3"));
        QCOMPARE(S.Level, QString("3"));
        // Exnumber becomes the string 0, not an empty string.
        QCOMPARE(S.Exnumber, QString("0"));
        QVERIFY(lit(child("Pracchoice", "Label3")));
        QVERIFY(normal(child("Pracchoice", "Label2"), 0xE7A376));
        for (int k = 1; k <= 10; ++k) QVERIFY(normal(child("Pracchoice", QString("lblEx%1").arg(k)), 0xE7A376));
        // Back: level 1, no exercise; the next showing starts there.
        click(child("Pracchoice", "Quit"));
        QVERIFY(!Screens::find("Pracchoice"));
        QCOMPARE(S.Level, QString("1"));
        QVERIFY(S.Exnumber.isEmpty());
        Screens::get("Pracchoice")->showModeless();
        QVERIFY(lit(child("Pracchoice", "Label1")));
        for (int k = 1; k <= 10; ++k) QVERIFY(!child("Pracchoice", QString("lblEx%1").arg(k))->font().bold());
    }

    // A level menu still open shows the newly chosen type, not its old one.
    void pracchoiceRebuiltForNewType() {
        startIn(*dir);
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcmc"));
        click(child("Pracchoice", "Label3"));
        QCOMPARE(text("Pracchoice", "lblHead3"), QString("MULTIPLE CHOICE"));
        // Practype stays open under the level menu, so a new type can be chosen there. The open
        // level menu is rebuilt with the new type's headings.
        click(child("Practype", "lblueca"));
        QCOMPARE(text("Pracchoice", "lblHead3"), QString("MC CLOZE"));
        QCOMPARE(text("Pracchoice", "lblHead2"), QString("USE OF ENGLISH"));
        QVERIFY(lit(child("Pracchoice", "Label3")));   // the level chosen is kept
    }

    void infoFromExercise() {
        dir->write("helprcmc.rtf", rtf("How to answer multiple choice."));
        dir->write("helprcma.rtf", rtf("How to match."));
        startIn(*dir);
        // Topic 2 is multiple choice: the screen lights Label2 and loads helprcmc.rtf.
        S.Helptopic = 2;
        Screen* help = Screens::get("info");
        help->showModeless();
        QVERIFY(lit(child("info", "Label2")));
        QCOMPARE(text("info", "lblCurrent"), QString("Multiple choice"));
        QCOMPARE(text("info", "lblHead1"), QString("ABOUT THE EXAM"));
        QCOMPARE(text("info", "lblRC"), QString("PAPER 1 (READING)"));
        QCOMPARE(text("info", "lblComp"), QString("PAPER 2"));
        QCOMPARE(text("info", "lblue"), QString("PAPER 3 (USE OF ENGLISH)"));
        QVERIFY(page().contains("How to answer multiple choice."));
        QCOMPARE(S.Helpname, QString("helprcmc"));
        click(child("info", "Label4"));
        // Changing topic keeps the same screen object and loads the new page into it.
        QCOMPARE(Screens::find("info"), help);
        QVERIFY(page().contains("How to match."));
        QCOMPARE(S.Helptopic, 4);
        QCOMPARE(S.Helptxtfile, S.Dir0 + "helprcma.txt");
        QVERIFY(normal(child("info", "Label2"), 0xDEBFA9));
        // The page under the pointer puts every topic back; a topic lights again.
        hover(childAs<RichTextBox>("info", "RichTextBox1")->viewport());
        for (int k = 1; k <= 11; ++k) QVERIFY(normal(child("info", QString("Label%1").arg(k)), 0xDEBFA9));
        QCOMPARE(text("info", "lblCurrent"), QString("Matching"));
        hover(child("info", "Label4"));
        QVERIFY(lit(child("info", "Label4")));
        // Closing the help destroys the screen but keeps Helptopic for the next opening.
        click(child("info", "Quit"));
        QVERIFY(!Screens::find("info"));
        QCOMPARE(S.Helptopic, 4);
    }

    // Asked for again while still open: the new topic, not the old one.
    void infoRebuiltOnNewRequest() {
        dir->write("helpgen.rtf", rtf("General page."));
        dir->write("helprcre.rtf", rtf("Reconstruction page."));
        startIn(*dir);
        S.Helptopic = 3;
        Screens::get("info")->showModeless();
        QVERIFY(page().contains("Reconstruction page."));
        // Asking for the general page while topic 3 is open rebuilds the same screen on topic 11,
        // shown by Label11.
        click(child("Intro", "lblAbout"));
        QVERIFY(page().contains("General page."));
        QVERIFY(lit(child("info", "Label11")));
        QVERIFY(normal(child("info", "Label3"), 0xDEBFA9));
        QCOMPARE(text("info", "lblCurrent"), QString("General information"));
    }

    void infoWritingHandover() {
        startIn(*dir);
        S.Helptopic = 11;
        Screens::get("info")->showModeless();
        // The fakes are installed after the screen is up, so only the beep of the Label5 click is
        // counted.
        Fakes& f = installFakes();
        if (!Screens::hasFactory("infocomp")) {
            click(child("info", "Label5"));   // no writing help yet: nothing but a beep
            QCOMPARE(f.beeper->count, 1);
            QVERIFY(screenVisible("info"));
        }
        Screens::registerFactory("infocomp", [] { return new StubScreen; });
        // Once infocomp exists, the help closes and hands over with Helptopic 21.
        click(child("info", "Label5"));
        QVERIFY(!Screens::find("info"));
        QVERIFY(screenVisible("infocomp"));
        QCOMPARE(S.Helptopic, 21);
    }

    void infoPrintFailures_data() {
        QTest::addColumn<QByteArray>("twin");   // null: no twin file
        QTest::addColumn<bool>("printerFails");
        QTest::addColumn<QStringList>("after");  // events after the set-up's
        QTest::addColumn<int>("beeps");
        // With no twin file there is nothing to print: one beep and the error screen.
        QTest::newRow("no twin") << QByteArray() << false << QStringList() << 1;
        // An empty twin still prints the page layout's size, bold and blank-line events before
        // end.
        QTest::newRow("empty twin") << QByteArray("") << false
                                    << QStringList{"size 10", "bold off", "line: ", "end"} << 0;
        // A last line without CR-LF is still printed, with no empty line after it.
        QTest::newRow("last line open") << QByteArray("one\r\ntwo") << false
                                        << QStringList{"size 10", "bold off", "line: ", "line: one", "line: two", "end"}
                                        << 0;
        // A failing printer gets no end event, and the one beep comes from the error screen.
        QTest::newRow("printer fails") << QByteArray("one\r\n") << true << QStringList() << 1;
    }
    void infoPrintFailures() {
        QFETCH(QByteArray, twin);
        QFETCH(bool, printerFails);
        QFETCH(QStringList, after);
        QFETCH(int, beeps);
        dir->write("helpgen.rtf", rtf("General page."));
        if (!twin.isNull()) dir->write("helpgen.txt", twin);
        startIn(*dir);
        S.Helptopic = 11;
        Screens::get("info")->showModeless();
        // Installed after the screen is shown, so beeps and printer events count only the print
        // click.
        Fakes& f = installFakes();
        f.printer->failing = printerFails;
        click(child("info", "Printing"));
        QCOMPARE(f.beeper->count, beeps);
        // A print that fails is told on the error screen, whose beep is the one.
        QCOMPARE(screenVisible("Error"), beeps == 1);
        if (beeps == 1)
            QCOMPARE(text("Error", "Label1"), QString("Printing error. You may need to reconfigure your printer."));
        const QStringList ev = f.printer->events;
        if (twin.isNull()) QVERIFY(ev.isEmpty());   // nothing half sent
        if (!after.isEmpty()) {
            // lastIndexOf finds where the page's own events start, after the set-up's events.
            const int from = ev.lastIndexOf("size 10");
            QVERIFY(from > 0);
            QCOMPARE(ev.mid(from), after);
        }
        if (printerFails) QVERIFY(!ev.contains("end"));
    }

    void aboutTheProgram() {
        startIn(*dir);
        click(child("Intro", "lblAboutprog"));
        QVERIFY(screenVisible("infoprog"));
        // The about screen opens over the main menu, which stays visible.
        QVERIFY(screenVisible("Intro"));
        QCOMPARE(S.Helpname, QString("helpprog"));
        QCOMPARE(S.Helptopic, 0);
        QCOMPARE(text("infoprog", "lblHead1"), QString("ABOUT THE PROGRAM"));
        QCOMPARE(text("infoprog", "lblQuit"), QString("Close"));
        const QStringList filled = {"Label1", "Label2", "Label5", "Label6", "Label7",
                                    "Label8", "Label9", "Label14", "Label16", "Label17"};
        QStringList texts;
        for (const QString& n : filled) {
            QVERIFY2(!text("infoprog", n).isEmpty(), qPrintable(n));
            texts << text("infoprog", n);
        }
        // These labels are left blank.
        for (const char* n : {"Label10", "Label11", "Label12", "Label13", "Label15"})
            QVERIFY(text("infoprog", n).isEmpty());
        QCOMPARE(text("infoprog", "Label1"), QString("Version"));
        QVERIFY(text("infoprog", "Label2").contains("Sample edition 1.0"));
        // Label9 holds more than one line.
        QVERIFY(text("infoprog", "Label9").contains('\n'));
        // The screen gives no address, so it must not point the student to one.
        for (const QString& t : texts) QVERIFY2(!t.contains("address", Qt::CaseInsensitive), qPrintable(t));
        hover(child("infoprog", "Quit"));
        QVERIFY(lit(child("infoprog", "lblQuit")));
        click(child("infoprog", "Quit"));
        QVERIFY(!Screens::find("infoprog"));
        // Reopened after Close, the screen shows the same texts. The Close caption and button are
        // back to their resting looks, although the pointer was on them when the screen closed.
        click(child("Intro", "lblAboutprog"));
        QStringList again;
        for (const QString& n : filled) again << text("infoprog", n);
        QCOMPARE(again, texts);
        QVERIFY(normal(child("infoprog", "lblQuit"), 0xDEBFA9));
        QCOMPARE(childAs<PictureButton>("infoprog", "Quit")->look(), PictureButton::Normal);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
