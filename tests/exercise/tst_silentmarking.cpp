// Leaving a section of a test paper marks it unseen. The checker that marks
// it loads the picture holders its dialog would show; as nothing is shown,
// whatever holder the marking brought in goes again with the checker, and the
// holders the paper itself uses stay.
#include "TestSupport.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QApplication>
#include <QtTest>

namespace {
const QStringList holderClasses = {"checkpics", "uepics", "backforpics", "comppics", "darkpics"};

// The picture holders that exist as windows, deleted ones not counted.
QStringList holdersAlive() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList alive;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (holderClasses.contains(QString::fromLatin1(w->metaObject()->className())))
            alive << QString::fromLatin1(w->metaObject()->className());
    alive.sort();
    return alive;
}

// What the holder flags say is loaded.
QStringList holdersFlagged() {
    QStringList flagged;
    if (S.Backpicsloaded) flagged << "backforpics";
    if (S.Checkpicsloaded) flagged << "checkpics";
    if (S.Comppicsloaded) flagged << "comppics";
    if (S.Darkpicsloaded) flagged << "darkpics";
    if (S.Uepicsloaded) flagged << "uepics";
    return flagged;
}
}   // namespace

class tst_silentmarking : public QObject {
    Q_OBJECT
private slots:
    void init() { session.begin(); }
    void cleanup() { session.end(); }

    void markingLeavesNoHolderBehind_data();
    void markingLeavesNoHolderBehind();

private:
    TrainerSession session;
};

void tst_silentmarking::markingLeavesNoHolderBehind_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("screen");
    const struct {
        int paper, section;
        const char* screen;
    } rows[] = {{1, 1, "rche"}, {1, 2, "rcmc"}, {1, 3, "rcre"}, {1, 4, "rcma"},
                {3, 1, "ueca"}, {3, 2, "uecb"}, {3, 4, "ueec"}, {3, 5, "uewbx"}};
    for (const auto& r : rows) QTest::addRow("%s", r.screen) << r.paper << r.section << QString(r.screen);
}

void tst_silentmarking::markingLeavesNoHolderBehind() {
    QFETCH(int, paper);
    QFETCH(int, section);
    QFETCH(QString, screen);

    startTrainerIn(sampleDataDir());
    chooseTestPaper(paper, 1);
    click(child("Examsection", QStringLiteral("Label%1").arg(section)));
    QVERIFY(screenVisible(screen));
    const QStringList before = holdersAlive();

    // Twice: a second marking finds nothing of the first.
    for (int round = 0; round < 2; ++round) {
        ModalDriver driver(nullptr);   // the section menu shown again is closed at once
        if (round == 1) click(child("Examsection", QStringLiteral("Label%1").arg(section)));
        click(child(screen, "Quit"));
        QVERIFY(!Screens::find(screen));
        QCOMPARE(holdersAlive(), before);
        QCOMPARE(holdersFlagged(), before);
    }
}

QTEST_MAIN(tst_silentmarking)
#include "tst_silentmarking.moc"
