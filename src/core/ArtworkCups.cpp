// Result pictures: a glass mug of cocoa that empties as the result band
// falls, and lies knocked over in a puddle in the last band.
#include "ArtworkPainting.h"

#include <QtMath>

namespace art {

namespace {
// Side of the square image that `cup` paints into. `handle` makes a layer twice this size and
// shifts it by this amount so that the mug's negative coordinates land inside the layer.
constexpr int kCup = 160;       // drawn size; shown at about 75 pixels
// y grows downward, so every point of the mug has y between 0 (base) and -kH (rim).
constexpr double kH = 96;       // mug height in local units (bottom centre at 0,0)
// Half-widths (Rx) and half-heights (Ry) of the rim and base ellipses; the rim is wider, so the
// sides taper toward the base.
constexpr double kTopRx = 38, kBottomRx = 32, kTopRy = 9.5, kBottomRy = 7.5;

const QColor kCocoa(122, 66, 30);
const QColor kCocoaDark(78, 38, 14);
const QColor kFoam(226, 190, 140);

// Interpolates the half-width linearly from the base (y = 0) to the rim (y = -kH). For example, y
// = -48 gives 32 + 6 * 0.5 = 35. Values of y outside 0..-kH extrapolate past the rim or base.
double rxAt(double y) { return kBottomRx + (kTopRx - kBottomRx) * (-y / kH); }
double ryAt(double y) { return kBottomRy + (kTopRy - kBottomRy) * (-y / kH); }

// Silhouette of the mug: down the left side, round the lower half of the base ellipse, up the
// right side, then back along the upper half of the rim ellipse. `inset` pulls both sides in and
// lifts the base arc, which gives the inside of the glass wall.
QPainterPath mugOutline(double inset) {
    const double tx = kTopRx - inset, bx = kBottomRx - inset;
    QPainterPath path;
    path.moveTo(-tx, -kH);
    path.lineTo(-bx, -inset);
    path.arcTo(QRectF(-bx, -inset - kBottomRy, 2 * bx, 2 * kBottomRy), 180, 180);
    path.lineTo(tx, -kH);
    path.arcTo(QRectF(-tx, -kH - kTopRy, 2 * tx, 2 * kTopRy), 0, 180);
    path.closeSubpath();
    return path;
}

// The handle is stroked twice on its own layer. The second stroke uses Source mode, so it replaces
// the white core with a faint tint instead of blending over it. This leaves a white border (15 -
// 8) / 2 = 3.5 wide on each side. Only the finished layer is blended onto `p`, so the replaced
// pixels never reach the mug or the background.
void handle(QPainter& p) {
    QPainterPath h;
    h.moveTo(kTopRx - 4, -78);
    h.cubicTo(kTopRx + 30, -84, kTopRx + 30, -24, kBottomRx, -22);
    QImage layer = canvas(kCup * 2, kCup * 2);
    {
        QPainter q(&layer);
        smooth(q);
        q.translate(kCup, kCup);
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(QColor(255, 255, 255, 200), 15, Qt::SolidLine, Qt::RoundCap));
        q.drawPath(h);
        q.setCompositionMode(QPainter::CompositionMode_Source);
        q.setPen(QPen(QColor(200, 225, 255, 45), 8, Qt::SolidLine, Qt::RoundCap));
        q.drawPath(h);
    }
    p.drawImage(QPointF(-kCup, -kCup), layer);
}

// The mug standing on its base at the painter's origin, filled to `level`
// (0..1). A mug that lies on its left side keeps a film of cocoa along it.
void mug(QPainter& p, double level, bool lyingResidue = false) {
    // The handle goes first so that the glass body painted next lies over its inner ends.
    handle(p);
    const QPainterPath outer = mugOutline(0);
    // The 3.5 inset is the thickness of the glass; cocoa and residue are clipped to this path so
    // they never cover the wall.
    const QPainterPath inner = mugOutline(3.5);
    // the glass itself: a faint cool tint
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 225, 255, 42));
    p.drawPath(outer);
    // A strip that runs along the left wall past both rim and base, intersected with the inside.
    // It leaves a film about 16 units wide, darkest at the wall. In `spilled` the mug is rotated
    // so that this wall faces down.
    if (lyingResidue) {
        QPainterPath band;
        band.moveTo(-kTopRx - 6, -kH - 14);
        band.lineTo(-kTopRx + 10, -kH - 14);
        band.lineTo(-kBottomRx + 10, 12);
        band.lineTo(-kBottomRx - 6, 12);
        band.closeSubpath();
        QLinearGradient g(QPointF(-kTopRx, 0), QPointF(-kTopRx + 12, 0));
        g.setColorAt(0, kCocoaDark);
        g.setColorAt(1, kCocoa);
        p.setBrush(g);
        p.drawPath(band.intersected(inner));
        p.setPen(QPen(alpha(kFoam, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-kTopRx + 9.6, -kH + 2), QPointF(-kBottomRx + 9.6, -6));
        p.setPen(Qt::NoPen);
    }
    // A level of 0 skips the cocoa and foam entirely.
    if (level > 0) {
        // Maps level 0..1 onto y = -4..-90, so the surface stays below the rim at -96. For
        // example, level 0.54 gives y ≈ -50.4, rx ≈ 35.15 - 3.5 = 31.65 and ry ≈ 8.55 * 0.95 ≈
        // 8.1.
        const double y = -4 - level * (kH - 10);
        const double rx = rxAt(y) - 3.5, ry = ryAt(y) * 0.95;
        QPainterPath liquid;
        liquid.moveTo(-rx, y);
        liquid.lineTo(-kBottomRx + 3.5, -3.5);
        liquid.arcTo(QRectF(-kBottomRx + 3.5, -3.5 - kBottomRy, 2 * (kBottomRx - 3.5), 2 * kBottomRy), 180, 180);
        liquid.lineTo(rx, y);
        // A negative sweep runs clockwise from the right end through the lower half of the surface
        // ellipse. The body therefore ends at the near edge of the surface, and the foam ellipse
        // drawn below covers the rest.
        liquid.arcTo(QRectF(-rx, y - ry, 2 * rx, 2 * ry), 0, -180);
        liquid.closeSubpath();
        QLinearGradient g(QPointF(-rx, 0), QPointF(rx, 0));
        g.setColorAt(0, kCocoaDark);
        g.setColorAt(0.35, kCocoa);
        g.setColorAt(1, kCocoaDark);
        p.setBrush(g);
        p.drawPath(liquid.intersected(inner));
        QRadialGradient foam(QPointF(-rx * 0.3, y - ry * 0.3), rx);
        foam.setColorAt(0, shade(kFoam, 1.12));
        foam.setColorAt(1, shade(kFoam, 0.85));
        p.setBrush(foam);
        p.setPen(QPen(shade(kFoam, 0.7), 1));
        p.drawEllipse(QRectF(-rx, y - ry, 2 * rx, 2 * ry));
    }
    // thick glass base
    p.setPen(Qt::NoPen);
    // The base is drawn after the cocoa so the thick glass bottom tints the liquid behind it.
    p.setBrush(QColor(210, 232, 255, 70));
    p.drawEllipse(QRectF(-kBottomRx + 2, -6 - kBottomRy, 2 * (kBottomRx - 2), 2 * kBottomRy));
    // outline and rim
    p.setBrush(Qt::NoBrush);
    // Outline and rim come after the liquid so their white lines stay on top of the cocoa and
    // foam.
    p.setPen(QPen(QColor(255, 255, 255, 215), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outer);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.2));
    p.drawEllipse(QRectF(-kTopRx, -kH - kTopRy, 2 * kTopRx, 2 * kTopRy));
    // reflections on the front
    QPainterPath shine;
    shine.moveTo(-kTopRx + 8, -kH + 10);
    shine.lineTo(-kBottomRx + 8, -12);
    shine.lineTo(-kBottomRx + 15, -10);
    shine.lineTo(-kTopRx + 16, -kH + 12);
    shine.closeSubpath();
    QLinearGradient sg(QPointF(0, -kH), QPointF(0, 0));
    sg.setColorAt(0, QColor(255, 255, 255, 150));
    sg.setColorAt(1, QColor(255, 255, 255, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(sg);
    p.drawPath(shine);
    p.setBrush(QColor(255, 255, 255, 60));
    // A second, narrower highlight near the right wall.
    p.drawRoundedRect(QRectF(kTopRx - 12, -kH + 14, 4, 60), 2, 2);
}

// Wisp k starts at x = -16 + 16k, so three wisps sit at -16, 0 and 16, and two sit at -16 and 0.
// Each is an S-curve rising from 14 to 44 above the rim, fading out upward.
void steam(QPainter& p, int wisps) {
    for (int k = 0; k < wisps; ++k) {
        const double x = -16 + 16 * k;
        QPainterPath s;
        s.moveTo(x, -kH - 14);
        s.cubicTo(x - 10, -kH - 24, x + 10, -kH - 34, x, -kH - 44);
        QLinearGradient g(QPointF(0, -kH - 14), QPointF(0, -kH - 46));
        g.setColorAt(0, QColor(255, 255, 255, 190));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(QPen(QBrush(g), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    }
}

// All four curves use the centre as their control point, which pulls the sides inward into a
// four-pointed star with tips r from `c`.
void sparkle(QPainter& p, QPointF c, double r) {
    QPainterPath star;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c.x(), c.y(), c.x() + r, c.y());
    star.quadTo(c.x(), c.y(), c.x(), c.y() + r);
    star.quadTo(c.x(), c.y(), c.x() - r, c.y());
    star.quadTo(c.x(), c.y(), c.x(), c.y() - r);
    p.setPen(QPen(QColor(150, 100, 10), 1));
    p.setBrush(QColor(255, 222, 90));
    p.drawPath(star);
}

// Draws a circle of radius width/2, then squashes it vertically by height/width so it covers `r`.
// For example, 108 x 14 gives a scale of about 0.13.
void groundShadow(QPainter& p, QRectF r) {
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, QColor(0, 0, 0, 110));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(r.center());
    p.scale(1, r.height() / r.width());
    p.drawEllipse(QPointF(0, 0), r.width() / 2, r.width() / 2);
    p.restore();
}

// Order matters: the shadow, puddle, shine and drops are painted before the mug, so the overturned
// mug lies on top of them.
void spilled(QPainter& p) {
    groundShadow(p, QRectF(40, 142, 108, 14));
    // the puddle, spread out from the mouth of the mug that lies in it
    QPainterPath puddle;
    // The puddle is one closed blob made of five cubic segments; its left end lies near the
    // splashes and its right part runs under the mug.
    puddle.moveTo(30, 139);
    puddle.cubicTo(14, 135, 0, 141, 2, 148);
    puddle.cubicTo(4, 156, 20, 158, 36, 157);
    puddle.cubicTo(58, 159, 92, 158, 98, 152);
    puddle.cubicTo(102, 146, 82, 143, 64, 145);
    puddle.cubicTo(52, 141, 40, 139, 30, 139);
    QLinearGradient g(QPointF(0, 136), QPointF(0, 158));
    g.setColorAt(0, shade(kCocoa, 1.25));
    g.setColorAt(1, kCocoaDark);
    p.setPen(QPen(kCocoaDark, 1));
    p.setBrush(g);
    p.drawPath(puddle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 100));
    p.drawEllipse(QRectF(10, 143, 18, 3.5));
    p.drawEllipse(QRectF(66, 149, 14, 2.5));
    // splashes
    p.setBrush(kCocoa);
    p.drawEllipse(QPointF(10, 131), 3.4, 3.4);
    p.drawEllipse(QPointF(20, 124), 2.4, 2.4);
    p.drawEllipse(QPointF(6, 121), 1.8, 1.8);

    p.save();
    // Rotating by -86.5 turns the mug's left wall downward and its mouth toward the left, so the
    // mouth faces the puddle. With `lyingResidue` the film lies along the lower wall, and level 0
    // leaves no standing cocoa.
    p.translate(132, 112);
    p.rotate(-86.5);
    mug(p, 0, true);
    p.restore();
}
}

