// The pure rules of the sentence exercises: the cleaning chains, the verdict
// on one answer with its mark, and the bands of the final score.
#include "TestSupport.h"
#include "useofenglish_sentences/SentenceCleanup.h"
#include "useofenglish_sentences/SentenceMarking.h"

#include <QTest>

using namespace sentenceclean;
using namespace sentencemarking;

// Table-driven checks of the sentence exercises' pure rules. practiceCleanup, testCleanup and
// testModelCleanup each rewrite a string in place, and each result is compared with an expected
// string. judgeQuestion gets a typed answer and four model answers through the shared state S; it
// must return the verdict, leave the cleaned answer in Youranswer, and set Checkindex, Marked and
// Score. finalBand turns a score s out of m into a band, whose comment, picture and sound are
// compared with parallel tables.
class SentenceRulesTest : public QObject {
    Q_OBJECT
private slots:
    // resetAll runs before every data row, not only before every test function, and judge depends
    // on it: its Score check assumes each row starts from zero.
    void init() { resetAll(); }

    void practiceChain_data();
    void practiceChain();
    void testChains_data();
    void testChains();
    void judge_data();
    void judge();
    void marksFollowTheLastVerdict();
    void bands_data();
    void bands();
};

void SentenceRulesTest::practiceChain_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("can't") << "I can't swim" << "i cannot swim";
    QTest::newRow("won't") << "He won't come" << "he will not come";
    QTest::newRow("shan't") << "We shan't" << "we shall not";
    QTest::newRow("don't") << "They don't know" << "they do not know";
    QTest::newRow("each at its place") << "You don't and I can't" << "you do not and i cannot";
    // A bare n't with nothing before it still becomes " not". So after the specific can't, won't
    // and shan't forms, a general rule swaps n't for a blank plus not, which is how don't becomes
    // "do not".
    QTest::newRow("only n't") << "n't" << " not";
    QTest::newRow("blank before ?") << "Is it ready ?" << "is it ready?";
    QTest::newRow("blanks before .") << "The end  ." << "the end.";
    // The comma goes and the blank run it leaves folds to one blank. The ! is dropped but the
    // blank before it stays, so the result ends in a blank, unlike the ? and . rows, where the
    // blank before the mark goes.
    QTest::newRow("comma and !") << "Hello , world !" << "hello world ";
    QTest::newRow("runs of blanks") << "a  b   c" << "a b c";
    // A lone comma cleans to the empty string.
    QTest::newRow("comma only") << "," << "";
    QTest::newRow("no marks") << "Plain Words" << "plain words";
    // Only the ASCII apostrophe is expanded; the typographic one passes through, so this answer is
    // only lowered.
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("I don\u2019t") << QString::fromUtf8("i don\u2019t");
    // Only spaces form runs: the tab is kept, and just the two spaces after it fold to one.
    QTest::newRow("tab is no blank") << "a\t  b" << "a\t b";
    // A model stored with a blank before its stop cleans to the same text as a typed answer
    // without one, so the two can match.
    QTest::newRow("model with blank stop") << "i cannot come ." << "i cannot come.";
}

void SentenceRulesTest::practiceChain() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    practiceCleanup(in);
    QCOMPARE(in, out);
}

void SentenceRulesTest::testChains_data() {
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The test screen lowers the case itself before its chain.
    QTest::newRow("answer: trim, expand, comma, blanks") << false << "  i cannot ,  go  " << "i cannot go";
    QTest::newRow("answer: contraction") << false << " i can't ,  go " << "i cannot go";
    // testCleanup leaves ! and the blank before it alone, unlike practiceCleanup, which drops the
    // mark.
    QTest::newRow("answer: ! and stop stay") << false << "go away !" << "go away !";
    // The model chain neither lowers case nor knows capital forms, so "Can't" misses the can't
    // rule and falls to the general n't rule: "Ca" plus " not".
    QTest::newRow("model: capital Can't falls to the last rule") << true << "Can't go" << "Ca not go";
    QTest::newRow("model: Won't") << true << "Won't stay" << "Wo not stay";
    // Unlike testCleanup, the model chain keeps blanks at both ends.
    QTest::newRow("model: no trim") << true << " is not worth " << " is not worth ";
    QTest::newRow("model: commas and blanks") << true << "were you,  then" << "were you then";
}

