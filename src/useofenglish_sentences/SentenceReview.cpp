#include "SentenceReview.h"
#include "SentenceChooser.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t darkBlue = 0x400000;
constexpr std::uint32_t captionColor = 0xDEBFA9;
constexpr std::uint32_t sentenceColor = 0x80FFFF;
constexpr std::uint32_t secondColor = 0x00FFFF;
const QString gapDots = QStringLiteral(".......................");   // 23 full stops

QString nameEntry(const auto& table, int n) {
    return n >= 0 && n < int(table.size()) ? table[std::size_t(n)] : QString();
}

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The question at place Itemindex of the run, 0 when the place holds none.
int questionOnScreen() {
    if (S.Itemindex < 1 || S.Itemindex > 20) return 0;
    const int q = S.Order[std::size_t(S.Itemindex)];
    return q >= 1 && q <= 20 ? q : 0;
}
}   // namespace

QString SentenceReview::screenName(int extype) {
    return extype == 10 ? QStringLiteral("uewbreview") : QStringLiteral("uescreview");
}

void SentenceReview::open(int extype) {
    const QString name = screenName(extype);
    if (Screen* old = Screens::find(name)) Screens::destroy(old);
    if (Screen* s = Screens::get(name)) s->showModeless();
}

SentenceReview::SentenceReview(int extype) : extype_(extype == 10 ? 10 : 8) {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("Introback"), QStringLiteral("imgLightback"));
    setFocusPolicy(Qt::StrongFocus);
    const bool conversion = extype_ == 8;

    const QRect plates[3] = {QRect(8, 4, 196, 28), QRect(212, 4, 144, 28), QRect(364, 4, 192, 28)};
    QPointer<QLabel>* shadowPtrs[3] = {&imgHeadshadow1, &imgHeadshadow2, &imgHeadshadow3};
    QPointer<QLabel>* platePtrs[3] = {&imgHead1, &imgHead2, &imgHead3};
    QPointer<QLabel>* headPtrs[3] = {&lblHead1, &lblHead2, &lblHead3};
    for (int k = 0; k < 3; ++k)
        *shadowPtrs[k] = addImage(QStringLiteral("imgHeadshadow%1").arg(k + 1),
                                  QRect(plates[k].topLeft(), QSize(plates[k].width() * 105 / 100,
                                                                   plates[k].height() * 122 / 100)),
                                  {});
    for (int k = 0; k < 3; ++k) *platePtrs[k] = addImage(QStringLiteral("imgHead%1").arg(k + 1), plates[k], {});
    for (int k = 0; k < 3; ++k)
        *headPtrs[k] = addLabel(QStringLiteral("lblHead%1").arg(k + 1), QString(), plates[k], 9, true, darkBlue,
                                Qt::AlignCenter);
    logo = addImage(QStringLiteral("logo"), QRect(564, 2, 68, 34), {});

    lblExid = addLabel(QStringLiteral("lblExid"), QString(), QRect(8, 40, 420, 22), 10.5, true, white);
    Label3 = addLabel(QStringLiteral("Label3"), QStringLiteral("Review"), QRect(8, 62, 200, 24), 12, true, white);
    Instructionlbl = addLabel(QStringLiteral("Instructionlbl"), QString(), QRect(8, 86, 624, 20), 9.75, false, white);
    auto addDots = [this](const QString& name, int y) {
        QLabel* l = addLabel(name, QString(), QRect(8, y, 624, 18), 9.75, true, captionColor);
        l->setWordWrap(false);
        return l;
    };
    lblDot1 = addDots(QStringLiteral("lblDot1"), 108);
    auto plain = [](QLabel* l) {
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    Label1 = plain(addLabel(QStringLiteral("Label1"), QString(), QRect(16, 128, 608, 40), 11, true, sentenceColor,
                            Qt::AlignLeft | Qt::AlignTop));
    Label2 = plain(addLabel(QStringLiteral("Label2"), QString(), conversion ? QRect(16, 170, 608, 40)
                                                                            : QRect(176, 176, 288, 26),
                            11, true, secondColor, conversion ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter));
    if (conversion)
        Label7 = plain(addLabel(QStringLiteral("Label7"), QString(), QRect(8, 214, 204, 40), 10.5, true, secondColor,
                                Qt::AlignRight | Qt::AlignVCenter));
    Text1 = new QLineEdit(this);
    prepareControl(Text1, QStringLiteral("Text1"));
    Text1->setGeometry(216, 220, 208, 28);
    Text1->setFont(screenFont(10.5));
    {
        QPalette p = Text1->palette();
        p.setColor(QPalette::Text, QColor(255, 0, 0));
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 0, 0));
        Text1->setPalette(p);
    }
    if (conversion)
        Label8 = plain(addLabel(QStringLiteral("Label8"), QString(), QRect(428, 214, 204, 40), 10.5, true,
                                secondColor, Qt::AlignLeft | Qt::AlignVCenter));
    Image4 = addImage(QStringLiteral("Image4"), QRect(304, 252, 32, 32), {});
    lblAnswer = plain(addLabel(QStringLiteral("lblAnswer"), QString(), QRect(96, 286, 448, 24), 10.5, true, white,
                               Qt::AlignHCenter | Qt::AlignTop));
    lblDot2 = addDots(QStringLiteral("lblDot2"), 314);
    lblQnumber = addLabel(QStringLiteral("lblQnumber"), QString(), QRect(16, 334, 320, 22), 10.5, true, white);
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(16, 356, 320, 22), 10.5, true, white);

    struct Def {
        QPointer<PictureButton>* button;
        QPointer<QLabel>* caption;
        const char* name;
        const char* captionName;
        const char* text;
        const char* holder;
        const char* picture;
        int x;
    };
    const Def defs[] = {
        {&Previousq, &lblPrevious, "Previousq", "lblPrevious", " Previous question", "backforpics", "imgPrevious", 50},
        {&Image2, &lblNext, "Image2", "lblNext", "Next question", "backforpics", "imgNext", 190},
        {&Quit, &lblQuit, "Quit", "lblQuit", "Exit", "Intro", "imgQuit", 560},
    };
    for (const Def& d : defs) {
        *d.caption = addLabel(QLatin1String(d.captionName), QLatin1String(d.text), QRect(d.x - 50, 436, 140, 20),
                              9.75, false, captionColor, Qt::AlignHCenter | Qt::AlignTop);
        *d.button = addButton(QLatin1String(d.name), QRect(d.x, 392, 40, 40), *d.caption, captionColor);
        const QString pic = QLatin1String(d.picture);
        (*d.button)->setPictures(QLatin1String(d.holder), pic, pic + QStringLiteral("roll"),
                                 pic + QStringLiteral("down"));
    }
    connect(Previousq, &PictureButton::mouseUp, this, &SentenceReview::Previous);
    connect(Image2, &PictureButton::mouseUp, this, &SentenceReview::Nextquestion);
    connect(Quit, &PictureButton::mouseUp, this, &SentenceReview::Doquit);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void SentenceReview::Form_Load() {
    InicializarMatriz();
    Instructionlbl->setText(QStringLiteral("Click on the arrows to review your answers."));
    setHolderPicture(logo, QStringLiteral("Introback"), QStringLiteral("Logomid"));
    setHolderPicture(imgHead1, QStringLiteral("Introback"), QStringLiteral("imgBlue1"));
    setHolderPicture(imgHead2, QStringLiteral("Introback"), QStringLiteral("imgBlue2"));
    setHolderPicture(imgHead3, QStringLiteral("Introback"), QStringLiteral("imgBlue3"));
    for (QLabel* s : {imgHeadshadow1.data(), imgHeadshadow2.data(), imgHeadshadow3.data()})
        setHolderPicture(s, QStringLiteral("Introback"), QStringLiteral("imgLightshadow"));
    for (QLabel* h : {lblHead1.data(), lblHead2.data(), lblHead3.data()}) setForeColor(h, darkBlue);
    lblHead1->setText(nameEntry(S.Modename, S.Mode).toUpper());
    lblHead2->setText(nameEntry(S.Papername, S.Paper).toUpper());
    lblHead3->setText(nameEntry(S.Extypename, S.Extype).toUpper());
    lblExid->setText(QStringLiteral("LEVEL ") + S.Level + QStringLiteral("   Exercise ") + S.Exnumber);
    lblDot1->setText(S.Dots + S.Dots);
    lblDot2->setText(S.Dots + S.Dots);
    if (extype_ == 8) lblAnswer->setToolTip(QStringLiteral(" One correct answer is given. There may be alternatives. "));
    S.Itemindex = 1;
    ShowQuestion();
    Showscore();
}

