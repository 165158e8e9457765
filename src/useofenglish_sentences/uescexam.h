#pragma once
// Sentence Conversion as a section of a Use of English test paper: the
// test's items asked one at a time in file order, every answer kept for the
// whole test. Exit marks the section silently and returns to the section
// menu; once the paper is scored the screen opens read-only with a tick or a
// cross, the model answer of each wrong item and the section score. Built
// afresh on every visit, starting at item 1.
#include "exercise/ExerciseScreen.h"

class QPushButton;

class uescexam : public ExerciseScreen {
    Q_OBJECT
public:
    uescexam();
    void Form_Load() override;
    void Buttonsoff() override;

    void ShowQuestion();
    void Showanswers() override;
    void Showscore() override;
    void Storeanswer(int& k);
    void Nextquestion();
    void Previousquestion();
    void Getcurrentscore();
    void Doquit() override;

    // The last item the arrows lead to: ten, or fewer when the test has fewer.
    static int lastItem();

protected:
    void runLoadSteps() override;
    QString instruction() const override;
    QString readRecord() override { return QString(); }
    void loadContent() override {}
    QString checkerName() const override { return QString(); }
    QString markerName() const override { return QString(); }
    // The items loaded for the test stay: Exit marks them even after a failed load.
    void clearMarkingState() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* focusWithoutAnswers() const override;

private:
    void arrowLooks();

public:
    QPointer<QLabel> lblDot1, lblDot2, Label1, Label2, Label7, Label8, Image4, lblAnswer, lblQnumber;
    QPointer<PictureButton> Previousq, Image2;
    QPointer<QLabel> lblPrevious, lblNext;
    QPointer<QLineEdit> Text1;
    QPointer<QPushButton> Command1;
};
