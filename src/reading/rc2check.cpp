#include "rc2check.h"

#include "ExerciseScreen.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr std::uint32_t captionColor = 0xDEBFA9;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t paleYellow = 0x80FFFF;
constexpr std::uint32_t midBlue = 0xE7A376;
const QRect panelRect(10, 10, 380, 280);
}

rc2check::rc2check() : Screen(QSize(400, 300)) {
    setWindowTitle(QStringLiteral("Score"));
    background_ = holderPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
    panel_ = holderPicture(QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));

    const QString dots = QStringLiteral(". ").repeated(34);
    lblHead = addLabel(QStringLiteral("lblHead"), QString(), QRect(30, 22, 340, 30), 14, true, white, Qt::AlignCenter);
    lblTopdots = addLabel(QStringLiteral("lblTopdots"), dots, QRect(30, 54, 340, 16), 9.75, true, midBlue,
                          Qt::AlignCenter);
    smileys = addImage(QStringLiteral("smileys"), QRect(40, 78, 100, 100), {});
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(152, 84, 218, 32), 14, true, white);
    Label4 = addLabel(QStringLiteral("Label4"), QString(), QRect(152, 120, 218, 58), 10.5, true, paleYellow,
                      Qt::AlignLeft | Qt::AlignTop);
    lblBottomdots = addLabel(QStringLiteral("lblBottomdots"), dots, QRect(30, 186, 340, 16), 9.75, true, midBlue,
                             Qt::AlignCenter);

    lblSeecorrect = addLabel(QStringLiteral("lblSeecorrect"), QStringLiteral("See correct answers"),
                             QRect(92, 214, 112, 44), 9.75, false, captionColor);
    seecorrect = addButton(QStringLiteral("seecorrect"), QRect(40, 214, 44, 44), lblSeecorrect, captionColor);
    lblAgain = addLabel(QStringLiteral("lblAgain"), QStringLiteral("Try again"), QRect(268, 214, 100, 44), 9.75,
                        false, captionColor);
    tryagain = addButton(QStringLiteral("tryagain"), QRect(216, 214, 44, 44), lblAgain, captionColor);
    // Close lies where Try again lies; only one of the two is ever shown.
    lblBack = addLabel(QStringLiteral("lblBack"), QStringLiteral("Close"), QRect(268, 214, 100, 44), 9.75, false,
                       captionColor);
    back = addButton(QStringLiteral("back"), QRect(216, 214, 44, 44), lblBack, captionColor);

    connect(seecorrect, &PictureButton::mouseUp, this, [this] {
        Displayanswers();
        Checkoff();
        closeDialog();
    });
    connect(tryagain, &PictureButton::mouseUp, this, [this] {
        if (ExerciseScreen* s = exerciseScreen()) s->Buttonsoff();
        closeDialog();
    });
    connect(back, &PictureButton::mouseUp, this, [this] {
        Checkoff();
        closeDialog();
    });
}

void rc2check::Form_Load() {
    InicializarMatriz();
    Loadcheckpics();
    seecorrect->setPictures(QStringLiteral("checkpics"), QStringLiteral("seecorrect"),
                            QStringLiteral("seecorrectroll"), QStringLiteral("seecorrectdown"));
    tryagain->setPictures(QStringLiteral("checkpics"), QStringLiteral("tryagain"), QStringLiteral("tryagainroll"),
                          QStringLiteral("tryagaindown"));
    back->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    for (int k = 1; k <= std::min(S.Numquestions, 20); ++k) S.Marked[std::size_t(k)] = false;
    Label4->setText(QString());
    Calculatescore();
    Setbuttons();
}

int rc2check::markItem(const QString& answer, const QString& key, bool& right) {
    right = false;
    const qsizetype n = key.size();
    if (n == 1) {
        right = answer == key;
        return right ? 1 : 0;
    }
    if (n != 2 && n != 3) return 0;
    // The first n characters of the answer, each counted once, in any order.
    int count = 0;
    QString seen;
    for (qsizetype c = 0; c < n && c < answer.size(); ++c) {
        const QChar a = answer.at(c);
        if (seen.contains(a)) continue;
        seen += a;
        if (key.contains(a)) ++count;
    }
    right = count == n;
    return count;
}

