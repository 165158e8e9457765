// How the writing screens look at their design size and at twice that: no
// caption clipped, no two text controls on top of each other, every control
// inside the window. With EXAMTRAINER_SHOTS set to a folder the screens are
// saved there as pictures to look at.
#include "LookSupport.h"
#include "WritingFixture.h"
#include "core/MenuLabel.h"
#include "writing/WritingTestRoutes.h"
#include "writing/infocomp.h"
#include "writing/leta09.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <cmath>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>

using namespace writingfixture;

namespace {
// Text boxes of every kind count; the filled plates behind captions do not,
// and only captions that wrap must hold all their text.
const LookRules kWritingRules{.anyScrollArea = true, .skipFilledLabels = true, .wrappedLabelsOnly = true};

// What `font` needs to draw `text` inside `area` as the label lays it out.
bool holds(const QFont& font, const QRect& area, int flags, const QString& text, QString* why) {
    const QRect need = QFontMetrics(font).boundingRect(area, flags, text);
    *why = QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
               .arg(text)
               .arg(need.width())
               .arg(need.height())
               .arg(area.width())
               .arg(area.height());
    return need.width() <= area.width() && need.height() <= area.height();
}

// The whole text of a read-only box shows without scrolling: measured as
// the box wraps it, where its last character really lies, and with nothing
// left to scroll to.
bool showsWhole(QPlainTextEdit* box, QString* why) {
    const int margin = int(std::ceil(box->document()->documentMargin()));
    const QRect area = box->viewport()->rect().adjusted(margin, margin, -margin, -margin);
    if (!holds(box->font(), area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, box->toPlainText(), why))
        return false;
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    const int bottom = box->cursorRect(end).bottom();
    *why = QStringLiteral("the last line ends at %1 of %2").arg(bottom).arg(box->viewport()->height());
    if (bottom >= box->viewport()->height()) return false;
    *why = QStringLiteral("the box scrolls by %1").arg(box->verticalScrollBar()->maximum());
    return box->verticalScrollBar()->maximum() == 0;
}
}

class WritingLookTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetAll();
        standIn("infocomp");
        standIn("Examsection");
    }
    // The screens a row made go with it, and so do the picture holders they
    // loaded: a holder lives until the program releases it, and nothing
    // else would free the last row's before the test program ends.
    void cleanup() { resetAll(); }
    void screens_data();
    void screens();
    void taskSheet();
    void letterSampleTaskShowsWhole();
    void helpMenuCaptionsFit();
    void letterInstructionShowsWhole_data();
    void letterInstructionShowsWhole();
};

void WritingLookTest::screens_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("test");
    QTest::newRow("compoption") << "compoption" << false;
    QTest::newRow("compoptionsample") << "compoptionsample" << false;
    QTest::newRow("letatitles") << "letatitles" << false;
    QTest::newRow("showleta") << "showleta" << false;
    QTest::newRow("showleta in a test") << "showleta" << true;
    QTest::newRow("seecomptitle") << "seecomptitle" << false;
    QTest::newRow("writetheleta") << "writetheleta" << false;
    QTest::newRow("writetheleta in a test") << "writetheleta" << true;
    QTest::newRow("writethecomp") << "writethecomp" << false;
    QTest::newRow("writethecomp in a test") << "writethecomp" << true;
    QTest::newRow("savethecomp") << "savethecomp" << false;
    QTest::newRow("compsamples") << "compsamples" << false;
    QTest::newRow("compsamples letter") << "compsamples" << false;
}

void WritingLookTest::screens() {
    QFETCH(QString, screen);
    QFETCH(bool, test);
    const QString data = sampleDataDir();
    QVERIFY2(QFile::exists(data + "praccomp.dat"), "the packed sample content is needed");
    enterWriting(data);
    const bool letter = screen == "letatitles" || screen == "showleta" || screen == "writetheleta" ||
                        QByteArray(QTest::currentDataTag()).endsWith("letter");
    chooseType(letter ? 1 : 4, letter ? "leta" : "rep");
    if (screen == "compoptionsample") S.Samplesmode = true;
    if (screen == "showleta" || screen == "writetheleta" || screen == "seecomptitle") {
        // The lists of the sample content, as the menus read them.
        Screens::get(letter ? "letatitles" : "seecomptitle");
        if (letter) Screens::destroy(Screens::find("letatitles"));
        S.Recno = 4;
        S.Level = "04";
        S.Letterfile = "leta04";
        S.Letterhtm = data + "leta04.htm";
    }
    if (screen == "writethecomp") {
        S.Recno = 1;
        S.Titles[1] = "Your college wants to improve its library. The principal has asked you to write a report "
                      "on what students think of the library and what should be changed.";
        S.Titlenotes[1] = "Give reasons for your suggestions.";
    }
    if (test) {
        S.Mode = 2;
        S.Practice = false;
        S.Testing = true;
        S.Level = "03";
        S.Comprtf = data + "leta03.rtf";   // any page stands in for the question paper
        S.Lettertext = "Dear Ms Carter,\r\nI would like to help at the festival.";
        S.Studentname = "Ann Example";
    }
    Screen* s = Screens::get(screen);
    QVERIFY(s);
    s->showModeless();
    QCoreApplication::processEvents();
    if (auto* box = s->findChild<QPlainTextEdit*>("Text2"))
        box->setPlainText("Dear Sir or Madam,\nI am writing to ask about the course.");
    const QString tag = QString(QTest::currentDataTag()).replace(' ', '-');
    for (const QSize size : {s->designSize(), s->designSize() * 2}) {
        if (s->minimumSize() == s->maximumSize() && size != s->designSize()) continue;   // fixed-size dialog
        s->resize(size);
        QCoreApplication::processEvents();
        checkLayout(s, {}, kWritingRules);
        shoot(s, QStringLiteral("%1-%2").arg(tag).arg(size.width()));
    }
}

