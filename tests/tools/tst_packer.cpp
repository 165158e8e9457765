/*
 * Runs the external packcontent program as a child process over small content trees and checks
 * what it writes. It writes record .dat files, which are read back through the record-file API,
 * and .rtf, .txt and .htm twins made from .page sources. It also copies hand-made files and
 * generates .wav sounds. A good tree, built from goodRecords plus fixed pages and files, must pack
 * with exit code 0. refusals and contentRules each change one file of that tree and require a
 * positive exit code, a message naming the file, line and rule, and an empty output folder.
 * initTestCase packs the still-empty content_ once into sounds_, whose output the sound tests
 * inspect.
 */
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

// The packer is looked up by name in the parent folder of the data directory.
QString packerPath() { return QDir(QStringLiteral(EXAMTRAINER_DATA_DIR "/..")).absoluteFilePath("packcontent"); }

// An exitCode of -1 marks a timeout or a crash, so checks for both == 0 and > 0 fail on it.
struct PackResult {
    int exitCode = -1;
    QString errors;
};

// Passes the content folder and the output folder as the packer's two arguments and collects its
// stderr as the error text.
PackResult pack(const QString& contentDir, const QString& outDir) {
    QProcess p;
    p.start(packerPath(), {contentDir, outDir});
    // The sample content packs in seconds; the bound is for a slow machine.
    if (!p.waitForFinished(600000)) {
        // On timeout the child is killed and then waited for, so the QProcess is not destroyed
        // while its process still runs; the default PackResult then carries -1 and no errors.
        p.kill();
        p.waitForFinished();
        return {};
    }
    // A crash is not a NormalExit, so it is reported as -1 rather than as whatever exitCode()
    // happens to hold.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// A file that cannot be opened reads as empty, so missing output fails the compares and size
// checks instead of throwing.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collapses whitespace runs and trims the ends, so the rtf and txt twins compare equal despite
// different wrapping and indents.
QString squeezed(const QString& s) { return s.simplified(); }

// Page source covering each feature the twins are checked for: a "# " heading used as the title,
// bold and underscore markup, braces and a backslash that RTF must escape, non-ASCII UTF-8 text, a
// "|" question block, a gap, and a list item longer than 80 columns. Each "|" line drops its "| "
// prefix and keeps the rest of its indent, so "|    A  coffee" becomes "   A  coffee".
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

// Minimal page for the questions stem rcmc101q, which records name through Line1.
const char* kQuestions = "# Questions\n\n| 1 Why?\n";

// A passage of n lines, each line k naming its number, with CR LF ends.
QByteArray passage(int n) {
    QByteArray b;
    // Lines end in CR LF because the packer refuses .txt files with a bare LF; writeGoodTree
    // writes passages of 13, 15 and 21 lines for the line-count rules.
    for (int k = 1; k <= n; ++k) b += "Line " + QByteArray::number(k) + " of the passage about the sea.\r\n";
    return b;
}

using Fields = QList<QPair<QString, QString>>;

// One record that keeps every rule of its data file, and how many copies of
// it the good tree holds (the sentence files need ten questions per key).
struct GoodRecord {
    // Order matters: recordText writes the fields in this order, and contentRules takes fields[0]
    // as the record's key when a row does not change Id or Code.
    Fields fields;
    // pracuesc and pracuewb use 10, the least the "10 to 20 questions per key" rule accepts.
    int copies = 1;
};

// For example ("Statement", 9, "went there") gives Statement1 to Statement9, each holding "went
// there".
Fields numberedFields(const QString& stem, int count, const QString& value) {
    Fields f;
    for (int k = 1; k <= count; ++k) f << qMakePair(stem + QString::number(k), value);
    return f;
}

// Maps each data-file name (the .rec stem and the .dat name) to a record that passes every rule;
// the static map is built once and shared by all tests. In pracrcma the Boxes digits
// 1+2+1+1+1+1+1+1+1 sum to 10, the length of the key ABCDEFGHIJ. praccomp has no Id, so its key is
// the Code "leta"; writeGoodTree supplies only leta01 pages, which is enough for exactly one leta
// record.
const std::map<QString, GoodRecord>& goodRecords() {
    static const std::map<QString, GoodRecord> all = {
        {"pracrche", {Fields{{"Id", "101"}, {"Textfile", "rcmc101"}, {"Line1", "H1"}, {"Line2", "H2"}, {"Line3", "H3"},
                             {"Line4", "H4"}, {"Line5", "H5"}, {"Key", "*"}}}},
        {"pracrcmc", {Fields{{"Id", "101"}, {"Textfile", "rcmc101"}, {"Line1", "rcmc101q"}, {"Key", "BDAC"}}}},
        {"pracrcre", {Fields{{"Id", "101"}, {"Textfile", "rcmc101"}, {"Line1", "rcmc101q"}, {"Key", "ABCDE*"}}}},
        {"pracrcma",
         {Fields{{"Id", "101"}, {"Textfile", "rcmc101"}} + numberedFields("Statement", 9, "went there") +
          Fields{{"Boxes", "121111111"}, {"Key", "ABCDEFGHIJ"}}}},
        {"praccomp", {Fields{{"Code", "leta"}, {"Task", "Write a letter to the club."}}}},
        {"pracueca", {Fields{{"Id", "101"}, {"Textfile", "ueca101"}, {"Answer1", "went/go/gone/going"},
                             {"Answer2", "in/on/at/"}}}},
        {"pracuecb", {Fields{{"Id", "101"}, {"Textfile", "uecb101"}} + numberedFields("Answer", 15, "in/into//")}},
        {"pracueec", {Fields{{"Id", "101"}, {"Textfile", "ueec101"}, {"Spare1", "By the sea"}, {"Key1", "the"}}}},
        {"pracuesc", {Fields{{"Id", "101"}, {"Sentence", "It is not necessary for you to come."}, {"Head", "You"},
                             {"Tail", "come."}, {"Word", "NEED"}, {"Answer1", "don't need to"}, {"Answer2", "do not need to"}},
                      10}},
        {"pracuewb", {Fields{{"Id", "101"}, {"Sentence", "She is a ........ driver."}, {"Word", "CARE"}, {"Answer", "careful"}},
                      10}},
        {"examuewb", {Fields{{"Id", "x01"}, {"Textfile", "ueca101"}} + numberedFields("Item", 10, "CARE/careful")}},
    };
    return all;
}

// The record text of a good record with changes "Field=value;..." (an empty
// value leaves the field out), repeated `copies` times.
QByteArray recordText(const GoodRecord& good, const QString& changes, int copies) {
    // Works on a copy, so the shared good records never change.
    Fields fields = good.fields;
    for (const QString& change : changes.split(';', Qt::SkipEmptyParts)) {
        // section('=', 1) keeps everything after the first '=', so a value may itself contain '='.
        const QString name = change.section('=', 0, 0);
        const QString value = change.section('=', 1);
        // A named field replaces every field of that name; a name not present is appended after
        // the existing fields, as with Line6 to Line8 on pracrche.
        bool found = false;
        for (auto& f : fields)
            if (f.first == name) {
                f.second = value;
                found = true;
            }
        if (!found) fields << qMakePair(name, value);
    }
    QByteArray one = "[record]\n";
    for (const auto& [name, value] : fields)
        if (!value.isEmpty()) one += (name + " = " + value + "\n").toUtf8();
    // A negative count takes the good record's own copies. Every copy is identical and so shares
    // one key, which the "key used twice" and the question-count rows rely on.
    return one.repeated(copies < 0 ? good.copies : copies);
}

}  // namespace

