/*
 * Provides the layout steps that the test-paper menus call from Form_Load: addPanel and addClose
 * create the widgets, panelPictures then loads pictures into whatever plates addPanel has already
 * added, and paintLabel sets a menu label's colour and weight.
 */
#include "TestMenu.h"
#include "core/Colors.h"
#include "core/Holders.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/SharedState.h"

#include <QLabel>
#include <QPainter>

TestMenu::TestMenu() : Screen(panelSize) { setWindowTitle(QStringLiteral("Exam Trainer")); }

void TestMenu::addPanel(int headings) {
    Image1 = addImage(QStringLiteral("Image1"), QRect(QPoint(0, 0), panelSize), QPixmap());
    // Widths of the plates: the first carries "TEST PAPERS", the second the paper's name.
    const int widths[] = {150, 150};
    int left = 32;
    for (int k = 1; k <= headings; ++k) {
        // Widths alternate from this pair, and each plate starts 14 pixels after the one before:
        // with two headings the plates stand at x 32 and 196.
        const int w = widths[(k - 1) % 2];
        // Every shadow is created before any plate, so the plates and their labels, as later
        // siblings, are drawn above the shadows; each shadow sits 4 pixels right of and below its
        // plate.
        headShadows << addImage(QStringLiteral("imgHeadshadow%1").arg(k), QRect(left + 4, 36, w, 31), QPixmap());
        left += w + 14;
    }
    left = 32;
    for (int k = 1; k <= headings; ++k) {
        const int w = widths[(k - 1) % 2];
        headPlates << addImage(QStringLiteral("imgHead%1").arg(k), QRect(left, 32, w, 29), QPixmap());
        headLabels << addLabel(QStringLiteral("lblHead%1").arg(k), QString(), QRect(left, 38, w, 20), 6.75, true,
                               0x400000, Qt::AlignCenter);
        left += w + 14;
    }
}

void TestMenu::panelPictures() {
    setHolderPicture(Image1, QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
    // The three lists share one index because addPanel fills them together.
    for (int k = 0; k < headPlates.size(); ++k) {
        setHolderPicture(headPlates[k], QStringLiteral("darkpics"), QStringLiteral("imgBlue%1").arg(k + 1));
        setHolderPicture(headShadows[k], QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
        setForeColor(headLabels[k], 0x400000);
    }
}

QLabel* TestMenu::addDots(const QString& name, const QRect& geom) {
    QString dots;
    for (int k = 0; k < 28; ++k) dots += QStringLiteral(u"\u00B7 ");
    // trimmed drops the last space, and word wrap is off so that the dots stay on one line.
    QLabel* l = addLabel(name, dots.trimmed(), geom, 9.75, true, 0xDEBFA9);
    l->setWordWrap(false);
    return l;
}

PictureButton* TestMenu::addDarkButton(const QString& name, const QString& picture, const QRect& geom,
                                       QLabel* caption) {
    PictureButton* b = addButton(name, geom, caption, S.Color6);
    // The three states use the picture name with "roll" and "down" appended, so Close uses
    // imgQuit, imgQuitroll and imgQuitdown.
    b->setPictures(QStringLiteral("darkpics"), picture, picture + QStringLiteral("roll"),
                   picture + QStringLiteral("down"));
    return b;
}

void TestMenu::addClose() {
    lblQuit = addLabel(QStringLiteral("lblQuit"), QStringLiteral("Close"), QRect(346, 404, 94, 20), 8.25, false,
                       S.Color6, Qt::AlignCenter);
    Quit = addDarkButton(QStringLiteral("Quit"), QStringLiteral("imgQuit"), QRect(363, 344, 60, 60), lblQuit);
}

void TestMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), bgrColor(0x400000));
}

void paintLabel(QLabel* l, std::uint32_t bgr, bool bold) {
    // A null label is ignored, so a label that was never built can be passed.
    if (!l) return;
    setForeColor(l, bgr);
    setBold(l, bold);
}
