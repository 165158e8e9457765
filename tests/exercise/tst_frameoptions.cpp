// What the frame leaves to each screen: the load-error caption, the number of
// answer boxes, the case of the collected answers, no Print button, and the
// reading text in a visible rich-text box. A small screen of the test's own
// on a cloze record shows each of them.
#include "DataFiles.h"
#include "TestSupport.h"
#include "core/ExerciseTypes.h"
#include "core/RecordFile.h"
#include "core/SharedState.h"
#include "exercise/ExerciseScreen.h"
#include "platform/RichTextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Filled only by Clozecheck's Form_Load and cleared in init, so each test starts empty; every
// answer is followed by a bar, so ten answers give ten bars, e.g. "Went|||||||||by Bus|" when only
// boxes 1 and 10 were typed in.
QString checkerSeen;   // Youranswer 1..10 as the checker found them

// Registered in init under the name checkerName returns, so the Check button opens it; its load
// only records what S.Youranswer holds.
class Clozecheck : public Screen {
public:
    void Form_Load() override {
        // The answers are read from index 1 to 10, one for each of the ten answer boxes.
        for (int k = 1; k <= 10; ++k) checkerSeen += S.Youranswer[std::size_t(k)] + QLatin1Char('|');
    }
};

class Clozescreen : public ExerciseScreen {
    Q_OBJECT
public:
    Clozescreen()
        : ExerciseScreen(6, FrameOptions{QStringLiteral("NO QUESTION"), false, false}) {
        addReadingBox(QRect(8, 102, 300, 330));
        // Ten boxes stacked 30 pixels apart, which the test finds as Text1 to Text10.
        for (int k = 0; k < 10; ++k) addAnswerBox(QRect(320, 102 + 30 * k, 200, 24), 40, 9, false);
        addScoreLine(QRect(376, 420, 256, 20));
    }

protected:
    QString instruction() const override { return QStringLiteral("Choose a word for each gap."); }
    QString readRecord() override {
        // The record at S.Recno is read before the file is closed; the Textfile name it returns
        // ("cloze101" in the test) is the reading text shown in RichTextBox1.
        rec_ = Readueca(S.Recno);
        Closefile();
        return rec_.Textfile;
    }
    void loadContent() override {
        // A record with no first answer fails the load, and the test then expects lblExid "ERROR",
        // the caption "NO QUESTION" and a hidden Check button.
        if (rec_.Answer[1].isEmpty()) throw RuntimeError("no key");
    }
    QString checkerName() const override { return QStringLiteral("Clozecheck"); }

private:
    RecCloze rec_;
};

// For example, rtf("A") gives {\rtf1\ansi A\par}.
QByteArray rtf(const char* body) { return QByteArray("{\\rtf1\\ansi ") + body + "\\par}"; }
}

class TestFrameOptions : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetAll();
        checkerSeen.clear();
        Screens::registerScreen<Clozescreen>();
        Screens::registerFactory("Clozecheck", [] { return new Clozecheck; });
        // A stub Pracchoice gives Quit a screen to return to after a failed load.
        registerStubScreen("Pracchoice");
    }

    void screenOwnFrame() {
        FixtureDir dir;
        writeRecords(dir, "pracueca.dat", {{{"Id", "101"}, {"Textfile", "cloze101"}, {"Answer1", "went"}}});
        dir.write("cloze101.rtf", rtf("Yesterday we (1) ____ to the sea."));
        enterPracticeAt(6, dir.path(), 1);
        auto* s = static_cast<Clozescreen*>(Screens::get("Clozescreen"));
        s->showModeless();
        QVERIFY(!s->loadFailed());

        auto* text = s->findChild<RichTextBox*>("RichTextBox1");
        QVERIFY(!text->isHidden());
        QVERIFY(text->toPlainText().contains("to the sea"));
        QVERIFY(!s->findChild<QWidget*>("WebBrowser1"));
        QVERIFY(!s->findChild<QWidget*>("Printing") && !s->findChild<QWidget*>("lblPrint"));
        QVERIFY(!s->findChild<QWidget*>("Check")->isHidden());

        typeInto(s->findChild<QWidget*>("Text1"), "Went");
        typeInto(s->findChild<QWidget*>("Text10"), "by Bus");
        {
            // The driver records the names of the modal screens shown; the block closes it before
            // checkerSeen is compared.
            ModalDriver driver(nullptr);
            click(s->findChild<QWidget*>("Check"));
            QCOMPARE(driver.names, QStringList{"Clozecheck"});
        }
        QCOMPARE(checkerSeen, QStringLiteral("Went|||||||||by Bus|"));
        // The typed case is kept in the shared answers too, so "by Bus" is not lowered.
        QCOMPARE(S.Ansueca[10], QStringLiteral("by Bus"));
    }

    void screenOwnLoadErrorCaption() {
        FixtureDir dir;
        writeRecords(dir, "pracueca.dat", {{{"Id", "101"}, {"Textfile", "cloze101"}}});
        dir.write("cloze101.rtf", rtf("A text with no key."));
        enterPracticeAt(6, dir.path(), 1);
        auto* s = static_cast<Clozescreen*>(Screens::get("Clozescreen"));
        QVERIFY(s->loadFailed());
        QCOMPARE(s->findChild<QLabel*>("lblExid")->text(), QStringLiteral("ERROR"));
        QCOMPARE(s->findChild<QLabel*>("lblInstruction")->text(), QStringLiteral("NO QUESTION"));
        QVERIFY(s->findChild<QWidget*>("Check")->isHidden());
        click(s->findChild<QWidget*>("Quit"));
        QVERIFY(screenVisible("Pracchoice"));
    }
};

QTEST_MAIN(TestFrameOptions)
#include "tst_frameoptions.moc"
