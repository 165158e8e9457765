// The writing help pages, the sample compositions and the first two Writing
// test papers as packed into the data folder: every name the screens build
// exists with its exact case, the samples are as long as their comments say,
// and both parts of tests 1 and 2 open without an error.
#include "TestSupport.h"
#include "WritingFixture.h"
#include "core/startup.h"
#include "platform/RichTextBox.h"
#include "writing/compsamples.h"
#include "writing/seecomptitlex.h"
#include "writing/showleta.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace writingfixture;

namespace {
// Index 0 is never reached by the loops, which run the type from 1 to 7, so a key's tens digit
// picks its type directly: 5 gives "dis".
const char* types[] = {"", "leta", "nar", "art", "rep", "dis", "letb", "book"};

// Gives an empty string when the file does not load, so a missing or unreadable file fails the
// isEmpty and contains checks made on the result.
QString plainText(const QString& path) {
    RichTextBox box;
    return box.LoadFile(path) ? box.toPlainText() : QString();
}
// Counts runs of text between whitespace: "a  b\nc" gives 3. Empty text gives 0 because empty
// parts are skipped.
int words(const QString& text) {
    return int(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
}
}

class WritingHelpContentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startDir = QDir::currentPath(); }
    // testPapersOpen and screenshots change the working directory, so each row puts the starting
    // one back before the next row runs.
    void cleanup() {
        QDir::setCurrent(startDir);
        resetAll();
    }

    void helpPages();
    void sampleFiles();
    void sampleLengths_data();
    void sampleLengths();
    void whatTheCommentsSay();
    void testPapersOpen_data();
    void testPapersOpen();
    void screenshots();

private:
    QString startDir;
};

// Each of the nine help stems needs an RTF that loads with text and a .txt twin of more than five
// lines. The twin is split only on '\n', so a trailing '\r' counts toward the 91-byte limit.
void WritingHelpContentTest::helpPages() {
    const QString data = sampleDataDir();
    for (const char* stem : {"helpcomp", "helpleta", "helpnar", "helpart", "helprep", "helpdis", "helpletb",
                             "helpbook", "helpwrite"}) {
        QVERIFY2(!plainText(data + stem + ".rtf").isEmpty(), stem);
        QFile twin(data + stem + ".txt");
        QVERIFY2(twin.open(QIODevice::ReadOnly), stem);
        const QList<QByteArray> lines = twin.readAll().split('\n');
        QVERIFY2(lines.size() > 5, stem);
        // Printed as they stand: no line wider than the printed page.
        for (const QByteArray& line : lines) QVERIFY2(line.size() <= 91, stem);
    }
    // The writing help must quote the word don't in straight double quotes.
    QVERIFY(plainText(data + "helpwrite.rtf").contains("\"don't\""));
}

// Names are built as "Sample", then the type, then the number: t=2, n=3 gives "Samplenar3.rtf", 21
// files in all.
void WritingHelpContentTest::sampleFiles() {
    const QString data = sampleDataDir();
    QVERIFY(plainText(data + "letasample.rtf").contains("Sam"));
    for (int t = 1; t <= 7; ++t)
        for (int n = 1; n <= 3; ++n) {
            const QString name = QString("Sample%1%2.rtf").arg(types[t]).arg(n);
            QVERIFY2(QFileInfo(data + name).fileName() == name && QFile::exists(data + name), qPrintable(name));
        }
    // The same name spelled in lower case must not be found in the data folder.
    QVERIFY(!QFile::exists(data + "samplenar1.rtf"));
}

void WritingHelpContentTest::sampleLengths_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    // The keys are type*10+number. Most samples must have 120 to 180 words. Keys 11, 61 and 62 are
    // capped at 130, key 13 must have 181 to 190, and keys 21 and 23 must have 150 to 170.
    const QList<int> overMinimum = {11, 61, 62}, aboutOneSixty = {21, 23};
    for (int t = 1; t <= 7; ++t)
        for (int n = 1; n <= 3; ++n) {
            const int key = t * 10 + n;
            int least = 120, most = 180;
            if (overMinimum.contains(key)) most = 130;
            else if (key == 13) least = 181, most = 190;
            else if (aboutOneSixty.contains(key)) least = 150, most = 170;
            // Rows are tagged by key, so a failing row names its sample, e.g. "62".
            QTest::addRow("%d", key) << key << least << most;
        }
}

void WritingHelpContentTest::sampleLengths() {
    QFETCH(int, key);
    QFETCH(int, least);
    QFETCH(int, most);
    // The key is split back into type and number: 62 gives "letb" and 2, so the file is
    // "Sampleletb2.rtf".
    const QString text = plainText(sampleDataDir() + QString("Sample%1%2.rtf").arg(types[key / 10]).arg(key % 10));
    const int n = words(text);
    // A lower bound of 120 is strict and the others are inclusive. Key 11 passes with 121 to 130
    // words, key 13 with 181 to 190. The failure message is the counted number.
    QVERIFY2(n >= least + (least == 120 ? 1 : 0) && n <= most, qPrintable(QString::number(n)));
}

