/*
 * Supplies the painting toolkit behind the artwork: transparent premultiplied canvases, smooth
 * render hints, colour arithmetic, a blur, soft shadows and text outlines fitted to a box. blur
 * runs one BoxPass three times, each time horizontally into a scratch buffer and vertically back
 * into the image, so the image's own pixels end up holding the result. drawShadow and
 * drawWithShadow each paint into an extra layer, blur it and draw it on the target painter, with
 * the layer placed at the painter's 0,0. font fixes a 100-pixel size without hinting, and
 * fittedText then rescales the outline to whatever box it is given.
 */
#include "ArtworkPainting.h"

#include <QtMath>
#include <algorithm>
#include <vector>

namespace art {

QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so the fill is what makes the canvas start
    // transparent.
    img.fill(Qt::transparent);
    return img;
}

void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A factor of 1 or more goes to lighter as a percentage, and a smaller one goes to darker as its
// inverse: 1.3 gives lighter(130), and 0.7 gives darker(qRound(142.86)) = darker(143).
QColor shade(const QColor& c, double factor) {
    if (factor >= 1.0) return c.lighter(qRound(factor * 100));
    return c.darker(qRound(100.0 / factor));
}

QColor mix(const QColor& a, const QColor& b, double t) {
    // Linear interpolation per channel, alpha included: t = 0 gives a, t = 1 gives b, and x = 100,
    // y = 200, t = 0.25 gives 125; qBound keeps results in 0..255 when t lies outside 0..1.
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
// One box pass of radius r over premultiplied ARGB, out of place. Outside the
// image counts as transparent. The sums run along the rows for the horizontal
// pass and down the columns, one row at a time, for the vertical one, so that
// memory is read in order; `div` holds sum / (2r + 1) for every possible sum.
struct BoxPass {
    // w and h are in pixels, stride is the row length in pixels (not bytes), and r is the box
    // radius.
    int w, h, stride, r;
    std::vector<uchar> div;

    BoxPass(int w_, int h_, int stride_, int r_) : w(w_), h(h_), stride(stride_), r(r_) {
        // Each channel sum over a window of win pixels lies in 0..255*win, so the table covers
        // every possible sum: with r = 2, win = 5, it has 1276 entries, div[1275] = 255 and div[7]
        // = 1.
        const int win = 2 * r + 1;
        div.resize(size_t(255 * win + 1));
        for (size_t s = 0; s < div.size(); ++s) div[s] = uchar(int(s) / win);
    }

    // Turns four channel sums into one averaged pixel in QRgb layout, alpha in the top byte.
    QRgb pack(int a, int rd, int g, int b) const {
        return (uint(div[size_t(a)]) << 24) | (uint(div[size_t(rd)]) << 16) | (uint(div[size_t(g)]) << 8)
               | uint(div[size_t(b)]);
    }

    // For each row, the sum of the window -r..r is primed first and then slid: after writing pixel
    // k it drops pixel k-r and adds pixel k+r+1, which is exactly the window centred on k+1 (r =
    // 1: window -1,0,1 becomes 0,1,2).
    void horizontal(const QRgb* src, QRgb* dst) const {
        for (int y = 0; y < h; ++y) {
            const QRgb* in = src + size_t(y) * size_t(stride);
            QRgb* out = dst + size_t(y) * size_t(stride);
            // Pixels past either end read as 0, yet the average still divides by the full window,
            // so edges fade toward transparent.
            auto at = [&](int k) -> QRgb { return (k < 0 || k >= w) ? 0u : in[k]; };
            int sa = 0, sr = 0, sg = 0, sb = 0;
            for (int k = -r; k <= r; ++k) {
                const QRgb v = at(k);
                sa += qAlpha(v); sr += qRed(v); sg += qGreen(v); sb += qBlue(v);
            }
            for (int k = 0; k < w; ++k) {
                out[k] = pack(sa, sr, sg, sb);
                const QRgb gone = at(k - r), come = at(k + r + 1);
                sa += qAlpha(come) - qAlpha(gone);
                sr += qRed(come) - qRed(gone);
                sg += qGreen(come) - qGreen(gone);
                sb += qBlue(come) - qBlue(gone);
            }
        }
    }

    // Keeps one running sum per column and moves a whole row in or out at a time; add ignores rows
    // outside 0..h-1, which is how the missing rows count as transparent.
    void vertical(const QRgb* src, QRgb* dst) const {
        std::vector<int> sa(size_t(w), 0), sr(size_t(w), 0), sg(size_t(w), 0), sb(size_t(w), 0);
        auto row = [&](int y) { return src + size_t(y) * size_t(stride); };
        auto add = [&](int y, int sign) {
            if (y < 0 || y >= h) return;
            const QRgb* in = row(y);
            for (int x = 0; x < w; ++x) {
                const QRgb v = in[x];
                sa[size_t(x)] += sign * qAlpha(v);
                sr[size_t(x)] += sign * qRed(v);
                sg[size_t(x)] += sign * qGreen(v);
                sb[size_t(x)] += sign * qBlue(v);
            }
        };
        // Primes every column with rows -r..r, the window for output row 0.
        for (int k = -r; k <= r; ++k) add(k, 1);
        for (int y = 0; y < h; ++y) {
            QRgb* out = dst + size_t(y) * size_t(stride);
            for (int x = 0; x < w; ++x)
                out[x] = pack(sa[size_t(x)], sr[size_t(x)], sg[size_t(x)], sb[size_t(x)]);
            // After row y is written, row y+r+1 enters and row y-r leaves, giving the window for
            // row y+1.
            add(y + r + 1, 1);
            add(y - r, -1);
        }
    }
};
}

