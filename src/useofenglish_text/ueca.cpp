/*
 * Runs the multiple-choice cloze screen of type 6: a passage in a rich-text box beside fifteen
 * numbered editable combo boxes, each with a hidden wrong mark and a hidden key box. runLoadSteps
 * reads the record and splits each answer field into four slots, the first of which is the key. It
 * shuffles the slots for each gap and fills the lists. Each empty key lowers the question count,
 * and rows 11 to 15 beyond the count are hidden. Docheck gathers the answers, restores the keys
 * and runs the checker, whose marks Geterrors copies into S.Markueca for Showerrors.
 */
#include "ueca.h"

#include "UeFields.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/SharedState.h"
#include "platform/RandomSource.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
// Rows are spread evenly over 312 pixels: k = 8 gives 104 + 2184/14 = 260.
int rowTop(int k) { return 104 + (312 * (k - 1)) / 14; }   // row 1 at 104, row 15 at 416
}   // namespace

ueca::ueca() : UeTextScreen(6) {
    lblInstruction->setGeometry(8, 66, 300, 36);
    lblInstruction->setWordWrap(true);
    addReadingBox(QRect(8, 104, 297, 261));
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(8, 372, 297, 22), 9.75, true, white);
    lblScore->hide();
    Label16 = addLabel(QStringLiteral("Label16"), QStringLiteral("Correct answers"), QRect(498, 80, 121, 20), 8.25,
                       true, white);
    Label16->hide();   // the heading of the key column comes and goes with it
    for (int k = 1; k <= 15; ++k) {
        const int y = rowTop(k);
        // Set at the top of its row, level with the list's text: the list keeps
        // its own height when the screen grows, the label does not.
        rowLabels << addLabel(QStringLiteral("Label%1").arg(k), QStringLiteral("%1.").arg(k), QRect(312, y + 3, 30, 18),
                              8.25, true, white, Qt::AlignRight | Qt::AlignTop);
        auto* combo = new QComboBox(this);
        prepareControl(combo, QStringLiteral("Combo%1").arg(k));
        combo->setGeometry(344, y, 121, 21);
        combo->setFont(screenFont(8.25, true));
        // The field takes exactly what the student does: Enter adds nothing to
        // the list and no completion is offered.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        connect(combo, &QComboBox::activated, this, [this, k](int index) { Comboanswer(k, index); });
        combos << combo;
        wrongMarks << addWrongMark(QStringLiteral("Image%1").arg(k), QRect(472, y + 2, 17, 17));
        QLineEdit* key = addBox(QStringLiteral("Text%1").arg(k), QRect(498, y, 121, 21));
        key->setReadOnly(true);
        key->hide();
        keyBoxes << key;
    }
    // Help, Check, Exit and Time along the foot; no Print text.
    placeButton(Help, lblHelp, QRect(8, 440, 34, 34), QRect(44, 448, 60, 20));
    placeButton(imgTime, lblTime, QRect(8, 440, 34, 34), QRect(44, 448, 60, 20));
    placeButton(Check, lblCheck, QRect(112, 440, 34, 34), QRect(148, 448, 110, 20));
    placeButton(Quit, lblQuit, QRect(262, 440, 34, 34), QRect(298, 448, 50, 20));
    printNotOffered();
}

QString ueca::instruction() const {
    return QStringLiteral("Complete the passage by selecting one alternative for each gap.");
}

void ueca::runLoadSteps() {
    headingPicturesWithLogo(QStringLiteral("Logosmall"));
    timeBalloonPicture();
    headingLines();
    // Sectiondone[1] is set on entry unless the paper is scored; the review branch at the end
    // depends on it.
    if (!S.Testscored) S.Sectiondone[1] = true;
    rec_ = Readueca(S.Recno);
    Closefile();
    loadRtf(RichTextBox1, rec_.Textfile);
    RichTextBox1->show();
    exerciseLine();
    lblInstruction->setText(instruction());
    Blankcombotexts();
    Buttonsoff();
    buttonsByMode();
    printNotOffered();
    timeButtonByClock();
    Seterrorpictures();
    Hideerrors();

    S.Numquestions = 15;
    for (int k = 1; k <= 15; ++k) rowLabels[k - 1]->setText(QStringLiteral("%1.").arg(k));
    for (int k = 1; k <= 15; ++k) S.Answerfields[k] = rec_.Answer[k];
    for (int k = 1; k <= 15; ++k) {
        S.Youranswer[k].clear();
        const auto parts = UeFields::splitSlots(S.Answerfields[k]);
        for (int j = 1; j <= 4; ++j) S.Alternatives[k][j] = parts[j - 1];
        // The stored first slot is the key, taken before Scramble reorders the slots.
        S.Correctanswer[k] = S.Alternatives[k][1];
        S.Keyueca[k] = S.Correctanswer[k];
        // Example: a record with three empty keys gives 15 − 3 = 12 questions.
        if (S.Correctanswer[k].isEmpty()) --S.Numquestions;
        Scramble(k);
        // In a test, the kept answers and marks of this section stay for a return visit; in
        // practice they start empty.
        if (!S.Testing) {
            S.Ansueca[k].clear();
            S.Markueca[k] = false;
        }
    }
    S.Numqueca = S.Numquestions;
    questions_ = S.Numquestions;
    for (int k = 1; k <= 15; ++k) {
        QComboBox* c = combos[k - 1];
        c->clear();
        for (int j = 1; j <= 4; ++j)
            if (!Trim(S.Alternatives[k][j]).isEmpty()) c->addItem(S.Alternatives[k][j]);
        c->setCurrentIndex(-1);   // no option stands chosen before the student chooses
    }
    for (int r = 15; r >= 11; --r) {
        // Rows 11 to 15 show only up to the question count; rows 1 to 10 always show.
        const bool shown = S.Numquestions >= r;
        combos[r - 1]->setVisible(shown);
        rowLabels[r - 1]->setVisible(shown);
    }
    if (S.Newueca) S.Newueca = false;
    // Comes after the lists are filled and set to no choice, so the kept answers are what the
    // fields show.
    Showoldanswers();
    // Review of a scored test, once this record's keys and count are known.
    if (S.Testing && S.Testscored && S.Sectiondone[1]) {
        Showanswers();
        Showerrors();
    } else {
        Hideanswers();
    }
}

