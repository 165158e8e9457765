// Heading plates and shadows, the dark panel, logos, balloons and marks.
#include "ArtworkPainting.h"

#include <QtMath>

namespace art {

namespace {
// Both ends and joins are rounded, so the strokes drawn with this pen have soft ends and corners.
QPen roundPen(const QColor& c, double width) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Runs from pale gold to brown along `from`→`to`. The emblem ring, its letters and the pen's nib,
// band and clip all use it.
QLinearGradient goldGradient(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(255, 236, 160));
    g.setColorAt(0.45, QColor(232, 186, 78));
    g.setColorAt(1, QColor(170, 118, 30));
    return g;
}
}

// Variants 2 and 3 get a tint; any other variant leaves `tint` invalid, and `t` then returns each
// colour unchanged. The 1.5 inset keeps the 2-wide border inside the image, and the corner radius
// is 20% of the height.
QImage headingPlate(QSize sz, Skin skin, int variant) {
    QImage img = canvas(sz.width(), sz.height());
    QPainter p(&img);
    smooth(p);
    const double w = sz.width(), h = sz.height();
    const QRectF r(1.5, 1.5, w - 3, h - 3);
    const double radius = h * 0.2;
    // the three plates differ only by a faint tint
    const QColor tint = variant == 2 ? QColor(200, 236, 246) : variant == 3 ? QColor(218, 214, 248) : QColor();
    // For variants 2 and 3, each gradient stop is passed through `mix` with the tint at 0.22.
    auto t = [&](const QColor& c) { return tint.isValid() ? mix(c, tint, 0.22) : c; };

    QLinearGradient g(r.topLeft(), r.bottomLeft());
    QColor border;
    if (skin == Skin::Light) {
        g.setColorAt(0, t(QColor(240, 246, 254)));
        g.setColorAt(0.5, t(QColor(212, 227, 247)));
        g.setColorAt(1, t(QColor(180, 203, 237)));
        border = QColor(104, 134, 190);
    } else {
        // brushed-metal look that holds up on the dark panel
        g.setColorAt(0, t(QColor(222, 234, 252)));
        // The stops at 0.47 and 0.53 are close together, which makes a sharp change in shade
        // across the middle of the plate.
        g.setColorAt(0.47, t(QColor(176, 200, 238)));
        g.setColorAt(0.53, t(QColor(150, 178, 226)));
        g.setColorAt(1, t(QColor(172, 197, 238)));
        border = QColor(12, 24, 60);
    }
    p.setPen(QPen(border, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // inner highlight along the top and a faint shade along the bottom
    p.setPen(QPen(QColor(255, 255, 255, skin == Skin::Dark ? 230 : 200), 2));
    p.setBrush(Qt::NoBrush);
    // The inset is 2.5, and the radius shrinks by 2 so the highlight follows the outer corners.
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), radius - 2, radius - 2);
    p.setPen(roundPen(QColor(0, 0, 64, 40), 2));
    // The line starts and ends one radius in from each side, so it stays on the straight part of
    // the bottom edge.
    p.drawLine(QPointF(r.left() + radius, r.bottom() - 3.5), QPointF(r.right() - radius, r.bottom() - 3.5));
    return img;
}

QImage headingShadow(QSize sz, Skin skin) {
    QImage img = canvas(sz.width(), sz.height());
    QPainter p(&img);
    smooth(p);
    const double w = sz.width(), h = sz.height();
    QPainterPath path;
    // The shape is inset 9 from the left and 8 from the top but only 5 from the right and bottom,
    // so the shadow sits lower and further right than the plate. It is darker for the dark skin
    // (alpha 200 against 130).
    path.addRoundedRect(QRectF(9, 8, w - 14, h - 13), h * 0.22, h * 0.22);
    drawShadow(p, img.size(), path, QColor(0, 0, 0, skin == Skin::Light ? 130 : 200), 5);
    return img;
}

