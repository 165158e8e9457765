/*
 * Holds what the Reading screens share on top of the exercise frame. addAnswerRows fills
 * rowLabels, answerBoxes and keyLabels together, so entry k - 1 of each list belongs to row k.
 * takeLetterKey writes the question count, the maximum score and the key into the shared state S,
 * and hides the rows the key does not reach. Showanswers later colours each key letter by the
 * section's stored marks: the palette's text colour when right, red when wrong.
 */
#include "ReadingScreen.h"

#include "core/Colors.h"
#include "core/RecordFile.h"
#include "core/SharedState.h"
#include "platform/RichTextBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t paleBlue = 0xDEBFA9;
constexpr std::uint32_t red = 0x0000FF;

// Sets WindowText, the palette role that a QLabel draws its text in.
void setTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}
}

ReadingScreen::ReadingScreen(int extype, const FrameOptions& options) : ExerciseScreen(extype, options) {}

void ReadingScreen::Hideanswers() {
    ExerciseScreen::Hideanswers();
    for (QLabel* l : keyLabels)
        if (l) l->hide();
}

void ReadingScreen::Showanswers() {
    Disabletextboxes();
    // When the section keeps no maximum, it counts as 0, so rows 5 on stay hidden.
    const int maximum = store_.maximum ? *store_.maximum : 0;
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    for (int k = 1; k <= keyLabels.size(); ++k) {
        QLabel* l = keyLabels[k - 1];
        if (!l) continue;
        l->setText(S.Correctanswer[std::size_t(k)]);
        // Rows 1 to 4 always show their key. From row 5 on, a row shows only up to the maximum:
        // with a maximum of 5, row 5 shows and rows 6 and 7 hide.
        if (k >= 5 && maximum < k) {
            l->hide();
            continue;
        }
        // A row without a stored mark counts as wrong and is shown in red.
        const bool right = std::size_t(k) < store_.marks.size() && store_.marks[std::size_t(k)];
        setTextColor(l, right ? windowText : bgrColor(red));
        l->show();
    }
    Showscore();
}

void ReadingScreen::takeLetterKey(const QString& key) {
    // No key, no questions: nothing could be marked, so the load fails.
    if (key.isEmpty()) throw RuntimeError("empty key");
    // With seven boxes, the key "abcdefghi" gives 7 questions and the keys "A" to "G". The key
    // "abc" gives 3 questions and hides rows 5 to 7, while row 4 stays.
    const int n = std::min<int>(int(key.size()), int(answerBoxes.size()));
    const QString upper = key.toUpper();
    S.Numquestions = n;
    S.Maxscore = n;
    // Entry 0 stays untouched. Entries past n are cleared, so no key is left over from an earlier
    // exercise.
    for (int k = 1; k < int(S.Correctanswer.size()); ++k)
        S.Correctanswer[std::size_t(k)] = k <= n ? upper.mid(k - 1, 1) : QString();
    hideRowsBeyond(n);
    if (store_.maximum) *store_.maximum = n;
}

void ReadingScreen::hideRowsBeyond(int questions) {
    // The loop starts at 5, so rows 1 to 4 are never hidden here.
    for (int k = 5; k <= answerBoxes.size(); ++k) {
        if (questions >= k) continue;
        if (answerBoxes[k - 1]) answerBoxes[k - 1]->hide();
        if (k <= rowLabels.size() && rowLabels[k - 1]) rowLabels[k - 1]->hide();
    }
}

void ReadingScreen::addSecondText(const QRect& geom) {
    RichTextBox2 = new RichTextBox(this);
    prepareControl(RichTextBox2, QStringLiteral("RichTextBox2"));
    RichTextBox2->setGeometry(geom);
    RichTextBox2->setReadOnly(true);
    watchBackground(RichTextBox2->viewport());
}

void ReadingScreen::addAnswerRows(const QStringList& rowLabelNames, const QRect& strip) {
    const int rows = int(rowLabelNames.size());
    // Integer division, with at least one row so it never divides by zero. A strip 252 wide with 7
    // rows gives cells of 36, each with a 24-wide box 6 in from the cell's left edge.
    const int cell = strip.width() / std::max(rows, 1);
    for (int k = 1; k <= rows; ++k) {
        const int x = strip.x() + (k - 1) * cell;
        QLabel* number = addLabel(rowLabelNames[k - 1], QString::number(k), QRect(x, strip.y(), cell, 16), 9.75,
                                  true, paleBlue, Qt::AlignCenter);
        rowLabels << number;

        QLineEdit* box = addAnswerBox(QRect(x + (cell - 24) / 2, strip.y() + 18, 24, 24), 1);
        box->setAlignment(Qt::AlignCenter);

        // The key letter on a white tile, so that black and red both read on the blue.
        QLabel* key = addLabel(QStringLiteral("lblAnswer%1").arg(k), QString(),
                               QRect(x + (cell - 24) / 2, strip.y() + 46, 24, 20), 11, true, 0x000000,
                               Qt::AlignCenter);
        setBackColor(key, white);
        // Stays hidden until Showanswers shows it.
        key->hide();
        keyLabels << key;
    }
}
