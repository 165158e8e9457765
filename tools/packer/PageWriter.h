#pragma once
// The light page markup of content/pages and its three twins: rich text
// (shown), plain text (printed) and a web page (read). All three are made
// from one parse so that they always say the same.
#include <QByteArray>
#include <QList>
#include <QString>

struct PageRun {
    QString text;
    bool bold = false;
    bool italic = false;
};

// One line of output: a whole paragraph, a heading, a bullet item or a line
// of its own ("| " in the source).
struct PageLine {
    QList<PageRun> runs;
    int sourceLine = 0;
};

struct PageBlock {
    enum Kind { Title, Subtitle, Paragraph, Bullet };
    Kind kind = Paragraph;
    QList<PageLine> lines;
};

struct Page {
    QList<PageBlock> blocks;
    QString title() const;   // text of the first heading, or empty
};

// Parses page markup (UTF-8 text). On a fault returns false with the reason
// and the source line it was found on.
bool parsePage(const QString& source, Page& page, QString& error, int& errorLine);

QByteArray pageToRtf(const Page& page);
QByteArray pageToTxt(const Page& page);                        // Windows-1252, CR LF, wrapped at 80
QByteArray pageToHtml(const Page& page, const QString& stem);  // UTF-8

// Greedy wrap at `width`: cut at the last blank that fits (the blank is
// dropped), a word longer than a line is cut hard; later lines get `indent`.
QStringList wrapText(const QString& text, int width, const QString& indent = QString());
