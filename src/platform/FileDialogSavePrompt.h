#pragma once
#include "SaveFilePrompt.h"

#include <memory>

class QFileDialog;

// The real save dialog: QFileDialog with the filter "Text File (*.txt)".
// It opens in the student's documents folder, and after a save in the
// folder of that save: never in the program's own folder, where a student
// could replace a content file without a question.
class FileDialogSavePrompt : public SaveFilePrompt {
public:
    QString ask(QWidget* parent, const QString& suggestedName) override;
    void saved(const QString& path) override;

    // The folder the next dialog opens in: that of the last save in this
    // run while it is still there, else the documents folder, else home.
    QString startFolder() const;
    // The dialog as ask() shows it, not shown yet.
    std::unique_ptr<QFileDialog> makeDialog(QWidget* parent, const QString& suggestedName) const;

private:
    QString lastFolder_;
};