// Each test function gets fresh init/cleanup; content_ persists across functions, and
// goodTreePacks and rtfAndTxtTwinsAgree both write the good tree into it.
class TestPacker : public QObject {
    Q_OBJECT

    FixtureDir content_;
    FixtureDir sounds_;   // packed once from an empty tree

    // Paths are joined without a separator, so path() is expected to end in one.
    void writeGoodTree(const FixtureDir& dir) {
        QDir().mkpath(dir.path() + "records");
        QDir().mkpath(dir.path() + "pages");
        QDir().mkpath(dir.path() + "files");
        dir.write("pages/rcmc101.page", kPage);
        dir.write("pages/rcmc101q.page", kQuestions);
        dir.write("files/uecb101.rtf", "{\\rtf1 hand-made}");
        dir.write("files/ueca101.rtf", "{\\rtf1 A passage with gaps.}");
        dir.write("files/ueec101.txt", passage(15));
        dir.write("files/ueec13.txt", passage(13));
        dir.write("files/ueec21.txt", passage(21));
        dir.write("files/leta01.htm", "<html><body><p>A letter task.</p></body></html>");
        dir.write("files/leta01.rtf", "{\\rtf1 A letter task.}");
        // Every data file first gets its good record; the write below then replaces pracrcmc.rec.
        // That file has a comment line, trailing blanks after BDAC, a blank line, a second record
        // with test key x01, and an escaped "\n" in Line2.
        for (const auto& [file, good] : goodRecords()) dir.write("records/" + file + ".rec", recordText(good, {}, -1));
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
                  "Key = ABCD\n"
                  "Line2 = one\\ntwo caf\xc3\xa9\n");
    }

    // Packs the good tree with one file put in (or replaced by) `text`, into
    // an empty folder; `written` lists what the packer left there.
    struct ChangedPack {
        PackResult result;
        QStringList written;
    };
    // Each call builds its own tree and output folder, so no row sees another's files; the given
    // file is written after the good tree so it overrides it.
    ChangedPack packChanged(const QString& file, const QByteArray& text) {
        FixtureDir tree, out;
        writeGoodTree(tree);
        tree.write(file, text);
        ChangedPack p{pack(tree.path(), out.path()), {}};
        // Only files are listed, so an empty list means the packer wrote nothing at all.
        p.written = QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        return p;
    }

