#pragma once
// MC cloze: a passage with up to fifteen numbered gaps and, beside it, one
// drop-down list per gap holding the gap's three or four options in an order
// drawn afresh each time the screen is created. Marked by uecheck.
#include "UeTextScreen.h"
#include "core/RecordFile.h"

class QComboBox;

class ueca : public UeTextScreen {
    Q_OBJECT
public:
    ueca();

    void Showanswers() override;
    void Showscore() override;
    void Hideanswers() override;
    void Showoldanswers() override;
    void Showerrors() override;
    void Hideerrors() override;
    void Disableanswers() override { Showanswers(); }
    void Docheck() override;

    // A choice in list k (1..15): the chosen option becomes the gap's answer.
    void Comboanswer(int k, int index);

    QList<QPointer<QLabel>> rowLabels;       // Label1..Label15
    QList<QPointer<QComboBox>> combos;       // Combo1..Combo15
    QList<QPointer<QLabel>> wrongMarks;      // Image1..Image15
    QList<QPointer<QLineEdit>> keyBoxes;     // Text1..Text15
    QPointer<QLabel> Label16;

protected:
    QList<QWidget*> answerControls() const override;
    void runLoadSteps() override;
    QString instruction() const override;
    QString readRecord() override { return {}; }
    void loadContent() override {}

private:
    void Getanswers();
    void Geterrors();
    void Blankcombotexts();
    void Seterrorpictures();
    void Scramble(int k);

    RecCloze rec_;
};
