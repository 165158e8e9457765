// The trainer on a desktop: where screens open, how their windows close, the
// keyboard, and windows made small or stretched.
#include "TestSupport.h"
#include "core/CoreScreens.h"
#include "core/Intro.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/startup.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

namespace {

Screen* screen(const QString& name) { return Screens::find(name); }

// The box that holds the painted pixels of a widget drawn alone.
QRect paintedBox(QWidget* w) {
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) box |= QRect(x, y, 1, 1);
    return box;
}

// Centres of odd and even sizes differ by a pixel's rounding.
bool near(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; }

}   // namespace

class TestDesktop : public QObject {
    Q_OBJECT
    QString startDir;

private slots:
    void initTestCase() {
        startDir = QDir::currentPath();
        Intro::setQuitHandler([] {});
    }
    void cleanupTestCase() {
        QDir::setCurrent(startDir);
        Intro::setQuitHandler(nullptr);
    }
    void init() {
        resetAll();
        QDir::setCurrent(sampleDataDir());
        startSystem();
    }
    void cleanup() {
        QDir::setCurrent(startDir);
        resetAll();
    }

    void firstScreenCentredOnTheDesktop() {
        const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(near(screen("Intro")->frameGeometry().center(), desktop.center()));
    }

    // The student moves and enlarges a screen: the next opens just there, at
    // that size, and so does the main menu when it comes back.
    void nextScreenTakesPlaceAndSize() {
        Screen* intro = screen("Intro");
        intro->move(40, 30);
        intro->resize(900, 700);
        click(child("Intro", "lblPrac"));
        Screen* types = screen("Practype");
        QVERIFY(types && types->isVisible());
        QCOMPARE(types->pos(), QPoint(40, 30));
        QCOMPARE(types->size(), QSize(900, 700));
        QCOMPARE(screen("Introback")->geometry(), types->geometry());

        types->move(110, 60);
        types->resize(1000, 720);
        click(child("Practype", "Quit"));
        QVERIFY(screenVisible("Intro"));
        QCOMPARE(intro->pos(), QPoint(110, 60));
        QCOMPARE(intro->size(), QSize(1000, 720));
    }

    // A small screen keeps its size and stands over the middle of its opener.
    void errorCentredOverItsOpener() {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcmc"));
        Screen* menu = screen("Pracchoice");
        QVERIFY(menu && menu->isVisible());
        menu->move(70, 20);
        menu->resize(1100, 800);
        click(child("Pracchoice", "lblEx10"));   // no such exercise in the sample content
        Screen* error = screen("Error");
        QVERIFY(error && error->isVisible());
        QCOMPARE(error->size(), error->designSize());
        QVERIFY(near(error->geometry().center(), menu->geometry().center()));
    }

    // A small screen that goes as it opens the next one, moved aside by the
    // student: the next one opens where it lay, not back in the middle.
    void nextDialogWhereItsOpenerLay() {
        click(child("Intro", "lblTest"));
        Screen* papers = screen("Examtype");
        QVERIFY(papers && papers->isVisible());
        papers->move(30, 20);
        const QPoint centre = papers->geometry().center();
        click(child("Examtype", "Label2"));
        Screen* tests = screen("Examnumber");
        QVERIFY(tests && tests->isVisible());
        QVERIFY(!screenVisible("Examtype"));
        QVERIFY(near(tests->geometry().center(), centre));
    }

    void typeMenuCloseReturnsToMainMenu() {
        click(child("Intro", "lblPrac"));
        QVERIFY(!screenVisible("Intro"));
        QVERIFY(!screen("Practype")->close());   // the way out takes the window, not the close
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Screens::loaded("Practype"));
        QVERIFY(screenVisible("Intro"));
    }

    // Escape on the error screen is its Continue.
    void escapeOnTheErrorScreen() {
        showError("Not found");
        QVERIFY(screenVisible("Error"));
        QTest::keyClick(screen("Error"), Qt::Key_Escape);
        QVERIFY(!Screens::loaded("Error"));
    }

    // Escape on the result dialog is "Try again": the exercise stays open
    // for another go, its boxes still open and Check still there.
    void escapeOnTheResultDialogIsTryAgain() {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcmc"));
        click(child("Pracchoice", "lblEx1"));
        QVERIFY(screenVisible("rcmc"));
        typeInto(child("rcmc", "Text1"), "Z");
        bool closed = false;
        ModalDriver driver([&closed](Screen* dialog) {
            QPointer<Screen> d(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
            closed = !d || !d->isVisible();
        });
        click(child("rcmc", "Check"));
        QCOMPARE(driver.names, QStringList{"rc2check"});
        QVERIFY(closed);
        QVERIFY(child("rcmc", "Check")->isVisible());
        QVERIFY(child("rcmc", "Text1")->isEnabled());
    }

    // Escape on a full screen does nothing: only dialogs take it.
    void escapeLeavesFullScreens() {
        click(child("Intro", "lblPrac"));
        QTest::keyClick(screen("Practype"), Qt::Key_Escape);
        QVERIFY(screenVisible("Practype"));
    }

    void noSmallerThanDesign_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main menu") << "Intro";
        QTest::newRow("type menu") << "Practype";
        QTest::newRow("error screen") << "Error";
    }
    void noSmallerThanDesign() {
        QFETCH(QString, name);
        Screen* s = Screens::get(name);
        s->show();
        s->resize(200, 150);
        QCOMPARE(s->size(), s->designSize());
        QCOMPARE(s->minimumSize(), s->designSize());
    }

    // A wide window stretches the button's box, not its picture.
    void roundButtonStaysRound() {
        Screen* intro = screen("Intro");
        intro->resize(1200, 480);
        auto* exit = childAs<PictureButton>("Intro", "Image6");
        QVERIFY(exit->width() > exit->height() * 3 / 2);
        const QRect box = paintedBox(exit);
        QVERIFY(!box.isEmpty());
        QVERIFY2(qAbs(box.width() - box.height()) <= 2, qPrintable(QString("%1 x %2").arg(box.width()).arg(box.height())));
        QVERIFY(near(box.center(), exit->rect().center()));
    }

    // The logo of an exercise screen keeps its shape too.
    void logoKeepsItsShape() {
        click(child("Intro", "lblPrac"));
        click(child("Practype", "lblrcmc"));
        click(child("Pracchoice", "lblEx1"));
        Screen* exercise = screen("rcmc");
        QVERIFY(exercise && exercise->isVisible());
        QWidget* logo = child("rcmc", "logo");
        const double shape = double(logo->width()) / logo->height();
        exercise->resize(1200, 480);
        QVERIFY(qAbs(double(logo->width()) / logo->height() - shape) < 0.1);
        exercise->resize(640, 960);
        QVERIFY(qAbs(double(logo->width()) / logo->height() - shape) < 0.1);
    }

    // The keyboard focus shows: a menu item lights as under the pointer, a
    // picture button gets a ring.
    void focusShows() {
        auto* item = childAs<MenuLabel>("Intro", "lblPrac");
        auto* exit = childAs<PictureButton>("Intro", "Image6");
        QApplication::setActiveWindow(screen("Intro"));
        const QImage before = exit->grab().toImage();
        item->setFocus(Qt::TabFocusReason);
        QVERIFY(item->font().bold());
        exit->setFocus(Qt::TabFocusReason);
        QVERIFY(exit->hasFocus());
        QVERIFY(exit->grab().toImage() != before);
        QCOMPARE(exit->focusPolicy(), Qt::TabFocus);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
