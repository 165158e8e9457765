/*
 * Turns a small page markup into styled lines and writes those lines out as RTF, as plain
 * Windows-1252 text wrapped at 80 columns, or as UTF-8 HTML. In the markup, "# " starts a title,
 * two or more hashes start a subtitle, "- " starts a bullet, "| " keeps a line on its own, and
 * plain lines are joined together. parsePage first groups source lines into blocks of segments,
 * then splits each segment into bold and italic runs and rejects any character outside
 * Windows-1252. The three writers walk page.blocks and, except in HTML, put a blank line between
 * blocks, but none between two bullets.
 */
#include "PageWriter.h"
#include "platform/Cp1252.h"

#include <QStringList>

namespace {

const QChar kBullet(0x2022);   // 0x95 in Windows-1252

// Only spaces are dropped, since parsePage has already turned tabs into spaces.
QString dropTrailingBlanks(QString s) {
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

QString dropLeadingBlanks(const QString& s) {
    qsizetype b = 0;
    while (b < s.size() && s.at(b) == QLatin1Char(' ')) ++b;
    return s.mid(b);
}

// Returns 0 when at is past the end or holds another character, so "**x" at 0 gives 2 and at 2
// gives 0.
int runLength(const QString& s, qsizetype at, QChar c) {
    int n = 0;
    while (at + n < s.size() && s.at(at + n) == c) ++n;
    return n;
}

// A single "_" closes italics when it follows text and ends a word.
bool closesItalic(const QString& s, qsizetype at) {
    // For "_word_," the second underscore follows 'd' and precedes ',' and so closes; in "_it_s"
    // it precedes 's' and so does not.
    return at > 0 && !s.at(at - 1).isSpace() && s.at(at - 1) != QLatin1Char('_') &&
           (at + 1 == s.size() || (!s.at(at + 1).isLetterOrNumber() && s.at(at + 1) != QLatin1Char('_')));
}

// Lets an opening underscore be treated as markup only when some later lone underscore could close
// it; otherwise the underscore stays as text.
bool hasItalicCloser(const QString& s, qsizetype from) {
    for (qsizetype j = from; j < s.size(); ++j)
        if (s.at(j) == QLatin1Char('_') && runLength(s, j, QLatin1Char('_')) == 1 && closesItalic(s, j)) return true;
    return false;
}

// "**bold**" and "_italic_"; runs of two or more underscores are text (the
// gaps of a cloze passage), and so is an underscore inside a word.
bool parseInline(const QString& s, QList<PageRun>& runs, QString& error) {
    // Appends to runs without clearing them. Because italics open only when a closer exists
    // further on, and lone underscores are always reached one at a time, italics always close
    // again; that is why only an unclosed bold is reported.
    bool bold = false, italic = false;
    QString cur;
    auto flush = [&] {
        if (cur.isEmpty()) return;
        // Merging keeps neighbouring text of the same style in one run, so "a*b" becomes one plain
        // run rather than three.
        if (!runs.isEmpty() && runs.last().bold == bold && runs.last().italic == italic)
            runs.last().text += cur;
        else
            runs.append(PageRun{cur, bold, italic});
        cur.clear();
    };
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('*')) {
            const int n = runLength(s, i, c);
            // Only a run of exactly two stars switches bold; one or three stars, e.g. "***", stay
            // as literal text in the current style.
            if (n == 2) {
                flush();
                bold = !bold;
            } else {
                cur += QString(n, c);
            }
            i += n;
            continue;
        }
        if (c == QLatin1Char('_')) {
            const int n = runLength(s, i, c);
            if (n == 1) {
                // An opener must not follow a letter or digit, so "snake_case" stays text; runs
                // like "___" are gaps of a cloze passage and are copied whole.
                const bool opens = !italic && (i == 0 || !s.at(i - 1).isLetterOrNumber()) && i + 1 < s.size() &&
                                   !s.at(i + 1).isSpace() && hasItalicCloser(s, i + 1);
                const bool closes = italic && closesItalic(s, i);
                if (opens || closes) {
                    flush();
                    italic = !italic;
                    ++i;
                    continue;
                }
            }
            cur += QString(n, c);
            i += n;
            continue;
        }
        cur += c;
        ++i;
    }
    flush();
    if (bold) {
        error = QStringLiteral("a \"**\" has no closing \"**\"");
        return false;
    }
    return true;
}

