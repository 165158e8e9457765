#pragma once
#include <QString>
class QWidget;
// File-save dialog with the filter "Text File (*.txt)". Returns the chosen
// path, or an empty string when the student cancels.
class SaveFilePrompt {
public:
    virtual ~SaveFilePrompt() = default;
    virtual QString ask(QWidget* parent, const QString& suggestedName) = 0;
    // Told once an answer has been written to path: the next dialog starts
    // in its folder.
    virtual void saved(const QString& path) { (void)path; }
};

class RecordingSaveFilePrompt : public SaveFilePrompt {
public:
    QString ask(QWidget*, const QString& suggestedName) override { ++asked; lastSuggested = suggestedName; return answer; }
    void saved(const QString& path) override { lastSaved = path; }
    QString answer;        // what the "student" picks; empty = cancel
    QString lastSuggested;
    QString lastSaved;     // the last path reported as written
    int asked = 0;
};
