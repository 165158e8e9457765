#include "LayoutCheck.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <vector>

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

// A picture's own size, as the document's resource gives it: a page view
// reads it from the file's header before it decodes anything (PageView).
// One that cannot be read is shown as a small mark.
QSizeF naturalSize(const QTextDocument& doc, const QTextImageFormat& f) {
    const QVariant r = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    if (r.typeId() == QMetaType::QPixmap) return r.value<QPixmap>().size();
    if (r.typeId() == QMetaType::QImage) return r.value<QImage>().size();
    if (r.typeId() == QMetaType::QByteArray) {
        QByteArray bytes = r.toByteArray();
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);   // reads the header only
        if (const QSize s = reader.size(); s.isValid() && !s.isEmpty()) return s;
    }
    return {16, 16};
}

// The size a picture is laid out at: as the text gives it, the missing side
// from the picture's own shape, and the picture's own size when none is given.
QSizeF imageSize(const QSizeF& natural, const QTextImageFormat& f) {
    const bool hasW = f.hasProperty(QTextFormat::ImageWidth), hasH = f.hasProperty(QTextFormat::ImageHeight);
    if (hasW && hasH) return {f.width(), f.height()};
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

struct Padding {
    double top, bottom, left, right;
};

// A cell's own padding, or else its table's.
Padding paddingOf(const QTextTable& table, const QTextTableCell& cell) {
    const double all = table.format().cellPadding();
    if (!cell.isValid()) return {all, all, all, all};
    const QTextTableCellFormat cf = cell.format().toTableCellFormat();
    const auto side = [&](QTextFormat::Property p) { return cf.hasProperty(p) ? cf.doubleProperty(p) : all; };
    return {side(QTextFormat::TableCellTopPadding), side(QTextFormat::TableCellBottomPadding),
            side(QTextFormat::TableCellLeftPadding), side(QTextFormat::TableCellRightPadding)};
}

// The width the frames around the block leave its text, in the narrowest box:
// each frame takes its margins, padding and borders, a table shares its width
// out among its columns, and a cell takes its padding.
double frameWidth(const QTextBlock& b, bool framed) {
    QList<const QTextFrame*> frames;
    if (!framed) frames.append(b.document()->rootFrame());
    else
        for (const QTextFrame* f = QTextCursor(b).currentFrame(); f; f = f->parentFrame()) frames.prepend(f);
    double width = LC::kNarrowestPixels;
    for (const QTextFrame* frame : std::as_const(frames)) {
        const QTextFrameFormat ff = frame->frameFormat();
        width -= ff.leftMargin() + ff.rightMargin() + 2 * (ff.padding() + ff.border());
        const QTextLength w = ff.width();
        if (w.type() == QTextLength::FixedLength) width = std::min(width, w.rawValue());
        else if (w.type() == QTextLength::PercentageLength) width *= std::clamp(w.rawValue(), 0.0, 100.0) / 100;
        if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
            const QTextTableFormat tf = table->format();
            const QTextTableCell cell = table->cellAt(b.position());
            width = width * std::max(1, cell.columnSpan()) / std::max(1, table->columns()) - tf.cellSpacing() -
                    2 * tf.border();
            const Padding p = paddingOf(*table, cell);
            width -= p.left + p.right;
        }
    }
    return std::isfinite(width) ? width : 0;   // a width written as no number: as narrow as can be
}

// Lines the block's text takes at `width` pixels a line, filled between the
// places Qt may break it, blanks hanging past the end; `right[k]` is where
// character k ends. A stretch longer than a line wraps anywhere, and each
// line holds one character at least, however narrow.
double linesOf(const QString& text, const std::vector<double>& right, double width) {
    const auto span = [&](qsizetype from, qsizetype to) { return to > from ? right[to - 1] - (from ? right[from - 1] : 0) : 0; };
    double widest = 0;
    for (qsizetype k = 0; k < text.size(); ++k) widest = std::max(widest, span(k, k + 1));
    width = std::max({width, widest, 1.0});
    const qsizetype breaks = text.count(QChar::LineSeparator);
    if (span(0, text.size()) <= width) return 1 + breaks;
    double lines = 1, x = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        qsizetype end = at;
        while (end > from && text.at(end - 1).isSpace()) --end;
        const double stretch = span(from, end);
        if (x > 0 && x + stretch > width) {
            ++lines;
            x = 0;
        }
        if (stretch > width) {
            const double more = std::ceil(stretch / width) - 1;
            lines += more;
            x = stretch - more * width;
        } else {
            x += stretch;
        }
        x += span(end, at);
        if (at < text.size() && text.at(at - 1) == QChar::LineSeparator) {
            ++lines;
            x = 0;
        }
        from = at;
    }
    return lines;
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
        // A row is as tall as the most padded of its cells.
        for (int row = 0; row < table->rows(); ++row) {
            double padding = 0;
            for (int column = 0; column < table->columns(); ++column) {
                const Padding p = paddingOf(*table, table->cellAt(row, column));
                for (double v : {p.top, p.bottom, p.left, p.right})
                    if (!lengthFits(v)) return false;
                padding = std::max(padding, p.top + p.bottom);
            }
            height += padding + tf.cellSpacing() + 2 * tf.border();
        }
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
    const bool framed = !doc.rootFrame()->childFrames().isEmpty();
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
        const QTextList* list = b.textList();
        if (list && !lengthFits(list->format().indent() * doc.indentWidth())) return false;

        // Where each character ends on one endless line.
        std::vector<double> right(size_t(std::max(0, b.length() - 1)), 0.0);
        double line = 0;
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
            double advance = advanceOf(px) + std::max(0.0, spacing) + std::max(0.0, cf.fontWordSpacing());
            if (cf.isImageFormat()) {
                const QTextImageFormat image = cf.toImageFormat();
                const QSizeF natural = naturalSize(doc, image), s = imageSize(natural, image);
                // Decoding a picture costs by its own size, whatever size it is shown at.
                for (double v : {natural.width(), natural.height(), s.width(), s.height()})
                    if (!lengthFits(v)) return false;
                advance = s.width();
                line = std::max(line, s.height());
            } else {
                line = std::max(line, lineOf(px));
            }
            const qsizetype at = frag.position() - b.position();
            for (qsizetype k = at; k < at + frag.length() && k < qsizetype(right.size()); ++k)
                right[size_t(k)] = (k ? right[size_t(k - 1)] : 0) + advance;
        }
        if (line == 0) line = lineOf(fontPixels(b.charFormat(), base));
        const double indents = bf.leftMargin() + bf.rightMargin() + std::abs(bf.textIndent()) +
                               (bf.indent() + (list ? list->format().indent() : 0)) * doc.indentWidth();
        const double lines = linesOf(b.text(), right, frameWidth(b, framed) - indents);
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