QImage panel(QSize sz) {
    QImage img = canvas(sz.width(), sz.height());
    QPainter p(&img);
    smooth(p);
    const double w = sz.width(), h = sz.height();
    // Leaves 14 units at the top and left and 22 at the right and bottom, room for the shadow that
    // is shifted by (10, 12).
    const QRectF r(14, 14, w - 36, h - 36);
    QPainterPath shape;
    shape.addRoundedRect(r, 24, 24);
    drawShadow(p, img.size(), shape, QColor(0, 0, 0, 170), 12, QPointF(10, 12));

    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(30, 52, 110));
    g.setColorAt(0.55, QColor(20, 38, 88));
    g.setColorAt(1, QColor(14, 28, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    // soft light from the upper left
    p.save();
    // The clip keeps the rectangular glow inside the rounded corners; the restore removes it
    // before the border is stroked.
    p.setClipPath(shape);
    QRadialGradient glow(r.topLeft() + QPointF(w * 0.22, h * 0.12), w * 0.6);
    glow.setColorAt(0, QColor(120, 160, 230, 40));
    glow.setColorAt(1, QColor(120, 160, 230, 0));
    p.setBrush(glow);
    p.drawRect(r);
    p.restore();
    // light border with a faint second line inside
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(168, 198, 242, 235), 4));
    p.drawPath(shape);
    p.setPen(QPen(QColor(168, 198, 242, 70), 2));
    p.drawRoundedRect(r.adjusted(12, 12, -12, -12), 16, 16);
    return img;
}

