/*
 * Builds and runs the practice screen for Sentence Conversion (type 8) and Word Formation (type
 * 10), laying out either variant from one constructor. Form_Load fills the screen from the shared
 * state S. Any throw while loading, from a name table or from a question number out of range,
 * turns the screen into an error screen with only Exit left. ShowQuestion offers Check,
 * revealModel swaps it for Continue and locks the box, and enterPressed follows that state. Each
 * Check and Continue first calls claimType, which restores S.Recno, Itemcount, Numquestions and
 * Score from the snapshot keepSeries took when the question or score was last shown.
 */
#include "SentenceScreen.h"
#include "core/ReadingOrder.h"
#include "uesccheck.h"
#include "uescfinalscore.h"

#include "core/Colors.h"
#include "core/RecordFile.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QShowEvent>
#include <stdexcept>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t sentenceColor = 0x80FFFF;   // light yellow
constexpr std::uint32_t secondColor = 0x00FFFF;     // yellow

const QString gapDots = QStringLiteral(".......................");   // 23 full stops

// A name table entry; an index outside the table is a load failure.
template <class Table> QString entry(const Table& table, int n) {
    // For a table of three names, n = 3 or n = -1 throws, and during loading Form_Load's catch
    // turns that into Loaderror.
    if (n < 0 || n >= int(table.size())) throw std::out_of_range("name table");
    return table[std::size_t(n)];
}

// The question on screen; outside 1..20 it is no question at all.
std::size_t question() {
    // Recno 0 or 21 throws here; when called from loadSteps the throw reaches Form_Load's catch.
    if (S.Recno < 1 || S.Recno > 20) throw std::out_of_range("question index");
    return std::size_t(S.Recno);
}
}   // namespace

QString SentenceScreen::screenName(int extype) {
    // Any type other than 10 gets the uesc name, so type 8 and any unexpected value share it.
    return extype == 10 ? QStringLiteral("uewb") : QStringLiteral("uesc");
}

void SentenceScreen::open(int extype) { openAfresh(screenName(extype)); }

