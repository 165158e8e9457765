#pragma once
// What the Reading screens share on top of the exercise frame: the second
// text beside the reading text, the seven lettered answer rows with the key
// letter under each box (rows 5 to 7 hidden beyond the last question) and a
// key of one letter per question.
#include "exercise/ExerciseScreen.h"

class ReadingScreen : public ExerciseScreen {
    Q_OBJECT
public:
    void Showanswers() override;
    void Hideanswers() override;

protected:
    explicit ReadingScreen(int extype, const FrameOptions& options = {});

    void addSecondText(const QRect& geom);           // RichTextBox2
    // Text1..Text7 in a strip of cells: the row number above each box and its
    // key letter below it. rowLabelNames are the seven number labels' names.
    void addAnswerRows(const QStringList& rowLabelNames, const QRect& strip);

    // One letter per question from the key: Numquestions, Maxscore, Correctanswer,
    // the rows beyond the last question hidden, the section's maximum. At most
    // as many questions as there are rows; an empty key is a load error.
    void takeLetterKey(const QString& key);
    // Rows 5 to 7 hidden below the number of questions (rows 1 to 4 always stay).
    void hideRowsBeyond(int questions);

public:
    QList<QPointer<QLabel>> rowLabels;          // the row numbers
    QList<QPointer<QLabel>> keyLabels;          // lblAnswer1..lblAnswer7
};
