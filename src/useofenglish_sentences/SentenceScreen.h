#pragma once
// The practice screen of a sentence series: uesc (Sentence Conversion,
// type 8) and uewb (Word Formation, type 10), one design with a variant.
// One question at a time; Check opens the verdict dialog, Continue after a
// revealed model draws the next question or ends with the final score.
//
// Enter follows the screen's state, not a hidden default button: while the
// question is open it checks, once the model is revealed (the box is locked
// then) it continues.
#include "SentenceFrame.h"
#include "SentencePracticeView.h"

class SentenceScreen : public SentenceFrame, public SentencePracticeView {
    Q_OBJECT
public:
    explicit SentenceScreen(int extype);
    void Form_Load() override;

    // Replaces any screen of the type still open by a fresh one and shows it.
    static void open(int extype);
    static QString screenName(int extype);

    // SentencePracticeView
    int exerciseType() const override { return extype_; }
    void Showscore() override;
    void Buttonsoff() override;
    void ShowQuestion() override;
    void revealModel() override;
    void hideContinue() override;
    void focusAnswer() override;
    void destroyScreen() override;

    void Docheck();      // uesc; uewb's Checkanswer
    void Docontinue();
    void Dohelp();
    void Cleartextbox();
    void Hidebuttons();
    bool loadFailed() const { return loadFailed_; }

    // Controls by their names (uewb: lblDot1, lblDot2 and Label3 for the counter).
    QPointer<QLabel> lblInstruction, dotsTop, dotsBottom;
    QPointer<QLabel> Label1, Label2, Label7, Label8, lblCorrectanswer, counter, lblScore;
    QPointer<PictureButton> Help, Check, continueButton, Quit;
    QPointer<QLabel> lblHelp, lblCheck, lblContinue, lblQuit;
    bool checkKeyEnabled = false;      // Command1
    bool continueKeyEnabled = false;   // Command2

protected:
    void enterPressed() override;
    void showEvent(QShowEvent* e) override;

private:
    void loadSteps();
    // The screen's type and its place in the series back in the shared state.
    void claimType();
    void keepSeries();
    struct Series {
        int recno = 0, itemcount = 0, numquestions = 0, score = 0;
    } series_;
    void Loaderror();

    bool loadFailed_ = false;
};
