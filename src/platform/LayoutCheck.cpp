#include "LayoutCheck.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace {

using LC = LayoutCheck;

bool lengthFits(double v) { return std::isfinite(v) && std::abs(v) <= LC::kMaxLengthPixels; }
bool lengthFits(const QTextLength& l) {
    return l.type() != QTextLength::FixedLength || lengthFits(l.rawValue());
}

// Pixels at the 96 dots per inch the texts are laid out at.
double pixelsOf(const QFont& f) {
    if (f.pixelSize() > 0) return f.pixelSize();
    return std::max(0.0, f.pointSizeF()) * 96.0 / 72.0;
}

double fontPixels(const QTextCharFormat& cf, const QFont& base) {
    double px = pixelsOf(cf.font().resolve(base));
    // Relative sizes of pages ("x-large") scale by steps of 1.2.
    if (cf.hasProperty(QTextFormat::FontSizeAdjustment))
        px *= std::pow(1.2, std::clamp(cf.intProperty(QTextFormat::FontSizeAdjustment), -2, 4));
    return px;
}

// A line of text in a font of that size is about this tall, and its
// characters on average about this wide.
double lineOf(double fontPx) { return 1.25 * fontPx; }
double advanceOf(double fontPx) { return 0.6 * fontPx; }

// The size a picture is laid out at: as the text gives it, the missing side
// from the picture's own shape, and the picture's own size when none is given.
QSizeF imageSize(const QTextDocument& doc, const QTextImageFormat& f) {
    const bool hasW = f.hasProperty(QTextFormat::ImageWidth), hasH = f.hasProperty(QTextFormat::ImageHeight);
    if (hasW && hasH) return {f.width(), f.height()};
    QSizeF natural(16, 16);   // a picture that cannot be read is shown as a small mark
    const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    if (r.canConvert<QImage>() && r.typeId() != QMetaType::QByteArray) {
        if (const QImage image = r.value<QImage>(); !image.isNull()) natural = image.size();
    } else if (r.typeId() == QMetaType::QPixmap) {
        natural = r.value<QPixmap>().size();
    } else if (r.typeId() == QMetaType::QByteArray) {
        QByteArray bytes = r.toByteArray();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);   // reads the header only
        if (const QSize s = reader.size(); s.isValid() && !s.isEmpty()) natural = s;
    }
    if (hasW) return {f.width(), natural.width() > 0 ? natural.height() * f.width() / natural.width() : 0};
    if (hasH) return {natural.height() > 0 ? natural.width() * f.height() / natural.height() : 0, f.height()};
    return natural;
}

bool stretchesFit(const QTextBlock& b) {
    if (b.length() > LC::kMaxParagraphChars) return false;
    const QString text = b.text();
    if (text.size() <= LC::kMaxUnbrokenChars) return true;
    // Where Qt itself may break a line.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = lines.toNextBoundary(); at >= 0; at = lines.toNextBoundary()) {
        qsizetype end = at;   // the blanks after a stretch hang past the line's end
        while (end > from && text.at(end - 1).isSpace()) --end;
        if (end - from > LC::kMaxUnbrokenChars) return false;
        from = at;
    }
    return true;
}

// Margins, padding and borders of frames and tables, and their part of the height.
bool framesFit(const QTextFrame* frame, double& height) {
    const QTextFrameFormat ff = frame->frameFormat();
    const double edges[] = {ff.topMargin(), ff.bottomMargin(), ff.leftMargin(), ff.rightMargin(), ff.padding(),
                            ff.border()};
    for (double v : edges)
        if (!lengthFits(v)) return false;
    if (!lengthFits(ff.width()) || !lengthFits(ff.height())) return false;
    height += ff.topMargin() + ff.bottomMargin() + 2 * (ff.padding() + ff.border());
    if (ff.height().type() == QTextLength::FixedLength) height += ff.height().rawValue();
    if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
        const QTextTableFormat tf = table->format();
        if (!lengthFits(tf.cellPadding()) || !lengthFits(tf.cellSpacing())) return false;
        height += table->rows() * (2 * tf.cellPadding() + tf.cellSpacing() + 2 * tf.border());
    }
    for (const QTextFrame* child : frame->childFrames())
        if (!framesFit(child, height)) return false;
    return true;
}

} // namespace

bool LayoutCheck::fits(const QTextDocument& doc) {
    double height = 0;
    if (!framesFit(doc.rootFrame(), height)) return false;
    const QFont base = doc.defaultFont();
    QSet<QString> families;
    int runs = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!stretchesFit(b)) return false;
        const QTextBlockFormat bf = b.blockFormat();
        const double margins[] = {bf.topMargin(), bf.bottomMargin(), bf.leftMargin(), bf.rightMargin(), bf.textIndent(),
                                  bf.indent() * doc.indentWidth()};
        for (double v : margins)
            if (!lengthFits(v)) return false;
        for (const QTextOption::Tab& tab : bf.tabPositions())
            if (!lengthFits(tab.position)) return false;
        if (const QTextList* list = b.textList(); list && !lengthFits(list->format().indent() * doc.indentWidth()))
            return false;

        double width = 0, line = 0;
        bool first = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            if (!first && ++runs > kMaxFormatRuns) return false;
            first = false;
            const QTextCharFormat cf = frag.charFormat();
            const double px = fontPixels(cf, base);
            if (!std::isfinite(px) || px > kMaxFontPixels) return false;
            const QFont font = cf.font().resolve(base);
            for (const QString& family : font.families()) families.insert(family.toLower());
            if (families.size() > kMaxFonts) return false;
            const double spacing = cf.fontLetterSpacingType() == QFont::AbsoluteSpacing
                                       ? cf.fontLetterSpacing()
                                       : px * (cf.fontLetterSpacing() ? cf.fontLetterSpacing() / 100.0 - 1 : 0);
            if (!lengthFits(spacing) || !lengthFits(cf.fontWordSpacing())) return false;
            if (cf.isImageFormat()) {
                const QSizeF s = imageSize(doc, cf.toImageFormat());
                if (!lengthFits(s.width()) || !lengthFits(s.height())) return false;
                width += s.width() * frag.length();
                line = std::max(line, s.height());
                continue;
            }
            width += frag.length() * (advanceOf(px) + std::max(0.0, spacing) + std::max(0.0, cf.fontWordSpacing()));
            line = std::max(line, lineOf(px));
        }
        if (line == 0) line = lineOf(fontPixels(b.charFormat(), base));
        const double lineWidth = std::max(kNarrowestPixels - bf.leftMargin() - bf.rightMargin() - std::abs(bf.textIndent()), 50.0);
        const double lines = 1 + b.text().count(QChar::LineSeparator) + width / lineWidth;
        const double lh = bf.lineHeight();
        switch (bf.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight: line *= std::max(lh, 0.0) / 100.0; break;
        case QTextBlockFormat::FixedHeight: line = lh; break;
        case QTextBlockFormat::MinimumHeight: line = std::max(line, lh); break;
        case QTextBlockFormat::LineDistanceHeight: line += lh; break;
        default: break;
        }
        if (!lengthFits(line)) return false;
        height += bf.topMargin() + bf.bottomMargin() + lines * std::abs(line);
        if (!(height <= kMaxHeightPixels)) return false;
    }
    return true;
}
