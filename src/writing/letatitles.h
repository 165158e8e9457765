#pragma once
// The letter topics: "Topic 1" to "Topic 10" under "SELECT A COMPOSITION".
// The load reads the "leta" records of the writing file in file order; a
// click opens the task of that topic.
//
// The menu keeps the topics it read: other writing screens fill the same
// shared tables while it stays open, so a click puts its own topic back
// before the task screen opens.
#include "core/Roads.h"
#include "core/Screen.h"

#include <QPointer>
#include <array>

class MenuLabel;
class PictureButton;
class QLabel;

class letatitles : public Screen, public RoadKeeper {
    Q_OBJECT
public:
    letatitles();
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Showchoice();
    void Getinstructions();
    void Continuenow();

    MenuLabel* topicLabel(int k) const { return labels_[std::size_t(k)]; }

    QPointer<QLabel> Image1, lblInstruct, Label11, lblQuit;
    QPointer<QLabel> lblHead1, lblHead2, lblHead3;
    QPointer<PictureButton> Quit;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Label_MouseMove(int k);
    void Label_Click(int k);
    void Quit_MouseUp();

    std::array<MenuLabel*, 11> labels_{};
    std::array<QLabel*, 4> plates_{}, shadows_{};
    std::array<QString, 11> titles_{}, notes_{};
    QString comptype_;
    int comptask_ = 0;
};
