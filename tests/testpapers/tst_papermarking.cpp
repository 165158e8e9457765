// The test state's start values and the marking of a whole paper, as functions.
#include "TestSupport.h"
#include "core/SharedState.h"
#include "testpapers/PaperScore.h"
#include "testpapers/TestState.h"

#include <QtTest>

// Each slot below reads and writes the shared state `S` directly, so every test starts from a
// default-built SharedState and sees nothing a previous slot left behind.
class tst_papermarking : public QObject {
    Q_OBJECT
private slots:
    void init() { S = SharedState{}; }

    void clearingRestoresEveryStartValue();
    void clearingLeavesTheScoringResults();

    void paperScore_data();
    void paperScore();
    void bands_data();
    void bands();
    void percentage_data();
    void percentage();
    void writingIsNotScored();
};

namespace {
// Sets every element of any fixed array to `v`; the value type comes from the array, so one helper
// serves both the string and the flag arrays.
template <typename A> void dirty(A& arr, const typename A::value_type& v) { arr.fill(v); }
}

void tst_papermarking::clearingRestoresEveryStartValue() {
    // Everything a finished test may leave behind.
    S.Sectiondone.fill(true);
    // A braced list of addresses must hold pointers of one type, so the arrays are grouped by
    // type: each list gathers arrays of the same element type and size, and arrays of another size
    // need their own loop.
    for (auto* a : {&S.Ansrche, &S.Ansrcmc, &S.Ansrcre}) dirty(*a, QStringLiteral("B"));
    for (auto* a : {&S.Ansrcma, &S.Ansueca, &S.Ansuecb, &S.Ansueec}) dirty(*a, QStringLiteral("x"));
    for (auto* a : {&S.Ansuesc, &S.Ansuewb}) dirty(*a, QStringLiteral("y"));
    for (auto* a : {&S.Markrche, &S.Markrcmc, &S.Markrcre}) a->fill(true);
    for (auto* a : {&S.Markueca, &S.Markuecb, &S.Markueec, &S.Markuewb}) a->fill(true);
    S.Markrcma.fill(true);
    S.Markuesc.fill(true);
    S.Scorerche = S.Scorercmc = S.Scorercre = S.Scorercma = 5;
    S.Scoreueca = S.Scoreuecb = S.Scoreuesc = S.Scoreueec = S.Scoreuewb = 7;
    S.Maxrche = S.Maxrcmc = S.Maxrcre = S.Maxrcma = 9;
    S.Sectionscore.fill(QStringLiteral("3 out of 7"));
    S.Studentname = S.Lettertext = S.Letterhead = S.Comptext = S.Comphead = QStringLiteral("old");
    S.Letterfile = S.Letterhtm = S.Comprtf = S.Compfile = QStringLiteral("old");

    // The two clears are run together, in this order, as a finished test is wiped; the checks
    // below cover the union of what both reset.
    Clearanswers();
    Clearscores();

    // Sections are indexed from 1, and a paper has at most five, so indices 1 to 5 cover every
    // section flag and score text.
    for (int k = 1; k <= 5; ++k) {
        QVERIFY(!S.Sectiondone[k]);
        QCOMPARE(S.Sectionscore[k], QStringLiteral("Not done"));
    }
    for (int k = 1; k <= 8; ++k) {
        QVERIFY(S.Ansrche[k].isEmpty() && S.Ansrcmc[k].isEmpty() && S.Ansrcre[k].isEmpty());
        // item 8 too: a stale mark there would show in a later review
        QVERIFY(!S.Markrche[k] && !S.Markrcmc[k] && !S.Markrcre[k]);
    }
    // The matching marks run to 13 items, further than the eight items of the other Reading
    // sections, so they get their own range.
    for (int k = 1; k <= 13; ++k) QVERIFY(!S.Markrcma[k]);
    for (int k = 1; k <= 15; ++k) {
        QVERIFY(S.Ansrcma[k].isEmpty() && S.Ansueca[k].isEmpty() && S.Ansuecb[k].isEmpty());
        // The open cloze answers start as "***" rather than empty, unlike every other answer array
        // checked here.
        QCOMPARE(S.Ansueec[k], QStringLiteral("***"));
        QVERIFY(!S.Markueca[k] && !S.Markuecb[k] && !S.Markueec[k]);
    }
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(S.Ansuesc[k].isEmpty() && S.Ansuewb[k].isEmpty());
        QVERIFY(!S.Markuesc[k] && !S.Markuewb[k]);
    }
    QCOMPARE(S.Scorerche + S.Scorercmc + S.Scorercre + S.Scorercma, 0);
    QCOMPARE(S.Scoreueca + S.Scoreuecb + S.Scoreuesc + S.Scoreueec + S.Scoreuewb, 0);
    QCOMPARE(S.Maxrche + S.Maxrcmc + S.Maxrcre + S.Maxrcma, 0);
    // After clearing, each "new" flag is set back to true; these flags are expected to be true at
    // start, not false.
    QVERIFY(S.Newrche && S.Newrcma && S.Newueca && S.Newuesc && S.Newueec && S.Newletter && S.Newcomp);
    for (const QString* t : {&S.Studentname, &S.Lettertext, &S.Letterhead, &S.Comptext, &S.Comphead,
                             &S.Letterfile, &S.Letterhtm, &S.Comprtf, &S.Compfile})
        QVERIFY2(t->isEmpty(), qPrintable(*t));
}

