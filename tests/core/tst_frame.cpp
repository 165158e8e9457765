/*
 * Tests proportional layout, picture buttons and menu labels on real screens and on FrameScreen, a
 * small screen holding one caption label, one picture button, one text label and one combo box.
 * Each test resets the shared state, writes start values into the temp directory and registers
 * FrameScreen before any screen is fetched. The tests then drive screens with hover, press and
 * release and check widget geometry, fonts, text colours and S.Overlabel.
 */
#include "TestSupport.h"
#include "core/Colors.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {
// An 8 by 8 solid pixmap, so each look given to the button has its own colour.
QPixmap swatch(Qt::GlobalColor c) {
    QPixmap p(8, 8);
    p.fill(c);
    return p;
}

// A screen with one control of each kind the frame treats on its own.
class FrameScreen : public Screen {
    Q_OBJECT
public:
    void Form_Load() override {
        caption = addLabel("lblGo", "Go", pct(10, 80, 20, 5), 8.25, false, 0xE7A376, Qt::AlignCenter);
        // The caption label is handed to the button; the hover test expects the button's rollover
        // to light this caption.
        button = addButton("Go", pct(12, 60, 12, 13), caption, 0xE7A376);
        button->setPictures(swatch(Qt::blue), swatch(Qt::yellow), swatch(Qt::red));
        connect(button, &PictureButton::mouseUp, this, [this] { ++actions; });
        text = addLabel("Text1", "Some words", pct(40, 10, 50, 20), 12.0);
        combo = new QComboBox(this);
        // The combo box is built by hand, so it is passed to prepareControl; the layout test shows
        // it is then counted in positions() like the other controls.
        prepareControl(combo, "Combo1");
        combo->addItems({"one", "two"});
        combo->setGeometry(pct(40, 40, 30, 5));
        InicializarMatriz();
    }
    // Puts the only picture button back to its normal look; the test expects a hover over a
    // background control to end in this look.
    void Buttonsoff() override { button->reset(); }
    QLabel* caption = nullptr;
    PictureButton* button = nullptr;
    QLabel* text = nullptr;
    QComboBox* combo = nullptr;
    // Counts mouseUp signals; one full press and release inside the button adds exactly one.
    int actions = 0;
};

// The lit state of a label: white text in a bold font.
bool lit(QWidget* w) {
    return w->palette().color(QPalette::WindowText) == bgrColor(0xFFFFFF) && w->font().bold();
}
// The resting state of a label: the given BGR colour in a font that is not bold.
bool normal(QWidget* w, std::uint32_t bgr) {
    return w->palette().color(QPalette::WindowText) == bgrColor(bgr) && !w->font().bold();
}
}

