// The Headings result dialog: its own bands over every section count it
// meets, single-letter marking, and the dialog as it acts on the Headings
// screen (full marks, See correct answers, Try again).
#include "SectionsFixture.h"
#include "core/PictureButton.h"
#include "reading/rchecheck.h"

#include <QLabel>
#include <QTest>

class RchecheckTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &resetAll();
        writeStartValues(QStringLiteral("/data/"));
        S.Practice = true;
        S.Mode = 1;
        S.Extype = 1;
    }

    void bands_data();
    void bands();
    void marking_data();
    void marking();
    void dialogClearsEarlierMarksAndShowsItsBand();
    void buttonsByResult();

private:
    void setAnswers(const QString& key, const QStringList& answers) {
        S.Maxscore = int(key.size());
        for (int k = 1; k <= S.Maxscore; ++k) {
            S.Correctanswer[k] = key.mid(k - 1, 1);
            S.Youranswer[k] = k <= answers.size() ? answers[k - 1] : QString();
        }
    }
    Fakes* fakes = nullptr;
};

// Every cell of the band table: for each section count, each score gives its
// comment, band and sound.
void RchecheckTest::bands_data() {
    QTest::addColumn<int>("maxscore");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("sound");
    const QString well = "Well done!", near = "A near miss - only one wrong", good = "A good pass",
                  pass = "OK - a pass", some = "Sorry, only some answers correct.", what = "What happened?";
    struct Cell { QString comment; int band; QString picture; QString sound; };
    const Cell W{well, 1, "imgWelldone", "fanfare1.wav"}, N{near, 2, "imgOnewrong", "happychime.wav"},
        G{good, 3, "imgGoodpass", "happychime.wav"}, P{pass, 4, "imgPass", "chimes.wav"},
        S_{some, 4, "imgOnlysome", "chimes.wav"}, X{what, 7, "imgWhathappened", "ohdear.wav"};
    // Row per maximum: the cell of each score from 0 up to the maximum.
    const QList<QPair<int, QList<Cell>>> table = {
        {3, {X, X, N, W}},
        {4, {X, X, X, N, W}},
        {5, {X, X, X, S_, N, W}},
        {6, {X, X, X, S_, P, N, W}},
        {7, {X, X, X, S_, S_, P, N, W}},
        {8, {X, X, X, S_, S_, S_, G, N, W}},
    };
    for (const auto& [max, cells] : table)
        for (int score = 0; score <= max; ++score) {
            const Cell& c = cells[score];
            QTest::addRow("%d of %d", score, max) << max << score << c.comment << c.band << c.picture << c.sound;
        }
}

void RchecheckTest::bands() {
    QFETCH(int, maxscore);
    QFETCH(int, score);
    QFETCH(QString, comment);
    QFETCH(int, band);
    QFETCH(QString, picture);
    QFETCH(QString, sound);
    const ResultBand b = rchecheck::bandFor(score, maxscore);
    QCOMPARE(b.comment, comment);
    QCOMPARE(b.scoreband, band);
    QCOMPARE(b.picture, picture);
    QCOMPARE(S.Soundname[std::size_t(b.scoreband)], sound);
}

void RchecheckTest::marking_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("right");   // "1" per right section
    QTest::newRow("all right") << "BADC" << QStringList{"B", "A", "D", "C"} << "1111";
    // Answers arrive upper-cased and untrimmed: a blank or an empty box is wrong.
    QTest::newRow("blank and empty") << "BADC" << QStringList{" ", "", "D", "C "} << "0010";
    QTest::newRow("same letter twice") << "BADC" << QStringList{"B", "B", "B", "C"} << "1001";
    QTest::newRow("fewer answers") << "EDCB" << QStringList{"E"} << "1000";
}

void RchecheckTest::marking() {
    QFETCH(QString, key);
    QFETCH(QStringList, answers);
    QFETCH(QString, right);
    QStringList keys;
    for (QChar c : key) keys << QString(c);
    const rchecheck::Marking m = rchecheck::mark(answers, keys);
    QString got;
    for (bool r : m.right) got += r ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, right);
    QCOMPARE(m.score, int(right.count(QLatin1Char('1'))));
}

void RchecheckTest::dialogClearsEarlierMarksAndShowsItsBand() {
    setAnswers("EDCB", {"E", "D", "X", ""});
    // Marks of an earlier check, which this one must not keep.
    for (int k = 1; k <= 4; ++k) S.Marked[k] = S.Markrche[k] = true;
    auto* d = Screens::get<rchecheck>();
    QCOMPARE(S.Score, 2);
    const bool expected[] = {true, true, false, false};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(S.Marked[k], expected[k - 1]);
        QCOMPARE(S.Markrche[k], expected[k - 1]);
    }
    QCOMPARE(d->lblHead->text(), QStringLiteral("Score"));
    QCOMPARE(d->lblScore->text(), QStringLiteral("2 out of 4"));
    QCOMPARE(d->Label4->text(), QStringLiteral("What happened?"));
    QCOMPARE(S.Scoreband, 7);
    QCOMPARE(fakes->sound->played, QStringList{"/data/ohdear.wav"});
    QVERIFY(!d->smileys->pixmap().isNull());
}

void RchecheckTest::buttonsByResult() {
    // Below full marks: See correct answers and Try again; at full marks only Close.
    setAnswers("BADC", {"B", "A", "D", "X"});
    auto* d = Screens::get<rchecheck>();
    QVERIFY(!d->seecorrect->isHidden() && !d->lblSeecorrect->isHidden());
    QVERIFY(!d->tryagain->isHidden() && !d->lblAgain->isHidden());
    QVERIFY(d->back->isHidden() && d->lblBack->isHidden());
    Screens::destroy(d);

    setAnswers("BADC", {"B", "A", "D", "C"});
    d = Screens::get<rchecheck>();
    QVERIFY(d->seecorrect->isHidden() && d->tryagain->isHidden());
    QVERIFY(!d->back->isHidden());
    QCOMPARE(d->lblBack->text(), QStringLiteral("Close"));
    QCOMPARE(d->Label4->text(), QStringLiteral("Well done!"));
}

QTEST_MAIN(RchecheckTest)
#include "tst_rchecheck.moc"
