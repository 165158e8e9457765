// Round glossy picture buttons and the symbols they carry.
#include "ArtworkPainting.h"

#include <QtMath>

namespace art {

namespace {
// Size of the square canvas each button look is drawn on.
constexpr int kButton = 144;     // drawn size; buttons are shown at about 50 to 80 pixels
// With centre (72, 69), R = 52 leaves 20 pixels to the left edge, enough for the 17-pixel halo of
// the roll look.
constexpr double kRadius = 52;   // body radius; leaves room for the halo and the shadow

QPen roundPen(const QColor& c, double width) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
}

// Paints in layers, each over the last: shadow, halo, rim, body, inner light, pressed-in shade,
// symbol, gloss. Reordering them would hide layers.
QImage roundButton(const QColor& base, const QColor& ink, Symbol symbol, Skin skin, Look look) {
    QImage img = canvas(kButton, kButton);
    QPainter p(&img);
    smooth(p);
    const bool down = look == Look::Down;
    const double R = kRadius;
    // The pressed look moves the whole button 3 pixels right and down, and also uses a smaller,
    // closer shadow.
    const QPointF c = QPointF(72, 69) + (down ? QPointF(3, 3) : QPointF());
    const QColor body = down ? shade(base, 0.78) : base;

    QPainterPath circle;
    circle.addEllipse(c, R, R);

    // Drop shadow: a pressed button sits almost flat.
    if (down) drawShadow(p, img.size(), circle, QColor(0, 0, 0, 90), 3, QPointF(0.5, 1.5));
    else drawShadow(p, img.size(), circle, QColor(0, 0, 0, 130), 6, QPointF(2.5, 5));

    // Roll: a pale halo ring round the button.
    if (look == Look::Roll) {
        const double outer = R + 17;
        QRadialGradient g(c, outer);
        g.setColorAt(0, QColor(255, 250, 215, 0));
        // Stops are fractions of outer = 69: clear up to 51/69 ≈ 0.74, brightest at 56/69 ≈ 0.81,
        // then gone at the rim. The ring thus peaks 4 pixels outside the body.
        g.setColorAt((R - 1) / outer, QColor(255, 250, 215, 0));
        g.setColorAt((R + 4) / outer, QColor(255, 251, 222, 235));
        g.setColorAt((R + 8) / outer, QColor(255, 246, 200, 150));
        g.setColorAt(1, QColor(255, 240, 190, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, outer, outer);
    }

    // Rim: dark on the light skin, a thin light edge on dark backgrounds.
    p.setPen(Qt::NoPen);
    if (skin == Skin::Dark) {
        p.setBrush(QColor(225, 235, 255, down ? 120 : 165));
        // The rim is a slightly larger disc drawn under the body, so only a ring 2.6 pixels wide
        // (2.0 on the light skin) shows.
        p.drawEllipse(c, R + 2.6, R + 2.6);
    } else {
        p.setBrush(alpha(shade(base, 0.42), 230));
        p.drawEllipse(c, R + 2.0, R + 2.0);
    }

    // Body: lit from the top left.
    {
        // The highlight centre is offset by (-18.2, -23.4) from the button centre, with radius
        // 1.55R ≈ 80.6, so the lit side is the upper left.
        QRadialGradient g(c + QPointF(-0.35 * R, -0.45 * R), 1.55 * R);
        g.setColorAt(0, shade(body, 1.55));
        g.setColorAt(0.42, body);
        g.setColorAt(1, shade(body, 0.52));
        p.setBrush(g);
        p.drawPath(circle);
    }
    // save and restore limit the circle clip to the inner light and the pressed shade; the symbol
    // and the gloss are drawn unclipped.
    p.save();
    p.setClipPath(circle);
    {
        // light thrown back from below
        QRadialGradient g(c + QPointF(0, 0.85 * R), 0.75 * R);
        g.setColorAt(0, alpha(shade(body, 1.7), 150));
        g.setColorAt(1, alpha(shade(body, 1.7), 0));
        p.setBrush(g);
        p.drawEllipse(c + QPointF(0, 0.85 * R), 0.75 * R, 0.75 * R);
    }
    if (down) {
        // pressed in: shadow along the upper left inside edge
        QImage inner = canvas(kButton, kButton);
        {
            QPainter q(&inner);
            smooth(q);
            q.fillRect(inner.rect(), QColor(0, 0, 0, 170));
            // Clearing a disc shifted by (4, 5) leaves the dark fill only as a crescent along the
            // upper left. The blur softens it, and the clip keeps it inside the body.
            q.setCompositionMode(QPainter::CompositionMode_Clear);
            q.setPen(Qt::NoPen);
            q.setBrush(Qt::black);
            q.drawEllipse(c + QPointF(4, 5), R, R);
        }
        blur(inner, 8);
        p.drawImage(0, 0, inner);
    }
    p.restore();

    // Symbol, with its own soft shadow.
    {
        QImage layer = canvas(kButton, kButton);
        {
            QPainter q(&layer);
            smooth(q);
            // Symbols draw on a 100x100 grid: side = 1.12R ≈ 58.2, so the grid is scaled by about
            // 0.58 and centred on c.
            const double side = 1.12 * R;
            q.translate(c - QPointF(side / 2, side / 2));
            q.scale(side / 100.0, side / 100.0);
            symbol(q, down ? shade(ink, 0.92) : ink, body);
        }
        // The symbol is painted on its own layer so that drawWithShadow can cast the shadow from
        // the symbol's shape alone.
        drawWithShadow(p, layer, QColor(0, 0, 0, down ? 80 : 120), 3, QPointF(1.2, 2.0));
    }

    // Gloss over the upper half.
    {
        // The gloss ellipse starts 0.965R above the centre, just inside the body's top edge, and
        // covers 0.9R of its height.
        const QRectF gloss(c.x() - 0.74 * R, c.y() - 0.965 * R, 1.48 * R, 0.9 * R);
        QLinearGradient g(gloss.topLeft(), gloss.bottomLeft());
        g.setColorAt(0, QColor(255, 255, 255, down ? 80 : 165));
        g.setColorAt(1, QColor(255, 255, 255, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(gloss);
    }
    return img;
}

namespace symbols {

void question(QPainter& p, const QColor& ink, const QColor&) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(fittedText("?", font("Liberation Serif", true), QRectF(18, 6, 64, 88)));
}

void magnifier(QPainter& p, const QColor& ink, const QColor&) {
    p.setPen(roundPen(ink, 18));
    p.drawLine(QPointF(62, 62), QPointF(86, 86));
    p.setBrush(alpha(ink, 70));
    p.setPen(QPen(ink, 10));
    p.drawEllipse(QPointF(42, 42), 25, 25);
    p.setPen(roundPen(alpha(ink, 220), 5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: the glint starts at 100 degrees and spans 70.
    p.drawArc(QRectF(27, 27, 30, 30), 100 * 16, 70 * 16);   // glint on the lens
}

void printer(QPainter& p, const QColor& ink, const QColor& base) {
    const QColor line = shade(base, 0.7);
    p.setPen(QPen(line, 2.5));
    // paper going in at the back
    p.setBrush(ink);
    p.drawRect(QRectF(28, 8, 44, 30));
    // body
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(8, 34, 84, 36), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(base, 0.75));
    p.drawRoundedRect(QRectF(20, 58, 60, 7), 3, 3);              // paper slot
    p.setBrush(QColor(70, 210, 90));
    p.drawEllipse(QPointF(80, 45), 4, 4);                         // power light
    // printed page coming out
    p.setPen(QPen(line, 2.5));
    p.setBrush(ink);
    p.drawRect(QRectF(24, 62, 52, 32));
    p.setPen(QPen(alpha(base, 200), 3.5, Qt::SolidLine, Qt::RoundCap));
    // Three text lines on the page, at y 71, 79 and 87; the last one stops at x 54 so it reads as
    // shorter.
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(32, 71 + 8 * k), QPointF(k == 2 ? 54 : 68, 71 + 8 * k));
}

void cross(QPainter& p, const QColor& ink, const QColor&) {
    p.setPen(roundPen(ink, 17));
    p.drawLine(QPointF(22, 22), QPointF(78, 78));
    p.drawLine(QPointF(78, 22), QPointF(22, 78));
}

void arrowheads(QPainter& p, const QColor& ink, const QColor&) {
    p.setPen(roundPen(ink, 3));
    p.setBrush(ink);
    for (int k = 0; k < 3; ++k) {
        // Triangles start at x 10, 38 and 66 and are 26 wide, leaving a 2-pixel gap between them.
        const double x = 10 + 28 * k;
        const QPointF tri[] = {{x, 24}, {x + 26, 50}, {x, 76}};
        p.drawPolygon(tri, 3);
    }
}

void clock(QPainter& p, const QColor& ink, const QColor& base) {
    const QPointF c(50, 50);
    p.setPen(QPen(shade(base, 0.6), 3));
    p.setBrush(ink);
    p.drawEllipse(c, 42, 42);
    const QColor hand = shade(base, 0.55);
    for (int k = 0; k < 12; ++k) {
        // Twelve ticks 30 degrees apart. Those at 12, 3, 6 and 9 start at radius 28 instead of 32,
        // and are drawn thicker.
        const double a = k * M_PI / 6;
        const double r0 = (k % 3 == 0) ? 28 : 32;
        p.setPen(roundPen(hand, k % 3 == 0 ? 5 : 3));
        p.drawLine(c + QPointF(r0 * std::sin(a), -r0 * std::cos(a)),
                   c + QPointF(36 * std::sin(a), -36 * std::cos(a)));
    }
    p.setPen(roundPen(hand, 7));
    p.drawLine(c, c + QPointF(0, -25));          // minute hand at twelve
    p.setPen(roundPen(hand, 8));
    p.drawLine(c, c + QPointF(17, 9));           // hour hand near four
    p.setPen(Qt::NoPen);
    p.setBrush(hand);
    p.drawEllipse(c, 6, 6);
}

void arrowRight(QPainter& p, const QColor& ink, const QColor&) {
    QPainterPath a;
    a.moveTo(12, 40);
    a.lineTo(50, 40);
    a.lineTo(50, 18);
    a.lineTo(88, 50);
    a.lineTo(50, 82);
    a.lineTo(50, 60);
    a.lineTo(12, 60);
    a.closeSubpath();
    p.setPen(roundPen(ink, 5));
    p.setBrush(ink);
    p.drawPath(a);
}

void arrowLeft(QPainter& p, const QColor& ink, const QColor& base) {
    p.save();
    // Translating by 100 and then scaling x by -1 mirrors the 100-wide grid about x = 50, turning
    // the right arrow into a left one.
    p.translate(100, 0);
    p.scale(-1, 1);
    arrowRight(p, ink, base);
    p.restore();
}

namespace {
QPainterPath keyShape() {
    // horizontal key, bow on the left; the caller turns it
    QPainterPath k;
    // Odd-even filling makes the small inner ellipse cut a hole through the bow.
    k.setFillRule(Qt::OddEvenFill);
    k.addEllipse(QPointF(24, 50), 19, 19);
    k.addEllipse(QPointF(21, 50), 7, 7);
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(38, 44, 54, 12), 3, 3);
    shaft.addRect(QRectF(72, 52, 8, 18));
    shaft.addRect(QRectF(84, 52, 8, 13));
    return k.united(shaft);
}
}

void key(QPainter& p, const QColor& ink, const QColor&) {
    p.save();
    p.translate(50, 50);
    p.rotate(-38);
    p.scale(1.14, 1.14);
    // The shape's centre (48.5, 50.5) is moved to the origin, so the tilt and the 1.14 enlargement
    // turn about the grid centre (50, 50).
    p.translate(-48.5, -50.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(keyShape());
    p.restore();
}

void keyCrossed(QPainter& p, const QColor& ink, const QColor& base) {
    key(p, ink, base);
    // the bar is cut out of the key by a band of the button colour
    p.setPen(roundPen(base, 20));
    p.drawLine(QPointF(16, 16), QPointF(84, 84));
    p.setPen(roundPen(QColor(120, 0, 0), 13));
    p.drawLine(QPointF(16, 16), QPointF(84, 84));
    p.setPen(roundPen(QColor(225, 30, 30), 9));
    p.drawLine(QPointF(16, 16), QPointF(84, 84));
}

void circularArrow(QPainter& p, const QColor& ink, const QColor&) {
    const QPointF c(50, 53);
    const double r = 30;
    // With start 95 and sweep -275 the arc ends at -180 degrees: the end point is (20, 53), and
    // the tip below lands at (20, 35).
    const double start = 95, sweep = -275;   // degrees, counter-clockwise positive
    p.setPen(QPen(ink, 14, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, hence the factor 16.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(start * 16), int(sweep * 16));
    // arrowhead at the end, pointing on clockwise
    const double a = qDegreesToRadians(start + sweep);
    const QPointF end = c + QPointF(r * std::cos(a), -r * std::sin(a));
    // At -180 degrees, along = (0, -1) points up the screen, which is clockwise on the left side.
    // across = (-1, 0) points outwards.
    const QPointF along(std::sin(a), std::cos(a));      // clockwise tangent on screen
    const QPointF across(std::cos(a), -std::sin(a));    // outwards
    const QPointF tri[] = {end + along * 18, end + across * 17 - along * 2, end - across * 17 - along * 2};
    p.setPen(roundPen(ink, 3));
    p.setBrush(ink);
    p.drawPolygon(tri, 3);
}

void pencil(QPainter& p, const QColor& ink, const QColor& base) {
    p.save();
    p.translate(50, 50);
    // Drawn lying flat with the point at the right, then turned -45 degrees about the centre so it
    // points to the upper right.
    p.rotate(-45);
    p.scale(1.28, 1.28);
    p.translate(-50, -50);
    const QColor edge = shade(base, 0.55);
    p.setPen(QPen(edge, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(240, 150, 160));
    p.drawRoundedRect(QRectF(4, 38, 14, 24), 4, 4);           // eraser
    p.setBrush(QColor(205, 210, 220));
    p.drawRect(QRectF(16, 38, 9, 24));                        // metal band
    p.setBrush(ink);
    p.drawRect(QRectF(25, 38, 48, 24));                       // body
    const QPointF wood[] = {{73, 38}, {96, 50}, {73, 62}};
    p.setBrush(QColor(244, 212, 160));
    p.drawPolygon(wood, 3);
    const QPointF lead[] = {{88, 46}, {96, 50}, {88, 54}};
    p.setBrush(QColor(50, 50, 60));
    p.drawPolygon(lead, 3);
    p.setPen(QPen(alpha(base, 150), 2));
    p.drawLine(QPointF(27, 50), QPointF(71, 50));
    p.restore();
}

void digits(QPainter& p, const QColor& ink, const QColor&) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(fittedText("123", font("Liberation Sans", true), QRectF(4, 24, 92, 52)));
}

void diskette(QPainter& p, const QColor& ink, const QColor& base) {
    QPainterPath b;
    b.addRoundedRect(QRectF(12, 12, 76, 76), 6, 6);
    QPainterPath corner;
    corner.moveTo(88, 12);
    corner.lineTo(88, 24);
    corner.lineTo(76, 12);
    corner.closeSubpath();
    // Subtracting the triangle clips the upper right corner of the diskette.
    b = b.subtracted(corner);
    p.setPen(QPen(shade(base, 0.55), 2.5));
    p.setBrush(ink);
    p.drawPath(b);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 178, 192));
    p.drawRect(QRectF(30, 12, 38, 26));                       // metal shutter
    p.setBrush(shade(base, 0.6));
    // The shutter's window is drawn over the shutter in a tone of the button colour, so it reads
    // as an opening.
    p.drawRect(QRectF(54, 17, 8, 16));                        // its window
    p.setBrush(shade(base, 1.9));
    p.drawRoundedRect(QRectF(22, 50, 56, 34), 3, 3);          // label
    p.setPen(QPen(alpha(base, 190), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 60), QPointF(70, 60));
    p.drawLine(QPointF(30, 70), QPointF(62, 70));
}

}   // namespace symbols
}   // namespace art
