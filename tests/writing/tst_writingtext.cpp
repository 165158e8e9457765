// The pure rules of the writing editors: the word count, the line breaks at
// the answer box, and the saved answer file with its two layouts, its two
// forms (the code page, or UTF-8 for a letter the page lacks), its failures
// (a full disk, a name that is no regular file) and the saved flag.
#include "WritingFixture.h"
#include "platform/Cp1252.h"
#include "writing/AnswerFile.h"
#include "writing/Wordcount.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace writingfixture;

class WritingTextTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fakes = &resetAll(); }

    void wordcount_data();
    void wordcount();
    void breaks_data();
    void breaks();
    void layouts_data();
    void layouts();
    void everyLetterKept_data();
    void everyLetterKept();
    void replacesAndKeepsTheName();
    void onlyAWrittenFileSetsTheFlag();
    void failedSave_data();
    void failedSave();
    void savesThroughALink();

private:
    Fakes* fakes = nullptr;
};

// The rows fix the counting rules. Runs of blanks count once. Each "n't", "'ll", "'m", "'ve",
// "'re" and "'d" adds one word. Lower-case "it's", "he's" and "she's" add one, but "He's" and the
// "It's" at the start do not.
void WritingTextTest::wordcount_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   " << 0;
    QTest::newRow("one word") << "Hello" << 1;
    QTest::newRow("two blanks") << "Hello  world" << 2;
    QTest::newRow("three blanks") << "Hello   world" << 2;
    QTest::newRow("n't") << "I don't know." << 4;
    QTest::newRow("it's twice, one at the start") << "It's late and it's dark" << 6;
    // A line break separates words only after a full stop: "Sir,\r\nI" is one word and
    // "one\r\ntwo" counts 1, while "ends.\r\nNext" counts 2.
    QTest::newRow("words across a break") << "Dear Sir,\r\nI am writing" << 4;
    QTest::newRow("full stop at a break") << "It ends.\r\nNext line" << 4;
    // One trailing break is dropped before counting, so "It ends.\r\n" counts 2. A second break
    // stays and counts one more, and a lone break counts 1.
    QTest::newRow("one trailing break removed") << "It ends.\r\n" << 2;
    QTest::newRow("two trailing breaks") << "It ends.\r\n\r\n" << 3;
    QTest::newRow("a single break") << "\r\n" << 1;
    QTest::newRow("apostrophe d anywhere") << "'dear' friend" << 3;
    QTest::newRow("two n't") << "won't can't" << 4;
    QTest::newRow("blank before a removed break") << "end \r\n" << 2;
    QTest::newRow("'ll 'm 've 're") << "I'll I'm we've they're" << 8;
    QTest::newRow("he's she's, lower case only") << "so he's and she's but He's" << 8;
    QTest::newRow("no blank, not after a stop") << "one\r\ntwo" << 1;
}

void WritingTextTest::wordcount() {
    QFETCH(QString, answer);
    QFETCH(int, count);
    QCOMPARE(Wordcount(answer), count);
}

void WritingTextTest::breaks_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shared");
    // The box form breaks with LF and the shared form with CR LF. A lone CR also becomes CR LF,
    // and a pasted CR LF stays a single break.
    QTest::newRow("enter") << "a\nb" << "a\r\nb";
    QTest::newRow("pasted CR LF stays one break") << "a\r\nb" << "a\r\nb";
    QTest::newRow("lone CR") << "a\rb" << "a\r\nb";
    QTest::newRow("two enters") << "a\n\n" << "a\r\n\r\n";
    QTest::newRow("none") << "abc" << "abc";
}

void WritingTextTest::breaks() {
    QFETCH(QString, box);
    QFETCH(QString, shared);
    QCOMPARE(toSharedBreaks(box), shared);
    // A round trip through the box form returns the shared text unchanged, and the box form never
    // holds a CR.
    QCOMPARE(toSharedBreaks(toBoxBreaks(shared)), shared);
    QVERIFY(!toBoxBreaks(shared).contains(QLatin1Char('\r')));
}

