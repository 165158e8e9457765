#pragma once
// Every picture of the trainer, drawn in code: button looks, heading plates,
// logos, balloons, marks, result pictures and the screens' backgrounds. Each
// picture belongs to one holder screen (or to Intro / Introback) and is drawn
// once, on first use, at twice the size it is meant to be shown at; screens
// show it scaled into their image controls.
#include <QPixmap>
#include <QString>
#include <QStringList>

class Artwork {
public:
    // The picture, or a null pixmap when the holder has no picture of that name.
    static QPixmap picture(const QString& holder, const QString& name);
    static bool has(const QString& holder, const QString& name);
    // Names of a holder's pictures, in a stable order (buttons: normal, roll, down).
    static QStringList names(const QString& holder);
    static QStringList holders();
};
