// Every text a student sees fits its label: screens at their design size and
// at twice it, the labels that show content filled with the longest text the
// bundled content gives them, and every button caption and menu item also in
// its lit look (bold), on as many lines as unlit. With EXAMTRAINER_SHOTS set
// to a folder the screens are saved there as pictures to look at.
#include "LookSupport.h"
#include "TestSupport.h"
#include "DataFiles.h"
#include "../useofenglish_sentences/SentenceFixture.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/Screen.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "useofenglish_sentences/SentencePracticeView.h"
#include "writing/showleta.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTextDocument>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

// The records of a content source (content/records/NAME.rec), field name to value.
QList<Fields> sourceRecords(const QString& name) {
    QList<Fields> out;
    QFile f(QStringLiteral(EXAMTRAINER_SOURCE_DIR "/content/records/") + name + ".rec");
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line == QLatin1String("[record]")) out << Fields();
        const int eq = line.indexOf(QLatin1String(" = "));
        if (!out.isEmpty() && !line.startsWith('#') && eq > 0)
            out.last()[line.left(eq)] = line.mid(eq + 3).replace(QLatin1String("\\n"), QLatin1String("\r\n"));
    }
    return out;
}

// The record whose text, as `shown` makes it, is the longest; and its position (1-based).
std::pair<Fields, int> longestRecord(const QString& source, const std::function<bool(const Fields&)>& take,
                                     const std::function<QString(const Fields&)>& shown) {
    const QList<Fields> all = sourceRecords(source);
    std::pair<Fields, int> best{{}, 0};
    for (int i = 0; i < all.size(); ++i)
        if (take(all[i]) && (best.second == 0 || shown(all[i]).size() > shown(best.first).size()))
            best = {all[i], i + 1};
    return best;
}

// Position (1-based) of the record with this Id in a data file packed from `source`.
int recnoOf(const QString& source, const QString& id) {
    const QList<Fields> all = sourceRecords(source);
    for (int i = 0; i < all.size(); ++i)
        if (all[i].value("Id") == id) return i + 1;
    return 0;
}

bool richText(const QLabel* l) {
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// The room a label's text takes in the label's box with this font.
QSize needed(const QLabel* l, const QFont& font) {
    const QRect box = l->contentsRect();
    if (richText(l)) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(box.width());
        return doc.size().toSize();
    }
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(font).boundingRect(box, flags, l->text()).size();
}

int lineCount(const QLabel* l, const QFont& font) {
    return qRound(double(needed(l, font).height()) / QFontMetrics(font).lineSpacing());
}

QString fitsIn(const QLabel* l, const QFont& font) {
    const QSize need = needed(l, font);
    const QRect box = l->contentsRect();
    if (need.width() <= box.width() && need.height() <= box.height()) return {};
    return QStringLiteral("%1 (%2x%3) needs %4x%5%6 for \"%7\"")
        .arg(l->objectName())
        .arg(box.width())
        .arg(box.height())
        .arg(need.width())
        .arg(need.height())
        .arg(font.bold() ? QStringLiteral(" in bold") : QString(), l->text());
}

QFont bold(QFont f) {
    f.setBold(true);
    return f;
}

// The fonts a label shows in its unlit and its lit look: a button caption
// as its button's looks set it, a menu item plain and bold.
std::pair<QFont, QFont> looksOf(QLabel* l, PictureButton* button) {
    if (!button) {
        QFont unlit = l->font();
        unlit.setBold(false);
        return {unlit, bold(unlit)};
    }
    const QFont shown = l->font();
    const PictureButton::Look look = button->look();
    button->reset();
    const QFont unlit = l->font();
    button->setLook(PictureButton::Roll);
    const QFont lit = l->font();
    button->setLook(look);
    l->setFont(shown);
    return {unlit, lit};
}

