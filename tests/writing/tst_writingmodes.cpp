// Practice editors and test papers never mix: a test never starts beside a
// practice text left unsaved, never opens on a practice screen nor writes
// into a practice editor; a practice editor never shows test headings, nor a
// test's practice ones. And a topic chosen while the editor of another topic
// holds unsaved text asks about that text first. Driven through the real
// menus on the packed sample content.
#include "TestSupport.h"
#include "core/Roads.h"
#include "testpapers/TestState.h"
#include "writing/WritingEditor.h"

#include <QApplication>
#include <QFile>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Clicks = QList<QPair<QString, QString>>;   // (screen, control) in order

void clickAll(const Clicks& clicks) {
    for (const auto& [screen, control] : clicks) {
        QWidget* w = child(screen, control);
        QVERIFY2(w && w->isVisible(), qPrintable(screen + "." + control));
        click(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
QStringList headings(const QString& screen) {
    return {text(screen, "lblHead1"), text(screen, "lblHead2"), text(screen, "lblHead3")};
}
QString answer(const QString& editor) {
    auto* box = childAs<QPlainTextEdit>(editor, "Text2");
    return box ? box->toPlainText() : QStringLiteral("<missing>");
}
void typeAnswer(const QString& editor, const QString& words) {
    auto* box = childAs<QPlainTextEdit>(editor, "Text2");
    QVERIFY(box);
    box->setFocus();
    QTest::keyClicks(box, words);
}
// Minimised as the window system would: the state, and the hide that follows.
void minimise(Screen* s) {
    s->setWindowState(s->windowState() | Qt::WindowMinimized);
    QHideEvent hidden;
    QApplication::sendEvent(s, &hidden);
}
WritingEditor* editor(const QString& name) { return qobject_cast<WritingEditor*>(Screens::find(name)); }

const Clicks writing = {{"Intro", "lblPrac"}, {"Practype", "lblComp"}};
const Clicks letterTopic1 = writing + Clicks{{"compoption", "lblleta"}, {"letatitles", "Label1"}};
const Clicks letter1 = letterTopic1 + Clicks{{"showleta", "imgWritenow"}};
const Clicks article1 = writing + Clicks{{"compoption", "lblart"}, {"seecomptitle", "Writenow"}};
const Clicks backToMenu = {{"Introback", "Label3"}};
const QStringList practiceLetter = {"PRACTICE EXERCISES", "WRITING", "TRANSACTIONAL LETTER"};
}   // namespace

class WritingModesTest : public QObject {
    Q_OBJECT
    TrainerSession session;
    Fakes* fakes = nullptr;
    std::unique_ptr<QTemporaryDir> saves;

    // What a road now closed could leave: Writing test `n` running and its
    // section menu up, the practice screens still open beside it.
    void standInAWritingTest(int n) {
        S.Practice = false;
        S.Testing = true;
        S.Mode = 2;
        S.Paper = 2;
        S.Extype = 5;
        S.Datadir = S.Dir2;
        Clearanswers();
        S.Level = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        S.Testnumber = n;
        S.Comprtf = S.Datadir + "compx" + S.Level + "b.rtf";
        S.Letterhtm = S.Datadir + "compx" + S.Level + ".htm";
        S.Newletter = S.Newcomp = true;
        S.Testrunning = true;
        Backtosection();
    }

private slots:
    void init() {
        fakes = &session.begin();
        saves = std::make_unique<QTemporaryDir>();
        startTrainerIn(sampleDataDir());
    }
    void cleanup() {
        session.end();
        saves.reset();
    }

    void samplesMenuLeadsToTheSamples_data();
    void samplesMenuLeadsToTheSamples();
    void taskScreenOpensTheEditorOnItsOwnRoad();
    void testListWaitsForPracticeText_data();
    void testListWaitsForPracticeText();
    void testPartsNeverOpenOnPracticeScreens_data();
    void testPartsNeverOpenOnPracticeScreens();
    void anotherTopicAsksFirst_data();
    void anotherTopicAsksFirst();
};

// The samples menu opened from the general help stays open through practice
// and test papers; the practice writing menu's Back does not end its mode,
// and it never opens the practice topics or subjects (on a test's road, a
// letter editor would open there in the test).
void WritingModesTest::samplesMenuLeadsToTheSamples_data() {
    QTest::addColumn<Clicks>("steps");
    QTest::addColumn<QString>("type");
    const Clicks samples = Clicks{{"Intro", "lblAbout"}, {"info", "Label5"}, {"infocomp", "Label10"}} + backToMenu +
                           writing + Clicks{{"compoption", "Quit"}, {"Practype", "Quit"}};
    const Clicks readingTest = {{"Intro", "lblTest"}, {"Examtype", "Label1"}, {"Examnumber", "Label1"}};
    QTest::newRow("letter, no mode") << samples << "lblleta";
    QTest::newRow("letter, reading test running") << (samples + readingTest) << "lblleta";
    QTest::newRow("article, reading test running") << (samples + readingTest) << "lblart";
}

void WritingModesTest::samplesMenuLeadsToTheSamples() {
    QFETCH(Clicks, steps);
    QFETCH(QString, type);
    clickAll(steps);
    QVERIFY(screenVisible("compoptionsample"));
    QVERIFY(S.Samplesmode);
    clickAll({{"compoptionsample", type}});
    QVERIFY(screenVisible("compsamples"));
    for (const char* practice : {"letatitles", "seecomptitle", "showleta"}) QVERIFY2(!Screens::find(practice), practice);
}

// "Write the composition now" claims the task screen's own road before the
// editor opens: the editor keeps it, with its headings, and leaves by it.
void WritingModesTest::taskScreenOpensTheEditorOnItsOwnRoad() {
    clickAll(letterTopic1);
    // Another road stands in the state meanwhile.
    S.Mode = 2;
    S.Practice = false;
    S.Testing = true;
    clickAll({{"showleta", "imgWritenow"}});
    WritingEditor* e = editor("writetheleta");
    QVERIFY(e && e->isVisible());
    QCOMPARE(headings("writetheleta"), practiceLetter);
    QCOMPARE(e->road().mode, 1);
    QVERIFY(child("writetheleta", "Savetext")->isVisible());
    QCOMPARE(S.Mode, 1);
    // Its Exit is a practice one whatever road the state holds: no test's section menu.
    S.Mode = 2;
    S.Practice = false;
    S.Testing = true;
    clickAll({{"writetheleta", "Quit"}});
    QVERIFY(!Screens::find("writetheleta"));
    QVERIFY(!Screens::find("Examsection"));
}

// The list of tests starts a test as the main menu's "test papers" starts
// test papers: beside practice text never saved it refuses (a beep, the
// editor forward); else the practice screens close.
void WritingModesTest::testListWaitsForPracticeText_data() {
    QTest::addColumn<bool>("typed");
    QTest::newRow("practice text unsaved") << true;
    QTest::newRow("nothing unsaved") << false;
}

void WritingModesTest::testListWaitsForPracticeText() {
    QFETCH(bool, typed);
    clickAll(letter1);
    QPointer<WritingEditor> practice = editor("writetheleta");
    if (typed) typeAnswer("writetheleta", "Dear Sir");
    minimise(practice);
    // The list of Writing tests as a road now closed could leave it beside the editor.
    S.Practice = false;
    S.Testing = true;
    S.Mode = 2;
    S.Paper = 2;
    S.Datadir = S.Dir2;
    Screens::get("Examnumber")->showModeless();
    const int beeps = fakes->beeper->count;
    clickAll({{"Examnumber", "Label1"}});
    QCOMPARE(S.Testrunning, !typed);
    QCOMPARE(screenVisible("Examsection"), !typed);
    QCOMPARE(fakes->beeper->count, beeps + (typed ? 1 : 0));
    if (typed) {
        QVERIFY(practice && practice->isVisible() && !practice->isMinimized());
        QCOMPARE(answer("writetheleta"), QStringLiteral("Dear Sir"));
        QVERIFY(screenVisible("Examnumber"));
    } else {
        QVERIFY(!practice || Screens::find("writetheleta") != practice.data());
        for (const char* menu : {"Practype", "compoption", "letatitles"}) QVERIFY2(!Screens::find(menu), menu);
    }
}

// The Parts of a Writing test open their own screens, never the practice
// ones left open beside the test: a practice task gives way; a practice
// editor holding nothing unsaved gives way; one holding text asks about it
// first, then the Part opens (saved or let go) or the section menu comes
// back (kept). The test's answers stay the test's throughout.
void WritingModesTest::testPartsNeverOpenOnPracticeScreens_data() {
    QTest::addColumn<Clicks>("practice");   // up to the practice screen left open
    QTest::addColumn<QString>("practiceScreen");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<Clicks>("part");       // from the section menu to the test's screen
    QTest::addColumn<QString>("answerWith");   // the question's answer: "", "Save", "Quit", "cancel"
    QTest::addColumn<QString>("testScreen");   // what stands in front at the end

    const Clicks part1Again = {{"Examsection", "Label2"}};
    const Clicks part2Write = {{"Examsection", "Label4"}, {"seecomptitlex", "Writenow"}};
    QTest::newRow("letter task") << letterTopic1 << "showleta" << false << Clicks{{"Examsection", "Label2"}} << ""
                                 << "showleta";
    QTest::newRow("letter editor, nothing typed") << letter1 << "writetheleta" << false << part1Again << ""
                                                  << "writetheleta";
    QTest::newRow("letter editor, text saved") << letter1 << "writetheleta" << true << part1Again << "Save"
                                               << "writetheleta";
    QTest::newRow("letter editor, text let go") << letter1 << "writetheleta" << true << part1Again << "Quit"
                                                << "writetheleta";
    QTest::newRow("letter editor, text kept") << letter1 << "writetheleta" << true << part1Again << "cancel"
                                              << "Examsection";
    QTest::newRow("composition editor, nothing typed") << article1 << "writethecomp" << false << part2Write << ""
                                                       << "writethecomp";
    QTest::newRow("composition editor, text saved") << article1 << "writethecomp" << true << part2Write << "Save"
                                                    << "writethecomp";
    QTest::newRow("composition editor, text let go") << article1 << "writethecomp" << true << part2Write << "Quit"
                                                     << "writethecomp";
    QTest::newRow("composition editor, again from the menu, text kept")
        << article1 << "writethecomp" << true << Clicks{{"Examsection", "Label4"}} << "cancel" << "Examsection";
}

void WritingModesTest::testPartsNeverOpenOnPracticeScreens() {
    QFETCH(Clicks, practice);
    QFETCH(QString, practiceScreen);
    QFETCH(bool, typed);
    QFETCH(Clicks, part);
    QFETCH(QString, answerWith);
    QFETCH(QString, testScreen);
    clickAll(practice);
    QPointer<Screen> left = Screens::find(practiceScreen);
    QVERIFY(left);
    if (typed) typeAnswer(practiceScreen, "Practice words");
    const QString subject = text(practiceScreen, "Label2");   // a practice composition's heading
    minimise(left);

    standInAWritingTest(1);
    // A Part visited before: the editor opens straight from the menu, on the test's kept answers.
    const bool again = part.size() == 1 && practiceScreen != "showleta";
    if (again) {
        S.Newletter = S.Newcomp = false;
        S.Lettertext = S.Comptext = QStringLiteral("Test words");
    }
    clickAll(part);
    if (!answerWith.isEmpty()) {
        // The practice editor comes forward with its save question; nothing of the test opens yet.
        QVERIFY(left && left->isVisible() && !left->isMinimized());
        QVERIFY(screenVisible("savethecomp"));
        QCOMPARE(answer(practiceScreen), QStringLiteral("Practice words"));
        QVERIFY(!screenVisible("Examsection"));
        const QString path = saves->path() + "/practice.txt";
        fakes->savePrompt->answer = answerWith == "cancel" ? QString() : path;
        clickAll({{"savethecomp", answerWith == "Quit" ? "Quit" : "Save"}});
        // The section menu comes back once the question has done its work.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(QFile::exists(path), answerWith == "Save");
        if (answerWith == "Save") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray saved = f.readAll();
            QVERIFY(saved.contains("Practice words"));
            // Saved as practice: its own subject heads it, not a test's topic number.
            if (practiceScreen == "writethecomp") QVERIFY(saved.contains(subject.left(40).toLatin1()));
        }
    }
    QVERIFY(screenVisible(testScreen));
    if (answerWith == "cancel") {
        QVERIFY(left && left->isVisible());
        QCOMPARE(answer(practiceScreen), QStringLiteral("Practice words"));
    } else {
        QVERIFY(Screens::find(practiceScreen) != left.data() || !left);
        QCOMPARE(headings(testScreen).mid(0, 2), (QStringList{"TEST PAPERS", "WRITING"}));
        QCOMPARE(text(testScreen, "lblHead3"), testScreen == "writethecomp" ? "PART 2" : "PART 1");
        if (auto* e = editor(testScreen)) {
            QCOMPARE(e->road().mode, 2);
            QCOMPARE(answer(testScreen), again ? QStringLiteral("Test words") : QString());
            typeAnswer(testScreen, " more");
            clickAll({{testScreen, "Quit"}});
            QVERIFY(screenVisible("Examsection"));
        }
    }
    // The test's answers are the test's, whatever the practice editor saved.
    const QString kept = again ? QStringLiteral("Test words") : QString();
    if (practiceScreen == "writetheleta") QVERIFY(S.Lettertext.startsWith(kept) && !S.Lettertext.contains("Practice"));
    if (practiceScreen == "writethecomp") QVERIFY(S.Comptext.startsWith(kept) && !S.Comptext.contains("Practice"));
}

// Another topic's "Write the composition now" while the editor of one topic
// holds unsaved text: that editor comes forward with its save question; the
// other topic opens once the text is saved or let go, and never when the
// student keeps it (the save cancelled or failed, the question closed), nor
// once the screen it was asked from has gone.
void WritingModesTest::anotherTopicAsksFirst_data() {
    QTest::addColumn<Clicks>("first");     // up to the editor of the first topic
    QTest::addColumn<Clicks>("another");   // up to the other topic's task screen
    QTest::addColumn<QString>("taskScreen");
    QTest::addColumn<QString>("writeNow");
    QTest::addColumn<Clicks>("meanwhile");     // while the question is up
    QTest::addColumn<QString>("answerWith");   // "save", "let go", "cancel", "fail", "close", "" (none)
    QTest::addColumn<QString>("after");        // "opens", "kept", "nothing" (the first let go, no other)

    const struct {
        const char* name;
        Clicks first, another, other;   // `other`: yet another topic or type chosen meanwhile
        const char *task, *write;
    } kinds[] = {{"letter", letter1, {{"letatitles", "Label2"}}, {{"letatitles", "Label3"}}, "showleta", "imgWritenow"},
                 {"composition", article1, {{"compoption", "lblrep"}}, {{"compoption", "lblnar"}}, "seecomptitle",
                  "Writenow"}};
    for (const auto& k : kinds) {
        auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1, %2").arg(k.name, what)))
                   << k.first << k.another << QString(k.task) << QString(k.write);
        };
        row("saved") << Clicks{} << "save" << "opens";
        row("let go") << Clicks{} << "let go" << "opens";
        row("save cancelled") << Clicks{} << "cancel" << "kept";
        row("save failed") << Clicks{} << "fail" << "kept";
        row("question closed") << Clicks{} << "close" << "kept";
        // The question stays with the editor when the screen that asked goes.
        row("task screen closed, then let go") << Clicks{{k.task, "Quit"}} << "let go" << "nothing";
        // The screen that asked has gone: nothing opens in its stead.
        row("another chosen meanwhile, then let go") << k.other << "let go" << "nothing";
    }
}

