// The Writing editors under a real window manager: the first words the
// student types land in the answer box, typing goes on where it stopped when
// the student comes back to a test Part, and closing the main menu's window
// never ends the program while an editor holds unsaved text.
#include "DesktopSupport.h"
#include "TestSupport.h"
#include "core/Intro.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Desktop;

namespace {
using Road = QList<QPair<QString, QString>>;

// Real clicks along a road of screens and their controls, each once the
// window manager shows its screen.
bool follow(const Road& road) {
    for (const auto& [screen, control] : road)
        if (!clickControl(screen, control)) {
            qWarning("no %s on %s", qPrintable(control), qPrintable(screen));
            return false;
        }
    return true;
}

// What a box of an editor holds.
QString boxText(const QString& screen, const QString& box) {
    if (auto* edit = childAs<QPlainTextEdit>(screen, box)) return edit->toPlainText();
    if (auto* line = childAs<QLineEdit>(screen, box)) return line->text();
    return QStringLiteral("(no box %1)").arg(box);
}

// The window on top of those on the desktop (not minimised), or 0.
WId frontWindow() {
    const QList<WId> s = stacking();
    for (auto it = s.crbegin(); it != s.crend(); ++it)
        if (mappedNormal(*it)) return *it;
    return 0;
}

const Road practiceLetter = {{"Intro", "lblPrac"},
                                                       {"Practype", "lblComp"},
                                                       {"compoption", "lblleta"},
                                                       {"letatitles", "Label1"},
                                                       {"showleta", "imgWritenow"}};
}   // namespace

class TestWmEditors : public QObject {
    Q_OBJECT
    TrainerSession session;
    Fakes* fakes = nullptr;
    int quits = 0;

private slots:
    void init() {
        DESKTOP_OR_SKIP();
        fakes = &session.begin();
        quits = 0;
        Intro::setQuitHandler([this] { ++quits; });
        startTrainerIn(sampleDataDir());
        QVERIFY(waitUntil([] { return screenOnDesktop("Intro"); }));
    }
    void cleanup() {
        session.end();
        QVERIFY2(waitUntil([] { return stacking().isEmpty(); }),
                 qPrintable(QStringLiteral("windows left for the next test: %1").arg(describeStacking())));
    }