// Every visible label of the screen holds its text; a button caption and a
// menu item hold it in their lit look as well, on as many lines as unlit.
void checkTextFits(Screen* s, const QString& what) {
    QStringList faults;
    QHash<QLabel*, PictureButton*> lit;
    for (auto* b : s->findChildren<PictureButton*>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(s) && b->caption() && b->caption()->isVisibleTo(s)) lit.insert(b->caption(), b);
    for (auto* m : s->findChildren<MenuLabel*>(Qt::FindDirectChildrenOnly))
        if (m->isVisibleTo(s)) lit.insert(m, nullptr);
    for (QLabel* l : s->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisibleTo(s) || qobject_cast<PictureButton*>(l) || l->text().isEmpty()) continue;
        // A dotted rule on one line is cut at its label's edge: that is its look.
        static const QRegularExpression rule(QStringLiteral(u"^[\u00B7. ]+$"));
        if (!l->wordWrap() && rule.match(l->text()).hasMatch()) continue;
        if (const QString f = fitsIn(l, l->font()); !f.isEmpty()) faults << f;
        // A balloon holds its lines as they are: one more would run out of
        // the balloon's picture.
        static const QStringList balloons = {"lblShowtime", "lblTimeballoon", "lblWordballoon"};
        if (balloons.contains(l->objectName()) && lineCount(l, l->font()) > l->text().count('\n') + 1)
            faults << QStringLiteral("%1 wraps \"%2\"").arg(l->objectName(), l->text());
        if (!lit.contains(l)) continue;
        const auto [unlit, lighted] = looksOf(l, lit.value(l));
        if (const QString f = fitsIn(l, lighted); !f.isEmpty()) faults << f;
        if (lineCount(l, unlit) != lineCount(l, lighted))
            faults << QStringLiteral("%1 takes %2 lines lit and %3 unlit: \"%4\"")
                          .arg(l->objectName())
                          .arg(lineCount(l, lighted))
                          .arg(lineCount(l, unlit))
                          .arg(l->text());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(what + ": " + faults.join("; ")));
}

void writingTask(bool test) {
    writeStartValues(sampleDataDir());
    S.Paper = 2;
    S.Datadir = S.Dir2;
    S.Mode = test ? 2 : 1;
    S.Testing = test;
    S.Practice = !test;
    S.Comptask = 1;
    S.Comptype = QStringLiteral("leta");
}

struct Row {
    QString screen;
    std::function<void()> before;                 // the state the screen is opened with
    std::function<void(Screen*)> after = nullptr;  // what it shows once open
};

// The letter task with the longest instruction of the bundled topics (or tests).
void longestLetterTask(bool test) {
    writingTask(test);
    const QString code = test ? QStringLiteral("compx") : QStringLiteral("leta");
    const auto [rec, _] = longestRecord(
        "praccomp", [&](const Fields& f) { return f.value("Code") == code; },
        [](const Fields& f) { return f.value("Task") + f.value("Note"); });
    S.Recno = 10;
    S.Level = QStringLiteral("10");
    S.Letterfile = code + QStringLiteral("10");
    S.Titles[10] = rec.value("Task") + " ";
    S.Titlenotes[10] = rec.value("Note") + " ";
}

// The widest minutes a clock's balloon shows: three digits either side of
// zero (a test left running for hours).
void longestClock() {
    S.Timingon = true;
    S.Spent = 999;
    S.Remaining = -999;
}

// A Use of English section of a test with the clock's balloon open.
void ueTest(int extype, const QString& source, const QString& id) {
    writeStartValues(sampleDataDir());
    enterTestAt(extype, sampleDataDir(), recnoOf(source, id), id.mid(1));
    longestClock();
}
void openBalloon(Screen* s) { click(s->findChild<QWidget*>("imgTime")); }

