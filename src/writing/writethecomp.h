#pragma once
// The composition editor: the subject (practice) or the question paper
// (test) beside the answer box. In a test it is Part 2 of the Writing paper
// and also takes the number of the topic chosen.
#include "WritingEditor.h"

class RichTextBox;

class writethecomp : public WritingEditor {
    Q_OBJECT
public:
    writethecomp();
    void Getcomposition() override;

    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5;
    QPointer<RichTextBox> RichTextBox1;
    QPointer<QLabel> lblPaper, lblTitle;
    QPointer<QLineEdit> txtTitle;

protected:
    QString partHeading() const override { return QStringLiteral("PART 2"); }
    void showByMode(bool test) override;
    void showTask() override;
    void fillBoxesForTest() override;
    AnswerLayout layout() const override { return AnswerLayout::Composition; }
    QString savedHeading() const override;
    QString savedText() const override;
    bool printAnswer() override;
    void clearNewFlag() override;
    QWidget* firstAnswerBox() const override;
};

// The number at the start of a text, as the system reads "03" (3); 0 when none.
int leadingNumber(const QString& text);
