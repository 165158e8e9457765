#pragma once
// The subjects of one composition type (Narrative to Prescribed texts), one
// at a time: Next and Back step through positions 1 to 10, the list prints,
// and "Write the composition now" opens the editor on the subject shown.
//
// The screen keeps its type, its subjects and its position: other screens
// may change the shared task state while it is open, so it sets that state
// again just before it opens the editor.
#include "SteppingScreen.h"
#include "core/Roads.h"

#include <QPointer>
#include <array>

class PictureButton;
class QLabel;

class seecomptitle : public SteppingScreen, public RoadKeeper {
    Q_OBJECT
public:
    seecomptitle();
    void Form_Load() override;
    void Buttonsoff() override;
    void Hidebuttons();

    void Readtitles();
    void Cleartitles();
    void Showcompositiontitle();
    void Printonetitle(const QString& title, const QString& note);
    void Playclick();

    void Following_MouseUp();
    void Previousq_MouseUp();
    void Printlist_MouseUp();
    void Writenow_MouseUp();
    void Help_MouseUp();
    void Quit_MouseUp();

    int position() const { return pos_; }
    QString comptype() const { return comptype_; }

    QPointer<QLabel> lblInstruction1, lblInstruction2, lblInstruction3;
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5, Label6, lblTopicno;
    QPointer<PictureButton> Following, Previousq, Printlist, Writenow, Help, Quit;
    QPointer<QLabel> lblFollowing, lblPrevious, lblPrintlist, lblWritenow, lblHelp, lblQuit;

protected:
    void showLoadError() override;
    void closeEvent(QCloseEvent* e) override;

private:
    int pos_ = 1;
    int comptask_ = 0;
    QString comptype_;
    std::array<QString, 11> titles_{}, notes_{};
};