// Drops the styling and keeps only the text, as the checks, the title and the plain-text writer
// need it.
QString plainOf(const PageLine& line) {
    QString t;
    for (const auto& r : line.runs) t += r.text;
    return t;
}

// False for the first block, which has no previous block, and between two bullets, so that a list
// is not split up by blank lines.
bool separatedFrom(const PageBlock* prev, const PageBlock& b) {
    return prev && !(prev->kind == PageBlock::Bullet && b.kind == PageBlock::Bullet);
}

// Escapes backslash and braces, writes each byte from 0x80 up as \' followed by two lowercase hex
// digits, and drops control bytes below 0x20.
QByteArray rtfText(const QString& text) {
    QByteArray out;
    for (char ch : Cp1252::encode(text)) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == '\\' || b == '{' || b == '}') {
            out += '\\';
            out += char(b);
        } else if (b >= 0x80) {
            out += "\\'";
            out += QByteArray::number(b, 16).rightJustified(2, '0');
        } else if (b >= 0x20) {
            out += char(b);
        }
    }
    return out;
}

// A styled run becomes a group such as "{\b\i text}"; the space ends the control words so that the
// text is not read as part of them.
QByteArray rtfRuns(const QList<PageRun>& runs) {
    QByteArray out;
    for (const auto& r : runs) {
        if (!r.bold && !r.italic) {
            out += rtfText(r.text);
            continue;
        }
        out += '{';
        if (r.bold) out += "\\b";
        if (r.italic) out += "\\i";
        out += ' ';
        out += rtfText(r.text);
        out += '}';
    }
    return out;
}

QString htmlEscape(const QString& s) {
    QString out;
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

// Only the first run of a line gets its leading spaces turned into &nbsp;, because HTML would
// collapse them and "| " lines keep their indentation.
QString htmlRuns(const QList<PageRun>& runs) {
    QString out;
    for (const auto& r : runs) {
        QString t = htmlEscape(r.text);
        // Leading blanks of a line of its own keep their room.
        if (out.isEmpty()) {
            qsizetype n = 0;
            while (n < t.size() && t.at(n) == QLatin1Char(' ')) ++n;
            QString lead;
            for (qsizetype k = 0; k < n; ++k) lead += QLatin1String("&nbsp;");
            t = lead + t.mid(n);
        }
        // Italic is wrapped first, so a run that is both bold and italic nests as
        // <strong><em>…</em></strong>.
        if (r.italic) t = QLatin1String("<em>") + t + QLatin1String("</em>");
        if (r.bold) t = QLatin1String("<strong>") + t + QLatin1String("</strong>");
        out += t;
    }
    return out;
}

}  // namespace

// Uses the first line of the first title or subtitle block that has lines; pageToHtml falls back
// to the stem when this is empty.
QString Page::title() const {
    for (const auto& b : blocks)
        if ((b.kind == PageBlock::Title || b.kind == PageBlock::Subtitle) && !b.lines.isEmpty())
            return plainOf(b.lines.first());
    return QString();
}

