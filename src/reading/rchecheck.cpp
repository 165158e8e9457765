#include "rchecheck.h"

#include "exercise/ExerciseScreen.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/SharedState.h"

#include <QLabel>
#include <algorithm>

namespace {
constexpr std::uint32_t captionColor = 0xDEBFA9;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t paleYellow = 0x80FFFF;
constexpr std::uint32_t midBlue = 0xE7A376;
}   // namespace

rchecheck::rchecheck() : ResultDialog(QSize(400, 300)) {
    setPanel(QRect(10, 10, 380, 280));

    addHeading(QStringLiteral("lblHead"), QString(), QRect(30, 22, 340, 30), 14, white);
    lblTopdots = addDots(QStringLiteral("lblTopdots"), 34, QRect(30, 54, 340, 16), 9.75, midBlue);
    smileys = addBandPicture(QStringLiteral("smileys"), QRect(40, 78, 100, 100));
    addScoreLine(QStringLiteral("lblScore"), QRect(152, 84, 218, 32), 14, white, Qt::AlignLeft | Qt::AlignVCenter);
    Label4 = addComment(QStringLiteral("Label4"), QRect(152, 120, 218, 58), 10.5, paleYellow,
                        Qt::AlignLeft | Qt::AlignTop, true);
    lblBottomdots = addDots(QStringLiteral("lblBottomdots"), 34, QRect(30, 186, 340, 16), 9.75, midBlue);

    seecorrect = addResultButton(QStringLiteral("seecorrect"), QRect(40, 214, 44, 44), QStringLiteral("lblSeecorrect"),
                                 QStringLiteral("See correct answers"), QRect(92, 214, 112, 44), 9.75, captionColor,
                                 [this] {
                                     Displayanswers();
                                     Checkoff();
                                     closeDialog();
                                 });
    tryagain = addResultButton(QStringLiteral("tryagain"), QRect(216, 214, 44, 44), QStringLiteral("lblAgain"),
                               QStringLiteral("Try again"), QRect(268, 214, 100, 44), 9.75, captionColor, [this] {
                                   if (ExerciseScreen* s = headingsScreen()) s->Buttonsoff();
                                   closeDialog();
                               });
    // Close lies where Try again lies; only one of the two is ever shown.
    back = addResultButton(QStringLiteral("back"), QRect(216, 214, 44, 44), QStringLiteral("lblBack"),
                           QStringLiteral("Close"), QRect(268, 214, 100, 44), 9.75, captionColor, [this] {
                               Checkoff();
                               closeDialog();
                           });
    lblSeecorrect = seecorrect->caption();
    lblAgain = tryagain->caption();
    lblBack = back->caption();
    // The title-bar close and Escape: "Try again", or "Close" where only it is shown.
    setWayOut({tryagain, back});
}

void rchecheck::Form_Load() {
    InicializarMatriz();
    Loadcheckpics();
    setButtonPictures(seecorrect, QStringLiteral("checkpics"), QStringLiteral("seecorrect"));
    setButtonPictures(tryagain, QStringLiteral("checkpics"), QStringLiteral("tryagain"));
    setButtonPictures(back, QStringLiteral("darkpics"), QStringLiteral("imgQuit"));
    // Every check marks afresh: the marks of an earlier check go first.
    for (int k = 1; k <= sections(); ++k) {
        S.Marked[std::size_t(k)] = false;
        if (std::size_t(k) < S.Markrche.size()) S.Markrche[std::size_t(k)] = false;
    }
    Label4->setText(QString());
    Calculatescore();
    Setbuttons();
}

int rchecheck::sections() const { return std::clamp(S.Maxscore, 0, int(S.Youranswer.size()) - 1); }

rchecheck::Marking rchecheck::mark(const QStringList& answers, const QStringList& key) {
    Marking m;
    for (qsizetype k = 0; k < key.size(); ++k) {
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
        if (ExerciseScreen* s = headingsScreen()) s->Disabletextboxes();
    }
}

void rchecheck::Setbuttons() {
    Buttonsoff();
    const bool full = S.Score == S.Maxscore;
    showButton(seecorrect, !full);
    showButton(tryagain, !full);
    showButton(back, full);
}

ExerciseScreen* rchecheck::headingsScreen() const { return ExerciseScreen::ofType(S.Extype); }

void rchecheck::Displayanswers() {
    if (ExerciseScreen* s = headingsScreen()) s->Showanswers();
}

void rchecheck::Checkoff() {
    if (ExerciseScreen* s = headingsScreen()) s->hideCheck();
}
