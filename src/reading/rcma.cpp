#include "rcma.h"

#include "core/Colors.h"
#include "core/Holders.h"
#include "core/SharedState.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t paleBlue = 0xDEBFA9;
constexpr std::uint32_t missed = 0x153DF9;
// Row tops of statements 1 to 12 at the design size.
constexpr int kRowTop[13] = {0, 88, 115, 142, 169, 195, 222, 249, 276, 303, 330, 357, 384};
// Left edges by box (a, b, c) of the boxes and of the right letters (as
// built; Showboxes puts the letters of each statement before its boxes).
constexpr int kBoxLeft[3] = {376, 352, 328};
constexpr int kLetterLeft[3] = {286, 300, 314};
constexpr int kLetterWidth = 14;
// Between a statement's last right letter and its first box, the same on
// every row whatever the number of boxes.
constexpr int kLetterGap = 4;
const char kBoxName[3] = {'a', 'b', 'c'};

std::size_t boxSlot(int i, int which) { return std::size_t(3 * (i - 1) + which + 1); }   // Ansboxrcma index
}   // namespace

rcma::rcma() : ExerciseScreen(4) {
    // The texts on the left under the instruction; on the right, row by row,
    // the right letters a, b, c, the boxes c, b, a and the statement, so that
    // the answer reads left to right from box c to box a.
    lblExid->setGeometry(8, 38, 272, 22);
    // The wide logo of this screen (5:2) in a box of its own shape, in the
    // place of the usual one.
    logo->setGeometry(564, 5, 68, 27);
    lblInstruction->setGeometry(8, 60, 273, 50);
    lblInstruction->setFont(screenFont(9, false));
    addReadingPage(QRect(8, 112, 265, 318));
    Label26 = addLabel(QStringLiteral("Label26"), QString(), QRect(286, 58, 70, 28), 7.5, true, paleBlue,
                       Qt::AlignLeft | Qt::AlignBottom);
    Label26->hide();

    for (int i = 1; i <= rows; ++i) {
        const int top = kRowTop[i];
        for (int w = 0; w < 3; ++w) {
            QLabel* letter = addLabel(QStringLiteral("lbl%1%2").arg(i).arg(QLatin1Char(kBoxName[w])), QString(),
                                      QRect(kLetterLeft[w], top + 4, kLetterWidth, 17), 8.25, true, paleBlue,
                                      Qt::AlignCenter);
            letter->hide();
            letters_[std::size_t(i)][std::size_t(w)] = letter;
        }
        for (int w = 2; w >= 0; --w) {
            auto* b = new QLineEdit(this);
            prepareControl(b, QStringLiteral("Text%1%2").arg(i).arg(QLatin1Char(kBoxName[w])));
            b->setGeometry(kBoxLeft[w], top, 19, 19);
            b->setMaxLength(1);
            b->setAlignment(Qt::AlignCenter);
            b->setFont(screenFont(9, true));
            b->setTextMargins(0, 0, 0, 0);
            b->setAccessibleName(QStringLiteral("Statement %1 box %2").arg(i).arg(QLatin1Char(kBoxName[w])));
            QPalette pal = b->palette();
            pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x30, 0x30, 0x30));
            b->setPalette(pal);
            if (w > 0) b->hide();   // boxes b and c wait for Showboxes
            boxes_[std::size_t(i)][std::size_t(w)] = b;
            answerBoxes << b;    // c, b, a, row by row: the order the answer is read in
        }
        statements_[std::size_t(i)] =
            addLabel(QStringLiteral("Label%1").arg(i), QString(), QRect(407, top + 1, 226, 26), 7.5, false, white,
                     Qt::AlignLeft | Qt::AlignVCenter);
        statements_[std::size_t(i)]->setWordWrap(true);
    }
    addScoreLine(QRect(286, 412, 200, 24));
    lblScore->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QLineEdit* rcma::box(int i, int which) const {
    return i >= 1 && i <= rows && which >= 0 && which < 3 ? boxes_[std::size_t(i)][std::size_t(which)].data()
                                                          : nullptr;
}

QLabel* rcma::rightLetter(int i, int which) const {
    return i >= 1 && i <= rows && which >= 0 && which < 3 ? letters_[std::size_t(i)][std::size_t(which)].data()
                                                          : nullptr;
}

QLabel* rcma::statement(int i) const { return i >= 1 && i <= rows ? statements_[std::size_t(i)].data() : nullptr; }

// ---------------------------------------------------------------- loading

void rcma::headingPictures() {
    ExerciseScreen::headingPictures();
    // The wide logo of this screen.
    if (logo) setHolderPicture(logo, QStringLiteral("Introback"), QStringLiteral("Logomidx"));
}

void rcma::runLoadSteps() {
    // The section counts as opened before anything is read, so that it does
    // even when its text then fails to load.
    timeBalloonPicture();
    sectionOpened();
    headingPictures();
    headingLines();
    Label26->setText(QStringLiteral("Correct\nanswers"));
    const QString stem = readRecord();
    loadReadingText(stem);
    lblInstruction->setText(instruction());
    exerciseLine();
    loadContent();
    if (S.Testing) Showoldanswers();
    reviewOrHide();
    Buttonsoff();
    buttonsByMode();
    timeButtonByClock();
}

void rcma::sectionOpened() {
    // In every mode, unless the test has been scored.
    const std::size_t k = std::size_t(store_.section);
    if (!S.Testscored && k > 0 && k < S.Sectiondone.size()) S.Sectiondone[k] = true;
}

QString rcma::instruction() const {
    return QStringLiteral("To which of the texts do the statements\n"
                          "on the right refer? Write the letters in\n"
                          "the boxes.");
}

