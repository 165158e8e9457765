// The keyboard on the exercise screens: where the focus stands when a screen
// opens, what a first Enter does there, and where Tab goes from there; and a
// screen whose content failed to load, which the keyboard alone must be able
// to leave.
#include "DataFiles.h"
#include "TestSupport.h"
#include "core/PictureButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QtTest>
#include <algorithm>

namespace {
enum class Road { Practice, Test, Review, Writing, WritingTest };
enum class Enter { Stays, Checks, NextItem, NextBox };

// The widget that holds the focus once the window is active and its focus
// has settled, as on the desktop; nullptr when it never becomes active.
QWidget* settledFocus(QWidget* s) {
    s->activateWindow();
    return QTest::qWaitForWindowActive(s) ? QApplication::focusWidget() : nullptr;
}

// The screen reached as the student reaches it: from the practice menus, or
// from the section menu of a test (for review when the paper has been scored
// after the section was worked on).
// The Writing screens: in practice from the writing-type menu (typeLabel
// the composition type; the samples from the writing help), in a test from
// the section menu of a Writing test; an editor through its task screen.
Screen* reachWriting(Road road, const QString& typeLabel, int section, const QString& screen) {
    const bool editor = screen == "writetheleta" || screen == "writethecomp";
    if (screen == "compsamples") {
        click(child("Intro", "lblAbout"));
        click(child("info", "Label5"));
        click(child("infocomp", "Label10"));
        click(child("compoptionsample", typeLabel));
    } else if (road == Road::WritingTest) {
        chooseTestPaper(2, 1);
        click(child("Examsection", QStringLiteral("Label%1").arg(section)));
    } else {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblComp"));
        click(child("compoption", typeLabel));
        if (Screens::find("letatitles")) click(child("letatitles", "Label1"));
    }
    if (editor) {
        for (const char* task : {"showleta", "seecomptitle", "seecomptitlex"})
            if (Screens::find(task)) click(child(task, QString(task) == "showleta" ? "imgWritenow" : "Writenow"));
    }
    Screen* s = Screens::find(screen);
    return s && s->isVisible() ? s : nullptr;
}

Screen* reach(Road road, const QString& typeLabel, int paper, int section, const QString& screen) {
    startTrainerIn(sampleDataDir());
    if (road == Road::Writing || road == Road::WritingTest) return reachWriting(road, typeLabel, section, screen);
    if (road == Road::Practice) {
        click(child("Intro", "lblPrac"));
        click(child("Practype", typeLabel));
        const QString chooser = screen == "uesc" ? "uescchoice" : screen == "uewb" ? "uewbchoice" : "Pracchoice";
        click(child(chooser, "Label1"));
        click(child(chooser, "lblEx1"));
    } else {
        chooseTestPaper(paper, 1);
        if (!screenVisible("Examsection")) return nullptr;
        if (road == Road::Review) {
            // The paper has been scored after this section was worked on.
            S.Testscored = true;
            S.Sectiondone[std::size_t(section)] = true;
        }
        click(child("Examsection", QStringLiteral("Label%1").arg(section)));
    }
    Screen* s = Screens::find(screen);
    return s && s->isVisible() ? s : nullptr;
}

// The stops of a window's Tab chain, once round from the focus it holds (or
// from the first stop, when it holds none); the keys go where the platform
// sends them, to the focused control.
QList<QWidget*> tabChain(QWidget* window) {
    QList<QWidget*> chain;
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        QTest::keyClick(window, Qt::Key_Tab);
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != window) return chain;
    chain << start;
    for (int k = 0; k < 200; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (!f || f == start) break;
        if (f != chain.last()) chain << f;
    }
    return chain;
}

QStringList names(const QList<QWidget*>& ws) {
    QStringList out;
    for (const QWidget* w : ws) out << w->objectName();
    return out;
}

bool takesAnswers(const QWidget* w) {
    if (auto* box = qobject_cast<const QLineEdit*>(w)) return !box->isReadOnly();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(w)) return !area->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w);
}

// The stop, which has the focus, looks otherwise than once Tab has moved the
// focus on: its picture in the window with the focus and without.
bool showsItsFocus(QWidget* w) {
    const QImage focused = w->grab().toImage();
    QTest::keyClick(w, Qt::Key_Tab);
    return QApplication::focusWidget() != w && w->grab().toImage() != focused;
}

