#pragma once
// The Reading checker. In practice the result dialog of the Reading screens:
// it marks the answers while it loads, shows the score with the comment,
// picture and sound of the result band, and offers "See correct answers" and
// "Try again", or only "Close" at full marks. In a test paper it is created
// and destroyed unseen and only marks.
#include "ReadingScoreDialog.h"

class rc2check : public ReadingScoreDialog {
    Q_OBJECT
public:
    rc2check();
    void Form_Load() override;

    // The result band by this checker's thresholds.
    using Band = ResultBand;   // picture of the holder checkpics
    static Band bandFor(int score, int maxscore);

    // Marks one answer against its key of one, two or three letters, in any
    // order, a letter typed twice counting once; returns the marks earned and
    // sets right when the item is wholly right. Other key lengths earn nothing.
    static int markItem(const QString& answer, const QString& key, bool& right);

    void Checkoff() override;
    void Saveexamscores(int item);
    void Calculatescore();
    void Showscore();
    void Setbuttons() override;

protected:
    ExerciseScreen* exerciseScreen() const override;   // the screen of Extype, when it exists
};