void ueca::Scramble(int k) {
    // A gap with an empty fourth slot shuffles only slots 1 to 3.
    const int options = Trim(S.Alternatives[k][4]).isEmpty() ? 3 : 4;
    // Scramblecopy holds the slots as loaded, because the slots are overwritten while the row is
    // applied.
    for (int d = 1; d <= 4; ++d) S.Scramblecopy[d] = S.Alternatives[k][d];
    // One draw of the program's source per gap; it is seeded once per run.
    const double x = services().random ? services().random->uniform() : 0.0;
    const auto row = UeFields::scrambleRow(UeFields::drawRow(x), options);
    // Example: row {2, 1, 4, 3} puts stored slot 2 first and slot 1 second, so the key ends up at
    // position 2.
    for (int q = 1; q <= options; ++q) S.Alternatives[k][q] = S.Scramblecopy[row[q - 1]];
}

void ueca::Seterrorpictures() {
    for (QLabel* l : wrongMarks) setHolderPicture(l, QStringLiteral("uepics"), QStringLiteral("wrong"));
}

void ueca::Blankcombotexts() {
    for (QComboBox* c : combos) c->setEditText(QString());
}

void ueca::Showoldanswers() {
    for (int k = 1; k <= 15; ++k) combos[k - 1]->setEditText(S.Ansueca[k]);
}

void ueca::Comboanswer(int k, int index) {
    QComboBox* c = combos[k - 1];
    // An index outside the list changes nothing.
    if (index < 0 || index >= c->count()) return;
    S.Youranswer[k] = c->itemText(index);
    // Once the paper is scored, choices no longer change the kept answers.
    if (!S.Testscored) S.Ansueca[k] = S.Youranswer[k];
}

void ueca::Docheck() {
    BusyPointer busy(this);
    Hideerrors();
    Getanswers();
    // S.Correctanswer is refilled from Keyueca before each check, so the checker compares against
    // this record's keys.
    for (int k = 1; k <= 15; ++k) S.Correctanswer[k] = S.Keyueca[k];
    runChecker([this] {
        // Inside afterMarking S.Score holds the new score; it is kept in Scoreueca, which
        // Showscore shows during a test.
        S.Scoreueca = S.Score;
        Geterrors();
    });
}

// A typed answer loses its blanks at both ends, as in the other typed boxes;
// an option as it stands in the list is taken unchanged.
void ueca::Getanswers() {
    for (int k = 1; k <= 15; ++k) {
        const QComboBox* c = combos[k - 1];
        const QString shown = c->currentText();
        S.Youranswer[k] = c->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0 ? shown : Trim(shown);
        S.Ansueca[k] = S.Youranswer[k];
    }
}

void ueca::Geterrors() {
    for (int k = 1; k <= 15; ++k) S.Markueca[k] = S.Marked[k];
}

void ueca::Showanswers() {
    Hideanswers();
    Label16->show();
    for (int k = 1; k <= 15; ++k) {
        keyBoxes[k - 1]->setText(S.Keyueca[k]);
        keyBoxes[k - 1]->setCursorPosition(0);
        // Example: with 12 questions, rows 13 to 15 keep their key box hidden, while rows 1 to 10
        // always show one.
        keyBoxes[k - 1]->setVisible(k <= 10 || S.Numqueca >= k);
    }
    Showscore();
}

void ueca::Showscore() {
    // In a test the kept section score is shown; in practice the latest S.Score is shown.
    const int n = S.Testing ? S.Scoreueca : S.Score;
    lblScore->setText(QStringLiteral("Score: %1 out of %2").arg(n).arg(S.Numqueca));
    lblScore->show();
}

void ueca::Hideanswers() {
    Label16->hide();
    for (QLineEdit* t : keyBoxes) t->hide();
}

void ueca::Showerrors() {
    // Only wrong items in rows that show get a mark; a row above the count past row 10 never does.
    for (int k = 1; k <= 15; ++k)
        if (!S.Markueca[k] && (k <= 10 || S.Numqueca >= k)) wrongMarks[k - 1]->show();
}

void ueca::Hideerrors() {
    for (QLabel* l : wrongMarks) l->hide();
}

QList<QWidget*> ueca::answerControls() const {
    QList<QWidget*> controls;
    for (QComboBox* c : combos) controls << c;
    return controls;
}