    // Typed at once, with no click first: the focus is in the answer box.
    void firstWordsLandInTheAnswer_data() {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("box");
        QTest::newRow("practice letter") << practiceLetter << "writetheleta" << "Text2";
        QTest::newRow("practice composition") << Road{{"Intro", "lblPrac"},
                                                                                 {"Practype", "lblComp"},
                                                                                 {"compoption", "lblnar"},
                                                                                 {"seecomptitle", "Writenow"}}
                                              << "writethecomp" << "Text2";
        const Road test = {{"Intro", "lblTest"}, {"Examtype", "Label2"}, {"Examnumber", "Label1"}};
        QTest::newRow("test Part 1") << test + Road{{"Examsection", "Label2"},
                                                                              {"showleta", "imgWritenow"}}
                                     << "writetheleta" << "Text2";
        QTest::newRow("test Part 2") << test + Road{{"Examsection", "Label4"},
                                                                              {"seecomptitlex", "Writenow"}}
                                     << "writethecomp" << "txtTitle";   // the number of the composition comes first
    }
    void firstWordsLandInTheAnswer() {
        QFETCH(Road, road);
        QFETCH(QString, editor);
        QFETCH(QString, box);
        QVERIFY(follow(road));
        QVERIFY(waitUntil([&] { return screenOnDesktop(editor); }));
        type(QStringLiteral("First words"));
        QVERIFY2(waitUntil([&] { return boxText(editor, box) == QLatin1String("First words"); }),
                 qPrintable(QStringLiteral("%1 holds \"%2\"; focus on %3")
                                .arg(box, boxText(editor, box),
                                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing")));
        shoot("editors-typed-" + editor);
    }

    // Back in a test Part that holds text, the words typed follow the old ones.
    void typingGoesOnAfterComingBack() {
        const Road part1 = {{"Intro", "lblTest"}, {"Examtype", "Label2"}, {"Examnumber", "Label1"},
                            {"Examsection", "Label2"}, {"showleta", "imgWritenow"}};
        QVERIFY(follow(part1));
        QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
        type(QStringLiteral("Dear Sir"));
        QVERIFY(waitUntil([] { return boxText("writetheleta", "Text2") == QLatin1String("Dear Sir"); }));
        QVERIFY(follow({{"writetheleta", "Quit"}, {"Examsection", "Label2"}}));
        QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
        type(QStringLiteral(" or Madam"));
        QVERIFY2(waitUntil([] { return boxText("writetheleta", "Text2") == QLatin1String("Dear Sir or Madam"); }),
                 qPrintable(boxText("writetheleta", "Text2")));
    }

    // A help, a message or a question opened from the editor by key (Tab to
    // the button, Enter) and closed again by its button, Escape or the title
    // bar: the editor in front again takes the next words into its text,
    // where they stopped.
    void typingGoesOnAfterWhatItOpened_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("close");   // "button", "Escape", "title bar"
        QTest::newRow("help, its Close") << "Help" << "infocomp" << "button";
        QTest::newRow("help, title bar") << "Help" << "infocomp" << "title bar";
        QTest::newRow("print error, Escape") << "Printtext" << "Error" << "Escape";
        QTest::newRow("save question, title bar") << "Quit" << "savethecomp" << "title bar";
    }
    void typingGoesOnAfterWhatItOpened() {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(QString, close);
        fakes->printer->failing = true;
        QVERIFY(follow(practiceLetter));
        QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
        const WId editor = screenWindow("writetheleta");
        QVERIFY(waitUntil([&] { return activeWindow() == editor; }));
        type(QStringLiteral("Dear Sir"));
        QVERIFY(waitUntil([] { return boxText("writetheleta", "Text2") == QLatin1String("Dear Sir"); }));
        QWidget* target = child("writetheleta", button);
        QVERIFY(target);
        for (int k = 0; k < 12 && QApplication::focusWidget() != target; ++k) {
            QWidget* before = QApplication::focusWidget();
            key(QStringLiteral("Tab"));
            QVERIFY(waitUntil([&] { return QApplication::focusWidget() != before; }));
        }
        QCOMPARE(QApplication::focusWidget(), target);
        key(QStringLiteral("Return"));
        QVERIFY(waitUntil([&] { return screenOnDesktop(opens); }));
        const WId opened = screenWindow(opens);
        QVERIFY2(waitUntil([&] { return activeWindow() == opened; }), qPrintable(describeStacking()));
        if (close == QLatin1String("button"))
            QVERIFY(clickControl(opens, "Quit"));
        else if (close == QLatin1String("Escape"))
            key(QStringLiteral("Escape"));
        else
            closeByWm(opened);
        QVERIFY2(waitUntil([&] { return !Screens::find(opens) && activeWindow() == editor; }),
                 qPrintable(QStringLiteral("after the close: %1").arg(describeStacking())));
        type(QStringLiteral(" Ana"));
        QVERIFY2(waitUntil([] { return boxText("writetheleta", "Text2") == QLatin1String("Dear Sir Ana"); }),
                 qPrintable(QStringLiteral("the answer holds \"%1\"; focus on %2")
                                .arg(boxText("writetheleta", "Text2"),
                                     QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                 : QStringLiteral("nothing"))));
        QVERIFY(!Screens::find(opens));
        shoot("editors-typing-goes-on-" + opens);
    }

    // The main menu's window closed by the window manager while the letter
    // editor holds unsaved text: as "Exit program", the editor forward with
    // its save question above it, the program on until the text is let go.
    // With nothing unsaved the same close ends the program.
    // Escape on the question keeps the text: the main menu is back, behind
    // the editor, which stays in front and active.
    void closingTheMainMenu_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("keep");
        QTest::newRow("unsaved letter") << true << false;
        QTest::newRow("unsaved letter, question by Escape") << true << true;
        QTest::newRow("nothing unsaved") << false << false;
    }
    void closingTheMainMenu() {
        QFETCH(bool, unsaved);
        QFETCH(bool, keep);
        QVERIFY(follow(practiceLetter));
        QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
        if (unsaved) {
            QVERIFY(clickControl("writetheleta", "Text2"));
            type(QStringLiteral("Dear Sir"));
            auto* answer = childAs<QPlainTextEdit>("writetheleta", "Text2");
            QVERIFY(waitUntil([&] { return answer->toPlainText() == QLatin1String("Dear Sir"); }));
        }
        const WId editor = screenWindow("writetheleta");
        // The editor and the menus beneath it minimised, then "Menu" on the backdrop.
        for (WId w : stacking())
            if (w != screenWindow("Introback") && mappedNormal(w)) minimise(w);
        QVERIFY(waitUntil([&] { return hiddenByWm(editor); }));
        QVERIFY(clickControl("Introback", "Label3"));
        QVERIFY(waitUntil([] { return screenOnDesktop("Intro"); }));
        const int beeps = fakes->beeper->count;
        closeByWm(screenWindow("Intro"));
        if (unsaved) {
            QVERIFY2(waitUntil([&] {
                         return screenOnDesktop("savethecomp") && mappedOnTop(screenWindow("savethecomp")) &&
                                mappedNormal(editor) && above(screenWindow("savethecomp"), editor);
                     }),
                     qPrintable(QStringLiteral("no question over the editor: %1").arg(describeStacking())));
            QCOMPARE(quits, 0);
            QCOMPARE(fakes->beeper->count, beeps);
            QVERIFY(!screenOnDesktop("Intro"));
            QCOMPARE(childAs<QPlainTextEdit>("writetheleta", "Text2")->toPlainText(), QStringLiteral("Dear Sir"));
            shoot("editors-close-asks");
            if (keep) {
                key(QStringLiteral("Escape"));
                QVERIFY2(waitUntil([&] {
                             return !screenOnDesktop("savethecomp") && screenOnDesktop("Intro") &&
                                    mappedOnTop(editor) && above(editor, screenWindow("Intro")) &&
                                    activeWindow() == editor;
                         }),
                         qPrintable(QStringLiteral("after Escape: %1").arg(describeStacking())));
                QCOMPARE(quits, 0);
                shoot("editors-close-kept");
                return;
            }
            QVERIFY(clickControl("savethecomp", "Quit"));   // Exit without saving
            QVERIFY2(waitUntil([&] { return quits == 1; }), "the text let go did not end the program");
        } else {
            QVERIFY2(waitUntil([&] { return quits == 1; }), "closing the main menu did not end the program");
        }
    }

    // "Exit program" over two unsaved practice editors: the letter's
    // question, saved; then the composition's question, and the composition
    // editor left by its Exit or its title-bar close while that question
    // stands. Or, while the letter's question stands, the student turns to
    // the composition editor and presses its Exit. Either way the way out
    // is given up and a save question waits: it stays in front and active,
    // over its editor, with the main menu back behind them, and not only
    // until the window manager has put the menu on the desktop.
    void editorLeftWhileTheWayOutAsks_data() {
        QTest::addColumn<QString>("act");
        QTest::newRow("the editor's Exit") << "exit";
        QTest::newRow("the editor's title-bar close") << "title bar";
        QTest::newRow("the other editor's Exit") << "other";
    }
    void editorLeftWhileTheWayOutAsks() {
        QFETCH(QString, act);
        QTemporaryDir files;
        QVERIFY(follow(practiceLetter));
        QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
        type(QStringLiteral("Dear Sir"));
        QVERIFY(waitUntil([] { return boxText("writetheleta", "Text2") == QLatin1String("Dear Sir"); }));
        minimise(screenWindow("writetheleta"));
        QVERIFY(waitUntil([] { return hiddenByWm(screenWindow("writetheleta")); }));
        // The student turns to the writing menu beneath the topic list.
        activateByWm(screenWindow("compoption"));
        QVERIFY(waitUntil([] { return mappedOnTop(screenWindow("compoption")); }));
        QVERIFY(follow({{"compoption", "lblart"}, {"seecomptitle", "Writenow"}}));
        QVERIFY(waitUntil([] { return screenOnDesktop("writethecomp"); }));
        type(QStringLiteral("My town"));
        QVERIFY(waitUntil([] { return boxText("writethecomp", "Text2") == QLatin1String("My town"); }));
        const WId composition = screenWindow("writethecomp");
        for (WId w : stacking())
            if (w != screenWindow("Introback") && mappedNormal(w)) minimise(w);
        QVERIFY(waitUntil([&] { return hiddenByWm(composition); }));
        QVERIFY(clickControl("Introback", "Label3"));
        QVERIFY(clickControl("Intro", "Image6"));

        // The letter's question first.
        QVERIFY(waitUntil([] {
            return screenOnDesktop("savethecomp") && mappedOnTop(screenWindow("savethecomp")) &&
                   transientFor(screenWindow("savethecomp")) == screenWindow("writetheleta");
        }));
        if (act == "other") {
            activateByWm(composition);
            QVERIFY(waitUntil([&] { return mappedOnTop(composition); }));
            QVERIFY(clickControl("writethecomp", "Quit"));
        } else {
            fakes->savePrompt->answer = files.filePath("letter.txt");
            QVERIFY(clickControl("savethecomp", "Save"));
            QVERIFY(waitUntil([&] {
                return screenOnDesktop("savethecomp") && transientFor(screenWindow("savethecomp")) == composition &&
                       mappedOnTop(screenWindow("savethecomp"));
            }));
            QVERIFY(QFile::exists(files.filePath("letter.txt")));
            // The composition editor left while its question stands.
            if (act == "title bar") closeByWm(composition);
            else QVERIFY(clickControl("writethecomp", "Quit"));
        }
        const auto questionInFront = [&] {
            const WId question = screenWindow("savethecomp"), menu = screenWindow("Intro");
            return question && menu && screenOnDesktop("Intro") && transientFor(question) == composition &&
                   mappedOnTop(question) && mappedNormal(composition) && above(question, composition) &&
                   above(composition, menu) && activeWindow() == question;
        };
        QVERIFY2(waitUntil(questionInFront),
                 qPrintable(QStringLiteral("the question is not in front: %1").arg(describeStacking())));
        // Fixed: what is checked is that it stays so, with the window
        // manager's turn before and after.
        QVERIFY(settle());
        QTest::qWait(300);
        QVERIFY(settle());
        QVERIFY2(questionInFront(), qPrintable(QStringLiteral("a while after: %1").arg(describeStacking())));
        QCOMPARE(quits, 0);
        QCOMPARE(boxText("writethecomp", "Text2"), QStringLiteral("My town"));
        shoot("editors-way-out-" + QString(act).replace(' ', '-'));
        // The keys go to the question: Escape closes it, the editor stays.
        key(QStringLiteral("Escape"));
        QVERIFY(waitUntil([] { return !Screens::find("savethecomp"); }));
        QVERIFY(screenOnDesktop("writethecomp"));
        QCOMPARE(quits, 0);
    }

    // The letter editor minimised by the window manager, and another topic
    // chosen in the topic list below it: with unsaved text "Write the
    // composition now" brings the editor back with its text and its save
    // question in front (the new task left open, waiting for the answer);
    // with nothing unsaved the new topic's
    // editor opens. Never the old topic's editor over the new task.
    void anotherTopicUnderAMinimisedEditor_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("unsaved letter") << true;
        QTest::newRow("nothing unsaved") << false;
    }
    void anotherTopicUnderAMinimisedEditor() {
        QFETCH(bool, unsaved);
        QVERIFY(follow(practiceLetter));
        QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
        auto* instruction = childAs<QPlainTextEdit>("writetheleta", "txtInstruction");
        QVERIFY(instruction);
        const QString firstTask = instruction->toPlainText();
        if (unsaved) {
            type(QStringLiteral("Dear Sir"));
            auto* answer = childAs<QPlainTextEdit>("writetheleta", "Text2");
            QVERIFY(waitUntil([&] { return answer->toPlainText() == QLatin1String("Dear Sir"); }));
        }
        const WId editor = screenWindow("writetheleta");
        minimise(editor);
        QVERIFY(waitUntil([&] { return hiddenByWm(editor); }));
        QVERIFY(follow({{"letatitles", "Label2"}}));
        QVERIFY(waitUntil([] { return screenOnDesktop("showleta"); }));
        const int beeps = fakes->beeper->count;
        QVERIFY(clickControl("showleta", "imgWritenow"));
        if (unsaved) {
            // The editor back, with its save question in front of it, above the new task.
            QVERIFY(waitUntil([] { return screenOnDesktop("savethecomp"); }));
            const WId question = screenWindow("savethecomp"), task = screenWindow("showleta");
            QVERIFY2(waitUntil([&] {
                         return mappedOnTop(question) && mappedNormal(editor) && above(question, editor) &&
                                above(editor, task) && activeWindow() == question;
                     }),
                     qPrintable(QStringLiteral("editor and question not back on top: %1").arg(describeStacking())));
            QCOMPARE(fakes->beeper->count, beeps);
            QCOMPARE(childAs<QPlainTextEdit>("writetheleta", "Text2")->toPlainText(), QStringLiteral("Dear Sir"));
            QCOMPARE(childAs<QPlainTextEdit>("writetheleta", "txtInstruction")->toPlainText(), firstTask);
            QVERIFY(screenOnDesktop("showleta"));
            shoot("editors-other-topic-refused");
        } else {
            QVERIFY2(waitUntil([&] {
                         auto* now = childAs<QPlainTextEdit>("writetheleta", "txtInstruction");
                         return !Screens::find("showleta") && screenOnDesktop("writetheleta") && now &&
                                now->toPlainText() != firstTask && mappedOnTop(screenWindow("writetheleta"));
                     }),
                     qPrintable(QStringLiteral("no editor of topic 2 on top: %1").arg(describeStacking())));
            QCOMPARE(fakes->beeper->count, beeps);
        }
    }

