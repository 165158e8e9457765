/*
 * Builds a modal dialog of four picture buttons, each with a caption centred under it, plus a
 * Close button, and routes each button's mouse-up to a handler. Form_Load refills the headings and
 * captions from the shared state S each time the screen loads. The save handlers pass the shared
 * letter or composition strings to saveAnswer, which runs the save dialog, writes the file and
 * reports a failure itself. The print handlers pass their result to printed. Closing the window
 * and pressing Close both end in Screens::destroy.
 */
#include "Examsave.h"
#include "AnswerFile.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/LinePrinting.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
// Returns entry n of any indexable table in capitals, or an empty string when n is negative or not
// below the table's size: with three names, n 1 gives the second name uppercased and n 3 gives
// empty.
QString upperEntry(const auto& table, int n) {
    return n >= 0 && n < int(table.size()) ? table[std::size_t(n)].toUpper() : QString();
}
}

Examsave::Examsave() {
    addPanel(2);
    lblTestid = addLabel(QStringLiteral("lblTestid"), QString(), QRect(88, 96, 313, 28), 12.75, true, 0xFFFFFF,
                         Qt::AlignCenter);
    // Places a 120 by 20 caption centred under a button and 2 pixels below it: for save1,
    // center().x() is 149 and bottom() is 209, so the caption lands at (89, 211).
    auto caption = [this](const QString& name, const QString& text, const QRect& button) {
        return addLabel(name, text, QRect(button.center().x() - 60, button.bottom() + 2, 120, 20), 8.25, false,
                        S.Color6, Qt::AlignCenter);
    };
    const QRect save1(120, 150, 60, 60), save2(363, 150, 60, 60), print1(120, 248, 60, 60), print2(363, 248, 60, 60);
    lblSave = caption(QStringLiteral("lblSave"), QStringLiteral("Save Part 1"), save1);
    // imgSave2 reuses the "imgSave" name and imgPrint2 reuses "imgPrint", so the two buttons of
    // each pair look alike and only their captions tell Part 1 from Part 2.
    imgSave = addDarkButton(QStringLiteral("imgSave"), QStringLiteral("imgSave"), save1, lblSave);
    lblSave2 = caption(QStringLiteral("lblSave2"), QStringLiteral("Save Part 2"), save2);
    imgSave2 = addDarkButton(QStringLiteral("imgSave2"), QStringLiteral("imgSave"), save2, lblSave2);
    lblPrint = caption(QStringLiteral("lblPrint"), QStringLiteral("Print Part 1"), print1);
    imgPrint = addDarkButton(QStringLiteral("imgPrint"), QStringLiteral("imgPrint"), print1, lblPrint);
    lblPrint2 = caption(QStringLiteral("lblPrint2"), QStringLiteral("Print Part 2"), print2);
    imgPrint2 = addDarkButton(QStringLiteral("imgPrint2"), QStringLiteral("imgPrint"), print2, lblPrint2);
    addClose();
    connect(imgSave, &PictureButton::mouseUp, this, &Examsave::SavetheAcomp);
    connect(imgSave2, &PictureButton::mouseUp, this, &Examsave::SavetheBcomp);
    connect(imgPrint, &PictureButton::mouseUp, this, &Examsave::imgPrint_MouseUp);
    connect(imgPrint2, &PictureButton::mouseUp, this, &Examsave::imgPrint2_MouseUp);
    connect(Quit, &PictureButton::mouseUp, this, &Examsave::Quit_MouseUp);
    // One button lit at a time: the pointer can come onto a button without
    // passing over the background (when a dialog above it closes).
    const QList<PictureButton*> buttons{imgSave, imgSave2, imgPrint, imgPrint2, Quit};
    for (PictureButton* b : buttons)
        connect(b, &PictureButton::mouseMove, this, [b, buttons] {
            // The lambda keeps its own copy of the button list, so it does not depend on the
            // constructor's local list once the constructor has returned.
            for (PictureButton* other : buttons)
                if (other != b && other->look() != PictureButton::Normal) other->reset();
        });
    setWayOut({Quit});
}

void Examsave::Form_Load() {
    InicializarMatriz();
    Buttonsoff();
    Labelsoff();
    panelPictures();
    headLabels[0]->setText(upperEntry(S.Modename, S.Mode));
    headLabels[1]->setText(upperEntry(S.Papername, S.Paper));
    lblSave->setText(QStringLiteral("Save Part 1"));
    lblSave2->setText(QStringLiteral("Save Part 2"));
    lblPrint->setText(QStringLiteral("Print Part 1"));
    lblPrint2->setText(QStringLiteral("Print Part 2"));
    // toInt() drops leading zeros and yields 0 for a Level that is not a number, so "07" shows
    // "Test paper 7".
    lblTestid->setText(QStringLiteral("Test paper ") + QString::number(S.Level.toInt()));
}

void Examsave::Buttonsoff() {
    for (PictureButton* b : {imgSave.data(), imgSave2.data(), imgPrint.data(), imgPrint2.data(), Quit})
        if (b) b->reset();
}

void Examsave::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    if (lblQuit) setForeColor(lblQuit, S.Labelcolor);
}

// The letter goes out under the task heading the letter editor last set.
void Examsave::SavetheAcomp() {
    saveAnswer(this, AnswerLayout::Letter, S.Letterhead, S.Lettertext, S.Studentname);
}

void Examsave::SavetheBcomp() {
    saveAnswer(this, AnswerLayout::Composition, S.Comptasktitle, S.Comptext, S.Studentname);
}

void Examsave::imgPrint_MouseUp() {
    BusyPointer busy(this);
    printed(Printletter());
}

void Examsave::imgPrint2_MouseUp() {
    BusyPointer busy(this);
    printed(Printcomp());
}

// A printer that fails is told as elsewhere in the program, over this dialog,
// which stays open.
void Examsave::printed(bool ok) {
    // The print has ended, and the pointer has gone on: no button stays lit.
    Buttonsoff();
    if (ok) return;
    beep();
    showError(QStringLiteral("Printing error. You may need to reconfigure your printer."), true);
}

void Examsave::Quit_MouseUp() { Screens::destroy(this); }

void Examsave::closeEvent(QCloseEvent* e) {
    // The window system's close is refused, so the screen is taken down by Screens::destroy in the
    // same way as through the Close button.
    e->ignore();
    Quit_MouseUp();
}
