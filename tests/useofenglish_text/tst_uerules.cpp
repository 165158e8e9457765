// Pure rules of the Use of English text exercises: cleaning, marking and
// bands of the text checker, the split of answer fields and items, the
// shuffle tables and the error-correction passage reader.
#include "useofenglish_text/UeFields.h"
#include "useofenglish_text/UeMarking.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace UeMarking;
using namespace UeFields;

namespace {
// Arrays holds every array that mark reads or writes, default-filled, so each test sets only the
// slots it needs.
struct Arrays {
    Arr<QString, 20> answers{}, keys{}, matched{};
    // A question's alternatives sit in positions 1 to 4 of its row.
    std::array<Arr<QString, 4>, 21> alternatives{};
    Arr<bool, 20> marked{};
    // This call forwards to mark with exercise type extype and question count n. It may rewrite
    // answers and keys in place, and it fills marked and matched.
    Result mark(int extype, int n) { return UeMarking::mark(extype, n, answers, keys, alternatives, marked, matched); }
};
}   // namespace

class TestUeRules : public QObject {
    Q_OBJECT
private slots:
    // Among the 15-item rows, 11 scores band 4 and 7 scores band 6, which makes 12 and 8 the lower
    // edges of bands 3 and 5. The 10-item rows check the same cut-offs at a smaller count.
    void bands_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("band");
        // N = 15: the edges of every band.
        QTest::newRow("15/15") << 15 << 15 << 1;
        QTest::newRow("14/15") << 15 << 14 << 2;
        QTest::newRow("12/15") << 15 << 12 << 3;
        QTest::newRow("9/15") << 15 << 9 << 4;
        QTest::newRow("8/15") << 15 << 8 << 5;
        QTest::newRow("5/15") << 15 << 5 << 6;
        QTest::newRow("4/15") << 15 << 4 << 7;
        QTest::newRow("11/15 below a good pass") << 15 << 11 << 4;
        QTest::newRow("7/15 below borderline") << 15 << 7 << 6;
        // N = 10 (word formation).
        QTest::newRow("8/10") << 10 << 8 << 3;
        QTest::newRow("5/10") << 10 << 5 << 5;
        QTest::newRow("3/10") << 10 << 3 << 6;
        QTest::newRow("2/10") << 10 << 2 << 7;
        // N = 13 and 12: t74 of 13 is 9 (9.62 truncated), of 12 is 8.
        QTest::newRow("10/13") << 13 << 10 << 3;
        QTest::newRow("9/13") << 13 << 9 << 4;
        QTest::newRow("9/12") << 12 << 9 << 3;
        QTest::newRow("6/12") << 12 << 6 << 5;
    }
    void bands() {
        QFETCH(int, n);
        QFETCH(int, score);
        QFETCH(int, band);
        QCOMPARE(UeMarking::band(score, n), band);
    }

    // Answers have runs of spaces collapsed and commas removed, while keys only lose their commas;
    // neither side is trimmed. That is why a double space in the key never matches, and why any
    // leading or trailing blank fails.
    void cleaning_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("right");
        QTest::newRow("runs of spaces and a comma") << "in  spite, of" << "in spite of" << true;
        QTest::newRow("comma in the key") << "in spite of" << "in spite, of" << true;
        QTest::newRow("case") << "WENT" << "went" << true;
        QTest::newRow("leading blank is not trimmed") << " went" << "went" << false;
        QTest::newRow("trailing blank is not trimmed") << "went " << "went" << false;
        QTest::newRow("key keeps its double space") << "in spite of" << "in  spite of" << false;
        QTest::newRow("other word") << "go" << "went" << false;
    }
    void cleaning() {
        QFETCH(QString, answer);
        QFETCH(QString, key);
        QFETCH(bool, right);
        Arrays a;
        a.answers[1] = answer;
        a.keys[1] = key;
        // This is type 6 with a single item, so the score is 0 or 1, and the mark must agree with
        // it.
        QCOMPARE(a.mark(6, 1).score, right ? 1 : 0);
        QCOMPARE(a.marked[1], right);
    }

    void cleaningRoutines() {
        QString s = QStringLiteral("a    b  c, d,,e ");
        // Doublespaces collapses runs of spaces but keeps commas and the trailing blank.
        Doublespaces(s);
        QCOMPARE(s, QStringLiteral("a b c, d,,e "));
        // Nocommas drops every comma, so "d,,e" becomes "de".
        Nocommas(s);
        QCOMPARE(s, QStringLiteral("a b c de "));
        QString k = QStringLiteral("x,  y");
        // Cleancorrect drops commas but keeps the double space.
        Cleancorrect(k);
        QCOMPARE(k, QStringLiteral("x  y"));
    }

    // Open cloze: answers against the accepted words as stored.
    void multianswer_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("matched");
        QTest::newRow("second word, other case") << "which/that//" << "THAT" << true << "that";
        QTest::newRow("empty box against empty slots") << "which/that//" << "" << false << "old";
        QTest::newRow("another word") << "which/that//" << "who" << false << "old";
        QTest::newRow("last equal slot kept") << "so/This/this/" << "THIS" << true << "this";
        QTest::newRow("double space cleaned") << "in spite of///" << "in  spite of" << true << "in spite of";
    }
    void multianswer() {
        QFETCH(QString, field);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QFETCH(QString, matched);
        Arrays a;
        const auto parts = splitSlots(field);
        for (int j = 0; j < 4; ++j) a.alternatives[1][j + 1] = parts[j];
        a.answers[1] = answer;
        a.matched[1] = QStringLiteral("old");
        // The key is cleaned even for type 7: its comma goes, giving "stale key".
        a.keys[1] = QStringLiteral("stale, key");   // cleaned, never compared
        const Result r = a.mark(7, 1);
        QCOMPARE(r.score, right ? 1 : 0);
        QCOMPARE(a.marked[1], right);
        QCOMPARE(a.matched[1], matched);
        QCOMPARE(a.keys[1], QStringLiteral("stale key"));
    }

    // Error correction: a tick is "", an untouched line "***".
    void singleanswerTicks() {
        Arrays a;
        a.answers[1] = "";      a.keys[1] = "";      // ticked, correct line
        a.answers[2] = "***";   a.keys[2] = "";      // untouched, correct line
        a.answers[3] = "";      a.keys[3] = "the";   // ticked, line with an extra word
        a.answers[4] = "the";   a.keys[4] = "the";
        a.marked[5] = true;                          // above n: left alone
        const Result r = a.mark(9, 4);
        QCOMPARE(r.score, 2);
        QCOMPARE(a.marked[1], true);
        QCOMPARE(a.marked[2], false);
        QCOMPARE(a.marked[3], false);
        QCOMPARE(a.marked[4], true);
        QCOMPARE(a.marked[5], true);
    }

    // The first mark cleans the answers in place, so the second starts from "in spite of" and must
    // give the same score, band and arrays. Item 4 ("" against "") is right, and "a,b" loses its
    // comma to match "ab".
    void secondCheckGivesTheSameResult() {
        Arrays a;
        const QStringList answers{"in  spite, of", "Went", " gone", "", "a,b"};
        const QStringList keys{"in spite of", "went", "gone", "", "ab"};
        for (int k = 1; k <= 5; ++k) {
            a.answers[k] = answers[k - 1];
            a.keys[k] = keys[k - 1];
        }
        const Result first = a.mark(10, 5);
        const auto answersAfter = a.answers;
        const auto keysAfter = a.keys;
        const auto marksAfter = a.marked;
        const Result second = a.mark(10, 5);
        QCOMPARE(first.score, 4);   // only " gone" is wrong
        QCOMPARE(second.score, first.score);
        QCOMPARE(second.band, first.band);
        QCOMPARE(a.answers, answersAfter);
        QCOMPARE(a.keys, keysAfter);
        QCOMPARE(a.marked, marksAfter);
        QCOMPARE(a.answers[1], QStringLiteral("in spite of"));
    }

    // splitSlots always returns four slots cut at bars. Surplus bars stay in slot 4, blanks are
    // kept, and a field beginning "///" gives four empty slots.
    void splits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("three options") << "key/a/b/" << QStringList{"key", "a", "b", ""};
        QTest::newRow("four options") << "went/go/gone/going" << QStringList{"went", "go", "gone", "going"};
        QTest::newRow("empty") << "" << QStringList{"", "", "", ""};
        QTest::newRow("absent gap") << "///" << QStringList{"", "", "", ""};
        QTest::newRow("begins with ///") << "///x" << QStringList{"", "", "", ""};
        QTest::newRow("surplus bars stay in slot 4") << "a/b/c/d/e" << QStringList{"a", "b", "c", "d/e"};
        QTest::newRow("one word, one answer") << "which/that//" << QStringList{"which", "that", "", ""};
        QTest::newRow("two bars") << "a/b/c" << QStringList{"a", "b", "c", ""};
        QTest::newRow("one bar") << "a/b" << QStringList{"a", "b", "", ""};
        QTest::newRow("no bar") << "word" << QStringList{"word", "", "", ""};
        QTest::newRow("blanks kept") << "a / b/c/" << QStringList{"a ", " b", "c", ""};
    }
    void splits() {
        QFETCH(QString, field);
        QFETCH(QStringList, parts);
        const auto got = splitSlots(field);
        QCOMPARE((QStringList{got[0], got[1], got[2], got[3]}), parts);
    }

    // splitItem cuts at the first bar and always overwrites both outputs. With no bar it returns
    // false and leaves both empty; an empty item returns true.
    void items_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("answer");
        QTest::newRow("plain") << "CREATE/creativity" << true << "CREATE" << "creativity";
        QTest::newRow("further bars in the answer") << "A/b/c" << true << "A" << "b/c";
        QTest::newRow("empty item") << "" << true << "" << "";
        QTest::newRow("no bar") << "CREATE" << false << "" << "";
    }
    void items() {
        QFETCH(QString, item);
        QFETCH(bool, ok);
        QFETCH(QString, word);
        QFETCH(QString, answer);
        QString w = "x", a = "y";
        QCOMPARE(splitItem(item, w, a), ok);
        QCOMPARE(w, word);
        QCOMPARE(a, answer);
    }

    // Over the twelve rows each slot stands three times at each of four
    // positions; with three options each order comes twice and slot 4 stays.
    void shuffleTables() {
        // fourAt[d][q] counts how often slot d lands at position q. 12 rows times 4 positions fill
        // 16 cells, 3 each.
        int fourAt[5][5] = {};
        QMap<QString, int> threeOrders;
        for (int r = 1; r <= 12; ++r) {
            const auto four = scrambleRow(r, 4);
            QCOMPARE(QSet<int>({four[0], four[1], four[2], four[3]}).size(), 4);
            for (int q = 0; q < 4; ++q) ++fourAt[four[q]][q + 1];
            const auto three = scrambleRow(r, 3);
            QCOMPARE(three[3], 4);
            // For three options there are 6 possible orders, each expected twice across the 12
            // rows.
            ++threeOrders[QStringLiteral("%1%2%3").arg(three[0]).arg(three[1]).arg(three[2])];
        }
        for (int d = 1; d <= 4; ++d)
            for (int q = 1; q <= 4; ++q) QCOMPARE(fourAt[d][q], 3);
        QCOMPARE(threeOrders.size(), 6);
        for (int n : threeOrders) QCOMPARE(n, 2);
    }

    void shuffleExample() {
        const auto parts = splitSlots(QStringLiteral("went/go/gone/going"));
        // Row 4 for four options is 4, 1, 2, 3, so the options show as going, went, go, gone.
        const auto row = scrambleRow(4, 4);
        QStringList shown;
        for (int q = 0; q < 4; ++q) shown << parts[row[q] - 1];
        QCOMPARE(shown, (QStringList{"going", "went", "go", "gone"}));
    }

    void drawRows() {
        // drawRow maps a fraction in [0, 1) to a row from 1 to 12 as the whole part of the
        // fraction times 12, plus 1. For example, 0.25 × 12 = 3 gives row 4, and 0.0833 × 12 =
        // 0.9996 still gives row 1.
        QCOMPARE(drawRow(0.0), 1);
        QCOMPARE(drawRow(0.0833), 1);
        QCOMPARE(drawRow(0.25), 4);
        QCOMPARE(drawRow(0.9999), 12);
    }

    void passageReader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("rows");   // rows 1..3 and 5 as shown
        // Lines from blankFrom onward are written empty but keep their line end.
        auto lines = [](int n, const char* end, int blankFrom = 99) {
            QByteArray b;
            for (int k = 1; k <= n; ++k) b += (k >= blankFrom ? QByteArray() : "line " + QByteArray::number(k)) + end;
            return b;
        };
        const QStringList first{"1. line 1", "2. line 2", "3. line 3", "5. line 5"};
        QTest::newRow("15 lines CR LF") << lines(15, "\r\n") << true << 15 << first;
        QTest::newRow("CR only") << lines(15, "\r") << true << 15 << first;
        QTest::newRow("LF only") << lines(15, "\n") << true << 15 << first;
        QTest::newRow("no end on the last line") << lines(15, "\r\n").chopped(2) << true << 15 << first;
        // Trailing blank lines do not count as questions, so the count is 13. A blank or
        // spaces-only line inside the passage keeps its row, shown empty.
        QTest::newRow("14 and 15 blank") << lines(15, "\r\n", 14) << true << 13 << first;
        QTest::newRow("13 lines") << lines(13, "\r\n") << true << 13 << first;
        QByteArray blank5 = lines(15, "\r\n");
        blank5.replace("line 5\r\n", "\r\n");
        QTest::newRow("blank line 5 keeps its row") << blank5 << true << 15
                                                    << QStringList{"1. line 1", "2. line 2", "3. line 3", ""};
        QByteArray spaces5 = lines(15, "\r\n");
        spaces5.replace("line 5\r\n", "   \r\n");
        QTest::newRow("spaces only is blank") << spaces5 << true << 15
                                              << QStringList{"1. line 1", "2. line 2", "3. line 3", ""};
        QByteArray lead = lines(15, "\r\n");
        lead.replace("line 2\r\n", "  line 2  \r\n");
        QTest::newRow("line untrimmed") << lead << true << 15
                                        << QStringList{"1. line 1", "2.   line 2  ", "3. line 3", "5. line 5"};
        QTest::newRow("20 lines") << lines(20, "\r\n") << true << 15 << first;
        // The line limit is 20. A 21st line fails the read even when it is blank.
        QTest::newRow("21 lines") << lines(21, "\r\n") << false << 0 << QStringList{};
        QTest::newRow("21st line blank") << lines(21, "\r\n", 21) << false << 0 << QStringList{};
    }
    void passageReader() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(int, questions);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QStringList lines;
        QCOMPARE(readPassage(path, lines), ok);
        // After a failed read there are no rows to check.
        if (!ok) return;
        const PassageRows r = passageRows(lines);
        QCOMPARE(r.questions, questions);
        QCOMPARE((QStringList{r.text[1], r.text[2], r.text[3], r.text[5]}), rows);
        // A row is shown exactly when its number is within the question count.
        for (int k = 1; k <= 15; ++k) QCOMPARE(r.shown[k], k <= questions);
    }

    void blankRowInsideTheLastFiveStays() {
        QStringList lines;
        for (int k = 1; k <= 15; ++k) lines << (k == 12 ? QString() : QStringLiteral("w"));
        const PassageRows r = passageRows(lines);
        QCOMPARE(r.questions, 15);
        QVERIFY(r.shown[12]);
        QCOMPARE(r.text[12], QString());
        QCOMPARE(r.text[13], QStringLiteral("13. w"));
    }

    // A missing file, a folder and a named pipe are all unreadable passages, at once.
    void unreadablePassages() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
        // mkfifo creates a named pipe. Opening a pipe could block, and the test expects
        // readPassage to return at once.
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QStringList lines{"kept"};
        QVERIFY(!readPassage(dir.filePath(QStringLiteral("none.txt")), lines));
        QVERIFY(!readPassage(dir.path(), lines));
        QVERIFY(!readPassage(pipe, lines));
        // Every failed read leaves the caller's list as it was.
        QCOMPARE(lines, QStringList{"kept"});
    }
};

// These rules need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestUeRules)
#include "tst_uerules.moc"
