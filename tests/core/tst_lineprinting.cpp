/*
 * Checks how letters, compositions and title entries are printed line by line to a recording
 * printer. Each text is split at its CR-LF breaks. Each piece is cut at the last blank within
 * S.Linelength, or cut hard where it has no blank. The tests check the cut positions left in S.i
 * and the exact font, bold, line and end events each layout sends. They also check what each
 * printing call returns when the printer is missing, fails part-way or throws. The last test
 * writes a real PDF through QtPrinter.
 */
#include "TestSupport.h"
#include "core/LinePrinting.h"
#include "platform/QtPrinter.h"

#include <QFile>
#include <QTest>
#include <stdexcept>

namespace {

// A hundred characters with no blank, so every cut of it is a hard one: 83, then 17 at a line
// length of 83.
const QString q100 = QString(100, 'q');

// 79 characters, a blank at 80, then 20 without a blank: 100 in all.
QString paragraph100() { return QString(39, 'x') + " " + QString(39, 'y') + " " + QString(20, 'z'); }
// 83 characters with its only blank at 41.
QString paragraph83() { return QString(40, 'w') + " " + QString(42, 'v'); }

// Takes a given number of lines, then fails every line.
class FailingAfter : public RecordingPrinter {
public:
    explicit FailingAfter(int good) : good_(good) {}
    // The short-circuit keeps failed lines out of the record. With good 4, calls 1 to 4 are
    // recorded and return the base result. Call 5 and every later call return false without
    // recording, so lines() holds exactly 4.
    bool printLine(const QString& line) override { return good_-- > 0 && RecordingPrinter::printLine(line); }
private:
    int good_;
};

class ThrowingPrinter : public RecordingPrinter {
public:
    // Throws on every line instead of returning false, so the tests can see whether a printing
    // call turns the exception into a false result.
    bool printLine(const QString&) override { throw std::runtime_error("printer gone"); }
};

} // namespace

