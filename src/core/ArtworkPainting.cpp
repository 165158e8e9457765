#include "ArtworkPainting.h"

#include <QtMath>
#include <algorithm>
#include <vector>

namespace art {

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QColor shade(const QColor& c, double factor) {
    if (factor >= 1.0) return c.lighter(qRound(factor * 100));
    return c.darker(qRound(100.0 / factor));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    auto m = [t](int x, int y) { return qBound(0, qRound(x + (y - x) * t), 255); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QColor alpha(const QColor& c, int a) {
    QColor r = c;
    r.setAlpha(a);
    return r;
}

namespace {
// One box pass along a line of n pixels, `step` apart (premultiplied ARGB).
void boxLine(QRgb* line, int n, int step, int r, std::vector<QRgb>& tmp) {
    tmp.resize(n);
    for (int k = 0; k < n; ++k) tmp[k] = line[k * step];
    const int win = 2 * r + 1;
    auto at = [&](int k) -> QRgb { return (k < 0 || k >= n) ? 0u : tmp[k]; };
    int sa = 0, sr = 0, sg = 0, sb = 0;
    for (int k = -r; k <= r; ++k) {
        const QRgb v = at(k);
        sa += qAlpha(v); sr += qRed(v); sg += qGreen(v); sb += qBlue(v);
    }
    for (int k = 0; k < n; ++k) {
        line[k * step] = (uint(sa / win) << 24) | (uint(sr / win) << 16) | (uint(sg / win) << 8) | uint(sb / win);
        const QRgb out = at(k - r), in = at(k + r + 1);
        sa += qAlpha(in) - qAlpha(out);
        sr += qRed(in) - qRed(out);
        sg += qGreen(in) - qGreen(out);
        sb += qBlue(in) - qBlue(out);
    }
}
}

void blur(QImage& img, int radius) {
    if (radius < 1) return;
    if (img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    const int stride = int(img.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<QRgb*>(img.bits());
    std::vector<QRgb> tmp;
    // three box passes approximate a gaussian of about the given radius
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxLine(bits + y * stride, w, 1, r, tmp);
        for (int x = 0; x < w; ++x) boxLine(bits + x, h, stride, r, tmp);
    }
}

void drawShadow(QPainter& p, const QSize& size, const QPainterPath& shape, const QColor& color,
                int radius, QPointF offset) {
    QImage layer = canvas(size.width(), size.height());
    {
        QPainter q(&layer);
        smooth(q);
        q.setPen(Qt::NoPen);
        q.setBrush(color);
        q.translate(offset);
        q.drawPath(shape);
    }
    blur(layer, radius);
    p.drawImage(0, 0, layer);
}

void drawWithShadow(QPainter& p, const QImage& layer, const QColor& color, int radius, QPointF offset) {
    QImage sh = layer.copy();
    {
        QPainter q(&sh);
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(sh.rect(), color);
    }
    blur(sh, radius);
    p.drawImage(offset, sh);
    p.drawImage(0, 0, layer);
}

QPainterPath fittedText(const QString& text, const QFont& f, const QRectF& box) {
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF br = path.boundingRect();
    if (br.isEmpty()) return path;
    const double s = std::min(box.width() / br.width(), box.height() / br.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-br.center().x(), -br.center().y());
    return t.map(path);
}

QFont font(const QString& family, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(100);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}   // namespace art
