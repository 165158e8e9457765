// Feeds arbitrary bytes to the page view's checks, of the markup and of the
// parsed page, and, when a page passes both, lays it out as the view would: a
// page that passes must never crash the layout nor keep it busy for long.
#include "platform/LayoutCheck.h"
#include "platform/PageView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QByteArray>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_page";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!PageView::fitsView(bytes)) return 0;
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(bytes));
    if (!LayoutCheck::fits(doc)) return 0;
    doc.setTextWidth(400);
    (void)doc.documentLayout()->documentSize();
    return 0;
}
