// Error correction: the practice road from start-up through the real widgets,
// the test-section visits, and the passages that cannot be loaded.
#include "UeFixture.h"
#include "LookSupport.h"
#include "core/Intro.h"
#include "core/startup.h"

#include <QCheckBox>
#include <QDir>
#include <algorithm>

using namespace uefixture;

namespace {
// Every child lookup in this file goes through this screen name.
const QString scr = QStringLiteral("ueec");
// This is the correction box of line k.
QLineEdit* box(int k) { return childAs<QLineEdit>(scr, QStringLiteral("Text%1").arg(k)); }
// This is the tick that marks line k as correct.
QCheckBox* tick(int k) { return childAs<QCheckBox>(scr, QStringLiteral("Check%1").arg(k)); }

// Lines 1 to `lines` of a passage; lines 2, 5 and 8 are correct, the others have "the" or "of" too many.
QByteArray passage(int lines = 15) {
    QByteArray b;
    for (int k = 1; k <= lines; ++k) b += "line " + QByteArray::number(k) + " with the of words\r\n";
    return b;
}
Fields errorRecord(const QString& id, const QString& stem) {
    // Spare1 is the heading, which the screen shows upper-cased.
    Fields f{{"Id", id}, {"Textfile", stem}, {"Spare1", "A day out"}};
    for (int k = 1; k <= 15; ++k)
        if (k != 2 && k != 5 && k != 8) f[QStringLiteral("Key%1").arg(k)] = k % 2 ? "the" : "Of";
    return f;
}
// EcData writes pracueec.dat and one .txt passage per record that names a file. A record with an
// empty Textfile gets no file at all.
struct EcData {
    // The fixture directory is held for as long as the EcData lives.
    FixtureDir dir;
    explicit EcData(const QList<Fields>& records, int lines = 15) {
        writeRecords(dir, "pracueec.dat", records);
        for (const Fields& f : records)
            if (!f.value("Textfile").isEmpty()) dir.write(f.value("Textfile") + ".txt", passage(lines));
    }
    QString path() const { return dir.path(); }
};
// The windows in the order they are shown.
struct ShowOrder : QObject {
    QStringList names;
    // The filter is installed in the constructor and removed in the destructor, so it only records
    // for as long as the object lives.
    ShowOrder() { qApp->installEventFilter(this); }
    ~ShowOrder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only Show events of windows are recorded; child widgets are skipped.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            names << o->objectName();
        // Returning false lets every event go on to its target.
        return false;
    }
};
}   // namespace

