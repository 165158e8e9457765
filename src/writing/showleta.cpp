#include "showleta.h"
#include "WritingEditor.h"
#include "leta09.h"
#include "writethecomp.h"

#include "core/CoreScreens.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/PageView.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
const QString fixedSentence =
    QStringLiteral("Do not include any addresses.  (Your answer should be between 120 and 180 words.)");
}

QString letterInstructionCaption(const QString& level, const QString& letterinstruction) {
    const QString numbered = QString::number(leadingNumber(level)) + QStringLiteral(". ") + letterinstruction;
    return letterinstruction.size() >= 430 ? numbered : QStringLiteral("\n\n") + numbered;
}

showleta::showleta() : RoadKeeper(Kind::Task) {
    keepRoad();   // a practice task closes when test papers start
    addHeadings();
    // Room for seven lines: an instruction just short of 430 characters takes
    // five, under the two empty lines it starts with.
    lblInstruction = addLabel(QStringLiteral("lblInstruction"), QString(), QRect(8, 40, 624, 116), 9.75, false,
                              0xFFFFFF, Qt::AlignLeft | Qt::AlignTop);
    lblInstruction->setTextFormat(Qt::PlainText);
    WebBrowser1 = new PageView(this);
    prepareControl(WebBrowser1, QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(8, 160, 624, 272);
    RichTextBox1 = new RichTextBox(this);
    prepareControl(RichTextBox1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(8, 160, 10, 10);
    RichTextBox1->hide();

    const QString intro = QStringLiteral("Intro"), comp = QStringLiteral("comppics");
    Help = addPictureButton(QStringLiteral("Help"), QStringLiteral("lblHelp"), QStringLiteral("Help"),
                            QRect(8, 440, 34, 34), QRect(46, 438, 60, 38), intro, QStringLiteral("imgHelp"),
                            QStringLiteral("imgHelproll"), QStringLiteral("imgHelpdown"));
    imgPrintout = addPictureButton(QStringLiteral("imgPrintout"), QStringLiteral("lblPrint"),
                                   QStringLiteral("Print the instructions"), QRect(126, 440, 34, 34),
                                   QRect(164, 438, 100, 38), intro, QStringLiteral("imgPrint"),
                                   QStringLiteral("imgPrintroll"), QStringLiteral("imgPrintdown"));
    imgWritenow = addPictureButton(QStringLiteral("imgWritenow"), QStringLiteral("lblWrite"), QString(),
                                   QRect(290, 440, 34, 34), QRect(328, 438, 120, 38), comp,
                                   QStringLiteral("imgWrite"), QStringLiteral("imgWriteroll"),
                                   QStringLiteral("imgWritedown"));
    Quit = addPictureButton(QStringLiteral("Quit"), QStringLiteral("lblQuit"), QStringLiteral("Close"),
                            QRect(530, 440, 34, 34), QRect(568, 438, 64, 38), intro, QStringLiteral("imgQuit"),
                            QStringLiteral("imgQuitroll"), QStringLiteral("imgQuitdown"));
    lblHelp = Help->caption();
    lblPrint = imgPrintout->caption();
    lblWrite = imgWritenow->caption();
    lblQuit = Quit->caption();
    watchBackground(lblPrint);
    watchBackground(lblWrite);
    connect(Help, &PictureButton::mouseUp, this, &showleta::Help_MouseUp);
    connect(imgPrintout, &PictureButton::mouseUp, this, &showleta::imgPrintout_MouseUp);
    connect(imgWritenow, &PictureButton::mouseUp, this, &showleta::imgWritenow_MouseUp);
    connect(Quit, &PictureButton::mouseUp, this, &showleta::Quit_MouseUp);
}

void showleta::Form_Load() {
    InicializarMatriz();
    try {
        Buttonsoff();
        headingPictures(QStringLiteral("Logomid"));
        if (!inTable(S.Modename, S.Mode) || !inTable(S.Papername, S.Paper))
            throw RuntimeError("heading out of range");
        QString third;
        if (!S.Testing) {
            if (!inTable(S.Comptaskname, S.Comptask)) throw RuntimeError("type out of range");
            third = S.Comptaskname[std::size_t(S.Comptask)].toUpper();
            Help->show();
            lblHelp->show();
        } else {
            third = QStringLiteral("PART 1");
            Help->hide();
            lblHelp->hide();
        }
        setHeadings(S.Modename[std::size_t(S.Mode)].toUpper(), S.Papername[std::size_t(S.Paper)].toUpper(), third);
        lblWrite->setText(QStringLiteral("Write the\ncomposition now"));
        imgWritenow->setAccessibleName(QStringLiteral("Write the composition now"));
        if (!inTable(S.Titles, S.Recno)) throw RuntimeError("topic out of range");

        recno_ = S.Recno;
        comptask_ = S.Comptask;
        level_ = S.Level;
        comptype_ = S.Comptype;
        letterfile_ = S.Letterfile;
        title_ = S.Titles[std::size_t(recno_)];
        note_ = S.Titlenotes[std::size_t(recno_)];

        S.Lettertitle = title_ + note_;
        S.Letterinstruction = S.Lettertitle + fixedSentence;
        lblInstruction->setText(letterInstructionCaption(level_, S.Letterinstruction));
        // The task files are named by the screen itself, never by a record:
        // still, a stem that could leave the data folder names no file.
        const QString stem = safeStem(letterfile_);
        letterhtm_ = stem.isEmpty() ? QString() : S.Datadir + stem + QStringLiteral(".htm");
        letterrtf_ = stem.isEmpty() ? QString() : S.Datadir + stem + QStringLiteral(".rtf");
        S.Letterhtm = letterhtm_;
        S.Letterrtf = letterrtf_;
        WebBrowser1->Navigate(letterhtm_);
    } catch (...) {
        Loaderror();
    }
}

void showleta::Loaderror() {
    loadFailed_ = true;
    beep();
    Buttonsoff();
    lblInstruction->setText(QStringLiteral("ERROR - NO TEXT"));
    Hidebuttons();
}

void showleta::Buttonsoff() {
    for (PictureButton* b : {Help.data(), imgPrintout.data(), imgWritenow.data(), Quit.data()})
        if (b) b->reset();
}

void showleta::Hidebuttons() {
    // The pictures go; their caption labels stay as they were. Exit is left.
    for (QWidget* w : {static_cast<QWidget*>(imgWritenow), static_cast<QWidget*>(imgPrintout),
                       static_cast<QWidget*>(Help)})
        if (w) w->hide();
}

void showleta::imgPrintout_MouseUp() {
    bool printed = false;
    if (letterfile_ != QLatin1String("leta09")) {
        BusyPointer busy(this);
        printed = !letterrtf_.isEmpty() && RichTextBox1->LoadFile(letterrtf_) && RichTextBox1->SelPrint();
    } else {
        // Topic 9 prints its drawn task sheet, not a text.
        auto* sheet = qobject_cast<leta09*>(Screens::get(QStringLiteral("leta09")));
        printed = sheet && sheet->PrintForm();
    }
    // The print has ended, and the pointer has gone on: no button stays lit.
    Buttonsoff();
    if (!printed) {
        beep();
        showError(QStringLiteral("Printing error. You may need to reconfigure your printer."));
    }
}

void showleta::Help_MouseUp() {
    S.Helpname = QStringLiteral("help") + comptype_;
    if (Screen* help = Screens::get(QStringLiteral("infocomp"))) help->showModeless();
    else beep();
}

void showleta::imgWritenow_MouseUp() {
    // The road and the task state as this screen was opened with them: the
    // editor takes its road, headings and task from them.
    claimRoad();
    S.Recno = recno_;
    S.Level = level_;
    S.Comptask = comptask_;
    S.Comptype = comptype_;
    S.Letterfile = letterfile_;
    S.Titles[std::size_t(recno_)] = title_;
    S.Titlenotes[std::size_t(recno_)] = note_;
    S.Letterhtm = letterhtm_;
    S.Letterrtf = letterrtf_;
    // While the editor of another topic holds unsaved text, that editor asks
    // about it first: this task stays, under it, and opens once the text is
    // saved or let go.
    WritingEditor::openOnTask(QStringLiteral("writetheleta"), [this] { Screens::destroy(this); }, this,
                              [this] { imgWritenow_MouseUp(); });
}

void showleta::Quit_MouseUp() {
    const bool test = road().mode == 2;   // its own road, whatever the state holds now
    Roads::leave(this);   // its help and an error it raised close with it
    if (test) {
        Backtosection();
    } else if (Screen* menu = Screens::find(QStringLiteral("letatitles"))) {
        menu->showModeless();
    }
}

void showleta::closeEvent(QCloseEvent* e) {
    e->ignore();
    Quit_MouseUp();
}
