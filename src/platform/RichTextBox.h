#pragma once
#include <QTextEdit>
// The rich-text box: shows an ".rtf" file and prints its text.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    // Loads the file as rich text, replacing what was shown; false, with the
    // box unchanged, when the file is missing, unreadable, larger than a page
    // may be or shaped so that it cannot be laid out in reasonable time
    // (LayoutCheck; the caller treats that as a run-time error).
    bool LoadFile(const QString& path);
    // Prints the selection, or the whole text when nothing is selected, as one
    // document on the system printer (Services). False when printing failed.
    bool SelPrint();

};
