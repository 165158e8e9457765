// The Writing editors under a real window manager: the first words the
// student types land in the answer box, typing goes on where it stopped when
// the student comes back to a test Part, and closing the main menu's window
// never ends the program while an editor holds unsaved text.
#include "DesktopSupport.h"
#include "TestSupport.h"
#include "core/Intro.h"

#include <QLineEdit>
#include <QPlainTextEdit>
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
        QTest::qWait(100);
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
        QVERIFY2(waitUntil([&] { return boxText(editor, box) == QLatin1String("First words"); }, 3000),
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
        QVERIFY2(waitUntil([] { return boxText("writetheleta", "Text2") == QLatin1String("Dear Sir or Madam"); }, 3000),
                 qPrintable(boxText("writetheleta", "Text2")));
    }

    // The main menu's window closed by the window manager while the letter
    // editor holds unsaved text: a beep, the editor forward, the program on.
    // With nothing unsaved the same close ends the program.
    void closingTheMainMenu_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("unsaved letter") << true;
        QTest::newRow("nothing unsaved") << false;
    }
    void closingTheMainMenu() {
        QFETCH(bool, unsaved);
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
            QVERIFY2(waitUntil([&] { return mappedOnTop(editor); }),
                     qPrintable(QStringLiteral("editor not back on top: %1").arg(describeStacking())));
            QCOMPARE(quits, 0);
            QCOMPARE(fakes->beeper->count, beeps + 1);
            QCOMPARE(childAs<QPlainTextEdit>("writetheleta", "Text2")->toPlainText(), QStringLiteral("Dear Sir"));
            shoot("editors-close-refused");
        } else {
            QVERIFY2(waitUntil([&] { return quits == 1; }), "closing the main menu did not end the program");
        }
    }

    // The letter editor minimised by the window manager, and another topic
    // chosen in the topic list below it: with unsaved text "Write the
    // composition now" is refused (a beep, the editor back on top with its
    // text, the new task left open); with nothing unsaved the new topic's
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
            QVERIFY2(waitUntil([&] { return mappedOnTop(editor); }),
                     qPrintable(QStringLiteral("editor not back on top: %1").arg(describeStacking())));
            QCOMPARE(fakes->beeper->count, beeps + 1);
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
};

DESKTOP_TEST_MAIN(TestWmEditors)
#include "tst_wmeditors.moc"