namespace {
// The open book of the emblem, centred on the spine at (100, 150) of a 200 box.
void openBook(QPainter& p, bool detailed) {
    // `dir` = 1 builds the left page and -1 mirrors it to the right. Each page runs from the spine
    // at x = 100 out to 64 units away.
    auto page = [](double dir) {
        QPainterPath pg;
        pg.moveTo(100, 160);
        pg.cubicTo(100 - 22 * dir, 150, 100 - 48 * dir, 150, 100 - 64 * dir, 156);
        pg.lineTo(100 - 62 * dir, 112);
        pg.cubicTo(100 - 46 * dir, 104, 100 - 18 * dir, 106, 100, 116);
        pg.closeSubpath();
        return pg;
    };
    // cover peeping out under the pages
    QPainterPath cover;
    // The cover is drawn first, so the pages cover all of it except its lower rim.
    cover.moveTo(100, 166);
    cover.cubicTo(76, 156, 52, 156, 32, 163);
    cover.lineTo(31, 158);
    cover.lineTo(100, 160);
    cover.lineTo(169, 158);
    cover.lineTo(168, 163);
    cover.cubicTo(148, 156, 124, 156, 100, 166);
    p.setPen(QPen(QColor(90, 16, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(168, 34, 52));
    p.drawPath(cover);
    for (double dir : {1.0, -1.0}) {
        QLinearGradient g(QPointF(100, 110), QPointF(100 - 64 * dir, 150));
        g.setColorAt(0, QColor(226, 218, 196));
        g.setColorAt(0.25, QColor(252, 249, 238));
        g.setColorAt(1, QColor(240, 232, 210));
        p.setPen(QPen(QColor(150, 112, 50), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(page(dir));
        if (detailed) {
            p.setPen(QPen(QColor(70, 100, 160, 110), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            for (int k = 0; k < 4; ++k) {
                // Four ruled lines per page, at y = 122, 130, 138 and 146.
                const double y = 122 + 8 * k;
                QPainterPath ln;
                ln.moveTo(100 - 10 * dir, y + 2);
                ln.cubicTo(100 - 24 * dir, y - 4, 100 - 40 * dir, y - 4, 100 - 52 * dir, y);
                p.drawPath(ln);
            }
        }
    }
}

void fountainPen(QPainter& p) {
    p.save();
    p.translate(122, 142);   // nib touches the right-hand page
    // In local coordinates the nib tip is at the origin and the barrel runs along +x. Rotating by
    // -58 points the barrel up and to the right, away from the page.
    p.rotate(-58);
    const QColor edge(20, 16, 24);
    // nib
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.cubicTo(6, -5, 12, -6, 16, -6);
    nib.lineTo(16, 6);
    nib.cubicTo(12, 6, 6, 5, 0, 0);
    p.setPen(QPen(QColor(120, 80, 20), 1.2));
    p.setBrush(goldGradient(QPointF(0, -6), QPointF(0, 6)));
    p.drawPath(nib);
    p.setPen(QPen(QColor(110, 70, 10), 1));
    p.drawLine(QPointF(3, 0), QPointF(14, 0));
    // grip and barrel
    QLinearGradient barrel(QPointF(0, -7), QPointF(0, 7));
    barrel.setColorAt(0, QColor(90, 110, 160));
    barrel.setColorAt(0.35, QColor(30, 40, 80));
    barrel.setColorAt(1, QColor(8, 10, 30));
    p.setPen(QPen(edge, 1.2));
    p.setBrush(barrel);
    p.drawRoundedRect(QRectF(16, -6.5, 62, 13), 5, 5);
    // The band and clip are drawn after the barrel so they sit on top of it.
    p.setBrush(goldGradient(QPointF(0, -7), QPointF(0, 7)));
    p.setPen(QPen(QColor(120, 80, 20), 1));
    p.drawRect(QRectF(30, -7, 4, 14));                     // gold band
    p.drawRoundedRect(QRectF(44, -9, 26, 4), 2, 2);        // clip
    p.restore();
}
}

QImage emblem(int size, bool detailed) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    // All drawing uses a 200 x 200 design space scaled to `size`, so size 100 halves every
    // coordinate. This is why the shadow is given QSize(200, 200) rather than the image size.
    p.scale(size / 200.0, size / 200.0);
    const QPointF c(100, 100);
    QPainterPath disc;
    disc.addEllipse(c, 96, 96);
    drawShadow(p, QSize(200, 200), disc, QColor(0, 0, 0, 110), 4, QPointF(1.5, 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(QPointF(30, 10), QPointF(170, 190)));
    p.drawPath(disc);
    QRadialGradient navy(c + QPointF(-25, -30), 120);
    navy.setColorAt(0, QColor(52, 92, 170));
    navy.setColorAt(0.6, QColor(22, 46, 110));
    navy.setColorAt(1, QColor(10, 22, 64));
    p.setBrush(navy);
    // The navy disc has radius 87 inside the gold disc of radius 96, which leaves a gold ring 9
    // units wide.
    p.drawEllipse(c, 87, 87);
    if (detailed) {
        p.setPen(QPen(QColor(240, 206, 120, 150), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 81, 81);
    }
    // "EN" above the book
    {
        const QPainterPath letters = fittedText("EN", font("Liberation Serif", true), QRectF(58, 38, 84, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 20, 140));
        // A dark copy shifted by (1.5, 2.5) sits under the gold letters as a drop shadow.
        p.drawPath(letters.translated(1.5, 2.5));
        p.setBrush(goldGradient(QPointF(0, 38), QPointF(0, 98)));
        p.setPen(QPen(QColor(120, 80, 20), 0.8));
        p.drawPath(letters);
    }
    openBook(p, detailed);
    // The pen comes after the book so its nib lies on the right page.
    fountainPen(p);
    // soft gloss on the upper part of the disc, fading out at its edges
    QRadialGradient gloss(QPointF(100, 40), 70);
    gloss.setColorAt(0, QColor(255, 255, 255, 62));
    gloss.setColorAt(0.6, QColor(255, 255, 255, 30));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.save();
    p.translate(100, 40);
    // Squashes a circle of radius 70 into an ellipse 140 wide and about 87 tall, over the top of
    // the disc.
    p.scale(1, 0.62);
    p.drawEllipse(QPointF(0, 0), 70, 70);
    p.restore();
    return img;
}

// The emblem fills a square of side h at the left, and the text starts 0.08h after it. For
// example, 400 x 100 gives x = 108 and w = 288. "Exam" goes in the band from 10% to 50% of the
// height, "Trainer" from 54% to 90%.
QImage logoWide(QSize sz, bool detailed) {
    QImage img = canvas(sz.width(), sz.height());
    QPainter p(&img);
    smooth(p);
    const int h = sz.height();
    p.drawImage(QPointF(0, 0), emblem(h, detailed));
    const double x = h + h * 0.08, w = sz.width() - x - 4;
    const QPainterPath exam = fittedText("Exam", font("Liberation Serif", true), QRectF(x, h * 0.10, w, h * 0.40));
    const QPainterPath trainer = fittedText("Trainer", font("Liberation Serif", true, true),
                                            QRectF(x, h * 0.54, w, h * 0.36));
    // both lines start at the same left edge
    QPainterPath words = exam.translated(x - exam.boundingRect().left(), 0);
    words.addPath(trainer.translated(x - trainer.boundingRect().left(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 130));
    p.drawPath(words.translated(1.5, 2.5));
    QLinearGradient g(QPointF(0, h * 0.1), QPointF(0, h * 0.9));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(226, 232, 250));
    p.setBrush(g);
    p.drawPath(words);
    return img;
}

// Kind 0 has a body inset from the left and a tail toward the left edge. Any other kind uses a
// shorter body with a tail toward the lower left corner.
QImage balloon(QSize sz, int tailKind) {
    QImage img = canvas(sz.width(), sz.height());
    QPainter p(&img);
    smooth(p);
    const double w = sz.width(), h = sz.height();
    QRectF body;
    QPainterPath tail;
    if (tailKind == 0) {
        // tail pointing left, to a button beside the balloon
        body = QRectF(0.085 * w, 0.03 * h, 0.88 * w, 0.80 * h);
        tail.moveTo(body.left() + 0.06 * w, body.top() + 0.30 * h);
        tail.quadTo(0.06 * w, 0.34 * h, 0.008 * w, 0.40 * h);
        tail.quadTo(0.07 * w, 0.50 * h, body.left() + 0.10 * w, body.top() + 0.58 * h);
        tail.closeSubpath();
    } else {
        // tail pointing down and to the left
        body = QRectF(0.03 * w, 0.03 * h, 0.92 * w, 0.70 * h);
        tail.moveTo(0.20 * w, body.bottom() - 0.10 * h);
        tail.quadTo(0.17 * w, 0.88 * h, 0.06 * w, 0.95 * h);
        tail.quadTo(0.26 * w, 0.92 * h, 0.38 * w, body.bottom() - 0.06 * h);
        tail.closeSubpath();
    }
    QPainterPath shape;
    // A radius of 0.46 of the body height makes the ends almost round.
    shape.addRoundedRect(body, body.height() * 0.46, body.height() * 0.46);
    // The tail is merged into the body so that the shadow, fill and outline follow one outline
    // with no seam.
    shape = shape.united(tail);
    drawShadow(p, img.size(), shape, QColor(0, 0, 0, 120), 5, QPointF(3, 5));
    QLinearGradient g(QPointF(0, body.top()), QPointF(0, body.bottom()));
    g.setColorAt(0, QColor(255, 214, 140));
    g.setColorAt(0.55, QColor(252, 172, 64));
    g.setColorAt(1, QColor(238, 128, 24));
    p.setPen(QPen(QColor(168, 78, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(shape);
    const QRectF gloss(body.left() + body.width() * 0.10, body.top() + 4, body.width() * 0.80, body.height() * 0.42);
    QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
    gg.setColorAt(0, QColor(255, 255, 255, 130));
    gg.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gg);
    p.drawRoundedRect(gloss, gloss.height() * 0.5, gloss.height() * 0.5);
    return img;
}

namespace {
// Three strokes, each narrower than the last: a white halo (width + 5), a dark edge (width + 2),
// then the colour shading lighter toward the top. For width 15 that is 20, 17 and 15, so 1.5 of
// white and 1 of dark show on each side.
void strokeMark(QPainter& p, const QPainterPath& path, const QColor& color, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(255, 255, 255, 210), width + 5));
    p.drawPath(path);
    p.setPen(roundPen(shade(color, 0.45), width + 2));
    p.drawPath(path);
    QLinearGradient g(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
    g.setColorAt(0, shade(color, 1.35));
    g.setColorAt(1, color);
    p.setPen(QPen(QBrush(g), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}
}

QImage tick(int size, const QColor& color, double weight) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    const double s = size;
    QPainterPath path;
    path.moveTo(0.17 * s, 0.55 * s);
    path.lineTo(0.41 * s, 0.78 * s);
    path.lineTo(0.84 * s, 0.22 * s);
    // `weight` is the stroke width as a fraction of size; darkTile uses 0.15, which gives 6 at
    // size 40.
    strokeMark(p, path, color, weight * s);
    return img;
}

QImage crossMark(int size, const QColor& color) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    const double s = size;
    QPainterPath path;
    path.moveTo(0.24 * s, 0.24 * s);
    path.lineTo(0.76 * s, 0.76 * s);
    // The second moveTo starts a separate stroke, so the two bars cross without a joining line.
    path.moveTo(0.76 * s, 0.24 * s);
    path.lineTo(0.24 * s, 0.76 * s);
    strokeMark(p, path, color, 0.16 * s);
    return img;
}

QImage darkTile(int size, bool right) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    smooth(p);
    const QRectF r(1.5, 1.5, size - 3, size - 3);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(34, 58, 118));
    g.setColorAt(1, QColor(14, 28, 70));
    p.setPen(QPen(QColor(150, 182, 236, 190), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, size * 0.2, size * 0.2);
    // `right` picks a green tick; otherwise a red cross.
    const QImage mark = right ? tick(size, QColor(60, 200, 80), 0.15) : crossMark(size, QColor(230, 40, 40));
    // The mark is painted at full tile size and then scaled to 84% of it, inset 8% on each side,
    // so it clears the border.
    p.drawImage(QRectF(size * 0.08, size * 0.08, size * 0.84, size * 0.84), mark);
    return img;
}

}   // namespace art
