// The pure rules of the writing editors: the word count, the line breaks at
// the answer box, and the saved answer file with its two layouts, its
// failures and the saved flag.
#include "WritingFixture.h"
#include "writing/AnswerFile.h"
#include "writing/Wordcount.h"

#include <QDir>
#include <QLabel>
#include <QTest>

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
    void replacesAndKeepsTheName();
    void saveAndCancelSetTheFlag();
    void failedSave_data();
    void failedSave();

private:
    Fakes* fakes = nullptr;
};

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
    QTest::newRow("words across a break") << "Dear Sir,\r\nI am writing" << 4;
    QTest::newRow("full stop at a break") << "It ends.\r\nNext line" << 4;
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
    QCOMPARE(toSharedBreaks(toBoxBreaks(shared)), shared);
    QVERIFY(!toBoxBreaks(shared).contains(QLatin1Char('\r')));
}

void WritingTextTest::layouts_data() {
    QTest::addColumn<bool>("letter");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("letter of three lines: ten lines")
        << true << "Task  Note " << "One\r\nTwo\r\nThree" << "Ann"
        << QByteArray(" \r\nTask  Note \r\n \r\n \r\nOne\r\nTwo\r\nThree\r\n \r\nAnn\r\n \r\n");
    QTest::newRow("composition ending in a break")
        << false << "C C-note" << "Text\r\n" << "N"
        << QByteArray(" \r\nC C-note\r\n \r\nText\r\n\r\n \r\n \r\nN\r\n \r\n");
    QTest::newRow("empty text and name") << true << "H" << "" << ""
                                         << QByteArray(" \r\nH\r\n \r\n \r\n\r\n \r\n\r\n \r\n");
    QTest::newRow("right quote is byte 0x92, unknown becomes ?")
        << false << QString::fromUtf8("It\u2019s") << QString::fromUtf8("\u2713 ok") << "Jos\u00e9"
        << QByteArray(" \r\nIt\x92s\r\n \r\n? ok\r\n \r\n \r\nJos\xe9\r\n \r\n");
}

void WritingTextTest::layouts() {
    QFETCH(bool, letter);
    QFETCH(QString, heading);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const AnswerLayout layout = letter ? AnswerLayout::Letter : AnswerLayout::Composition;
    QCOMPARE(savedAnswerBytes(layout, heading, text, name), bytes);
    FixtureDir dir;
    QVERIFY(writeAnswerFile(dir.path() + "a.txt", layout, heading, text, name));
    QFile f(dir.path() + "a.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

void WritingTextTest::replacesAndKeepsTheName() {
    FixtureDir dir;
    dir.write("answer", QByteArray(5000, 'x'));
    fakes->savePrompt->answer = dir.path() + "answer";
    QVERIFY(saveAnswer(nullptr, AnswerLayout::Composition, "H", "T", "N"));
    QFile f(dir.path() + "answer");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), savedAnswerBytes(AnswerLayout::Composition, "H", "T", "N"));
    QVERIFY(!QFile::exists(dir.path() + "answer.txt"));
    QCOMPARE(fakes->savePrompt->asked, 1);
}

void WritingTextTest::saveAndCancelSetTheFlag() {
    FixtureDir dir;
    S.Compsaved = false;
    fakes->savePrompt->answer.clear();   // cancelled
    QVERIFY(saveAnswer(nullptr, AnswerLayout::Letter, "H", "T", "N"));
    QVERIFY(S.Compsaved);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(fakes->beeper->count, 0);

    S.Compsaved = false;
    fakes->savePrompt->answer = dir.path() + "letter.txt";
    QVERIFY(saveAnswer(nullptr, AnswerLayout::Letter, "H", "T", "N"));
    QVERIFY(S.Compsaved);
    QVERIFY(QFile::exists(dir.path() + "letter.txt"));
}

void WritingTextTest::failedSave_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << "missing/answer.txt";
    QTest::newRow("onto a folder") << "sub";
}

void WritingTextTest::failedSave() {
    QFETCH(QString, target);
    FixtureDir dir;
    QDir(dir.path()).mkdir("sub");
    fakes->savePrompt->answer = dir.path() + target;
    S.Compsaved = false;
    QString shown;
    ModalDriver driver([&](Screen* s) {
        if (auto* l = s->findChild<QLabel*>("Label1")) shown = l->text();
    });
    QVERIFY(!saveAnswer(nullptr, AnswerLayout::Letter, "H", "T", "N"));
    QVERIFY(!S.Compsaved);
    QCOMPARE(driver.names, QStringList{"Error"});
    QCOMPARE(S.Errortext, QStringLiteral("Error in saving. Check target drive and directory."));
    QCOMPARE(shown, S.Errortext);
    QVERIFY(fakes->beeper->count >= 1);
    QVERIFY(QFileInfo(dir.path() + "sub").isDir());
    QVERIFY(!QFile::exists(dir.path() + "missing"));
}

QTEST_MAIN(WritingTextTest)
#include "tst_writingtext.moc"