void SentenceRulesTest::testChains() {
    QFETCH(bool, model);
    QFETCH(QString, in);
    QFETCH(QString, out);
    if (model) testModelCleanup(in);
    else testCleanup(in);
    QCOMPARE(in, out);
}

void SentenceRulesTest::judge_data() {
    QTest::addColumn<int>("extype");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("models");   // Answer1..Answer4 as read
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("cleaned");      // the answer as the dialog leaves it
    // With type 8 both the typed answer and each model are cleaned. "I Can't come." becomes "i
    // cannot come.", which matches the model written with a blank before its stop.
    QTest::newRow("model with blank stop") << 8 << "I Can't come." << QStringList{"i cannot come .", "", "", ""} << true
                                           << "i cannot come.";
    // Answer1 and Answer2 do not match, so this true verdict shows Answer3 is compared as well;
    // the doubled blank folds and Isn't is lowered before it expands.
    QTest::newRow("matches Answer3 only") << 8 << "Isn't  worth" << QStringList{"is no use", "a b", "is not worth", ""}
                                          << true << "is not worth";
    // An empty answer is never right, even though Answer2 to Answer4 are empty too.
    QTest::newRow("empty against empty Answer4") << 8 << "" << QStringList{"had phoned", "", "", ""} << false << "";
    // The comma cleans away to nothing, and the answer is then judged as an empty one.
    QTest::newRow("a lone comma") << 8 << "," << QStringList{"had phoned", "", "", ""} << false << "";
    // The blank left behind after ! is dropped makes "go away " differ from the model.
    QTest::newRow("trailing blank after !") << 8 << "Go away !" << QStringList{"go away", "", "", ""} << false
                                            << "go away ";
    QTest::newRow("wrong words") << 8 << "was build" << QStringList{"was built", "", "", ""} << false << "was build";
    // With type 10 the answer is lowered and cleaned, yet it still matches an upper-case model, so
    // case does not decide this match.
    QTest::newRow("WF any case") << 10 << "HAPPINESS" << QStringList{"HAPPINESS", "", "", ""} << true << "happiness";
    // Type 10 expands the typed contraction but compares it with the model as stored, so "is not"
    // fails against "isn't".
    QTest::newRow("WF model not cleaned") << 10 << "ISN'T" << QStringList{"isn't", "", "", ""} << false << "is not";
    // Answer2 matches exactly, yet the verdict is false, so only Answer1 is compared for type 10.
    QTest::newRow("WF only the first model") << 10 << "GLAD" << QStringList{"happy", "glad", "", ""} << false
                                             << "glad";
    QTest::newRow("WF empty") << 10 << "" << QStringList{"", "", "", ""} << false << "";
}

void SentenceRulesTest::judge() {
    QFETCH(int, extype);
    QFETCH(QString, answer);
    QFETCH(QStringList, models);
    QFETCH(bool, right);
    QFETCH(QString, cleaned);
    // An index other than 1 makes the Checkindex check show that the given index is the one
    // recorded.
    const int q = 7;
    S.Youranswer[q] = answer;
    S.Itemanswer1[q] = models[0];
    S.Itemanswer2[q] = models[1];
    S.Itemanswer3[q] = models[2];
    S.Itemanswer4[q] = models[3];
    // A cloze screen may have left its own options here: they never count.
    for (int j = 1; j <= 4; ++j) S.Alternatives[q][j] = answer.toLower();
    QCOMPARE(judgeQuestion(q, extype), right);
    QCOMPARE(S.Youranswer[q], cleaned);
    QCOMPARE(S.Checkindex, q);
    QCOMPARE(S.Marked[q], right);
    // Score starts at zero after init, so it equals 1 exactly when this single verdict is right.
    QCOMPARE(S.Score, right ? 1 : 0);
}

