// The Use of English text screens held against what they must do where
// earlier tests did not look: the warning of an error-correction exercise
// with no passage named, and texts from the data shown exactly as they stand.
#include "UeFixture.h"

using namespace uefixture;

namespace {
Fields errorRecord(const QString& id, const QString& stem) {
    Fields f{{"Id", id}, {"Textfile", stem}, {"Spare1", "Notes <b>&amp; queries</b>"}};
    for (int k = 1; k <= 15; ++k)
        if (k % 3) f[QStringLiteral("Key%1").arg(k)] = "the";
    return f;
}
}   // namespace

class TestUeParts : public QObject {
    Q_OBJECT
private slots:
    void init() { fakes = &resetAll(); }
    void cleanup() { Screens::destroyAll(); }

    // The screen beeps when its record names no passage, and the message it
    // shows beeps once more.
    void noPassageNamedBeepsTwice() {
        FixtureDir dir;
        writeRecords(dir, "pracueec.dat", {errorRecord("101", "")});
        enterPracticeAt(9, dir.path(), 1);
        open("ueec");
        QVERIFY(screenVisible("Error"));
        QCOMPARE(S.Errortext, QStringLiteral("No file name"));
        QCOMPARE(fakes->beeper->count, 2);
    }

    // Lines of the passage, the heading and the words given are shown as
    // they stand: nothing in them is read as markup.
    void passageLinesShownAsTheyStand_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tags") << QByteArray("a <b>bold</b> claim") << QStringLiteral("3. a <b>bold</b> claim");
        QTest::newRow("entity") << QByteArray("x &lt; y") << QStringLiteral("3. x &lt; y");
        QTest::newRow("leading blanks") << QByteArray("   kept") << QStringLiteral("3.    kept");
    }
    void passageLinesShownAsTheyStand() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        FixtureDir dir;
        writeRecords(dir, "pracueec.dat", {errorRecord("101", "ueec101")});
        dir.write("ueec101.txt", "one\r\ntwo\r\n" + line + "\r\nfour\r\n");
        enterPracticeAt(9, dir.path(), 1);
        open("ueec");
        auto* row = childAs<QLabel>("ueec", "lbl3");
        QVERIFY(row);
        QCOMPARE(row->text(), shown);
        QCOMPARE(row->textFormat(), Qt::PlainText);
        auto* heading = childAs<QLabel>("ueec", "Label16");
        QCOMPARE(heading->text(), QStringLiteral("NOTES <B>&AMP; QUERIES</B>"));
        QCOMPARE(heading->textFormat(), Qt::PlainText);
    }

    void wordsGivenShownAsTheyStand() {
        UeData data("examuewb.dat", {Fields{{"Id", "x01"}, {"Textfile", "uewbx01"}}});   // the passage
        Fields f{{"Id", "x01"}, {"Textfile", "uewbx01"}};
        for (int k = 1; k <= 10; ++k) f[QStringLiteral("Item%1").arg(k)] = k == 4 ? "PERFORM &amp; <b>/performance" : "ABLE/ability";
        writeRecords(data.dir, "examuewb.dat", {f});
        registerStubScreen("Examsection");
        enterTestAt(10, data.path(), 1);
        open("uewbx");
        auto* label = childAs<QLabel>("uewbx", "Label4");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("4.PERFORM &amp; <b>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

private:
    Fakes* fakes = nullptr;
};

QTEST_MAIN(TestUeParts)
#include "tst_ueparts.moc"
