/*
 * Builds and runs the open cloze screen: a rich-text passage on the left and, beside it, fifteen
 * rows that each hold a number label, a one-word box, a wrong mark and a hidden read-only key box.
 * runLoadSteps reads the record, hides any of gaps 11 to 15 whose field is "///", and fills the
 * shared alternatives, matched answer and key from each field's slots. Docheck copies the typed
 * words into shared state, reloads the alternatives from rec_ and hands marking to runChecker,
 * whose callback copies the marks and score back. Showanswers then fills the key boxes, locks the
 * boxes and shows the wrong marks and the score.
 */
#include "uecb.h"

#include "UeFields.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/SharedState.h"
#include "platform/RichTextBox.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
// Multiplying before dividing keeps the rounding from adding up row by row: k=2 gives 104+22=126,
// k=6 gives 104+114=218.
int rowTop(int k) { return 104 + (228 * (k - 1)) / 10; }   // 22.8 pixels apart, row 15 at 423
}   // namespace

uecb::uecb() : UeTextScreen(7) {
    lblExid->setGeometry(8, 40, 337, 24);
    lblInstruction->setGeometry(8, 66, 337, 38);
    lblInstruction->setFont(screenFont(9.75, true));
    addReadingBox(QRect(8, 104, 345, 257));
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(8, 366, 345, 24), 8.25, true, white);
    lblScore->hide();
    lblCorrect = addLabel(QStringLiteral("lblCorrect"), QStringLiteral("Correct answers"), QRect(514, 80, 120, 22),
                          8.25, true, white);
    lblCorrect->hide();
    // Label, box and wrong mark of gap k share one row top and sit at index k-1 of their lists,
    // which every later loop relies on.
    for (int k = 1; k <= 15; ++k) {
        const int y = rowTop(k);
        rowLabels << addLabel(QStringLiteral("Label%1").arg(k), QStringLiteral("%1.").arg(k), QRect(356, y, 26, 19),
                              9.75, true, white, Qt::AlignRight | Qt::AlignVCenter);
        boxes << addBox(QStringLiteral("Text%1").arg(k), QRect(384, y, 100, 19));
        wrongMarks << addWrongMark(QStringLiteral("Image%1").arg(k), QRect(492, y + 1, 17, 17));
    }
    // The key boxes form a second column at x 514, under the "Correct answers" caption, and stay
    // hidden until Showanswers.
    for (int k = 1; k <= 15; ++k) {
        QLineEdit* key = addBox(QStringLiteral("Text%1").arg(k + 15), QRect(514, rowTop(k), 100, 19));
        key->setReadOnly(true);
        key->hide();
        keyBoxes << key;
    }
    placeButton(Help, lblHelp, QRect(8, 392, 49, 49), QRect(0, 442, 65, 24));
    placeButton(imgTime, lblTime, QRect(8, 392, 49, 49), QRect(0, 442, 65, 24));
    placeButton(Check, lblCheck, QRect(164, 392, 49, 49), QRect(135, 442, 109, 32));
    placeButton(Quit, lblQuit, QRect(304, 392, 49, 49), QRect(296, 442, 65, 24));
    // Small captions under the buttons: "Check answers" keeps to one line when lit.
    for (QLabel* c : {lblHelp.data(), lblTime.data(), lblCheck.data(), lblQuit.data()}) c->setFont(screenFont(8.25));
    imgTimeballoon->setGeometry(56, 376, 179, 89);
    lblShowtime->setGeometry(88, 394, 129, 33);
    lblShowtime->setFont(screenFont(6.75, true));
    printNotOffered();
}

QString uecb::instruction() const {
    return QStringLiteral("Complete the passage by writing ONE word\nin each box.");
}

void uecb::runLoadSteps() {
    // Before the test is scored the section is flagged done; once it is scored the flag is left as
    // it stands, and the review at the end of the load needs both.
    if (!S.Testscored) S.Sectiondone[2] = true;
    headingPicturesWithLogo(QStringLiteral("Logosmall"));
    headingLines();
    lblCorrect->setToolTip(QStringLiteral(" One correct answer is given. There may be alternatives. "));
    // The record at S.Recno is read and the file closed before anything uses rec_.
    rec_ = Readuecb(S.Recno);
    Closefile();
    loadRtf(RichTextBox1, rec_.Textfile);
    RichTextBox1->show();
    Buttonsoff();
    buttonsByMode();
    printNotOffered();
    timeButtonByClock();
    for (QLabel* l : wrongMarks) setHolderPicture(l, QStringLiteral("uepics"), QStringLiteral("wrong"));
    Hideerrors();
    Hideanswers();
    for (QLineEdit* b : boxes) b->clear();
    lblInstruction->setText(instruction());
    timeBalloonPicture();
    exerciseLine();

    // The count starts at fifteen and drops by one per hidden gap: fields 14 and 15 both "///"
    // leave 13 questions.
    S.Numquestions = 15;
    // Only a field of exactly "///" among the last five is a gap that does not exist.
    for (int k = 15; k >= 11; --k) {
        if (rec_.Answer[k] != QLatin1String("///")) continue;
        boxes[k - 1]->hide();
        rowLabels[k - 1]->hide();
        --S.Numquestions;
    }
    // The screen keeps its own count, because S.Numquestions is shared with the other screens.
    questions_ = S.Numquestions;
    for (int k = 1; k <= 15; ++k) rowLabels[k - 1]->setText(QStringLiteral("%1.").arg(k));
    for (int k = 1; k <= 15; ++k) S.Answerfields[k] = rec_.Answer[k];
    // Slot 1 of each field is the first accepted word; it starts out as both the matched answer
    // and the key shown. Marks are reset only in practice, so a test keeps those of an earlier
    // check.
    for (int k = 1; k <= 15; ++k) {
        const auto parts = UeFields::splitSlots(S.Answerfields[k]);
        for (int j = 1; j <= 4; ++j) S.Alternatives[k][j] = parts[j - 1];
        S.Matchedanswer[k] = S.Alternatives[k][1];
        S.Keyuecb[k] = S.Matchedanswer[k];
        if (S.Practice) S.Markuecb[k] = false;
    }
    // In a test the earlier answers come back, and a section already done and scored goes straight
    // to the review.
    if (S.Testing) Showoldanswers();
    if (S.Testing && S.Sectiondone[2] && S.Testscored) Showanswers();
}