// Returns false with error set and errorLine 1-based. The first pass only decides blocks and
// segments; inline marks and the character check come in the second pass.
bool parsePage(const QString& source, Page& page, QString& error, int& errorLine) {
    struct Segment {
        QString text;
        int line;
        bool ownLine;   // "| " lines are not joined to the next line
    };
    struct RawBlock {
        PageBlock::Kind kind;
        QList<Segment> segments;
    };
    QList<RawBlock> raw;
    bool open = false;   // the last block still takes lines

    const QStringList lines = source.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNo = n + 1;
        QString s = lines[n];
        // Strips the carriage return of CRLF line ends.
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
        s.replace(QLatin1Char('\t'), QLatin1Char(' '));
        s = dropTrailingBlanks(s);
        // A blank line ends the current block, so the next text line starts a new one.
        if (s.isEmpty()) {
            open = false;
            continue;
        }
        if (s.startsWith(QLatin1Char('#'))) {
            const int hashes = runLength(s, 0, QLatin1Char('#'));
            // "#Title" without a space is not a heading and falls through to be read as paragraph
            // text. A heading never takes the lines after it.
            if (hashes < s.size() && s.at(hashes) == QLatin1Char(' ')) {
                raw.append({hashes == 1 ? PageBlock::Title : PageBlock::Subtitle,
                            {{dropLeadingBlanks(s.mid(hashes)), lineNo, true}}});
                open = false;
                continue;
            }
        }
        if (s.startsWith(QLatin1String("- "))) {
            // Each "- " line starts its own bullet block; the plain lines after it are joined onto
            // that bullet's text.
            raw.append({PageBlock::Bullet, {{dropLeadingBlanks(s.mid(2)), lineNo, false}}});
            open = true;
            continue;
        }
        if (s == QLatin1String("|") || s.startsWith(QLatin1String("| "))) {
            // mid(2) keeps the blanks after "| " and gives an empty line for a bare "|".
            const Segment seg{s.mid(2), lineNo, true};
            if (open && raw.last().kind == PageBlock::Paragraph)
                raw.last().segments.append(seg);
            else
                raw.append({PageBlock::Paragraph, {seg}});
            open = true;
            continue;
        }
        const QString text = dropLeadingBlanks(s);
        // Lines are joined with one space after a bullet or plain line, so "a" then "b" gives "a
        // b". After "| a", the line "b" becomes a separate line of the same paragraph.
        if (open && !raw.last().segments.last().ownLine) {
            raw.last().segments.last().text += QLatin1Char(' ') + text;
        } else if (open && raw.last().kind == PageBlock::Paragraph) {
            raw.last().segments.append({text, lineNo, false});
        } else {
            raw.append({PageBlock::Paragraph, {{text, lineNo, false}}});
            open = true;
        }
    }

    page.blocks.clear();
    for (const auto& rb : raw) {
        PageBlock block;
        block.kind = rb.kind;
        for (const auto& seg : rb.segments) {
            PageLine line;
            line.sourceLine = seg.line;
            QString why;
            if (!parseInline(seg.text, line.runs, why)) {
                error = why;
                errorLine = seg.line;
                return false;
            }
            const QString text = plainOf(line);
            for (QChar c : text) {
                // Any character that does not come back unchanged from encoding and decoding is
                // rejected, reported with its code point as four uppercase hex digits.
                if (Cp1252::decode(Cp1252::encode(QString(c))) != QString(c)) {
                    error = QStringLiteral("character %1 (U+%2) is not in Windows-1252")
                                .arg(QString(c), QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0'));
                    errorLine = seg.line;
                    return false;
                }
            }
            block.lines.append(line);
        }
        page.blocks.append(block);
    }
    return true;
}

// RTF sizes are in half-points, so \fs21 is 10.5 pt, \fs28 is 14 pt and \fs22 is 11 pt.
// \sl324\slmult1 means 324/240 = 1.35 line spacing. Colours 1 and 2 index the colour table, whose
// entry 0 is the default.
QByteArray pageToRtf(const Page& page) {
    // The same type as the page beside it: body in the page's serif at
    // 10.5 points with its lines 135 % apart, headings in Arial at the page's
    // sizes, both in its colours.
    QByteArray out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Georgia;}{\\f1\\fswiss Arial;}}\r\n"
        "{\\colortbl;\\red27\\green27\\blue27;\\red29\\green53\\blue87;}\r\n"
        "\\f0\\fs21\\cf1\r\n";
    const PageBlock* prev = nullptr;
    for (const auto& b : page.blocks) {
        // The separating empty paragraph resets to the body font so that its height matches the
        // body text.
        if (separatedFrom(prev, b)) out += "\\pard\\f0\\fs21\\par\r\n";
        for (const auto& line : b.lines) {
            switch (b.kind) {
            case PageBlock::Title:
                out += "\\pard{\\f1\\fs28\\b\\cf2 " + rtfRuns(line.runs) + "}\\par\r\n";
                break;
            case PageBlock::Subtitle:
                out += "\\pard{\\f1\\fs22\\b\\cf2 " + rtfRuns(line.runs) + "}\\par\r\n";
                break;
            case PageBlock::Bullet:
                // The bullet and its space go through rtfText, so the bullet comes out as an
                // escaped Windows-1252 byte.
                out += "\\pard\\sl324\\slmult1\\f0\\fs21\\cf1 " + rtfText(QString(kBullet) + QLatin1Char(' ')) +
                       rtfRuns(line.runs) + "\\par\r\n";
                break;
            case PageBlock::Paragraph:
                out += "\\pard\\sl324\\slmult1\\f0\\fs21\\cf1 " + rtfRuns(line.runs) + "\\par\r\n";
                break;
            }
        }
        prev = &b;
    }
    out += "}\r\n";
    return out;
}