// The chain, cut after its last stop `last`, must read: whatever comes before
// the answers (a passage), the answer controls in one run row by row, each
// row from the left, then at once the picture buttons as `buttons` names them
// (left to right as they stand). With `columns`, the answers may go on
// at the top of a column to the right (the Writing editors: the task and the
// topic number on the left, the answer and the name on the right).
QString tabOrderFault(QList<QWidget*> chain, const QString& last, const QString& buttons, bool columns = false) {
    const QStringList all = names(chain);
    const qsizetype end = all.indexOf(last);
    if (end < 0) return "the way out is never reached: " + all.join(' ');
    std::rotate(chain.begin(), chain.begin() + end + 1, chain.end());
    const QStringList read = names(chain);
    const QString seen = read.join(' ');

    QStringList tail;
    for (QWidget* w : chain)
        if (qobject_cast<PictureButton*>(w)) tail << w->objectName();
    if (tail.join(' ') != buttons || read.mid(read.size() - tail.size()) != tail)
        return "the buttons are not the last run, left to right: " + seen;

    qsizetype first = -1, lastAnswer = -1;
    for (qsizetype k = 0; k < chain.size(); ++k) {
        if (!takesAnswers(chain[k])) continue;
        if (first < 0) first = k;
        else if (lastAnswer != k - 1) return "the answers are broken up: " + seen;
        lastAnswer = k;
    }
    if (first >= 0 && lastAnswer != chain.size() - tail.size() - 1)
        return "the buttons do not follow the answers: " + seen;
    for (qsizetype k = first + 1; first >= 0 && k <= lastAnswer; ++k) {
        const QRect a = chain[k - 1]->geometry(), b = chain[k]->geometry();
        const bool sameRow = a.top() < b.bottom() && b.top() < a.bottom();
        if (columns && !sameRow && b.left() > a.right()) continue;
        if (sameRow ? b.left() <= a.left() : b.top() < a.bottom())
            return QStringLiteral("%1 after %2 is not reading order: %3").arg(read[k], read[k - 1], seen);
    }
    return {};
}
}   // namespace
Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Enter)

class tst_exercisekeys : public QObject {
    Q_OBJECT
private slots:
    // A text cursor that blinks would show or not as the grab falls: it stays on.
    void initTestCase() {
        flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    void cleanupTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }
    void init() { fakes = &session.begin(); }
    void cleanup() { session.end(); }

    void firstFocusAndEnter_data();
    void firstFocusAndEnter();
    void loadErrorLeftByKeyboard_data();
    void loadErrorLeftByKeyboard();
    void writingFirstFocus_data();
    void writingFirstFocus();
    void tryAgainFocusesFirstAnswer_data();
    void tryAgainFocusesFirstAnswer();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void reviewStopsShowTheirFocus_data();
    void reviewStopsShowTheirFocus();
    void revealedAnswerRingsContinue_data();
    void revealedAnswerRingsContinue();

private:
    Fakes* fakes = nullptr;
    TrainerSession session;
    int flashTime = 0;
};

