#pragma once
// Headings: a reading text in numbered sections and a list of four to eight
// headings under the letters A to H, in one of twelve fixed orders; one
// letter box per section (at most seven). The record holds the headings in
// section order, so the key follows from the order drawn. A record whose Key
// is "*" has one heading too many. Practice checks with rchecheck; a test
// paper marks the section with rc2check on leaving.
#include "ReadingScreen.h"
#include "core/RecordFile.h"

#include <array>

class rche : public ReadingScreen {
    Q_OBJECT
public:
    rche();
    void Form_Load() override;

    void Showanswers() override;
    void Docheck() override;

    // Reorders h[1]..h[n] (n = Numquestions) by a drawn row of the fixed
    // orders and builds Rchekey, in lower case.
    void Scrambleanswers(std::array<QString, 9>& h);
    // The heading list, the boxes beyond the last section hidden, and in a
    // test the kept answers back.
    void Showquestions();

    QPointer<QLabel> alabel, blabel, clabel, dlabel, elabel, flabel, glabel, hlabel;

protected:
    void runLoadSteps() override;
    QString instruction() const override;
    QString readRecord() override;
    void loadContent() override;
    void collectAnswers() override;

private:
    QList<QPointer<QLabel>> headingLabels() const;
    void hideRow4();
    RecText rec_;
};