// Time, final score, completion and band are the result of a scored paper; clearing answers and
// scores must not touch them, so the values set here are checked unchanged afterwards.
void tst_papermarking::clearingLeavesTheScoringResults() {
    S.Yourtime = 41;
    S.Finalscore = 77;
    S.Alldone = true;
    S.Scoreband = 3;
    Clearanswers();
    Clearscores();
    QCOMPARE(S.Yourtime, 41);
    QCOMPARE(S.Finalscore, 77);
    QVERIFY(S.Alldone);
    QCOMPARE(S.Scoreband, 3);
}

// Sections done as a string of 0/1; scores and maxima by section.
void tst_papermarking::paperScore_data() {
    // `done` holds one character per section, in order; `maxima` is only filled for Reading, and
    // `texts` is compared only for as many sections as `done` has.
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<int>>("maxima");   // Reading only
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("finalscore");
    QTest::addColumn<bool>("alldone");

    // 7+6+5+10 = 28 out of 7+7+6+12 = 32 gives 87.5, which rounds to 88; every section is done, so
    // alldone is true.
    QTest::newRow("Reading 7/7 6/7 5/6 10/12")
        << 1 << "1111" << QList<int>{7, 6, 5, 10} << QList<int>{7, 7, 6, 12}
        << QStringList{"7 out of 7", "6 out of 7", "5 out of 6", "10 out of 12", ""} << 88 << true;
    QTest::newRow("Reading, two sections done")
        << 1 << "0101" << QList<int>{0, 3, 0, 6} << QList<int>{0, 7, 0, 12}
        << QStringList{"Not done", "3 out of 7", "Not done", "6 out of 12", ""} << 46 << false;
    // 9 against a maximum of 7 shows as "7 out of 7" and counts as 7, so the only section done
    // gives 100.
    QTest::newRow("Reading score above its maximum counts as the maximum")
        << 1 << "0100" << QList<int>{0, 9, 0, 0} << QList<int>{0, 7, 0, 0}
        << QStringList{"Not done", "7 out of 7", "Not done", "Not done", ""} << 100 << false;
    // A section done with a maximum of 0 still shows "0 out of 0", and the final score is 0 rather
    // than a division by zero.
    QTest::newRow("Reading, maxima all 0")
        << 1 << "1000" << QList<int>{0, 0, 0, 0} << QList<int>{0, 0, 0, 0}
        << QStringList{"0 out of 0", "Not done", "Not done", "Not done", ""} << 0 << false;
    // Use of English has fixed maxima of 15, 15, 10, 15 and 10 (65 in all), so no maxima column is
    // given.
    QTest::newRow("Use of English full marks")
        << 3 << "11111" << QList<int>{15, 15, 10, 15, 10} << QList<int>{}
        << QStringList{"15 out of 15", "15 out of 15", "10 out of 10", "15 out of 15", "10 out of 10"} << 100
        << true;
    // Only the first section is done: 12 of 15 is 80.
    QTest::newRow("Use of English, MC Cloze alone at 12")
        << 3 << "10000" << QList<int>{12, 0, 0, 0, 0} << QList<int>{}
        << QStringList{"12 out of 15", "Not done", "Not done", "Not done", "Not done"} << 80 << false;
    // 8+8+7 = 23 out of 15+15+10 = 40 is 57.5, which gives 58, so halves round up.
    QTest::newRow("Use of English 23/40 rounds the half up")
        << 3 << "11100" << QList<int>{8, 8, 7, 0, 0} << QList<int>{}
        << QStringList{"8 out of 15", "8 out of 15", "7 out of 10", "Not done", "Not done"} << 58 << false;
    // A section marked done with a score of 0 shows "0 out of 15", not "Not done".
    QTest::newRow("Use of English, opened and left empty")
        << 3 << "10000" << QList<int>{0, 0, 0, 0, 0} << QList<int>{}
        << QStringList{"0 out of 15", "Not done", "Not done", "Not done", "Not done"} << 0 << false;
}

