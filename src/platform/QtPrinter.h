#pragma once
#include "Printer.h"

#include <QFont>
#include <memory>

class QPainter;
class QPrinter;

// The system printer through Qt. Line output goes onto one page after the
// other in the chosen font; endDocument() sends the pages. With no default
// printer every call reports false at once: no dialog, no wait.
//
// With an output file set, every document goes to a PDF file instead: the
// first to that path, later ones to "<name>-2.pdf", "<name>-3.pdf", ... so
// that two texts printed in a row can both be looked at.
class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    void setOutputPdf(const QString& path);   // empty: the system printer again
    QString outputPdf() const { return pdf_; }
    QStringList writtenFiles() const { return written_; }   // PDF files finished so far
    static bool hasSystemPrinter();

    void setFont(const QString& family, double pointSize, bool bold) override;
    void setFontSize(double pointSize) override;
    void setBold(bool bold) override;
    bool printLine(const QString& line) override;
    bool endDocument() override;
    bool printDocument(const QTextDocument& doc) override;
    bool printImage(const QImage& image) override;

private:
    std::unique_ptr<QPrinter> makePrinter();
    bool finish(QPrinter& printer, const QString& file);
    bool beginLines();
    void abortLines();
    QFont currentFont() const;

    QString pdf_;
    int documents_ = 0;
    QStringList written_;
    QString family_ = QStringLiteral("Arial");
    double size_ = 12;
    bool bold_ = false;
    bool failed_ = false;   // the line document failed: report it until it is ended
    std::unique_ptr<QPrinter> lines_;
    std::unique_ptr<QPainter> painter_;
    QString linesFile_;
    double y_ = 0;
};
