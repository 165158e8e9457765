/*
 * Tests the fixed-width record data files: how a record count comes from file size and record
 * length, how Choosefile turns an exercise type and the practice/test flags into a file name and
 * record length, when Openfile refuses a file, and how each typed reader returns fields trimmed of
 * blanks and decoded from Windows-1252. Fixtures are built with RecordWriter into a FixtureDir.
 * They are then opened through the shared state S, with Choosefile before Openfile, and only after
 * that counted or read. The fieldsOf overloads flatten each typed record into a list in layout
 * order, so one list comparison covers every field of every layout.
 */
#include "TestSupport.h"
#include "core/RecordFile.h"
#include "core/RecordWriter.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

namespace {

// Every field of a typed record, in the field order the files are laid out in.
QStringList fieldsOf(const RecText& r) {
    // Indexed arrays are walked from 1 up to their count, matching the Line1..Line8 style field
    // names of the layouts; the same holds for the overloads below.
    QStringList f{r.Id, r.Textfile};
    for (int k = 1; k <= 8; ++k) f << r.Line[k];
    return f << r.Key;
}
QStringList fieldsOf(const RecMatch& r) {
    QStringList f{r.Id, r.Textfile, r.Spare1};
    for (int k = 1; k <= 12; ++k) f << r.Statement[k];
    return f << r.Spare2 << r.Spare3 << r.Boxes << r.Key;
}
QStringList fieldsOf(const RecComp& r) { return {r.Code, r.Task, r.Note, r.Spare}; }
QStringList fieldsOf(const RecCloze& r) {
    QStringList f{r.Id, r.Textfile, r.Spare1};
    for (int k = 1; k <= 15; ++k) f << r.Answer[k];
    return f << r.Spare2;
}
QStringList fieldsOf(const RecConv& r) {
    QStringList f{r.Id, r.Sentence, r.Head, r.Tail, r.Word};
    for (int k = 1; k <= 5; ++k) f << r.Answer[k];
    return f;
}
QStringList fieldsOf(const RecError& r) {
    QStringList f{r.Id, r.Textfile, r.Spare1};
    for (int k = 1; k <= 15; ++k) f << r.Key[k];
    return f << r.Spare2;
}
QStringList fieldsOf(const RecWord& r) { return {r.Id, r.Sentence, r.Word, r.Answer}; }
QStringList fieldsOf(const RecWordText& r) {
    QStringList f{r.Id, r.Textfile, r.Spare1, r.Spare2};
    for (int k = 1; k <= 10; ++k) f << r.Item[k];
    return f << r.Spare3;
}

// The typed reader of each data file, giving its fields as a list.
QStringList readTyped(const QString& file, int n) {
    // Built once on first call. at() throws std::out_of_range for a name not listed, so a data
    // file with no entry here fails the test instead of comparing nothing.
    static const std::map<QString, std::function<QStringList(int)>> readers{
        {"pracrche.dat", [](int k) { return fieldsOf(Readrche(k)); }},
        {"pracrcmc.dat", [](int k) { return fieldsOf(Readrcmc(k)); }},
        {"pracrcre.dat", [](int k) { return fieldsOf(Readrcre(k)); }},
        {"pracrcma.dat", [](int k) { return fieldsOf(Readrcma(k)); }},
        {"praccomp.dat", [](int k) { return fieldsOf(Readcomp(k)); }},
        {"pracueca.dat", [](int k) { return fieldsOf(Readueca(k)); }},
        {"pracuecb.dat", [](int k) { return fieldsOf(Readuecb(k)); }},
        {"pracuesc.dat", [](int k) { return fieldsOf(Readuesc(k)); }},
        {"pracueec.dat", [](int k) { return fieldsOf(Readueec(k)); }},
        {"pracuewb.dat", [](int k) { return fieldsOf(Readuewb(k)); }},
        {"examuewb.dat", [](int k) { return fieldsOf(Readuewbx(k)); }},
    };
    return readers.at(file)(n);
}

// A value that fills the slot exactly and differs from every other field.
QString fullWidth(const QString& name, int width) {
    // The name and a dot, then letters cycling from an offset set by the name length, cut to
    // width. For "Id" at width 6: "Id." then 'a'+(2+0)%26 = 'c', then 'd', 'e', giving "Id.cde". A
    // name longer than its slot is simply truncated.
    QString v = name + QLatin1Char('.');
    for (int k = 0; v.size() < width; ++k) v += QChar(char16_t('a' + (name.size() + k) % 26));
    return v.left(width);
}

int extypeOf(const QString& file) {
    // A name absent from dataFileNames gives index -1 and so extype 0. Any file at the tenth place
    // or later maps to 10, whose file then depends on S.Practice and S.Testing.
    const int at = int(dataFileNames().indexOf(file));
    return at < 10 ? at + 1 : 10;
}

void openData(const FixtureDir& dir, int extype) {
    // Choosefile reads the current Practice/Testing flags, so callers set them first wherever
    // extype 10 is used.
    S.Datadir = dir.path();
    Choosefile(extype);
    Openfile();
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT
private slots:
    // Closing after the reset means a file left open by an earlier failed test never carries into
    // this one. cleanup closes again because QVERIFY returns early on failure.
    void init() {
        resetAll();
        Closefile();
    }
    void cleanup() { Closefile(); }

    // The count is bytes divided by record length, rounded half to even: 8778/836 = 10.5 gives 10,
    // 1254/836 = 1.5 gives 2, 418/836 = 0.5 gives 0, while 419 and 835 round up to 1.
    void countRule_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("reglen");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << qint64(0) << 836 << 0;
        QTest::newRow("ten whole") << qint64(8360) << 836 << 10;
        QTest::newRow("10.5 to even") << qint64(8778) << 836 << 10;
        QTest::newRow("10.9") << qint64(9114) << 836 << 11;
        QTest::newRow("1.5 to even") << qint64(1254) << 836 << 2;
        QTest::newRow("half a record") << qint64(418) << 836 << 0;
        QTest::newRow("just over half") << qint64(419) << 836 << 1;
        QTest::newRow("one byte short") << qint64(835) << 836 << 1;
    }
    void countRule() {
        QFETCH(qint64, bytes);
        QFETCH(int, reglen);
        QFETCH(int, count);
        QCOMPARE(countFor(bytes, reglen), count);

        // The same rule, now through a real file. S.Reglen is zeroed first so only Choosefile(2)
        // can have supplied the 836.
        FixtureDir dir;
        dir.write("pracrcmc.dat", QByteArray(bytes, ' '));
        S.Reglen = 0;
        openData(dir, 2);
        // Preset to -1 so the check below shows Countrecords also leaves the count in S.i.
        S.i = -1;
        Countrecords();
        QCOMPARE(S.Numrecs, count);
        QCOMPARE(S.i, count);
    }

