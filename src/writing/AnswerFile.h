#pragma once
// A letter or composition saved as a text file: eight items, each ending in
// CR LF (the answer text keeps its own line breaks), in Windows-1252 where
// every character fits it, else the whole file in UTF-8 after a byte-order
// mark. The editors and the test paper's save dialog all save through here.
#include <QByteArray>
#include <QString>

class QWidget;

enum class AnswerLayout {
    Letter,        // blank, heading, blank, blank, text, blank, name, blank
    Composition    // blank, heading, blank, text, blank, blank, name, blank
};

// The bytes of a saved answer.
QByteArray savedAnswerBytes(AnswerLayout layout, const QString& heading, const QString& text,
                            const QString& name);

// Writes the answer under exactly that name (nothing added to it), replacing
// a file that is there (through a link to one). Written through a temporary
// file, so a failed save leaves an existing file as it was and no half file.
// False when the file could not be written in full, or when the name stands
// for something else than a regular file (a pipe, a device, a folder).
bool writeAnswerFile(const QString& path, AnswerLayout layout, const QString& heading, const QString& text,
                     const QString& name);

// How a save ended.
enum class SaveResult {
    Written,     // the file holds the answer
    Cancelled,   // the student closed the save dialog: nothing written
    Failed       // the file could not be written; the student was told
};

// The whole save as the student sees it: the save dialog, then the file.
// Only a file written sets Compsaved and tells the prompt where. A cancelled
// dialog writes nothing and leaves Compsaved as it was, as a failure does:
// the text is no more saved than before. A failure beeps and shows "Error in
// saving. Check target drive and directory." modally.
SaveResult saveAnswer(QWidget* parent, AnswerLayout layout, const QString& heading, const QString& text,
                      const QString& name);
