// Time to read a 20 KB rich-text page into a document, and the peak memory
// of the process. Run: build/bench_rtf [reads]
#include "platform/RtfReader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

#include <sys/resource.h>
#include <cstdio>

namespace {

// A page like the reading texts: headed, formatted paragraphs with escapes.
QByteArray makePage(int bytes) {
    QByteArray page = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                      "{\\colortbl;\\red0\\green0\\blue128;\\red128\\green0\\blue0;}"
                      "{\\*\\generator Bench;}\\pard\\qc\\b\\fs28 THE LIGHTHOUSE KEEPER\\b0\\par\\pard\\qj\\fs20 ";
    int n = 0;
    while (page.size() < bytes) {
        page += "For thirty years the keeper climbed the \\i hundred and twelve\\i0  steps each evening, "
                "lit the lamp and wrote the weather in his book. Visitors called it a lonely life; he "
                "called it \\ldblquote a quiet one\\rdblquote . {\\b Paragraph ";
        page += QByteArray::number(++n);
        page += "}: caf\\'e9, na\\'efve, \\u8364? and {\\cf1 blue} words.\\line\\tab The sea\\rquote s noise "
                "never stopped.\\par\n";
    }
    return page + "}";
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;   // kilobytes on Linux
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
    return chars > 0 ? 0 : 1;
}