// Every line ends in CRLF, the last one included.
QByteArray pageToTxt(const Page& page) {
    QStringList out;
    const PageBlock* prev = nullptr;
    for (const auto& b : page.blocks) {
        if (separatedFrom(prev, b)) out << QString();
        for (const auto& line : b.lines) {
            if (b.kind == PageBlock::Bullet)
                out << wrapText(QString(kBullet) + QLatin1Char(' ') + plainOf(line), 80, QStringLiteral("  "));
            else
                out << wrapText(plainOf(line), 80);
        }
        prev = &b;
    }
    QString text;
    for (const auto& l : out) text += l + QLatin1String("\r\n");
    return Cp1252::encode(text);
}

// Spacing between blocks comes from the CSS, so no separator is written here. Consecutive bullet
// blocks share one <ul>.
QByteArray pageToHtml(const Page& page, const QString& stem) {
    const QString title = page.title().isEmpty() ? stem : page.title();
    QString h;
    h += QLatin1String(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    h += htmlEscape(title);
    h += QLatin1String(
        "</title>\n<style>\n"
        "body { background-color: #ffffff; color: #1b1b1b; font-family: Georgia, \"Times New Roman\", serif;"
        " font-size: 10.5pt; line-height: 135%; margin: 10px 14px; }\n"
        "h1 { font-family: Arial, Helvetica, sans-serif; font-size: 14pt; font-weight: bold; color: #1d3557;"
        " margin: 0 0 12px 0; }\n"
        "h2 { font-family: Arial, Helvetica, sans-serif; font-size: 11pt; font-weight: bold; color: #1d3557;"
        " margin: 18px 0 6px 0; }\n"
        "p { margin: 0 0 10px 0; }\n"
        "ul { margin: 0 0 10px 0; }\n"
        "li { margin: 0 0 4px 0; }\n"
        "</style>\n</head>\n<body>\n");
    bool inList = false;
    for (const auto& b : page.blocks) {
        if (inList && b.kind != PageBlock::Bullet) {
            h += QLatin1String("</ul>\n");
            inList = false;
        }
        switch (b.kind) {
        case PageBlock::Title:
            for (const auto& l : b.lines) h += QLatin1String("<h1>") + htmlRuns(l.runs) + QLatin1String("</h1>\n");
            break;
        case PageBlock::Subtitle:
            for (const auto& l : b.lines) h += QLatin1String("<h2>") + htmlRuns(l.runs) + QLatin1String("</h2>\n");
            break;
        case PageBlock::Bullet:
            if (!inList) h += QLatin1String("<ul>\n");
            inList = true;
            for (const auto& l : b.lines) h += QLatin1String("<li>") + htmlRuns(l.runs) + QLatin1String("</li>\n");
            break;
        case PageBlock::Paragraph: {
            QStringList parts;
            for (const auto& l : b.lines) parts << htmlRuns(l.runs);
            // Each line of a paragraph is kept apart with <br>, inside one <p>.
            h += QLatin1String("<p>") + parts.join(QLatin1String("<br>\n")) + QLatin1String("</p>\n");
            break;
        }
        }
    }
    if (inList) h += QLatin1String("</ul>\n");
    h += QLatin1String("</body>\n</html>\n");
    return h.toUtf8();
}

// Breaks at the last space at or before index width and backs up over runs of spaces. For width
// 10, "aaaa bbbb cccc" finds the space at 9 and gives "aaaa bbbb" then "cccc". When there is no
// usable space, it cuts at exactly width characters.
QStringList wrapText(const QString& text, int width, const QString& indent) {
    // The indent is dropped unless it is shorter than width; otherwise every continuation line
    // would be longer than width and the loop would never end.
    const QString lead = indent.size() < width ? indent : QString();
    QStringList out;
    QString line = text;
    while (line.size() > width) {
        // Without this floor, an indented continuation could be cut at its own indent and put out
        // an empty line.
        qsizetype floor = 0;   // never cut inside the line's own leading blanks
        while (floor < line.size() && line.at(floor) == QLatin1Char(' ')) ++floor;
        qsizetype cut = line.lastIndexOf(QLatin1Char(' '), width);
        while (cut > floor && line.at(cut - 1) == QLatin1Char(' ')) --cut;
        QString rest;
        if (cut > floor) {
            out << dropTrailingBlanks(line.left(cut));
            rest = dropLeadingBlanks(line.mid(cut));
        } else {
            out << line.left(width);
            rest = dropLeadingBlanks(line.mid(width));
        }
        // Happens when all that was left after the cut was blanks, so no empty line is added.
        if (rest.isEmpty()) return out;
        line = lead + rest;
    }
    out << dropTrailingBlanks(line);
    return out;
}
