// A page and its rich-text twin stand side by side on the exercise screens:
// their body text must come out in the same typeface, size and spacing.
#include "TestSupport.h"
#include "platform/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The longest paragraph: body text, not a heading.
QTextBlock bodyBlock(const QTextDocument& doc) {
    // Starts from a default block, which is invalid and has empty text, so the first non-empty
    // block replaces it; the strict comparison keeps the earlier block on a tie, and a document
    // whose blocks are all empty returns the invalid block.
    QTextBlock longest;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().size() > longest.text().size()) longest = b;
    return longest;
}

QFont bodyFont(const QTextDocument& doc) {
    // The cursor starts before the block's first character, and charFormat reports the character
    // before the cursor, so moving one character along gives the format of the block's first
    // character.
    QTextCursor c(bodyBlock(doc));
    c.movePosition(QTextCursor::NextCharacter);
    QFont f = c.charFormat().font();
    // Resolving against the document's default font fills in whatever the character format leaves
    // unset, so both documents are compared on fully specified fonts.
    return f.resolve(doc.defaultFont());
}

}   // namespace

class TestPageTwins : public QObject {
    Q_OBJECT
private slots:
    void sameType_data() {
        QTest::addColumn<QString>("stem");
        QTest::newRow("reading text") << "rcmc101";
        QTest::newRow("questions") << "rcmc101q";
    }
    void sameType() {
        QFETCH(QString, stem);
        const QString dir = sampleDataDir();
        QFile htm(dir + stem + ".htm");
        QVERIFY(htm.open(QIODevice::ReadOnly));
        QTextDocument page;
        page.setHtml(QString::fromUtf8(htm.readAll()));
        QTextDocument twin;
        QVERIFY(RtfReader::load(dir + stem + ".rtf", twin));
        const QFont a = bodyFont(page), b = bodyFont(twin);
        // The families go through QFontInfo, so the comparison uses the font actually matched on
        // this system rather than the requested family name.
        QCOMPARE(QFontInfo(b).family(), QFontInfo(a).family());
        QCOMPARE(b.pointSizeF(), a.pointSizeF());
        QCOMPARE(b.bold(), a.bold());
        const QTextBlockFormat pageLines = bodyBlock(page).blockFormat(), twinLines = bodyBlock(twin).blockFormat();
        // The page must use proportional line height, so the lineHeight values compared below are
        // percentages of the same kind.
        QCOMPARE(pageLines.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        QCOMPARE(twinLines.lineHeightType(), pageLines.lineHeightType());
        QCOMPARE(twinLines.lineHeight(), pageLines.lineHeight());
    }
};

QTEST_MAIN(TestPageTwins)
#include "tst_pagetwins.moc"
