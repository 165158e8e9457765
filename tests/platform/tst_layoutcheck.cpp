#include "TestSupport.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "platform/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

// A text is shown in a child process, as a screen shows it, and laid out in
// full there: a text that Qt cannot lay out would otherwise hang the suite.
const char kShow[] = "--show";
constexpr int kRefused = 3, kShown = 4;
constexpr int kWatchdogMs = 8000;

int showInChild(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString kind = QString::fromLocal8Bit(argv[2]), path = QString::fromLocal8Bit(argv[3]);
    QTextEdit* shown = nullptr;
    bool taken = false;
    RichTextBox box;
    PageView view;
    if (kind == "rtf") {
        taken = box.LoadFile(path);
        shown = &box;
    } else {
        view.Navigate(path);
        taken = !view.pageMissing();
        shown = &view;
    }
    shown->resize(414, 375);   // the help screen's box at its design size
    shown->show();
    app.processEvents();
    (void)shown->document()->documentLayout()->documentSize();   // lays out what is left
    return taken ? kShown : kRefused;
}

QByteArray words(int chars) { return QByteArray("word ").repeated(chars / 5); }

QString dataDir() { return QStringLiteral(EXAMTRAINER_DATA_DIR "/"); }

} // namespace

class TestLayoutCheck : public QObject {
    Q_OBJECT
private slots:
    // Small files shaped so that Qt's layout of them never ends, or takes
    // seconds: each takes the load-error path (a page its missing-page text).
    void refusedBeforeLayout_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("rtf: thousands of widely spaced paragraphs")
            << "rtf" << ("{\\rtf1\\sb31680\\sa31680 " + QByteArray("x\\par ").repeated(4000) + "}");
        QTest::newRow("rtf: paragraphs in a huge font")
            << "rtf" << ("{\\rtf1\\fs800 " + (words(7000) + "\\par ").repeated(12) + "}");
        QByteArray fonts = "{\\rtf1{\\fonttbl", used;
        for (int k = 1; k <= 9000; ++k) {
            fonts += "{\\f" + QByteArray::number(k) + " Face" + QByteArray::number(k) + ";}";
            used += "\\f" + QByteArray::number(k) + " a " + (k % 500 ? "" : "\\par ");
        }
        QTest::newRow("rtf: thousands of fonts") << "rtf" << (fonts + "}" + used + "}");
        QByteArray runs = "{\\rtf1{\\colortbl;";
        for (int k = 0; k < 256; ++k)
            runs += "\\red" + QByteArray::number(k) + "\\green" + QByteArray::number(255 - k) + "\\blue0;";
        runs += "}";
        for (int k = 0; k < 30000; ++k)
            runs += "{\\fs" + QByteArray::number(8 + k % 81) + "\\cf" + QByteArray::number(1 + k % 256) +
                    (k % 2 ? "\\b" : "") + " a}" + (k % 8 == 7 ? " " : "") + (k % 1000 == 999 ? "\\par " : "");
        QTest::newRow("rtf: a format for every character") << "rtf" << (runs + "}");

        QTest::newRow("page: one huge top margin")
            << "page" << QByteArray("<html><body><p>x</p><p style=\"margin-top:9000000px\">x</p></body></html>");
        // No picture is needed: the size written in the page is laid out.
        QTest::newRow("page: one huge image")
            << "page" << QByteArray("<html><body><p><img src=\"pic.png\" width=\"10\" height=\"9000000\"></p><p>x</p></body></html>");
        QTest::newRow("page: thousands of large margins")
            << "page" << ("<html><body>" + QByteArray("<p style=\"margin-top:4000px\">x</p>").repeated(3000) + "</body></html>");
        QTest::newRow("page: paragraphs in a huge font")
            << "page" << ("<html><body>" + ("<p style=\"font-size:400pt\">" + words(7000) + "</p>").repeated(12) +
                          "</body></html>");
    }
    void refusedBeforeLayout() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        FixtureDir dir;
        const QString path = dir.path() + (kind == "rtf" ? "text.rtf" : "text.htm");
        dir.write(QFileInfo(path).fileName(), content);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {kShow, kind, path});
        if (!child.waitForFinished(kWatchdogMs)) {
            child.kill();
            child.waitForFinished();
            QFAIL("still laying the text out");
        }
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), kRefused);
    }

    // Every rich text and page the trainer comes with is taken, as written.
    void bundledTextsTaken() {
        const QDir data(dataDir());
        const QStringList rtfs = data.entryList({"*.rtf"}, QDir::Files), pages = data.entryList({"*.htm"}, QDir::Files);
        QVERIFY(!rtfs.isEmpty() && !pages.isEmpty());
        RichTextBox box;
        for (const QString& name : rtfs) {
            QVERIFY2(box.LoadFile(data.filePath(name)), qPrintable(name));
            QByteArray bytes;
            QVERIFY(RtfReader::readFile(data.filePath(name), bytes));
            QCOMPARE(box.toPlainText(), RtfReader::toPlainText(bytes));
        }
        PageView view;
        for (const QString& name : pages) {
            view.Navigate(data.filePath(name));
            QVERIFY2(!view.pageMissing(), qPrintable(name));
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], kShow) == 0) return showInChild(1, argv);
    QApplication app(argc, argv);
    TestLayoutCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layoutcheck.moc"
