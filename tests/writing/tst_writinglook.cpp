// How the writing screens look at their design size and at twice that: no
// caption clipped, no two text controls on top of each other, every control
// inside the window. With EXAMTRAINER_SHOTS set to a folder the screens are
// saved there as pictures to look at.
#include "WritingFixture.h"
#include "core/PictureButton.h"
#include "writing/leta09.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace writingfixture;

namespace {
QList<QWidget*> textControls(Screen* s) {
    QList<QWidget*> out;
    for (QWidget* w : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(s)) continue;
        if (qobject_cast<PictureButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
            out << w;
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && !l->autoFillBackground()) {
            out << w;
        }
    }
    return out;
}

void checkLayout(Screen* s) {
    const QList<QWidget*> controls = textControls(s);
    for (QWidget* w : controls) {
        QVERIFY2(s->rect().contains(w->geometry()), qPrintable(w->objectName() + " leaves the window"));
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
            const int flags = int(l->alignment()) | Qt::TextWordWrap;
            const QRect need = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
            QVERIFY2(need.width() <= l->contentsRect().width() && need.height() <= l->contentsRect().height(),
                     qPrintable(QStringLiteral("%1 clips \"%2\"").arg(l->objectName(), l->text())));
        }
    }
    for (int a = 0; a < controls.size(); ++a)
        for (int b = a + 1; b < controls.size(); ++b)
            QVERIFY2(!controls[a]->geometry().intersects(controls[b]->geometry()),
                     qPrintable(controls[a]->objectName() + " overlaps " + controls[b]->objectName()));
}

void shoot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("EXAMTRAINER_SHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    w->grab().save(dir + "/" + name + ".png");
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
    void screens_data();
    void screens();
    void taskSheet();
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
}

void WritingLookTest::screens() {
    QFETCH(QString, screen);
    QFETCH(bool, test);
    const QString data = sampleDataDir();
    QVERIFY2(QFile::exists(data + "praccomp.dat"), "the packed sample content is needed");
    enterWriting(data);
    const bool letter = screen == "letatitles" || screen == "showleta" || screen == "writetheleta";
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
        checkLayout(s);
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
    const QString dir = qEnvironmentVariable("EXAMTRAINER_SHOTS");
    if (!dir.isEmpty()) img.save(dir + "/leta09-sheet.png");
}

QTEST_MAIN(WritingLookTest)
#include "tst_writinglook.moc"
