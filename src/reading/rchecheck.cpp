/*
 * Marks the Headings answers in practice. Form_Load clears the marks of an earlier check, then
 * Calculatescore gathers one answer and one key letter per section. mark compares them, and the
 * results go to both Marked and Markrche before Showscore picks this dialog's band. Setbuttons
 * then offers Close at full marks, and See correct answers with Try again otherwise.
 */
#include "rchecheck.h"

#include "exercise/ExerciseScreen.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/SharedState.h"

#include <QLabel>
#include <algorithm>

rchecheck::rchecheck() = default;

void rchecheck::Form_Load() {
    InicializarMatriz();
    Loadcheckpics();
    setScoreButtonPictures();
    // Every check marks afresh: the marks of an earlier check go first.
    for (int k = 1; k <= sections(); ++k) {
        S.Marked[std::size_t(k)] = false;
        // Markrche may be shorter than Marked, so its index is checked.
        if (std::size_t(k) < S.Markrche.size()) S.Markrche[std::size_t(k)] = false;
    }
    Label4->setText(QString());
    Calculatescore();
    Setbuttons();
}

// Keeps every section index k within Youranswer; a negative Maxscore gives no sections.
int rchecheck::sections() const { return std::clamp(S.Maxscore, 0, int(S.Youranswer.size()) - 1); }

rchecheck::Marking rchecheck::mark(const QStringList& answers, const QStringList& key) {
    Marking m;
    for (qsizetype k = 0; k < key.size(); ++k) {
        // The comparison is exact and case-sensitive. A missing answer counts as wrong, and
        // m.right always gets one entry per key letter.
        const bool right = k < answers.size() && answers.at(k) == key.at(k);
        m.right << right;
        if (right) ++m.score;
    }
    return m;
}

ResultBand rchecheck::bandFor(int score, int maxscore) {
    // t74 and t64 keep their fractions: score > max * 74 / 100 is compared exactly.
    if (score == maxscore) return {1, QStringLiteral("Well done!"), QStringLiteral("imgWelldone")};
    if (score == maxscore - 1) return {2, QStringLiteral("A near miss - only one wrong"), QStringLiteral("imgOnewrong")};
    if (score * 100 > maxscore * 74) return {3, QStringLiteral("A good pass"), QStringLiteral("imgGoodpass")};
    if (score * 100 > maxscore * 64) return {4, QStringLiteral("OK - a pass"), QStringLiteral("imgPass")};
    if (score > 2) return {4, QStringLiteral("Sorry, only some answers correct."), QStringLiteral("imgOnlysome")};
    return {7, QStringLiteral("What happened?"), QStringLiteral("imgWhathappened")};
}

void rchecheck::Calculatescore() {
    QStringList answers, key;
    for (int k = 1; k <= sections(); ++k) {
        answers << S.Youranswer[std::size_t(k)];
        key << S.Correctanswer[std::size_t(k)];
    }
    const Marking m = mark(answers, key);
    S.Score = m.score;
    for (int k = 1; k <= sections(); ++k) {
        // answers and key both hold sections() entries, so at(k - 1) stays in range.
        S.Marked[std::size_t(k)] = m.right.at(k - 1);
        if (std::size_t(k) < S.Markrche.size()) S.Markrche[std::size_t(k)] = S.Marked[std::size_t(k)];
    }
    Showscore();
}

void rchecheck::Showscore() {
    lblHead->setText(QStringLiteral("Score"));
    const ResultBand band = bandFor(S.Score, S.Maxscore);
    showResult(QStringLiteral("%1 out of %2").arg(S.Score).arg(S.Maxscore), band);
    if (band.scoreband == 1) {
        showButton(seecorrect, false);
        showButton(tryagain, false);
        showButton(back, true);
        // The boxes close at once; Check goes only when Close is pressed.
        if (ExerciseScreen* s = exerciseScreen()) s->Disabletextboxes();
    }
}

void rchecheck::Setbuttons() {
    Buttonsoff();
    const bool full = S.Score == S.Maxscore;
    showButton(seecorrect, !full);
    showButton(tryagain, !full);
    showButton(back, full);
}

// Any screen of the current type, unlike rc2check, which serves only paper 1.
ExerciseScreen* rchecheck::exerciseScreen() const { return ExerciseScreen::ofType(S.Extype); }

void rchecheck::Checkoff() {
    // Only Check goes; the boxes are not disabled here.
    if (ExerciseScreen* s = exerciseScreen()) s->hideCheck();
}