class TestUeec : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        session.end();
    }

    void practiceRoad() {
        // This passage has 13 lines, so only rows 11 to 13 of 11 to 15 show.
        EcData data({errorRecord("101", "ueec101")}, 13);
        QDir::setCurrent(data.path());
        startSystem();
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblueec"));
        click(child("Pracchoice", "Label1"));
        click(child("Pracchoice", "lblEx1"));
        QVERIFY(screenVisible(scr));
        QCOMPARE(text(scr, "lblHead3"), QStringLiteral("ERROR CORRECTION"));
        QCOMPARE(text(scr, "Label16"), QStringLiteral("A DAY OUT"));
        QCOMPARE(text(scr, "lbl1"), QStringLiteral("1. line 1 with the of words"));
        QCOMPARE(visibleOf(scr, "lbl", 11, 15), QStringLiteral("11 12 13"));

        // The screen must be the active window for the focus check further down.
        QVERIFY(activate(scr));
        // A tick after typing hides and empties the box; clearing it shows the box empty, with the focus.
        typeInto(box(4), "of");
        click(tick(4));
        QVERIFY(tick(4)->isChecked() && !box(4)->isVisible() && box(4)->text().isEmpty());
        // Unticking from code must bring back the box the same way a click would: visible, empty
        // and focused.
        tick(4)->setChecked(false);   // from code, as a click
        QVERIFY(box(4)->isVisible() && box(4)->text().isEmpty());
        QVERIFY(box(4)->hasFocus());

        typeInto(box(1), " The ");     // right, any case, outer blanks
        click(tick(2));                // right: a correct line ticked
        click(tick(3));                // wrong: a line with an extra word ticked
        typeInto(box(5), "with");      // wrong: a word on a correct line
        // line 6 untouched: wrong
        QString score;
        {
            ModalDriver driver([&](Screen*) {
                score = text("uecheck", "lblScore");
                click(child("uecheck", "seewrong"));
            });
            click(child(scr, "Check"));
        }
        QCOMPARE(score, QStringLiteral("2 out of 13"));
        // A ticked line is stored as "", and an untouched line as "***". Typed words are stored
        // trimmed and lower-cased.
        QCOMPARE(S.Ansueec[1], QStringLiteral("the"));
        QCOMPARE(S.Ansueec[2], QString());
        QCOMPARE(S.Ansueec[6], QStringLiteral("***"));
        QVERIFY(S.Marked[1] && S.Marked[2] && !S.Marked[3] && !S.Marked[5] && !S.Marked[6]);
        QVERIFY(!shown(scr, "lblInstruction"));
        // Only wrong lines show an Image mark, and Image14 stays hidden because the passage has
        // only 13 lines.
        QVERIFY(shown(scr, "Image3") && shown(scr, "Image6") && !shown(scr, "Image1") && !shown(scr, "Image2"));
        QVERIFY(!shown(scr, "Image14"));

        {
            ModalDriver driver([&](Screen*) { click(child("uecheck", "seecorrect")); });
            click(child(scr, "Check"));
        }
        QVERIFY(!shown(scr, "lblInstruction"));
        QVERIFY(shown(scr, "lblSeecorrect"));
        QCOMPARE(text(scr, "Text16"), QStringLiteral("the"));
        QVERIFY(shown(scr, "Text16") && !shown(scr, "Image16"));
        // A correct line shows a picture, Image17, in place of a key text.
        QVERIFY(shown(scr, "Image17") && !shown(scr, "Text17"));   // line 2 is correct
        // See correct locks the answers: the boxes become read-only and the ticks are disabled.
        QVERIFY(box(1)->isReadOnly() && !tick(1)->isEnabled());
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 2 out of 13"));
        QVERIFY(!shown(scr, "Check"));
    }

    // Tab from a line's box to its tick: the tick shows the focus as a ring
    // round its box, at least two pixels wide on every side and plain against
    // the unfocused look, not as a faint tint.
    void tickFocusIsARing() {
        EcData data({errorRecord("101", "ueec101")});
        startTrainerIn(data.path());
        openPractice("lblueec", "lblEx1");
        QVERIFY(activate(scr));
        Screen* s = Screens::find(scr);
        // The tick as the screen shows it, with a margin of the background.
        auto look = [&] { return s->grab(tick(1)->geometry().adjusted(-3, -3, 3, 3)).toImage(); };
        QCOMPARE(QApplication::focusWidget(), box(1));
        const QImage off = look();
        QTest::keyClick(box(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tick(1));
        const QImage on = look();
        // This saves a screenshot of the focused screen.
        shoot(s, "ueec-tick-focus");

        // From the centre, the test walks outward in each of the four directions and counts pixels
        // where some colour channel differs by 96 or more between the focused and unfocused grabs.
        // For example, a change of (100, 10, 0) counts, while (95, 95, 95) does not. Each side
        // needs at least 2 such pixels.
        const QPoint centre(on.width() / 2, on.height() / 2);
        for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            int ring = 0;
            for (QPoint p = centre; on.rect().contains(p); p += step) {
                const QColor a = on.pixelColor(p), b = off.pixelColor(p);
                const int change = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                             std::abs(a.blue() - b.blue())});
                if (change >= 96) ++ring;
            }
            const QString side = QStringLiteral("side (%1, %2): %3 px").arg(step.x()).arg(step.y()).arg(ring);
            QVERIFY2(ring >= 2, qPrintable(side));
        }
    }

    void fullMarksCloseLeavesTheBoxesUsable() {
        EcData data({errorRecord("101", "ueec101")});
        enterPracticeAt(9, data.path(), 1);
        open(scr);
        for (int k = 1; k <= 15; ++k) {
            if (k == 2 || k == 5 || k == 8) click(tick(k));
            else typeInto(box(k), k % 2 ? "the" : "OF");
        }
        ModalDriver driver([&](Screen*) { click(child("uecheck", "back")); });
        click(child(scr, "Check"));
        QCOMPARE(S.Score, 15);
        QVERIFY(!shown(scr, "Check"));
        // Unlike open cloze, full marks here leaves the boxes and ticks usable.
        QVERIFY(box(1)->isEnabled() && !box(1)->isReadOnly() && tick(1)->isEnabled());
        QVERIFY(!shown(scr, "Text16"));
    }

    void testVisits() {
        EcData data({errorRecord("x01", "ueecx01")});
        registerStubScreen("Examsection");
        // Every stored answer starts as "***", meaning untouched.
        for (QString& a : S.Ansueec) a = QStringLiteral("***");
        ModalDriver driver([](Screen* s) { QVERIFY(s->objectName() != QLatin1String("uecheck")); });
        enterTestAt(9, data.path(), 1);
        open(scr);
        typeInto(box(1), "  THE ");
        click(tick(2));
        typeInto(box(3), "of");
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreueec, 2);
        QCOMPARE(S.Ansueec[1], QStringLiteral("the"));
        QCOMPARE(S.Ansueec[2], QString());
        QCOMPARE(S.Ansueec[4], QStringLiteral("***"));
        // A test visit plays no sound.
        QVERIFY(fakes->sound->played.isEmpty());

        enterTestAt(9, data.path(), 1);
        open(scr);
        QCOMPARE(box(1)->text(), QStringLiteral("the"));
        QVERIFY(tick(2)->isChecked() && !box(2)->isVisible());
        QVERIFY(!tick(4)->isChecked() && box(4)->isVisible() && box(4)->text().isEmpty());
        box(1)->clear();
        typeInto(box(1), "with");
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreueec, 1);
        QVERIFY(!S.Markueec[1] && S.Markueec[2]);

        S.Testscored = true;
        enterTestAt(9, data.path(), 1);
        open(scr);
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 1 out of 15"));
        QVERIFY(shown(scr, "Image1") && !shown(scr, "Image2"));
        QVERIFY(shown(scr, "Image17") && shown(scr, "Text16"));
        QVERIFY(!tick(1)->isEnabled());
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreueec, 1);
        QCOMPARE(S.Ansueec[1], QStringLiteral("with"));
    }

    void firstOpenedAfterScoring() {
        EcData data({errorRecord("x01", "ueecx01")});
        registerStubScreen("Examsection");
        for (QString& a : S.Ansueec) a = QStringLiteral("***");
        S.Testscored = true;
        enterTestAt(9, data.path(), 1);
        open(scr);
        // The section was never done before scoring, so no results are shown. Answers typed now
        // are not stored, and the score stays 0.
        QVERIFY(!S.Sectiondone[4]);
        QVERIFY(!shown(scr, "lblSeecorrect") && tick(1)->isEnabled() && box(1)->text().isEmpty());
        typeInto(box(1), "the");
        click(child(scr, "Quit"));
        QCOMPARE(S.Ansueec[1], QStringLiteral("***"));
        QCOMPARE(S.Scoreueec, 0);
    }

    void passageTooLongOrMissing_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("present");
        QTest::newRow("21 lines") << 21 << true;
        QTest::newRow("no file") << 15 << false;
    }
    void passageTooLongOrMissing() {
        QFETCH(int, lines);
        QFETCH(bool, present);
        // Both passages get `lines` lines. x02 is then rewritten with 20 lines, so the second
        // exercise always loads.
        EcData data({errorRecord("x01", "ueecx01"), errorRecord("x02", "ueecx02")}, lines);
        data.dir.write("ueecx02.txt", passage(20));
        if (!present) QFile::remove(data.path() + "ueecx01.txt");
        registerStubScreen("Examsection");
        // The stored results are seeded so the test can show that a failed load leaves them alone.
        S.Ansueec[1] = QStringLiteral("the");
        S.Markueec[1] = true;
        S.Scoreueec = 1;
        enterTestAt(9, data.path(), 1);
        open(scr);
        QCOMPARE(fakes->beeper->count, 1);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("ERROR"));
        QCOMPARE(text(scr, "lblInstruction"), QStringLiteral("NO TEXT"));
        QVERIFY(!shown(scr, "Help") && !shown(scr, "Check") && shown(scr, "Quit"));
        click(child(scr, "Quit"));
        QCOMPARE(S.Ansueec[1], QStringLiteral("the"));
        QVERIFY(S.Markueec[1]);
        QCOMPARE(S.Scoreueec, 1);

        // The next exercise, of 20 lines, loads: 15 of them shown.
        enterTestAt(9, data.path(), 2, "02");
        open(scr);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("TEST 2"));
        QCOMPARE(text(scr, "lbl15"), QStringLiteral("15. line 15 with the of words"));
    }

    void emptyTextfileShowsTheErrorAboveTheScreen() {
        EcData data({errorRecord("101", "")});
        enterPracticeAt(9, data.path(), 1);
        // The recorder is made just before open, so it sees only the windows that open shows.
        ShowOrder order;
        open(scr);
        QVERIFY(screenVisible(scr));
        QVERIFY(screenVisible("Error"));
        QCOMPARE(S.Errortext, QStringLiteral("No file name"));
        // The message comes after the screen, so it stands above it.
        QVERIFY(order.names.indexOf(scr) >= 0);
        // The error window is shown after the screen, so it stands in front of it.
        QVERIFY(order.names.lastIndexOf("Error") > order.names.lastIndexOf(scr));
        // The load went on with no passage.
        QCOMPARE(S.Numquestions, 10);
        // With no passage to read, no row shows any text, yet Check and Help stay available.
        QCOMPARE(visibleOf(scr, "lbl", 11, 15), QString());
        QCOMPARE(text(scr, "lbl1"), QString());
        QVERIFY(shown(scr, "Check") && shown(scr, "Help"));
    }

private:
    Fakes* fakes = nullptr;
    TrainerSession session;
};

QTEST_MAIN(TestUeec)
#include "tst_ueec.moc"
