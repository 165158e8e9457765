/*
 * Builds and runs the error correction screen: fifteen rows, each with a hidden key box and tick
 * picture, a wrong mark, a word box, a check box and a line of the passage. runLoadSteps reads the
 * record, loads the plain-text passage it names into the shared lines, stores the lowercased keys
 * and shows rows 11 to 15 only as passageRows allows. A check box's toggled signal runs Tickline,
 * which hides and empties its row's box. Docheck gathers the lowercase trimmed words, writes "***"
 * for blank unticked lines, sets the keys as the correct answers and runs the checker; Showanswers
 * then shows a key word or a tick picture per row. A missing file name is reported from showEvent
 * once the screen is up.
 */
#include "ueec.h"

#include "UeFields.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
// Rows are 21 pixels apart: row 1 at 98, row 15 at 392.
int rowTop(int k) { return 98 + 21 * (k - 1); }
}   // namespace

ueec::ueec() : UeTextScreen(9) {
    // The instruction stands in a narrow column on the left, where the wrong marks and keys appear
    // later.
    lblInstruction->setGeometry(8, 96, 86, 300);
    lblInstruction->setWordWrap(true);
    lblInstruction->setFont(screenFont(7.5, true));
    Label16 = addLabel(QStringLiteral("Label16"), QString(), QRect(192, 70, 433, 22), 9.75, true, white);
    Label16->setTextFormat(Qt::PlainText);
    lblSeecorrect = addLabel(QStringLiteral("lblSeecorrect"), QStringLiteral("Correct answers"),
                             QRect(8, 70, 170, 22), 8.25, true, white);
    lblSeecorrect->hide();
    // An empty pixmap for now; the tick picture is set during the load.
    const QPixmap none;
    for (int k = 1; k <= 15; ++k) {
        const int y = rowTop(k);
        // Key box and tick picture overlap in the review column, and Showanswers shows only one of
        // the two per row.
        QLineEdit* key = addBox(QStringLiteral("Text%1").arg(k + 15), QRect(8, y, 67, 19));
        key->setReadOnly(true);
        key->hide();
        keyBoxes << key;
        // The tick stands square in the middle of the review column.
        QLabel* tick = addImage(QStringLiteral("Image%1").arg(k + 15), QRect(32, y, 19, 19), none);
        tick->hide();
        tickPictures << tick;
        wrongMarks << addWrongMark(QStringLiteral("Image%1").arg(k), QRect(80, y + 1, 17, 17));
        boxes << addBox(QStringLiteral("Text%1").arg(k), QRect(104, y, 67, 19));
        auto* check = new QCheckBox(this);
        prepareControl(check, QStringLiteral("Check%1").arg(k));
        check->setGeometry(176, y, 16, 19);
        // Setting a tick from code acts as a click: the handler runs on every change.
        connect(check, &QCheckBox::toggled, this, [this, k](bool on) { Tickline(k, on); });
        ticks << check;
        lines << addLabel(QStringLiteral("lbl%1").arg(k), QString(), QRect(194, y, 440, 19), 8.25, true, white);
        lines.last()->setTextFormat(Qt::PlainText);   // a line of the passage is shown as it stands
        lines.last()->setWordWrap(false);             // on its own row: it never runs into the next
    }
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(8, 416, 300, 22), 9.75, true, white);
    lblScore->hide();
    placeButton(Help, lblHelp, QRect(8, 440, 34, 34), QRect(44, 448, 60, 20));
    placeButton(imgTime, lblTime, QRect(8, 440, 34, 34), QRect(44, 448, 60, 20));
    placeButton(Check, lblCheck, QRect(330, 440, 34, 34), QRect(366, 448, 110, 20));
    placeButton(Quit, lblQuit, QRect(490, 440, 34, 34), QRect(526, 448, 50, 20));
    printNotOffered();
}

QString ueec::instruction() const {
    return QStringLiteral(
        "If you think the line contains an extra word, type it in the box on the left.\n\n"
        "If you think the line is correct, click on the box on the right.");
}