void SentenceReview::ShowQuestion() {
    const int q = questionOnScreen();
    if (q == 0) return;
    const auto k = std::size_t(q);
    S.Recno = q;
    Label1->setText(S.Itemsentence[k]);
    lblQnumber->setText(QStringLiteral("Question %1 of %2").arg(S.Itemindex).arg(S.Numquestions));
    if (extype_ == 8) {
        Label2->setText(S.Itemhead[k] + gapDots + S.Itemtail[k] + QStringLiteral("    (") + S.Itemword[k] +
                        QStringLiteral(")"));
        Label7->setText(S.Itemhead[k]);
        Label8->setText(S.Itemtail[k]);
        Showanswers();
        Text1->setText(S.Typedanswer[k]);
    } else {
        Label2->setText(S.Itemword[k]);
        Text1->setText(S.Youranswer[k]);
        Text1->setEnabled(false);
        Showanswers();
    }
    Buttonsoff();
}

void SentenceReview::Showanswers() {
    const int q = questionOnScreen();
    if (q == 0) return;
    const auto k = std::size_t(q);
    lblAnswer->setText(extype_ == 8 ? S.Itemanswer1[k] : QStringLiteral("Correct answer: ") + S.Itemanswer1[k]);
    if (S.Marked[k]) {
        setHolderPicture(Image4, QStringLiteral("uepics"), QStringLiteral("right"));
        lblAnswer->hide();
    } else {
        setHolderPicture(Image4, QStringLiteral("uepics"), QStringLiteral("wrong"));
        lblAnswer->show();
    }
}

