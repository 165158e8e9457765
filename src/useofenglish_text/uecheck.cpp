/*
 * The result dialog of the Use of English text screens: the constructor lays out the heading,
 * dots, score line, comment, band picture and four picture buttons, each of whose actions calls
 * back into the screen of the current type and then closes the dialog. Form_Load loads the
 * pictures, marks through Calculatescore and only then runs Setbuttons, which needs the new score.
 * Calculatescore passes the shared answer tables to UeMarking::mark, which returns the score and
 * band and fills the marks and matched answers the screens read back. Every callback goes through
 * screen(), so with no screen of S.Extype open it does nothing.
 */
#include "uecheck.h"

#include "UeMarking.h"
#include "UeTextScreen.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/SharedState.h"

#include <QLabel>

namespace {
constexpr std::uint32_t headColor = 0xD5B29E;
constexpr std::uint32_t dotsColor = 0xC8946C;
constexpr std::uint32_t white = 0xFFFFFF;
}   // namespace

uecheck::uecheck() : ResultDialog(QSize(382, 347)) {
    setWindowTitle(QStringLiteral("Score"));
    // The panel reaches low enough for the two-line captions under the buttons.
    setPanel(QRect(8, 6, 366, 339));

    // The heading as low as it goes above the dots (drawn lower, it would cover them).
    addHeading(QStringLiteral("lblHead"), QStringLiteral("Score"), QRect(122, 39, 137, 41), 21.75, headColor, false);
    lblTopdots = addDots(QStringLiteral("lblTopdots"), 28, QRect(34, 80, 313, 25), 14.25, dotsColor, true);
    addScoreLine(QStringLiteral("lblScore"), QRect(88, 104, 209, 41), 18, white);
    lblScore->setFont(screenFont(18, true));
    Label4 = addComment(QStringLiteral("Label4"), QRect(31, 136, 321, 25), 9.75, white);
    Label4->setText(QStringLiteral("Comment"));
    Image1 = addBandPicture(QStringLiteral("Image1"), QRect(154, 160, 75, 75));
    lblBottomdots = addDots(QStringLiteral("lblBottomdots"), 21, QRect(34, 232, 313, 25), 14.25, dotsColor, true);

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    // "See wrong answers" puts up the wrong marks only, turns the screen's buttons off and closes.
    seewrong = addResultButton(QStringLiteral("seewrong"), QRect(24, 254, 60, 60), QStringLiteral("lblSeewrong"),
                               QStringLiteral("See wrong answers"), QRect(18, 312, 73, 33), 8.25, S.Color6,
                               [this] {
                                   Displayerrors();
                                   Uebuttonsoff();
                                   closeDialog();
                               },
                               centred);
    // "See correct answers" shows keys before marks and hides the screen's Check, so the shown
    // answers cannot be checked again.
    seecorrect = addResultButton(QStringLiteral("seecorrect"), QRect(96, 254, 60, 60),
                                 QStringLiteral("lblSeecorrect"), QStringLiteral("See correct answers"),
                                 QRect(88, 312, 81, 33), 8.25, S.Color6,
                                 [this] {
                                     Displayanswers();
                                     Displayerrors();
                                     Checkoff();
                                     closeDialog();
                                 },
                                 centred);
    tryagain = addResultButton(QStringLiteral("tryagain"), QRect(302, 254, 60, 60), QStringLiteral("lblAgain"),
                               QStringLiteral("Try again"), QRect(288, 312, 89, 33), 8.25, S.Color6,
                               [this] {
                                   Uebuttonsoff();
                                   // The student goes on at the answer last worked on.
                                   if (UeTextScreen* s = screen()) s->backToAnswers();
                                   closeDialog();
                               },
                               centred);
    // "Close" shares the place of "Try again"; Setbuttons never shows both.
    back = addResultButton(QStringLiteral("back"), QRect(302, 254, 60, 60), QStringLiteral("lblBack"),
                           QStringLiteral("Close"), QRect(288, 312, 89, 17), 8.25, S.Color6,
                           [this] {
                               // "Close" leaves it to the screen's own Disableanswers how far
                               // input is shut, then hides Check.
                               Disableanswers();
                               Checkoff();
                               closeDialog();
                           },
                           centred);
    // The title-bar close and Escape do what the one of these shown does.
    setWayOut({tryagain, back});
    lblSeewrong = seewrong->caption();
    revealsAnswers(seewrong);
    revealsAnswers(seecorrect);
    lblSeecorrect = seecorrect->caption();
    lblAgain = tryagain->caption();
    lblBack = back->caption();
    // Word wrap lets the captions fill their two-line boxes; the box under "Close" is one line
    // high.
    for (QLabel* l : {lblSeewrong.data(), lblSeecorrect.data(), lblAgain.data(), lblBack.data()}) l->setWordWrap(true);
}