QString rcma::readRecord() {
    rec_ = Readrcma(S.Recno);
    Closefile();
    return rec_.Textfile;
}

void rcma::loadContent() {
    for (int i = 1; i <= rows; ++i)
        statements_[std::size_t(i)]->setText(QStringLiteral("%1. ").arg(i) + rec_.Statement[std::size_t(i)]);
    Hideanswers();
    const QString key = rec_.Key.toUpper();
    // Twelve rows: digits beyond the twelfth describe statements the screen
    // does not have, and would mark answers never collected.
    S.Numquestions = std::min<int>(int(rec_.Boxes.size()), rows);
    S.Maxscore = int(key.size());
    S.Maxrcma = S.Maxscore;
    Showboxes(rec_.Boxes, key);
    for (int i = rows; i >= 9; --i) {
        if (!rec_.Statement[std::size_t(i)].isEmpty()) continue;
        statements_[std::size_t(i)]->hide();
        for (int w = 0; w < 3; ++w) boxes_[std::size_t(i)][std::size_t(w)]->hide();
    }
    if (S.Newrcma) {
        for (int j = 1; j <= 3 * rows; ++j) S.Ansboxrcma[std::size_t(j)].clear();
        S.Newrcma = false;
    }
}

void rcma::Showboxes(const QString& boxes, const QString& key) {
    const MatchingKey deal = MatchingKey::Showboxes(boxes, key);
    for (int i = 1; i <= rows; ++i) {
        const int shown = deal.boxes[std::size_t(i)];
        // A statement not dealt keeps no key from an earlier exercise.
        S.Correctanswer[std::size_t(i)] = deal.right[std::size_t(i)];
        if (shown > 1) boxes_[std::size_t(i)][1]->show();
        if (shown > 2) boxes_[std::size_t(i)][2]->show();
        if (shown > 0) placeRightLetters(i, std::clamp(int(deal.right[std::size_t(i)].size()), 1, 3), shown);
    }
}

void rcma::placeRightLetters(int i, int letters, int shownBoxes) {
    // The letters close up to the statement's first box: the row reads as
    // its key, then the student's letters, with one gap between them.
    const int right = kBoxLeft[std::clamp(shownBoxes, 1, 3) - 1] - kLetterGap;
    const double W = designSize().width(), H = designSize().height();
    for (int w = 0; w < 3; ++w) {
        QLabel* l = letters_[std::size_t(i)][std::size_t(w)];
        const QRect design(right - (letters - w) * kLetterWidth, kRowTop[i] + 4, kLetterWidth, 17);
        ControlPosition p{float(design.width() / W), float(design.height() / H), float(design.y() / H),
                          float(design.x() / W)};
        // Kept as every control's proportions are, so that a resize keeps it there.
        for (auto& [widget, kept] : Positions)
            if (widget == l) kept = p;
        l->setGeometry(qRound(width() * p.LeftRatio), qRound(height() * p.TopRatio), qRound(width() * p.WidthRatio),
                       qRound(height() * p.HeightRatio));
    }
}

// ---------------------------------------------------------------- answers

void rcma::collectAnswers() {
    for (int i = 1; i <= rows; ++i) {
        const auto& b = boxes_[std::size_t(i)];
        S.Youranswer[std::size_t(i)] = b[2]->text() + b[1]->text() + b[0]->text();
    }
    Saveoldanswers();
    for (int i = 1; i <= rows; ++i) {
        S.Ansrcma[std::size_t(i)] = S.Youranswer[std::size_t(i)];
        S.Youranswer[std::size_t(i)] = S.Youranswer[std::size_t(i)].toUpper();
    }
}

void rcma::Saveoldanswers() {
    for (int i = 1; i <= rows; ++i)
        for (int w = 0; w < 3; ++w) S.Ansboxrcma[boxSlot(i, w)] = boxes_[std::size_t(i)][std::size_t(w)]->text();
}

void rcma::Showoldanswers() {
    for (int i = 1; i <= rows; ++i)
        for (int w = 0; w < 3; ++w) boxes_[std::size_t(i)][std::size_t(w)]->setText(S.Ansboxrcma[boxSlot(i, w)]);
}

void rcma::Hideanswers() {
    if (lblScore) lblScore->hide();
    for (int i = 1; i <= rows; ++i)
        for (QLabel* l : letters_[std::size_t(i)]) l->hide();
    Label26->hide();
}

void rcma::Showanswers() {
    Disabletextboxes();
    Label26->show();
    S.Wrongcolor = missed;
    S.Rightcolor = S.Color3;
    for (int i = 1; i <= rows; ++i) S.Ansrcma[std::size_t(i)] = S.Ansrcma[std::size_t(i)].toUpper();
    for (int i = 1; i <= rows; ++i) {
        if (i >= 9 && S.Numquestions < i) continue;
        const QString right = S.Correctanswer[std::size_t(i)];
        const QString answer = S.Ansrcma[std::size_t(i)];
        // Letters a and b, then the last letter for c.
        const QString shown[3] = {right.left(1), right.size() >= 2 ? right.mid(1, 1) : QString(),
                                  right.size() >= 3 ? right.right(1) : QString()};
        for (int w = 0; w < 3; ++w) {
            QLabel* l = letters_[std::size_t(i)][std::size_t(w)];
            if (w > 0 && right.size() < w + 1) {
                l->hide();
                continue;
            }
            l->setText(shown[w]);
            // Found anywhere in the statement's answer, or missed.
            setForeColor(l, answer.contains(shown[w]) ? S.Rightcolor : S.Wrongcolor);
            l->show();
        }
    }
    Showscore();
}

void rcma::Doquit() {
    // Only a practice run or a test leads anywhere from here.
    if (!S.Practice && !S.Testing) return;
    ExerciseScreen::Doquit();
}
