// Time to read a 20 KB rich-text page into a document, the peak memory of
// the process, and the time to load a rich text as large as a page may be
// into a box already on screen (target: under 0.5 s).
// Run: build/bench_rtf [reads]
#include "platform/RichTextBox.h"
#include "platform/RtfReader.h"
#include "platform/SafeFile.h"

#include <QApplication>
#include <QElapsedTimer>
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
// made of the longest stretches it allows without a break, each character
// in a format of its own.
QByteArray makeWorstPage(qint64 bytes) {
    QByteArray page = "{\\rtf1\\ansi ";
    const QByteArray end = "}";
    QByteArray stretch;
    for (int k = 0; k + 1 < RichTextBox::kMaxUnbrokenChars; ++k) stretch += k % 2 ? "{\\b a}" : "{\\i b}";
    stretch += ' ';
    const int perParagraph = RichTextBox::kMaxParagraphChars / RichTextBox::kMaxUnbrokenChars - 1;
    for (int k = 0; page.size() + stretch.size() + 5 + end.size() <= bytes; ++k) {
        page += stretch;
        if (k % perParagraph == perParagraph - 1) page += "\\par ";
    }
    return page + end;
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
    const auto report = [&](const char* what, const QString& file, qint64 bytes) {
        const BoxTimes t = timeInBox(app, file, small, loads);
        if (t.loaded)
            std::printf("%s, %lld bytes, into a box on screen: shown in %.1f ms, the rest laid out in %.1f ms (worst of %d)\n",
                        what, static_cast<long long>(bytes), t.shownMs, t.layoutMs, loads);
        else
            std::printf("%s, %lld bytes: refused in %.1f ms (worst of %d)\n", what, static_cast<long long>(bytes), t.shownMs,
                        loads);
        met = met && t.shownMs < kBoxTargetMs;
        return t.loaded;
    };
    const bool ok = report("rich text at the bound", large, largePage.size()) &&
                    report("costliest rich text taken", worst, worstPage.size()) &&
                    !report("rich text past the bound", over, SafeFile::kMaxPageBytes + 1);
    std::printf("target: shown in under %.0f ms: %s\n", kBoxTargetMs, met ? "met" : "NOT met");
    return chars > 0 && ok ? 0 : 1;
}
