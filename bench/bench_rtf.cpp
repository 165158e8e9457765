// Time to read a 20 KB rich-text page into a document, the peak memory of
// the process, and the time to load a rich text as large as a page may be
// into a box already on screen; then the costliest rich texts and pages of
// each shape that are still taken (shown and laid out whole: target under
// 0.5 s), and the time to refuse those that Qt could never lay out or that
// are too deep or wide in elements to parse.
// Run: build/bench_rtf [reads]
#include "platform/LayoutCheck.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "platform/RtfReader.h"
#include "platform/SafeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/resource.h>
#include <algorithm>
#include <cstdio>

namespace {

constexpr double kBoxTargetMs = 500.0;

// A page like the reading texts: headed, formatted paragraphs with escapes.
QByteArray makePage(qint64 bytes) {
    QByteArray page = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                      "{\\colortbl;\\red0\\green0\\blue128;\\red128\\green0\\blue0;}"
                      "{\\*\\generator Bench;}\\pard\\qc\\b\\fs28 THE LIGHTHOUSE KEEPER\\b0\\par\\pard\\qj\\fs20 ";
    const QByteArray end = "}";
    int n = 0;
    for (;;) {
        QByteArray para = "For thirty years the keeper climbed the \\i hundred and twelve\\i0  steps each evening, "
                          "lit the lamp and wrote the weather in his book. Visitors called it a lonely life; he "
                          "called it \\ldblquote a quiet one\\rdblquote . {\\b Paragraph ";
        para += QByteArray::number(++n);
        para += "}: caf\\'e9, na\\'efve, \\u8364? and {\\cf1 blue} words.\\line\\tab The sea\\rquote s noise "
                "never stopped.\\par\n";
        if (page.size() + para.size() + end.size() > bytes) break;
        page += para;
    }
    return page + end;
}

// The costliest text the box still takes: paragraphs as long as it allows,
// made of the longest stretches it allows without a break, as many changes
// of format as it allows, each character in a size, colour and weight of its
// own, and plain text after them up to the size bound.
QByteArray makeWorstPage(qint64 bytes) {
    QByteArray page = "{\\rtf1\\ansi{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue200;}";
    const QByteArray end = "}";
    const int perParagraph = LayoutCheck::kMaxParagraphChars / LayoutCheck::kMaxUnbrokenChars - 1;
    int runs = 0;
    for (int k = 0;; ++k) {
        QByteArray stretch;
        for (int c = 0; c + 1 < LayoutCheck::kMaxUnbrokenChars; ++c) {
            if (runs < LayoutCheck::kMaxFormatRuns - 1) {   // the plain text after them is one change more
                ++runs;
                // The blank that ends a stretch goes in the format of its last character.
                stretch += "{\\fs" + QByteArray::number(16 + runs % 20) + "\\cf" + QByteArray::number(1 + runs % 2) +
                           (runs % 3 ? "\\b" : "\\i") + " a" + (c + 2 == LayoutCheck::kMaxUnbrokenChars ? " }" : "}");
            } else {
                stretch += c + 2 == LayoutCheck::kMaxUnbrokenChars ? "a " : "a";
            }
        }
        if (page.size() + stretch.size() + 5 + end.size() > bytes) break;
        page += stretch;
        if (k % perParagraph == perParagraph - 1) page += "\\par ";
    }
    return page + end;
}

QByteArray words(int chars) { return QByteArray("word ").repeated(chars / 5); }
QByteArray htmlPage(const QByteArray& body) { return "<html><body>" + body + "</body></html>"; }

// Texts at the edge of the layout check, and past it.
struct Shape {
    const char* what;
    bool page;            // a page for the page view, else a rich text for the box
    QByteArray content;
    bool taken;
};

QList<Shape> shapes() {
    QList<Shape> list;
    // Taken: as tall, as large or as varied as the check allows.
    list.append({"rich text of widely spaced paragraphs", false,
                 "{\\rtf1\\sb31680\\sa31680 " + QByteArray("x\\par ").repeated(200) + "}", true});
    list.append({"rich text in the largest font", false, "{\\rtf1\\fs800 " + (words(400) + "\\par ").repeated(3) + "}", true});
    QByteArray fonts = "{\\rtf1{\\fonttbl", used;
    for (int k = 1; k < LayoutCheck::kMaxFonts; ++k) {
        fonts += "{\\f" + QByteArray::number(k) + " Face" + QByteArray::number(k) + ";}";
        used += "\\f" + QByteArray::number(k) + " word ";
    }
    list.append({"rich text naming the most fonts", false, fonts + "}" + used + "}", true});
    list.append({"page of widely spaced paragraphs", true,
                 htmlPage(QByteArray("<p style=\"margin-top:4000px\">x</p>").repeated(240)), true});
    list.append({"page of tall pictures", true,
                 htmlPage(QByteArray("<p><img src=\"pic.png\" width=\"10\" height=\"4000\"></p>").repeated(240)), true});
    // Refused: Qt would never finish laying them out, or take seconds.
    list.append({"rich text of thousands of widely spaced paragraphs", false,
                 "{\\rtf1\\sb31680\\sa31680 " + QByteArray("x\\par ").repeated(4000) + "}", false});
    list.append({"rich text of paragraphs in a huge font", false,
                 "{\\rtf1\\fs800 " + (words(7000) + "\\par ").repeated(12) + "}", false});
    fonts = "{\\rtf1{\\fonttbl";
    used.clear();
    for (int k = 1; k <= 9000; ++k) {
        fonts += "{\\f" + QByteArray::number(k) + " Face" + QByteArray::number(k) + ";}";
        used += "\\f" + QByteArray::number(k) + " a " + (k % 500 ? "" : "\\par ");
    }
    list.append({"rich text naming thousands of fonts", false, fonts + "}" + used + "}", false});
    QByteArray runs = "{\\rtf1{\\colortbl;";
    for (int k = 0; k < 256; ++k) runs += "\\red" + QByteArray::number(k) + "\\green" + QByteArray::number(255 - k) + "\\blue0;";
    runs += "}";
    for (int k = 0; k < 30000; ++k)
        runs += "{\\fs" + QByteArray::number(8 + k % 81) + "\\cf" + QByteArray::number(1 + k % 256) + (k % 2 ? "\\b" : "") +
                " a}" + (k % 8 == 7 ? " " : "") + (k % 1000 == 999 ? "\\par " : "");
    list.append({"rich text with a format for every character", false, runs + "}", false});
    list.append({"page with one huge top margin", true,
                 htmlPage("<p>x</p><p style=\"margin-top:9000000px\">x</p>"), false});
    list.append({"page with one huge picture", true,
                 htmlPage("<p><img src=\"pic.png\" width=\"10\" height=\"9000000\"></p><p>x</p>"), false});
    list.append({"page of thousands of large margins", true,
                 htmlPage(QByteArray("<p style=\"margin-top:4000px\">x</p>").repeated(3000)), false});
    list.append({"page of paragraphs in a huge font", true,
                 htmlPage(("<p style=\"font-size:400pt\">" + words(7000) + "</p>").repeated(12)), false});
    // Pages deep or wide in elements: refused before Qt parses them into a
    // document, or shown.
    const auto nested = [](const QByteArray& open, const QByteArray& close, int depth) {
        return htmlPage(open.repeated(depth) + "text" + close.repeated(depth));
    };
    list.append({"page of 50,000 nested elements", true, nested("<div>", "</div>", 50000), false});
    list.append({"page of 50,000 nested elements never closed", true, nested("<span>", "", 50000), false});
    list.append({"page of tables twenty deep", true, nested("<table><tr><td>", "</td></tr></table>", 20), false});
    list.append({"page of 5,000 table cells", true,
                 htmlPage("<table>" + QByteArray("<tr><td>a</td><td>b</td></tr>").repeated(2500) + "</table>"), false});
    list.append({"page of twenty nested lists", true, nested("<ul><li>", "</li></ul>", 20), true});
    list.append({"page of 3,000 paragraphs never closed", true,
                 htmlPage(QByteArray("<p>A short paragraph.").repeated(3000)), true});
    return list;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;   // kilobytes on Linux
}

struct BoxTimes {
    bool loaded = false;
    double shownMs = 0;    // worst: from the load until the box has painted the text
    double layoutMs = 0;   // worst: the rest of the layout, done while the student reads
};

// Loads the file into a box on screen that already shows a page, as the
// samples screen does for its next sample, and times it.
BoxTimes timeInBox(QApplication& app, const QString& file, const QString& first, int loads) {
    BoxTimes t;
    RichTextBox box;
    box.resize(414, 375);   // the help screen's box at 640 by 480
    box.show();
    QElapsedTimer clock;
    for (int k = 0; k < loads; ++k) {
        box.LoadFile(first);
        app.processEvents();
        clock.start();
        t.loaded = box.LoadFile(file);
        box.viewport()->repaint();
        app.processEvents();
        t.shownMs = std::max(t.shownMs, double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        box.document()->pageCount();   // lays out whatever is left
        t.layoutMs = std::max(t.layoutMs, double(clock.nsecsElapsed()) / 1e6);
    }
    return t;
}

// The same for a page in the page view.
BoxTimes timeInView(QApplication& app, const QString& file, const QString& first, int loads) {
    BoxTimes t;
    PageView view;
    view.resize(414, 375);
    view.show();
    QElapsedTimer clock;
    for (int k = 0; k < loads; ++k) {
        view.Navigate(first);
        app.processEvents();
        clock.start();
        view.Navigate(file);
        t.loaded = !view.pageMissing();
        view.viewport()->repaint();
        app.processEvents();
        t.shownMs = std::max(t.shownMs, double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        (void)view.document()->documentLayout()->documentSize();
        t.layoutMs = std::max(t.layoutMs, double(clock.nsecsElapsed()) / 1e6);
    }
    return t;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int reads = argc > 1 ? std::max(1, atoi(argv[1])) : 500;
    const QByteArray page = makePage(20 * 1024);

    const long before = peakKilobytes();
    QElapsedTimer clock;
    clock.start();
    qsizetype chars = 0;
    for (int k = 0; k < reads; ++k) {
        QTextDocument doc;
        RtfReader::parse(page, doc);
        chars += doc.characterCount();
    }
    const double perReadMs = double(clock.nsecsElapsed()) / 1e6 / reads;

    clock.restart();
    for (int k = 0; k < reads; ++k) chars += RtfReader::toPlainText(page).size();
    const double plainMs = double(clock.nsecsElapsed()) / 1e6 / reads;

    std::printf("page: %lld bytes, %d reads\n", static_cast<long long>(page.size()), reads);
    std::printf("document: %.3f ms per read\n", perReadMs);
    std::printf("plain text: %.3f ms per read\n", plainMs);
    std::printf("peak memory: %ld KB (%ld KB before reading)\n", peakKilobytes(), before);

    QTemporaryDir dir;
    const QString small = dir.filePath("small.rtf"), large = dir.filePath("large.rtf"), worst = dir.filePath("worst.rtf"),
                  over = dir.filePath("over.rtf");
    const QByteArray largePage = makePage(SafeFile::kMaxPageBytes), worstPage = makeWorstPage(SafeFile::kMaxPageBytes);
    if (!writeFile(small, page) || !writeFile(large, largePage) || !writeFile(worst, worstPage) ||
        !writeFile(over, largePage + QByteArray(SafeFile::kMaxPageBytes - largePage.size() + 1, ' ')))
        return 1;
    constexpr int loads = 5;
    bool met = true;
    const auto report = [&](const char* what, const QString& file, qint64 bytes, bool page = false) {
        const BoxTimes t = page ? timeInView(app, file, dir.filePath("small.htm"), loads) : timeInBox(app, file, small, loads);
        if (t.loaded)
            std::printf("%s, %lld bytes: shown in %.1f ms, the rest laid out in %.1f ms, whole in %.1f ms (worst of %d)\n",
                        what, static_cast<long long>(bytes), t.shownMs, t.layoutMs, t.shownMs + t.layoutMs, loads);
        else
            std::printf("%s, %lld bytes: refused in %.1f ms (worst of %d)\n", what, static_cast<long long>(bytes), t.shownMs,
                        loads);
        met = met && t.shownMs + t.layoutMs < kBoxTargetMs;
        return t.loaded;
    };
    bool ok = report("rich text at the bound", large, largePage.size());
    ok = report("costliest rich text taken", worst, worstPage.size()) && ok;
    ok = !report("rich text past the bound", over, SafeFile::kMaxPageBytes + 1) && ok;
    if (!writeFile(dir.filePath("small.htm"), htmlPage("<p>A short page.</p>"))) return 1;
    {
        QImage pic(10, 10, QImage::Format_RGB32);
        pic.fill(Qt::red);
        if (!pic.save(dir.filePath("pic.png"))) return 1;
    }
    int n = 0;
    for (const Shape& shape : shapes()) {
        const QString file = dir.filePath(QStringLiteral("shape%1.%2").arg(++n).arg(shape.page ? "htm" : "rtf"));
        if (!writeFile(file, shape.content)) return 1;
        if (report(shape.what, file, shape.content.size(), shape.page) != shape.taken) {
            std::printf("  ^ expected to be %s\n", shape.taken ? "taken" : "refused");
            ok = false;
        }
    }
    std::printf("target: shown and laid out in under %.0f ms: %s\n", kBoxTargetMs, met ? "met" : "NOT met");
    return chars > 0 && ok ? 0 : 1;
}
