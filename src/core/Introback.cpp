#include "Introback.h"
#include "Holders.h"
#include "Intro.h"
#include "ScreenRegistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

Introback::Introback() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("Introback"), QStringLiteral("imgBackdrop"));
    // The backdrop belongs under the other screens, even after a click on it.
    setWindowFlag(Qt::WindowStaysOnBottomHint, true);
}

void Introback::Form_Load() {
    Label2 = addLabel(QStringLiteral("Label2"), QStringLiteral("Loading, please wait ..."),
                      pct(15.0, 44.0, 70.0, 10.0), 18.0, true, 0xFFFFFF, Qt::AlignCenter);
    Label3 = addLabel(QStringLiteral("Label3"), QStringLiteral("Menu"), pct(2.0, 1.5, 12.0, 5.0), 8.25, true,
                      0xFFFFFF, Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = Label3->font();
    f.setUnderline(true);
    Label3->setFont(f);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setVisible(false);
    InicializarMatriz();
}

void Introback::Form_Click() {
    if (Intro* menu = Screens::existing<Intro>()) menu->showModeless();
}

// A click on "Menu" or on "Loading, please wait ..." reaches here too: the
// labels leave it to the backdrop.
void Introback::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) Form_Click();
}

void Introback::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    Form_Click();
}

void Introback::closeEvent(QCloseEvent* e) {
    // The backdrop stays until the program ends.
    e->ignore();
}

