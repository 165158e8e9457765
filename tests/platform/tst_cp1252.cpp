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

    // Whether encode() would lose anything: the edges of the page's ranges,
    // its five holes, and the characters beyond the basic plane.
    void fits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("ASCII with controls") << QString::fromUtf8("Tab\t, CR LF\r\n, nul") + QChar(0) << true;
        QTest::newRow("C1 control 0x80, whose byte is the euro") << QString(QChar(0x80)) << false;
        QTest::newRow("C1 control 0x9E") << QString(QChar(0x9E)) << false;
        QTest::newRow("hole 0x81") << QString(QChar(0x81)) << true;
        QTest::newRow("euro, quotes, y diaeresis") << QString::fromUtf8("\u20ac\u2018\u2019\u0178") << true;
        QTest::newRow("nbsp to y diaeresis") << QString::fromUtf8("\u00a0\u00ff") << true;
        QTest::newRow("A macron, past Latin-1") << QString::fromUtf8("\u0100") << false;
        QTest::newRow("Polish L stroke") << QString::fromUtf8("caf\u00e9 \u0141") << false;
        QTest::newRow("emoji, a surrogate pair") << QString::fromUtf8("ok \U0001F600") << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << false;
    }
    void fits() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(Cp1252::fits(text), fits);
        // Where it fits, nothing is lost on the way there and back.
        if (fits) QCOMPARE(Cp1252::decode(Cp1252::encode(text)), text);
    }
    void wholePageFits() {
        QByteArray all;
        for (int b = 0; b < 256; ++b) all.append(char(b));
        QVERIFY(Cp1252::fits(Cp1252::decode(all)));
    }

    void outsideThePageBecomesQuestionMark() {
        // C1 controls the page replaces, a CJK letter, and one emoji (a surrogate pair: one '?').
        QCOMPARE(Cp1252::encode(QString::fromUtf8("a\u0080b\u4E2Dc\U0001F600d")), QByteArray("a?b?c?d"));
        QCOMPARE(Cp1252::encode(QString()), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