// Radius below 1 leaves the image as it is; the box radius is half the requested one, at least 1,
// so radius 5 gives windows of 5 pixels and radius 1 gives windows of 3.
void blur(QImage& img, int radius) {
    if (radius < 1) return;
    // BoxPass averages the raw channel bytes, which is only correct for premultiplied ARGB.
    if (img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    if (w == 0 || h == 0) return;
    // Rows are addressed through bytesPerLine so that any padding at the end of a row is stepped
    // over.
    const int stride = int(img.bytesPerLine() / 4);
    // bits() on a non-const image detaches it, so writes here do not reach other copies that
    // shared its data.
    auto* bits = reinterpret_cast<QRgb*>(img.bits());
    std::vector<QRgb> tmp(size_t(stride) * size_t(h));
    // three box passes approximate a gaussian of about the given radius
    const BoxPass box(w, h, stride, std::max(1, radius / 2));
    // Each pass reads the image and writes it back, so the three passes compound.
    for (int pass = 0; pass < 3; ++pass) {
        box.horizontal(bits, tmp.data());
        box.vertical(tmp.data(), bits);
    }
}

// Draws only the shadow: the shape, shifted by offset, is filled into a canvas of size, blurred
// and placed at 0,0; the shape itself is left to the caller.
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
    // The painter q has already ended with its scope, so the image is no longer being painted on
    // when its pixels are blurred.
    blur(layer, radius);
    p.drawImage(0, 0, layer);
}

void drawWithShadow(QPainter& p, const QImage& layer, const QColor& color, int radius, QPointF offset) {
    // SourceIn keeps each pixel's coverage but replaces its colour, so the copy becomes a
    // silhouette of the layer in color; it is blurred, drawn at offset, and then the untouched
    // layer is drawn over it at 0,0.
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

// The text is laid out at origin and then mapped so that its bounding centre lands on the box
// centre, scaled by the smaller ratio to keep the aspect: a 200 x 100 outline in a 100 x 100 box
// gets s = 0.5 and becomes 100 x 50. Empty text has an empty bounding box and is returned
// unscaled.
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

// Pixel size 100 and no hinting keep glyph outlines unsnapped, so they scale evenly when
// fittedText resizes them.
QFont font(const QString& family, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(100);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}   // namespace art
