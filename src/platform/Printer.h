#pragma once
#include <QString>
#include <QStringList>
class QImage;
class QTextDocument;

// The system printer as the trainer uses it: line output in one font, and
// printing of a rich text. No printer, or a failing start, is reported as a
// failure (false); it never throws, crashes or hangs.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void setFont(const QString& family, double pointSize, bool bold) = 0;
    virtual void setFontSize(double pointSize) = 0;
    virtual void setBold(bool bold) = 0;
    // One printed line: the text, then a move to the next line (new page when full).
    virtual bool printLine(const QString& line) = 0;
    // Ends the line document and sends it to the printer.
    virtual bool endDocument() = 0;
    // Prints a whole rich text as a document of its own.
    virtual bool printDocument(const QTextDocument& doc) = 0;
    // Prints a picture of a screen, as large as the page allows.
    virtual bool printImage(const QImage&) { return false; }
};

// Records every call as a readable event, e.g. "font Arial 12 bold",
// "size 10", "bold off", "line: text", "end", "document: <plain text>",
// "image WxH".
class RecordingPrinter : public Printer {
public:
    void setFont(const QString& family, double pointSize, bool bold) override;
    void setFontSize(double pointSize) override;
    void setBold(bool bold) override;
    bool printLine(const QString& line) override;
    bool endDocument() override;
    bool printDocument(const QTextDocument& doc) override;
    bool printImage(const QImage& image) override;

    QStringList events;
    QStringList lines() const;     // the "line: " events only, without the prefix
    bool failing = false;          // when set, every call reports failure
    bool bold = false;
    double size = 0;
    QString family;
};
