#include "rche.h"

#include "HeadingPermutations.h"
#include "core/SharedState.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
const char* const kLetters = "ABCDEFGH";
}   // namespace

rche::rche() : ReadingScreen(1) {
    // The text page on the left; the heading list, the answer strip and the
    // score line on the right.
    addReadingPage(QRect(8, 102, 360, 330));
    QPointer<QLabel>* labels[8] = {&alabel, &blabel, &clabel, &dlabel, &elabel, &flabel, &glabel, &hlabel};
    for (int j = 0; j < 8; ++j) {
        *labels[j] = addLabel(QStringLiteral("%1label").arg(QChar(QLatin1Char(char('a' + j)))), QString(),
                              QRect(376, 40 + 30 * j, 256, 26), 9, false, white, Qt::AlignLeft | Qt::AlignVCenter);
    }
    addAnswerRows({QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Label5"),
                   QStringLiteral("Label6"), QStringLiteral("Label7"), QStringLiteral("Label8"),
                   QStringLiteral("Label9")},
                  QRect(376, 290, 252, 66));
    addScoreLine(QRect(376, 360, 256, 24));
}

QList<QPointer<QLabel>> rche::headingLabels() const {
    return {alabel, blabel, clabel, dlabel, elabel, flabel, glabel, hlabel};
}

void rche::Form_Load() {
    // The heading block comes before anything that can fail: it uses only the
    // holder pictures and the name tables.
    headingPictures();
    headingLines();
    ReadingScreen::Form_Load();
}

void rche::runLoadSteps() {
    sectionOpened();
    const QString stem = readRecord();
    loadReadingText(stem);
    timeBalloonPicture();
    lblInstruction->setText(instruction());
    exerciseLine();
    loadContent();   // the kept answers come back inside, with the heading list
    reviewOrHide();
    Buttonsoff();
    buttonsByMode();
    timeButtonByClock();
}

QString rche::instruction() const { return QStringLiteral("Choose the best heading for each section of the text."); }

QString rche::readRecord() {
    rec_ = Readrche(S.Recno);
    Closefile();
    return rec_.Textfile;
}

void rche::loadContent() {
    // Headings may be missing from the end only: the last empty one of
    // Line8..Line5 fixes the count.
    const QList<QPointer<QLabel>> labels = headingLabels();
    int n = 8;
    for (int k = 8; k >= 5; --k) {
        if (!rec_.Line[std::size_t(k)].isEmpty()) continue;
        labels[k - 1]->hide();
        n = k - 1;
    }
    S.Numquestions = n;

    // Every practice visit draws a new order; a test draws once and keeps it.
    if (S.Practice || S.Newrche) {
        std::array<QString, 9> h = rec_.Line;
        Scrambleanswers(h);
        for (int j = 1; j <= 8; ++j) S.Shuffledheadings[std::size_t(j)] = h[std::size_t(j)];
        S.Newrche = false;
    }

    S.Extraoption = Trim(rec_.Key) == QLatin1String("*");
    S.Rchekey = S.Rchekey.toUpper();
    S.Maxscore = int(S.Rchekey.size());
    if (S.Extraoption) {
        S.Maxscore -= 1;
        lblInstruction->setText(lblInstruction->text() +
                                QStringLiteral("\nThere is one extra answer which you do not need."));
    }
    // Seven boxes: eight headings with no extra one would leave a section
    // that can never be answered.
    S.Maxscore = std::clamp(S.Maxscore, 0, int(answerBoxes.size()));
    S.Maxrche = S.Maxscore;
    Showquestions();
    for (int k = 1; k < int(S.Correctanswer.size()); ++k)
        S.Correctanswer[std::size_t(k)] = k <= S.Maxscore ? S.Rchekey.mid(k - 1, 1) : QString();
}

void rche::Scrambleanswers(std::array<QString, 9>& h) {
    for (int k = 1; k <= 8; ++k) S.Scramblecopy[std::size_t(k)] = h[std::size_t(k)];
    RandomSource* random = services().random.get();
    const int r = random ? HeadingPermutations::drawRow(*random) : 1;
    const QList<int> positions = HeadingPermutations::row(S.Numquestions, r);
    for (int j = 1; j <= int(positions.size()); ++j)
        h[std::size_t(j)] = S.Scramblecopy[std::size_t(positions[j - 1])];
    S.Rchekey = HeadingPermutations::Getkey(positions);
    // The order drawn: the heading number listed under each letter, from A on.
    S.Rcheorder.clear();
    for (int p : positions) S.Rcheorder += QString::number(p);
}

void rche::Showquestions() {
    const QList<QPointer<QLabel>> labels = headingLabels();
    for (int j = 1; j <= 8; ++j) {
        const QString heading = S.Shuffledheadings[std::size_t(j)];
        const QString letter = QLatin1String(&kLetters[j - 1], 1);
        // A to D always carry their letter; E to H only with a heading.
        const bool listed = j <= 4 || !heading.isEmpty();
        labels[j - 1]->setText(listed ? letter + QStringLiteral(". ") + heading : QString());
    }
    hideRowsBeyond(S.Maxscore);
    if (S.Maxscore < 4) hideRow4();
    if (S.Testing) Showoldanswers();
}

void rche::hideRow4() {
    // Four headings with one extra leave three sections: row 4 would show
    // a box nobody answers and a stale key letter.
    if (answerBoxes.size() >= 4 && answerBoxes[3]) answerBoxes[3]->hide();
    if (rowLabels.size() >= 4 && rowLabels[3]) rowLabels[3]->hide();
    if (keyLabels.size() >= 4 && keyLabels[3]) keyLabels[3]->hide();
}

void rche::Showanswers() {
    ReadingScreen::Showanswers();
    if (S.Maxrche < 4) hideRow4();
}

void rche::Docheck() {
    // The answers are collected under the busy pointer, which is back to
    // normal before the result dialog opens.
    {
        BusyPointer busy(this);
        claimType();
        collectAnswers();
    }
    if (!S.Testing) checkInPractice();
}

void rche::collectAnswers() {
    ReadingScreen::collectAnswers();
    S.Youranswer[8] = QString();
}