// Every exercise screen of the bundled content, reached as the student
// reaches it: from the practice menus, from the section menu of test 1, and
// from the section menu of a test already scored (the section then opens for
// review).
void tst_exercisekeys::firstFocusAndEnter_data() {
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("typeLabel");   // practice: the type menu's label
    QTest::addColumn<int>("paper");           // test: paper and section
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Enter>("enter");

    const struct {
        const char* label;
        const char* screen;
        const char* focus;
        Enter enter;
    } practice[] = {
        {"lblrche", "rche", "Text1", Enter::Stays},   {"lblrcmc", "rcmc", "Text1", Enter::Stays},
        {"lblrcre", "rcre", "Text1", Enter::Stays},   {"lblrcma", "rcma", "Text1a", Enter::Stays},
        {"lblueca", "ueca", "Combo1", Enter::Stays},  {"lbluecb", "uecb", "Text1", Enter::Stays},
        {"lblueec", "ueec", "Text1", Enter::Stays},   {"lbluesc", "uesc", "Text1", Enter::Checks},
        {"lbluewb", "uewb", "Text1", Enter::Checks},
    };
    for (const auto& p : practice)
        QTest::addRow("practice %s", p.screen)
            << Road::Practice << QString(p.label) << 0 << 0 << QString(p.screen) << QString(p.focus) << p.enter;

    const struct {
        int paper, section;
        const char* screen;
        const char* focus;
        Enter enter;
        const char* reviewFocus;   // with the answer controls closed
        Enter reviewEnter;
    } sections[] = {
        {1, 1, "rche", "Text1", Enter::Stays, "WebBrowser1", Enter::Stays},
        {1, 2, "rcmc", "Text1", Enter::Stays, "WebBrowser1", Enter::Stays},
        {1, 3, "rcre", "Text1", Enter::Stays, "WebBrowser1", Enter::Stays},
        {1, 4, "rcma", "Text1a", Enter::Stays, "WebBrowser1", Enter::Stays},
        {3, 1, "ueca", "Combo1", Enter::Stays, "Combo1", Enter::Stays},
        {3, 2, "uecb", "Text1", Enter::Stays, "Text1", Enter::Stays},
        {3, 3, "uescexam", "Text1", Enter::NextItem, "Image2", Enter::NextItem},
        {3, 4, "ueec", "Text1", Enter::Stays, "Text1", Enter::Stays},
        {3, 5, "uewbx", "Text1", Enter::NextBox, "Text1", Enter::NextBox},
    };
    for (const auto& t : sections) {
        QTest::addRow("test %s", t.screen)
            << Road::Test << QString() << t.paper << t.section << QString(t.screen) << QString(t.focus) << t.enter;
        QTest::addRow("review %s", t.screen) << Road::Review << QString() << t.paper << t.section
                                             << QString(t.screen) << QString(t.reviewFocus) << t.reviewEnter;
    }
}

void tst_exercisekeys::firstFocusAndEnter() {
    QFETCH(Road, road);
    QFETCH(QString, typeLabel);
    QFETCH(int, paper);
    QFETCH(int, section);
    QFETCH(QString, screen);
    QFETCH(QString, focus);
    QFETCH(Enter, enter);

    Screen* s = reach(road, typeLabel, paper, section, screen);
    QVERIFY2(s, qPrintable(screen));
    // As on the desktop, the window becomes active and its focus settles.
    QWidget* f = settledFocus(s);
    QVERIFY2(f, "no focus");
    QCOMPARE(f->objectName(), focus);

    // A modal screen that opens is recorded and closed again.
    ModalDriver driver(nullptr);
    QTest::keyClick(f, Qt::Key_Return);
    QVERIFY2(Screens::find(screen) && screenVisible(screen), "Enter left the screen");
    QVERIFY(!Screens::find("Examsection"));
    switch (enter) {
    case Enter::Stays:
        QCOMPARE(driver.names, QStringList{});
        break;
    case Enter::Checks:
        QCOMPARE(driver.names, QStringList{"uesccheck"});
        break;
    case Enter::NextItem:
        QCOMPARE(driver.names, QStringList{});
        QVERIFY(childAs<QLabel>(screen, "lblQnumber")->text().startsWith("Question 2 of "));
        break;
    case Enter::NextBox:
        QCOMPARE(driver.names, QStringList{});
        QCOMPARE(s->focusWidget()->objectName(), QStringLiteral("Text2"));
        break;
    }
}