void SentenceReview::Showscore() {
    lblScore->setText(QStringLiteral("Score: %1 / %2").arg(S.Score).arg(S.Itemcount));
}

void SentenceReview::Storeanswer(int k) {
    if (k < 1 || k > 20) return;
    S.Typedanswer[std::size_t(k)] = Text1->text();
}

void SentenceReview::Nextquestion() {
    if (extype_ == 8) Storeanswer(S.Recno);
    if (S.Itemindex >= S.Numquestions) {
        Playclick();
        return;
    }
    S.Itemindex += 1;
    ShowQuestion();
}

void SentenceReview::Previous() {
    if (extype_ == 8) Storeanswer(S.Recno);
    if (S.Itemindex < 2) {
        Playclick();
        return;
    }
    S.Itemindex -= 1;
    ShowQuestion();
}

void SentenceReview::Doquit() {
    Screens::destroy(this);
    const QString chooser = SentenceChooser::chooserName(extype_);
    if (Screen* old = Screens::find(chooser)) Screens::destroy(old);
    if (Screen* s = Screens::get(chooser)) s->showModeless();
}

void SentenceReview::Buttonsoff() {
    for (PictureButton* b : {Previousq.data(), Image2.data(), Quit.data()})
        if (b) b->reset();
}

bool SentenceReview::atEnd(const QObject* arrow) const {
    if (arrow == Image2) return S.Itemindex >= S.Numquestions;
    if (arrow == Previousq) return S.Itemindex <= 1;
    return false;
}

void SentenceReview::enterPressed() {
    if (extype_ == 8) Storeanswer(S.Recno);
    Nextquestion();
}

void SentenceReview::keyPressEvent(QKeyEvent* e) {
    if (isEnter(e)) {
        e->accept();
        try {
            enterPressed();
        } catch (...) {
            beep();
        }
        return;
    }
    Screen::keyPressEvent(e);
}

bool SentenceReview::eventFilter(QObject* watched, QEvent* event) {
    if (isEnter(event)) {
        try {
            enterPressed();
        } catch (...) {
            beep();
        }
        return true;
    }
    // An arrow that can move no further has no roll or down look: the pointer
    // over it puts the buttons back to normal, a press shows nothing.
    if (atEnd(watched)) {
        if (event->type() == QEvent::MouseMove) {
            Buttonsoff();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) return true;
    }
    return Screen::eventFilter(watched, event);
}