// Bands 7 and above show the spilled picture. Bands 1 to 6 show an upright mug, and its level
// falls with the band.
QImage cup(int band) {
    QImage img = canvas(kCup, kCup);
    QPainter p(&img);
    smooth(p);
    if (band >= 7) {
        spilled(p);
        return img;
    }
    static const double levels[] = {0.94, 0.82, 0.68, 0.54, 0.40, 0.18};
    // qBound maps band 0 and below onto the first level. For example, band 4 gives index 3, a
    // level of 0.54.
    const double level = levels[qBound(1, band, 6) - 1];
    groundShadow(p, QRectF(22, 144, 100, 14));
    p.save();
    // Places the mug's base centre at (66, 150) in the 160-unit image; the restore drops this
    // offset before the sparkles.
    p.translate(66, 150);
    // Band 1 gets three wisps. Band 2 and any band at or below 0 get two.
    if (band <= 2) steam(p, band == 1 ? 3 : 2);
    mug(p, level);
    p.restore();
    // Sparkles use image coordinates and appear only for band 1.
    if (band == 1) {
        sparkle(p, QPointF(22, 34), 11);
        sparkle(p, QPointF(130, 22), 9);
        sparkle(p, QPointF(142, 58), 6);
    }
    return img;
}

}   // namespace art
