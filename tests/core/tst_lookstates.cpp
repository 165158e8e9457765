// Looks that a road through the program must leave right: the test list after
// a test is left, the save screen of a writing test after its file dialog,
// logos and heading plates in windows of any shape, and the panel behind a
// composition subject.
#include "DataFiles.h"
#include "LookSupport.h"
#include "TestSupport.h"
#include "core/Colors.h"
#include "core/PictureButton.h"
#include "core/Screen.h"
#include "core/SharedState.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// The proportional box of a control for the window's present size.
QRect boxOf(Screen* s, QWidget* w) {
    for (const auto& [c, p] : s->positions())
        if (c == w)
    {
            const double W = s->width(), H = s->height();
            return QRect(qRound(W * p.LeftRatio), qRound(H * p.TopRatio), qRound(W * p.WidthRatio),
                         qRound(H * p.HeightRatio));
        }
    return {};
}
}   // namespace

class LookStatesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { fakes = &session.begin(); }
    void cleanup() { session.end(); }

    // The test just left is no longer the current choice: it is drawn as the others.
    void testListAfterExitTest() {
        startTrainerIn(sampleDataDir());
        chooseTestPaper(1, 3);
        QVERIFY(screenVisible("Examsection"));
        ModalDriver driver([](Screen* s) {
            if (s->objectName() == QLatin1String("Examexit")) click(s->findChild<QWidget*>("imgQuit"));
        });
        click(child("Examsection", "Quit"));
        QVERIFY(screenVisible("Examnumber"));
        for (int k = 1; k <= 10; ++k) {
            QWidget* l = child("Examnumber", QStringLiteral("Label%1").arg(k));
            QCOMPARE(textColor(l), bgrColor(S.Color6));
            QVERIFY(!l->font().bold());
        }
    }

    // A caption lit by the pointer goes out when the road leaves its
    // screen under another: after a print that failed (the error screen
    // is up), and on the main menu after Escape from the paper menu.
    void captionsOutAfterTheRoad_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("failed print") << "failed print";
        QTest::newRow("test papers after Escape") << "test papers after Escape";
    }
    void captionsOutAfterTheRoad() {
        QFETCH(QString, road);
        startTrainerIn(sampleDataDir());
        QWidget* caption = nullptr;
        if (road == QLatin1String("failed print")) {
            openPractice("lblrcmc", "lblEx1");
            fakes->printer->failing = true;
            auto* print = childAs<PictureButton>("rcmc", "Printing");
            hover(print);
            QVERIFY(print->caption()->font().bold());
            click(print);
            QVERIFY(screenVisible("Error"));
            QCOMPARE(print->look(), PictureButton::Normal);
            caption = print->caption();
            QCOMPARE(textColor(caption), bgrColor(0xDEBFA9));
        } else {
            caption = child("Intro", "lblTest");
            hover(caption);
            QVERIFY(caption->font().bold());
            click(caption);
            Screen* papers = Screens::find(QStringLiteral("Examtype"));
            QVERIFY(papers && papers->isVisible());
            QApplication::setActiveWindow(papers);
            QTest::keyClick(papers, Qt::Key_Escape);
            QVERIFY(screenVisible("Intro"));
            QCOMPARE(textColor(caption), bgrColor(S.Color6));
        }
        QVERIFY(!caption->font().bold());
    }

    // The file dialog takes the pointer off the button; only one button is
    // ever lit.
    void saveScreenAfterItsDialog() {
        writeStartValues(sampleDataDir());
        S.Mode = 2;
        S.Paper = 2;
        S.Level = QStringLiteral("01");
        Screens::get("Examsave")->showModeless();
        auto* save = childAs<PictureButton>("Examsave", "imgSave");
        auto* save2 = childAs<PictureButton>("Examsave", "imgSave2");
        fakes->savePrompt->answer.clear();   // the student cancels
        for (PictureButton* b : {save, save2}) {
            hover(b);
            QCOMPARE(b->look(), PictureButton::Roll);
            click(b);
            QCOMPARE(b->look(), PictureButton::Normal);
            QVERIFY(!b->caption()->font().bold());
        }
        hover(save);
        hover(save2);
        QCOMPARE(save->look(), PictureButton::Normal);
        QVERIFY(!save->caption()->font().bold());
        QCOMPARE(save2->look(), PictureButton::Roll);
    }

    // A logo is shown in a box of its own shape: the round emblem stays round.
    void logoInItsOwnShape_data() {
        QTest::addColumn<int>("extype");
        QTest::addColumn<QString>("screen");
        QTest::newRow("matching") << 4 << "rcma";
        QTest::newRow("multiple choice") << 2 << "rcmc";
        QTest::newRow("open cloze") << 7 << "uecb";
    }
    void logoInItsOwnShape() {
        QFETCH(int, extype);
        QFETCH(QString, screen);
        writeStartValues(sampleDataDir());
        enterPracticeAt(extype, sampleDataDir(), 1);
        Screen* s = Screens::get(screen);
        showScaled(s, 1.0);
        auto* logo = s->findChild<QLabel*>("logo");
        QVERIFY(logo && !logo->pixmap().isNull());
        const double picture = double(logo->pixmap().width()) / logo->pixmap().height();
        const double box = double(logo->width()) / logo->height();
        QVERIFY2(qAbs(picture / box - 1.0) < 0.04, qPrintable(QStringLiteral("%1 in %2").arg(picture).arg(box)));
    }

    // In a window of another shape than its design a plate and its shadow
    // both fill their boxes, so the shadow still lies under the plate.
    void platesKeepTheirShadows_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        for (const char* screen : {"rcmc", "Examnumber", "Pracchoice", "info", "infoprog", "Examtype",
                                   "writethecomp", "uescchoice"}) {
            QTest::addRow("%s wide", screen) << QString(screen) << QSize(1280, 600);
            QTest::addRow("%s tall", screen) << QString(screen) << QSize(700, 960);
        }
    }
    void platesKeepTheirShadows() {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        writeStartValues(sampleDataDir());
        enterPracticeAt(2, sampleDataDir(), 1);
        S.Mode = 2;
        S.Paper = 1;
        Screen* s = Screens::get(screen);
        s->showModeless();
        s->resize(size);
        QCoreApplication::processEvents();
        int pairs = 0;
        for (int k = 1; k <= 3; ++k) {
            auto* plate = s->findChild<QLabel*>(QStringLiteral("imgHead%1").arg(k));
            auto* shadow = s->findChild<QLabel*>(QStringLiteral("imgHeadshadow%1").arg(k));
            if (!plate || !shadow || plate->pixmap().isNull()) continue;
            ++pairs;
            QCOMPARE(plate->geometry(), boxOf(s, plate));
            QCOMPARE(shadow->geometry(), boxOf(s, shadow));
        }
        QVERIFY(pairs > 0);
        shoot(s, QStringLiteral("plates-%1-%2x%3").arg(screen).arg(size.width()).arg(size.height()));
    }

    // The panel behind a composition subject shows the window's own background.
    void compositionSubjectPanel() {
        writeStartValues(sampleDataDir());
        S.Mode = 1;
        S.Paper = 2;
        S.Practice = true;
        S.Comptask = 4;
        S.Comptype = QStringLiteral("rep");
        S.Recno = 1;
        S.Titles[1] = QStringLiteral("A report.");
        Screen* s = Screens::get("writethecomp");
        showScaled(s, 1.0);
        auto* panel = s->findChild<QLabel*>("Label1");
        QVERIFY(panel && panel->isVisible());
        const QPoint spot = panel->geometry().bottomLeft() + QPoint(3, -3);   // below the texts on it
        const QRgb shown = s->grab().toImage().pixel(spot);
        panel->hide();
        QCOMPARE(s->grab().toImage().pixel(spot), shown);
    }

private:
    TrainerSession session;
    Fakes* fakes = nullptr;
};

QTEST_MAIN(LookStatesTest)
#include "tst_lookstates.moc"
