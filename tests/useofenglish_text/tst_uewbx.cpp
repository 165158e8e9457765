// Word formation in a text, a test section only: the visits of a test, the
// review after scoring, and the loads that fail.
#include "UeFixture.h"

#include <QApplication>

using namespace uefixture;

namespace {
const QString scr = QStringLiteral("uewbx");
QLineEdit* box(int k) { return childAs<QLineEdit>(scr, QStringLiteral("Text%1").arg(k)); }

const QStringList given{"CREATE", "RESEARCH", "RELAX", "PERFORM", "CONCENTRATE",
                        "ABLE",   "ENJOY",    "PAIN",  "LIKE",    "Benefit"};
const QStringList formed{"creativity", "researchers", "relaxing", "performance", "concentration",
                         "ability",    "enjoyment",   "painful",  "unlikely",    "Beneficial"};
Fields itemRecord(const QString& id, const QString& stem) {
    Fields f{{"Id", id}, {"Textfile", stem}};
    for (int k = 1; k <= 10; ++k) f[QStringLiteral("Item%1").arg(k)] = given[k - 1] + "/" + formed[k - 1];
    return f;
}
void typeAt(int k, const QString& s) {
    box(k)->clear();
    typeInto(box(k), s);
}
}   // namespace

class TestUewbx : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &resetAll();
        registerStubScreen("Examsection");
    }
    void cleanup() { Screens::destroyAll(); }

    void visitsAndReview() {
        UeData data("examuewb.dat", {itemRecord("x01", "uewbx01")});
        ModalDriver driver([](Screen* s) { QVERIFY(s->objectName() != QLatin1String("uecheck")); });
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("TEST 1"));
        QCOMPARE(text(scr, "lblHead3"), QStringLiteral("WORD FORMATION"));
        QCOMPARE(text(scr, "Label1"), QStringLiteral("1.CREATE"));
        QCOMPARE(text(scr, "Label10"), QStringLiteral("10.Benefit"));
        QVERIFY(!shown(scr, "Help") && !shown(scr, "Check") && !shown(scr, "Printing"));
        QCOMPARE(text(scr, "lblCheck"), QString());
        QVERIFY(S.Sectiondone[5]);

        // Enter moves from box to box, but not on from the last.
        QVERIFY(activate(scr));
        box(3)->setFocus();
        QTest::keyClick(box(3), Qt::Key_Return);
        QVERIFY(box(4)->hasFocus());
        box(10)->setFocus();
        QTest::keyClick(box(10), Qt::Key_Return);
        QVERIFY(box(10)->hasFocus());

        typeAt(1, "  CREATIVITY ");
        typeAt(2, "research");
        typeAt(10, "beneficial");
        click(child(scr, "Quit"));
        QVERIFY(!Screens::find(scr));
        QCOMPARE(S.Scoreuewb, 2);
        QCOMPARE(S.Ansuewb[1], QStringLiteral("CREATIVITY"));
        QVERIFY(S.Markuewb[1] && !S.Markuewb[2] && S.Markuewb[10]);
        QVERIFY(fakes->sound->played.isEmpty());

        // Second visit: the words come back; gap 1 made wrong.
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(box(1)->text(), QStringLiteral("CREATIVITY"));
        typeAt(1, "creation");
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreuewb, 1);
        QVERIFY(!S.Markuewb[1]);

        // Review: greyed words, keys in lower case, marks of the last exit, the stored score.
        S.Testscored = true;
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(text(scr, "lblScore"), QStringLiteral("Score: 1 out of 10"));
        QCOMPARE(text(scr, "Text20"), QStringLiteral("beneficial"));
        QCOMPARE(text(scr, "Text11"), QStringLiteral("creativity"));
        QVERIFY(!box(1)->isEnabled() && !box(10)->isEnabled());
        QCOMPARE(visibleOf(scr, "Image", 1, 10), QStringLiteral("1 2 3 4 5 6 7 8 9"));
        click(child(scr, "Quit"));
        QCOMPARE(S.Scoreuewb, 1);
    }

    void firstOpenedAfterScoring() {
        UeData data("examuewb.dat", {itemRecord("x01", "uewbx01")});
        S.Testscored = true;
        enterTestAt(10, data.path(), 1);
        open(scr);
        QVERIFY(!S.Sectiondone[5]);
        QVERIFY(!shown(scr, "Text11") && box(1)->isEnabled());
        typeAt(1, "creativity");
        click(child(scr, "Quit"));
        QCOMPARE(S.Ansuewb[1], QString());
        QCOMPARE(S.Scoreuewb, 0);
    }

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
        S.Ansuewb[1] = QStringLiteral("creativity");
        S.Markuewb[1] = true;
        S.Scoreuewb = 1;
        S.Correctanswer[2] = QString();   // an earlier exercise's empty key
        enterTestAt(10, data.path(), 1);
        open(scr);
        QCOMPARE(fakes->beeper->count, 1);
        QCOMPARE(text(scr, "lblExid"), QStringLiteral("ERROR"));
        QCOMPARE(text(scr, "lblInstruction"), QStringLiteral("NO TEXT"));
        QVERIFY(!shown(scr, "imgTime") && shown(scr, "Quit"));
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