// A record whose text file is missing (the sentence screens: a question
// index outside the series) leaves each screen in its load-error state.
void tst_exercisekeys::loadErrorLeftByKeyboard_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("extype");
    QTest::addColumn<bool>("testing");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("backTo");

    const struct {
        const char* screen;
        int extype;
        bool testing;
        const char* backTo;
    } rows[] = {
        {"rche", 1, false, "Pracchoice"},  {"rcmc", 2, false, "Pracchoice"},   {"rcre", 3, false, "Pracchoice"},
        {"rcma", 4, true, "Examsection"},  {"ueca", 6, false, "Pracchoice"},   {"uecb", 7, true, "Examsection"},
        {"ueec", 9, false, "Pracchoice"},  {"uewbx", 10, true, "Examsection"}, {"uesc", 8, false, "uescchoice"},
        {"uewb", 10, false, "uewbchoice"}, {"uescexam", 8, true, "Examsection"},
    };
    const struct {
        const char* name;
        Qt::Key key;
    } keys[] = {{"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}};
    for (const auto& r : rows)
        for (const auto& k : keys)
            QTest::addRow("%s %s", r.screen, k.name)
                << QString(r.screen) << r.extype << r.testing << int(k.key) << QString(r.backTo);
}

void tst_exercisekeys::loadErrorLeftByKeyboard() {
    QFETCH(QString, screen);
    QFETCH(int, extype);
    QFETCH(bool, testing);
    QFETCH(int, key);
    QFETCH(QString, backTo);

    FixtureDir dir;
    const bool sentences = screen == "uesc" || screen == "uewb" || screen == "uescexam";
    if (!sentences) {
        const QString file = screen == "uewbx" ? QStringLiteral("examuewb.dat") : "prac" + screen + ".dat";
        writeRecords(dir, file, {{{"Id", testing ? "x01" : "101"}, {"Textfile", "missing"}}});
    }
    if (testing) enterTestAt(extype, dir.path(), 1);
    else enterPracticeAt(extype, dir.path(), 1);
    if (sentences) S.Recno = 0;   // no question of the series

    Screen* s = Screens::get(screen);
    QVERIFY(s);
    s->showModeless();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QCOMPARE(childAs<QLabel>(screen, "lblExid")->text(), QStringLiteral("ERROR"));

    // Exit, the one control left, has the focus, and Tab keeps it there.
    QWidget* exit = child(screen, "Quit");
    QCOMPARE(QApplication::focusWidget(), exit);
    QTest::keyClick(exit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), exit);

    ModalDriver driver(nullptr);
    QTest::keyClick(exit, Qt::Key(key));
    QVERIFY2(!Screens::find(screen), "the screen is still open");
    if (testing) QCOMPARE(driver.names, QStringList{backTo});
    else QVERIFY(screenVisible(backTo));
}

// The Writing editors, reached as the student reaches them, open with the
// focus in their first answer box: what is typed first is never lost. In a
// test the section menu opens an editor straight away once it has been
// visited.
void tst_exercisekeys::writingFirstFocus_data() {
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("typeLabel");   // practice: the composition type
    QTest::addColumn<int>("section");         // test: the section menu's label of Part 1 or Part 2
    QTest::addColumn<bool>("again");          // test: a second visit
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("focus");
    QTest::newRow("practice letter") << false << "lblleta" << 0 << false << "writetheleta" << "Text2";
    QTest::newRow("practice composition") << false << "lblnar" << 0 << false << "writethecomp" << "Text2";
    QTest::newRow("test letter") << true << "" << 2 << false << "writetheleta" << "Text2";
    QTest::newRow("test composition") << true << "" << 4 << false << "writethecomp" << "txtTitle";
    QTest::newRow("test letter again") << true << "" << 2 << true << "writetheleta" << "Text2";
    QTest::newRow("test composition again") << true << "" << 4 << true << "writethecomp" << "txtTitle";
}

void tst_exercisekeys::writingFirstFocus() {
    QFETCH(bool, test);
    QFETCH(QString, typeLabel);
    QFETCH(int, section);
    QFETCH(bool, again);
    QFETCH(QString, screen);
    QFETCH(QString, focus);

    startTrainerIn(sampleDataDir());
    auto openEditor = [&] {
        if (test) {
            click(child("Examsection", QStringLiteral("Label%1").arg(section)));
            if (Screens::find("showleta")) click(child("showleta", "imgWritenow"));
            if (Screens::find("seecomptitlex")) click(child("seecomptitlex", "Writenow"));
        } else {
            click(child("Intro", "lblPrac"));
            click(child("Practype", "lblComp"));
            click(child("compoption", typeLabel));
            if (Screens::find("letatitles")) {
                click(child("letatitles", "Label1"));
                click(child("showleta", "imgWritenow"));
            } else {
                click(child("seecomptitle", "Writenow"));
            }
        }
    };
    if (test) chooseTestPaper(2, 1);
    openEditor();
    if (again) {
        // Exit goes back to the section menu, which opens the editor itself now.
        click(child(screen, "Quit"));
        QVERIFY(!Screens::find(screen));
        QVERIFY(screenVisible("Examsection"));
        openEditor();
    }
    Screen* s = Screens::find(screen);
    QVERIFY2(s && s->isVisible(), qPrintable(screen));
    QWidget* f = settledFocus(s);
    QVERIFY2(f, "no focus");
    QCOMPARE(f->objectName(), focus);
    QCOMPARE(f->window(), s);
    // The first keys typed land in that box.
    QTest::keyClicks(f, "Dear Sir");
    auto* box = qobject_cast<QLineEdit*>(f);
    const QString typed = box ? box->text() : childAs<QPlainTextEdit>(screen, "Text2")->toPlainText();
    QVERIFY2(typed.endsWith("Dear Sir"), qPrintable(typed));
}

