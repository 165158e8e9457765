#pragma once
// What the verdict dialog and the final score may do to the practice screen
// whose Check opened them. The screen hands itself over when it opens a
// dialog, so the dialogs never look it up by exercise type.
class SentencePracticeView {
public:
    virtual ~SentencePracticeView() = default;
    virtual int exerciseType() const = 0;    // 8 or 10
    virtual void Showscore() = 0;
    virtual void Buttonsoff() = 0;
    virtual void ShowQuestion() = 0;
    // The model answer shown, Check gone, Continue offered, the box locked.
    virtual void revealModel() = 0;
    // The screen's own Continue and its caption hidden (the final score is up).
    virtual void hideContinue() = 0;
    // The answer box takes the focus again (the student tries again).
    virtual void focusAnswer() = 0;
    // Hidden, forgotten and deleted later.
    virtual void destroyScreen() = 0;
};
