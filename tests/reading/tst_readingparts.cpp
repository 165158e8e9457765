// Details of the Reading screens that the wider tests pass over: how the
// Headings result dialog is left by the window's own close or Escape, and the
// pointer the Headings screen shows while its result dialog is up.
#include "SectionsFixture.h"
#include "core/PictureButton.h"
#include "reading/rchecheck.h"
#include "reading/rche.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace sectionsfixture;

namespace {
QLineEdit* box(int k) { return childAs<QLineEdit>("rche", QStringLiteral("Text%1").arg(k)); }
QWidget* control(const QString& name) { return child("rche", name); }

rche* openHeadings(const FixtureDir& dir, const QString& key, int headings, int r) {
    writeHeadings(dir, {{"101", numberedHeadings(headings), key}});
    installScriptedRandom({row(r)});
    enterPracticeAt(1, dir.path(), 1);
    auto* s = Screens::get<rche>();
    s->showModeless();
    return s;
}
}   // namespace

class ReadingPartsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
        registerStubScreen("info");
    }

    void headingsDialogLeftByWindow_data();
    void headingsDialogLeftByWindow();
    void headingsPointerNormalWhileDialogUp();
};

// Escape or the title-bar close take the dialog's own way out: Close at full
// marks (Check goes), Try again below (answers and Check stay).
void ReadingPartsTest::headingsDialogLeftByWindow_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("escape");   // false: the window's close
    QTest::addColumn<bool>("checkStays");
    QTest::addColumn<bool>("boxesOpen");
    // Four headings, r 1: the key is B A D C.
    QTest::newRow("full marks, escape") << "BADC" << true << false << false;
    QTest::newRow("full marks, window close") << "BADC" << false << false << false;
    QTest::newRow("one wrong, escape") << "BADX" << true << true << true;
    QTest::newRow("one wrong, window close") << "BADX" << false << true << true;
}

void ReadingPartsTest::headingsDialogLeftByWindow() {
    QFETCH(QString, answers);
    QFETCH(bool, escape);
    QFETCH(bool, checkStays);
    QFETCH(bool, boxesOpen);
    FixtureDir dir;
    openHeadings(dir, "", 4, 1);
    for (int k = 1; k <= 4; ++k) typeInto(box(k), answers.mid(k - 1, 1));
    bool dialogSeen = false;
    ModalDriver driver([&](Screen* d) {
        dialogSeen = qobject_cast<rchecheck*>(d) != nullptr;
        if (escape) QTest::keyClick(d, Qt::Key_Escape);
        else d->close();
    });
    click(control("Check"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialogSeen);
    QVERIFY(!Screens::find("rchecheck"));
    QCOMPARE(!control("Check")->isHidden(), checkStays);
    QCOMPARE(box(1)->isEnabled(), boxesOpen);
    QVERIFY(control("lblScore")->isHidden());   // the key is not shown either way
}

// The Headings screen collects its answers and gives the pointer back before
// its result dialog opens.
void ReadingPartsTest::headingsPointerNormalWhileDialogUp() {
    FixtureDir dir;
    auto* s = openHeadings(dir, "", 4, 1);
    const Qt::CursorShape before = s->cursor().shape();
    Qt::CursorShape during = Qt::WaitCursor;
    ModalDriver driver([&](Screen* d) {
        during = s->cursor().shape();
        click(qobject_cast<rchecheck*>(d)->tryagain);
    });
    click(control("Check"));
    QCOMPARE(during, before);
    QVERIFY(during != Qt::WaitCursor);
}

QTEST_MAIN(ReadingPartsTest)
#include "tst_readingparts.moc"
