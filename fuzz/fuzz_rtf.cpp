// Feeds arbitrary bytes to the RTF reader, both ways (document and plain
// text), and lays the document out as the rich-text box would: when it
// takes the text.
#include "platform/LayoutCheck.h"
#include "platform/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Fonts need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    RtfReader::parse(bytes, doc);
    // The plain-text reading must agree with the document.
    if (RtfReader::toPlainText(bytes) != doc.toPlainText()) {
        std::fprintf(stderr, "plain text and document differ\n");
        std::abort();
    }
    if (!LayoutCheck::fits(doc)) return 0;
    doc.setTextWidth(400);
    (void)doc.documentLayout()->documentSize();
    return 0;
}