// A Writing test Part with an answer of six-figure length counted and the
// clock's balloon open beside the word balloon.
void writingTestPart(bool letter) {
    longestLetterTask(true);
    S.Comptask = letter ? 1 : 2;
    S.Comprtf = S.Datadir + "compx01b.rtf";
    longestClock();
    QString answer;
    for (int line = 0; line < 12000; ++line) answer += QStringLiteral("one two three four five six seven eight nine ten\r\n");
    S.Lettertext = S.Comptext = answer;
}
void openBothBalloons(Screen* s) {
    click(s->findChild<QWidget*>("imgCountwords"));
    click(s->findChild<QWidget*>("imgTime"));
    QVERIFY(s->findChild<QWidget*>("lblWordballoon")->isVisible() && s->findChild<QWidget*>("lblTimeballoon")->isVisible());
}

void markedCloze(int right) {
    writeStartValues(sampleDataDir());
    S.Extype = 7;
    S.Practice = true;
    S.Numquestions = 15;
    for (int k = 1; k <= 15; ++k) {
        S.Alternatives[k][1] = QStringLiteral("key");
        S.Youranswer[k] = k <= right ? QStringLiteral("key") : QStringLiteral("other");
    }
}

// The longest value of a field over the records of a source.
QString longestField(const QString& source, const QString& field) {
    QString best;
    for (const Fields& f : sourceRecords(source))
        if (f.value(field).size() > best.size()) best = f.value(field);
    return best;
}

// Every question of the sentence series holds the longest texts the bundled
// questions give each label: the first sentence, the gapped second sentence
// with its word, and the model answer.
void longestSentences(int extype) {
    const QString source = extype == 10 ? QStringLiteral("pracuewb") : QStringLiteral("pracuesc");
    const auto [gapped, _] = longestRecord(
        source, [](const Fields&) { return true; },
        [](const Fields& f) { return f.value("Head") + f.value("Tail") + f.value("Word"); });
    const QString sentence = longestField(source, "Sentence");
    const QString answer = longestField(source, extype == 10 ? "Answer" : "Answer1");
    for (std::size_t q = 1; q < S.Itemsentence.size(); ++q) {
        S.Itemsentence[q] = sentence;
        S.Itemhead[q] = gapped.value("Head");
        S.Itemtail[q] = gapped.value("Tail");
        S.Itemword[q] = gapped.value("Word");
        S.Itemanswer1[q] = answer;
        S.Typedanswer[q] = S.Youranswer[q] = answer;
    }
}

// A sentence exercise reached from its chooser (level 1, exercise 1), its
// questions holding the longest texts.
void sentenceSeries(int extype) {
    const QString chooser = extype == 10 ? QStringLiteral("uewbchoice") : QStringLiteral("uescchoice");
    sentencefixture::enterChooser(extype, sampleDataDir());
    Screen* c = Screens::get(chooser);
    c->showModeless();
    click(c->findChild<QWidget*>("Label1"));
    click(c->findChild<QWidget*>("lblEx1"));
    longestSentences(extype);
}

// The sentence section of a Use of English test, every item holding the
// longest texts of the bundled questions, the clock at its widest.
void sentenceTest() {
    writeStartValues(sampleDataDir());
    S.Mode = 2;
    S.Testing = true;
    S.Practice = false;
    S.Paper = 3;
    S.Extype = 8;
    longestSentences(8);
    S.Level = QStringLiteral("10");
    S.Numquestions = 10;
    S.Recno = 1;
    longestClock();
}

// The sentence exercise shows its question again with the texts above, and,
// with `model`, the model answer of a wrong answer.
void showSentence(Screen* s, bool model) {
    auto* view = dynamic_cast<SentencePracticeView*>(s);
    QVERIFY(view);
    view->ShowQuestion();
    if (model) view->revealModel();
}

// The review of a finished series: the practice screen gone, every answer kept.
void sentenceReview(int extype) {
    sentenceSeries(extype);
    Screens::destroy(Screens::find(extype == 10 ? QStringLiteral("uewb") : QStringLiteral("uesc")));
    S.Itemcount = S.Numquestions;
    S.Score = 0;
}