private slots:
    void initTestCase() {
        // Fails at once with the looked-up path if the packer has not been built.
        QVERIFY2(QFile::exists(packerPath()), qPrintable(packerPath()));
        // Runs before any test writes into content_, so this pack sees an empty tree and leaves
        // only sounds in sounds_.
        const PackResult r = pack(content_.path(), sounds_.path());   // nothing in it at all
        QCOMPARE(r.exitCode, 0);
    }
    // QTest runs init and cleanup around every test function and every data row; cleanup closes
    // any record file a test opened.
    void init() { resetAll(); }
    void cleanup() { Closefile(); }

    void goodTreePacks() {
        writeGoodTree(content_);
        FixtureDir out;
        const PackResult r = pack(content_.path(), out.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
        // One page yields .rtf, .txt and .htm; a .rec yields a .dat; sounds are written too.
        for (const char* f : {"rcmc101.rtf", "rcmc101.txt", "rcmc101.htm", "rcmc101q.rtf", "uecb101.rtf",
                              "pracrcmc.dat", "pracuecb.dat", "start.wav"})
            QVERIFY2(QFile::exists(out.path() + f), f);
        // A hand-made .rtf is copied byte for byte.
        QCOMPARE(readAll(out.path() + "uecb101.rtf"), QByteArray("{\\rtf1 hand-made}"));

        S.Datadir = out.path();
        // Going by its two records and keys, this file number selects pracrcmc.
        Choosefile(2);
        Openfile();
        Countrecords();
        QCOMPARE(S.Numrecs, 2);
        RecText r1 = Readrcmc(1);
        QCOMPARE(r1.Id, QString("101"));
        QCOMPARE(r1.Line[1], QString("rcmc101q"));
        // The trailing blanks after BDAC in the source are gone on reading.
        QCOMPARE(r1.Key, QString("BDAC"));
        RecText r2 = Readrcmc(2);
        QCOMPARE(r2.Id, QString("x01"));
        // The escaped "\n" reads back as CR LF, and the UTF-8 text reads back as the same
        // characters.
        QCOMPARE(r2.Line[2], QString::fromUtf8("one\r\ntwo caf\u00e9"));
        // Going by its Answer field, this file number selects pracuecb.
        Choosefile(7);
        Openfile();
        QCOMPARE(Readuecb(1).Answer[1], QString("in/into//"));

        const QByteArray htm = readAll(out.path() + "rcmc101.htm");
        // The .htm declares UTF-8, takes its title from the top heading, turns ** into strong,
        // keeps non-ASCII as UTF-8 and leaves the gap as written.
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
        // The RTF declares code page 1252 with two fonts; \fs21 is a size of 21 half-points, or
        // 10.5 pt.
        QVERIFY(rtf.startsWith(
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Georgia;}{\\f1\\fswiss Arial;}}"));
        QVERIFY(rtf.contains("\\fs21"));
        QVERIFY(rtf.contains("Anna\\'92s"));
        // Braces in the text are escaped so RTF readers do not treat them as groups.
        QVERIFY(rtf.contains("\\{odd\\}"));
        QVERIFY(rtf.contains("{\\b strong tea}"));

        QVERIFY(txt.contains("Anna\x92s"));   // Windows-1252, not UTF-8
        // Splitting on LF leaves an empty last piece only when the text ends in a line break; the
        // loop stops before that piece.
        const QList<QByteArray> lines = txt.split('\n');
        QVERIFY(lines.last().isEmpty());   // every line ends with CR LF
        for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
            QVERIFY2(lines[k].endsWith('\r'), lines[k].constData());
            // The 80-column limit excludes the CR.
            QVERIFY2(lines[k].size() - 1 <= 80, lines[k].constData());
        }
        QVERIFY(txt.contains("\r\n   A  coffee\r\n   B  tea\r\n"));   // own lines keep their indent
        // After whitespace is squeezed, the decoded txt and the plain text drawn from the rtf must
        // match word for word.
        QCOMPARE(squeezed(Cp1252::decode(txt)), squeezed(RtfReader::toPlainText(rtf)));
    }

    // The real content as packed for the trainer: every page's twins agree.
    void sampleTwinsAgree() {
        // Checks the already-packed sample data rather than packing here; each source page must
        // have a non-empty .rtf there.
        const QStringList pages =
            QDir(QStringLiteral(EXAMTRAINER_SOURCE_DIR "/content/pages")).entryList({"*.page"}, QDir::Files);
        for (const QString& page : pages) {
            const QString stem = sampleDataDir() + QFileInfo(page).completeBaseName();
            const QByteArray rtf = readAll(stem + ".rtf");
            QVERIFY2(!rtf.isEmpty(), qPrintable(stem));
            QCOMPARE(squeezed(Cp1252::decode(readAll(stem + ".txt"))), squeezed(RtfReader::toPlainText(rtf)));
        }
    }

    // Each row gives a tree-relative file, its replacement text, the expected location
    // ("file:line", or just the file) and a phrase of the reason.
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
        // files/rcmc101.htm clashes with the .htm made from pages/rcmc101.page.
        QTest::newRow("a file and a page make one name")
            << "files/rcmc101.htm" << QByteArray("<p>x</p>") << "rcmc101.htm" << "is also made from";
        QTest::newRow("text file with bare LF") << "files/ueec101.txt" << QByteArray("one\r\ntwo\nthree\r\n")
                                                << "files/ueec101.txt" << "must end its lines with CR LF";
        QTest::newRow("outside the code page") << "pages/bad.page" << QByteArray("# T\n\n\xd0\x96\n")
                                               << "bad.page:3" << "not in Windows-1252";
    }
    void refusals() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        QFETCH(QString, why);
        const auto [r, written] = packChanged(file, text);
        QVERIFY2(r.exitCode > 0, qPrintable(r.errors));
        // Appending ":" keeps "pracrcmc.rec:2" from matching a location such as "pracrcmc.rec:21".
        QVERIFY2(r.errors.contains(where + ":") && r.errors.contains(why), qPrintable(r.errors));
        // A refused pack leaves the output folder empty.
        QVERIFY(written.isEmpty());
    }

    // One record breaking one rule of its data file stops the packer, naming
    // the file, the line of the record or field, the record's key and the rule.
    void contentRules_data() {
        // file is a key of goodRecords, and changes use recordText's "Field=value;..." form.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<int>("copies");   // -1: as many as the good tree has
        QTest::addColumn<QString>("field");   // the field the message points at; empty: the record
        QTest::addColumn<QString>("rule");
        // The helper keeps each case on one line.
        const auto row = [](const char* name, const char* file, const char* changes, int copies, const char* field,
                            const char* rule) {
            QTest::newRow(name) << file << changes << copies << field << rule;
        };
        // Key 101 passes while 401 fails, and a test key needs two digits, as x01 passes and x1
        // fails.
        row("key outside the levels", "pracrcmc", "Id=401", -1, "Id", "Id is an exercise key");
        row("test key of one digit", "pracueca", "Id=x1", -1, "Id", "Id is an exercise key");
        row("key used twice", "pracrche", "", 2, "", "one record per key");
        row("text without its page", "pracrche", "Textfile=nosuch", -1, "Textfile", "Textfile names .htm and .rtf");
        row("questions without their file", "pracrcmc", "Line1=gone", -1, "Line1", "Line1 names .rtf");

        // With Line3 removed, Line4 is the first heading after the gap, so the message points at
        // Line4.
        row("gap among the headings", "pracrche", "Line3=", -1, "Line4", "four to eight headings");
        row("three headings", "pracrche", "Line4=;Line5=;Key=", -1, "", "four to eight headings");
        row("key neither blank nor star", "pracrche", "Key=+", -1, "Key", "Key is blank or \"*\"");
        // Five headings with a star pass, while four with a star and eight without fail.
        row("four headings with star", "pracrche", "Line5=", -1, "Key", "four to seven sections");
        row("eight headings without star", "pracrche", "Line6=H6;Line7=H7;Line8=H8;Key=", -1, "", "four to seven sections");

        row("choice key of three", "pracrcmc", "Key=ABC", -1, "Key", "Key is 4 to 7 letters");
        row("choice key of eight", "pracrcmc", "Key=ABCDEFGH", -1, "Key", "Key is 4 to 7 letters");
        row("choice key with a digit", "pracrcmc", "Key=AB1D", -1, "Key", "Key is 4 to 7 letters");
        row("sections key of three", "pracrcre", "Key=ABC*", -1, "Key", "4 to 7 letters, then");
        row("star inside the key", "pracrcre", "Key=AB*CD", -1, "Key", "4 to 7 letters, then");

        row("gap among the statements", "pracrcma", "Statement4=", -1, "Statement5", "9 to 12 statements");
        row("eight statements", "pracrcma", "Statement9=;Boxes=12111111;Key=ABCDEFGHI", -1, "", "9 to 12 statements");
        row("four boxes", "pracrcma", "Boxes=121111114", -1, "Boxes", "one digit 1 to 3");
        row("boxes short of the statements", "pracrcma", "Boxes=12111111;Key=ABCDEFGHI", -1, "Boxes", "one digit 1 to 3");
        row("key short of the boxes", "pracrcma", "Key=ABCDEFGHI", -1, "Key", "as many as the Boxes");
        row("letter twice in a statement", "pracrcma", "Key=ABBDEFGHIJ", -1, "Key", "no letter twice");

        row("unknown writing code", "praccomp", "Code=poem", -1, "Code", "Code is a writing type code");
        row("subject without task", "praccomp", "Task=", -1, "", "Task is given");
        // Eleven identical records share the code nar, one more than allowed.
        row("eleven subjects of a code", "praccomp", "Code=nar", 11, "", "at most ten records per code");
        // A second leta record names a page that writeGoodTree does not supply.
        row("letter topic without its page", "praccomp", "", 2, "", "every page a topic names exists");
        row("test task without its pages", "praccomp", "Code=compx", -1, "", "every page a topic names exists");

        row("cloze gap of two options", "pracueca", "Answer1=went/go", -1, "Answer1", "a gap is");
        row("cloze gap of five options", "pracueca", "Answer1=went/go/gone/going/goes", -1, "Answer1", "a gap is");
        row("blank beside a slash", "pracueca", "Answer1=went /go/gone/going", -1, "Answer1", "no blank around");
        row("comma in a key", "pracueca", "Answer1=went,/go/gone/", -1, "Answer1", "no comma or double space in a key");
        row("double space in a key", "pracueca", "Answer1=in  spite/go/gone/", -1, "Answer1", "no comma or double space");
        row("option twice ignoring case", "pracueca", "Answer1=went/Went/gone/going", -1, "Answer1", "options distinct");
        row("option twice ignoring commas", "pracueca", "Answer2=in/i,n/at/", -1, "Answer2", "options distinct");
        // Emptying Answer1 leaves Answer2 as the first gap given, so the message points at it.
        row("empty gap before the last", "pracueca", "Answer1=", -1, "Answer2", "gaps from Answer1 on");
        row("short cloze test", "pracueca", "Id=x01", -1, "", "a test record fills all 15 gaps");

        row("open gap of two slashes", "pracuecb", "Answer3=in/on/", -1, "Answer3", "exactly three");
        row("open gap left empty", "pracuecb", "Answer3=", -1, "", "exactly three");
        row("absent gap before 11", "pracuecb", "Answer3=///", -1, "Answer3", "only from gap 11 on");
        row("open gap without first answer", "pracuecb", "Answer3=/in//", -1, "Answer3", "first answer is given");
        row("blank beside a slash in open cloze", "pracuecb", "Answer3=in /at//", -1, "Answer3", "no blank around");
        row("comma in an accepted answer", "pracuecb", "Answer3=in/on, at//", -1, "Answer3", "no comma or double space");
        row("absent gap in a test", "pracuecb", "Id=x01;Answer15=///", -1, "Answer15", "a test record fills all 15");

        row("passage made from a page", "pracueec", "Textfile=rcmc101;Key1=", -1, "Textfile", "Textfile names .txt");
        row("passage missing", "pracueec", "Textfile=gone", -1, "Textfile", "Textfile names .txt");
        row("no heading", "pracueec", "Spare1=", -1, "", "heading (Spare1) is given");
        row("passage of 21 lines", "pracueec", "Textfile=ueec21", -1, "Textfile", "at most 20 lines");
        // A 13-line passage fails for a test key x01, while the 15-line passage passes for the
        // practice key.
        row("test passage of 13 lines", "pracueec", "Id=x01;Textfile=ueec13", -1, "Textfile", "at most 20 lines");
        row("key of two words", "pracueec", "Key1=the sea", -1, "Key1", "one word of its line");
        row("key not in its line", "pracueec", "Key2=zebra", -1, "Key2", "one word of its line");
        // Key15 names a line past the end of a 13-line passage.
        row("key past the passage", "pracueec", "Textfile=ueec13;Key15=the", -1, "Key15", "one word of its line");

        row("word in small letters", "pracuesc", "Word=need", -1, "Word", "Word is one word in capitals");
        row("model of one word", "pracuesc", "Answer1=need", -1, "Answer1", "2 to 5 words");
        row("model of six words", "pracuesc", "Answer2=you do not really need to", -1, "Answer2", "2 to 5 words");
        row("model without the word", "pracuesc", "Answer1=have to come", -1, "Answer1", "holds the word given");
        row("capitals in a model", "pracuesc", "Answer1=DON'T need to", -1, "Answer1", "small letters");
        row("typographic apostrophe", "pracuesc", "Answer1=don\u2019t need to", -1, "Answer1", "apostrophes are ASCII");
        row("no model", "pracuesc", "Answer1=", -1, "", "Sentence and Answer1");
        // Nine, twenty-one and (for a test key) eleven copies fall outside the question counts
        // each key needs.
        row("nine questions", "pracuesc", "", 9, "", "10 to 20 questions per key");
        row("twenty-one questions", "pracuesc", "", 21, "", "10 to 20 questions per key");
        row("eleven test questions", "pracuesc", "Id=x01", 11, "", "10 to 20 questions per key");

        row("sentence without a gap", "pracuewb", "Sentence=She is a careful driver.", -1, "Sentence", "gap of full stops");
        row("stem in small letters", "pracuewb", "Word=care", -1, "Word", "Word is one word in capitals");
        row("answer with a capital", "pracuewb", "Answer=Careful", -1, "Answer", "one word in small letters");
        row("answer of two words", "pracuewb", "Answer=very careful", -1, "Answer", "one word in small letters");
        row("answer with n't", "pracuewb", "Answer=wasn't", -1, "Answer", "one word in small letters");
        row("eight questions", "pracuewb", "", 8, "", "10 to 20 questions per key");

        row("item without a slash", "examuewb", "Item3=CARE", -1, "Item3", "ten items");
        row("item left out", "examuewb", "Item10=", -1, "", "ten items");
        row("given word in small letters", "examuewb", "Item2=care/careful", -1, "Item2", "ten items");
        row("blank after the slash", "examuewb", "Item4=CARE/ careful", -1, "Item4", "ten items");
        row("two answers", "examuewb", "Item5=CARE/careful/caring", -1, "Item5", "ten items");
    }
    void contentRules() {
        QFETCH(QString, file);
        QFETCH(QString, changes);
        QFETCH(int, copies);
        QFETCH(QString, field);
        QFETCH(QString, rule);
        // at() requires the row's file to be a goodRecords key.
        const QByteArray text = recordText(goodRecords().at(file), changes, copies);
        const auto [r, written] = packChanged("records/" + file + ".rec", text);
        QVERIFY2(r.exitCode > 0, qPrintable(r.errors));
        QVERIFY(written.isEmpty());

        // The line: the field's own in the first record, or some [record] line.
        int line = 0;
        const QList<QByteArray> lines = text.split('\n');
        for (int k = 0; k < lines.size() && line == 0; ++k)
            if (!field.isEmpty() && lines[k].startsWith((field + " =").toUtf8())) line = k + 1;
        const QString where = file + ".rec:" + (line ? QString::number(line) + ":" : QString());
        // Matches Id or Code only at the start of a change, so a field such as "Textfile=" is not
        // taken for one; "Id=x01;Answer15=///" yields x01.
        const QRegularExpression idChange("(?:^|;)(?:Id|Code)=([^;]*)");
        const auto id = idChange.match(changes);
        // With no such change the key is the good record's first field, its Id or, for praccomp,
        // its Code.
        const QString key = id.hasMatch() ? id.captured(1) : goodRecords().at(file).fields[0].second;
        // The expected form is: location, any line number and colon (used when no field was
        // named), then ` record "KEY" breaks the rule "`, and the rule phrase later on the same
        // line. Escaping makes the dots in file names match literally.
        const QRegularExpression message(QRegularExpression::escape(where) + "\\d*:? record \"" +
                                         QRegularExpression::escape(key) + "\" breaks the rule \"[^\\n]*" +
                                         QRegularExpression::escape(rule));
        QVERIFY2(message.match(r.errors).hasMatch(), qPrintable(r.errors));
    }

    // The real content keeps every rule (the good tree does too: goodTreePacks).
    void sampleContentKeepsTheRules() {
        FixtureDir out;
        // Packs the real content tree into a fresh folder; any broken rule there fails with the
        // packer's message.
        const PackResult r = pack(QStringLiteral(EXAMTRAINER_SOURCE_DIR "/content"), out.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors));
    }

    void removedSourceLeavesNoStaleOutput() {
        FixtureDir tree, out;
        writeGoodTree(tree);
        QCOMPARE(pack(tree.path(), out.path()).exitCode, 0);
        // Packing again into the same folder must delete outputs whose sources were removed and
        // keep the outputs that still have sources.
        QVERIFY(QFile::remove(tree.path() + "records/pracuecb.rec"));
        QVERIFY(QFile::remove(tree.path() + "files/uecb101.rtf"));
        // A file the packer did not make must survive the second pack.
        QFile::copy(tree.path() + "pages/rcmc101q.page", out.path() + "mine.txt");
        QCOMPARE(pack(tree.path(), out.path()).exitCode, 0);
        QVERIFY(!QFile::exists(out.path() + "pracuecb.dat"));
        QVERIFY(!QFile::exists(out.path() + "uecb101.rtf"));
        QVERIFY(QFile::exists(out.path() + "pracrcmc.dat"));
        QVERIFY(QFile::exists(out.path() + "mine.txt"));   // not made by the packer: left alone
    }

    void emptyTreeWritesSoundsOnly() {
        // The empty tree makes no .dat files and exactly the seven sounds listed in sounds_data.
        const QStringList files = QDir(sounds_.path()).entryList(QDir::Files);
        QVERIFY(files.filter(".dat").isEmpty());
        QCOMPARE(files.filter(".wav").size(), 7);
    }

    void sounds_data() {
        QTest::addColumn<QString>("name");
        // Expected duration in seconds; sounds allows 0.05 s either way.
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
        // At least the 44-byte header must be present before any header field is read.
        QVERIFY(w.size() > 44);
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(w.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(w.constData() + at); };
        QCOMPARE(w.left(4), QByteArray("RIFF"));
        // The RIFF size is the file size less the 8 bytes of its "RIFF" tag and size field.
        QCOMPARE(u32(4), quint32(w.size() - 8));
        QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
        // Checks a 16-byte fmt chunk of 16-bit PCM mono at 22050 Hz: byte rate 22050 × 2 = 44100
        // and block align 2.
        QCOMPARE(u32(16), 16u);
        QCOMPARE(u16(20), quint16(1));    // PCM
        QCOMPARE(u16(22), quint16(1));    // mono
        QCOMPARE(u32(24), 22050u);
        QCOMPARE(u32(28), 44100u);
        QCOMPARE(u16(32), quint16(2));
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(w.mid(36, 4), QByteArray("data"));
        // The data size is everything after the 44-byte header.
        QCOMPARE(u32(40), quint32(w.size() - 44));

        // Two bytes per sample: a 1.5 s fanfare is about 33075 samples.
        const int n = (w.size() - 44) / 2;
        QVERIFY(std::abs(n / 22050.0 - seconds) < 0.05);
        // Reinterprets the unsigned read as a signed 16-bit sample.
        const auto sample = [&](int k) { return qint16(u16(44 + 2 * k)); };
        double sum = 0;
        int peak = 0;
        for (int k = 0; k < n; ++k) {
            // The sum is kept in double because it can pass the int range: 33075 × 32767² is about
            // 3.6e13.
            sum += double(sample(k)) * sample(k);
            peak = std::max(peak, std::abs(int(sample(k))));
        }
        // An RMS above 1000 rules out silence or near-silence.
        QVERIFY2(std::sqrt(sum / n) > 1000, "too quiet");
        QVERIFY(peak < 32767);                 // no clipping
        QVERIFY(std::abs(sample(0)) < 200);    // fades in and out: no click
        QVERIFY(std::abs(sample(n - 1)) < 200);
    }
};

// QTEST_MAIN provides main and runs the private slots in declaration order; including the moc file
// is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestPacker)
#include "tst_packer.moc"