void ueec::runLoadSteps() {
    if (!S.Testscored) S.Sectiondone[4] = true;
    ExerciseScreen::headingPictures();
    headingLines();
    timeBalloonPicture();
    // The record at S.Recno is read and the file closed before rec_ is used.
    rec_ = Readueec(S.Recno);
    Closefile();
    Buttonsoff();
    buttonsByMode();
    printNotOffered();
    timeButtonByClock();
    for (QLabel* l : wrongMarks) setHolderPicture(l, QStringLiteral("uepics"), QStringLiteral("wrong"));
    // Both pictures are set before Hideerrors and Hideanswers, so they are ready when a review
    // shows them.
    for (QLabel* l : tickPictures) setHolderPicture(l, QStringLiteral("uepics"), QStringLiteral("tick1"));
    Hideerrors();
    Hideanswers();
    // Lines, caption and boxes are emptied before the new passage is filled in.
    Clearscreen();
    lblInstruction->setText(instruction());
    exerciseLine();

    QStringList passage;
    if (rec_.Textfile.isEmpty()) {
        // The screen beeps here; the message (which beeps too) is shown over
        // this screen once it is up. The load goes on with no passage.
        beep();
        noFileName_ = true;
    } else {
        // An empty stem or an unreadable file throws RuntimeError and the load stops; an empty
        // file name does not.
        const QString stem = safeStem(rec_.Textfile);
        if (stem.isEmpty() || !UeFields::readPassage(S.Datadir + stem + QStringLiteral(".txt"), passage))
            throw RuntimeError("passage not read: " + rec_.Textfile.toStdString());
    }
    // passageRows gives the text of each row, the number of questions and whether rows 11 to 15
    // are shown.
    const UeFields::PassageRows rows = UeFields::passageRows(passage);
    for (int k = 1; k <= 15; ++k) S.Textlines[k] = rows.text[k];

    for (int k = 1; k <= 15; ++k) {
        // Keys are lowercased because Getanswers lowercases the typed words. A row with an empty
        // key has no extra word, and Showanswers gives it the tick picture.
        S.Correctanswer[k] = rec_.Key[k].toLower();
        S.Keyueec[k] = Trim(S.Correctanswer[k]);
        S.Ticked[k] = false;
        // Marks are reset only outside a test, so a test keeps those of an earlier check.
        if (!S.Testing) S.Markueec[k] = false;
    }
    for (int k = 1; k <= 15; ++k) lines[k - 1]->setText(S.Textlines[k]);
    S.Numquestions = rows.questions;
    questions_ = rows.questions;
    for (int k = 11; k <= 15; ++k) {
        boxes[k - 1]->setVisible(rows.shown[k]);
        ticks[k - 1]->setVisible(rows.shown[k]);
        lines[k - 1]->setVisible(rows.shown[k]);
    }
    Label16->setText(rec_.Spare1.toUpper());
    // In a test the earlier answers come back, and a section done and scored goes straight to the
    // review.
    if (S.Testing) {
        Showoldanswers();
        if (S.Sectiondone[4] && S.Testscored) Showanswers();
    }
}

void ueec::showEvent(QShowEvent* e) {
    UeTextScreen::showEvent(e);
    // The flag is cleared first, so a later show does not repeat the message.
    if (!noFileName_) return;
    noFileName_ = false;
    // Once the caller has put this screen up, so that the message stands above it.
    showError(QStringLiteral("No file name"));
}

void ueec::Clearscreen() {
    for (int k = 1; k <= 15; ++k) S.Textlines[k].clear();
    for (QCheckBox* c : ticks) c->setText(QString());
    Label16->setText(QString());
    for (QLineEdit* b : boxes) b->clear();
}

// A ticked row's box is hidden and emptied, so its answer reads as empty; clearing the tick shows
// the box again and moves the focus to it.
void ueec::Tickline(int k, bool ticked) {
    QLineEdit* box = boxes[k - 1];
    if (ticked) {
        box->hide();
        box->clear();
        S.Ticked[k] = true;
    } else {
        box->show();
        S.Ticked[k] = false;
        box->setFocus();
    }
}