// Proportional layout, picture buttons and menu labels.
class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void init() {
        resetAll();
        writeStartValues(QDir::tempPath());
        Screens::registerScreen<FrameScreen>();
    }

    void doubleSizeDoublesPlacesNotFonts_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("frame") << "FrameScreen";
        QTest::newRow("Practype") << "Practype";
        QTest::newRow("Pracchoice") << "Pracchoice";
        QTest::newRow("info") << "info";
        QTest::newRow("infoprog") << "infoprog";
        QTest::newRow("Intro") << "Intro";
    }
    // Records every placed widget at the first size, doubles the screen, then shrinks it back.
    // Positions and sizes must scale while point sizes stay fixed. The final check demands exact
    // equality with the first geometry, so scaling must not drift after a round trip.
    void doubleSizeDoublesPlacesNotFonts() {
        QFETCH(QString, screen);
        S.Mode = 1;
        S.Paper = 1;
        S.Extype = 2;
        Screen* s = Screens::get(screen);
        QVERIFY(s);
        s->showModeless();
        QVERIFY(!s->positions().empty());
        QHash<QWidget*, QRect> before;
        QHash<QWidget*, qreal> fonts;
        for (const auto& [w, p] : s->positions()) {
            before.insert(w, w->geometry());
            fonts.insert(w, w->font().pointSizeF());
        }
        s->resize(1280, 960);
        for (const auto& [w, p] : s->positions()) {
            const QRect a = before.value(w), b = w->geometry();
            // Rounding is allowed one pixel either way: an x of 13 may become 25, 26 or 27 after
            // doubling.
            QVERIFY2(qAbs(b.x() - 2 * a.x()) <= 1 && qAbs(b.y() - 2 * a.y()) <= 1, qPrintable(w->objectName()));
            QVERIFY2(qAbs(b.width() - 2 * a.width()) <= 1, qPrintable(w->objectName()));
            if (qobject_cast<QComboBox*>(w)) QCOMPARE(b.height(), a.height());   // the list sets its height
            else QVERIFY2(qAbs(b.height() - 2 * a.height()) <= 1, qPrintable(w->objectName()));
            QCOMPARE(w->font().pointSizeF(), fonts.value(w));
        }
        s->resize(640, 480);
        for (const auto& [w, p] : s->positions()) QVERIFY2(w->geometry() == before.value(w), qPrintable(w->objectName()));
    }

    // Walks the button through normal, roll and down. After the click it must stay down until the
    // pointer reaches the background, where both the look and the caption's colour return.
    void buttonStaysDownUntilBackground() {
        auto* s = Screens::get<FrameScreen>();
        s->showModeless();
        PictureButton* b = s->button;
        QCOMPARE(b->look(), PictureButton::Normal);
        hover(b);
        QCOMPARE(b->look(), PictureButton::Roll);
        QVERIFY(lit(s->caption));
        press(b);
        QCOMPARE(b->look(), PictureButton::Down);
        release(b);
        QCOMPARE(s->actions, 1);
        QCOMPARE(b->look(), PictureButton::Down);   // the action does not reset the look
        hover(s->text);                               // a caption label is background too
        QCOMPARE(b->look(), PictureButton::Normal);
        QVERIFY(normal(s->caption, 0xE7A376));
        press(b);
        hover(s);
        QCOMPARE(b->look(), PictureButton::Normal);
        // A release outside the button is no click.
        press(b);
        // Local point (-5, -5) is above and to the left of the button, so this release happens
        // outside it.
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(-5, -5), b->mapToGlobal(QPointF(-5, -5)), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &up);
        QCOMPARE(s->actions, 1);
    }

    // Item 2 to item 3; item 3 to the background and back.
    void menuLabelSequence() {
        // Two items of the Practype menu are hovered in turn. S.Overlabel follows the lit label
        // (2, then 3), and a move onto the background image leaves the last label lit.
        S.Mode = 1;
        Screen* s = Screens::get("Practype");
        s->showModeless();
        QWidget* two = child("Practype", "lblrcmc");
        QWidget* three = child("Practype", "lblrcre");
        hover(two);
        QVERIFY(lit(two));
        QCOMPARE(S.Overlabel, 2);
        hover(three);
        QVERIFY(normal(two, S.Color6));
        QVERIFY(lit(three));
        QCOMPARE(S.Overlabel, 3);
        hover(child("Practype", "Image1"));
        QVERIFY(lit(three));   // a menu's background move leaves its label lit
        hover(three);
        QVERIFY(lit(three));
        QCOMPARE(S.Overlabel, 3);
    }

    // The main menu puts its labels back on the background; Overlabel stays,
    // so the same label lights again at once without a full reset.
    void mainMenuLabelSequence() {
        // On the main menu a background hover dims the label but keeps S.Overlabel at 2. A label
        // coloured white by hand keeps that colour while the other label lights again.
        Screen* intro = Screens::get("Intro");
        intro->showModeless();
        QWidget* prac = child("Intro", "lblPrac");
        QWidget* test = child("Intro", "lblTest");
        hover(prac);
        QVERIFY(lit(prac));
        hover(intro);
        QVERIFY(normal(prac, S.Color6));
        QCOMPARE(S.Overlabel, 2);
        setForeColor(test, 0xFFFFFF);   // only a full reset would put this back
        hover(prac);
        QVERIFY(lit(prac));
        QCOMPARE(test->palette().color(QPalette::WindowText), bgrColor(0xFFFFFF));
        hover(test);
        QVERIFY(normal(prac, S.Color6));
        QCOMPARE(S.Overlabel, 3);
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