void WritingHelpContentTest::whatTheCommentsSay() {
    const QString data = sampleDataDir();
    auto sample = [&](int key) { return plainText(data + QString("Sample%1%2.rtf").arg(types[key / 10]).arg(key % 10)); };
    QVERIFY(sample(11).contains("P.S."));
    QVERIFY(sample(31).count("When I was a child") >= 4);
    QVERIFY(sample(31).count("Now ") >= 4);
    // All three narrative samples share this sentence.
    for (int key : {21, 22, 23}) QVERIFY(sample(key).contains("I could hear someone calling for help."));
    // 21: the first paragraph, about 70 words, only decides to go to the door.
    QVERIFY(qAbs(words(sample(21).section('\n', 0, 0)) - 70) <= 10);
    QVERIFY(sample(52).contains("definitely by car") && sample(52).contains("hate travelling by car"));
    QVERIFY(sample(63).startsWith("Dear Sir"));
    for (int key : {71, 72}) QVERIFY(sample(key).contains("Boxer"));
    for (int key : {71, 72, 73}) QVERIFY(sample(key).contains("Animal Farm"));
}

void WritingHelpContentTest::testPapersOpen_data() {
    QTest::addColumn<int>("test");
    QTest::newRow("test 1") << 1;
    QTest::newRow("test 2") << 2;
}

// Goes through the screens a student uses to open a paper: Intro, Examtype, Examnumber and
// Examsection. "Label1" or "Label2" on Examnumber picks the test.
void WritingHelpContentTest::testPapersOpen() {
    QFETCH(int, test);
    Fakes& fakes = resetAll();
    // The working directory must be the data folder before startSystem; cleanup restores it
    // afterwards.
    QDir::setCurrent(sampleDataDir());
    startSystem();
    click(child("Intro", "lblTest"));
    click(child("Examtype", "Label2"));
    click(child("Examnumber", QString("Label%1").arg(test)));
    click(child("Examsection", "Label2"));
    auto* task = qobject_cast<showleta*>(Screens::find("showleta"));
    QVERIFY(task && !task->loadFailed());
    // S.Titles is indexed by the test number here.
    QVERIFY(!S.Titles[test].isEmpty());
    click(child("showleta", "Quit"));
    // After the letter task is quit, Label4 opens the composition paper, whose topics are numbered
    // 2 to 5.
    click(child("Examsection", "Label4"));
    auto* paper = qobject_cast<seecomptitlex*>(Screens::find("seecomptitlex"));
    QVERIFY(paper && !paper->loadFailed());
    const QString topics = paper->RichTextBox1->toPlainText();
    for (int k = 2; k <= 5; ++k) QVERIFY(topics.contains(QString("%1. ").arg(k)));
    // Exactly four topics carry the word-range note, one for each of questions 2 to 5.
    QCOMPARE(topics.count("(Your answer should be between 120 and 180 words.)"), 4);
    QVERIFY(topics.contains("The book you have read"));
    // The fake beeper must not have sounded anywhere on the path.
    QCOMPARE(fakes.beeper->count, 0);
}

// The screens as a student sees them, at the design size and twice it.
void WritingHelpContentTest::screenshots() {
    const QString out = qEnvironmentVariable("WRITINGSHOTS");
    // Without WRITINGSHOTS the test is skipped rather than failed.
    if (out.isEmpty()) QSKIP("set WRITINGSHOTS=/some/folder to take the screenshots");
    QDir().mkpath(out);
    auto shoot = [&](const QString& screen, const QString& name) {
        Screen* s = Screens::find(screen);
        QVERIFY2(s, qPrintable(screen));
        // Each screen is saved twice as name-width.png: a design width of 640 gives name-640.png
        // and name-1280.png.
        for (QSize size : {s->designSize(), s->designSize() * 2}) {
            s->resize(size);
            QVERIFY(s->grab().save(QString("%1/%2-%3.png").arg(out, name).arg(size.width())));
        }
        // The screen goes back to its design size before the next click reaches it.
        s->resize(s->designSize());
    };
    resetAll();
    QDir::setCurrent(sampleDataDir());
    startSystem();
    click(child("Intro", "lblAbout"));
    click(child("info", "Label5"));
    click(child("infocomp", "Label5"));
    shoot("infocomp", "infocomp");
    click(child("infocomp", "Label10"));
    // The hover comes before the shot so the picture shows the report entry lit.
    hover(child("compoptionsample", "lblrep"));
    shoot("compoptionsample", "compoptionsample");
    click(child("compoptionsample", "lblrep"));
    click(child("compsamples", "Following"));
    hover(child("compsamples", "lblBorder"));
    shoot("compsamples", "compsamples-ungraded");
    click(child("compsamples", "lblFail"));
    shoot("compsamples", "compsamples-graded");
    click(child("compsamples", "Quit"));
    click(child("compoptionsample", "lblleta"));
    click(child("compsamples", "lblBorder"));
    shoot("compsamples", "compsamples-letter");
    // A fresh start for the test-paper path. The working directory is still the data folder set
    // earlier.
    resetAll();
    startSystem();
    click(child("Intro", "lblTest"));
    click(child("Examtype", "Label2"));
    click(child("Examnumber", "Label1"));
    click(child("Examsection", "Label4"));
    shoot("seecomptitlex", "seecomptitlex");
    click(child("seecomptitlex", "Quit"));
    // imgSave on Examsection leads to Examsave, which is shot last.
    click(child("Examsection", "imgSave"));
    shoot("Examsave", "Examsave");
}

QTEST_MAIN(WritingHelpContentTest)
#include "tst_writinghelpcontent.moc"
