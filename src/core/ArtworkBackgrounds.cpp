// Backgrounds of the screens: the title picture of the main menu, the plain
// backdrops of the menus, the exercise screens and the error window.
#include "ArtworkPainting.h"

namespace art {

namespace {
// Darkens the edges: the gradient is clear out to 55% of its radius and reaches alpha strength at
// the rim. The radius is 0.75 of the width, 960 for a 1280-wide picture, and the centre sits a
// little above the middle.
void vignette(QPainter& p, const QSize& sz, int strength) {
    QRadialGradient g(QPointF(sz.width() * 0.5, sz.height() * 0.45), sz.width() * 0.75);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, strength));
    p.fillRect(QRect(QPoint(), sz), g);
}

// A thin golden rule that fades out towards both ends.
void rule(QPainter& p, double x0, double x1, double y, double width) {
    // The gradient runs from x0 to x1, so the fades scale with the rule's length: with 60 to 1220,
    // full strength begins near x = 199.
    QLinearGradient g(QPointF(x0, 0), QPointF(x1, 0));
    g.setColorAt(0, QColor(232, 190, 96, 0));
    g.setColorAt(0.12, QColor(232, 190, 96, 220));
    g.setColorAt(0.7, QColor(232, 190, 96, 150));
    g.setColorAt(1, QColor(232, 190, 96, 0));
    p.setPen(QPen(QBrush(g), width));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
}
}

// Fills the image completely with the top-to-bottom gradient, then adds a faint white glow towards
// the upper left. framed draws two inset outlines; otherwise the edges get a vignette of strength
// 50.
QImage plainBackground(QSize sz, const QColor& top, const QColor& bottom, bool framed) {
    QImage img(sz, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    smooth(p);
    QLinearGradient g(QPointF(0, 0), QPointF(0, sz.height()));
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    QRadialGradient glow(QPointF(sz.width() * 0.25, sz.height() * 0.15), sz.width() * 0.7);
    glow.setColorAt(0, QColor(255, 255, 255, 22));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    if (framed) {
        // Inset by 3 so the 3-pixel pen stays inside the image. The dark inner line sits 4 pixels
        // further in.
        const QRectF r = QRectF(img.rect()).adjusted(3, 3, -3, -3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 198, 240, 190), 3));
        p.drawRect(r);
        p.setPen(QPen(QColor(0, 0, 30, 90), 2));
        p.drawRect(r.adjusted(4, 4, -4, -4));
    } else {
        vignette(p, sz, 50);
    }
    return img;
}

QImage lightBackground() {
    const QSize sz(1280, 960);
    // Starts from the unframed plain background and adds the bands over it.
    QImage img = plainBackground(sz, QColor(50, 88, 150), QColor(28, 56, 110), false);
    QPainter p(&img);
    smooth(p);
    // two faint bands of light for a calm, not quite flat, surface
    for (int k = 0; k < 2; ++k) {
        QLinearGradient g(QPointF(0, 0), QPointF(sz.width(), sz.height()));
        // Bands centred at 0.35 and 0.65 along the top-left to bottom-right diagonal, each fading
        // out 0.12 either side.
        const double c = 0.35 + 0.3 * k;
        g.setColorAt(c - 0.12, QColor(255, 255, 255, 0));
        g.setColorAt(c, QColor(255, 255, 255, 10));
        g.setColorAt(c + 0.12, QColor(255, 255, 255, 0));
        p.fillRect(img.rect(), g);
    }
    return img;
}

QImage titlePicture() {
    const QSize sz(1280, 960);
    QImage img(sz, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    smooth(p);
    QLinearGradient g(QPointF(0, 0), QPointF(0, sz.height()));
    g.setColorAt(0, QColor(10, 22, 58));
    g.setColorAt(0.45, QColor(16, 38, 90));
    g.setColorAt(1, QColor(7, 16, 44));
    p.fillRect(img.rect(), g);

    // glow behind the emblem on the right
    const QPointF centre(952, 600);
    QRadialGradient glow(centre, 470);
    glow.setColorAt(0, QColor(86, 130, 210, 110));
    glow.setColorAt(0.5, QColor(60, 100, 180, 45));
    glow.setColorAt(1, QColor(60, 100, 180, 0));
    p.fillRect(img.rect(), glow);
    p.setBrush(Qt::NoBrush);
    // Four rings round the emblem, radius 262, 296, 330, 364 with alpha 34, 27, 20, 13, fading
    // outwards.
    for (int k = 0; k < 4; ++k) {
        p.setPen(QPen(QColor(232, 190, 96, 34 - 7 * k), 2));
        p.drawEllipse(centre, 262 + 34 * k, 262 + 34 * k);
    }
    const QImage badge = emblem(440, true);
    // The 440-pixel emblem is offset by half its size so that it centres on the glow.
    p.drawImage(QPointF(centre.x() - 220, centre.y() - 220), badge);

    // the name and the subtitle along the top
    const QPainterPath name = fittedText("Exam Trainer", font("Liberation Serif", true, true),
                                         QRectF(0, 0, 700, 128));
    // Moves the path so its bounding box's top left lands at (88, 84), whatever the font's
    // metrics.
    const QPainterPath title = name.translated(88 - name.boundingRect().left(), 84 - name.boundingRect().top());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 10, 150));
    // The dark copy, offset by (4, 6), is drawn first so the gold title covers it and it shows as
    // a shadow.
    p.drawPath(title.translated(4, 6));
    QLinearGradient gold(QPointF(0, 84), QPointF(0, 212));
    gold.setColorAt(0, QColor(255, 238, 180));
    gold.setColorAt(0.5, QColor(238, 196, 96));
    gold.setColorAt(1, QColor(196, 140, 46));
    p.setBrush(gold);
    p.setPen(QPen(QColor(110, 72, 16), 1.5));
    p.drawPath(title);

    rule(p, 60, 1220, 250, 3);
    const QPainterPath sub = fittedText("Upper-intermediate English - Reading, Writing, Use of English",
                                        font("Liberation Sans"), QRectF(0, 0, 1040, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 214, 244));
    // The same placement for the subtitle, with its top left at (92, 276).
    p.drawPath(sub.translated(92 - sub.boundingRect().left(), 276 - sub.boundingRect().top()));

    rule(p, 60, 1220, 904, 2);
    vignette(p, sz, 70);
    return img;
}

}   // namespace art
