#pragma once
#include <QTextEdit>
// The rich-text box: shows an ".rtf" file and prints its text.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    // Loads the file as rich text, replacing what was shown; false, with the
    // box unchanged, when the file is missing, unreadable, larger than a page
    // may be or shaped so that it cannot be laid out in reasonable time (the
    // caller treats that as a run-time error).
    bool LoadFile(const QString& path);
    // Prints the selection, or the whole text when nothing is selected, as one
    // document on the system printer (Services). False when printing failed.
    bool SelPrint();

    // Whether a text's paragraphs are short enough to lay out at once, and
    // none holds a stretch too long to break between words: Qt wraps such a
    // stretch anywhere, and that costs time that grows with its square.
    static bool fitsBox(const QTextDocument& doc);
    static constexpr int kMaxParagraphChars = 8 * 1024;
    static constexpr int kMaxUnbrokenChars = 256;
};
