#include "RichTextBox.h"
#include "Printer.h"
#include "RtfReader.h"
#include "Services.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

bool RichTextBox::LoadFile(const QString& path) {
    QByteArray bytes;
    if (!RtfReader::readFile(path, bytes)) return false;
    RtfReader::parse(bytes, *document());
    moveCursor(QTextCursor::Start);
    return true;
}

bool RichTextBox::SelPrint() {
    const auto& printer = services().printer;
    if (!printer) return false;
    const QTextCursor sel = textCursor();
    if (!sel.hasSelection()) return printer->printDocument(*document());
    QTextDocument part;
    part.setDefaultFont(document()->defaultFont());
    QTextCursor(&part).insertFragment(sel.selection());
    return printer->printDocument(part);
}
