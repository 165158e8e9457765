// Dealing the Matching key to the statements by their box digits.
#include "reading/MatchingKey.h"

#include <QTest>

class ShowboxesTest : public QObject {
    Q_OBJECT
private slots:
    void deal_data();
    void deal();
    void neverMoreThanTwelveStatements();
};

void ShowboxesTest::deal_data() {
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("right");   // statements 1 on, as dealt
    QTest::addColumn<QList<int>>("shown");    // boxes shown per statement

    // 1, 2, 1, 3: A | C B | D | A B C, the fifth statement starting at the eighth letter.
    QTest::newRow("worked example") << "12131" << "ACBDABCE"
                                    << QStringList{"A", "CB", "D", "ABC", "E", ""} << QList<int>{1, 2, 1, 3, 1, 1};
    // "0", "x" and a blank give one box and still take one letter; "7" gives three.
    QTest::newRow("zero") << "0" << "AB" << QStringList{"A", "B", "", "", "", ""} << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("letter") << "x1" << "AB" << QStringList{"A", "B", "", "", "", ""}
                            << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("blank") << " 1" << "AB" << QStringList{"A", "B", "", "", "", ""}
                           << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("seven") << "71" << "ABCD" << QStringList{"ABC", "D", "", "", "", ""}
                           << QList<int>{3, 1, 1, 1, 1, 1};
    // A key too short leaves the last statements short of letters or without any.
    QTest::newRow("short key") << "2221" << "ABC" << QStringList{"AB", "C", "", "", "", ""}
                               << QList<int>{2, 2, 2, 1, 1, 1};
    // Nine statements alternating 1 and 2 take thirteen letters; 10 to 12 are not dealt.
    QTest::newRow("nine statements") << "121212121" << "ABCDEFGHIJKLM"
                                     << QStringList{"A", "BC", "D", "EF", "G", "HI", "J", "KL", "M", "", "", ""}
                                     << QList<int>{1, 2, 1, 2, 1, 2, 1, 2, 1, 0, 0, 0};
}

void ShowboxesTest::deal() {
    QFETCH(QString, boxes);
    QFETCH(QString, key);
    QFETCH(QStringList, right);
    QFETCH(QList<int>, shown);
    const MatchingKey deal = MatchingKey::Showboxes(boxes, key);
    QCOMPARE(deal.statements, std::min<int>(int(boxes.size()), 12));
    for (int i = 1; i <= int(right.size()); ++i) {
        QCOMPARE(deal.right[std::size_t(i)], right[i - 1]);
        QCOMPARE(deal.boxes[std::size_t(i)], shown[i - 1]);
    }
}

void ShowboxesTest::neverMoreThanTwelveStatements() {
    // Twenty digits describe more statements than the screen has rows: the
    // deal stops at the twelfth and counts twelve.
    const MatchingKey deal = MatchingKey::Showboxes(QString(20, QLatin1Char('2')), QString(40, QLatin1Char('A')));
    QCOMPARE(deal.statements, 12);
    QCOMPARE(deal.right[12], QStringLiteral("AA"));
}

QTEST_GUILESS_MAIN(ShowboxesTest)
#include "tst_showboxes.moc"