// A practice check with every answer left out, worked by the keyboard: Check
// answers, then Try again on the result dialog. The student starts over with
// the focus in the first answer box, not on Check answers.
void tst_exercisekeys::tryAgainFocusesFirstAnswer_data() {
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("checker");
    QTest::addColumn<QString>("focus");
    QTest::newRow("rche") << "lblrche" << "rche" << "rchecheck" << "Text1";
    QTest::newRow("rcmc") << "lblrcmc" << "rcmc" << "rc2check" << "Text1";
    QTest::newRow("rcre") << "lblrcre" << "rcre" << "rc2check" << "Text1";
    QTest::newRow("rcma") << "lblrcma" << "rcma" << "rc2check" << "Text1a";
    QTest::newRow("ueca") << "lblueca" << "ueca" << "uecheck" << "Combo1";
    QTest::newRow("uecb") << "lbluecb" << "uecb" << "uecheck" << "Text1";
    QTest::newRow("ueec") << "lblueec" << "ueec" << "uecheck" << "Text1";
    QTest::newRow("uesc") << "lbluesc" << "uesc" << "uesccheck" << "Text1";
    QTest::newRow("uewb") << "lbluewb" << "uewb" << "uesccheck" << "Text1";
}

void tst_exercisekeys::tryAgainFocusesFirstAnswer() {
    QFETCH(QString, typeLabel);
    QFETCH(QString, screen);
    QFETCH(QString, checker);
    QFETCH(QString, focus);

    startTrainerIn(sampleDataDir());
    if (screen == "uesc" || screen == "uewb") {
        // The sentence exercises have a chooser of their own.
        const QString chooser = screen + "choice";
        click(child("Intro", "lblPrac"));
        click(child("Practype", typeLabel));
        click(child(chooser, "Label1"));
        click(child(chooser, "lblEx1"));
    } else {
        openPractice(typeLabel, "lblEx1");
    }
    Screen* s = Screens::find(screen);
    QVERIFY2(s && s->isVisible(), qPrintable(screen));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));

    bool triedAgain = false;
    ModalDriver driver([&](Screen* dialog) {
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) return;
        auto* again = dialog->findChild<QWidget*>("tryagain");
        if (!again || !again->isVisible()) return;
        again->setFocus(Qt::TabFocusReason);
        QTest::keyClick(again, Qt::Key_Space);
        triedAgain = !Screens::find(checker);
    });
    QWidget* check = child(screen, "Check");
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(driver.names, QStringList{checker});
    QVERIFY2(triedAgain, "Try again did not close the dialog");

    QWidget* f = settledFocus(s);
    QVERIFY2(f, "no focus");
    QCOMPARE(f->objectName(), focus);
    QCOMPARE(f->window(), s);
}

