#pragma once
// The level and exercise menu of the sentence exercises, opened over the
// exercise-type menu: uescchoice for Sentence Conversion (type 8) and
// uewbchoice for Word Formation (type 10). One design; the twins differ only
// in their type, caption and a few positions (Variant). An exercise label
// loads the series and, once the first question is drawn, gives way to the
// exercise screen; every failure leaves the menu open.
#include "core/Roads.h"
#include "core/Screen.h"

#include <QPointer>
#include <array>

class QLabel;
class MenuLabel;
class PictureButton;

class SentenceChooser : public Screen, public RoadKeeper {
    Q_OBJECT
public:
    explicit SentenceChooser(int extype);
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Levelsoff();
    void Showlevel(int k);
    void Exlabelsoff();
    void Showextitle();
    void Continuing();

    int extype() const { return extype_; }
    // The registered names of the twins, their exercise screens and reviews.
    static QString chooserName(int extype);

    std::array<QPointer<MenuLabel>, 4> levelLabels{};   // Label1..Label3
    std::array<QPointer<MenuLabel>, 11> exLabels{};     // lblEx1..lblEx10
    QPointer<PictureButton> Quit;
    QPointer<QLabel> lblQuit;

protected:

private:
    void levelLabel_Click(int k);
    void exLabel_Click(int k);
    void exLabel_MouseMove(int k);
    void Quit_MouseUp();

    int extype_;
    std::array<QPointer<QLabel>, 3> plates{}, shadows{}, heads{};
    QPointer<QLabel> Image1, lblSelect1, dots;
};
