#pragma once
// The letter task: the numbered instruction and the task page, with Print,
// Help (practice only), "Write the composition now" and Close. In a test it
// is the first stop of Part 1.
//
// The screen keeps the topic it was opened for (number, type, task text and
// note, task files): other screens may change the shared task state while it
// is open (the samples road of the help does), so it sets that state again
// just before it opens the editor.
#include "WritingScreen.h"
#include "core/Roads.h"

#include <QPointer>

class PageView;
class PictureButton;
class QLabel;
class RichTextBox;

class showleta : public WritingScreen, public RoadKeeper {
    Q_OBJECT
public:
    showleta();
    void Form_Load() override;
    void Buttonsoff() override;
    void Hidebuttons();

    void Help_MouseUp();
    void imgPrintout_MouseUp();
    void imgWritenow_MouseUp();
    void Quit_MouseUp();

    bool loadFailed() const { return loadFailed_; }

    QPointer<QLabel> lblInstruction;
    QPointer<PageView> WebBrowser1;
    QPointer<RichTextBox> RichTextBox1;
    QPointer<PictureButton> Help, imgPrintout, imgWritenow, Quit;
    QPointer<QLabel> lblHelp, lblPrint, lblWrite, lblQuit;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Loaderror();

    bool loadFailed_ = false;
    // The topic as it stood when the screen was opened.
    int recno_ = 0;
    int comptask_ = 0;
    QString level_, comptype_, letterfile_, title_, note_, letterhtm_, letterrtf_;
};

// The instruction text for topic number `level` ("03") and the letter
// instruction: from 430 characters on it starts at the top, shorter ones two
// lines lower.
QString letterInstructionCaption(const QString& level, const QString& letterinstruction);
