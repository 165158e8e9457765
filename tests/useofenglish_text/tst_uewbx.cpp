// Word formation in a text, a test section only: the visits of a test, the
// review after scoring, and the loads that fail.
#include "LookSupport.h"
#include "UeFixture.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <cmath>

using namespace uefixture;

namespace {
const QString scr = QStringLiteral("uewbx");
// Gap k's input box; the review keys sit in further boxes from Text11 up, where Text11 holds gap
// 1's key and Text20 gap 10's.
QLineEdit* box(int k) { return childAs<QLineEdit>(scr, QStringLiteral("Text%1").arg(k)); }

// Parallel lists indexed by gap minus one: the word given in the label and the form that scores,
// so gap 10 takes "Benefit" and is keyed "Beneficial".
const QStringList given{"CREATE", "RESEARCH", "RELAX", "PERFORM", "CONCENTRATE",
                        "ABLE",   "ENJOY",    "PAIN",  "LIKE",    "Benefit"};
const QStringList formed{"creativity", "researchers", "relaxing", "performance", "concentration",
                         "ability",    "enjoyment",   "painful",  "unlikely",    "Beneficial"};
// Builds one item record whose Item1 to Item10 read stem, bar, answer, e.g. Item1 =
// "CREATE/creativity"; failedLoads overwrites Item3 to drop the bar.
Fields itemRecord(const QString& id, const QString& stem) {
    Fields f{{"Id", id}, {"Textfile", stem}};
    for (int k = 1; k <= 10; ++k) f[QStringLiteral("Item%1").arg(k)] = given[k - 1] + "/" + formed[k - 1];
    return f;
}
// Clears first so the typed text replaces what the box held rather than adding to it.
void typeAt(int k, const QString& s) {
    box(k)->clear();
    typeInto(box(k), s);
}

// Relative luminance by the sRGB formula: each channel is linearised and then weighted, so white
// gives 1.0 and black 0.0.
double luminance(QColor c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// A box as it is drawn: the commonest colour inside its frame is the
// background, the one that stands out most from it the text.
struct Drawn {
    double background = 0;   // relative luminance
    double contrast = 0;     // text against background, 1 to 21
};
// Skips a 3-pixel border so the frame is not counted, then takes the ratio (lighter + 0.05) /
// (darker + 0.05): black on white gives 1.05 / 0.05 = 21, and a box of one colour gives 1.
Drawn drawn(QLineEdit* b) {
    const QImage img = b->grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x) ++counts[img.pixel(x, y)];
    // A key of 0 absent from the hash counts as 0, so the first colour seen replaces it at once.
    QRgb back = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(back)) back = it.key();
    const double lb = luminance(QColor(back));
    // Starting at the background means a box with no other colour keeps lt == lb.
    double lt = lb;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = luminance(QColor(it.key()));
        if (qAbs(l - lb) > qAbs(lt - lb)) lt = l;
    }
    return {lb, (qMax(lb, lt) + 0.05) / (qMin(lb, lt) + 0.05)};
}
}   // namespace

