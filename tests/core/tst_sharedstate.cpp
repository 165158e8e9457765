/*
 * Checks the shared state S and the helpers that act on it: the start values written for a data
 * folder, stripping of trailing line breaks, trimming of blanks, clearing of the letter and
 * composition texts, and Pickitem's drawing of questions. Each test starts from a reset state. The
 * Pickitem tests install a scripted random source whose values are the draws, then check the order
 * in which questions come, the counts, and how many draws were used.
 */
#include "ScriptedRandom.h"
#include "TestSupport.h"
#include <QTest>

class TestSharedState : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test, so values one test sets in S never reach the next.
    void init() { resetAll(); }

    void startValues() {
        // The folder gets its separator appended: "/tmp/x" becomes "/tmp/x/", and Dir0 and Dir3
        // take that same value.
        writeStartValues("/tmp/x");
        QCOMPARE(S.Datadir, QString("/tmp/x/"));
        QCOMPARE(S.Dir0, S.Datadir);
        QCOMPARE(S.Dir3, S.Datadir);
        QVERIFY(S.Usehtml);
        QCOMPARE(S.Helpname, QString("helpgen"));
        QCOMPARE(S.Extypename[8], QString("Sentence Conversion"));
        QCOMPARE(S.Soundname[3], QString("happychime.wav"));
        // Sounds 2 and 3 share one file, while 0 and 10 have none.
        QCOMPARE(S.Soundname[2], S.Soundname[3]);
        QVERIFY(S.Soundname[0].isEmpty() && S.Soundname[10].isEmpty());
        QVERIFY(S.Scorecomment[0].isEmpty() && S.Scorecomment[8].isEmpty());
        QCOMPARE(S.Scorecomment[2], QString("A near miss - only one wrong"));
        QCOMPARE(S.Modename[2], QString("TEST PAPERS"));
        QCOMPARE(S.Papername[3], QString("USE OF ENGLISH"));
        QCOMPARE(S.Comptaskname[7], QString("Prescribed texts"));
        QCOMPARE(S.Soundfile, QString("start.wav"));
        QCOMPARE(S.Color6, 0xE7A376u);
        // The dotted rule is 80 characters, starting with a middle dot and ending in a space.
        QCOMPARE(S.Dots.size(), 80);
        QVERIFY(S.Dots.endsWith(' '));
        QCOMPARE(S.Dots.at(0), QChar(0x00B7));
        writeStartValues("/");   // a root already ends in the separator
        QCOMPARE(S.Datadir, QString("/"));
    }

    void trailingBreaks_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // A doubled CRLF keeps one break, but a run of LFs, or a CR before a CRLF, goes entirely.
        QTest::newRow("crlfcrlf") << "abc\r\n\r\n" << "abc\r\n";
        QTest::newRow("plain") << "abc" << "abc";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("lf only") << "abc\n\n" << "abc";
        QTest::newRow("cr then lf") << "abc\r\r\n" << "abc";
    }
    void trailingBreaks() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        Striptrailingbreaks(in);
        QCOMPARE(in, out);
    }

    void trimBlanksOnly() {
        QCOMPARE(Trim("  101  "), QString("101"));
        QCOMPARE(Trim("    "), QString());
        // Only spaces are cut, so a leading tab stays.
        QCOMPARE(Trim("\t101 "), QString("\t101"));
    }

    void clearWriting() {
        S.Letterhead = "kept";
        S.Lettertext = S.Studentname = S.Compfile = S.Comptext = "x";
        Clearletter();
        Clearcomp();
        QVERIFY(S.Lettertext.isEmpty() && S.Studentname.isEmpty() && S.Compfile.isEmpty() && S.Comptext.isEmpty());
        // Letterhead is not touched by either clear.
        QCOMPARE(S.Letterhead, QString("kept"));
    }

    // Every draw is forced: the current Recno comes first without a draw,
    // a draw that lands on a question already asked is drawn again.
    void pickitemDrawsPermutation() {
        S.Numrecs = 6;
        S.Recno = 4;
        const auto pick = [](int k) { return ScriptedRandom::pick(k, 6); };
        // Recno 4 comes first without a draw. Draws 4 and the second 2 land on questions already
        // asked and are drawn again, so seven draws give five new questions.
        auto random = installScriptedRandom({pick(2), pick(4), pick(2), pick(6), pick(1), pick(5), pick(3)});
        for (int n = 0; n < 6; ++n) Pickitem();
        QCOMPARE(S.Itemcount, 6);
        QCOMPARE(S.Itemindex, 6);
        QList<int> order;
        for (int n = 1; n <= 6; ++n) order << S.Order[n];
        QCOMPARE(order, (QList<int>{4, 2, 6, 1, 5, 3}));
        QCOMPARE(random->overdraws, 0);
        // everything drawn: a further call changes nothing and returns
        const int recno = S.Recno;
        Pickitem();
        QCOMPARE(S.Itemcount, 6);
        QCOMPARE(S.Recno, recno);
        // With all six asked, the extra call uses no draw.
        QCOMPARE(random->draws, 7);
    }

    void pickitemEdges() {
        installScriptedRandom({});
        S.Numrecs = 1;
        S.Recno = 1;
        Pickitem();
        QCOMPARE(S.Order[1], 1);
        S = SharedState{};
        S.Numrecs = 0;   // nothing to draw: no endless loop, nothing changes
        Pickitem();
        QCOMPARE(S.Itemcount, 0);
        // Recno 300 and Numrecs 500 lie past the arrays; the draw of 0.99 gives 20, inside them.
        installScriptedRandom({0.99});
        S.Numrecs = 500; // never indexes past the arrays
        S.Recno = 300;
        Pickitem();
        QCOMPARE(S.Recno, 20);
    }

    // A draw must end whatever the source does: no source at all, or one that
    // keeps landing on a question already asked, leaves the first question
    // not yet asked.
    void pickitemEndsWithoutUsefulSource_data() {
        QTest::addColumn<bool>("withSource");
        QTest::newRow("no random source") << false;
        QTest::newRow("source stuck on question 1") << true;
    }
    void pickitemEndsWithoutUsefulSource() {
        QFETCH(bool, withSource);
        // Every value 0.0 lands on question 1, which is already marked used.
        if (withSource) installScriptedRandom(QList<double>(100000, 0.0));
        else services().random.reset();
        S.Numrecs = 3;
        S.Recno = 1;
        S.Used[1] = true;
        S.Itemcount = 1;
        Pickitem();
        // The first question not yet asked is taken: 2, and then 3.
        QCOMPARE(S.Recno, 2);
        QCOMPARE(S.Itemcount, 2);
        QVERIFY(S.Used[2]);
        Pickitem();
        QCOMPARE(S.Recno, 3);
    }
};

QTEST_MAIN(TestSharedState)
#include "tst_sharedstate.moc"
