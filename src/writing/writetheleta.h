#pragma once
// The letter editor: the task page beside the answer box. In practice it
// counts, prints, saves and asks before unsaved text is lost; in a test it is
// Part 1 of the Writing paper and keeps the letter between visits.
#include "WritingEditor.h"

class PageView;
class QPlainTextEdit;

class writetheleta : public WritingEditor {
    Q_OBJECT
public:
    writetheleta();
    void Getcomposition() override;

    QPointer<QPlainTextEdit> txtInstruction;
    QPointer<QLabel> lblPartAtitle;
    QPointer<PageView> WebBrowser1;

protected:
    QString partHeading() const override { return QStringLiteral("PART 1"); }
    void showTask() override;
    void fillBoxesForTest() override;
    AnswerLayout layout() const override { return AnswerLayout::Letter; }
    QString savedHeading() const override;
    QString savedText() const override;
    bool printAnswer() override;
    void clearNewFlag() override;
    void leftInTest() override;
};
