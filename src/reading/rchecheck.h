#pragma once
// The Headings result dialog in practice. It marks one letter per section
// while it loads, keeps the marks for the Headings screen's key display, and
// shows the score with the comment, picture and sound of its own bands.
// Below full marks it offers "See correct answers" and "Try again"; at full
// marks only "Close". Test papers mark the Headings section with rc2check.
#include "ReadingScoreDialog.h"

#include <QList>
#include <QStringList>

class rchecheck : public ReadingScoreDialog {
    Q_OBJECT
public:
    rchecheck();
    void Form_Load() override;

    // The band of a score by this dialog's thresholds.
    static ResultBand bandFor(int score, int maxscore);

    // One mark per section whose answer is its key letter, compared exactly.
    struct Marking {
        int score = 0;
        QList<bool> right;   // right[k - 1]: section k
    };
    static Marking mark(const QStringList& answers, const QStringList& key);

    void Calculatescore();
    void Showscore();
    void Setbuttons() override;
    void Checkoff() override;

protected:
    ExerciseScreen* exerciseScreen() const override;   // the Headings screen

private:
    int sections() const;   // Maxscore within the shared arrays
};
