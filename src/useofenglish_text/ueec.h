#pragma once
// Error correction: a passage of up to fifteen numbered lines from a plain
// text file. For each line the student types the one word too many, or ticks
// the line as correct. Marked by uecheck.
#include "UeTextScreen.h"
#include "core/RecordFile.h"

class QCheckBox;

class ueec : public UeTextScreen {
    Q_OBJECT
public:
    ueec();

    void Showanswers() override;
    void Showscore() override;
    void Hideanswers() override;
    void Showoldanswers() override;
    void Showerrors() override;
    void Hideerrors() override;
    void Disableanswers() override {}   // the boxes and ticks stay usable
    void Docheck() override;
    void Lockanswers();

    // Tick box k set or cleared, by the student or by code.
    void Tickline(int k, bool ticked);

    QList<QPointer<QLineEdit>> boxes;        // Text1..Text15, the extra word
    QList<QPointer<QCheckBox>> ticks;        // Check1..Check15, the line is correct
    QList<QPointer<QLabel>> lines;           // lbl1..lbl15
    QList<QPointer<QLabel>> wrongMarks;      // Image1..Image15
    QList<QPointer<QLineEdit>> keyBoxes;     // Text16..Text30
    QList<QPointer<QLabel>> tickPictures;    // Image16..Image30
    QPointer<QLabel> Label16, lblSeecorrect;

protected:
    QList<QWidget*> answerControls() const override;
    void runLoadSteps() override;
    QString instruction() const override;
    QString readRecord() override { return {}; }
    void loadContent() override {}
    void showEvent(QShowEvent* e) override;

private:
    void Getanswers();
    void Checkcomplete();
    void Geterrors();
    void Clearscreen();

    RecError rec_;
    bool noFileName_ = false;   // the error screen is due once this screen is up
};
