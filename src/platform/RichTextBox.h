#pragma once
#include <QTextEdit>
// The rich-text box: shows an ".rtf" file and prints its text.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    // Loads the file as rich text, replacing what was shown; false when the
    // file is missing or unreadable (the caller treats that as a run-time error).
    bool LoadFile(const QString& path);
    // Prints the selection, or the whole text when nothing is selected, as one
    // document on the system printer (Services). False when printing failed.
    bool SelPrint();
};
