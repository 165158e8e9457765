#pragma once
// Drawing helpers shared by the artwork files. Everything is painted with
// antialiasing into premultiplied ARGB images at twice the size the picture
// is shown, so that scaled-down pictures stay crisp.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace art {

enum class Skin { Light, Dark };
enum class Look { Normal, Roll, Down };

// A transparent canvas and a painter set up for smooth drawing.
QImage canvas(int w, int h);
void smooth(QPainter& p);

// Colour arithmetic: shade(c, 1.3) lighter, shade(c, 0.7) darker (hue kept).
QColor shade(const QColor& c, double factor);
QColor mix(const QColor& a, const QColor& b, double t);
QColor alpha(const QColor& c, int a);

// Three-pass box blur (close to a gaussian); transparent outside the image.
void blur(QImage& img, int radius);

// Soft shadow of a shape: the shape filled with `color`, blurred, drawn at `offset`.
void drawShadow(QPainter& p, const QSize& size, const QPainterPath& shape, const QColor& color,
                int radius, QPointF offset = {});

// Soft shadow of whatever is painted on `layer` (its alpha), then the layer.
void drawWithShadow(QPainter& p, const QImage& layer, const QColor& color, int radius, QPointF offset);

// Outline of a text, scaled to fit `box` (aspect kept) and centred in it.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);
QFont font(const QString& family, bool bold = false, bool italic = false);

// Round glossy picture button in one of its three looks. The symbol is drawn
// in a 100 x 100 box (top left at 0,0) with the given ink.
using Symbol = void (*)(QPainter& p, const QColor& ink, const QColor& base);
QImage roundButton(const QColor& base, const QColor& ink, Symbol symbol, Skin skin, Look look);

namespace symbols {
void question(QPainter&, const QColor& ink, const QColor& base);
void magnifier(QPainter&, const QColor& ink, const QColor& base);
void printer(QPainter&, const QColor& ink, const QColor& base);
void cross(QPainter&, const QColor& ink, const QColor& base);
void arrowheads(QPainter&, const QColor& ink, const QColor& base);
void clock(QPainter&, const QColor& ink, const QColor& base);
void arrowRight(QPainter&, const QColor& ink, const QColor& base);
void arrowLeft(QPainter&, const QColor& ink, const QColor& base);
void key(QPainter&, const QColor& ink, const QColor& base);
void keyCrossed(QPainter&, const QColor& ink, const QColor& base);
void circularArrow(QPainter&, const QColor& ink, const QColor& base);
void pencil(QPainter&, const QColor& ink, const QColor& base);
void digits(QPainter&, const QColor& ink, const QColor& base);
void diskette(QPainter&, const QColor& ink, const QColor& base);
}

// Button colours.
namespace colors {
inline const QColor yellow{250, 196, 20};
inline const QColor green{46, 160, 64};
inline const QColor purple{124, 64, 176};
inline const QColor red{214, 36, 36};
inline const QColor crimson{172, 22, 64};
inline const QColor yellowInk{92, 52, 0};
inline const QColor whiteInk{255, 255, 255};
}

// Decorations (sizes are the drawn sizes, twice the design size).
QImage headingPlate(QSize size, Skin skin, int variant);
QImage headingShadow(QSize size, Skin skin);
QImage panel(QSize size);                     // dark-blue panel with border and shadow
QImage emblem(int size, bool detailed);       // round logo: book, pen, "EN"
QImage logoWide(QSize size, bool detailed);   // emblem with the word mark beside it
QImage balloon(QSize size, int tailKind);     // orange speech balloon
QImage tick(int size, const QColor& color, double weight);
QImage crossMark(int size, const QColor& color);
QImage darkTile(int size, bool right);
QImage cup(int band);                         // result pictures, bands 1..7

// Backgrounds.
QImage titlePicture();
QImage plainBackground(QSize size, const QColor& top, const QColor& bottom, bool framed);
QImage lightBackground();

}   // namespace art