// Tab from the opening focus, on every exercise screen of practice and of a
// test and on each practice checker: the answers in reading order in one run,
// then the buttons left to right with the way out as the last stop, so that
// a student who tabs past the last answer never lands on Exit first.
void tst_exercisekeys::tabFollowsReadingOrder_data() {
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("buttons");          // the screen's button run
    QTest::addColumn<QString>("checker");          // practice: the dialog that Check opens
    QTest::addColumn<QString>("checkerButtons");   // its button run, the way out last

    const QString reading = "Help Check Printing Quit", useOfEnglish = "Help Check Quit";
    const char* marked = "seewrong seecorrect tryagain";
    const struct {
        const char *label, *screen;
        QString buttons;
        const char *checker, *checkerButtons;
    } practice[] = {
        {"lblrche", "rche", reading, "rchecheck", "seecorrect tryagain"},
        {"lblrcmc", "rcmc", reading, "rc2check", "seecorrect tryagain"},
        {"lblrcre", "rcre", reading, "rc2check", "seecorrect tryagain"},
        {"lblrcma", "rcma", reading, "rc2check", "seecorrect tryagain"},
        {"lblueca", "ueca", useOfEnglish, "uecheck", marked},
        {"lbluecb", "uecb", useOfEnglish, "uecheck", marked},
        {"lblueec", "ueec", useOfEnglish, "uecheck", marked},
        {"lbluesc", "uesc", useOfEnglish, "uesccheck", "seecorrect tryagain"},
        {"lbluewb", "uewb", useOfEnglish, "uesccheck", "seecorrect tryagain"},
    };
    for (const auto& p : practice)
        QTest::addRow("practice %s", p.screen) << Road::Practice << QString(p.label) << 0 << 0 << QString(p.screen)
                                               << p.buttons << QString(p.checker) << QString(p.checkerButtons);

    // In a test Help and Check give way to the clock's Time button, which
    // stands after Exit on the Reading screens and is reached after it.
    const struct {
        int paper, section;
        const char* screen;
        const char* buttons;
    } sections[] = {
        {1, 1, "rche", "Printing Quit imgTime"}, {1, 2, "rcmc", "Printing Quit imgTime"},
        {1, 3, "rcre", "Printing Quit imgTime"}, {1, 4, "rcma", "Printing Quit imgTime"},
        {3, 1, "ueca", "imgTime Quit"},          {3, 2, "uecb", "imgTime Quit"},
        {3, 3, "uescexam", "Previousq Image2 imgTime Quit"},
        {3, 4, "ueec", "imgTime Quit"},          {3, 5, "uewbx", "imgTime Quit"},
    };
    for (const auto& t : sections)
        QTest::addRow("test %s", t.screen) << Road::Test << QString() << t.paper << t.section << QString(t.screen)
                                           << QString(t.buttons) << QString() << QString();

    // The Writing screens: the task screens open on the task, the editors on
    // their first answer box.
    const QString editorButtons = "imgCountwords Printtext Savetext Help Quit";
    const QString editorTestButtons = "imgCountwords Printtext imgTime Quit";
    const struct {
        Road road;
        const char *label;
        int section;
        const char* screen;
        QString buttons;
    } writing[] = {
        {Road::Writing, "lblleta", 0, "showleta", "Help imgPrintout imgWritenow Quit"},
        {Road::Writing, "lblleta", 0, "writetheleta", editorButtons},
        {Road::Writing, "lblnar", 0, "writethecomp", editorButtons},
        {Road::Writing, "lblnar", 0, "compsamples", "Previous Following Quit"},
        {Road::WritingTest, "", 2, "showleta", "imgPrintout imgWritenow Quit"},
        {Road::WritingTest, "", 2, "writetheleta", editorTestButtons},
        {Road::WritingTest, "", 4, "seecomptitlex", "Writenow Printlist Quit"},
        {Road::WritingTest, "", 4, "writethecomp", editorTestButtons},
    };
    for (const auto& w : writing)
        QTest::addRow("%s %s", w.road == Road::Writing ? "writing" : "writing test", w.screen)
            << w.road << QString(w.label) << 2 << w.section << QString(w.screen) << w.buttons << QString() << QString();
}

void tst_exercisekeys::tabFollowsReadingOrder() {
    QFETCH(Road, road);
    QFETCH(QString, typeLabel);
    QFETCH(int, paper);
    QFETCH(int, section);
    QFETCH(QString, screen);
    QFETCH(QString, buttons);
    QFETCH(QString, checker);
    QFETCH(QString, checkerButtons);

    Screen* s = reach(road, typeLabel, paper, section, screen);
    QVERIFY2(s, qPrintable(screen));
    QWidget* first = settledFocus(s);
    const bool writing = road == Road::Writing || road == Road::WritingTest;
    const bool editor = screen.startsWith("writethe");
    QVERIFY2(first && (takesAnswers(first) || (writing && !editor)), "the screen opens away from its answers");
    const QList<QWidget*> chain = tabChain(s);
    // The window itself is no stop: focus there shows nowhere.
    QVERIFY2(!chain.contains(s), qPrintable("the window is a stop: " + names(chain).join(' ')));
    const QString fault = tabOrderFault(chain, buttons.section(' ', -1), buttons, writing);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Every stop shows that it has the focus.
    for (QWidget* w : chain) {
        for (int k = 0; k < chain.size() && QApplication::focusWidget() != w; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == w && showsItsFocus(w),
                 qPrintable(w->objectName() + " shows no focus"));
    }
    if (checker.isEmpty()) return;

    // The checker, opened on the answers as they stand (all wrong) and made
    // the active window as a click on it would; its way out is the button
    // that goes back to the screen.
    QString dialogFault = "never shown";
    ModalDriver driver([&](Screen* dialog) {
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(dialog);
        const QStringList stops = names(tabChain(dialog));
        const QStringList wanted = checkerButtons.split(' ');
        QStringList turned = stops;
        if (stops.contains(wanted.last()))
            std::rotate(turned.begin(), turned.begin() + turned.indexOf(wanted.last()) + 1, turned.end());
        dialogFault = turned == wanted ? QString() : "Tab on the dialog: " + stops.join(' ');
    });
    click(child(screen, "Check"));
    QCOMPARE(driver.names, QStringList{checker});
    QVERIFY2(dialogFault.isEmpty(), qPrintable(dialogFault));
}

