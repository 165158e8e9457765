// How the multiple-choice screen and its result dialog look at the design
// size and at twice that size: no caption clipped, no two controls on top of
// each other, every control scaled in proportion. With EXAMTRAINER_SHOTS set
// to a folder, the screens are also saved there as pictures to look at.
#include "LookSupport.h"
#include "ReadingFixture.h"
#include "platform/PageView.h"
#include "reading/rc2check.h"
#include "reading/rcmc.h"

#include <QFile>
#include <QTest>

using namespace readingfixture;

class ReadingLookTest : public QObject {
    Q_OBJECT
private slots:
    // Each case starts from reset state. The screens reached by Quit are stubs, so leaving does
    // not build real screens.
    void init() {
        resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
    }
    void exerciseScreen_data();
    void exerciseScreen();
    void resultDialog_data();
    void resultDialog();
    void sampleExercises();
};

// Each of the four modes is run at the design size and at twice that size, which makes eight rows.
void ReadingLookTest::exerciseScreen_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("mode");
    for (const char* mode : {"practice", "test", "review", "error"}) {
        QTest::addRow("640x480 %s", mode) << 1.0 << QString(mode);
        QTest::addRow("1280x960 %s", mode) << 2.0 << QString(mode);
    }
}

void ReadingLookTest::exerciseScreen() {
    QFETCH(double, scale);
    QFETCH(QString, mode);
    // A seven-letter key fills every answer row. The repeated sentence gives the page a long text.
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCDABC"}});
    data.dir.write("rcmcx01.htm",
                   htm("The Night Ferry",
                       QStringLiteral("The ferry left the harbour a little after ten. ").repeated(30)));
    QByteArray questions = "{\\rtf1\\ansi\\fs20 ";
    for (int q = 1; q <= 7; ++q)
        questions += "{\\b " + QByteArray::number(q) +
                     " What did the passengers see from the deck?}\\par A the lights of the town\\par "
                     "B a second ferry\\par C the lighthouse\\par D nothing at all\\par\\par ";
    data.dir.write("rcmcx01q.rtf", questions + "}");
    // In "error" mode the exercise's rtf file is removed, so the load fails and the error layout
    // is checked.
    if (mode == "error") data.remove("rcmcx01.rtf");
    if (mode == "practice") enterPractice(data.path(), 1, "3", "10");
    else enterTest(data.path(), 1, "10");
    // The clock is on only in test mode, and the fixed spent and remaining values give it
    // something to show.
    S.Timingon = mode == "test";
    S.Spent = 12;
    S.Remaining = 63;
    const bool review = mode == "review";
    if (review) {
        S.Testscored = true;
        S.Sectiondone[2] = true;
        S.Scorercmc = 5;
        // The kept answers "ABCDBBA" differ from the key "ABCDABC" at rows 5 and 7, hence the
        // score of 5 and the false marks there.
        const QString kept = "ABCDBBA";
        for (int k = 1; k <= 7; ++k) {
            S.Ansrcmc[k] = kept.mid(k - 1, 1);
            S.Markrcmc[k] = k != 5 && k != 7;
        }
    }
    auto* s = Screens::get<rcmc>();
    showScaled(s, scale);
    QCOMPARE(s->loadFailed(), mode == "error");
    // Every tracked control must sit at its stored left ratio and width ratio times the screen
    // width, rounded. Entries whose widget is null are skipped.
    for (auto& [w, p] : s->positions()) {
        if (!w) continue;
        QCOMPARE(w->x(), qRound(p.LeftRatio * s->width()));
        QCOMPARE(w->width(), qRound(p.WidthRatio * s->width()));
    }
    // In practice and test mode an answer is typed, and in test mode the clock is clicked, so the
    // layout is checked with those controls changed.
    if (mode == "practice" || mode == "test") typeInto(s->findChild<QWidget*>("Text1"), "c");
    if (mode == "test") click(s->findChild<QWidget*>("imgTime"));
    checkLayout(s);
    // The picture's name includes the screen width and mode, so the two sizes do not overwrite
    // each other.
    shoot(s, QStringLiteral("rcmc-%1-%2").arg(s->width()).arg(mode));
}

void ReadingLookTest::resultDialog_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("score");
    QTest::newRow("design size, near miss") << 1.0 << 6;
    QTest::newRow("twice, near miss") << 2.0 << 6;
    QTest::newRow("design size, full marks") << 1.0 << 7;
    QTest::newRow("twice, some right") << 2.0 << 3;
}

void ReadingLookTest::resultDialog() {
    QFETCH(double, scale);
    QFETCH(int, score);
    markSevenAnswers(2, score);
    S.Numquestions = 7;
    // The dialog is built after marking, with seven questions set, then shown at the given scale
    // and destroyed so the next row builds a new one.
    auto* c = Screens::get<rc2check>();
    showScaled(c, scale);
    checkLayout(c);
    shoot(c, QStringLiteral("rc2check-%1-%2").arg(c->width()).arg(score));
    Screens::destroy(c);
}

// Every multiple-choice exercise of the sample content opens cleanly.
void ReadingLookTest::sampleExercises() {
    // The check runs only when the packed sample content is present.
    if (!QFile::exists(sampleDataDir() + "pracrcmc.dat")) QSKIP("no packed sample content");
    writeStartValues(sampleDataDir());
    Choosefile(2);
    Openfile();
    // The sample file is chosen, opened and its records counted. The count is S.Numrecs, and at
    // least eight records are expected.
    Countrecords();
    const int records = S.Numrecs;
    QVERIFY(records >= 8);
    for (int n = 1; n <= records; ++n) {
        Openfile();
        const RecText rec = Readrcmc(n);
        // An Id starting with 'x' is a test exercise whose number follows the x. Otherwise the
        // first character is the level and the rest is the exercise number, so "101" becomes "1"
        // and "01".
        const bool test = rec.Id.startsWith('x');
        if (test) enterTest(sampleDataDir(), n, rec.Id.mid(1));
        else enterPractice(sampleDataDir(), n, rec.Id.left(1), rec.Id.mid(1));
        auto* s = Screens::get<rcmc>();
        s->showModeless();
        QVERIFY2(!s->loadFailed(), qPrintable(rec.Id));
        // There is one question per key letter, and every correct answer must be one of A to D.
        QCOMPARE(S.Numquestions, int(rec.Key.size()));
        QVERIFY2(!s->findChild<PageView*>("WebBrowser1")->pageMissing(), qPrintable(rec.Id));
        for (int k = 1; k <= S.Numquestions; ++k)
            QVERIFY2(QStringLiteral("ABCD").contains(S.Correctanswer[k]), qPrintable(rec.Id));
        checkLayout(s);
        shoot(s, "rcmc-sample-" + rec.Id);
        Screens::destroy(s);
        // Deferred deletes are flushed so that the next record gets a new screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QTEST_MAIN(ReadingLookTest)
#include "tst_readinglook.moc"