SentenceScreen::SentenceScreen(int extype) : SentenceFrame(extype) {
    // Type 8 gets the conversion layout; every other type gets the Word Formation one.
    const bool conversion = extype_ == 8;
    // After Help or the verdict the student types on in the answer.
    setKeepsWritingPlace(true);

    lblInstruction = addLabel(QStringLiteral("lblInstruction"), QString(), QRect(8, 64, 624, 40), 9.75, false, white,
                              Qt::AlignLeft | Qt::AlignTop);
    lblInstruction->setTextFormat(Qt::PlainText);

    // The control names differ by variant (lblDots1 against lblDot1), but the pointer members are
    // the same, so later code never branches on the name.
    dotsTop = addDotRow(conversion ? QStringLiteral("lblDots1") : QStringLiteral("lblDot1"), 106);

    if (conversion) {
        // Conversion: the first sentence, the gapped second sentence, and the head and tail placed
        // on either side of the answer box at y 232, with the model answer under the box.
        Label1 = plain(addLabel(QStringLiteral("Label1"), QString(), QRect(16, 128, 608, 44), 11, true, sentenceColor,
                                Qt::AlignLeft | Qt::AlignTop));
        Label2 = plain(addLabel(QStringLiteral("Label2"), QString(), QRect(16, 174, 608, 44), 11, true, secondColor,
                                Qt::AlignLeft | Qt::AlignTop));
        Label7 = plain(addLabel(QStringLiteral("Label7"), QString(), QRect(8, 226, 204, 40), 10.5, true, secondColor,
                                Qt::AlignRight | Qt::AlignVCenter));
        addAnswerBox(232);
        Label8 = plain(addLabel(QStringLiteral("Label8"), QString(), QRect(428, 226, 204, 40), 10.5, true,
                                secondColor, Qt::AlignLeft | Qt::AlignVCenter));
        lblCorrectanswer = plain(addLabel(QStringLiteral("lblCorrectanswer"), QString(), QRect(216, 266, 408, 36),
                                          10.5, true, white, Qt::AlignLeft | Qt::AlignTop));
    } else {
        // Word Formation: a taller sentence label and the given word centred above the box; Label7
        // and Label8 are not created in this branch, so only type-8 code may touch them.
        Label1 = plain(addLabel(QStringLiteral("Label1"), QString(), QRect(16, 128, 608, 60), 11, true, sentenceColor,
                                Qt::AlignLeft | Qt::AlignTop));
        Label2 = plain(addLabel(QStringLiteral("Label2"), QString(), QRect(176, 198, 288, 26), 11, true, secondColor,
                                Qt::AlignCenter));
        addAnswerBox(232);
        lblCorrectanswer = plain(addLabel(QStringLiteral("lblCorrectanswer"), QString(), QRect(96, 266, 448, 36),
                                          10.5, true, white, Qt::AlignHCenter | Qt::AlignTop));
    }
    dotsBottom = addDotRow(conversion ? QStringLiteral("lblDots2") : QStringLiteral("lblDot2"), 306);
    counter = addLabel(conversion ? QStringLiteral("lblQuestionnumber") : QStringLiteral("Label3"), QString(),
                       QRect(16, 330, 320, 22), 10.5, true, white);
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(16, 354, 320, 22), 10.5, true, white);

    // The button row: Help at the left, Check (or Continue in its place), Exit at the right.
    const QString intro = QStringLiteral("Intro");
    Help = addRowButton(QStringLiteral("Help"), QStringLiteral("lblHelp"), QStringLiteral("Help"), intro,
                        QStringLiteral("imgHelp"), 40, lblHelp);
    // Check and Continue both stand at x = 300: ShowQuestion shows Check and hides Continue, and
    // revealModel does the reverse, so one shows while the other is hidden.
    Check = addRowButton(QStringLiteral("Check"), QStringLiteral("lblCheck"), QStringLiteral("Check answer"), intro,
                         QStringLiteral("imgCheck"), 300, lblCheck);
    continueButton = addRowButton(QStringLiteral("continue"), QStringLiteral("lblContinue"), QStringLiteral("Continue"),
                                  intro, QStringLiteral("imgContinue"), 300, lblContinue);
    Quit = addRowButton(QStringLiteral("Quit"), QStringLiteral("lblQuit"), QStringLiteral("Exit"), intro,
                        QStringLiteral("imgQuit"), 560, lblQuit);
    connect(Help, &PictureButton::mouseUp, this, &SentenceScreen::Dohelp);
    connect(Check, &PictureButton::mouseUp, this, &SentenceScreen::Docheck);
    connect(continueButton, &PictureButton::mouseUp, this, &SentenceScreen::Docontinue);
    connect(Quit, &PictureButton::mouseUp, this, &SentenceScreen::Doquit);
    setWayOut({Quit});   // the title-bar close leaves as Exit does

    // Enter reaches the screen from whichever control has the focus.
    passEnterToScreen();
}

void SentenceScreen::Form_Load() {
    InicializarMatriz();
    // An exception of any kind from loadSteps ends in Loaderror, so the screen still opens,
    // showing ERROR.
    try {
        loadSteps();
    } catch (...) {
        Loaderror();
    }
    orderTabsByReading(this, Quit);
}