void WritingLookTest::taskSheet() {
    leta09 sheet;
    QCOMPARE(sheet.sheet().size(), QSize(531, 1039));
    QCOMPARE(drawLeta09Sheet(QSize(1062, 2078)).size(), QSize(1062, 2078));
    // A page, not a blank: most of it white, some ink on it.
    const QImage img = sheet.sheet();
    int ink = 0;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            if (qGray(img.pixel(x, y)) < 128) ++ink;
    QVERIFY(ink > 200);
    shoot(img, "leta09-sheet");
}

// The example task of the letter samples is a page: its heading and the
// instruction under it show whole, without scrolling; the letter and notes
// that follow are scrolled to.
void WritingLookTest::letterSampleTaskShowsWhole() {
    enterWriting(sampleDataDir());
    chooseType(1, "leta");
    S.Samplesmode = true;
    Screen* s = Screens::get("compsamples");
    s->showModeless();
    auto* task = s->findChild<QTextEdit*>("rtfTitle");
    QVERIFY(task);
    QVERIFY(task->toPlainText().startsWith("Example task"));
    for (const QSize size : {s->designSize(), s->designSize() * 2}) {
        s->resize(size);
        QCoreApplication::processEvents();
        QTextDocument* doc = task->document();
        // The heading, then the instruction: the first two blocks with text.
        QTextBlock block = doc->begin();
        for (int found = 0; block.isValid(); block = block.next())
            if (!block.text().trimmed().isEmpty() && ++found == 2) break;
        QVERIFY(block.isValid());
        const QRectF last = doc->documentLayout()->blockBoundingRect(block);
        QVERIFY2(last.bottom() <= task->viewport()->height(),
                 qPrintable(QStringLiteral("at %1: the instruction ends at %2, the box shows %3")
                                .arg(size.width()).arg(last.bottom()).arg(task->viewport()->height())));
    }
}

// Every entry of the writing help, "BACK TO MAIN HELP MENU" the widest,
// fits its label lit (white, bold) and unlit, at the design size and twice it.
void WritingLookTest::helpMenuCaptionsFit() {
    Screens::registerScreen<infocomp>();
    enterWriting(sampleDataDir());
    S.Helptopic = 21;
    Screen* s = Screens::get("infocomp");
    QVERIFY(s);
    s->showModeless();
    for (const QSize size : {s->designSize(), s->designSize() * 2}) {
        s->resize(size);
        QCoreApplication::processEvents();
        for (int k = 1; k <= 11; ++k) {
            auto* label = s->findChild<MenuLabel*>(QStringLiteral("Label%1").arg(k));
            QVERIFY(label);
            hover(label);
            QVERIFY(label->looksLit());
            QFont unlit = label->font();
            unlit.setBold(false);
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            for (const QFont& font : {label->font(), unlit}) {
                QString why;
                QVERIFY2(holds(font, label->contentsRect(), flags, label->text(), &why),
                         qPrintable(QStringLiteral("at %1, %2 %3: %4")
                                        .arg(size.width())
                                        .arg(label->objectName(), font.bold() ? "lit" : "unlit", why)));
            }
        }
        checkLayout(s, {}, kWritingRules);
        shoot(s, QStringLiteral("infocomp-%1").arg(size.width()));
    }
}

void WritingLookTest::letterInstructionShowsWhole_data() {
    QTest::addColumn<bool>("test");
    QTest::newRow("practice") << false;
    QTest::newRow("test") << true;
}

// Every letter task of the bundled files, the heading with its note and the
// instruction after them, shows whole in the letter editor's instruction box,
// at the design size and at twice it.
void WritingLookTest::letterInstructionShowsWhole() {
    QFETCH(bool, test);
    const QString data = sampleDataDir();
    enterWriting(data);
    chooseType(1, "leta");
    if (test) {
        S.Mode = 2;
        S.Practice = false;
        S.Testing = true;
        QVERIFY(Getcompinstructions());
    } else {
        // The topic list reads the tasks as the student sees them.
        Screens::get("letatitles");
        Screens::destroy(Screens::find("letatitles"));
    }
    int tasks = 0;
    for (int r = 1; r <= 10; ++r) {
        if (S.Titles[std::size_t(r)].isEmpty()) continue;
        ++tasks;
        S.Recno = r;
        S.Letterhtm = data + (test ? QStringLiteral("compx%1.htm") : QStringLiteral("leta%1.htm"))
                                 .arg(r, 2, 10, QLatin1Char('0'));
        Screen* s = Screens::get("writetheleta");
        QVERIFY(s);
        s->showModeless();
        auto* box = s->findChild<QPlainTextEdit*>("txtInstruction");
        QVERIFY(box);
        for (const QSize size : {s->designSize(), s->designSize() * 2}) {
            s->resize(size);
            QCoreApplication::processEvents();
            QString why;
            QVERIFY2(showsWhole(box, &why),
                     qPrintable(QStringLiteral("task %1 at %2: %3").arg(r).arg(size.width()).arg(why)));
            checkLayout(s, {}, kWritingRules);
            shoot(s, QStringLiteral("writetheleta-%1-task%2-%3").arg(QTest::currentDataTag()).arg(r).arg(size.width()));
        }
        Screens::destroy(s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(tasks > 0);
}

QTEST_MAIN(WritingLookTest)
#include "tst_writinglook.moc"
