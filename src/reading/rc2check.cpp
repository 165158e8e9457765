/*
 * Marks the Reading answers while the dialog loads. Form_Load sets up the pictures, clears the old
 * marks, then calls Calculatescore and Setbuttons. Calculatescore marks each item with markItem,
 * stores whether it is wholly right, and copies the mark into the section store of paper 1.
 * Showscore then picks the band.
 */
#include "rc2check.h"

#include "exercise/ExerciseScreen.h"
#include "core/Colors.h"
#include "core/ExerciseTypes.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QLabel>
#include <QPainter>

rc2check::rc2check() = default;

void rc2check::Form_Load() {
    InicializarMatriz();
    Loadcheckpics();
    setScoreButtonPictures();
    // Clears at most 20 marks, the same limit that Calculatescore marks.
    for (int k = 1; k <= std::min(S.Numquestions, 20); ++k) S.Marked[std::size_t(k)] = false;
    Label4->setText(QString());
    Calculatescore();
    Setbuttons();
}

int rc2check::markItem(const QString& answer, const QString& key, bool& right) {
    right = false;
    const qsizetype n = key.size();
    // A one-letter key needs an exact match and earns 1 or 0.
    if (n == 1) {
        right = answer == key;
        return right ? 1 : 0;
    }
    // Any other length, including an empty key, earns 0 and stays wrong.
    if (n != 2 && n != 3) return 0;
    // The first n characters of the answer, each counted once, in any order.
    int count = 0;
    QString seen;
    // Key "AB" with the answer "BA" earns 2 and is right. With "BB", the second B is skipped, so
    // it earns 1. With "ABC", only the first two characters count.
    for (qsizetype c = 0; c < n && c < answer.size(); ++c) {
        const QChar a = answer.at(c);
        if (seen.contains(a)) continue;
        seen += a;
        if (key.contains(a)) ++count;
    }
    right = count == n;
    return count;
}

void rc2check::Calculatescore() {
    S.Score = 0;
    // A Matching exercise counts key letters in Maxscore but is marked over its statements.
    const int n = std::min({S.Maxscore, S.Numquestions, 20});
    for (int k = 1; k <= n; ++k) {
        bool right = false;
        S.Score += markItem(S.Youranswer[std::size_t(k)], S.Correctanswer[std::size_t(k)], right);
        S.Marked[std::size_t(k)] = right;
        Saveexamscores(k);
    }
    Showscore();
}

void rc2check::Saveexamscores(int item) {
    // Only the Reading sections keep their marks through this checker.
    if (ExerciseTypes::paperOf(S.Extype) != 1) return;
    const SectionStore store = ExerciseTypes::store(S.Extype);
    // Items outside the store's marks are left unsaved.
    if (item >= 0 && std::size_t(item) < store.marks.size()) store.marks[std::size_t(item)] = S.Marked[std::size_t(item)];
}

rc2check::Band rc2check::bandFor(int score, int maxscore) {
    // The thresholds keep their fractions: score > max * 74 / 100 compared exactly.
    if (score == maxscore) return {1, QStringLiteral("Well done!"), QStringLiteral("imgWelldone")};
    if (score == maxscore - 1) return {2, QStringLiteral("A near miss - only one wrong"), QStringLiteral("imgOnewrong")};
    if (score * 100 > maxscore * 74) return {4, QStringLiteral("A good pass"), QStringLiteral("imgGoodpass")};
    if (score * 100 > maxscore * 59) return {4, QStringLiteral("OK - a pass"), QStringLiteral("imgPass")};
    if (score * 100 > maxscore * 25)
        return {6, QStringLiteral("Sorry, only some answers correct."), QStringLiteral("imgOnlysome")};
    return {7, QStringLiteral("What happened?"), QStringLiteral("imgWhathappened")};
}

void rc2check::Showscore() {
    lblHead->setText(QStringLiteral("Score"));
    const Band band = bandFor(S.Score, S.Maxscore);
    showResult(QStringLiteral("%1 out of %2").arg(S.Score).arg(S.Maxscore), band);
    // At full marks, Close is the only button, and Check goes at once.
    if (band.scoreband == 1) {
        seecorrect->hide();
        tryagain->hide();
        back->show();
        Checkoff();
    }
}

void rc2check::Setbuttons() {
    Buttonsoff();
    if (S.Testing) {
        if (ExerciseScreen* s = exerciseScreen()) s->hideCheck();
    }
    // In a test, or at full marks, only Close is offered.
    const bool onlyClose = S.Testing || S.Score == S.Maxscore;
    showButton(seecorrect, !onlyClose);
    showButton(tryagain, !onlyClose);
    showButton(back, onlyClose);
}

ExerciseScreen* rc2check::exerciseScreen() const {
    // Only the four Reading screens answer to this checker.
    return ExerciseTypes::paperOf(S.Extype) == 1 ? ExerciseScreen::ofType(S.Extype) : nullptr;
}

void rc2check::Checkoff() {
    // Does nothing without a screen. Otherwise Check goes and the boxes are disabled.
    if (ExerciseScreen* s = exerciseScreen()) {
        s->hideCheck();
        s->Disabletextboxes();
    }
}

