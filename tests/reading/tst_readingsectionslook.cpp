// How the Headings, Text reconstruction and Matching screens and the
// Headings result dialog look at the design size and at twice that size,
// with every sample exercise: no caption clipped (a heading or statement
// that does not fit its row shows here), no two controls on top of each
// other, nothing outside the window. With EXAMTRAINER_SHOTS set to a folder
// the screens are saved there as pictures to look at.
#include "LookSupport.h"
#include "SectionsFixture.h"
#include "exercise/ExerciseScreen.h"
#include "platform/PageView.h"

#include <QLineEdit>
#include <QTest>

using namespace sectionsfixture;

namespace {
const char* screenOf(int extype) { return extype == 1 ? "rche" : extype == 3 ? "rcre" : "rcma"; }

// Ids of the records of a type's sample file.
QStringList sampleIds(int extype) {
    writeStartValues(sampleDataDir());
    Choosefile(extype);
    Openfile();
    Countrecords();
    QStringList ids;
    for (int n = 1; n <= S.Numrecs; ++n) ids << (extype == 4 ? Readrcma(n).Id : Readrche(n).Id);
    Closefile();
    return ids;
}

// Opens record n of the sample file: practice for a level key, test for "x".
Screen* openSample(int extype, int n, const QString& id, double scale) {
    if (id.startsWith('x')) enterTestAt(extype, sampleDataDir(), n, id.mid(1));
    else enterPracticeAt(extype, sampleDataDir(), n, id.left(1), id.mid(1));
    Screen* s = Screens::get(screenOf(extype));
    showScaled(s, scale);
    return s;
}

void fillAndShowAnswers(Screen* s) {
    // Some right, some wrong, some missed, then the key beside them.
    int n = 0;
    for (QLineEdit* box : s->findChildren<QLineEdit*>())
        if (box->isVisibleTo(s) && (n++ % 3) != 2) typeInto(box, QStringLiteral("ABCDEFGH").mid(n % 6, 1));
    ModalDriver driver([](Screen* d) {
        if (QWidget* b = d->findChild<QWidget*>("seecorrect"); b && b->isVisibleTo(d)) click(b);
        else click(d->findChild<QWidget*>("back"));
    });
    click(s->findChild<QWidget*>("Check"));
}
}   // namespace

class ReadingSectionsLookTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
    }
    void sampleExercises_data();
    void sampleExercises();
    void headingsDialog_data();
    void headingsDialog();
};

void ReadingSectionsLookTest::sampleExercises_data() {
    QTest::addColumn<int>("extype");
    QTest::addColumn<double>("scale");
    for (int t : {1, 3, 4}) {
        QTest::addRow("%s 640x480", screenOf(t)) << t << 1.0;
        QTest::addRow("%s 1280x960", screenOf(t)) << t << 2.0;
    }
}

// Every sample exercise opens cleanly and fits, before and after its answers are shown.
void ReadingSectionsLookTest::sampleExercises() {
    QFETCH(int, extype);
    QFETCH(double, scale);
    if (!QFile::exists(sampleDataDir() + ExerciseTypes::dataFile(extype, true, false)))
        QSKIP("no packed sample content");
    const QStringList ids = sampleIds(extype);
    QCOMPARE(ids.size(), 8);
    for (int n = 1; n <= ids.size(); ++n) {
        installScriptedRandom({row(n)});
        S.Newrche = true;
        Screen* s = openSample(extype, n, ids[n - 1], scale);
        auto* frame = qobject_cast<ExerciseScreen*>(s);
        QVERIFY2(!frame->loadFailed(), qPrintable(ids[n - 1]));
        QVERIFY2(!s->findChild<PageView*>("WebBrowser1")->pageMissing(), qPrintable(ids[n - 1]));
        const QString what = QStringLiteral("%1 %2").arg(screenOf(extype), ids[n - 1]);
        checkLayout(s, what);
        const QString shot = QStringLiteral("%1-%2-%3").arg(screenOf(extype), ids[n - 1]).arg(s->width());
        shoot(s, shot);
        if (!S.Testing) {
            fillAndShowAnswers(s);
            checkLayout(s, what + " answers shown");
            shoot(s, shot + "-answers");
        }
        Screens::destroy(s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void ReadingSectionsLookTest::headingsDialog_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("score");
    QTest::newRow("design size, some right") << 1.0 << 4;
    QTest::newRow("twice, near miss") << 2.0 << 6;
    QTest::newRow("design size, full marks") << 1.0 << 7;
    QTest::newRow("twice, full marks") << 2.0 << 7;
}

void ReadingSectionsLookTest::headingsDialog() {
    QFETCH(double, scale);
    QFETCH(int, score);
    markSevenAnswers(1, score);
    auto* c = Screens::get<rchecheck>();
    showScaled(c, scale);
    checkLayout(c, "rchecheck");
    shoot(c, QStringLiteral("rchecheck-%1-%2").arg(c->width()).arg(score));
}

QTEST_MAIN(ReadingSectionsLookTest)
#include "tst_readingsectionslook.moc"
