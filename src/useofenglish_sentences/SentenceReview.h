#pragma once
// The review of a finished practice series: uescreview (Sentence Conversion)
// and uewbreview (Word Formation), one screen with a variant. It walks the
// questions in the order they were asked and shows each with the answer
// given, its tick or cross and, for a wrong one, the model answer. Nothing is
// marked again; a Sentence Conversion review keeps edits to the typed answer.
#include "SentenceFrame.h"

class SentenceReview : public SentenceFrame {
    Q_OBJECT
public:
    explicit SentenceReview(int extype);
    void Form_Load() override;

    static void open(int extype);
    static QString screenName(int extype);

    void ShowQuestion();
    void Showanswers();
    void Showscore();
    void Nextquestion();
    void Previous();
    void Storeanswer(int k);
    void Buttonsoff() override;

    QPointer<QLabel> Label3, Instructionlbl, lblDot1, lblDot2;
    QPointer<QLabel> Label1, Label2, Label7, Label8, Image4, lblAnswer, lblQnumber, lblScore;
    QPointer<PictureButton> Previousq, Image2, Quit;
    QPointer<QLabel> lblPrevious, lblNext, lblQuit;

protected:
    void enterPressed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool atEnd(const QObject* arrow) const;   // the arrow can move no further
};