    // The save question minimised. Under a window manager that minimises a
    // window with the one it belongs to (openbox) the editor goes down with
    // it and the topic list stands in front; the task bar on the editor
    // brings both back. Under one that does not, the editor stays, and a
    // press or a key on it restores the question in front of it. Either way
    // the press or key still works in the editor, which keeps the focus.
    // "Write the composition now" on another topic brings both forward,
    // the question active.
    void minimisedSaveQuestionComesBack_data() {
        QTest::addColumn<QString>("act");
        QTest::newRow("press on the editor") << "press";
        QTest::newRow("key on the editor") << "key";
        QTest::newRow("refused topic") << "refused";
    }
    void minimisedSaveQuestionComesBack() {
        QFETCH(QString, act);
        QVERIFY(follow(practiceLetter));
        QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
        type(QStringLiteral("Dear Sir"));
        auto* answer = childAs<QPlainTextEdit>("writetheleta", "Text2");
        QVERIFY(waitUntil([&] { return answer->toPlainText() == QLatin1String("Dear Sir"); }));
        QVERIFY(clickControl("writetheleta", "Quit"));
        QVERIFY(waitUntil([] { return screenOnDesktop("savethecomp"); }));
        const WId editor = screenWindow("writetheleta"), question = screenWindow("savethecomp");
        QVERIFY2(waitUntil([&] { return mappedOnTop(question) && activeWindow() == question; }),
                 qPrintable(QStringLiteral("the question is not in front: %1").arg(describeStacking())));
        minimise(question);
        QVERIFY(waitUntil([&] { return hiddenByWm(question); }));
        // A while with no input, fixed: what is checked is that nothing
        // happens in it. The window manager and the program have their
        // turn before and after, so that a busy machine still shows it.
        QVERIFY(settle());
        QTest::qWait(500);
        QVERIFY(settle());
        QVERIFY2(hiddenByWm(question), qPrintable(QStringLiteral("the question came back by itself: %1").arg(describeStacking())));
        const bool editorWentDown = hiddenByWm(editor);
        shoot("editors-question-minimised");
        if (act == "refused") {
            // Where the editor stayed, the student puts it away too.
            if (!editorWentDown) {
                minimise(editor);
                QVERIFY(waitUntil([&] { return hiddenByWm(editor); }));
            }
            const int beeps = fakes->beeper->count;
            QVERIFY(follow({{"letatitles", "Label2"}, {"showleta", "imgWritenow"}}));
            QVERIFY(waitUntil([&] { return mappedNormal(editor) && mappedNormal(question); }));
            shoot("editors-question-back-refused");
            QVERIFY2(waitUntil([&] { return mappedNormal(editor) && mappedOnTop(question) && activeWindow() == question; }),
                     qPrintable(QStringLiteral("after the refused topic: %1").arg(describeStacking())));
            QCOMPARE(fakes->beeper->count, beeps);
            QVERIFY(above(question, editor));
            // The keys go to the question: Escape closes it, the editor stays.
            key(QStringLiteral("Escape"));
            QVERIFY(waitUntil([] { return !Screens::find("savethecomp"); }));
            QVERIFY(screenOnDesktop("writetheleta"));
            QCOMPARE(answer->toPlainText(), QStringLiteral("Dear Sir"));
            return;
        }
        if (editorWentDown) {
            // The task bar brings the editor back, and its question with it.
            activateByWm(editor);
            QVERIFY2(waitUntil([&] { return mappedNormal(editor) && mappedNormal(question) && above(question, editor); }),
                     qPrintable(QStringLiteral("after the task bar: %1").arg(describeStacking())));
        }
        const QString before = answer->toPlainText();
        if (act == "press") {
            // At the right of the one line of text, where the question does
            // not cover the box: the press puts the cursor at its end.
            const QRect r = answer->cursorRect(answer->textCursor());
            QWidget* box = answer->viewport();
            const QPoint end = box->mapTo(answer->window(), QPoint(box->width() - 12, r.center().y()));
            clickAt(editor, end);
        } else if (activeWindow() != editor) {
            // The student turns to the editor (Alt+Tab, the task bar) and
            // types there.
            activateByWm(editor);
            QVERIFY2(waitUntil([&] { return activeWindow() == editor; }),
                     qPrintable(QStringLiteral("the editor is not active: %1").arg(describeStacking())));
        }
        type(QStringLiteral(" or"));
        QVERIFY2(waitUntil([&] { return answer->toPlainText() == before + QLatin1String(" or"); }),
                 qPrintable(QStringLiteral("the editor holds \"%1\"").arg(answer->toPlainText())));
        QVERIFY2(waitUntil([&] { return mappedNormal(question) && above(question, editor) && activeWindow() == editor; }),
                 qPrintable(QStringLiteral("after the %1: %2").arg(act, describeStacking())));
        // Fixed: what is checked is that it stays so, with the window
        // manager's turn before and after.
        QVERIFY(settle());
        QTest::qWait(300);
        QVERIFY(settle());
        QVERIFY2(activeWindow() == editor && above(question, editor),
                 qPrintable(QStringLiteral("a while after the %1: %2").arg(act, describeStacking())));
        shoot("editors-question-back-" + act);
    }

