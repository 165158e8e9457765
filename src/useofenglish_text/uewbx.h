#pragma once
// Word formation in a text, a section of the Use of English test paper only:
// a passage with ten numbered gaps; beside each box the word given, from
// which the student forms the word that completes the gap. Marked silently by
// uecheck when the student leaves.
#include "UeTextScreen.h"
#include "core/RecordFile.h"

class uewbx : public UeTextScreen {
    Q_OBJECT
public:
    uewbx();

    void Showanswers() override;
    void Showscore() override;
    void Hideanswers() override;
    void Showoldanswers() override;
    void Showerrors() override;
    void Hideerrors() override;
    void Disableanswers() override;
    void Lockanswers();
    void Setbuttonsintest() override { hideCheck(); }
    void Docheck() override;

    QList<QPointer<QLabel>> rowLabels;       // Label1..Label10: "k." and the word given
    QList<QPointer<QLineEdit>> boxes;        // Text1..Text10
    QList<QPointer<QLineEdit>> keyBoxes;     // Text11..Text20
    QList<QPointer<QLabel>> wrongMarks;      // Image1..Image10

protected:
    QList<QWidget*> answerControls() const override;
    void runLoadSteps() override;
    QString instruction() const override;
    QString readRecord() override { return {}; }
    void loadContent() override {}

private:
    void Getanswers();
    void Geterrors();

    RecWordText rec_;
};
