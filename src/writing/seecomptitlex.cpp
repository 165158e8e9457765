/*
 * Shows the question paper of Part 2 of a Writing test as read-only rich text, with buttons to
 * open the test editor, print, and close. Form_Load sets the headings and topic line from S, and
 * Showcompositiontitle loads S.Comprtf into RichTextBox1. Any throw during loading sets
 * loadFailed_, replaces the topic line with an error and hides Write and Print, leaving Close.
 * Close destroys the screen and then calls Backtosection.
 */
#include "seecomptitlex.h"
#include "WritingEditor.h"
#include "WritingTestRoutes.h"

#include "core/CoreScreens.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QLabel>

seecomptitlex::seecomptitlex() {
    addHeadings();
    lblTopic = addLabel(QStringLiteral("lblTopic"), QString(), QRect(8, 42, 624, 24), 12, true, 0xFFFFFF,
                        Qt::AlignLeft | Qt::AlignVCenter);
    lblTopic->setTextFormat(Qt::PlainText);
    RichTextBox1 = new RichTextBox(this);
    prepareControl(RichTextBox1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(QRect(8, 70, 624, 330));
    RichTextBox1->setReadOnly(true);   // the student may select, not change
    watchBackground(RichTextBox1);

    const QString intro = QStringLiteral("Intro");
    // Each caption box is 140 wide, centred under its button, and starts 2 pixels below it. For
    // example, the write button at (150, 404, 40, 40) has centre x 169 and bottom 443, so its
    // caption is at (99, 445, 140, 30).
    auto under = [](const QRect& button) { return QRect(button.center().x() - 70, button.bottom() + 2, 140, 30); };
    const QRect write(150, 404, 40, 40), print(300, 404, 40, 40), close(450, 404, 40, 40);
    Writenow = addPictureButton(QStringLiteral("Writenow"), QStringLiteral("lblWritenow"), QString(), write,
                                under(write), QStringLiteral("comppics"), QStringLiteral("imgWrite"),
                                QStringLiteral("imgWriteroll"), QStringLiteral("imgWritedown"));
    Printlist = addPictureButton(QStringLiteral("Printlist"), QStringLiteral("lblPrintlist"),
                                 QStringLiteral("Print topics"), print, under(print), intro,
                                 QStringLiteral("imgPrint"), QStringLiteral("imgPrintroll"),
                                 QStringLiteral("imgPrintdown"));
    Quit = addPictureButton(QStringLiteral("Quit"), QStringLiteral("lblQuit"), QStringLiteral("Close"), close,
                            under(close), intro, QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                            QStringLiteral("imgQuitdown"));
    lblWritenow = Writenow->caption();
    lblPrintlist = Printlist->caption();
    lblQuit = Quit->caption();
    // Captions are centred so each one sits evenly under its button.
    for (QLabel* c : {lblWritenow.data(), lblPrintlist.data(), lblQuit.data()})
        c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Writenow->setAccessibleName(QStringLiteral("Write the composition now"));
    connect(Writenow, &PictureButton::mouseUp, this, &seecomptitlex::Writenow_MouseUp);
    connect(Printlist, &PictureButton::mouseUp, this, &seecomptitlex::Printlist_MouseUp);
    connect(Quit, &PictureButton::mouseUp, this, &seecomptitlex::Quit_MouseUp);
    setWayOut({Quit});
}

void seecomptitlex::Form_Load() {
    keepRoad();
    InicializarMatriz();
    try {
        Buttonsoff();
        headingPictures(QStringLiteral("Logomid"));
        // The third heading is always PART 2, not a task name.
        setHeadings(tableEntry(S.Modename, S.Mode).toUpper(), tableEntry(S.Papername, S.Paper).toUpper(),
                    QStringLiteral("PART 2"));
        // QString::toInt gives 0 for text that is not a plain number; a level "03" shows as "TEST
        // 3".
        lblTopic->setText(QStringLiteral("TEST ") + QString::number(S.Level.toInt()));
        lblWritenow->setText(QStringLiteral("Write the\ncomposition now"));
        Showcompositiontitle();
    } catch (...) {
        // A paper that will not load throws from Showcompositiontitle and lands here too;
        // loadFailed() reports it afterwards.
        loadFailed_ = true;
        beep();
        Buttonsoff();
        lblTopic->setText(QStringLiteral("ERROR - NO TEXT"));
        Hidebuttons();
    }
}

void seecomptitlex::Buttonsoff() {
    for (PictureButton* b : {Writenow.data(), Printlist.data(), Quit.data()})
        if (b) b->reset();
}

void seecomptitlex::Hidebuttons() {
    // Only Write and Print are hidden; their captions and Close stay.
    Writenow->hide();
    Printlist->hide();
}

void seecomptitlex::Showcompositiontitle() {
    // Closefile runs before the paper loads, and a failed load throws so that Form_Load shows the
    // error.
    Closefile();
    if (!RichTextBox1->LoadFile(S.Comprtf)) throw RuntimeError("no question paper");
}

void seecomptitlex::Writenow_MouseUp() {
    claimRoad();
    // The test's editor, never a practice one left open.
    openTestEditor(QStringLiteral("writethecomp"), [this] { Screens::destroy(this); }, [] {
        WritingEditor::openOnTask(QStringLiteral("writethecomp"));
    });
}

void seecomptitlex::Printlist_MouseUp() {
    // SelPrint's result alone decides success; the busy pointer ends with the block, before any
    // error box.
    bool printed = false;
    {
        BusyPointer busy(this);
        printed = RichTextBox1->SelPrint();
    }
    // The print has ended, and the pointer has gone on: no button stays lit.
    Buttonsoff();
    if (!printed) {
        beep();
        showError(QStringLiteral("Printing error. You may need to reconfigure your printer."));
    }
}

void seecomptitlex::Quit_MouseUp() {
    // The screen is destroyed before Backtosection is called.
    Screens::destroy(this);
    Backtosection();
}

void seecomptitlex::closeEvent(QCloseEvent* e) {
    // Closing from the frame is refused and takes the Close button's path.
    e->ignore();
    Quit_MouseUp();
}
