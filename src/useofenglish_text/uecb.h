#pragma once
// Open cloze: a passage with up to fifteen numbered gaps, one box per gap for
// one word; each gap accepts up to four words. Marked by uecheck.
#include "UeTextScreen.h"
#include "core/RecordFile.h"

class uecb : public UeTextScreen {
    Q_OBJECT
public:
    uecb();

    void Showanswers() override;
    void Showscore() override;
    void Hideanswers() override;
    void Showoldanswers() override;
    void Showerrors() override;
    void Hideerrors() override;
    void Disableanswers() override;
    void Docheck() override;
    void Lockanswers();

    QList<QPointer<QLabel>> rowLabels;       // Label1..Label15
    QList<QPointer<QLineEdit>> boxes;        // Text1..Text15
    QList<QPointer<QLineEdit>> keyBoxes;     // Text16..Text30
    QList<QPointer<QLabel>> wrongMarks;      // Image1..Image15
    QPointer<QLabel> lblCorrect;

protected:
    QList<QWidget*> answerControls() const override;
    void runLoadSteps() override;
    QString instruction() const override;
    QString readRecord() override { return {}; }
    void loadContent() override {}

private:
    void Getanswers();
    void Geterrors();
    void Getdisplayanswers();

    RecCloze rec_;
};