    // The samples opened from a writing help, left by their Exit, then the
    // samples menu and the help by their Close: each time the screen now in front is the active
    // window, so that keys reach it with no click first. On the long road a
    // letter editor holds unsaved text, another topic's "Write the
    // composition now" brought it back with its save question, and the help
    // comes from that topic's task screen.
    void screenInFrontActiveAfterExitAndClose_data() {
        QTest::addColumn<bool>("refusedTopic");
        QTest::newRow("unsaved letter, refused topic, its task's help") << true;
        QTest::newRow("a subject browser's help") << false;
    }
    void screenInFrontActiveAfterExitAndClose() {
        QFETCH(bool, refusedTopic);
        QString helpFrom;
        if (refusedTopic) {
            QVERIFY(follow(practiceLetter));
            QVERIFY(waitUntil([] { return screenOnDesktop("writetheleta"); }));
            type(QStringLiteral("Dear Sir"));
            auto* answer = childAs<QPlainTextEdit>("writetheleta", "Text2");
            QVERIFY(waitUntil([&] { return answer->toPlainText() == QLatin1String("Dear Sir"); }));
            const WId editor = screenWindow("writetheleta");
            minimise(editor);
            QVERIFY(waitUntil([&] { return hiddenByWm(editor); }));
            QVERIFY(follow({{"letatitles", "Label2"}, {"showleta", "imgWritenow"}}));
            QVERIFY(waitUntil([] { return screenOnDesktop("savethecomp"); }));
            const WId question = screenWindow("savethecomp");
            QVERIFY2(waitUntil([&] { return mappedOnTop(question) && mappedNormal(editor) && above(question, editor); }),
                     qPrintable(QStringLiteral("the editor did not come back: %1").arg(describeStacking())));
            // The editor covers the task screen: the student puts it away.
            minimise(editor);
            QVERIFY(waitUntil([&] { return hiddenByWm(editor); }));
            helpFrom = QStringLiteral("showleta");
        } else {
            QVERIFY(follow({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblnar"}}));
            helpFrom = QStringLiteral("seecomptitle");
        }
        QVERIFY(follow({{helpFrom, "Help"}, {"infocomp", "Label10"}, {"compoptionsample", "lblnar"}}));
        QVERIFY(waitUntil([] { return screenOnDesktop("compsamples"); }));

        const auto inFrontAndActive = [](const QString& name) {
            const WId w = screenWindow(name);
            return w && frontWindow() == w && activeWindow() == w;
        };
        QVERIFY(clickControl("compsamples", "Quit"));
        QVERIFY2(waitUntil([&] { return !Screens::find("compsamples") && inFrontAndActive("compoptionsample"); }),
                 qPrintable(QStringLiteral("after Exit on the samples: %1").arg(describeStacking())));
        shoot("editors-samples-exit");
        QVERIFY(clickControl("compoptionsample", "Quit"));
        QVERIFY2(waitUntil([&] { return !Screens::find("compoptionsample") && inFrontAndActive("infocomp"); }),
                 qPrintable(QStringLiteral("after Close on the samples menu: %1").arg(describeStacking())));
        QVERIFY(clickControl("infocomp", "Quit"));
        QVERIFY2(waitUntil([&] { return !Screens::find("infocomp") && inFrontAndActive(helpFrom); }),
                 qPrintable(QStringLiteral("after Close on the writing help: %1").arg(describeStacking())));
        shoot("editors-help-close");
        // And it stays so: nothing hands the focus on afterwards.
        QVERIFY(settle());
        QTest::qWait(300);
        QVERIFY(settle());
        QVERIFY2(inFrontAndActive(helpFrom), qPrintable(describeStacking()));
    }
};

DESKTOP_TEST_MAIN(TestWmEditors)
#include "tst_wmeditors.moc"
