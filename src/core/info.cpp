/*
 * Builds the help viewer's controls in Form_Load, then drives it from the shared S.Helptopic.
 * Hovering a topic only passes its number to Show; a click also stores it, and Seehelp turns it
 * into S.Helpname and the page shown. showTopic replays that path from S.Helptopic at load and
 * whenever the screen is shown again, so a request set elsewhere takes effect. The Writing topic
 * stores 21 instead and hands over to the infocomp screen.
 */
#include "info.h"
#include "ReadingOrder.h"
#include "ExerciseTypes.h"
#include "Colors.h"
#include "Holders.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "RecordFile.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
// Read by index k from 1 to 11, so entry 0 is never read; entry 11 (11.9) puts General information
// above the first paper heading at 16.9.
const double topicTop[12] = {0, 21.8, 26.4, 31.0, 35.6, 49.2, 61.0, 65.3, 69.5, 73.7, 78.0, 11.9};

// A heading wider than its label would be cut off: it gets a smaller type
// (at the design size, once) instead.
void fitToWidth(QLabel* l) {
    QFont f = l->font();
    // Steps down by 0.25 until the text fits the label's width less 2, stopping at 6.0: a 9.75
    // heading goes 9.5, 9.25 and on, never under 6.0.
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 2)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    l->setFont(f);
}

}

info::info() = default;

QString info::stemOf(int topic) {
    // Topic 11 is the exam in general; Writing (5) has a help screen of its own.
    if (topic == 11) return QStringLiteral("helpgen");
    if (topic == 5) return QString();
    return ExerciseTypes::helpStem(topic);
}

void info::Form_Load() {
    QLabel* imgHeadshadow1 = addImage(QStringLiteral("imgHeadshadow1"), pct(1.3, 1.7, 31.2, 7.0), QPixmap());
    QLabel* imgHead1 = addImage(QStringLiteral("imgHead1"), pct(1.3, 1.7, 29.9, 5.7), QPixmap());
    QLabel* lblHead1 = addLabel(QStringLiteral("lblHead1"), QString(), pct(1.3, 3.4, 29.9, 3.6), 8.25, true,
                                0x400000, Qt::AlignHCenter | Qt::AlignTop);
    // topics_ is filled at indexes 1 to 11, the same numbers Showchoice reads from S.Helptopic; a
    // click on topic 5 goes to Label5_Click instead of topic_Click.
    for (int k = 1; k <= 11; ++k) {
        MenuLabel* l = addMenuLabel(QStringLiteral("Label%1").arg(k), QString(),
                                    pct(3.8, topicTop[k], 25.3, 4.2), 9.75);
        topics_[std::size_t(k)] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Show(k); });
        if (k == 5) connect(l, &MenuLabel::clicked, this, &info::Label5_Click);
        else connect(l, &MenuLabel::clicked, this, [this, k] { topic_Click(k); });
    }
    QLabel* lblRC = addLabel(QStringLiteral("lblRC"), QString(), pct(3.8, 16.9, 26.4, 3.6), 9.75, true, 0xDEBFA9);
    QLabel* lblComp = addLabel(QStringLiteral("lblComp"), QString(), pct(3.8, 44.1, 26.4, 3.6), 9.75, true,
                               0xDEBFA9);
    QLabel* lblue = addLabel(QStringLiteral("lblue"), QString(), pct(3.8, 55.9, 30.2, 3.6), 9.75, true, 0xDEBFA9);
    lblCurrent = addLabel(QStringLiteral("lblCurrent"), QString(), pct(32.9, 11.9, 64.7, 7.0), 11.25, true,
                          0xDEBFA9, Qt::AlignLeft | Qt::AlignTop);
    addPage(pct(32.9, 16.9, 64.7, 78.2));
    addPrintAndClose(86.4, 96.6, S.Color3);
    connect(Printing, &PictureButton::mouseUp, this, &info::Printtextversion);

    InicializarMatriz();
    setCursor(Qt::ArrowCursor);
    setHolderPicture(imgHead1, QStringLiteral("darkpics"), QStringLiteral("imgBlue2"));
    setForeColor(lblHead1, 0x400000);
    setHolderPicture(imgHeadshadow1, QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
    lblHead1->setText(QStringLiteral("ABOUT THE EXAM"));
    lblRC->setText(QStringLiteral("PAPER 1 (") + S.Papername[1].toUpper() + QStringLiteral(")"));
    lblComp->setText(QStringLiteral("PAPER 2"));
    lblue->setText(QStringLiteral("PAPER 3 (") + S.Papername[3].toUpper() + QStringLiteral(")"));
    // Runs after the texts are set, since fitToWidth measures the text; with wrapping off a long
    // heading is shrunk rather than broken onto a second line.
    for (QLabel* heading : {lblRC, lblComp, lblue}) {
        heading->setWordWrap(false);
        fitToWidth(heading);
    }
    for (int k = 1; k <= 10; ++k) topics_[std::size_t(k)]->setText(S.Extypename[k]);
    topics_[11]->setText(QStringLiteral("General information"));
    // Must follow the topic texts, since Showchoice copies the chosen topic's label text into
    // lblCurrent.
    showTopic();
    orderTabsByReading(this);
}

// Load steps from the button reset on; run again when the screen is asked for anew.
void info::showTopic() {
    Buttonsoff();
    Labelsoff();
    Labelslow();
    Closefile();
    Showoption();
    Seehelp();
    Showchoice();
    focusLitTopic();
}

void info::setVisible(bool visible) {
    // Shown again while it exists: a new request, which brings its own topic.
    if (visible && shownBefore && RichTextBox1) showTopic();
    if (visible) shownBefore = true;
    Screen::setVisible(visible);
}

// Anything outside 1 to 10, such as the 21 that Label5_Click stores, reaches Show as 11.
void info::Showoption() { Show(S.Helptopic >= 1 && S.Helptopic <= 10 ? S.Helptopic : 11); }

void info::Seehelp() {
    // For 5, or a value outside 1 to 11 such as 21, S.Helpname keeps the stem it had, and that
    // page is shown.
    if ((S.Helptopic >= 1 && S.Helptopic <= 4) || (S.Helptopic >= 6 && S.Helptopic <= 11))
        S.Helpname = stemOf(S.Helptopic);
    showPage(S.Helpname);
    Showchoice();
}

void info::Showchoice() {
    // Outside 1 to 11 lblCurrent keeps its earlier text.
    if (S.Helptopic >= 1 && S.Helptopic <= 11) lblCurrent->setText(topics_[std::size_t(S.Helptopic)]->text());
}

void info::topic_Click(int k) {
    Show(k);
    // Stored before Seehelp, which reads it to pick the stem.
    S.Helptopic = k;
    Seehelp();
}

void info::Label5_Click() {
    // The writing help is a screen of its own; until it exists the topic leads nowhere.
    if (!Screens::hasFactory(QStringLiteral("infocomp"))) {
        beep();
        return;
    }
    Show(5);
    S.Helptopic = 21;
    setCursor(Qt::WaitCursor);
    // This screen goes first, then any writing help still there, so the one shown is asked for
    // after both are gone.
    Screens::destroy(this);
    if (Screen* old = Screens::find(QStringLiteral("infocomp"))) Screens::destroy(old);
    if (Screen* help = Screens::get(QStringLiteral("infocomp"))) help->showModeless();
}