void SentenceScreen::loadSteps() {
    const bool conversion = extype_ == 8;
    Buttonsoff();
    // Continue stays hidden until a verdict reveals the model.
    continueButton->hide();
    lblContinue->hide();
    if (conversion) {
        lblInstruction->setText(
            QStringLiteral("Complete the second sentence so that it means the same as the first, \n"
                           "using the word given.  (You must not use more than 5 words.)"));
        lblCorrectanswer->setToolTip(QStringLiteral(" One correct answer is given. There may be alternatives. "));
    } else {
        lblInstruction->setText(QStringLiteral("Use the word given to form a word which will complete the sentence."));
        dotsTop->setText(S.Dots + S.Dots);
        dotsBottom->setText(S.Dots + S.Dots);
    }
    // The exercise number is kept without its leading zero from here on.
    if (S.Exnumber.startsWith(QLatin1Char('0'))) S.Exnumber = S.Exnumber.right(1);
    lblExid->setText(QStringLiteral("LEVEL ") + S.Level + QStringLiteral("   Exercise ") + S.Exnumber);
    showHeadingPictures();
    // Mode, Paper and Extype index their name tables, and an index out of range throws here.
    lblHead1->setText(entry(S.Modename, S.Mode).toUpper());
    lblHead2->setText(entry(S.Papername, S.Paper).toUpper());
    lblHead3->setText(entry(S.Extypename, S.Extype).toUpper());
    if (conversion) {
        dotsTop->setText(S.Dots + S.Dots);
        dotsBottom->setText(S.Dots + S.Dots);
    }
    // ShowQuestion throws unless S.Recno already names a question in 1..20, and that throw fails
    // the load.
    ShowQuestion();
    lblScore->setText(QString());
    continueKeyEnabled = true;   // enabled, but Enter checks while Check is offered
    if (Check->isVisibleTo(this)) checkKeyEnabled = true;
}

void SentenceScreen::Loaderror() {
    // loadFailed_ makes Docheck and Docontinue return at once, and makes showEvent give the focus
    // to Exit.
    loadFailed_ = true;
    beep();
    Buttonsoff();
    lblExid->setText(QStringLiteral("ERROR"));
    lblInstruction->setText(QStringLiteral("NO QUESTION"));
    Hidebuttons();
    checkKeyEnabled = false;
    continueKeyEnabled = false;
    Text1->setEnabled(false);   // Tab finds Exit alone
    setTakesEscape(true);          // Exit is all there is: Escape takes it too
}

void SentenceScreen::showEvent(QShowEvent* e) {
    SentenceFrame::showEvent(e);
    // After a failed load only Exit is left: it takes the keyboard.
    if (loadFailed_ && !e->spontaneous()) Quit->setFocus(Qt::OtherFocusReason);
}

void SentenceScreen::Hidebuttons() {
    // The pictures go; their captions stay.
    Help->hide();
    Check->hide();
    continueButton->hide();
}

void SentenceScreen::Cleartextbox() { Text1->clear(); }

void SentenceScreen::focusAnswer() {
    // A disabled box cannot take the focus, so after revealModel or a failed load this does
    // nothing.
    if (Text1->isEnabled()) Text1->setFocus(Qt::OtherFocusReason);
}

void SentenceScreen::ShowQuestion() {
    // question() throws before anything on screen changes when S.Recno is out of range.
    const std::size_t q = question();
    Cleartextbox();
    if (extype_ == 8) {
        Label1->setText(S.Itemsentence[q]);
        Label2->setText(S.Itemhead[q] + gapDots + S.Itemtail[q] + QStringLiteral("    (") + S.Itemword[q] +
                        QStringLiteral(")"));
        Label7->setText(S.Itemhead[q]);
        Label8->setText(S.Itemtail[q]);
        // Slots 1 to 4 take the four accepted answers; slot 0 is not written.
        S.Alternatives[q][1] = S.Itemanswer1[q];
        S.Alternatives[q][2] = S.Itemanswer2[q];
        S.Alternatives[q][3] = S.Itemanswer3[q];
        S.Alternatives[q][4] = S.Itemanswer4[q];
        // Only the first accepted answer is shown as the model.
        lblCorrectanswer->setText(S.Itemanswer1[q]);
    } else {
        Label1->setText(S.Itemsentence[q]);
        Label2->setText(S.Itemword[q]);
        lblCorrectanswer->setText(QStringLiteral("Correct answer: ") + S.Itemanswer1[q]);
    }
    // The counter counts questions asked, not the record number: the third question drawn reads
    // "Question 3 of 10" even if it is record 14.
    counter->setText(QStringLiteral("Question %1 of %2").arg(S.Itemcount).arg(S.Numquestions));
    // Model hidden, Check offered, box open: the state in which Enter checks.
    lblCorrectanswer->hide();
    Check->show();
    lblCheck->show();
    continueButton->hide();
    lblContinue->hide();
    Text1->setEnabled(true);
    checkKeyEnabled = true;
    Text1->setFocus();
    // The snapshot is taken once the question is on screen, so claimType later brings back exactly
    // this question.
    keepSeries();
}

