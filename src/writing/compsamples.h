#pragma once
// Sample compositions of one composition type, one at a time: the example
// subject, a sample answer, and three grade labels. Grading a sample shows
// the teacher's comment and verdict mark and plays a sound that tells how
// close the student's grade came to the teacher's. Next and Previous move
// between samples 1 to 3; each sample shown starts ungraded.
//
// The screen keeps the type it was loaded for and the sample it shows: other
// screens change the shared type and record number while it is open, so it
// steps, grades and comments on its own. Another type chosen in the samples
// menu loads a new screen for that type.
#include "SteppingScreen.h"

#include <QPointer>

class PictureButton;
class QLabel;
class QTextEdit;
class RichTextBox;

class compsamples : public SteppingScreen {
    Q_OBJECT
public:
    compsamples();
    void Form_Load() override;
    void Buttonsoff() override;
    void Scorelabelsoff();
    void Hidebuttons();
    void Hidecomment();
    void Showcomment();
    void Showsample();
    void Getsample(int n);
    void Gettitle();
    void Getcomment(int type, int sample);
    void Ticksoff();
    void Showtick(int verdict);   // Showtick1 .. Showtick3
    void Playclick();

    void Grade_MouseMove(int k);  // Showpass, Showborder, Showfail
    void Grade_Click(int k);
    void Following_MouseUp();
    void Previous_MouseUp();
    void Quit_MouseUp();

    QLabel* gradeLabel(int k) const;
    int comptask() const { return comptask_; }
    int sample() const { return sample_; }

    QPointer<QLabel> lblInstruct1, lblHereis, lblClick, lblPass, lblBorder, lblFail;
    QPointer<QLabel> imgTick1, lblTick2, imgTick3, lblOpinion;
    QPointer<RichTextBox> rtfTitle, rtfSample;
    QPointer<QTextEdit> Text2;
    QPointer<PictureButton> Previous, Following, Quit;
    QPointer<QLabel> lblPrevious, lblFollowing, lblQuit;

protected:
    void showLoadError() override;

private:
    void stepSample(int step);
    void lightGrade(int k);
    // The grade labels are Tab stops only while the sample is not graded.
    void gradesAsStops(bool on);
    void placeForLetterTask();

    int comptask_ = 0;
    QString comptype_;
    int sample_ = 1;
};