void WritingTextTest::layouts_data() {
    QTest::addColumn<bool>("letter");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // Ten lines for three of text: blank, heading, blank, blank, the three lines, blank, name,
    // blank.
    QTest::newRow("letter of three lines: ten lines")
        << true << "Task  Note " << "One\r\nTwo\r\nThree" << "Ann"
        << QByteArray(" \r\nTask  Note \r\n \r\n \r\nOne\r\nTwo\r\nThree\r\n \r\nAnn\r\n \r\n");
    // The text's own trailing break is kept and the layout adds its own, which leaves one empty
    // line before the blanks.
    QTest::newRow("composition ending in a break")
        << false << "C C-note" << "Text\r\n" << "N"
        << QByteArray(" \r\nC C-note\r\n \r\nText\r\n\r\n \r\n \r\nN\r\n \r\n");
    // Empty text and name give empty lines, not lines of a single space.
    QTest::newRow("empty text and name") << true << "H" << "" << ""
                                         << QByteArray(" \r\nH\r\n \r\n \r\n\r\n \r\n\r\n \r\n");
    QTest::newRow("code page: right quote 0x92, e acute, euro")
        << false << QString::fromUtf8("It\u2019s") << QString::fromUtf8("Caf\u00e9 \u20ac5") << "Jos\u00e9"
        << QByteArray(" \r\nIt\x92s\r\n \r\nCaf\xe9 \x80" "5\r\n \r\n \r\nJos\xe9\r\n \r\n");
    // One letter the page lacks puts the whole file, the code-page letters
    // of heading and name too, into UTF-8 after a byte-order mark.
    QTest::newRow("a letter outside the page: all UTF-8 after a mark")
        << false << QString::fromUtf8("It\u2019s") << QString::fromUtf8("\u0141\u00f3d\u017a") << "Jos\u00e9"
        << QByteArray("\xEF\xBB\xBF \r\nIt\xE2\x80\x99s\r\n \r\n\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n \r\n \r\n"
                      "Jos\xC3\xA9\r\n \r\n");
}

void WritingTextTest::layouts() {
    QFETCH(bool, letter);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const AnswerLayout layout = letter ? AnswerLayout::Letter : AnswerLayout::Composition;
    // The bytes built in memory and the file writeAnswerFile writes must be the same.
    QCOMPARE(savedAnswerBytes(layout, heading, text, name), bytes);
    FixtureDir dir;
    QVERIFY(writeAnswerFile(dir.path() + "a.txt", layout, heading, text, name));
    QFile f(dir.path() + "a.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

// Whatever the student typed comes back from the file as typed, through the
// whole save road: read as the code page, or as UTF-8 after the mark.
void WritingTextTest::everyLetterKept_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("plain English") << "Holiday" << "We went to the sea.\r\nIt rained." << "Ann" << false;
    QTest::newRow("code-page letters")
        << QString::fromUtf8("Caf\u00e9 life") << QString::fromUtf8("No\u00ebl paid \u20ac5 \u2013 it\u2019s \u201cfine\u201d")
        << QString::fromUtf8("Ren\u00e9e M\u00fcller") << false;
    QTest::newRow("Polish") << "A day out" << QString::fromUtf8("... the caf\u00e9 in \u0141\u00f3d\u017a ...")
                            << QString::fromUtf8("Micha\u0142") << true;
    QTest::newRow("Greek") << "Travel" << QString::fromUtf8("\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1, friends")
                           << "Eleni" << true;
    QTest::newRow("Cyrillic") << "Travel" << QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442!")
                              << QString::fromUtf8("\u041e\u043b\u044c\u0433\u0430") << true;
    QTest::newRow("beyond the basic plane") << "Music"
                                            << QString::fromUtf8("A clef \U0001D11E and a smile \U0001F600.")
                                            << "Ann" << true;
    QTest::newRow("only the name outside the page")
        << "Holiday" << QString::fromUtf8("It\u2019s a plain text.") << QString::fromUtf8("Micha\u0142") << true;
    QTest::newRow("only the heading outside the page")
        << QString::fromUtf8("Trip to \u0141\u00f3d\u017a") << "A plain text." << "Ann" << true;
}

void WritingTextTest::everyLetterKept() {
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(bool, utf8);
    const QByteArray mark("\xEF\xBB\xBF");
    for (const AnswerLayout layout : {AnswerLayout::Letter, AnswerLayout::Composition}) {
        const bool letter = layout == AnswerLayout::Letter;
        // The expected text follows each layout: a letter has its extra blank line before the
        // text, a composition before the name.
        const QString expected = " \r\n" + heading + "\r\n \r\n" + (letter ? " \r\n" : "") + text + "\r\n \r\n" +
                                 (letter ? "" : " \r\n") + name + "\r\n \r\n";
        FixtureDir dir;
        fakes->savePrompt->answer = dir.path() + "answer.txt";
        // saveAnswer takes the path from the fake prompt; the parent is null here.
        QCOMPARE(saveAnswer(nullptr, layout, heading, text, name), SaveResult::Written);
        QFile f(dir.path() + "answer.txt");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.startsWith(mark), utf8);
        if (utf8) {
            QCOMPARE(QString::fromUtf8(bytes.mid(mark.size())), expected);
        } else {
            QCOMPARE(Cp1252::decode(bytes), expected);
            // In the code-page form every character is one byte, so the file is as long as the
            // text.
            QCOMPARE(bytes.size(), expected.size());   // one byte a letter
        }
    }
}

