// The Headings screen's fixed orders and the key that follows from them.
#include "platform/RandomSource.h"
#include "reading/HeadingPermutations.h"

#include <QSet>
#include <QTest>

namespace {
// A source whose every uniform() call returns the value it was built with, seeding ignored, so
// drawRow sees exactly the number a data row gives, including numbers outside [0, 1).
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(double v) : value(v) {}
    double uniform() override { return value; }
    void seed(std::uint32_t) override {}
    double value;
};
}   // namespace

class HeadingPermutationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyRowIsAnOrderOfTheHeadings();
    void onlyTheKnownRowsRepeat();
    void keyLetterOfSectionKShowsHeadingK();
    void workedExamples_data();
    void workedExamples();
    void drawPicksOneOfTwelveRows_data();
    void drawPicksOneOfTwelveRows();
    void outsideTheTableThereIsNoRow();
};

// For every count of four to eight headings and every row 1 to 12, the sorted row must equal 1..n,
// so each row shows each heading exactly once.
void HeadingPermutationsTest::everyRowIsAnOrderOfTheHeadings() {
    for (int n = 4; n <= 8; ++n) {
        for (int r = 1; r <= 12; ++r) {
            const QList<int> row = HeadingPermutations::row(n, r);
            QList<int> sorted = row;
            std::sort(sorted.begin(), sorted.end());
            QList<int> expected;
            for (int k = 1; k <= n; ++k) expected << k;
            QVERIFY2(sorted == expected, qPrintable(QStringLiteral("n %1 row %2").arg(n).arg(r)));
        }
    }
}

void HeadingPermutationsTest::onlyTheKnownRowsRepeat() {
    // For four headings rows 6 and 11 give one order, for five rows 8 and 10;
    // every other row of every count is an order of its own.
    QList<QString> repeats;
    // Each pair of rows is compared once (r2 after r1), and a repeat is noted as "count:row=row";
    // the expected list is in loop order, count first.
    for (int n = 4; n <= 8; ++n)
        for (int r1 = 1; r1 <= 12; ++r1)
            for (int r2 = r1 + 1; r2 <= 12; ++r2)
                if (HeadingPermutations::row(n, r1) == HeadingPermutations::row(n, r2))
                    repeats << QStringLiteral("%1:%2=%3").arg(n).arg(r1).arg(r2);
    QCOMPARE(repeats, (QList<QString>{"4:6=11", "5:8=10"}));
}

// Getkey inverts a row: the letter at position k - 1 names the place in the row that shows heading
// k. Row {2, 1, 4, 3} shows heading 1 second, so the key starts with "b".
void HeadingPermutationsTest::keyLetterOfSectionKShowsHeadingK() {
    for (int n = 4; n <= 8; ++n) {
        for (int r = 1; r <= 12; ++r) {
            const QList<int> row = HeadingPermutations::row(n, r);
            const QString key = HeadingPermutations::Getkey(row);
            QCOMPARE(key.size(), n);
            for (int k = 1; k <= n; ++k) {
                // The key is in lower case here: 'a' gives index 0 and 'd' index 3.
                const int letter = key.at(k - 1).unicode() - 'a';   // 0 for A
                QCOMPARE(row.at(letter), k);
            }
        }
    }
}

void HeadingPermutationsTest::workedExamples_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("key");
    // Four headings, row 1: A shows heading 2, B heading 1, C heading 4, D heading 3.
    QTest::newRow("four, r 1") << 4 << 1 << QList<int>{2, 1, 4, 3} << "badc";
    // Five headings with the fifth extra, row 12: the list runs backwards.
    QTest::newRow("five, r 12") << 5 << 12 << QList<int>{5, 4, 3, 2, 1} << "edcba";
}

void HeadingPermutationsTest::workedExamples() {
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(QList<int>, shown);
    QFETCH(QString, key);
    QCOMPARE(HeadingPermutations::row(n, r), shown);
    QCOMPARE(HeadingPermutations::Getkey(shown), key);
}

// The rows fit row = floor(u × 12) + 1 held to 1..12: 0.5 gives 6 + 1 = 7, 0.0833 is just under
// one twelfth and stays on row 1, while exactly one twelfth already gives row 2.
void HeadingPermutationsTest::drawPicksOneOfTwelveRows_data() {
    QTest::addColumn<double>("uniform");
    QTest::addColumn<int>("row");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below a twelfth") << 0.0833 << 1;
    QTest::newRow("a twelfth") << 1.0 / 12.0 << 2;
    QTest::newRow("a half") << 0.5 << 7;
    QTest::newRow("just below 1") << 0.99999 << 12;
    // A source out of its range still lands in the table.
    QTest::newRow("1") << 1.0 << 12;
    QTest::newRow("negative") << -0.5 << 1;
}

void HeadingPermutationsTest::drawPicksOneOfTwelveRows() {
    QFETCH(double, uniform);
    QFETCH(int, row);
    FixedRandom random(uniform);
    QCOMPARE(HeadingPermutations::drawRow(random), row);
}

// Counts below four or above eight, and rows 0 or 13, give an empty list rather than a row.
void HeadingPermutationsTest::outsideTheTableThereIsNoRow() {
    QVERIFY(HeadingPermutations::row(3, 1).isEmpty());
    QVERIFY(HeadingPermutations::row(9, 1).isEmpty());
    QVERIFY(HeadingPermutations::row(5, 0).isEmpty());
    QVERIFY(HeadingPermutations::row(5, 13).isEmpty());
}

QTEST_GUILESS_MAIN(HeadingPermutationsTest)
#include "tst_headingpermutations.moc"