// A kept answer of "" stands for a tick, "***" for a line left blank without a tick, anything else
// for a typed word. Rows 11 to 15 past the count are skipped.
void ueec::Showoldanswers() {
    for (int k = 1; k <= 15; ++k) {
        if (k > 10 && k > questions_) continue;
        const QString& kept = S.Ansueec[k];
        if (kept.isEmpty()) {
            // toggled fires only on a change, so the box is hidden here too for a tick already
            // set.
            ticks[k - 1]->setChecked(true);
            boxes[k - 1]->hide();
        } else if (kept == QLatin1String("***")) {
            ticks[k - 1]->setChecked(false);
            boxes[k - 1]->show();
            boxes[k - 1]->clear();
        } else {
            ticks[k - 1]->setChecked(false);
            boxes[k - 1]->show();
            boxes[k - 1]->setText(kept);
        }
    }
}

// Blank unticked lines are filled in after the words are gathered, and the keys are copied back
// last, since the shared answers may hold another screen's keys.
void ueec::Docheck() {
    BusyPointer busy(this);
    Hideerrors();
    Getanswers();
    Checkcomplete();
    for (int k = 1; k <= 15; ++k) S.Correctanswer[k] = S.Keyueec[k];
    runChecker([this] { Geterrors(); });
}

void ueec::Getanswers() {
    for (int k = 1; k <= 15; ++k) {
        // Lowercased, then trimmed: " The " becomes "the".
        S.Youranswer[k] = Trim(boxes[k - 1]->text().toLower());
        S.Ansueec[k] = S.Youranswer[k];
    }
}

void ueec::Checkcomplete() {
    for (int k = 1; k <= std::min(questions_, 15); ++k) {
        // A blank unticked line becomes "***", so it is stored apart from a ticked line, which
        // stays empty. Rows past the count are left as gathered.
        if (S.Youranswer[k].isEmpty() && !S.Ticked[k]) S.Youranswer[k] = QStringLiteral("***");
        S.Ansueec[k] = S.Youranswer[k];
    }
}

void ueec::Geterrors() {
    for (int k = 1; k <= 15; ++k) S.Markueec[k] = S.Marked[k];
}

void ueec::Showerrors() {
    // Old marks are cleared first, so only this check's wrong lines show.
    Hideerrors();
    // The wrong marks take the instruction's place; it does not come back.
    lblInstruction->hide();
    for (int k = 1; k <= 15; ++k)
        if (!S.Markueec[k] && (k <= 10 || questions_ >= k)) wrongMarks[k - 1]->show();
}

void ueec::Hideerrors() {
    for (QLabel* l : wrongMarks) l->hide();
}

void ueec::Showanswers() {
    Hideanswers();
    lblInstruction->hide();
    lblSeecorrect->show();
    for (int k = 1; k <= 15; ++k) {
        // Rows 11 to 15 past the count get neither a key nor a tick.
        if (k > 10 && questions_ < k) continue;
        const bool keyed = !S.Keyueec[k].isEmpty();
        keyBoxes[k - 1]->setText(S.Keyueec[k]);
        keyBoxes[k - 1]->setVisible(keyed);
        tickPictures[k - 1]->setVisible(!keyed);
    }
    Lockanswers();
    Showerrors();
    Showscore();
}

// Boxes go read-only and ticks are disabled, so neither kind of answer can change during the
// review.
void ueec::Lockanswers() {
    for (QLineEdit* b : boxes) b->setReadOnly(true);
    for (QCheckBox* c : ticks) c->setEnabled(false);
}

// In a test the section score is shown out of a fixed 15; in practice the last score is shown out
// of this screen's count.
void ueec::Showscore() {
    if (S.Testing)
        lblScore->setText(QStringLiteral("Score: %1 out of 15").arg(S.Scoreueec));
    else
        lblScore->setText(QStringLiteral("Score: %1 out of %2").arg(S.Score).arg(questions_));
    lblScore->show();
}

void ueec::Hideanswers() {
    lblSeecorrect->hide();
    for (QLabel* l : tickPictures) l->hide();
    for (QLineEdit* t : keyBoxes) t->hide();
}

QList<QWidget*> ueec::answerControls() const {
    // Line by line: the word box, or its tick when the line is ticked.
    QList<QWidget*> controls;
    // The loop stops at the shorter of the two lists, so a row always gives its box and tick
    // together.
    for (int k = 0; k < boxes.size() && k < ticks.size(); ++k) controls << boxes[k] << ticks[k];
    return controls;
}
