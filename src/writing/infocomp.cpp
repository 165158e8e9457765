#include "infocomp.h"

#include "core/Colors.h"
#include "core/Holders.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/Roads.h"
#include "core/ReadingOrder.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QLabel>

namespace {
QString captionOf(int k) {
    if (k == 1) return QStringLiteral("Writing - general");
    if (k >= 2 && k <= 8) return S.Comptaskname[std::size_t(k - 1)];
    if (k == 9) return QStringLiteral("Writing a composition");
    if (k == 10) return QStringLiteral("Sample compositions");
    return QStringLiteral("BACK TO MAIN HELP MENU");
}
}

infocomp::infocomp() {
    imgHeadshadow1 = addImage(QStringLiteral("imgHeadshadow1"), pct(1.3, 1.7, 31.2, 7.0), QPixmap());
    imgHead1 = addImage(QStringLiteral("imgHead1"), pct(1.3, 1.7, 29.9, 5.7), QPixmap());
    lblHead1 = addLabel(QStringLiteral("lblHead1"), QString(), pct(1.3, 3.4, 29.9, 3.6), 8.25, true, 0x400000,
                        Qt::AlignHCenter | Qt::AlignTop);
    for (int k = 1; k <= 11; ++k) {
        // The two entries that leave the page list stand apart below it.
        const double top = k <= 9 ? 11.9 + 6.2 * (k - 1) : 70.0 + 6.2 * (k - 10);
        // Wide enough for "BACK TO MAIN HELP MENU" on one line when it is lit
        // (bold), still clear of the page beside the column.
        MenuLabel* l = addMenuLabel(QStringLiteral("Label%1").arg(k), QString(), pct(2.2, top, 31.2, 4.6), 9.75);
        l->setWordWrap(false);
        topics_[std::size_t(k)] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Show(k); });
        if (k == 10) connect(l, &MenuLabel::clicked, this, &infocomp::Label10_Click);
        else if (k == 11) connect(l, &MenuLabel::clicked, this, &infocomp::Label11_Click);
        else connect(l, &MenuLabel::clicked, this, [this, k] { topic_Click(k); });
    }
    lblCurrent = addLabel(QStringLiteral("lblCurrent"), QString(), pct(34.0, 11.9, 63.6, 4.8), 11.25, true,
                          0xDEBFA9, Qt::AlignLeft | Qt::AlignTop);
    lblCurrent->setTextFormat(Qt::PlainText);
    addPage(pct(34.0, 16.9, 63.6, 78.2));
    addPrintAndClose(85.6, 96.0, 0xDEBFA9);
    connect(Printing, &PictureButton::mouseUp, this, &infocomp::Printing_MouseUp);
}

QString infocomp::stemOf(int topic) {
    static const char* stems[] = {"helpleta", "helpnar", "helpart", "helprep", "helpdis", "helpletb",
                                  "helpbook", "helpwrite"};
    if (topic >= 22 && topic <= 29) return QString::fromLatin1(stems[topic - 22]);
    return QStringLiteral("helpcomp");
}

int infocomp::sampleTopic(int topic) { return topic >= 23 && topic <= 28 ? topic + 19 : 41; }

void infocomp::Form_Load() {
    InicializarMatriz();
    setCursor(Qt::ArrowCursor);
    lblHead1->setText(QStringLiteral("About Writing").toUpper());
    setHolderPicture(imgHead1, QStringLiteral("darkpics"), QStringLiteral("imgBlue2"));
    setHolderPicture(imgHeadshadow1, QStringLiteral("Introback"), QStringLiteral("imgDarkshadow"));
    setForeColor(lblHead1, 0x400000);
    for (int k = 1; k <= 11; ++k) topics_[std::size_t(k)]->setText(captionOf(k));
    showTopic();
    // As on the main help: the topics, Print and Close below them, then the page.
    orderTabsByReading(this);
}

void infocomp::showTopic() {
    Buttonsoff();
    Labelsoff();
    Labelslow();
    lblCurrent->clear();
    Showoption();
    Seehelp();
    Showchoice();
    // A topic outside the page list (left by the samples or the main help)
    // shows the general page: name it.
    if (lblCurrent->text().isEmpty()) lblCurrent->setText(captionOf(1));
    focusLitTopic();
}

void infocomp::setVisible(bool visible) {
    if (visible && isVisible()) {
        if (samplesOnTop_) samplesOnTop_ = false;
        else showTopic();
    }
    Screen::setVisible(visible);
}

void infocomp::Showoption() {
    Labelsoff();
    Show(S.Helptopic >= 22 && S.Helptopic <= 29 ? S.Helptopic - 20 : 1);
}

void infocomp::Seehelp() {
    S.Helpname = stemOf(S.Helptopic);
    showPage(S.Helpname);
}

void infocomp::Showchoice() {
    if (S.Helptopic >= 21 && S.Helptopic <= 29) lblCurrent->setText(captionOf(S.Helptopic - 20));
}

void infocomp::topic_Click(int k) {
    Show(k);
    S.Helptopic = 20 + k;
    Seehelp();
    Showchoice();
}

void infocomp::Label10_Click() {
    S.Helptopic = sampleTopic(S.Helptopic);
    Showchoice();
    S.Samplesmode = true;
    if (Screen* menu = Screens::get(QStringLiteral("compoptionsample"))) {
        samplesOnTop_ = true;
        menu->showModeless();
    } else {
        beep();
    }
}

void infocomp::Label11_Click() {
    Show(11);
    S.Helptopic = 11;
    setCursor(Qt::WaitCursor);
    Screen* help = Screens::hasFactory(QStringLiteral("info")) ? Screens::get(QStringLiteral("info")) : nullptr;
    if (!help) {
        beep();
        setCursor(Qt::ArrowCursor);
        return;
    }
    // The samples opened from here close as the student leaves this help.
    Roads::leave(this);
    help->showModeless();
}

void infocomp::Printing_MouseUp() {
    {
        BusyPointer busy(this);
        Printtextversion();
    }
    // The print has ended, and the pointer has gone on: no button stays lit.
    Buttonsoff();
}
