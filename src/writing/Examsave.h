#pragma once
// Saving and printing the two answers of a Writing test, modal over the
// section menu: Save Part 1 (the letter), Save Part 2 (the composition),
// Print Part 1, Print Part 2 and Close. It works only on what the editors
// left in the shared writing strings and changes none of them.
#include "testpapers/TestMenu.h"

#include <QPointer>

class Examsave : public TestMenu {
    Q_OBJECT
public:
    Examsave();
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;

    void SavetheAcomp();
    void SavetheBcomp();
    void imgPrint_MouseUp();
    void imgPrint2_MouseUp();
    void Quit_MouseUp();

    QPointer<QLabel> lblTestid, lblSave, lblSave2, lblPrint, lblPrint2;
    QPointer<PictureButton> imgSave, imgSave2, imgPrint, imgPrint2;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void printed(bool ok);
};
