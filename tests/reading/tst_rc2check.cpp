// The Reading checker: bands by its own thresholds, marking of single,
// double and triple items, and the checker as it loads in practice and in a test.
#include "TestSupport.h"
#include "core/PictureButton.h"
#include "reading/rc2check.h"

#include <QLabel>
#include <QTest>

class RcCheckTest : public QObject {
    Q_OBJECT
private slots:
    // The start values name "/data/" as the data folder, which is where the band sounds are looked
    // for.
    void init() {
        fakes = &resetAll();
        writeStartValues(QStringLiteral("/data/"));
    }

    void bands_data();
    void bands();
    void items_data();
    void items();
    void practiceDialogPlaysItsBand();
    void testModeIsSilent();
    void matchingIsMarkedOverItsStatements();

private:
    Fakes* fakes = nullptr;
};

// The rows fit this order: full marks is band 1, exactly one short is band 2 even at 3 of 4 (75
// %), then band 4 splits into a good pass and a pass, band 6 is some right, and band 7 is a score
// not above a quarter of the maximum, as 3 of 12 shows.
void RcCheckTest::bands_data() {
    QTest::addColumn<int>("maxscore");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("picture");
    const QString well = "Well done!", near = "A near miss - only one wrong", good = "A good pass",
                  pass = "OK - a pass", some = "Sorry, only some answers correct.", what = "What happened?";
    struct Row { int max, score, band; QString comment, picture; };
    const Row rows[] = {
        {4, 4, 1, well, "imgWelldone"},  {4, 3, 2, near, "imgOnewrong"}, {4, 2, 6, some, "imgOnlysome"},
        {4, 1, 7, what, "imgWhathappened"},   // 1 is not above 4 x 25 / 100
        {4, 0, 7, what, "imgWhathappened"},
        {7, 7, 1, well, "imgWelldone"},  {7, 6, 2, near, "imgOnewrong"},
        {7, 5, 4, pass, "imgPass"},      // not above 5.18, above 4.13
        {7, 4, 6, some, "imgOnlysome"},  {7, 3, 6, some, "imgOnlysome"}, {7, 2, 6, some, "imgOnlysome"},
        {7, 1, 7, what, "imgWhathappened"}, {7, 0, 7, what, "imgWhathappened"},
        {8, 6, 4, good, "imgGoodpass"},  // the smallest maximum with a good pass
        {8, 5, 4, pass, "imgPass"},
        {12, 10, 4, good, "imgGoodpass"}, {12, 9, 4, good, "imgGoodpass"}, {12, 8, 4, pass, "imgPass"},
        {12, 7, 6, some, "imgOnlysome"}, {12, 4, 6, some, "imgOnlysome"}, {12, 3, 7, what, "imgWhathappened"},
        {25, 19, 4, good, "imgGoodpass"}, {25, 15, 4, pass, "imgPass"}, {25, 14, 6, some, "imgOnlysome"},
    };
    // Each row is named "score of max", as "5 of 7".
    for (const Row& r : rows)
        QTest::addRow("%d of %d", r.score, r.max) << r.max << r.score << r.band << r.comment << r.picture;
}

void RcCheckTest::bands() {
    QFETCH(int, maxscore);
    QFETCH(int, score);
    QFETCH(int, band);
    QFETCH(QString, comment);
    QFETCH(QString, picture);
    // bandFor needs no shared state or screen: it maps a score and a maximum to band, comment and
    // picture.
    const rc2check::Band b = rc2check::bandFor(score, maxscore);
    QCOMPARE(b.scoreband, band);
    QCOMPARE(b.comment, comment);
    QCOMPARE(b.picture, picture);
}

// markItem reads only as many answer letters as the key has: "CAB" against "AC" reads "CA" for 2
// marks, "ABC" reads "AB" for 1. Each key letter scores once, so "AA" earns 1, and an item is
// right only with every key letter found. An empty key or one of four letters earns nothing.
void RcCheckTest::items_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("right");
    QTest::newRow("single right") << "B" << "B" << 1 << true;
    QTest::newRow("single wrong") << "C" << "B" << 0 << false;
    QTest::newRow("single empty") << "" << "B" << 0 << false;
    QTest::newRow("single blank") << " " << "B" << 0 << false;
    QTest::newRow("double in order") << "AC" << "AC" << 2 << true;
    QTest::newRow("double reversed") << "CA" << "AC" << 2 << true;
    QTest::newRow("double letter twice") << "AA" << "AC" << 1 << false;
    QTest::newRow("double one letter") << "A" << "AC" << 1 << false;
    QTest::newRow("double third ignored") << "ABC" << "AC" << 1 << false;
    QTest::newRow("double extra after") << "CAB" << "AC" << 2 << true;
    QTest::newRow("triple any order") << "DBA" << "ABD" << 3 << true;
    QTest::newRow("triple repeated") << "ABB" << "ABD" << 2 << false;
    QTest::newRow("triple fourth ignored") << "ABCD" << "ABD" << 2 << false;
    QTest::newRow("triple empty") << "" << "ABD" << 0 << false;
    QTest::newRow("no key") << "A" << "" << 0 << false;
    QTest::newRow("key of four") << "ABCD" << "ABCD" << 0 << false;
}

