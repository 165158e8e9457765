#include "TestSupport.h"
#include "core/RecordFile.h"
#include "platform/Cp1252.h"
#include "platform/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

QString packerPath() { return QDir(QStringLiteral(EXAMTRAINER_DATA_DIR "/..")).absoluteFilePath("packcontent"); }

struct PackResult {
    int exitCode = -1;
    QString errors;
};

PackResult pack(const QString& contentDir, const QString& outDir) {
    QProcess p;
    p.start(packerPath(), {contentDir, outDir});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString squeezed(const QString& s) { return s.simplified(); }

const char* kPage =
    "# A day by the sea\n"
    "\n"
    "## Part one\n"
    "The caf\xc3\xa9 opened at eight, and Anna\xe2\x80\x99s first customer was a fisherman who\n"
    "wanted **strong tea** and a _quiet_ corner. He talked about the weather, the tides, the price of\n"
    "fuel and the {odd} habits of gulls; a back\\slash costs \xe2\x82\xac" "2 here.\n"
    "\n"
    "| 1 What did the fisherman want?\n"
    "|    A  coffee\n"
    "|    B  tea\n"
    "Gap (1) ______ stays as it is.\n"
    "\n"
    "- first point, long enough to need wrapping when it is printed as plain text on a narrow line\n"
    "- second point\n";

const char* kQuestions = "# Questions\n\n| 1 Why?\n";

}  // namespace

class TestPacker : public QObject {
    Q_OBJECT

    FixtureDir content_;
    FixtureDir sounds_;   // packed once from an empty tree

    void writeGoodTree(const FixtureDir& dir) {
        QDir().mkpath(dir.path() + "records");
        QDir().mkpath(dir.path() + "pages");
        QDir().mkpath(dir.path() + "files");
        dir.write("pages/rcmc101.page", kPage);
        dir.write("pages/rcmc101q.page", kQuestions);
        dir.write("files/uecb101.rtf", "{\\rtf1 hand-made}");
        dir.write("records/pracrcmc.rec",
                  "# two exercises\n"
                  "[record]\n"
                  "Id = 101\n"
                  "Textfile = rcmc101\n"
                  "Line1 = rcmc101q\n"
                  "Key = BDAC   \n"
                  "\n"
                  "[record]\n"
                  "Id = x01\n"
                  "Textfile = rcmc101\n"
                  "Line1 = rcmc101q\n"
                  "Line2 = one\\ntwo caf\xc3\xa9\n");
        dir.write("records/pracuecb.rec", "[record]\nId = 101\nTextfile = uecb101\nAnswer1 = in/into\n");
    }

private slots:
    void initTestCase() {
        QVERIFY2(QFile::exists(packerPath()), qPrintable(packerPath()));
        const PackResult r = pack(content_.path(), sounds_.path());   // nothing in it at all
        QCOMPARE(r.exitCode, 0);
    }
    void init() { resetAll(); }
    void cleanup() { Closefile(); }

