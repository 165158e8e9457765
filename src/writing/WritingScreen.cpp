/*
 * Base of the light-skin writing screens. The constructor sets the title and background.
 * addHeadings must run before headingPictures or setHeadings, because those two use the plate,
 * shadow, label and logo pointers it fills. addPictureButton pairs a caption label with a picture
 * button. watchBackground installs this screen as event filter on chosen controls, so that any
 * mouse move over them calls Buttonsoff.
 */
#include "WritingScreen.h"
#include "core/Colors.h"
#include "core/Holders.h"
#include "core/PictureButton.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QPainter>

WritingScreen::WritingScreen(QSize designSize) : Screen(designSize) {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("Introback"), QStringLiteral("imgLightback"));
}

void WritingScreen::addHeadings() {
    // Plate rectangles in design coordinates (x, y, width, height); shadows, plates and labels all
    // start from these.
    const QRect plates[3] = {QRect(8, 4, 196, 28), QRect(212, 4, 144, 28), QRect(364, 4, 192, 28)};
    QPointer<QLabel>* shadows[3] = {&imgHeadshadow1, &imgHeadshadow2, &imgHeadshadow3};
    QPointer<QLabel>* plateImages[3] = {&imgHead1, &imgHead2, &imgHead3};
    QPointer<QLabel>* heads[3] = {&lblHead1, &lblHead2, &lblHead3};
    // Shadows are created first so the plates and labels created after them stack above them. A
    // shadow keeps the plate's top-left corner but is 105% as wide and 122% as tall, so it shows
    // to the right and below; the first plate's 196x28 gives 205x34 with integer division.
    for (int k = 0; k < 3; ++k)
        *shadows[k] = addImage(QStringLiteral("imgHeadshadow%1").arg(k + 1),
                               QRect(plates[k].topLeft(), QSize(plates[k].width() * 105 / 100,
                                                                plates[k].height() * 122 / 100)),
                               {});
    for (int k = 0; k < 3; ++k) *plateImages[k] = addImage(QStringLiteral("imgHead%1").arg(k + 1), plates[k], {});
    // Labels come last so their text sits over the plate pictures; plain text keeps a caption from
    // being read as markup.
    for (int k = 0; k < 3; ++k) {
        *heads[k] = addLabel(QStringLiteral("lblHead%1").arg(k + 1), QString(), plates[k], 9, true, darkBlue,
                             Qt::AlignCenter);
        (*heads[k])->setTextFormat(Qt::PlainText);
    }
    logo = addImage(QStringLiteral("logo"), QRect(564, 2, 68, 34), {});
}

// All pictures come from the Introback holder, and the three shadows share one picture.
void WritingScreen::headingPictures(const QString& logoPicture) {
    const QString holder = QStringLiteral("Introback");
    setHolderPicture(logo, holder, logoPicture);
    setHolderPicture(imgHead1, holder, QStringLiteral("imgBlue1"));
    setHolderPicture(imgHead2, holder, QStringLiteral("imgBlue2"));
    setHolderPicture(imgHead3, holder, QStringLiteral("imgBlue3"));
    for (QLabel* s : {imgHeadshadow1.data(), imgHeadshadow2.data(), imgHeadshadow3.data()})
        setHolderPicture(s, holder, QStringLiteral("imgLightshadow"));
}

// The colour is set again on each call, before the text is set.
void WritingScreen::setHeadings(const QString& first, const QString& second, const QString& third) {
    for (QLabel* l : {lblHead1.data(), lblHead2.data(), lblHead3.data()}) setForeColor(l, darkBlue);
    lblHead1->setText(first);
    lblHead2->setText(second);
    lblHead3->setText(third);
}

PictureButton* WritingScreen::addPictureButton(const QString& name, const QString& captionName,
                                               const QString& caption, const QRect& button,
                                               const QRect& captionRect, const QString& holder,
                                               const QString& normal, const QString& roll, const QString& down) {
    // The caption is created first because addButton takes it as the button's caption label.
    QLabel* c = addLabel(captionName, caption, captionRect, 9, false, captionColor,
                         Qt::AlignLeft | Qt::AlignVCenter);
    c->setTextFormat(Qt::PlainText);
    PictureButton* b = addButton(name, button, c, captionColor);
    b->setPictures(holder, normal, roll, down);
    return b;
}

void WritingScreen::watchBackground(QWidget* w) {
    // A null control is ignored.
    if (!w) return;
    w->installEventFilter(this);
    // A scroll area gets its mouse events on its viewport, so the filter goes there too. Mouse
    // tracking lets moves arrive with no button held.
    if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) {
        a->viewport()->setMouseTracking(true);
        a->viewport()->installEventFilter(this);
    }
}

bool WritingScreen::eventFilter(QObject* watched, QEvent* event) {
    // Any mouse move over a watched object resets the buttons. A throw from Buttonsoff is
    // swallowed so the event still reaches the base filter, whose result decides whether the event
    // goes on.
    if (event->type() == QEvent::MouseMove) {
        try {
            Buttonsoff();
        } catch (...) {
        }
    }
    return Screen::eventFilter(watched, event);
}

