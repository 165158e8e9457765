/*
 * Tests RtfReader, which reads RTF bytes, or plain text without an RTF header, either into a plain
 * string (toPlainText) or into a QTextDocument (parse, or load from a file). The text_data rows
 * pair each input with its expected text, and text() checks that both entry points give that same
 * text. The formatting, spacing and fonts tests look up block and character formats through
 * formatOf, alignmentOf or a local lookup, each of which returns the first match or an empty
 * format. The malformed rows expect whatever could be read, with no crash or hang.
 */
#include "TestSupport.h"
#include "platform/RtfReader.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Wraps a body in a header that declares code page 1252 and font 0 as the default font.
QByteArray rtf(const QByteArray& body) { return "{\\rtf1\\ansi\\ansicpg1252\\deff0 " + body + "}"; }

// The format of the text fragment that holds `text`.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text) {
    // A fragment is a run of one character format, so `text` must lie inside one run to be found.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text)) return it.fragment().charFormat();
    return {};
}

// Returns the alignment of the first block whose text contains `text`, or no flags if none does.
Qt::Alignment alignmentOf(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text)) return b.blockFormat().alignment();
    return {};
}

} // namespace

class TestRtfReader : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("plain");
        // The raw newline after the second \par is source layout, not text, so "Three" follows the
        // break directly.
        QTest::newRow("paragraphs") << rtf("One\\par Two\\par\nThree") << "One\nTwo\nThree";
        QTest::newRow("line and tab") << rtf("a\\line b\\tab c") << "a\nb\tc";
        QTest::newRow("source line ends ignored") << rtf("a\r\nb") << "ab";
        QTest::newRow("escaped symbols") << rtf("\\{x\\} \\\\ y") << "{x} \\ y";
        QTest::newRow("hex through 1252") << rtf("it\\'92s caf\\'e9 \\'80") << QString::fromUtf8("it\u2019s caf\u00e9 \u20ac");
        QTest::newRow("unicode skips one") << rtf("\\u8217?s") << QString::fromUtf8("\u2019s");
        QTest::newRow("uc2 skips two") << rtf("{\\uc2\\u8364 EUz}") << QString::fromUtf8("\u20acz");
        // Each \'e9 counts as one skipped character, so both go, and "x" stays.
        QTest::newRow("uc2 counts hex escape") << rtf("{\\uc2\\u233\\'e9\\'e9x}") << QString::fromUtf8("\u00e9x");
        QTest::newRow("uc0") << rtf("\\uc0\\u233 x") << QString::fromUtf8("\u00e9x");
        QTest::newRow("group ends skip") << rtf("{\\uc3\\u233 {x}yz}") << QString::fromUtf8("\u00e9xyz");
        // Negative values are 16-bit units: -10179 + 65536 is 0xD83D and -8704 + 65536 is 0xDE00,
        // and the pair makes U+1F600.
        QTest::newRow("negative and pair") << rtf("\\u-10179?\\u-8704?!") << QString::fromUtf8("\U0001F600!");
        // A high surrogate with no low one after it becomes U+FFFD.
        QTest::newRow("lone surrogate") << rtf("a\\u-10179?b") << QString::fromUtf8("a\uFFFDb");
        QTest::newRow("nbsp hyphens") << rtf("a\\~b\\-c\\_d") << QString::fromUtf8("a b\u00adc\u2011d");
        QTest::newRow("named quotes") << rtf("\\lquote x\\rquote \\emdash") << QString::fromUtf8("\u2018x\u2019\u2014");
        QTest::newRow("skipped destinations")
            << rtf("{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                   "{\\stylesheet{\\s1 Heading;}}{\\info{\\title Secret}{\\author Me}}"
                   "{\\*\\generator Pad;}{\\*\\unknown{nested}words}{\\pict\\wmetafile8 0a0b0c}Text")
            << "Text";
        // \bin3 takes the three bytes "}{{" after its space as raw data. The next "}" closes the
        // picture group, and "b" is text again.
        QTest::newRow("binary with braces") << rtf("a{\\pict\\bin3 }{{}b") << "ab";
        // Unknown control words, with or without a number, are dropped along with their delimiting
        // space.
        QTest::newRow("unknown words ignored") << rtf("\\foo12 \\bar a\\baz-3 b") << "ab";
        // Without an RTF header the bytes are read as plain text: CRLF becomes a newline, and 0x92
        // becomes U+2019.
        QTest::newRow("not rtf") << QByteArray("Plain\r\nte\x92xt\n") << QString::fromUtf8("Plain\nte\u2019xt\n");
        // Malformed input: whatever could be read, never a crash or a hang.
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {{{abc") << "abc";
        QTest::newRow("stray closing") << QByteArray("{\\rtf1 a}}}b") << "ab";
        QTest::newRow("cut hex") << QByteArray("{\\rtf1 a\\'4") << "a";
        // The escape with bad digits yields nothing, and its letters stay as ordinary text.
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb";
        QTest::newRow("cut backslash") << QByteArray("{\\rtf1 a\\") << "a";
        QTest::newRow("cut unicode") << QByteArray("{\\rtf1 a\\u") << "a";
        QTest::newRow("huge numbers")
            << rtf("\\fs99999999999999999999 a\\uc99999999999\\u99999999999999 bcd")
            << QString::fromUtf8("a\uFFFD");
        QTest::newRow("huge bin") << rtf("a\\bin99999999999999 xyz") << "a";
        QTest::newRow("control bytes dropped") << rtf(QByteArray("a\x01\x00" "b\\'0d\\u13?c", 14)) << "abc";
        // Text nested 100000 groups deep is dropped, while "y", after every group has closed, is
        // kept.
        QTest::newRow("deep nesting")
            << "{\\rtf1 " + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}" << "y";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void text() {
        QFETCH(QByteArray, input);
        QFETCH(QString, plain);
        QCOMPARE(RtfReader::toPlainText(input), plain);
        QTextDocument doc;
        RtfReader::parse(input, doc);
        QCOMPARE(doc.toPlainText(), plain);
    }

    void formatting() {
        QTextDocument doc;
        // Colour table entry 0 is empty (auto), 1 is red and 2 is blue. \cf0 sets no colour, and
        // \cf9 lies past the table.
        RtfReader::parse(rtf("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                             "\\pard\\qc{\\b Bold}\\par"
                             "\\qr\\i Ital\\i0  \\ul Under\\ulnone  \\fs40 Big\\plain  Plain\\par"
                             "\\pard\\qj\\cf2 Blue\\cf0  Auto\\cf9  Bad\\par"
                             "\\pard{\\b\\i\\ul In}Out"),
                         doc);
        // Three \par give four blocks.
        QCOMPARE(doc.blockCount(), 4);
        QCOMPARE(alignmentOf(doc, "Bold"), Qt::AlignHCenter);
        // \qr without \pard still sets this paragraph's alignment.
        QCOMPARE(alignmentOf(doc, "Ital"), Qt::AlignRight);
        QCOMPARE(alignmentOf(doc, "Blue"), Qt::AlignJustify);
        // \pard resets alignment to left.
        QCOMPARE(alignmentOf(doc, "Out"), Qt::AlignLeft);

        QCOMPARE(formatOf(doc, "Bold").fontWeight(), int(QFont::Bold));
        QVERIFY(formatOf(doc, "Ital").fontItalic());
        QVERIFY(formatOf(doc, "Under").fontUnderline());
        // \i0 ended italic before "Under".
        QVERIFY(!formatOf(doc, "Under").fontItalic());
        // \fs counts half-points, so 40 gives 20 points.
        QCOMPARE(formatOf(doc, "Big").fontPointSize(), 20.0);
        // \plain clears the size and the underline set earlier.
        QVERIFY(!formatOf(doc, "Plain").hasProperty(QTextFormat::FontPointSize));
        QVERIFY(!formatOf(doc, "Plain").fontUnderline());
        QCOMPARE(formatOf(doc, "Blue").foreground().color(), QColor(0, 0, 255));
        QVERIFY(!formatOf(doc, "Auto").hasProperty(QTextFormat::ForegroundBrush));
        QVERIFY(!formatOf(doc, "Bad").hasProperty(QTextFormat::ForegroundBrush));
        // Group state ends with the group.
        const QTextCharFormat in = formatOf(doc, "In");
        QVERIFY(in.fontWeight() == QFont::Bold && in.fontItalic() && in.fontUnderline());
        const QTextCharFormat out = formatOf(doc, "Out");
        QVERIFY(out.fontWeight() != QFont::Bold && !out.fontItalic() && !out.fontUnderline());
    }

    // Space before and after a paragraph in twips (15 to a pixel), and line
    // spacing: in 240ths of a line with \slmult1, else at least or (negative)
    // exactly so many twips; \pard starts afresh.
    void spacing() {
        QTextDocument doc;
        RtfReader::parse(rtf("\\pard\\sb300\\sa150 Spaced\\par"
                             "\\pard\\sl324\\slmult1 Multiple\\par"
                             "\\pard\\sl-450 Exact\\par"
                             "\\pard\\sl360 Least\\par"
                             "\\pard Plain\\par"
                             "\\pard\\sa99999999 Huge"),
                         doc);
        auto block = [&](const QString& text) {
            for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
                if (b.text() == text) return b.blockFormat();
            return QTextBlockFormat();
        };
        // 300 twips / 15 is 20 px, and \sa150 gives 10.
        QCOMPARE(block("Spaced").topMargin(), 20.0);
        QCOMPARE(block("Spaced").bottomMargin(), 10.0);
        QCOMPARE(block("Multiple").lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        // \slmult1 makes 324/240 lines, which is 135 percent.
        QCOMPARE(block("Multiple").lineHeight(), 135.0);
        QCOMPARE(block("Exact").lineHeightType(), int(QTextBlockFormat::FixedHeight));
        // A negative \sl is an exact height: 450 / 15 is 30 px.
        QCOMPARE(block("Exact").lineHeight(), 30.0);
        QCOMPARE(block("Least").lineHeightType(), int(QTextBlockFormat::MinimumHeight));
        // A positive \sl without \slmult1 is a minimum: 360 / 15 is 24 px.
        QCOMPARE(block("Least").lineHeight(), 24.0);
        QCOMPARE(block("Plain").lineHeightType(), int(QTextBlockFormat::SingleHeight));
        QCOMPARE(block("Plain").topMargin(), 0.0);
        // The huge \sa is capped at 31680 twips, which is 2112 px.
        QCOMPARE(block("Huge").bottomMargin(), 31680 / 15.0);
    }

    void fonts() {
        QTextDocument doc;
        // The \*\panose group inside the Arial entry is skipped, so the name stays "Arial".
        RtfReader::parse(rtf("{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss{\\*\\panose 0}Arial;}}"
                             "Body {\\f1 Head} \\f7 Unknown\\plain  Again"),
                         doc);
        QCOMPARE(doc.toPlainText(), QString("Body Head Unknown Again"));
        // \deff0 names the font of text that names none.
        QCOMPARE(formatOf(doc, "Body").fontFamilies().toStringList(), QStringList{"Times New Roman"});
        QCOMPARE(formatOf(doc, "Head").fontFamilies().toStringList(), QStringList{"Arial"});
        // \f7 is not in the table, so no family is set.
        QVERIFY(!formatOf(doc, "Unknown").hasProperty(QTextFormat::FontFamilies));
        // \plain returns to the \deff0 font.
        QCOMPARE(formatOf(doc, "Again").fontFamilies().toStringList(), QStringList{"Times New Roman"});
        // Without a default the widget's own font stays.
        RtfReader::parse("{\\rtf1{\\fonttbl{\\f0 Arial;}}Plain}", doc);
        QVERIFY(!formatOf(doc, "Plain").hasProperty(QTextFormat::FontFamilies));
    }

    void loadFile() {
        FixtureDir dir;
        dir.write("page.rtf", rtf("Hello\\par World"));
        QTextDocument doc;
        QVERIFY(RtfReader::load(dir.path() + "page.rtf", doc));
        QCOMPARE(doc.toPlainText(), QString("Hello\nWorld"));
        // Missing file or a folder: failure, and what was shown stays.
        QVERIFY(!RtfReader::load(dir.path() + "missing.rtf", doc));
        // The folder itself fails like a missing file.
        QVERIFY(!RtfReader::load(dir.path(), doc));
        QCOMPARE(doc.toPlainText(), QString("Hello\nWorld"));
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
