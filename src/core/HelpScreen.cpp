#include "HelpScreen.h"
#include "Colors.h"
#include "CoreScreens.h"
#include "LinePrinting.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "RecordFile.h"
#include "Roads.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "platform/Cp1252.h"
#include "platform/Printer.h"
#include "platform/RichTextBox.h"
#include "platform/SafeFile.h"
#include "platform/Services.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>

HelpScreen::HelpScreen() {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
    // A help stays open as long as the screen that asked for it last.
    setOpenedByLastAsker(true);
}

void HelpScreen::addPage(const QRect& geom) {
    RichTextBox1 = new RichTextBox(this);
    prepareControl(RichTextBox1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(geom);
    RichTextBox1->setReadOnly(true);   // nothing typed into the page is ever kept
    RichTextBox1->viewport()->installEventFilter(this);
}

void HelpScreen::addPrintAndClose(double buttonTop, double captionTop, std::uint32_t captionColor) {
    lblPrint = addLabel(QStringLiteral("lblPrint"), QStringLiteral("Print"), pct(2.5, captionTop, 10.3, 3.6), 8.25,
                        false, captionColor, Qt::AlignCenter);
    Printing = addButton(QStringLiteral("Printing"), pct(3.8, buttonTop, 7.8, 10.4), lblPrint, captionColor);
    Printing->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgPrint"), QStringLiteral("imgPrintroll"),
                          QStringLiteral("imgPrintdown"));
    lblQuit = addLabel(QStringLiteral("lblQuit"), QStringLiteral("Close"), pct(20.3, captionTop, 10.3, 3.6), 8.25,
                       false, captionColor, Qt::AlignCenter);
    Quit = addButton(QStringLiteral("Quit"), pct(21.5, buttonTop, 7.8, 10.4), lblQuit, captionColor);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    connect(Quit, &PictureButton::mouseUp, this, &HelpScreen::Quit_MouseUp);
    setWayOut({Quit});
}

void HelpScreen::showPage(const QString& stem) {
    S.Helptxtfile = S.Dir0 + stem + QStringLiteral(".txt");
    Closefile();
    const QString page = S.Dir0 + stem + QStringLiteral(".rtf");
    if (!RichTextBox1->LoadFile(page)) {
        beep();
        // A page that is there but refused (too large, unreadable, or shaped
        // so that it cannot be laid out) is not a missing one.
        RichTextBox1->setPlainText(QFileInfo(page).isFile() ? QStringLiteral("ERROR - File cannot be shown")
                                                             : QStringLiteral("ERROR - File not found"));
        setCursor(Qt::ArrowCursor);
    }
}

// The samples opened from the writing help close with it.
void HelpScreen::Quit_MouseUp() { Roads::leave(this); }

void HelpScreen::focusLitTopic() {
    for (MenuLabel* l : topics_)
        if (l && l->looksLit()) {
            l->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void HelpScreen::Buttonsoff() {
    if (Quit) Quit->reset();
    if (Printing) Printing->reset();
}

void HelpScreen::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color3;
    if (lblQuit) setForeColor(lblQuit, S.Labelcolor);
    if (lblPrint) setForeColor(lblPrint, S.Labelcolor);
    Labelslow();
}

void HelpScreen::Labelslow() {
    for (int k = 1; k <= 11; ++k) {
        if (!topics_[std::size_t(k)]) continue;
        setForeColor(topics_[std::size_t(k)], S.Labelcolor);
        setBold(topics_[std::size_t(k)], false);
    }
}

void HelpScreen::Show(int k) {
    if (S.Overlabel != k) {
        Labelsoff();
        S.Overlabel = k;
    }
    setForeColor(topics_[std::size_t(k)], S.Hilitecolor);
    setBold(topics_[std::size_t(k)], true);
}

void HelpScreen::Printtextversion() {
    // The twin is read whole before anything goes to the printer: a missing
    // file leaves no half document behind, and no file stays open. Only a
    // regular file of sensible size: a pipe or device counts as missing.
    QList<QByteArray> lines;
    bool ok = SafeFile::readLines(S.Helptxtfile, lines);
    Printer* printer = ok ? services().printer.get() : nullptr;
    ok = printer && Printsetup();
    if (ok) {
        printer->setFontSize(10);
        printer->setBold(false);
        ok = printer->printLine(QString());
    }
    for (const QByteArray& line : lines) {
        if (!ok) break;
        ok = printer->printLine(Cp1252::decode(line));
    }
    if (ok) ok = printer->endDocument();
    if (ok) return;
    // A beep alone is often not heard: the student is told, as on the
    // exercises, by the error screen (which beeps itself). It belongs to
    // this help, above it, and goes when the help is closed.
    Buttonsoff();
    showError(QStringLiteral("Printing error. You may need to reconfigure your printer."));
}

bool HelpScreen::eventFilter(QObject* watched, QEvent* event) {
    // The pointer over the page puts every topic back to normal.
    if (RichTextBox1 && watched == RichTextBox1->viewport() && event->type() == QEvent::MouseMove) {
        Buttonsoff();
        Labelsoff();
    }
    return Screen::eventFilter(watched, event);
}
