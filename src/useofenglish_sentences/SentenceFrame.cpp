/*
 * Builds the parts that the practice screen and the review of a sentence series share, and brings
 * Enter to the subclass. The constructor lays out, in design pixels, the heading plates with their
 * shadows, captions and logo, and the exercise line. Subclasses then add their own rows with
 * addDotRow, addAnswerBox and addRowButton, and call passEnterToScreen last, once their controls
 * exist. At load, showHeadingPictures fills in the plates. Enter reaches enterPressed either
 * directly in keyPressEvent or through the filter on a control, and any exception it throws
 * becomes a beep. Doquit leaves the road and opens the type's chooser afresh.
 */
#include "SentenceFrame.h"
#include "SentenceChooser.h"

#include "core/Colors.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "platform/Services.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t darkBlue = 0x400000;
constexpr std::uint32_t captionColor = 0xDEBFA9;

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}   // namespace

// Any type other than 10 is kept as 8, so an unknown type gets the Sentence Conversion chooser
// when Doquit runs.
SentenceFrame::SentenceFrame(int extype) : RoadKeeper(Kind::Exercise), extype_(extype == 10 ? 10 : 8) {
    keepRoad();   // a practice series closes when test papers start
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("Introback"), QStringLiteral("imgLightback"));

    // Heading block: three plates with their shadows, the captions on them, the logo.
    const QRect plates[3] = {QRect(8, 4, 196, 28), QRect(212, 4, 144, 28), QRect(364, 4, 192, 28)};
    QPointer<QLabel>* shadowPtrs[3] = {&imgHeadshadow1, &imgHeadshadow2, &imgHeadshadow3};
    QPointer<QLabel>* platePtrs[3] = {&imgHead1, &imgHead2, &imgHead3};
    QPointer<QLabel>* headPtrs[3] = {&lblHead1, &lblHead2, &lblHead3};
    // Shadows are built first, then plates, then captions, so that each later sibling stacks above
    // the one before. A shadow starts at its plate's corner and is 105% as wide and 122% as high:
    // the 196 by 28 plate gets a 205 by 34 shadow, because integer division drops the fractions.
    for (int k = 0; k < 3; ++k)
        *shadowPtrs[k] = addImage(QStringLiteral("imgHeadshadow%1").arg(k + 1),
                                  QRect(plates[k].topLeft(), QSize(plates[k].width() * 105 / 100,
                                                                   plates[k].height() * 122 / 100)),
                                  {});
    for (int k = 0; k < 3; ++k) *platePtrs[k] = addImage(QStringLiteral("imgHead%1").arg(k + 1), plates[k], {});
    for (int k = 0; k < 3; ++k)
        *headPtrs[k] = addLabel(QStringLiteral("lblHead%1").arg(k + 1), QString(), plates[k], 9, true, darkBlue,
                                Qt::AlignCenter);
    logo = addImage(QStringLiteral("logo"), QRect(564, 2, 68, 34), {});

    lblExid = addLabel(QStringLiteral("lblExid"), QString(), QRect(8, 40, 420, 22), 10.5, true, white);
}

// The old screen is destroyed before get runs, so the one shown is built anew and keeps nothing
// from a screen left open earlier.
void SentenceFrame::openAfresh(const QString& name) {
    if (Screen* old = Screens::find(name)) Screens::destroy(old);
    if (Screen* s = Screens::get(name)) s->showModeless();
}

QLabel* SentenceFrame::addDotRow(const QString& name, int y) {
    QLabel* l = addLabel(name, QString(), QRect(8, y, 624, 18), 9.75, true, captionColor);
    // The row is 18 pixels high, so long dotted text must stay on one line and not wrap out of
    // sight.
    l->setWordWrap(false);
    return l;
}

QLabel* SentenceFrame::plain(QLabel* l) {
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The box is kept in Text1, where the subclasses set its text, palette and enabled state.
QLineEdit* SentenceFrame::addAnswerBox(int y) {
    Text1 = new QLineEdit(this);
    prepareControl(Text1, QStringLiteral("Text1"));
    Text1->setGeometry(216, y, 208, 28);
    Text1->setFont(screenFont(10.5));
    return Text1;
}

PictureButton* SentenceFrame::addRowButton(const QString& name, const QString& captionName, const QString& caption,
                                           const QString& holder, const QString& picture, int x,
                                           QPointer<QLabel>& captionOut) {
    // The caption box is 140 wide and starts 50 left of the 40-wide button, so both are centred on
    // x+20. At x=190 the caption spans 140..280 and the button 190..230, both centred on 210.
    captionOut = addLabel(captionName, caption, QRect(x - 50, 436, 140, 20), 9.75, false, captionColor,
                          Qt::AlignHCenter | Qt::AlignTop);
    PictureButton* b = addButton(name, QRect(x, 392, 40, 40), captionOut, captionColor);
    // The roll and down pictures are the normal picture's name with "roll" or "down" added, in the
    // same holder.
    b->setPictures(holder, picture, picture + QStringLiteral("roll"), picture + QStringLiteral("down"));
    return b;
}

void SentenceFrame::passEnterToScreen() {
    // Only widgets that are children at the time of the call get the filter, so controls added
    // later do not pass Enter on.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void SentenceFrame::showHeadingPictures() {
    setHolderPicture(logo, QStringLiteral("Introback"), QStringLiteral("Logomid"));
    setHolderPicture(imgHead1, QStringLiteral("Introback"), QStringLiteral("imgBlue1"));
    setHolderPicture(imgHead2, QStringLiteral("Introback"), QStringLiteral("imgBlue2"));
    setHolderPicture(imgHead3, QStringLiteral("Introback"), QStringLiteral("imgBlue3"));
    for (QLabel* s : {imgHeadshadow1.data(), imgHeadshadow2.data(), imgHeadshadow3.data()})
        setHolderPicture(s, QStringLiteral("Introback"), QStringLiteral("imgLightshadow"));
    for (QLabel* h : {lblHead1.data(), lblHead2.data(), lblHead3.data()}) setForeColor(h, darkBlue);
}

void SentenceFrame::Doquit() {
    Roads::leave(this);   // its help closes with it
    openAfresh(SentenceChooser::chooserName(extype_));
}

void SentenceFrame::keyPressEvent(QKeyEvent* e) {
    // The event is accepted so Enter stops here and does not travel on to a parent. Other keys go
    // to the Screen behaviour.
    if (isEnter(e)) {
        e->accept();
        try {
            enterPressed();
        } catch (...) {
            beep();
        }
        return;
    }
    Screen::keyPressEvent(e);
}

bool SentenceFrame::eventFilter(QObject* watched, QEvent* event) {
    // A picture button with the focus takes Enter itself, as it takes Space.
    const auto* button = qobject_cast<const PictureButton*>(watched);
    // Returning true keeps Enter from the control that had the focus, so a line edit never handles
    // its own Return.
    if (isEnter(event) && !(button && button->hasFocus())) {
        try {
            enterPressed();
        } catch (...) {
            beep();
        }
        return true;
    }
    return Screen::eventFilter(watched, event);
}
