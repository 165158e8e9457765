#pragma once
// The question paper of Part 2 of a Writing test: the composition topics of
// the test as a rich-text page, with Write (the composition editor), Print
// topics (the selection, or the whole paper) and Close (back to the section
// menu). The section menu opens it until the editor has been opened once.
#include "WritingScreen.h"
#include "core/Roads.h"

#include <QPointer>

class PictureButton;
class QLabel;
class RichTextBox;

class seecomptitlex : public WritingScreen, public RoadKeeper {
    Q_OBJECT
public:
    seecomptitlex();
    void Form_Load() override;
    void Buttonsoff() override;
    void Hidebuttons();
    void Showcompositiontitle();

    void Writenow_MouseUp();
    void Printlist_MouseUp();
    void Quit_MouseUp();

    bool loadFailed() const { return loadFailed_; }

    QPointer<QLabel> lblTopic;
    QPointer<RichTextBox> RichTextBox1;
    QPointer<PictureButton> Writenow, Printlist, Quit;
    QPointer<QLabel> lblWritenow, lblPrintlist, lblQuit;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool loadFailed_ = false;
};
