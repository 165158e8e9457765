// The packed sentence questions keep the rules of their files: every key
// holds enough questions, every model answer typed as it stands is judged
// right, and the conversion answers fit the task.
#include "SentenceFixture.h"
#include "core/RecordFile.h"
#include "useofenglish_sentences/SentenceMarking.h"
#include "useofenglish_sentences/SentenceSeries.h"

#include <QRegularExpression>
#include <QTest>

using namespace sentencefixture;
using sentenceseries::Load;

class SentenceContentTest : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }
    void keys_data();
    void keys();
};

void SentenceContentTest::keys_data() {
    QTest::addColumn<int>("extype");
    QTest::addColumn<QString>("key");
    // Twelve rows: each of the six keys for both types, with the two x keys for conversion added
    // below.
    for (int type : {8, 10})
        for (const char* key : {"101", "102", "201", "202", "301", "302"})
            QTest::addRow("%s %s", type == 8 ? "conversion" : "formation", key) << type << QString::fromLatin1(key);
    QTest::newRow("conversion x01") << 8 << "x01";
    QTest::newRow("conversion x02") << 8 << "x02";
}

void SentenceContentTest::keys() {
    QFETCH(int, extype);
    QFETCH(QString, key);
    enterChooser(extype, sampleDataDir());
    // The key's first character is the level and the rest is the exercise number, so "201" gives
    // level "2" and exercise "01".
    S.Level = key.left(1);
    S.Exnumber = key.mid(1);
    QCOMPARE(sentenceseries::loadPractice(extype), Load::Loaded);
    if (key.startsWith('x')) QCOMPARE(S.Numrecs, 10);
    // Every key loads 10 to 20 questions, with exactly 10 for the x keys, and the failure message
    // shows the count.
    QVERIFY2(S.Numrecs >= 10 && S.Numrecs <= 20, qPrintable(QString::number(S.Numrecs)));

    const QRegularExpression oneLowerWord(QStringLiteral("^[a-z]+$"));
    for (int q = 1; q <= S.Numrecs; ++q) {
        const QString where = QStringLiteral("%1 question %2").arg(key).arg(q);
        const QString model = S.Itemanswer1[q];
        QVERIFY2(!model.isEmpty(), qPrintable(where));
        // Typed exactly as shown, the model answer is right.
        S.Youranswer[q] = extype == 8 ? Trim(model) : Trim(model).toUpper();
        QVERIFY2(sentencemarking::judgeQuestion(q, extype), qPrintable(where));
        // U+2019, the curly apostrophe, must not appear in any sentence.
        QVERIFY2(!S.Itemsentence[q].contains(QChar(0x2019)), qPrintable(where));
        if (extype == 10) {
            // A formation model is a single lower-case word, its sentence has a dotted gap, and
            // its key word is in capitals.
            QVERIFY2(oneLowerWord.match(model).hasMatch(), qPrintable(where + ": " + model));
            QVERIFY2(S.Itemsentence[q].contains(QStringLiteral("....")), qPrintable(where));
            QVERIFY2(S.Itemword[q] == S.Itemword[q].toUpper(), qPrintable(where));
            continue;
        }
        QVERIFY2(S.Itemword[q] == S.Itemword[q].toUpper() && !S.Itemword[q].isEmpty(), qPrintable(where));
        for (const QString& a : {S.Itemanswer1[q], S.Itemanswer2[q], S.Itemanswer3[q], S.Itemanswer4[q]}) {
            // Empty alternatives are skipped; every filled one is checked.
            if (a.isEmpty()) continue;
            // Splitting on single blanks while skipping empty parts means doubled blanks add no
            // words; "i cannot come ." counts 4, the full stop among them.
            const int words = int(a.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
            QVERIFY2(words >= 2 && words <= 5, qPrintable(where + ": " + a));
            QVERIFY2(a.contains(S.Itemword[q], Qt::CaseInsensitive), qPrintable(where + ": " + a));
            QVERIFY2(!a.contains(QChar(0x2019)), qPrintable(where + ": " + a));
        }
    }
}

QTEST_MAIN(SentenceContentTest)
#include "tst_sentencecontent.moc"