class TestLinePrinting : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }

    // Letters and compositions: paragraphs, wrapping and trimming.
    void textChain_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two short paragraphs") << "First line.\r\nSecond line." << QStringList{"First line.", "Second line."};
        // A text with no break at all still gets an empty line after it. The last paragraph after
        // a break does not, as the first row shows.
        QTest::newRow("no line break") << "Just one." << QStringList{"Just one.", ""};
        QTest::newRow("trailing break") << "End.\r\n" << QStringList{"End.", ""};
        QTest::newRow("empty paragraph") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
        QTest::newRow("leading blanks kept") << "Dear Sir,\r\n   Indented" << QStringList{"Dear Sir,", "   Indented"};
        QTest::newRow("trailing blanks trimmed") << "abc   \r\n  def  " << QStringList{"abc", "  def"};
        // The last blank within 83 characters is at 80. So the first line is the 79 characters
        // before it, and the 20 z follow on a line of their own.
        QTest::newRow("100 cut at 80") << paragraph100() + "\r\n"
                                       << QStringList{paragraph100().left(79), QString(20, 'z'), ""};
        // The first paragraph is exactly 83 characters and fits. The remainder after a CR keeps
        // its line feed, so the second paragraph counts 84 and is cut at its own blank: 40 w, then
        // 42 v.
        QTest::newRow("first 83 whole, later 83 cut")
            << paragraph83() + "\r\n" + paragraph83()
            << QStringList{paragraph83(), QString(40, 'w'), QString(42, 'v')};
        // No blank to cut at: cut hard at 83, nothing lost.
        QTest::newRow("hard cut") << q100 + "\r\n" << QStringList{QString(83, 'q'), QString(17, 'q'), ""};
        // The line feed left at the front of the remainder takes one of the 83 places, so the hard
        // cut gives 82 q, then 18.
        QTest::newRow("hard cut after break") << "a\r\n" + q100 << QStringList{"a", QString(82, 'q'), QString(18, 'q')};
        // The only blank is the first character, so the cut there gives an empty line. The 100 q
        // after it have no blank and are cut hard.
        QTest::newRow("blank only at 1") << " " + q100 + "\r\n" << QStringList{"", QString(83, 'q'), QString(17, 'q'), ""};
    }
    void textChain() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Fakes& f = resetAll();
        // The cut positions in the data rows all assume a line length of 83.
        S.Linelength = 83;
        QVERIFY(Printlettertext(text));
        QCOMPARE(f.printer->lines(), lines);
        // Cleared so the second comparison sees only the composition's lines. Letters and
        // compositions must split every text the same way.
        f.printer->events.clear();
        QVERIFY(Printcomptext(text));
        QCOMPARE(f.printer->lines(), lines);
    }

    void scanPosition() {
        QString head, rest;
        Splitcrletter("ab\r\ncd", head, rest);
        // S.i counts from 1: the CR of "ab\r\ncd" is the third character. Only the CR is dropped,
        // so the line feed stays at the front of rest.
        QCOMPARE(S.i, 3);
        QCOMPARE(head, QString("ab"));
        QCOMPARE(rest, QString("\ncd"));
        S.Linelength = 83;
        Wrapatletter(paragraph100(), head, rest);
        // The wrap leaves S.i on the blank it cut at, 80 here. This is the same cut the
        // 100-character row of textChain expects.
        QCOMPARE(S.i, 80);
        QCOMPARE(rest, QString(20, 'z'));
        Splitcrtitle("none", head, rest);
        // With no CR, Splitcrtitle reports position 0 and leaves rest empty.
        QCOMPARE(S.i, 0);
        QCOMPARE(rest, QString());
    }

    void letterLayout() {
        Fakes& f = resetAll();
        S.Lettertitle = "Letter to a hotel";
        S.Lettertext = "Dear Sir,\r\nI stayed at your hotel.\r\n";
        S.Studentname = "  Ann Smith ";
        // Expected events: bold Arial 12, three blank lines and the title, then bold off and two
        // blank lines. Next come the text lines, with an empty line for the final CR-LF. Last,
        // three blank lines and the name in bold, one more blank line, and end.
        QVERIFY(Printletter());
        QCOMPARE(f.printer->events,
                 QStringList({"font Arial 12 bold", "line: ", "line: ", "line: ", "line: Letter to a hotel",
                              "bold off", "line: ", "line: ", "line: Dear Sir,", "line: I stayed at your hotel.",
                              "line: ", "bold on", "line: ", "line: ", "line: ", "line:   Ann Smith ", "bold off",
                              "line: ", "end"}));
        // Printletter leaves S.Linelength at 83, the width every wrap expectation in this file
        // uses.
        QCOMPARE(S.Linelength, 83);
        // The shared strings are printed, not changed.
        QCOMPARE(S.Lettertext, QString("Dear Sir,\r\nI stayed at your hotel.\r\n"));
        // The name reaches the printer with its leading and trailing blanks, unlike text lines,
        // whose trailing blanks are trimmed.
        QCOMPARE(S.Studentname, QString("  Ann Smith "));
    }

    void compositionLayout() {
        Fakes& f = resetAll();
        S.Comptasktitle = "A narrative";
        S.Comptext = "It was late.";
        S.Studentname = "Ann";
        // Same shape as the letter, but with two blank lines before the title instead of three.
        QVERIFY(Printcomp());
        QCOMPARE(f.printer->events,
                 QStringList({"font Arial 12 bold", "line: ", "line: ", "line: A narrative", "bold off", "line: ",
                              "line: ", "line: It was late.", "line: ", "bold on", "line: ", "line: ", "line: Ann",
                              "bold off", "line: ", "end"}));
    }

    void printerFailure() {
        S.Lettertitle = "Title";
        S.Lettertext = "Text";
        // No printer at all, a failing one, one that fails part-way, one that throws:
        // a failure reported, never an exception.
        services().printer.reset();
        // With no printer at all, both the whole letter and the set-up alone report false.
        QVERIFY(!Printletter());
        QVERIFY(!Printsetup());
        // installFakes puts a printer back; setting failing makes every one of its lines fail.
        installFakes().printer->failing = true;
        QVERIFY(!Printcomp());

        auto partway = std::make_shared<FailingAfter>(4);
        services().printer = partway;
        // The letter's first four lines are the three blank lines and the title. The fifth, after
        // bold off, is the first that fails.
        QVERIFY(!Printletter());
        QCOMPARE(partway->lines().size(), 4);
        QCOMPARE(partway->events.last(), QString("end"));   // ended once, to free the printer
        QCOMPARE(partway->events.count("end"), 1);

        // A throwing printer must still give false, both for a whole letter and for a title entry
        // alone.
        services().printer = std::make_shared<ThrowingPrinter>();
        QVERIFY(!Printletter());
        QVERIFY(!Printtitletext("a b"));
    }

    void titlesChain_data() {
        const QString words = "(Your answer should be between 120 and 180 words.)";
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("lines");
        // A short piece is still cut at its last blank. This 66-character entry ends in a blank,
        // so its line keeps 65 characters, three of them trailing blanks. An empty line follows
        // for the empty remainder.
        QTest::newRow("standard short entry") << "1. A storm  " + words + "    "
                                              << QStringList{"1. A storm  " + words + "   ", ""};
        QTest::newRow("empty position") << "3.     " + words + "    " << QStringList{"3.     " + words + "   ", ""};
        // The last blank within 83 comes right after "never", at 80, so the first line has 79
        // characters. The second line is also 79, and the rest is printed with its trailing
        // blanks.
        QTest::newRow("standard long entry")
            << "2. Your school magazine has asked for a story that ends with the words: I never saw him "
               "again. Use at least two characters.  " + words + "    "
            << QStringList{"2. Your school magazine has asked for a story that ends with the words: I never",
                           "saw him again. Use at least two characters.  (Your answer should be between 120",
                           "and 180 words.)    "};
        // The remainder after the CR keeps its line feed, which is printed at the start of the
        // second line.
        QTest::newRow("short piece cut at its blank") << "Title\r\nSecond part here"
                                                      << QStringList{"Title", "\nSecond part", "here"};
        // Nothing to cut at: printed whole when short, cut hard at 83 when long.
        QTest::newRow("single word") << "Word" << QStringList{"Word"};
        QTest::newRow("lone line feed") << "a b\r\n\r\nc" << QStringList{"a", "b", "\n", "\nc"};
        // Unlike a letter text, a title with no break gets no empty line after its last piece.
        QTest::newRow("long without blank") << q100 << QStringList{QString(83, 'q'), QString(17, 'q')};
    }
    void titlesChain() {
        QFETCH(QString, entry);
        QFETCH(QStringList, lines);
        Fakes& f = resetAll();
        // Printsetup runs first and its events are then cleared, so only the entry's own lines are
        // compared.
        QVERIFY(Printsetup());
        f.printer->events.clear();
        QVERIFY(Printtitletext(entry));
        QCOMPARE(f.printer->lines(), lines);
        QVERIFY(!f.printer->events.contains("end"));   // the caller ends the list
    }

    // A real printout through Qt, into a PDF file.
    void letterToPdf() {
        FixtureDir dir;
        auto printer = std::make_shared<QtPrinter>();
        // Sends the printout to a PDF file in the fixture folder instead of to a device.
        printer->setOutputPdf(dir.path() + "letter.pdf");
        services().printer = printer;
        S.Lettertitle = "You have seen an advertisement for a summer job at a holiday camp. Write a letter "
                        "asking for more information.";
        S.Lettertext = "Dear Sir or Madam,\r\n\r\nI am writing to ask about the summer job at your camp that "
                       "I saw advertised in last Saturday\u2019s newspaper. I would like to know how many hours a "
                       "day I would work and whether meals are included.\r\n\r\nYours faithfully,\r\n";
        S.Studentname = "Ann Smith";
        QVERIFY(Printletter());
        QFile pdf(dir.path() + "letter.pdf");
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.size() > 1000);
        // A PDF file begins with the bytes %PDF-. The size check before it asks for more than an
        // empty document.
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(printer->writtenFiles(), QStringList{dir.path() + "letter.pdf"});
    }
};

QTEST_MAIN(TestLinePrinting)
#include "tst_lineprinting.moc"
