/*
 * Builds and runs the word formation screen, shown only in a test: a rich-text passage and ten
 * rows, each with a label for the word given, a box for the formed word, a wrong mark and a hidden
 * key box. runLoadSteps splits each record item into the word given and its key, restores earlier
 * answers and, once the section is done and scored, shows the review. Docheck gathers the trimmed
 * words, copies the keys back into the shared correct answers and runs the checker, whose callback
 * copies the marks into Markuewb. Showanswers fills the key boxes, locks the answers and shows the
 * marks and score.
 */
#include "uewbx.h"

#include "UeFields.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/SharedState.h"
#include "platform/RichTextBox.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
// Rows are 24 pixels apart: row 1 at 136, row 10 at 352.
int rowTop(int k) { return 136 + 24 * (k - 1); }
}   // namespace

uewbx::uewbx() : UeTextScreen(10) {
    lblExid->setGeometry(8, 44, 265, 33);
    lblInstruction->setGeometry(8, 86, 265, 41);
    lblInstruction->setFont(screenFont(9.75, true));
    lblInstruction->setWordWrap(true);
    addReadingBox(QRect(8, 128, 249, 241));
    for (int k = 1; k <= 10; ++k) {
        const int y = rowTop(k);
        // Each label later reads as the row number followed by the word given.
        rowLabels << addLabel(QStringLiteral("Label%1").arg(k), QStringLiteral("%1.").arg(k), QRect(262, y, 104, 19),
                              8.25, true, white);
        rowLabels.last()->setTextFormat(Qt::PlainText);   // the word given, as it stands
        QLineEdit* box = addBox(QStringLiteral("Text%1").arg(k), QRect(367, y, 113, 19));
        boxes << box;
        wrongMarks << addWrongMark(QStringLiteral("Image%1").arg(k), QRect(487, y + 1, 17, 17));
    }
    for (int k = 1; k <= 10; ++k) {
        // The key boxes form a column at x 510 and stay hidden until Showanswers.
        QLineEdit* key = addBox(QStringLiteral("Text%1").arg(k + 10), QRect(510, rowTop(k), 115, 19));
        key->setReadOnly(true);
        key->hide();
        keyBoxes << key;
    }
    // Enter in boxes 1 to 9 moves on to the next box; in box 10 it does nothing special.
    for (int k = 1; k <= 9; ++k)
        connect(boxes[k - 1], &QLineEdit::returnPressed, this, [this, k] { boxes[k]->setFocus(); });
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(368, 392, 200, 25), 9.75, true, white);
    lblScore->hide();
    placeButton(imgTime, lblTime, QRect(16, 376, 49, 49), QRect(0, 426, 81, 25));
    placeButton(Check, lblCheck, QRect(464, 384, 49, 49), QRect(448, 434, 81, 33));
    placeButton(Quit, lblQuit, QRect(552, 384, 49, 49), QRect(536, 434, 81, 25));
    imgTimeballoon->setGeometry(64, 368, 179, 89);
    lblShowtime->setGeometry(96, 386, 129, 33);
    lblShowtime->setFont(screenFont(6.75, true));
    // No Help and no Print text; Check is never shown.
    for (QWidget* w : {static_cast<QWidget*>(Help), static_cast<QWidget*>(lblHelp)}) w->hide();
    printNotOffered();
}

QString uewbx::instruction() const {
    return QStringLiteral("Use the word given to form a word which will complete the text.");
}

