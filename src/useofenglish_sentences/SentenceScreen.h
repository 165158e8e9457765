#pragma once
// The practice screen of a sentence series: uesc (Sentence Conversion,
// type 8) and uewb (Word Formation, type 10), one design with a variant.
// One question at a time; Check opens the verdict dialog, Continue after a
// revealed model draws the next question or ends with the final score.
//
// Enter follows the screen's state, not a hidden default button: while the
// question is open it checks, once the model is revealed (the box is locked
// then) it continues.
#include "SentencePracticeView.h"
#include "core/Screen.h"

#include <QPointer>

class PictureButton;
class QLabel;
class QLineEdit;

class SentenceScreen : public Screen, public SentencePracticeView {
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
    void destroyScreen() override;

    void Docheck();      // uesc; uewb's Checkanswer
    void Docontinue();
    void Dohelp();
    void Doquit();
    void Cleartextbox();
    void Hidebuttons();
    bool loadFailed() const { return loadFailed_; }

    // Controls by their names (uewb: lblDot1, lblDot2 and Label3 for the counter).
    QPointer<QLabel> lblHead1, lblHead2, lblHead3, imgHead1, imgHead2, imgHead3;
    QPointer<QLabel> imgHeadshadow1, imgHeadshadow2, imgHeadshadow3, logo;
    QPointer<QLabel> lblExid, lblInstruction, dotsTop, dotsBottom;
    QPointer<QLabel> Label1, Label2, Label7, Label8, lblCorrectanswer, counter, lblScore;
    QPointer<QLineEdit> Text1;
    QPointer<PictureButton> Help, Check, continueButton, Quit;
    QPointer<QLabel> lblHelp, lblCheck, lblContinue, lblQuit;
    bool checkKeyEnabled = false;      // Command1
    bool continueKeyEnabled = false;   // Command2

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadSteps();
    void Loaderror();
    void enterPressed();

    int extype_;
    bool loadFailed_ = false;
};
