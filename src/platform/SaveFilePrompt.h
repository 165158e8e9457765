#pragma once
#include <QString>
class QWidget;
// File-save dialog with the filter "Text File (*.txt)". Returns the chosen
// path, or an empty string when the student cancels.
class SaveFilePrompt {
public:
    virtual ~SaveFilePrompt() = default;
    virtual QString ask(QWidget* parent, const QString& suggestedName) = 0;
};

class RecordingSaveFilePrompt : public SaveFilePrompt {
public:
    QString ask(QWidget*, const QString& suggestedName) override { ++asked; lastSuggested = suggestedName; return answer; }
    QString answer;        // what the "student" picks; empty = cancel
    QString lastSuggested;
    int asked = 0;
};