void uecheck::Form_Load() {
    InicializarMatriz();
    Loadcheckpics();
    setButtonPictures(seewrong, QStringLiteral("checkpics"), QStringLiteral("seewrong"));
    setButtonPictures(seecorrect, QStringLiteral("checkpics"), QStringLiteral("seecorrect"));
    setButtonPictures(tryagain, QStringLiteral("checkpics"), QStringLiteral("tryagain"));
    setButtonPictures(back, QStringLiteral("darkpics"), QStringLiteral("imgQuit"));
    // The comment label is emptied here; showResult fills it with the band's comment.
    Label4->setText(QString());
    // Marking comes first: Setbuttons compares the new S.Score with the question count.
    Calculatescore();
    Setbuttons();
}

void uecheck::Calculatescore() {
    // The count is kept to 0..20: 13 stays 13, a negative count becomes 0 and 25 becomes 20.
    const int n = qBound(0, S.Numquestions, 20);
    const UeMarking::Result r = UeMarking::mark(S.Extype, n, S.Youranswer, S.Correctanswer, S.Alternatives,
                                                S.Marked, S.Matchedanswer);
    S.Score = r.score;
    ResultBand band;
    band.scoreband = r.band;
    // The comment is taken from the shared table at the band's index.
    band.comment = S.Scorecomment[std::size_t(r.band)];
    band.picture = UeMarking::bandPicture(r.band);
    // Shows the score line, comment and picture, sets Scoreband, plays the band's sound in practice.
    showResult(QStringLiteral("%1 out of %2").arg(r.score).arg(n), band);
}

// In a test the screen sets its own test buttons and only "Close" is offered here.
void uecheck::Setbuttons() {
    Buttonsoff();
    if (S.Testing) {
        if (UeTextScreen* s = screen()) s->Setbuttonsintest();
    }
    // In practice full marks also leave only "Close": 13 out of 13 hides the three review buttons,
    // while 12 out of 13 shows them.
    const bool onlyClose = S.Testing || S.Score == S.Numquestions;
    showButton(seewrong, !onlyClose);
    showButton(seecorrect, !onlyClose);
    showButton(tryagain, !onlyClose);
    showButton(back, onlyClose);
}

// The screen is found by the exercise type, not kept as a pointer, so the dialog holds no
// reference to a closed screen.
UeTextScreen* uecheck::screen() const { return UeTextScreen::ofType(S.Extype); }

void uecheck::Displayanswers() {
    if (UeTextScreen* s = screen()) s->Displayanswers();
}
void uecheck::Displayerrors() {
    // Wrong marks are hidden before they are shown, so none are left over from an earlier check.
    if (UeTextScreen* s = screen()) {
        s->Hideerrors();
        s->Showerrors();
    }
}
void uecheck::Checkoff() {
    if (UeTextScreen* s = screen()) s->hideCheck();
}
void uecheck::Uebuttonsoff() {
    if (UeTextScreen* s = screen()) s->Buttonsoff();
}
void uecheck::Disableanswers() {
    if (UeTextScreen* s = screen()) s->Disableanswers();
}