void uecb::Showoldanswers() {
    for (int k = 1; k <= 15; ++k) boxes[k - 1]->setText(S.Ansuecb[k]);
}

void uecb::Docheck() {
    BusyPointer busy(this);
    Hideerrors();
    Getanswers();
    // The accepted words again from this screen's record: other exercises use the shared table too.
    if (questions_ > 0) {
        for (int k = 1; k <= 15; ++k) {
            const auto parts = UeFields::splitSlots(rec_.Answer[k]);
            for (int j = 1; j <= 4; ++j) S.Alternatives[k][j] = parts[j - 1];
        }
    }
    // The callback copies the checker's marks, rebuilds the keys shown from them and keeps the
    // score for this section.
    runChecker([this] {
        Geterrors();
        Getdisplayanswers();
        S.Scoreuecb = S.Score;
    });
}

void uecb::Getanswers() {
    for (int k = 1; k <= 15; ++k) {
        // Answers are trimmed before they are stored, so spaces around a word never decide the
        // mark.
        S.Youranswer[k] = Trim(boxes[k - 1]->text());
        S.Ansuecb[k] = S.Youranswer[k];
    }
}

void uecb::Geterrors() {
    for (int k = 1; k <= 15; ++k) S.Markuecb[k] = S.Marked[k];
}

void uecb::Getdisplayanswers() {
    // A gap right at the last check shows the student's own word; any other
    // the answer last matched, or slot 1 when it never was right.
    for (int k = 1; k <= 15; ++k) S.Keyuecb[k] = S.Markuecb[k] ? S.Ansuecb[k] : S.Matchedanswer[k];
}

// The key boxes are hidden first and then refilled from fresh display answers.
void uecb::Showanswers() {
    lblCorrect->show();
    Hideanswers();
    Getdisplayanswers();
    for (int k = 1; k <= 15; ++k) {
        keyBoxes[k - 1]->setText(S.Keyuecb[k]);
        // The cursor is set back to the start so a word longer than the box shows its beginning.
        keyBoxes[k - 1]->setCursorPosition(0);
        // Rows 1 to 10 always show their key; rows 11 to 15 only up to the count: with 13
        // questions, keys 14 and 15 stay hidden.
        keyBoxes[k - 1]->setVisible(k <= 10 || questions_ >= k);
    }
    Lockanswers();
    Showerrors();
    Showscore();
}

void uecb::Lockanswers() {
    for (QLineEdit* b : boxes) b->setReadOnly(true);
}

// In a test the section score is shown out of a fixed 15; in practice the last checker score is
// shown out of this screen's count.
void uecb::Showscore() {
    if (S.Testing)
        lblScore->setText(QStringLiteral("Score: %1 out of 15").arg(S.Scoreuecb));
    else
        lblScore->setText(QStringLiteral("Score: %1 out of %2").arg(S.Score).arg(questions_));
    lblScore->show();
}

void uecb::Hideanswers() {
    for (QLineEdit* t : keyBoxes) t->hide();
}

// Only gaps not marked right get a wrong mark, under the same row rule as the keys.
void uecb::Showerrors() {
    for (int k = 1; k <= 15; ++k)
        if (!S.Markuecb[k] && (k <= 10 || questions_ >= k)) wrongMarks[k - 1]->show();
}

void uecb::Hideerrors() {
    for (QLabel* l : wrongMarks) l->hide();
}

// Disabled boxes take no input at all, where Lockanswers only makes them read-only.
void uecb::Disableanswers() {
    for (QLineEdit* b : boxes) b->setEnabled(false);
}

// Only the student's boxes are listed; the key boxes are never answer controls.
QList<QWidget*> uecb::answerControls() const {
    QList<QWidget*> controls;
    for (QLineEdit* b : boxes) controls << b;
    return controls;
}