void WritingTextTest::replacesAndKeepsTheName() {
    FixtureDir dir;
    // A 5000-byte file stands under a name with no extension. The save must replace it whole, add
    // no ".txt", and ask the prompt once.
    dir.write("answer", QByteArray(5000, 'x'));
    fakes->savePrompt->answer = dir.path() + "answer";
    QCOMPARE(saveAnswer(nullptr, AnswerLayout::Composition, "H", "T", "N"), SaveResult::Written);
    QFile f(dir.path() + "answer");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), savedAnswerBytes(AnswerLayout::Composition, "H", "T", "N"));
    QVERIFY(!QFile::exists(dir.path() + "answer.txt"));
    QCOMPARE(fakes->savePrompt->asked, 1);
}

// A cancelled dialog saves nothing: the text is as unsaved as before.
void WritingTextTest::onlyAWrittenFileSetsTheFlag() {
    FixtureDir dir;
    S.Compsaved = false;
    fakes->savePrompt->answer.clear();   // cancelled
    QCOMPARE(saveAnswer(nullptr, AnswerLayout::Letter, "H", "T", "N"), SaveResult::Cancelled);
    QVERIFY(!S.Compsaved);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(fakes->beeper->count, 0);
    // The prompt's lastSaved stays empty on a cancel and holds the path after a written file.
    QVERIFY(fakes->savePrompt->lastSaved.isEmpty());

    fakes->savePrompt->answer = dir.path() + "letter.txt";
    QCOMPARE(saveAnswer(nullptr, AnswerLayout::Letter, "H", "T", "N"), SaveResult::Written);
    QVERIFY(S.Compsaved);
    QVERIFY(QFile::exists(dir.path() + "letter.txt"));
    QCOMPARE(fakes->savePrompt->lastSaved, dir.path() + "letter.txt");
}

namespace {

// What stands under a name, links not followed, with a regular file's bytes
// and a link's target: a failed save must leave it exactly so.
QString standing(const QString& path) {
    // lstat describes a link itself rather than what it leads to. A regular file is given as hex,
    // so any change in its bytes shows in the comparison.
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0) return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode)) return QStringLiteral("pipe");
    if (S_ISCHR(st.st_mode)) return QStringLiteral("device");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("folder");
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QStringLiteral("file ") + QString::fromLatin1(f.readAll().toHex())
                                       : QStringLiteral("unreadable file");
}

QStringList listing(const QString& dir) {
    // Hidden and system entries are listed too, so any entry a failed save leaves beside the
    // target changes the list.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A character device to save onto. The super-user gets a null device of its
// own in the scratch folder, so that a fault cannot replace the system's;
// anyone else cannot replace /dev/null in any case.
QString device(const FixtureDir& dir) {
    if (::geteuid() != 0) return QStringLiteral("/dev/null");
    const QString path = dir.path() + "null";
    // An empty string means mknod failed, and failedSave checks for it before going on.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0 ? path : QString();
}

}   // namespace

// Every way a save can fail ends the same: the message, Compsaved as it was,
// the prompt not told of a save, and whatever stood under the name (and
// beside it) as it stood.
void WritingTextTest::failedSave_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("sizeLimit");   // writes fail past it; -1: no limit
    // Each row is one way to fail: a missing folder, a folder in the way, a write cut short at 10
    // bytes or at 0, a pipe or device, directly or through a link, and a link whose target does
    // not exist.
    QTest::newRow("missing folder") << "missing/answer.txt" << qint64(-1);
    QTest::newRow("onto a folder") << "folder" << qint64(-1);
    QTest::newRow("disk full part way, over an answer") << "answer.txt" << qint64(10);
    QTest::newRow("disk full at once, over an answer") << "answer.txt" << qint64(0);
    QTest::newRow("disk full part way, new file") << "new.txt" << qint64(10);
    QTest::newRow("named pipe") << "pipe" << qint64(-1);
    QTest::newRow("link to a pipe") << "to pipe" << qint64(-1);
    QTest::newRow("device") << "device" << qint64(-1);
    QTest::newRow("link to a device") << "to device" << qint64(-1);
    QTest::newRow("link to nothing") << "to nothing" << qint64(-1);
}