void readingChecked(int extype, int right) {
    writeStartValues(sampleDataDir());
    S.Extype = extype;
    S.Paper = 1;
    S.Practice = true;
    S.Numquestions = extype == 1 ? 7 : 8;
    S.Maxscore = S.Numquestions;
    for (int k = 1; k <= S.Numquestions; ++k) {
        S.Correctanswer[k] = QStringLiteral("A");
        S.Youranswer[k] = k <= right ? QStringLiteral("A") : QStringLiteral("B");
    }
}

void testMenu(int paper) {
    S.Mode = 2;
    S.Testing = true;
    S.Practice = false;
    S.Paper = paper;
    S.Level = QStringLiteral("10");
    S.Testnumber = 10;
}

const QList<std::pair<QString, Row>>& rows() {
    static const QList<std::pair<QString, Row>> table = {
        {"Intro", {"Intro", [] {}}},
        {"Practype", {"Practype", [] { S.Mode = 1; }}},
        {"info", {"info", [] { S.Helpname = "helpgen"; }}},
        {"infoprog", {"infoprog", [] {}}},
        {"compoption", {"compoption", [] { writingTask(false); }}},
        {"writetheleta practice", {"writetheleta", [] { longestLetterTask(false); }}},
        {"Examexit reading", {"Examexit", [] { S.Paper = 1; }}},
        {"Examexit writing", {"Examexit", [] { S.Paper = 2; }}},
        {"Examtype", {"Examtype", [] { S.Mode = 2; }}},
        {"Examnumber", {"Examnumber", [] { S.Mode = 2; S.Paper = 3; }}},
        {"Examsave", {"Examsave", [] { S.Mode = 2; S.Paper = 2; S.Level = "10"; }}},
        {"writetheleta test", {"writetheleta", [] { writingTestPart(true); }, openBothBalloons}},
        {"writethecomp test", {"writethecomp", [] { writingTestPart(false); }, openBothBalloons}},
        {"uescexam", {"uescexam", [] { sentenceTest(); }, openBalloon}},
        {"showleta practice", {"showleta", [] { longestLetterTask(false); }}},
        {"showleta test", {"showleta", [] { longestLetterTask(true); }}},
        {"writethecomp practice",
         {"writethecomp",
          [] {
              writingTask(false);
              const auto [rec, _] = longestRecord(
                  "praccomp", [](const Fields& f) { return f.value("Code") != "leta" && f.value("Code") != "compx"; },
                  [](const Fields& f) { return f.value("Task") + f.value("Note"); });
              S.Comptask = 4;
              S.Comptype = rec.value("Code");
              S.Recno = 1;
              S.Titles[1] = rec.value("Task");
              S.Titlenotes[1] = rec.value("Note");
          }}},
        {"uecheck some right", {"uecheck", [] { markedCloze(8); }}},
        {"uecheck all right", {"uecheck", [] { markedCloze(15); }}},
        {"rc2check some right", {"rc2check", [] { readingChecked(2, 4); }}},
        {"rc2check all right", {"rc2check", [] { readingChecked(2, 8); }}},
        {"rchecheck some right", {"rchecheck", [] { readingChecked(1, 3); }}},
        {"rchecheck all right", {"rchecheck", [] { readingChecked(1, 7); }}},
        {"Pracchoice", {"Pracchoice", [] { S.Mode = 1; S.Paper = 3; S.Extype = 9; }}},
        {"Examsection reading", {"Examsection", [] { testMenu(1); }}},
        {"Examsection writing", {"Examsection", [] { testMenu(2); }}},
        {"Examsection use of english", {"Examsection", [] { testMenu(3); }}},
        {"Examsection scored", {"Examsection", [] { testMenu(3); S.Testscored = true; }}},
        {"letatitles", {"letatitles", [] { writingTask(false); }}},
        {"infocomp", {"infocomp", [] { writingTask(false); S.Helpname = "helpcomp"; }}},
        {"uescchoice", {"uescchoice", [] { sentenceSeries(8); }}},
        {"uewbchoice", {"uewbchoice", [] { sentenceSeries(10); }}},
        {"uesc", {"uesc", [] { sentenceSeries(8); }, [](Screen* s) { showSentence(s, false); }}},
        {"uesc model", {"uesc", [] { sentenceSeries(8); }, [](Screen* s) { showSentence(s, true); }}},
        {"uewb", {"uewb", [] { sentenceSeries(10); }, [](Screen* s) { showSentence(s, false); }}},
        {"uewb model", {"uewb", [] { sentenceSeries(10); }, [](Screen* s) { showSentence(s, true); }}},
        {"uescreview", {"uescreview", [] { sentenceReview(8); }}},
        {"uewbreview", {"uewbreview", [] { sentenceReview(10); }}},
    };
    return table;
}

}   // namespace

class TextFitsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetAll();
    }
    void cleanup() { Screens::destroyAll(); }
    void screens_data();
    void screens();
    void exercises_data();
    void exercises();
};

void TextFitsTest::screens_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("scale");
    for (int i = 0; i < rows().size(); ++i)
        for (const double scale : {1.0, 2.0})
            QTest::addRow("%s %s", qPrintable(rows()[i].first), scale == 1.0 ? "640x480" : "1280x960") << i << scale;
}

void TextFitsTest::screens() {
    QFETCH(int, row);
    QFETCH(double, scale);
    QVERIFY2(QFile::exists(sampleDataDir() + "praccomp.dat"), "the packed sample content is needed");
    writeStartValues(sampleDataDir());
    const Row& r = rows()[row].second;
    r.before();
    Screen* s = Screens::get(r.screen);
    QVERIFY(s);
    showScaled(s, scale);
    QCoreApplication::processEvents();
    if (r.after) r.after(s);
    checkTextFits(s, rows()[row].first);
    shoot(s, QString(QTest::currentDataTag()).replace(' ', '-'));
    for (auto* b : s->findChildren<PictureButton*>()) if (b->isVisible()) b->setLook(PictureButton::Roll);
    shoot(s, QString(QTest::currentDataTag()).replace(' ', '-') + "-lit");
}

// Every exercise of the bundled content, in practice or as the test section
// it is, with the clock's balloon open in a test.
void TextFitsTest::exercises_data() {
    QTest::addColumn<int>("extype");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("scale");
    const struct {
        int extype;
        const char *screen, *source;
    } types[] = {{1, "rche", "pracrche"}, {2, "rcmc", "pracrcmc"}, {3, "rcre", "pracrcre"},
                 {4, "rcma", "pracrcma"}, {6, "ueca", "pracueca"}, {7, "uecb", "pracuecb"},
                 {9, "ueec", "pracueec"}, {10, "uewbx", "examuewb"}};
    for (const auto& t : types)
        for (const double scale : {1.0, 2.0})
            QTest::addRow("%s %s", t.screen, scale == 1.0 ? "640x480" : "1280x960")
                << t.extype << QString(t.screen) << QString(t.source) << scale;
}

void TextFitsTest::exercises() {
    QFETCH(int, extype);
    QFETCH(QString, screen);
    QFETCH(QString, source);
    QFETCH(double, scale);
    const QList<Fields> records = sourceRecords(source);
    QVERIFY(!records.isEmpty());
    for (int n = 1; n <= records.size(); ++n) {
        const QString id = records[n - 1].value("Id");
        writeStartValues(sampleDataDir());
        if (id.startsWith('x')) {
            ueTest(extype, source, id);
        } else {
            enterPracticeAt(extype, sampleDataDir(), n, id.left(1), id.mid(1));
            S.Extype = extype;
        }
        Screen* s = Screens::get(screen);
        QVERIFY(s);
        showScaled(s, scale);
        QCoreApplication::processEvents();
        QVERIFY2(s->findChild<QLabel*>("lblExid")->text() != QLatin1String("ERROR"), qPrintable(id));
        if (S.Testing) openBalloon(s);
        checkTextFits(s, screen + " " + id);
        shoot(s, QStringLiteral("%1-%2-%3").arg(screen, id).arg(s->width()));
        Screens::destroy(s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QTEST_MAIN(TextFitsTest)
#include "tst_textfits.moc"
