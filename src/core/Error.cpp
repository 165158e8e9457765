/*
 * Builds the small error screen: on load it beeps, adds a message label, a "Continue" caption and
 * a picture button tied to that caption, then shows the shared error text. The button is the
 * screen's only way out, and clicking it destroys the screen through the registry.
 */
#include "Error.h"
#include "Colors.h"
#include "Holders.h"
#include "PictureButton.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "platform/Services.h"

#include <QLabel>
#include <QPainter>

// The window is fixed at its 300 x 184 design size and sits above the screen that opened it.
Error::Error() : Screen(QSize(300, 184)) {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgErrorback"));
    setFixedSize(designSize());
    // A message stays above the screen that opened it.
    setBelongsToOpener(true);
}

void Error::Form_Load() {
    beep();
    // Colours are 0xBBGGRR numbers, as setForeColor reads them.
    Label1 = addLabel(QStringLiteral("Label1"), QString(), QRect(16, 22, 268, 64), 9.75, true, 0x80FFFF,
                      Qt::AlignCenter);
    lblContinue = addLabel(QStringLiteral("lblContinue"), QString(), QRect(90, 150, 120, 20), 8.25, false,
                           S.Color3, Qt::AlignCenter);
    imgContinue = addButton(QStringLiteral("imgContinue"), QRect(124, 94, 52, 52), lblContinue, S.Color3);
    imgContinue->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgContinue"),
                             QStringLiteral("imgContinueroll"), QStringLiteral("imgContinuedown"));
    connect(imgContinue, &PictureButton::mouseUp, this, &Error::imgContinue_MouseUp);
    setWayOut({imgContinue});
    // Puts the button in its plain look before the text is set.
    Buttonsoff();
    // Inside the shared strings a break is CR LF; the label wants "\n".
    QString text = S.Errortext;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Label1->setText(text);
    lblContinue->setText(QStringLiteral("Continue"));
    imgContinue->setAccessibleName(lblContinue->text());
}

void Error::Buttonsoff() {
    // The null check covers a call made before Form_Load has created the button.
    if (imgContinue) imgContinue->reset();
}

// Destroying the screen is the whole of Continue's action.
void Error::imgContinue_MouseUp() { Screens::destroy(this); }