void RcCheckTest::items() {
    QFETCH(QString, answer);
    QFETCH(QString, key);
    QFETCH(int, marks);
    QFETCH(bool, right);
    // The flag starts opposite to the expected value, so the row fails unless markItem sets it.
    bool r = !right;
    QCOMPARE(rc2check::markItem(answer, key, r), marks);
    QCOMPARE(r, right);
}

// A practice check with no exercise screen behind it: the dialog marks, shows
// and plays the sound of its band.
void RcCheckTest::practiceDialogPlaysItsBand() {
    S.Extype = 2;
    S.Practice = true;
    S.Numquestions = S.Maxscore = 7;
    // The first four answers match and the last three do not: 4 of 7 gives band 6, whose sound is
    // chord.wav in the data folder.
    const QString key = "ABCDABC", answers = "ABCDDDD";   // 4 right: band 6
    for (int k = 1; k <= 7; ++k) {
        S.Correctanswer[k] = key.mid(k - 1, 1);
        S.Youranswer[k] = answers.mid(k - 1, 1);
    }
    // Getting the checker marks at once: score, band, labels and per-item marks are in place
    // before it is shown.
    auto* c = Screens::get<rc2check>();
    QCOMPARE(S.Score, 4);
    QCOMPARE(S.Scoreband, 6);
    QCOMPARE(c->lblHead->text(), QStringLiteral("Score"));
    QCOMPARE(c->lblScore->text(), QStringLiteral("4 out of 7"));
    QCOMPARE(c->Label4->text(), QStringLiteral("Sorry, only some answers correct."));
    QCOMPARE(fakes->sound->played, QStringList{"/data/chord.wav"});
    QVERIFY(!c->seecorrect->isHidden() && !c->tryagain->isHidden());
    QVERIFY(!c->lblSeecorrect->isHidden() && !c->lblAgain->isHidden());
    // In practice See correct answers and Try again are offered and Back is hidden; in a test it
    // is the other way round.
    QVERIFY(c->back->isHidden() && c->lblBack->isHidden());
    for (int k = 1; k <= 4; ++k) QVERIFY(S.Markrcmc[k]);
    for (int k = 5; k <= 7; ++k) QVERIFY(!S.Markrcmc[k]);
}

void RcCheckTest::testModeIsSilent() {
    S.Extype = 3;
    S.Testing = true;
    // Four of five right is one short of full marks, so band 2.
    S.Numquestions = S.Maxscore = 5;
    for (int k = 1; k <= 5; ++k) {
        S.Correctanswer[k] = "A";
        S.Youranswer[k] = k <= 4 ? "A" : "B";
    }
    // Extype 3 marks into Markrche's neighbour Markrcre; every item is written again, so an old
    // true mark on item 5 is cleared.
    S.Markrcre[5] = true;   // left from an earlier marking
    // A test check shows no dialog and plays no sound, so the driver is only there to catch an
    // unwanted modal screen.
    ModalDriver driver(nullptr);
    auto* c = Screens::get<rc2check>();
    QCOMPARE(S.Score, 4);
    QCOMPARE(S.Scoreband, 2);
    QVERIFY(!S.Markrcre[5]);
    QVERIFY(S.Markrcre[4]);
    QVERIFY(fakes->sound->played.isEmpty());
    QCOMPARE(driver.shown, 0);
    QVERIFY(!c->isVisible());
    QVERIFY(c->seecorrect->isHidden() && !c->back->isHidden());
    // The checker was never shown, so it is destroyed here before the next test function.
    Screens::destroy(c);
}

// Twelve statements with 25 key letters: marked over the twelve, out of 25.
void RcCheckTest::matchingIsMarkedOverItsStatements() {
    S.Extype = 4;
    S.Testing = true;
    // Numquestions gives the items marked (twelve) and Maxscore the total shown (25, the sum of
    // the key lengths).
    S.Numquestions = 12;
    S.Maxscore = 25;
    // Item by item: "AE" against "DEA" finds two of three, "C" against "CD" one of two, "E"
    // against "DE" one of two; none of these is right. "DBA" against "ABD" is all three in another
    // order.
    const char* keys[] = {"A", "BC", "DEA", "B", "CD", "E", "ABD", "C", "DE", "A", "BCE", "D"};
    const char* answers[] = {"A", "CB", "AE", "", "C", "E", "DBA", "C", "E", "B", "BCE", "D"};
    for (int k = 1; k <= 12; ++k) {
        S.Correctanswer[k] = keys[k - 1];
        S.Youranswer[k] = answers[k - 1];
    }
    // Item 13 is past Numquestions: its matching answer adds nothing and its mark stays false.
    S.Correctanswer[13] = "A";
    S.Youranswer[13] = "A";   // beyond the statements: not looked at
    auto* c = Screens::get<rc2check>();
    QCOMPARE(S.Score, 1 + 2 + 2 + 0 + 1 + 1 + 3 + 1 + 1 + 0 + 3 + 1);
    QCOMPARE(c->lblScore->text(), QStringLiteral("16 out of 25"));
    const bool expected[] = {true, true, false, false, false, true, true, true, false, false, true, true};
    for (int k = 1; k <= 12; ++k) QCOMPARE(S.Markrcma[k], expected[k - 1]);
    QVERIFY(!S.Markrcma[13]);
    Screens::destroy(c);
}

QTEST_MAIN(RcCheckTest)
#include "tst_rc2check.moc"