void uewbx::runLoadSteps() {
    headingPicturesWithLogo(QStringLiteral("Logomid"));
    headingLines();
    // Before the test is scored the section is flagged done; the review at the end of the load
    // needs that flag and the score together.
    if (!S.Testscored) S.Sectiondone[5] = true;
    rec_ = Readuewbx(S.Recno);
    Closefile();
    loadRtf(RichTextBox1, rec_.Textfile);
    RichTextBox1->show();
    timeBalloonPicture();
    Buttonsoff();
    for (QLabel* l : wrongMarks) setHolderPicture(l, QStringLiteral("uepics"), QStringLiteral("wrong"));
    Hideerrors();
    Hideanswers();
    // Check and its caption are hidden and emptied at every load.
    hideCheck();
    lblCheck->setText(QString());
    for (QLineEdit* b : boxes) b->clear();
    for (QWidget* w : {static_cast<QWidget*>(Help), static_cast<QWidget*>(lblHelp)}) w->hide();
    printNotOffered();
    lblInstruction->setText(instruction());
    // Only ever a test section: the exercise line names the test.
    const QString number = S.Level.startsWith(QLatin1Char('0')) ? S.Level.right(1) : S.Level;
    lblExid->setText(QStringLiteral("TEST ") + number);

    S.Numquestions = 10;
    for (int k = 1; k <= 10; ++k) S.Answerfields[k] = rec_.Item[k];
    for (int k = 1; k <= 10; ++k) {
        QString word, answer;
        // An item with a word but no "/" cannot be split: the load fails.
        if (!UeFields::splitItem(S.Answerfields[k], word, answer))
            throw RuntimeError("item without \"/\": " + S.Answerfields[k].toStdString());
        // The word given goes to the row label; the answer becomes both the correct answer and
        // this screen's own key.
        S.Stemwords[k] = word;
        S.Correctanswer[k] = answer;
        S.Keyuewb[k] = answer;
    }
    for (int k = 1; k <= 10; ++k) rowLabels[k - 1]->setText(QStringLiteral("%1.").arg(k) + S.Stemwords[k]);
    questions_ = 10;
    // As this is only a test, earlier answers are always put back.
    Showoldanswers();
    if (S.Sectiondone[5] && S.Testscored) Showanswers();
    timeButtonByClock();
}

void uewbx::Showoldanswers() {
    for (int k = 1; k <= 10; ++k) boxes[k - 1]->setText(S.Ansuewb[k]);
}

void uewbx::Docheck() {
    BusyPointer busy(this);
    Getanswers();
    // The keys again from this screen's own copy: another screen may have used the shared ones.
    for (int k = 1; k <= 10; ++k) S.Correctanswer[k] = questions_ ? S.Keyuewb[k] : QString();
    runChecker([this] { Geterrors(); });
}

void uewbx::Getanswers() {
    for (int k = 1; k <= 10; ++k) {
        // Answers are trimmed before they are stored, so spaces around a word never decide the
        // mark.
        S.Youranswer[k] = Trim(boxes[k - 1]->text());
        S.Ansuewb[k] = S.Youranswer[k];
    }
}

void uewbx::Geterrors() {
    for (int k = 1; k <= 10; ++k) S.Markuewb[k] = S.Marked[k];
}

void uewbx::Showanswers() {
    for (int k = 1; k <= 10; ++k) {
        // Keys are shown lowercased and from the start of the word; all ten rows always exist, so
        // no row is skipped.
        keyBoxes[k - 1]->setText(S.Keyuewb[k].toLower());
        keyBoxes[k - 1]->setCursorPosition(0);
        keyBoxes[k - 1]->show();
    }
    Lockanswers();
    Showerrors();
    Showscore();
}

void uewbx::Showscore() {
    // The score shown is the one kept for this section, always out of 10.
    lblScore->setText(QStringLiteral("Score: %1 out of 10").arg(S.Scoreuewb));
    lblScore->show();
}

void uewbx::Hideanswers() {
    for (QLineEdit* t : keyBoxes) t->hide();
}

void uewbx::Showerrors() {
    // Only rows not marked right get a wrong mark.
    for (int k = 1; k <= 10; ++k)
        if (!S.Markuewb[k]) wrongMarks[k - 1]->show();
}

void uewbx::Hideerrors() {
    for (QLabel* l : wrongMarks) l->hide();
}

// Here disabling is the same as locking: the boxes go read-only.
void uewbx::Disableanswers() { Lockanswers(); }

void uewbx::Lockanswers() {
    // Closed to input, the words stay as readable as in the other reviews
    // (a disabled box would grey them out) and can still be selected.
    for (QLineEdit* b : boxes) b->setReadOnly(true);
}

QList<QWidget*> uewbx::answerControls() const {
    QList<QWidget*> controls;
    // Only the ten answer boxes are listed; the key boxes are never answer controls.
    for (QLineEdit* b : boxes) controls << b;
    return controls;
}
