// The sample writing content as packed into the data folder: every letter
// topic has its pages under their exact names, and no code has more records
// than the screens can show.
#include "WritingFixture.h"

#include <QFile>
#include <QMap>
#include <QTest>

class WritingContentTest : public QObject {
    Q_OBJECT
private slots:
    void recordsPerCode();
    void letterPages();
};

void WritingContentTest::recordsPerCode() {
    resetAll();
    writeStartValues(sampleDataDir());
    Choosefile(5);
    Openfile();
    Countrecords();
    QMap<QString, int> count;
    for (int n = 1; n <= S.Numrecs; ++n) ++count[Readcomp(n).Code];
    Closefile();
    for (const char* code : {"leta", "nar", "art", "rep", "dis", "letb", "book"})
        QVERIFY2(count.value(code) == 10, code);
    for (auto it = count.cbegin(); it != count.cend(); ++it) QVERIFY2(it.value() <= 10, qPrintable(it.key()));
}

void WritingContentTest::letterPages() {
    const QString data = sampleDataDir();
    for (int k = 1; k <= 10; ++k) {
        const QString stem = QStringLiteral("leta%1").arg(k, 2, 10, QLatin1Char('0'));
        QVERIFY2(QFile::exists(data + stem + ".htm"), qPrintable(stem));
        // Topic 9 prints from its drawn sheet and has no text to print.
        QCOMPARE(QFile::exists(data + stem + ".rtf"), k != 9);
    }
}

QTEST_MAIN(WritingContentTest)
#include "tst_writingcontent.moc"