    void goodTreePacks() {
        writeGoodTree(content_);
        FixtureDir out;
        const PackResult r = pack(content_.path(), out.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
        for (const char* f : {"rcmc101.rtf", "rcmc101.txt", "rcmc101.htm", "rcmc101q.rtf", "uecb101.rtf",
                              "pracrcmc.dat", "pracuecb.dat", "start.wav"})
            QVERIFY2(QFile::exists(out.path() + f), f);
        QCOMPARE(readAll(out.path() + "uecb101.rtf"), QByteArray("{\\rtf1 hand-made}"));

        S.Datadir = out.path();
        Choosefile(2);
        Openfile();
        Countrecords();
        QCOMPARE(S.Numrecs, 2);
        RecText r1 = Readrcmc(1);
        QCOMPARE(r1.Id, QString("101"));
        QCOMPARE(r1.Line[1], QString("rcmc101q"));
        QCOMPARE(r1.Key, QString("BDAC"));
        RecText r2 = Readrcmc(2);
        QCOMPARE(r2.Id, QString("x01"));
        QCOMPARE(r2.Line[2], QString::fromUtf8("one\r\ntwo caf\u00e9"));
        Choosefile(7);
        Openfile();
        QCOMPARE(Readuecb(1).Answer[1], QString("in/into"));

        const QByteArray htm = readAll(out.path() + "rcmc101.htm");
        QVERIFY(htm.contains("<meta charset=\"utf-8\">"));
        QVERIFY(htm.contains("<title>A day by the sea</title>"));
        QVERIFY(htm.contains("<strong>strong tea</strong>"));
        QVERIFY(htm.contains("caf\xc3\xa9"));
        QVERIFY(htm.contains("(1) ______"));
    }

    void rtfAndTxtTwinsAgree() {
        writeGoodTree(content_);
        FixtureDir out;
        QCOMPARE(pack(content_.path(), out.path()).exitCode, 0);
        const QByteArray rtf = readAll(out.path() + "rcmc101.rtf");
        const QByteArray txt = readAll(out.path() + "rcmc101.txt");
        QVERIFY(rtf.startsWith(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"));
        QVERIFY(rtf.contains("\\fs20"));
        QVERIFY(rtf.contains("Anna\\'92s"));
        QVERIFY(rtf.contains("\\{odd\\}"));
        QVERIFY(rtf.contains("{\\b strong tea}"));

        QVERIFY(txt.contains("Anna\x92s"));   // Windows-1252, not UTF-8
        const QList<QByteArray> lines = txt.split('\n');
        QVERIFY(lines.last().isEmpty());   // every line ends with CR LF
        for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
            QVERIFY2(lines[k].endsWith('\r'), lines[k].constData());
            QVERIFY2(lines[k].size() - 1 <= 80, lines[k].constData());
        }
        QVERIFY(txt.contains("\r\n   A  coffee\r\n   B  tea\r\n"));   // own lines keep their indent
        QCOMPARE(squeezed(Cp1252::decode(txt)), squeezed(RtfReader::toPlainText(rtf)));
    }

    // The real content as packed for the trainer: every page's twins agree.
    void sampleTwinsAgree() {
        const QStringList pages =
            QDir(QStringLiteral(EXAMTRAINER_SOURCE_DIR "/content/pages")).entryList({"*.page"}, QDir::Files);
        for (const QString& page : pages) {
            const QString stem = sampleDataDir() + QFileInfo(page).completeBaseName();
            const QByteArray rtf = readAll(stem + ".rtf");
            QVERIFY2(!rtf.isEmpty(), qPrintable(stem));
            QCOMPARE(squeezed(Cp1252::decode(readAll(stem + ".txt"))), squeezed(RtfReader::toPlainText(rtf)));
        }
    }

    void refusals_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("why");
        QTest::newRow("too wide") << "records/pracrcmc.rec"
                                  << QByteArray("[record]\nId = 1010101\nTextfile = rcmc101\nLine1 = rcmc101q\n")
                                  << "pracrcmc.rec:2" << "slot holds 6";
        QTest::newRow("unknown field") << "records/pracuecb.rec"
                                       << QByteArray("[record]\nId = 1\nTextfile = uecb101\nColour = red\n")
                                       << "pracuecb.rec:4" << "unknown field \"Colour\"";
        QTest::newRow("missing text stem") << "records/pracuecb.rec"
                                           << QByteArray("[record]\nId = 1\nTextfile = nosuch\n") << "pracuecb.rec:3"
                                           << "\"nosuch\" has no page or file";
        QTest::newRow("missing questions stem")
            << "records/pracrcre.rec" << QByteArray("[record]\nId = 1\nTextfile = rcmc101\nLine1 = gone\n")
            << "pracrcre.rec:4" << "\"gone\" has no page or file";
        QTest::newRow("stem with a path") << "records/pracuecb.rec"
                                          << QByteArray("[record]\nId = 1\nTextfile = ../rcmc101\n")
                                          << "pracuecb.rec:3" << "not a plain file name";
        QTest::newRow("no text stem") << "records/pracueca.rec" << QByteArray("\n[record]\nId = 1\n")
                                      << "pracueca.rec:2" << "Textfile is empty";
        QTest::newRow("field before record") << "records/pracuewb.rec" << QByteArray("Id = 1\n[record]\n")
                                             << "pracuewb.rec:1" << "before the first [record]";
        QTest::newRow("unknown data file") << "records/pracxyz.rec" << QByteArray("[record]\n") << "pracxyz.rec"
                                           << "no data file is called pracxyz.dat";
        QTest::newRow("unclosed bold") << "pages/bad.page" << QByteArray("# T\n\nsome **bold\ntext\n")
                                       << "bad.page:3" << "no closing";
        QTest::newRow("outside the code page") << "pages/bad.page" << QByteArray("# T\n\n\xd0\x96\n")
                                               << "bad.page:3" << "not in Windows-1252";
    }
    void refusals() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        FixtureDir tree;
        writeGoodTree(tree);
        tree.write(file, text);
        FixtureDir out;
        const PackResult r = pack(tree.path(), out.path());
        QVERIFY(r.exitCode > 0);
        QFETCH(QString, where);
        QFETCH(QString, why);
        QVERIFY2(r.errors.contains(where + ":") && r.errors.contains(why), qPrintable(r.errors));
        QVERIFY(QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());   // nothing written
    }