void SentenceScreen::Showscore() {
    // The score is out of the questions asked so far: 3 right after 4 questions reads "Score: 3
    // out of 4".
    lblScore->setText(QStringLiteral("Score: %1 out of %2").arg(S.Score).arg(S.Itemcount));
    // The new score goes into the snapshot, so the next claimType does not roll it back.
    keepSeries();
}

void SentenceScreen::Buttonsoff() {
    // QPointer members are null before their controls exist or after they are deleted; those are
    // skipped.
    for (PictureButton* b : {Help.data(), Check.data(), Quit.data(), continueButton.data()})
        if (b) b->reset();
}

void SentenceScreen::revealModel() {
    Check->hide();
    lblCheck->hide();
    lblCorrectanswer->show();
    continueButton->show();
    lblContinue->show();
    // Check's key goes off and Continue's goes on, so Enter now continues.
    checkKeyEnabled = false;
    continueKeyEnabled = true;
    Text1->setEnabled(false);
    // The box is locked: Continue takes Enter (and Space), ringed so that
    // the keyboard student sees it.
    continueButton->setFocus(Qt::OtherFocusReason);
}

void SentenceScreen::hideContinue() {
    continueButton->hide();
    lblContinue->hide();
}

void SentenceScreen::destroyScreen() { Screens::destroy(this); }

void SentenceScreen::keepSeries() {
    series_ = {S.Recno, S.Itemcount, S.Numquestions, S.Score};
}

void SentenceScreen::claimType() {
    // The type menu may still be open beside this screen and have named
    // another type (and set out to find another record) since: the verdict
    // and the final score go by this screen's type and question.
    Claimtype(extype_);
    // The snapshot wins over whatever S holds now, whichever screen changed it.
    S.Recno = series_.recno;
    S.Itemcount = series_.itemcount;
    S.Numquestions = series_.numquestions;
    S.Score = series_.score;
}

void SentenceScreen::Docheck() {
    if (loadFailed_) return;
    claimType();
    // A question number still out of range after the restore is ignored without a message.
    if (S.Recno < 1 || S.Recno > 20) return;
    const auto q = std::size_t(S.Recno);
    const QString typed = Text1->text();
    if (extype_ == 8) {
        // Conversion keeps the raw typing in Typedanswer and a trimmed copy in Youranswer: "  had
        // better  " is kept as typed and also stored as "had better".
        S.Youranswer[q] = typed;
        S.Typedanswer[q] = typed;
        S.Youranswer[q] = Trim(S.Youranswer[q]);
    } else {
        // An empty box is not refused: the dialog judges it wrong.
        S.Youranswer[q] = Trim(typed).toUpper();
    }
    // The dialog is handed only this screen; the answer reaches it through S, so it has to be
    // stored first.
    uesccheck::open(this);
}

void SentenceScreen::Docontinue() {
    if (loadFailed_) return;
    claimType();
    // While questions remain (Itemcount 6 of Numquestions 10), Pickitem runs and ShowQuestion
    // shows the question S.Recno then names; at Itemcount 10 of 10 the final score opens instead.
    if (S.Itemcount != S.Numquestions) {
        Pickitem();
        ShowQuestion();
        // Enter goes back to checking for the new question.
        continueKeyEnabled = false;
        checkKeyEnabled = true;
    } else {
        uescfinalscore::open(this);
    }
}

void SentenceScreen::Dohelp() {
    // The help name and topic are placed in S before the info screen is opened.
    S.Helpname = extype_ == 8 ? QStringLiteral("helpuesc") : QStringLiteral("helpuewb");
    S.Helptopic = extype_;
    openAfresh(QStringLiteral("info"));
}

void SentenceScreen::enterPressed() {
    // Check has priority: loadSteps turns both keys on, and Enter checks until revealModel turns
    // Check's key off.
    if (checkKeyEnabled) Docheck();
    else if (continueKeyEnabled) Docontinue();
}
