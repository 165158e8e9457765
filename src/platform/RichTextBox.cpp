#include "RichTextBox.h"
#include "LayoutCheck.h"
#include "Printer.h"
#include "RtfReader.h"
#include "Services.h"

#include <QPointer>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

bool RichTextBox::LoadFile(const QString& path) {
    QByteArray bytes;
    if (!RtfReader::readFile(path, bytes)) return false;
    // The text is built in a document of its own and shown once: filled in
    // place, the shown document would be laid out as it grows.
    const QPointer<QTextDocument> shown = document();
    auto built = std::make_unique<QTextDocument>();
    built->setDefaultFont(shown->defaultFont());
    built->setDocumentMargin(shown->documentMargin());
    built->setUndoRedoEnabled(shown->isUndoRedoEnabled());
    RtfReader::parse(bytes, *built);
    if (!LayoutCheck::fits(*built)) return false;
    built->setParent(this);
    setDocument(built.release());
    // The box's first document goes with its text control; the ones loaded here are the box's own.
    if (shown && shown->parent() == this) delete shown;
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