    void removedSourceLeavesNoStaleOutput() {
        FixtureDir tree, out;
        writeGoodTree(tree);
        QCOMPARE(pack(tree.path(), out.path()).exitCode, 0);
        QVERIFY(QFile::remove(tree.path() + "records/pracuecb.rec"));
        QVERIFY(QFile::remove(tree.path() + "files/uecb101.rtf"));
        QFile::copy(tree.path() + "pages/rcmc101q.page", out.path() + "mine.txt");
        QCOMPARE(pack(tree.path(), out.path()).exitCode, 0);
        QVERIFY(!QFile::exists(out.path() + "pracuecb.dat"));
        QVERIFY(!QFile::exists(out.path() + "uecb101.rtf"));
        QVERIFY(QFile::exists(out.path() + "pracrcmc.dat"));
        QVERIFY(QFile::exists(out.path() + "mine.txt"));   // not made by the packer: left alone
    }

    void emptyTreeWritesSoundsOnly() {
        const QStringList files = QDir(sounds_.path()).entryList(QDir::Files);
        QVERIFY(files.filter(".dat").isEmpty());
        QCOMPARE(files.filter(".wav").size(), 7);
    }

    void sounds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("seconds");
        QTest::newRow("fanfare") << "fanfare1.wav" << 1.5;
        QTest::newRow("happychime") << "happychime.wav" << 1.0;
        QTest::newRow("chimes") << "chimes.wav" << 1.0;
        QTest::newRow("chord") << "chord.wav" << 1.0;
        QTest::newRow("ohdear") << "ohdear.wav" << 1.0;
        QTest::newRow("start") << "start.wav" << 0.1;
        QTest::newRow("oopshort") << "oopshort.wav" << 0.3;
    }
    void sounds() {
        QFETCH(QString, name);
        QFETCH(double, seconds);
        const QByteArray w = readAll(sounds_.path() + name);
        QVERIFY(w.size() > 44);
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(w.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(w.constData() + at); };
        QCOMPARE(w.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(4), quint32(w.size() - 8));
        QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);
        QCOMPARE(u16(20), quint16(1));    // PCM
        QCOMPARE(u16(22), quint16(1));    // mono
        QCOMPARE(u32(24), 22050u);
        QCOMPARE(u32(28), 44100u);
        QCOMPARE(u16(32), quint16(2));
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(w.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(40), quint32(w.size() - 44));

        const int n = (w.size() - 44) / 2;
        QVERIFY(std::abs(n / 22050.0 - seconds) < 0.05);
        const auto sample = [&](int k) { return qint16(u16(44 + 2 * k)); };
        double sum = 0;
        int peak = 0;
        for (int k = 0; k < n; ++k) {
            sum += double(sample(k)) * sample(k);
            peak = std::max(peak, std::abs(int(sample(k))));
        }
        QVERIFY2(std::sqrt(sum / n) > 1000, "too quiet");
        QVERIFY(peak < 32767);                 // no clipping
        QVERIFY(std::abs(sample(0)) < 200);    // fades in and out: no click
        QVERIFY(std::abs(sample(n - 1)) < 200);
    }
};

QTEST_MAIN(TestPacker)
#include "tst_packer.moc"
