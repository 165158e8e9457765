// The time printing takes to fail on a machine with no printer (the usual
// case here): a line, the end of the document, a rich text and a picture,
// each refused. The tests only check that it fails and returns.
// Run: build/bench_printing
#include "platform/QtPrinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QtPrinter::hasSystemPrinter()) {
        std::printf("this machine has a printer: nothing is sent to it, nothing measured\n");
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    QtPrinter printer;
    printer.setFont("Arial", 12, true);
    bool failed = !printer.printLine("x") && !printer.endDocument();
    const double lineMs = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    QTextDocument doc("text");
    failed = !printer.printDocument(doc) && failed;
    const double documentMs = double(clock.nsecsElapsed()) / 1e6;
    clock.restart();
    failed = !printer.printImage(QImage(10, 10, QImage::Format_RGB32)) && failed;
    const double imageMs = double(clock.nsecsElapsed()) / 1e6;
    std::printf("no printer: a line and its document refused in %.2f ms, a rich text in %.2f ms, a picture in %.2f ms\n",
                lineMs, documentMs, imageMs);
    return failed ? 0 : 1;
}