void WritingModesTest::anotherTopicAsksFirst() {
    QFETCH(Clicks, first);
    QFETCH(Clicks, another);
    QFETCH(QString, taskScreen);
    QFETCH(QString, writeNow);
    QFETCH(Clicks, meanwhile);
    QFETCH(QString, answerWith);
    QFETCH(QString, after);
    clickAll(first);
    const QString name = first.constLast().second == "imgWritenow" ? "writetheleta" : "writethecomp";
    QPointer<WritingEditor> old = editor(name);
    QVERIFY(old);
    const auto task = [&] {
        if (auto* box = childAs<QPlainTextEdit>(name, "txtInstruction")) return box->toPlainText();
        return text(name, "Label2");
    };
    const QString oldTask = task();
    typeAnswer(name, "Half a sentence");
    minimise(old);

    clickAll(another);
    QPointer<Screen> opener = Screens::find(taskScreen);
    QVERIFY(opener && opener->isVisible());
    const int beeps = fakes->beeper->count;
    clickAll({{taskScreen, writeNow}});
    QVERIFY(old && old->isVisible() && !old->isMinimized());
    QVERIFY(screenVisible("savethecomp"));
    QCOMPARE(Screen::frontOrder().constLast(), Screens::find("savethecomp"));
    QVERIFY(opener && screenVisible(taskScreen));
    QCOMPARE(task(), oldTask);
    QCOMPARE(fakes->beeper->count, beeps);

    clickAll(meanwhile);
    const QString path = saves->path() + "/topic1.txt";
    ModalDriver driver(nullptr);
    if (answerWith == "save" || answerWith == "cancel" || answerWith == "fail") {
        fakes->savePrompt->answer = answerWith == "save" ? path
                                    : answerWith == "fail" ? saves->path() + "/no/such/folder.txt"
                                                           : QString();
        clickAll({{"savethecomp", "Save"}});
    } else if (answerWith == "let go") {
        clickAll({{"savethecomp", "Quit"}});
    } else {
        Screens::find("savethecomp")->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!screenVisible("savethecomp"));
    QCOMPARE(QFile::exists(path), answerWith == "save");
    QCOMPARE(driver.names.contains("Error"), answerWith == "fail");

    WritingEditor* now = editor(name);
    if (after == "opens") {
        QVERIFY(now && now != old.data() && now->isVisible());
        QVERIFY(task() != oldTask);
        QCOMPARE(answer(name), QString());
        QVERIFY(!Screens::find(taskScreen));
        QCOMPARE(headings(name).constFirst(), QStringLiteral("PRACTICE EXERCISES"));
    } else if (after == "kept") {
        // The first topic as it was; the other's task screen as the student left it.
        QCOMPARE(now, old.data());
        QCOMPARE(task(), oldTask);
        QCOMPARE(answer(name), QStringLiteral("Half a sentence"));
        QVERIFY(static_cast<const RoadKeeper*>(old.data())->holdsUnsavedWork());
        QCOMPARE(opener && screenVisible(taskScreen), meanwhile.isEmpty());
    } else {
        QVERIFY(!now);
        QVERIFY(!opener || Screens::find(taskScreen) != opener.data());
    }
}

QTEST_MAIN(WritingModesTest)
#include "tst_writingmodes.moc"
