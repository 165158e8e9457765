/*
 * Prints in two ways: line output, where printLine lazily opens one printer and painter and draws
 * each line below the last until endDocument finishes it, and one-shot printing of a rich text or
 * picture, each through a fresh printer from makePrinter. Each printer either writes a PDF or goes
 * to the default system printer. finish decides success for all of them, and only a non-empty PDF
 * counts as written. Once a line fails, failed_ keeps every printLine false until endDocument
 * reports it and clears it.
 */
#include "QtPrinter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace {

// Control characters have no glyph; a tab becomes blanks.
QString printable(const QString& line) {
    QString out;
    out.reserve(line.size());
    // Each tab becomes four blanks and any character below U+0020 is dropped, so "a\tb\n" prints
    // as "a    b".
    for (QChar c : line) {
        if (c == QLatin1Char('\t')) out += QLatin1String("    ");
        else if (c.unicode() >= 0x20) out += c;
    }
    return out;
}

} // namespace

QtPrinter::QtPrinter() = default;

// A line document never ended is aborted here, not sent.
QtPrinter::~QtPrinter() { abortLines(); }

void QtPrinter::setOutputPdf(const QString& path) {
    pdf_ = path;
    // Numbering starts over for the new path, so its first document takes the plain name again.
    documents_ = 0;
    written_.clear();
}

bool QtPrinter::hasSystemPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

std::unique_ptr<QPrinter> QtPrinter::makePrinter() {
    std::unique_ptr<QPrinter> p;
    if (!pdf_.isEmpty()) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setPageSize(QPageSize(QPageSize::A4));
        QString file = pdf_;
        // With pdf_ "/tmp/out.pdf", the first document writes "/tmp/out.pdf" and the third
        // "/tmp/out-3.pdf".
        if (++documents_ > 1) {
            const QFileInfo info(pdf_);
            file = info.path() + QLatin1Char('/') + info.completeBaseName()
                   + QStringLiteral("-%1.pdf").arg(documents_);
        }
        p->setOutputFileName(file);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        // No default printer gives null, which every caller turns into false without any dialog.
        if (info.isNull()) return nullptr;
        p = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    p->setDocName(QStringLiteral("Exam trainer"));
    p->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return p;
}

bool QtPrinter::finish(QPrinter& printer, const QString& file) {
    const auto state = printer.printerState();
    if (state == QPrinter::Error || state == QPrinter::Aborted) return false;
    // An empty name means the system printer, where no file can be checked.
    if (file.isEmpty()) return true;
    const QFileInfo info(file);
    // A missing or empty PDF counts as failed and is not listed in written_.
    if (!info.isFile() || info.size() == 0) return false;
    written_ << file;
    return true;
}

QFont QtPrinter::currentFont() const {
    QFont f(family_);
    f.setPointSizeF(size_ > 0 ? size_ : 12);
    f.setBold(bold_);
    return f;
}

void QtPrinter::setFont(const QString& family, double pointSize, bool bold) {
    family_ = family;
    size_ = pointSize;
    bold_ = bold;
    // Only between line documents, so a failure in one still being printed keeps reporting until
    // endDocument.
    if (!painter_) failed_ = false;   // a new line printout starts here
}
void QtPrinter::setFontSize(double pointSize) { size_ = pointSize; }
void QtPrinter::setBold(bool bold) { bold_ = bold; }

bool QtPrinter::beginLines() {
    lines_ = makePrinter();
    if (!lines_) return false;
    linesFile_ = lines_->outputFileName();
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(lines_.get())) {
        painter_.reset();
        lines_.reset();
        return false;
    }
    y_ = 0;
    return true;
}

void QtPrinter::abortLines() {
    if (painter_) {
        if (lines_) lines_->abort();
        if (painter_->isActive()) painter_->end();
    }
    painter_.reset();
    lines_.reset();
}

bool QtPrinter::printLine(const QString& line) {
    if (failed_) return false;
    if (!painter_ && !beginLines()) {
        failed_ = true;
        return false;
    }
    const QFont font(currentFont(), lines_.get());
    painter_->setFont(font);
    const QFontMetricsF fm(font, lines_.get());
    const double step = fm.lineSpacing();
    // The y_ > 0 test draws the first line of a page even when it is taller than the page, so no
    // line ever loops over empty pages.
    if (y_ > 0 && y_ + step > lines_->height()) {
        if (!lines_->newPage()) {
            abortLines();
            failed_ = true;
            return false;
        }
        y_ = 0;
    }
    // The line's top sits at y_, so its baseline is y_ plus the ascent.
    painter_->drawText(QPointF(0, y_ + fm.ascent()), printable(line));
    y_ += step;
    return true;
}

bool QtPrinter::endDocument() {
    if (failed_) {
        failed_ = false;
        abortLines();
        return false;
    }
    // Nothing was printed, which is success whenever there is a place to send it.
    if (!painter_) return !pdf_.isEmpty() || hasSystemPrinter();   // nothing to send
    const bool ended = painter_->end();
    painter_.reset();
    const bool ok = ended && finish(*lines_, linesFile_);
    lines_.reset();
    return ok;
}

bool QtPrinter::printDocument(const QTextDocument& doc) {
    auto printer = makePrinter();
    if (!printer) return false;
    const QString file = printer->outputFileName();
    doc.print(printer.get());
    return finish(*printer, file);
}

bool QtPrinter::printImage(const QImage& image) {
    if (image.isNull()) return false;
    auto printer = makePrinter();
    if (!printer) return false;
    const QString file = printer->outputFileName();
    QPainter p;
    if (!p.begin(printer.get())) return false;
    // As large as the page allows, keeping the picture's shape.
    const QRect page(0, 0, printer->width(), printer->height());
    // A 4000x1000 picture on a 2000x3000 page is drawn 2000x500 at the top left.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint(0, 0), size), image);
    const bool ended = p.end();
    return ended && finish(*printer, file);
}