    void twinCountsLeaveNumrecs() {
        FixtureDir dir;
        // Three 641-byte records with extype 8. Both twin counters must see 3, and the preset
        // Numrecs of 99 shows neither of them writes it.
        dir.write("pracuesc.dat", QByteArray(641 * 3, ' '));
        openData(dir, 8);
        S.Numrecs = 99;
        Countrecordssc();
        QCOMPARE(S.Numrecssc, 3);
        Countrecordswb();
        QCOMPARE(S.Numrecswb, 3);
        QCOMPARE(S.i, 3);
        QCOMPARE(S.Numrecs, 99);
    }

    // A missing file still opens and counts as empty. Reading record 1 raises because it lies past
    // the end, and closing must not create the file.
    void missingFileIsEmptyAndNotCreated() {
        FixtureDir dir;
        openData(dir, 2);
        QVERIFY(Fileopen());
        Countrecords();
        QCOMPARE(S.Numrecs, 0);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Readrcmc(1));
        Closefile();
        QVERIFY(!QFile::exists(dir.path() + "pracrcmc.dat"));
    }

    void failuresRaise() {
        // Counting or reading with no file open raises rather than returning zero or blanks.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Countrecords());   // nothing open
        QVERIFY_THROWS_EXCEPTION(RuntimeError, readFields(1));

        FixtureDir dir;   // a folder where the data file should be cannot be opened
        QVERIFY(QDir(dir.path()).mkdir("pracrcmc.dat"));
        S.Datadir = dir.path();
        Choosefile(2);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Openfile());
        QVERIFY(!Fileopen());

        // The name is set directly, not through Choosefile, so Reglen stays 0 after the folder is
        // removed and the open succeeds; counting must then raise, since it would divide by the
        // length.
        S.Reglen = 0;   // counting needs a chosen record length
        S.Filename = "pracrcmc.dat";
        QDir(dir.path()).rmdir("pracrcmc.dat");
        Openfile();
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Countrecords());
    }

    // A file longer than the most records a data file can count is refused
    // when it is opened, from its size alone, as one past the byte bound is;
    // the longest that still counts opens. The files are sparse: nothing to read.
    void oversizedFileRefusedAtOpen_data() {
        QTest::addColumn<int>("extype");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("count");   // -1: refused
        // With the half-to-even rule, 32767*1386 + 693 is 32767.5 and rounds to 32768, so one byte
        // less is the longest that counts 32767. The short layout is odd (161), so adding 80 stays
        // below a half and still counts 32767, while 32768*161 is exactly 32768 records.
        const qint64 match = 1386, word = 161;
        QTest::newRow("most records, long layout") << 4 << 32767 * match + match / 2 - 1 << 32767;
        QTest::newRow("half a record more, long layout") << 4 << 32767 * match + match / 2 << -1;
        QTest::newRow("most records, short layout") << 10 << 32767 * word + word / 2 << 32767;
        QTest::newRow("one record more, short layout") << 10 << 32768 * word << -1;
        // Far larger sizes must also be refused from the size alone.
        QTest::newRow("63 MB") << 2 << qint64(63) * 1024 * 1024 << -1;
        QTest::newRow("2 GB") << 2 << qint64(2) * 1024 * 1024 * 1024 << -1;
    }
    void oversizedFileRefusedAtOpen() {
        QFETCH(int, extype);
        QFETCH(qint64, bytes);
        QFETCH(int, count);
        FixtureDir dir;
        S.Practice = true;
        S.Testing = false;
        S.Datadir = dir.path();
        Choosefile(extype);
        QFile file(dir.path() + S.Filename);
        // resize extends the file without writing data, so the multi-gigabyte rows stay cheap.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(bytes));
        file.close();
        if (count < 0) {
            QVERIFY_THROWS_EXCEPTION(RuntimeError, Openfile());
            QVERIFY(!Fileopen());
            return;
        }
        Openfile();
        Countrecords();
        QCOMPARE(S.Numrecs, count);
    }

    void recordOutsideTheFileRaises_data() {
        QTest::addColumn<int>("n");
        // Record numbers start at 1, so 0, a negative number and 3 in a two-record file all lie
        // outside.
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
        QTest::newRow("past the end") << 3;
    }
    void recordOutsideTheFileRaises() {
        QFETCH(int, n);
        FixtureDir dir;
        const Layout& l = layoutFor("RecWord");
        dir.write("pracuewb.dat", RecordWriter::record(l, {{"Id", "1"}}) + RecordWriter::record(l, {{"Id", "2"}}));
        S.Practice = true;
        openData(dir, 10);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Readuewb(n));
        // A refused read leaves the file open and readable.
        QCOMPARE(Readuewb(2).Id, QString("2"));
    }

    void choosefile_data() {
        QTest::addColumn<int>("extype");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<bool>("testing");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("reglen");
        // Types 1 to 9 choose their file whatever the flags are, as rows 3 and 7 show. Type 10
        // picks the practice or the test word file by flag, and with neither flag set, or for a
        // type outside 1 to 10, the previous name and length stay.
        QTest::newRow("1") << 1 << true << false << "pracrche.dat" << 836;
        QTest::newRow("2") << 2 << true << false << "pracrcmc.dat" << 836;
        QTest::newRow("3") << 3 << false << true << "pracrcre.dat" << 836;
        QTest::newRow("4") << 4 << true << false << "pracrcma.dat" << 1386;
        QTest::newRow("5") << 5 << true << false << "praccomp.dat" << 852;
        QTest::newRow("6") << 6 << true << false << "pracueca.dat" << 1086;
        QTest::newRow("7") << 7 << false << false << "pracuecb.dat" << 1086;
        QTest::newRow("8") << 8 << true << false << "pracuesc.dat" << 641;
        QTest::newRow("9") << 9 << true << false << "pracueec.dat" << 331;
        QTest::newRow("10 practice") << 10 << true << false << "pracuewb.dat" << 161;
        QTest::newRow("10 test") << 10 << false << true << "examuewb.dat" << 646;
        QTest::newRow("10 neither keeps") << 10 << false << false << "prev.dat" << 7;
        QTest::newRow("11 keeps") << 11 << true << false << "prev.dat" << 7;
        QTest::newRow("0 keeps") << 0 << true << false << "prev.dat" << 7;
        QTest::newRow("-1 keeps") << -1 << false << true << "prev.dat" << 7;
    }
    void choosefile() {
        QFETCH(int, extype);
        QFETCH(bool, practice);
        QFETCH(bool, testing);
        S.Practice = practice;
        S.Testing = testing;
        S.Filename = "prev.dat";
        S.Reglen = 7;
        Choosefile(extype);
        QTEST(S.Filename, "file");
        QTEST(S.Reglen, "reglen");
        // Ties Choosefile's record length to the layout table, so the two cannot drift apart.
        if (S.Filename != "prev.dat") QCOMPARE(layoutForFile(S.Filename)->length, S.Reglen);
    }

    void openfileWithEmptyNameKeepsTheOpenFile() {
        FixtureDir dir;
        // A RecText record fits pracrcmc.dat, whose record length is also 836.
        dir.write("pracrcmc.dat", RecordWriter::record(layoutFor("RecText"), {{"Id", "101"}}));
        openData(dir, 2);
        // An empty name keeps the file already open instead of closing it or raising.
        S.Filename.clear();
        Openfile();
        QVERIFY(Fileopen());
        QCOMPARE(Readrcmc(1).Id, QString("101"));
    }

    void layoutOffsets_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        // Offsets are zero-based bytes. Line8 at 726, 100 wide, ends at 826 where Key starts, and
        // Key's 10 bytes end at 836, the record length. Likewise RecMatch Key 1346+40 = 1386 and
        // RecWord Answer 141+20 = 161.
        QTest::newRow("text key") << "RecText" << "Key" << 826 << 10;
        QTest::newRow("text line8") << "RecText" << "Line8" << 726 << 100;
        QTest::newRow("match st1") << "RecMatch" << "Statement1" << 146 << 80;
        QTest::newRow("match boxes") << "RecMatch" << "Boxes" << 1266 << 80;
        QTest::newRow("match key") << "RecMatch" << "Key" << 1346 << 40;
        QTest::newRow("comp note") << "RecComp" << "Note" << 652 << 100;
        QTest::newRow("cloze spare2") << "RecCloze" << "Spare2" << 1046 << 40;
        QTest::newRow("conv answer1") << "RecConv" << "Answer1" << 341 << 60;
        QTest::newRow("error key1") << "RecError" << "Key1" << 86 << 15;
        QTest::newRow("error spare2") << "RecError" << "Spare2" << 311 << 20;
        QTest::newRow("word answer") << "RecWord" << "Answer" << 141 << 20;
        QTest::newRow("wordtext spare2") << "RecWordText" << "Spare2" << 146 << 40;
        QTest::newRow("wordtext item1") << "RecWordText" << "Item1" << 186 << 40;
        QTest::newRow("wordtext spare3") << "RecWordText" << "Spare3" << 586 << 60;
    }
    void layoutOffsets() {
        QFETCH(QString, layout);
        QFETCH(QString, field);
        const Layout& l = layoutFor(layout);
        // fieldIndex gives a negative index for an unknown name, so it is checked before indexing
        // fields.
        const int index = l.fieldIndex(field);
        QVERIFY(index >= 0);
        QTEST(l.offsetOf(index), "offset");
        QTEST(l.fields[size_t(index)].second, "width");
    }

    // Record 1 fills every slot to its width, record 2 holds short values
    // with blanks around them; both must come back field by field.
    void everyLayoutReadsBack_data() {
        QTest::addColumn<QString>("file");
        // One row per data file name, so a newly listed file is covered without editing this test.
        for (const QString& f : dataFileNames()) QTest::newRow(qPrintable(f)) << f;
    }
    void everyLayoutReadsBack() {
        QFETCH(QString, file);
        const Layout& l = *layoutForFile(file);
        RecordWriter full(l), brief(l);
        QStringList wantFull, wantBrief;
        // Both expected lists are built in layout order, matching fieldsOf. The brief value is the
        // first three letters of the name, stored with two leading blanks and one trailing blank
        // and expected back trimmed.
        for (const auto& [name, width] : l.fields) {
            wantFull << fullWidth(name, width);
            QVERIFY2(full.set(name, wantFull.last()), qPrintable(full.error()));
            wantBrief << name.left(3);
            QVERIFY(brief.set(name, "  " + wantBrief.last() + " "));
        }
        // A record exactly as long as the layout shows every slot was filled without overflow and
        // the widths add up to the length.
        QCOMPARE(full.bytes().size(), l.length);
        FixtureDir dir;
        dir.write(file, full.bytes() + brief.bytes());
        // Only examuewb.dat needs the test flag for extype 10 to resolve to it.
        S.Practice = file != "examuewb.dat";
        S.Testing = !S.Practice;
        openData(dir, extypeOf(file));
        // Confirms extypeOf led back to this very file.
        QCOMPARE(S.Filename, file);
        Countrecords();
        QCOMPARE(S.Numrecs, 2);
        QCOMPARE(readTyped(file, 1), wantFull);
        QCOMPARE(readTyped(file, 2), wantBrief);
        // The generic field reader must agree with the typed one for the current layout.
        QCOMPARE(readFields(2), wantBrief);
    }

    void blanksOnlyAreTrimmed_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        // Only spaces are trimmed, and only at the ends: tabs, inner blanks and CR LF all come
        // back as stored.
        QTest::newRow("blanks around") << "  101   " << "101";
        QTest::newRow("blanks only") << "      " << "";
        QTest::newRow("tab stays") << "\tx " << "\tx";
        QTest::newRow("inner blanks stay") << " a  b " << "a  b";
        QTest::newRow("line break stays") << "a\r\n" << "a\r\n";
    }
    void blanksOnlyAreTrimmed() {
        QFETCH(QString, stored);
        FixtureDir dir;
        dir.write("pracuewb.dat", RecordWriter::record(layoutFor("RecWord"), {{"Sentence", stored}}));
        S.Practice = true;
        openData(dir, 10);
        QTEST(Readuewb(1).Sentence, "read");
    }

    void windows1252Bytes() {
        QByteArray rec = RecordWriter::record(layoutFor("RecWord"), {{"Id", "1"}});
        // All eight bytes lie in the 0x80 to 0x9F range. The comparison below fixes which
        // character each one decodes to.
        const QByteArray raw("\x80\x85\x91\x92\x93\x94\x96\x9f", 8);   // straight into the Sentence slot
        // Offset 6 is where Sentence starts, right after the 6-byte Id slot.
        rec.replace(6, raw.size(), raw);
        FixtureDir dir;
        dir.write("pracuewb.dat", rec);
        S.Practice = true;
        openData(dir, 10);
        QCOMPARE(Readuewb(1).Sentence, QString::fromUtf8("\u20AC\u2026\u2018\u2019\u201C\u201D\u2013\u0178"));

        // the writer stores the same bytes
        RecordWriter w(layoutFor("RecWord"));
        QVERIFY(w.set("Sentence", QString::fromUtf8("\u20AC\u2026\u2018\u2019\u201C\u201D\u2013\u0178")));
        // Encoding those characters back yields the identical eight bytes.
        QCOMPARE(w.bytes().mid(6, 8), raw);
    }

    void partialTrailingRecordReadsBlanks() {
        const Layout& l = layoutFor("RecWord");
        const QByteArray second = RecordWriter::record(l, {{"Id", "2"}, {"Sentence", QString(120, 'x')}, {"Word", "w"}});
        FixtureDir dir;
        // 161 + 100 = 261 bytes is 1.62 records, which counts as 2. Of the second record, Id takes
        // bytes 0 to 5, so 100 - 6 = 94 bytes of Sentence remain, and Word and Answer lie wholly
        // past the end and read as empty.
        dir.write("pracuewb.dat", RecordWriter::record(l, {{"Id", "1"}}) + second.left(100));
        S.Practice = true;
        openData(dir, 10);
        Countrecords();
        QCOMPARE(S.Numrecs, 2);
        const RecWord r = Readuewb(2);
        QCOMPARE(r.Id, QString("2"));
        QCOMPARE(r.Sentence, QString(94, 'x'));
        QCOMPARE(r.Word, QString());
        QCOMPARE(r.Answer, QString());
    }

    void safeStem_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("safe");
        // A separator anywhere, or two dots anywhere, empties the whole stem rather than stripping
        // parts; a single dot is allowed.
        QTest::newRow("plain") << "rcmc101" << "rcmc101";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("slash") << "a/b" << "";
        QTest::newRow("backslash") << "a\\b" << "";
        QTest::newRow("parent") << ".." << "";
        QTest::newRow("dots inside") << "x..y" << "";
        QTest::newRow("absolute") << "/etc/passwd" << "";
        QTest::newRow("one dot") << "a.b" << "a.b";
    }
    void safeStem() {
        QFETCH(QString, stem);
        // The global qualifier is needed because this slot shadows the free function of the same
        // name.
        QTEST(::safeStem(stem), "safe");
    }

    void writerRefuses_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("why");
        // Id is 6 wide. The CR LF row is 8 characters, so line breaks count toward the width.
        QTest::newRow("too wide") << "Id" << "1234567" << "slot holds 6";
        QTest::newRow("too wide after CR LF") << "Id" << "12\r\n34\r\n" << "slot holds 6";
        QTest::newRow("unknown field") << "Colour" << "red" << "no field Colour";
        QTest::newRow("outside the code page") << "Sentence" << QString::fromUtf8("\u0416") << "not in Windows-1252";
    }
    void writerRefuses() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, why);
        RecordWriter w(layoutFor("RecWord"));
        QVERIFY(w.set("Word", "kept"));
        // A refused set must leave the bytes unchanged, so the earlier "kept" Word survives. The
        // static record helper raises on the same input instead of returning false.
        const QByteArray before = w.bytes();
        QVERIFY(!w.set(field, value));
        QVERIFY2(w.error().contains(why), qPrintable(w.error()));
        QCOMPARE(w.bytes(), before);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, RecordWriter::record(layoutFor("RecWord"), {{field, value}}));
    }
};

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRecords)
#include "tst_records.moc"