void tst_papermarking::paperScore() {
    QFETCH(int, paper);
    QFETCH(QString, done);
    QFETCH(QList<int>, scores);
    QFETCH(QList<int>, maxima);
    QFETCH(QStringList, texts);
    QFETCH(int, finalscore);
    QFETCH(bool, alldone);
    S.Paper = paper;
    // Character k of `done` sets section k+1, because the section flags are indexed from 1.
    for (int k = 0; k < done.size(); ++k) S.Sectiondone[k + 1] = done[k] == QLatin1Char('1');
    if (paper == 1) {
        S.Scorerche = scores[0], S.Scorercmc = scores[1], S.Scorercre = scores[2], S.Scorercma = scores[3];
        S.Maxrche = maxima[0], S.Maxrcmc = maxima[1], S.Maxrcre = maxima[2], S.Maxrcma = maxima[3];
    } else {
        // Any paper other than 1 is filled as Use of English with five scores; paper 2 has its own
        // test below.
        S.Scoreueca = scores[0], S.Scoreuecb = scores[1], S.Scoreuesc = scores[2];
        S.Scoreueec = scores[3], S.Scoreuewb = scores[4];
    }
    const PaperScore r = scorePaper(S);
    QVERIFY(r.computed);
    // The loop runs only over the sections in `done`, so the fifth, empty text of the Reading rows
    // is never compared.
    for (int k = 1; k <= done.size(); ++k) QCOMPARE(r.sectionscore[k], texts[k - 1]);
    QCOMPARE(r.finalscore, finalscore);
    QCOMPARE(r.alldone, alldone);
}

// Each row is a boundary of a band: 90 to 100 is band 1, 88 and 89 are band 2, 70 is band 3 and 69
// is band 4.
void tst_papermarking::bands_data() {
    QTest::addColumn<int>("finalscore");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("cup");
    QTest::newRow("100") << 100 << 1 << "Excellent!" << "imgWelldone";
    QTest::newRow("90") << 90 << 1 << "Excellent!" << "imgWelldone";
    QTest::newRow("89") << 89 << 2 << "Well done - a very good score" << "imgOnewrong";
    QTest::newRow("88") << 88 << 2 << "Well done - a very good score" << "imgOnewrong";
    QTest::newRow("70") << 70 << 3 << "A good pass" << "imgGoodpass";
    QTest::newRow("69") << 69 << 4 << "OK - a pass" << "imgPass";
    // 50 to 59 fall in band 6, so band 5 is skipped by these rows.
    QTest::newRow("59") << 59 << 6 << "Borderline." << "imgBorderline";
    QTest::newRow("50") << 50 << 6 << "Borderline." << "imgBorderline";
    // 21 to 49 and 0 to 20 share band 7 but get different comments and pictures, so the comment
    // and picture are chosen from the score, not from the band.
    QTest::newRow("49") << 49 << 7 << "Sorry, not a pass. Keep trying." << "imgOnlysome";
    QTest::newRow("21") << 21 << 7 << "Sorry, not a pass. Keep trying." << "imgOnlysome";
    QTest::newRow("20") << 20 << 7 << "What happened?" << "imgWhathappened";
    QTest::newRow("0") << 0 << 7 << "What happened?" << "imgWhathappened";
}

void tst_papermarking::bands() {
    QFETCH(int, finalscore);
    QFETCH(int, band);
    QFETCH(QString, comment);
    QFETCH(QString, cup);
    QCOMPARE(paperBand(finalscore), band);
    QCOMPARE(paperComment(finalscore), comment);
    QCOMPARE(paperCup(finalscore), cup);
    // the sound each band plays: band 5 is never used, so 50-59 sound the chord
    writeStartValues(QStringLiteral("/tmp"));
    // Indexed by band, so index 0 is a placeholder that no band uses.
    const QStringList tunes = {"", "fanfare1.wav", "happychime.wav", "happychime.wav", "chimes.wav",
                               "chimes.wav", "chord.wav", "ohdear.wav"};
    QCOMPARE(S.Soundname[band], tunes[band]);
}

void tst_papermarking::percentage_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("percent");
    // 23/40 is 57.5, which gives 58, and 179/200 is 89.5, which gives 90; both show that halves
    // round up.
    QTest::newRow("23/40 half up") << 23 << 40 << 58;
    QTest::newRow("179/200 half up") << 179 << 200 << 90;
    QTest::newRow("46/52") << 46 << 52 << 88;
    // Each of these rows clamps the result to the range 0 to 100 instead of dividing by zero,
    // going negative or passing 100.
    QTest::newRow("maximum 0") << 0 << 0 << 0;
    QTest::newRow("negative maximum") << 3 << -5 << 0;
    QTest::newRow("above the maximum") << 70 << 65 << 100;
    QTest::newRow("negative total") << -4 << 65 << 0;
}

void tst_papermarking::percentage() {
    QFETCH(int, total);
    QFETCH(int, maximum);
    QFETCH(int, percent);
    QCOMPARE(paperPercentage(total, maximum), percent);
}

// Writing has no automatic marking, so even with every section done the result says it was not
// computed.
void tst_papermarking::writingIsNotScored() {
    S.Paper = 2;
    S.Sectiondone.fill(true);
    QVERIFY(!scorePaper(S).computed);
}

QTEST_MAIN(tst_papermarking)
#include "tst_papermarking.moc"
