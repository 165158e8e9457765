#pragma once
// Every picture of the trainer: button looks, heading plates, logos, balloons,
// marks, result pictures and the screens' backgrounds. Each picture belongs to
// one holder screen (or to Intro / Introback). The content packer renders them
// all into the data folder, at the size they are shown at and at twice that;
// the program loads each one the first time it is asked for, and draws it in
// code only when its file is missing.
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class Artwork {
public:
    // The picture at twice the size it is shown at, or a null pixmap when the
    // holder has no picture of that name. Later reads share the same pixmap.
    static QPixmap picture(const QString& holder, const QString& name);
    // The smaller of the two sizes when it covers `box`, else the larger one:
    // a background shown in a window of its design size needs no more.
    static QPixmap picture(const QString& holder, const QString& name, const QSize& box);

    // Starts reading the packed file of a picture on a worker thread: the
    // small one, and the large one too for a window grown beyond its design
    // size. The next picture() of it takes what was read, so a screen's
    // pictures decode while the screen is still being built. Nothing happens
    // for a picture read before or being read.
    static void prefetch(const QString& holder, const QString& name, bool large = false);

    static bool has(const QString& holder, const QString& name);
    // Names of a holder's pictures, in a stable order (buttons: normal, roll, down).
    static QStringList names(const QString& holder);
    static QStringList holders();

    // The picture drawn in code: scale 2 is the drawing itself, scale 1 the
    // drawing halved. Null for an unknown name.
    static QImage draw(const QString& holder, const QString& name, int scale);
    // Where the packed file of a picture lies, relative to the data folder.
    static QString fileName(const QString& holder, const QString& name, int scale);

    // The window-sized pictures lie in the data folder a second time at their
    // small size, as plain pixels that need no decoding, so that a screen's
    // background is ready sooner: "ETPX", then width, height and the pixel
    // form (a QImage format, RGB32 or premultiplied ARGB32) as 32-bit numbers
    // in the machine's byte order, then the rows. A broken or missing one is
    // passed over for the PNG.
    static constexpr int kPixelFileArea = 100000;   // pixels from which a picture gets one
    static QString pixelFileName(const QString& holder, const QString& name);
    static QByteArray pixelFile(const QImage& picture);
    static QImage readPixelFile(const QString& path);

    // Drops what was read or drawn for a holder (it has been released).
    static void forget(const QString& holder);
};
