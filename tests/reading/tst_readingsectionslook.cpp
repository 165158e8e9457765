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
#include "reading/rcma.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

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
    void matchingKeyKeepsItsGap_data();
    void matchingKeyKeepsItsGap();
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

void ReadingSectionsLookTest::matchingKeyKeepsItsGap_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<double>("scale");
    // Test 1 has a statement with three key letters ("A C E", statement 8),
    // two with two and the rest with one; 302 has a three as well.
    QTest::newRow("test 1 review 640x480") << "x01" << 1.0;
    QTest::newRow("test 1 review 1280x960") << "x01" << 2.0;
    QTest::newRow("practice 302 answers shown 640x480") << "302" << 1.0;
}

// The key letters shown beside a statement stand apart from its first
// letter box by the same gap on every row, however many letters it has:
// measured from the ink of the last letter to the box.
void ReadingSectionsLookTest::matchingKeyKeepsItsGap() {
    QFETCH(QString, id);
    QFETCH(double, scale);
    if (!QFile::exists(sampleDataDir() + ExerciseTypes::dataFile(4, true, false))) QSKIP("no packed sample content");
    const int n = int(sampleIds(4).indexOf(id)) + 1;
    QVERIFY(n > 0);
    const bool review = id.startsWith('x');
    if (review) {
        // A scored test whose Matching section was opened and answered.
        S.Testscored = true;
        S.Sectiondone[4] = true;
        for (int j = 1; j <= 36; ++j) S.Ansboxrcma[std::size_t(j)] = j % 4 ? QStringLiteral("A") : QString();
        for (int i = 1; i <= 12; ++i) S.Ansrcma[std::size_t(i)] = QStringLiteral("AC");
    }
    auto* s = qobject_cast<rcma*>(openSample(4, n, id, scale));
    QVERIFY(s && !s->loadFailed());
    if (!review) fillAndShowAnswers(s);
    QVERIFY(s->rightLetter(1, 0)->isVisible());

    QMap<int, int> gaps;   // statement -> pixels between the ink of its last letter and its first box
    int threeLetters = 0;
    for (int i = 1; i <= rcma::rows; ++i) {
        if (!s->statement(i)->isVisible()) continue;
        QLabel* last = nullptr;
        int letters = 0;
        for (int w = 0; w < 3; ++w)
            if (QLabel* l = s->rightLetter(i, w); l->isVisible()) {
                ++letters;
                if (!last || l->x() > last->x()) last = l;
            }
        QLineEdit* first = nullptr;
        for (int w = 0; w < 3; ++w)
            if (QLineEdit* b = s->box(i, w); b->isVisible() && (!first || b->x() < first->x())) first = b;
        QVERIFY2(last && first, qPrintable(QStringLiteral("statement %1").arg(i)));
        if (letters == 3) ++threeLetters;
        // The letter's own picture: the rightmost column that is not its background.
        const QImage ink = last->grab().toImage();
        const QRgb background = ink.pixel(0, 0);
        int right = -1;
        for (int x = ink.width() - 1; x >= 0 && right < 0; --x)
            for (int y = 0; y < ink.height(); ++y)
                if (ink.pixel(x, y) != background) {
                    right = x;
                    break;
                }
        QVERIFY2(right >= 0, qPrintable(QStringLiteral("statement %1 shows no letter").arg(i)));
        gaps[i] = first->x() - (last->x() + right + 1);
    }
    QVERIFY(threeLetters > 0);
    QString seen;
    for (auto it = gaps.cbegin(); it != gaps.cend(); ++it) seen += QStringLiteral(" %1:%2").arg(it.key()).arg(it.value());
    const auto [least, most] = std::minmax_element(gaps.cbegin(), gaps.cend());
    // Letters differ in width by a pixel or two; the gaps of the rows differ
    // by far more where the letters stand in fixed columns, and one letter
    // drawn against its box leaves four or fewer.
    QVERIFY2(*least >= 5 && *most - *least <= 3, qPrintable("gaps by statement:" + seen));
    shoot(s, QStringLiteral("rcma-%1-%2-key").arg(id).arg(s->width()));
}

QTEST_MAIN(ReadingSectionsLookTest)
#include "tst_readingsectionslook.moc"