class TestUewbx : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test: fresh fakes and shared state, and a stub for "Examsection" so leaving
    // the section lands on an empty screen.
    void init() {
        fakes = &resetAll();
        registerStubScreen("Examsection");
    }
    // Without this, a screen left over from one test would be found by the next test's
    // Screens::find checks.
    void cleanup() { Screens::destroyAll(); }

    void visitsAndReview() {
        UeData data("examuewb.dat", {itemRecord("x01", "uewbx01")});
        // Fails the test if a modal "uecheck" screen opens at any point during these visits.
        ModalDriver driver([](Screen* s) { QVERIFY(s->objectName() != QLatin1String("uecheck")); });
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("TEST 1"));
        QCOMPARE(text(scr, "lblHead3"), QStringLiteral("WORD FORMATION"));
        QCOMPARE(text(scr, "Label1"), QStringLiteral("1.CREATE"));
        QCOMPARE(text(scr, "Label10"), QStringLiteral("10.Benefit"));
        QVERIFY(!shown(scr, "Help") && !shown(scr, "Check") && !shown(scr, "Printing"));
        QCOMPARE(text(scr, "lblCheck"), QString());
        // Opening the section marks it done; firstOpenedAfterScoring shows this does not happen
        // after scoring.
        QVERIFY(S.Sectiondone[5]);

        // Enter moves from box to box, but not on from the last.
        QVERIFY(activate(scr));
        box(3)->setFocus();
        QTest::keyClick(box(3), Qt::Key_Return);
        QVERIFY(box(4)->hasFocus());
        box(10)->setFocus();
        QTest::keyClick(box(10), Qt::Key_Return);
        QVERIFY(box(10)->hasFocus());

        // Scoring ignores case and outer blanks: "  CREATIVITY " counts and is stored trimmed,
        // "research" misses "researchers", and "beneficial" matches "Beneficial", giving 2.
        typeAt(1, "  CREATIVITY ");
        typeAt(2, "research");
        typeAt(10, "beneficial");
        click(child(scr, "Quit"));
        QVERIFY(!Screens::find(scr));
        QCOMPARE(S.Scoreuewb, 2);
        QCOMPARE(S.Ansuewb[1], QStringLiteral("CREATIVITY"));
        QVERIFY(S.Markuewb[1] && !S.Markuewb[2] && S.Markuewb[10]);
        // Leaving the section plays no sound.
        QVERIFY(fakes->sound->played.isEmpty());

        // Second visit: the words come back; gap 1 made wrong.
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(box(1)->text(), QStringLiteral("CREATIVITY"));
        // The score is worked out again from every box on each exit, so making gap 1 wrong drops
        // it from 2 to 1.
        typeAt(1, "creation");
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreuewb, 1);
        QVERIFY(!S.Markuewb[1]);

        // Review: the words closed to input, keys in lower case, marks of the
        // last exit, the stored score.
        S.Testscored = true;
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 1 out of 10"));
        // The key is shown in lower case even though the record gives "Beneficial".
        QCOMPARE(text(scr, "Text20"), QStringLiteral("beneficial"));
        QCOMPARE(text(scr, "Text11"), QStringLiteral("creativity"));
        shoot(Screens::find(scr), "uewbx-review");
        for (int k : {1, 10}) {
            // Closed to input, yet a Tab stop that can be read: read-only,
            // and a key typed there changes nothing.
            QVERIFY(box(k)->isReadOnly());
            QVERIFY(box(k)->isEnabled());
            const QString before = box(k)->text();
            box(k)->setFocus();
            QTest::keyClicks(box(k), "x");
            QCOMPARE(box(k)->text(), before);
            QTest::keyClick(box(k), Qt::Key_Backspace);
            QCOMPARE(box(k)->text(), before);
            // As readable as the other reviews: dark on white.
            const Drawn look = drawn(box(k));
            // A background above 0.9 is near white, and a contrast above 10 requires dark text on
            // it.
            QVERIFY2(look.background > 0.9 && look.contrast > 10,
                     qPrintable(QStringLiteral("box %1: background %2, contrast %3")
                                    .arg(k).arg(look.background).arg(look.contrast)));
        }
        QCOMPARE(visibleOf(scr, "Image", 1, 10), QStringLiteral("1 2 3 4 5 6 7 8 9"));
        click(child(scr, "Quit"));
        // Leaving the review keeps the stored score and does not rescore.
        QCOMPARE(S.Scoreuewb, 1);
    }

    void firstOpenedAfterScoring() {
        UeData data("examuewb.dat", {itemRecord("x01", "uewbx01")});
        S.Testscored = true;
        enterTestAt(10, data.path(), 1);
        open(scr);
        // Opened for the first time after scoring: no section mark, no key boxes, and the boxes
        // stay open to input, yet the answer is not stored.
        QVERIFY(!S.Sectiondone[5]);
        QVERIFY(!shown(scr, "Text11") && box(1)->isEnabled());
        typeAt(1, "creativity");
        click(child(scr, "Quit"));
        QCOMPARE(S.Ansuewb[1], QString());
        QCOMPARE(S.Scoreuewb, 0);
    }

    // Two ways a load fails: the passage file is missing, or an item has no bar between stem and
    // answer.
    void failedLoads_data() {
        QTest::addColumn<bool>("passage");
        QTest::addColumn<QString>("item3");
        QTest::newRow("missing passage") << false << "RELAX/relaxing";
        QTest::newRow("item without a bar") << true << "RELAX";
    }
    void failedLoads() {
        QFETCH(bool, passage);
        QFETCH(QString, item3);
        Fields f = itemRecord("x01", "uewbx01");
        f["Item3"] = item3;
        UeData data("examuewb.dat", {f});
        if (!passage) QFile::remove(data.path() + "uewbx01.rtf");
        // Earlier answers, marks and score are set so the test can check that a failed load leaves
        // them untouched on Quit.
        S.Ansuewb[1] = QStringLiteral("creativity");
        S.Markuewb[1] = true;
        S.Scoreuewb = 1;
        S.Correctanswer[2] = QString();   // an earlier exercise's empty key
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(fakes->beeper->count, 1);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("ERROR"));
        QCOMPARE(text(scr, "lblInstruction"), QStringLiteral("NO TEXT"));
        // The timer image is hidden, but Quit stays available as the way out.
        QVERIFY(!shown(scr, "imgTime") && shown(scr, "Quit"));
        // The section is still marked done even though the load failed.
        QVERIFY(S.Sectiondone[5]);
        click(child(scr, "Quit"));
        QCOMPARE(S.Ansuewb[1], QStringLiteral("creativity"));
        QVERIFY(S.Markuewb[1]);
        QCOMPARE(S.Scoreuewb, 1);
    }

private:
    Fakes* fakes = nullptr;
};

QTEST_MAIN(TestUewbx)
#include "tst_uewbx.moc"
