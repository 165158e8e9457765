#include "TestSupport.h"
#include "platform/QtPrinter.h"
#include "platform/RichTextBox.h"

#include <QFileInfo>

#include <QTest>
#include <QTextCursor>

class TestRichTextBox : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }

    void loadFile() {
        FixtureDir dir;
        dir.write("text.rtf", "{\\rtf1 {\\b Title}\\par Body text.}");
        RichTextBox box;
        QVERIFY(box.isReadOnly());
        QVERIFY(box.LoadFile(dir.path() + "text.rtf"));
        QCOMPARE(box.toPlainText(), QString("Title\nBody text."));
        // A missing file or a folder fails; the caller shows its own error text.
        QVERIFY(!box.LoadFile(dir.path() + "missing.rtf"));
        QVERIFY(!box.LoadFile(dir.path()));
        QVERIFY(!box.LoadFile(QString()));
    }

    void selPrint() {
        Fakes& f = installFakes();
        RichTextBox box;
        box.setPlainText("First line\nSecond line");
        QVERIFY(box.SelPrint());
        QTextCursor c = box.textCursor();
        c.setPosition(6);
        c.setPosition(10, QTextCursor::KeepAnchor);
        box.setTextCursor(c);
        QVERIFY(box.SelPrint());
        QCOMPARE(f.printer->events, QStringList({"document: First line\nSecond line", "document: line"}));

        f.printer->failing = true;
        QVERIFY(!box.SelPrint());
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
        box.resize(300, 200);
        QVERIFY(box.LoadFile(dir.path() + "text.rtf"));
        QVERIFY(box.SelPrint());
        QVERIFY(QFileInfo(dir.path() + "text.pdf").size() > 0);
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
