/*
 * Tests RichTextBox's loading of rich text files, its refusal of texts past the limits in SafeFile
 * and LayoutCheck, and its printing through the printer service. Each test runs after resetAll()
 * in init. Loading must put in a finished new document that replaces the shown one, and it must
 * leave the shown one as it was on any refusal. The bounds test runs once per row of bounds_data
 * and checks that a load succeeds exactly when the shown text changes.
 */
#include "TestSupport.h"
#include "platform/LayoutCheck.h"
#include "platform/QtPrinter.h"
#include "platform/RichTextBox.h"
#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>

#include <QTest>
#include <QTextCursor>

class TestRichTextBox : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }

    void loadFile() {
        FixtureDir dir;
        // The \par splits the text into two blocks, which toPlainText joins with a newline.
        dir.write("text.rtf", "{\\rtf1 {\\b Title}\\par Body text.}");
        RichTextBox box;
        QVERIFY(box.isReadOnly());
        QVERIFY(box.LoadFile(dir.path() + "text.rtf"));
        QCOMPARE(box.toPlainText(), QString("Title\nBody text."));
        // A missing file or a folder fails; the caller shows its own error text.
        QVERIFY(!box.LoadFile(dir.path() + "missing.rtf"));
        // dir.path() ends in a separator, as the joined names show, so this passes the folder
        // itself.
        QVERIFY(!box.LoadFile(dir.path()));
        QVERIFY(!box.LoadFile(QString()));
    }

    // A box on screen gets the new text as one finished document: the one it
    // shows is never edited (and laid out again) paragraph by paragraph.
    void loadIntoShownBox() {
        FixtureDir dir;
        dir.write("first.rtf", "{\\rtf1 First page.}");
        QByteArray text = "{\\rtf1\\ansi ";
        // Each of the 300 \par ends a block, and an empty block follows the last one, which gives
        // the 301 blocks checked below.
        for (int k = 1; k <= 300; ++k) text += "Paragraph " + QByteArray::number(k) + " of the reading text.\\par ";
        dir.write("text.rtf", text + "}");
        RichTextBox box;
        box.setFont(QFont("Liberation Serif", 13));
        box.resize(300, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.LoadFile(dir.path() + "first.rtf"));
        // QPointer turns null once the old document is deleted, so the test can tell a replaced
        // document from one that was kept.
        QPointer<QTextDocument> shown = box.document();
        int edits = 0;
        // Counts any in-place edit of the first document; new text must arrive as a new document
        // and leave this count at zero.
        connect(shown, &QTextDocument::contentsChange, this, [&edits] { ++edits; });
        // Scrolls to the end, so that the later check for zero shows the scroll position was reset
        // by the load.
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());

        QVERIFY(box.LoadFile(dir.path() + "text.rtf"));
        QCOMPARE(edits, 0);
        QVERIFY(shown.isNull());   // replaced, not kept alongside
        // The old document must not stay behind as a second child of the box.
        QCOMPARE(box.findChildren<QTextDocument*>().size(), 1);
        QCOMPARE(box.document()->blockCount(), 301);
        // The new document takes the box's font, here Liberation Serif at 13 points, as its
        // default.
        QCOMPARE(box.document()->defaultFont(), box.font());
        QVERIFY(!box.document()->isUndoRedoEnabled());
        QCOMPARE(box.textCursor().position(), 0);
        QCOMPARE(box.verticalScrollBar()->value(), 0);

        // A text the box refuses leaves the one shown as it was.
        QTest::qWait(50);
        box.verticalScrollBar()->setValue(40);
        shown = box.document();
        // The run of 'x' is one character past the longest unbroken stretch LayoutCheck allows.
        dir.write("long.rtf", "{\\rtf1 " + QByteArray(LayoutCheck::kMaxUnbrokenChars + 1, 'x') + "}");
        QVERIFY(!box.LoadFile(dir.path() + "long.rtf"));
        // The same document object is still shown, with no edits and its scroll position kept.
        QCOMPARE(box.document(), shown.data());
        QCOMPARE(edits, 0);
        QCOMPARE(box.verticalScrollBar()->value(), 40);
    }

    // Texts too large, or shaped so that Qt would take seconds to minutes to
    // lay them out, are refused like a missing file; those at the limits load.
    void bounds_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("sparseBytes");   // a file of only zero bytes; 0: the content
        QTest::addColumn<bool>("loads");
        const int para = LayoutCheck::kMaxParagraphChars, word = LayoutCheck::kMaxUnbrokenChars;
        const auto paragraph = [](int chars) {
            // Builds exactly `chars` characters: for 23 that is four "word " (20) plus "www",
            // followed by a short second paragraph.
            QByteArray words = QByteArray("word ").repeated(chars / 5) + QByteArray(chars % 5, 'w');
            return "{\\rtf1 " + words + "\\par Next.}";
        };
        // The content is empty and the file is then grown to this many zero bytes.
        QTest::newRow("at the size bound") << QByteArray() << SafeFile::kMaxPageBytes << true;
        QTest::newRow("past the size bound") << QByteArray() << SafeFile::kMaxPageBytes + 1 << false;
        QTest::newRow("longest paragraph") << paragraph(para - 1) << qint64(0) << true;
        // A paragraph of exactly kMaxParagraphChars is refused, so the limit is exclusive.
        QTest::newRow("paragraph too long") << paragraph(para) << qint64(0) << false;
        // Each repeat gives "line" plus a line break inside the same paragraph, 5 characters. So
        // para/4 repeats come to about 5/4 of the paragraph limit.
        QTest::newRow("line breaks keep one paragraph") << ("{\\rtf1 " + QByteArray("line\\line ").repeated(para / 4) + "}")
                                                        << qint64(0) << false;
        QTest::newRow("longest stretch without a break")
            << ("{\\rtf1 " + QByteArray("word ").repeated(20) + QByteArray(word, 'x') + " end}") << qint64(0) << true;
        QTest::newRow("stretch too long")
            << ("{\\rtf1 " + QByteArray("word ").repeated(20) + QByteArray(word + 1, 'x') + " end}") << qint64(0) << false;
        // Each repeat adds "ab" with no space, so 2 × word letters run unbroken across the format
        // changes.
        QTest::newRow("formats do not break a stretch")
            << ("{\\rtf1 " + QByteArray("{\\b a}{\\i b}").repeated(word) + "}") << qint64(0) << false;
        // 5 × word characters in all, but every hyphen offers a break point.
        QTest::newRow("hyphens break a stretch")
            << ("{\\rtf1 " + QByteArray("well-").repeated(word) + "}") << qint64(0) << true;
        // Not RTF, so each CRLF line is a paragraph of its own, and none comes near the limit.
        QTest::newRow("plain text lines") << QByteArray("short line\r\n").repeated(para) << qint64(0) << true;
    }
    void bounds() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, sparseBytes);
        QFETCH(bool, loads);
        FixtureDir dir;
        const QString path = dir.path() + "text.rtf";
        dir.write("text.rtf", content);
        // QFile::resize grows the file with zero bytes up to the row's size.
        if (sparseBytes) QVERIFY(QFile::resize(path, sparseBytes));
        RichTextBox box;
        // A known text whose survival shows whether the load replaced it.
        box.setPlainText("Shown before.");
        QCOMPARE(box.LoadFile(path), loads);
        QCOMPARE(box.toPlainText() == "Shown before.", !loads);
    }

    void selPrint() {
        Fakes& f = installFakes();
        RichTextBox box;
        box.setPlainText("First line\nSecond line");
        // With no selection the whole text is printed.
        QVERIFY(box.SelPrint());
        QTextCursor c = box.textCursor();
        c.setPosition(6);
        // Selects positions 6 to 10, which is "line" from "First line".
        c.setPosition(10, QTextCursor::KeepAnchor);
        box.setTextCursor(c);
        QVERIFY(box.SelPrint());
        // The fake printer records each job as "document: " and the printed text.
        QCOMPARE(f.printer->events, QStringList({"document: First line\nSecond line", "document: line"}));

        f.printer->failing = true;
        QVERIFY(!box.SelPrint());
        // With no printer service at all, SelPrint also reports failure.
        services().printer.reset();
        QVERIFY(!box.SelPrint());
    }

    // The box's own document, laid out for the screen, printed for real.
    void selPrintToPdf() {
        FixtureDir dir;
        dir.write("text.rtf", "{\\rtf1 {\\b\\fs32 Title}\\par A reading text of a few words.}");
        auto printer = std::make_shared<QtPrinter>();
        printer->setOutputPdf(dir.path() + "text.pdf");
        services().printer = printer;
        RichTextBox box;
        // A real size, so the document is laid out for the screen before it is printed.
        box.resize(300, 200);
        QVERIFY(box.LoadFile(dir.path() + "text.rtf"));
        QVERIFY(box.SelPrint());
        QVERIFY(QFileInfo(dir.path() + "text.pdf").size() > 0);
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
