#pragma once
#include "SaveFilePrompt.h"

// The real save dialog: QFileDialog with the filter "Text File (*.txt)".
class FileDialogSavePrompt : public SaveFilePrompt {
public:
    QString ask(QWidget* parent, const QString& suggestedName) override;
};
