#include "platform/Cp1252.h"
#include <QTest>

class TestCp1252 : public QObject {
    Q_OBJECT
private slots:
    // Every byte survives decode then encode, and the special range decodes
    // to the characters the code page gives them.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b) all.append(char(b));
        const QString text = Cp1252::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(Cp1252::encode(text), all);
    }

    void highRange_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("left quote") << 0x91 << 0x2018;
        QTest::newRow("dash") << 0x96 << 0x2013;
        QTest::newRow("ellipsis") << 0x85 << 0x2026;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("hole 81") << 0x81 << 0x0081;
        QTest::newRow("hole 9D") << 0x9D << 0x009D;
        QTest::newRow("nbsp") << 0xA0 << 0x00A0;
        QTest::newRow("e acute") << 0xE9 << 0x00E9;
    }
    void highRange() {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        QCOMPARE(int(Cp1252::decode(QByteArray(1, char(byte))).at(0).unicode()), unicode);
        QCOMPARE(int(Cp1252::decodeByte(uchar(byte)).unicode()), unicode);
        QCOMPARE(Cp1252::encode(QString(QChar(char16_t(unicode)))), QByteArray(1, char(byte)));
    }

    void outsideThePageBecomesQuestionMark() {
        // C1 controls the page replaces, a CJK letter, and one emoji (a surrogate pair: one '?').
        QCOMPARE(Cp1252::encode(QString::fromUtf8("a\u0080b\u4E2Dc\U0001F600d")), QByteArray("a?b?c?d"));
        QCOMPARE(Cp1252::encode(QString()), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