void rc2check::Calculatescore() {
    S.Score = 0;
    // A Matching exercise counts key letters in Maxscore but is marked over its statements.
    const int n = std::min({S.Maxscore, S.Numquestions, 20});
    for (int k = 1; k <= n; ++k) {
        bool right = false;
        S.Score += markItem(S.Youranswer[std::size_t(k)], S.Correctanswer[std::size_t(k)], right);
        S.Marked[std::size_t(k)] = right;
        Saveexamscores(k);
    }
    Showscore();
}

void rc2check::Saveexamscores(int item) {
    auto store = [item](auto& marks) {
        if (item >= 0 && item < int(marks.size())) marks[std::size_t(item)] = S.Marked[std::size_t(item)];
    };
    switch (S.Extype) {
    case 1: store(S.Markrche); break;
    case 2: store(S.Markrcmc); break;
    case 3: store(S.Markrcre); break;
    case 4: store(S.Markrcma); break;
    default: break;
    }
}

rc2check::Band rc2check::bandFor(int score, int maxscore) {
    // The thresholds keep their fractions: score > max * 74 / 100 compared exactly.
    if (score == maxscore) return {1, QStringLiteral("Well done!"), QStringLiteral("imgWelldone")};
    if (score == maxscore - 1) return {2, QStringLiteral("A near miss - only one wrong"), QStringLiteral("imgOnewrong")};
    if (score * 100 > maxscore * 74) return {4, QStringLiteral("A good pass"), QStringLiteral("imgGoodpass")};
    if (score * 100 > maxscore * 59) return {4, QStringLiteral("OK - a pass"), QStringLiteral("imgPass")};
    if (score * 100 > maxscore * 25)
        return {6, QStringLiteral("Sorry, only some answers correct."), QStringLiteral("imgOnlysome")};
    return {7, QStringLiteral("What happened?"), QStringLiteral("imgWhathappened")};
}

void rc2check::Showscore() {
    lblHead->setText(QStringLiteral("Score"));
    lblScore->setText(QStringLiteral("%1 out of %2").arg(S.Score).arg(S.Maxscore));
    const Band band = bandFor(S.Score, S.Maxscore);
    Label4->setText(band.comment);
    S.Scoreband = band.scoreband;
    smileys->setPixmap(holderPicture(QStringLiteral("checkpics"), band.picture));
    if (band.scoreband == 1) {
        seecorrect->hide();
        tryagain->hide();
        back->show();
        Checkoff();
    }
    if (!S.Testing) Playtune(S.Scoreband);
}

void rc2check::Setbuttons() {
    for (PictureButton* b : {seecorrect.data(), tryagain.data(), back.data()}) b->reset();
    if (S.Testing) {
        if (ExerciseScreen* s = exerciseScreen()) s->hideCheck();
    }
    const bool onlyClose = S.Testing || S.Score == S.Maxscore;
    seecorrect->setVisible(!onlyClose);
    lblSeecorrect->setVisible(!onlyClose);
    tryagain->setVisible(!onlyClose);
    lblAgain->setVisible(!onlyClose);
    back->setVisible(onlyClose);
    lblBack->setVisible(onlyClose);
}

ExerciseScreen* rc2check::exerciseScreen() const {
    // Only the four Reading screens answer to this checker.
    return S.Extype >= 1 && S.Extype <= 4 ? ExerciseScreen::ofType(S.Extype) : nullptr;
}

void rc2check::Displayanswers() {
    if (ExerciseScreen* s = exerciseScreen()) s->Showanswers();
}

void rc2check::Checkoff() {
    if (ExerciseScreen* s = exerciseScreen()) {
        s->hideCheck();
        s->Disabletextboxes();
    }
}

void rc2check::closeDialog() { Screens::destroy(this); }

void rc2check::paintEvent(QPaintEvent* e) {
    Q_UNUSED(e);
    QPainter p(this);
    if (!background_.isNull()) p.drawPixmap(rect(), background_);
    else p.fillRect(rect(), bgrColor(0x400000));
    const double sx = width() / double(designSize().width()), sy = height() / double(designSize().height());
    const QRect panel(qRound(panelRect.x() * sx), qRound(panelRect.y() * sy), qRound(panelRect.width() * sx),
                      qRound(panelRect.height() * sy));
    if (!panel_.isNull()) p.drawPixmap(panel, panel_);
}
