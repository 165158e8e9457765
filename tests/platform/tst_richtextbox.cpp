#include "TestSupport.h"
#include "platform/RichTextBox.h"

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
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