void WritingTextTest::failedSave() {
    QFETCH(QString, target);
    QFETCH(qint64, sizeLimit);
    FixtureDir dir;
    // The whole set of targets is built for every row, so each row sees the same neighbours in the
    // listing.
    QDir(dir.path()).mkdir("folder");
    dir.write("answer.txt", "An answer saved before.\r\n");
    QVERIFY(::mkfifo(QFile::encodeName(dir.path() + "pipe").constData(), 0600) == 0);
    QVERIFY(QFile::link(dir.path() + "pipe", dir.path() + "to pipe"));
    const QString dev = device(dir);
    QVERIFY(!dev.isEmpty());
    QVERIFY(QFile::link(dev, dir.path() + "to device"));
    // The "to nothing" link points at gone.txt, which is never created.
    QVERIFY(QFile::link(dir.path() + "gone.txt", dir.path() + "to nothing"));

    // The "device" row saves onto dev itself, which for an ordinary user is /dev/null, outside the
    // fixture folder.
    const QString path = target == "device" ? dev : dir.path() + target;
    const QString before = standing(path);
    const QStringList beside = listing(dir.path());
    fakes->savePrompt->answer = path;
    S.Compsaved = false;
    QString shown;
    ModalDriver driver([&](Screen* s) {
        // The callback keeps the text of Label1 on each modal screen shown, the message the user
        // would read.
        if (auto* l = s->findChild<QLabel*>("Label1")) shown = l->text();
    });
    SaveResult done = SaveResult::Written;
    {
        // The optional applies the limit only for a row that sets one. It ends with the block, so
        // the checks below run without it.
        std::optional<FileSizeLimit> full;
        if (sizeLimit >= 0) full.emplace(sizeLimit);
        done = saveAnswer(nullptr, AnswerLayout::Letter, "Heading", "A longer letter text", "Name");
    }
    QCOMPARE(done, SaveResult::Failed);
    QVERIFY(!S.Compsaved);
    QCOMPARE(driver.names, QStringList{"Error"});
    QCOMPARE(S.Errortext, QStringLiteral("Error in saving. Check target drive and directory."));
    QCOMPARE(shown, S.Errortext);
    // At least one beep; the check does not fix the count.
    QVERIFY(fakes->beeper->count >= 1);
    QVERIFY(fakes->savePrompt->lastSaved.isEmpty());
    QCOMPARE(standing(path), before);
    QCOMPARE(listing(dir.path()), beside);
}

// A link to a regular file is how many keep their files: the answer goes
// into the file it leads to, and the link stays a link.
void WritingTextTest::savesThroughALink() {
    FixtureDir dir;
    QDir(dir.path()).mkdir("kept");
    dir.write("kept/answer.txt", "An answer saved before.\r\n");
    QVERIFY(QFile::link(dir.path() + "kept/answer.txt", dir.path() + "answer.txt"));
    fakes->savePrompt->answer = dir.path() + "answer.txt";
    // The save goes through the link to kept/answer.txt. The link stays a link and kept holds no
    // entry but answer.txt. The prompt's lastSaved is the path given, not the link's target.
    QCOMPARE(saveAnswer(nullptr, AnswerLayout::Letter, "H", "T", "N"), SaveResult::Written);
    QCOMPARE(standing(dir.path() + "answer.txt"), "link to " + dir.path() + "kept/answer.txt");
    QFile f(dir.path() + "kept/answer.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), savedAnswerBytes(AnswerLayout::Letter, "H", "T", "N"));
    QCOMPARE(listing(dir.path() + "kept"), QStringList{"answer.txt"});
    QCOMPARE(fakes->savePrompt->lastSaved, dir.path() + "answer.txt");
}

QTEST_MAIN(WritingTextTest)
#include "tst_writingtext.moc"