// Judges one question again and again, as repeated checks would. A wrong answer leaves Score at 4,
// the first right one raises it to 5, and a second right one adds nothing because Scored is
// already set. A later wrong answer clears Marked but keeps Scored and the point.
void SentenceRulesTest::marksFollowTheLastVerdict() {
    const int q = 3;
    auto check = [&](const QString& typed) {
        S.Youranswer[q] = typed;
        return judgeQuestion(q, 8);
    };
    S.Itemanswer1[q] = QStringLiteral("was built");
    S.Score = 4;
    QVERIFY(!check("was build"));
    QCOMPARE(S.Score, 4);
    QVERIFY(!S.Scored[q]);
    QVERIFY(check("was built"));     // after Try again
    QVERIFY(check("Was built"));     // the dialog closed by the window, checked again
    QCOMPARE(S.Score, 5);
    QVERIFY(S.Scored[q] && S.Marked[q]);
    QVERIFY(!check("is built"));     // a later wrong answer keeps the point
    QVERIFY(!S.Marked[q]);
    QVERIFY(S.Scored[q]);
    QCOMPARE(S.Score, 5);
}

void SentenceRulesTest::bands_data() {
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("band");
    // The array index is the number right out of 10. For example, 3 of 10 expects band 6 and 10 of
    // 10 band 1, the "Well done!" band.
    const int tenBands[] = {7, 7, 7, 6, 6, 5, 4, 4, 3, 2, 1};   // 0..10 right of 10
    for (int s = 0; s <= 10; ++s) QTest::addRow("%d of 10", s) << s << 10 << tenBands[s];
    const int fiveBands[] = {5, 4, 4, 3, 2, 1};
    for (int s = 0; s <= 5; ++s) QTest::addRow("%d of 5", s) << s << 5 << fiveBands[s];
    // A total of 9 is not in either table and shows where a boundary falls between them: 3 of 9 is
    // band 6, 4 of 9 band 5.
    QTest::newRow("3 of 9") << 3 << 9 << 6;
    QTest::newRow("4 of 9") << 4 << 9 << 5;
    // One wrong answer gives band 2 whatever the total (0 of 1, 4 of 5 and 9 of 10 all do), and
    // two wrong give band 3 here, so the count wrong matters as well as the proportion.
    QTest::newRow("0 of 2") << 0 << 2 << 3;
    QTest::newRow("0 of 1") << 0 << 1 << 2;
    QTest::newRow("1 of 1") << 1 << 1 << 1;
}

void SentenceRulesTest::bands() {
    QFETCH(int, s);
    QFETCH(int, m);
    QFETCH(int, band);
    // Index 0 of each parallel table is a filler, since bands run from 1 to 7.
    const QString comments[] = {"", "Well done!", "A near miss, only one wrong", "A good pass", "OK - a pass",
                                "Borderline - keep trying", "More practice needed!", "What happened?"};
    const QString pictures[] = {"", "imgWelldone", "imgOnewrong", "imgGoodpass", "imgPass", "imgBorderline",
                                "imgOnlysome", "imgWhathappened"};
    const QString sounds[] = {"", "fanfare1.wav", "happychime.wav", "happychime.wav", "chimes.wav", "chimes.wav",
                              "chord.wav", "ohdear.wav"};
    // S.Soundname is indexed by band and is expected to be filled by this call, so the call must
    // come before the sound comparison.
    setDotsSoundsComments();
    const FinalBand b = finalBand(s, m);
    QCOMPARE(b.band, band);
    QCOMPARE(b.comment, comments[band]);
    QCOMPARE(b.picture, pictures[band]);
    QCOMPARE(S.Soundname[b.band], sounds[band]);
}

QTEST_MAIN(SentenceRulesTest)
#include "tst_sentencerules.moc"
