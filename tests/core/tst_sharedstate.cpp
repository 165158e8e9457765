#include "TestSupport.h"
#include <QTest>

class TestSharedState : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }

    void startValues() {
        writeStartValues("/tmp/x");
        QCOMPARE(S.Datadir, QString("/tmp/x/"));
        QCOMPARE(S.Dir0, S.Datadir);
        QCOMPARE(S.Dir3, S.Datadir);
        QVERIFY(S.Usehtml);
        QCOMPARE(S.Helpname, QString("helpgen"));
        QCOMPARE(S.Extypename[8], QString("Sentence Conversion"));
        QCOMPARE(S.Soundname[3], QString("happychime.wav"));
        QCOMPARE(S.Soundname[2], S.Soundname[3]);
        QVERIFY(S.Soundname[0].isEmpty() && S.Soundname[10].isEmpty());
        QVERIFY(S.Scorecomment[0].isEmpty() && S.Scorecomment[8].isEmpty());
        QCOMPARE(S.Scorecomment[2], QString("A near miss - only one wrong"));
        QCOMPARE(S.Modename[2], QString("TEST PAPERS"));
        QCOMPARE(S.Papername[3], QString("USE OF ENGLISH"));
        QCOMPARE(S.Comptaskname[7], QString("Prescribed texts"));
        QCOMPARE(S.Soundfile, QString("start.wav"));
        QCOMPARE(S.Color6, 0xE7A376u);
        QCOMPARE(S.Dots.size(), 80);
        QVERIFY(S.Dots.endsWith(' '));
        QCOMPARE(S.Dots.at(0), QChar(0x00B7));
        writeStartValues("/");   // a root already ends in the separator
        QCOMPARE(S.Datadir, QString("/"));
    }

    void trailingBreaks_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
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
        QCOMPARE(Trim("\t101 "), QString("\t101"));
    }

    void clearWriting() {
        S.Letterhead = "kept";
        S.Lettertext = S.Studentname = S.Compfile = S.Comptext = "x";
        Clearletter();
        Clearcomp();
        QVERIFY(S.Lettertext.isEmpty() && S.Studentname.isEmpty() && S.Compfile.isEmpty() && S.Comptext.isEmpty());
        QCOMPARE(S.Letterhead, QString("kept"));
    }

    void pickitemDrawsPermutation() {
        S.Numrecs = 6;
        S.Recno = 4;
        for (int n = 0; n < 6; ++n) Pickitem();
        QCOMPARE(S.Itemcount, 6);
        QCOMPARE(S.Order[1], 4);   // the current Recno first, without a draw
        QList<int> seen;
        for (int n = 1; n <= 6; ++n) seen << S.Order[n];
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6}));
        // everything drawn: a further call changes nothing and returns
        const int recno = S.Recno;
        Pickitem();
        QCOMPARE(S.Itemcount, 6);
        QCOMPARE(S.Recno, recno);
    }

    void pickitemEdges() {
        S.Numrecs = 1;
        S.Recno = 1;
        Pickitem();
        QCOMPARE(S.Order[1], 1);
        S = SharedState{};
        S.Numrecs = 0;   // nothing to draw: no endless loop, nothing changes
        Pickitem();
        QCOMPARE(S.Itemcount, 0);
        S.Numrecs = 500; // never indexes past the arrays
        S.Recno = 300;
        Pickitem();
        QVERIFY(S.Recno >= 1 && S.Recno <= 20);
    }
};

QTEST_MAIN(TestSharedState)
#include "tst_sharedstate.moc"
