#include "TestSupport.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "platform/RtfReader.h"
#include "platform/SafeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

namespace {

// A text is shown in a child process, as a screen shows it, and laid out in
// full there: a text that Qt cannot lay out would otherwise hang the suite.
const char kShow[] = "--show";
constexpr int kRefused = 3, kShown = 4, kStillLayingOut = -1, kCrashed = -2;
// A child shows a text in well under a second; one still laying out after
// two minutes never ends (a bound that a sanitized build on a machine thirty
// times slower stays inside).
constexpr int kWatchdogMs = 120000;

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

// Shows the file in a child process, under the watchdog.
int shownInChild(const QString& kind, const QString& path) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {kShow, kind, path});
    if (!child.waitForFinished(kWatchdogMs)) {
        child.kill();
        child.waitForFinished();
        return kStillLayingOut;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : kCrashed;
}

QByteArray smallPng() {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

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
        // Shapes whose height the estimate must see: text squeezed to a word
        // a line by indents and padding, and text wrapped in the narrowest box.
        QTest::newRow("page: padded table cells")
            << "page" << ("<html><body><table>" + QByteArray("<tr><td style=\"padding:4000px\">x</td></tr>").repeated(200) +
                          "</table></body></html>");
        const QByteArray letters = QByteArray("a ").repeated(4000);
        QTest::newRow("page: nested blockquotes")
            << "page" << ("<html><body>" + QByteArray("<blockquote>").repeated(60) + ("<p>" + letters + "</p>").repeated(30) +
                          QByteArray("</blockquote>").repeated(60) + "</body></html>");
        QTest::newRow("page: deep lists")
            << "page" << ("<html><body>" + QByteArray("<ul><li>").repeated(30) + ("<li>" + letters).repeated(30) +
                          QByteArray("</li></ul>").repeated(30) + "</body></html>");
        QTest::newRow("rtf: large letters in the narrowest box")
            << "rtf" << ("{\\rtf1\\fs132 " + (QByteArray("aa ").repeated(2666) + "\\par ").repeated(4) + "}");
    }
    void refusedBeforeLayout() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        FixtureDir dir;
        const QString path = dir.path() + (kind == "rtf" ? "text.rtf" : "text.htm");
        dir.write(QFileInfo(path).fileName(), content);
        QCOMPARE(shownInChild(kind, path), kRefused);
    }

    // Pictures and stylesheets a page links are bounded like data files and
    // read at most once each: a picture's size comes from its header.
    void linkedFiles_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("linked");
        QTest::addColumn<QByteArray>("head");   // the linked file's first bytes ...
        QTest::addColumn<qint64>("size");       // ... and its size, a hole past them
        QTest::addColumn<int>("outcome");
        const qint64 over = SafeFile::kMaxDataBytes + 1;
        const QByteArray picture = "<img src=\"pic.png\" width=\"10\" height=\"10\">";
        QTest::newRow("picture past the data-file bound") << picture << "pic.png" << smallPng() << over << kRefused;
        const QByteArray huge = "P6\n30000 30000\n255\n";
        QTest::newRow("picture whose header claims a huge size")
            << picture << "pic.png" << huge << qint64(huge.size()) << kRefused;
        QTest::newRow("stylesheet past the data-file bound")
            << QByteArray("<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\"><p>x</p>") << "style.css"
            << QByteArray("p { color: navy }\n") << over << kRefused;
        // Qt parses a stylesheet anew for each address: together they are page text.
        QByteArray sheets;
        for (int k = 0; k < 1000; ++k)
            sheets += "<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css?" + QByteArray::number(k) + "\">";
        const QByteArray style = QByteArray("p.c { margin-left: 1px }\n").repeated(4000);
        QTest::newRow("stylesheet under many addresses")
            << (sheets + "<p>x</p>") << "style.css" << style << qint64(style.size()) << kRefused;
        QByteArray addresses;
        for (int k = 0; k < 1000; ++k) addresses += "<img src=\"pic.png?" + QByteArray::number(k) + "\">";
        QTest::newRow("large picture under many addresses")
            << addresses << "pic.png" << smallPng() << SafeFile::kMaxDataBytes - 1024 << kShown;
    }
    void linkedFiles() {
        QFETCH(QByteArray, body);
        QFETCH(QString, linked);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(int, outcome);
        FixtureDir dir;
        dir.write("page.htm", "<html><body>" + body + "</body></html>");
        dir.write(linked, head);
        QVERIFY(QFile::resize(dir.path() + linked, size));
        QCOMPARE(shownInChild("page", dir.path() + "page.htm"), outcome);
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