// A section opened for review after the paper was scored: its answers are
// read-only, and every stop still shows that it has the focus.
void tst_exercisekeys::reviewStopsShowTheirFocus_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("screen");
    const struct {
        int paper, section;
        const char* screen;
    } sections[] = {
        {1, 1, "rche"}, {1, 2, "rcmc"}, {1, 3, "rcre"}, {1, 4, "rcma"}, {3, 1, "ueca"},
        {3, 2, "uecb"}, {3, 3, "uescexam"}, {3, 4, "ueec"}, {3, 5, "uewbx"},
    };
    for (const auto& t : sections) QTest::addRow("%s", t.screen) << t.paper << t.section << QString(t.screen);
}

void tst_exercisekeys::reviewStopsShowTheirFocus() {
    QFETCH(int, paper);
    QFETCH(int, section);
    QFETCH(QString, screen);
    Screen* s = reach(Road::Review, QString(), paper, section, screen);
    QVERIFY2(s, qPrintable(screen));
    QVERIFY(settledFocus(s));
    const QList<QWidget*> chain = tabChain(s);
    QVERIFY(!chain.isEmpty());
    for (QWidget* w : chain) {
        for (int k = 0; k < chain.size() && QApplication::focusWidget() != w; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == w && showsItsFocus(w),
                 qPrintable(w->objectName() + " shows no focus: " + names(chain).join(' ')));
    }
}

// After the verdict's See correct answer the box is locked and Enter moves
// on: Continue holds the focus, ringed, so that the keyboard student sees
// what Enter and Space fire; either of them moves to the next question.
void tst_exercisekeys::revealedAnswerRingsContinue_data() {
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("key");
    for (const char* screen : {"uesc", "uewb"}) {
        QTest::addRow("%s Enter", screen) << QString("lbl%1").arg(screen) << QString(screen) << int(Qt::Key_Return);
        QTest::addRow("%s Space", screen) << QString("lbl%1").arg(screen) << QString(screen) << int(Qt::Key_Space);
    }
}

void tst_exercisekeys::revealedAnswerRingsContinue() {
    QFETCH(QString, typeLabel);
    QFETCH(QString, screen);
    QFETCH(int, key);
    Screen* s = reach(Road::Practice, typeLabel, 0, 0, screen);
    QVERIFY2(s, qPrintable(screen));
    QVERIFY(settledFocus(s));
    typeInto(child(screen, "Text1"), "nothing like it");
    ModalDriver driver([](Screen* dialog) { click(dialog->findChild<QWidget*>("seecorrect")); });
    click(child(screen, "Check"));
    QCOMPARE(driver.names, QStringList{"uesccheck"});
    QVERIFY(!child(screen, "Text1")->isEnabled());

    auto* next = qobject_cast<PictureButton*>(settledFocus(s));
    QVERIFY2(next, "no button holds the focus");
    QCOMPARE(next->objectName(), QString("continue"));
    QVERIFY(next->isVisible() && next->showsFocusRing());
    const int asked = S.Itemcount;
    QTest::keyClick(next, Qt::Key(key));
    QCOMPARE(S.Itemcount, asked + 1);
    QVERIFY(child(screen, "Text1")->isEnabled());
}

QTEST_MAIN(tst_exercisekeys)
#include "tst_exercisekeys.moc"
