/*
 * Builds the letter editor on the shared WritingEditor frame and keeps its text in the shared
 * state S. showTask composes the task title from the title and note tables at record S.Recno and
 * stores it in S. Getcomposition reads the name, title and answer back into S, and
 * fillBoxesForTest refills the boxes from S in a test. The hidden label carries the title from
 * showTask to Getcomposition.
 */
#include "writetheleta.h"

#include "core/LinePrinting.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/PageView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

writetheleta::writetheleta() {
    txtInstruction = new QPlainTextEdit(this);
    prepareControl(txtInstruction, QStringLiteral("txtInstruction"));
    // Five lines of the 9-point text: the longest task, its note and the
    // instruction after them show whole without scrolling.
    txtInstruction->setGeometry(8, 38, 624, 84);
    txtInstruction->setReadOnly(true);
    txtInstruction->setFont(screenFont(9));
    // Never shown: it only holds the title so that Getcomposition can read it back into
    // S.Lettertitle.
    lblPartAtitle = addLabel(QStringLiteral("lblPartAtitle"), QString(), QRect(8, 40, 10, 10));
    lblPartAtitle->setTextFormat(Qt::PlainText);
    lblPartAtitle->hide();
    WebBrowser1 = new PageView(this);
    prepareControl(WebBrowser1, QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(8, 128, 302, 304);
    addAnswerSide(QRect(318, 126, 314, 20), QRect(318, 148, 314, 216), QRect(318, 372, 180, 24),
                  QRect(500, 372, 132, 24));
    addButtonRow();
}

void writetheleta::showTask() {
    const int r = S.Recno;
    // The title and its note are joined by one space, both taken at the same record.
    S.Lettertitle = tableEntry(S.Titles, r) + QStringLiteral(" ") + tableEntry(S.Titlenotes, r);
    S.Letterhead = S.Lettertitle;
    lblPartAtitle->setText(S.Lettertitle);
    txtInstruction->setPlainText(
        S.Lettertitle +
        QStringLiteral(" Do not include any addresses.  (Your answer should be between 120 and 180 words.)"));
    WebBrowser1->Navigate(S.Letterhtm);
    lblName->setText(QStringLiteral("Write your name here."));
    lblComposition->setText(QStringLiteral("Write the composition here."));
    S.Comptask = 1;
}

void writetheleta::fillBoxesForTest() {
    S.Newletter = false;
    setAnswerBox(S.Lettertext);
    setBox(txtName, S.Studentname);
}

void writetheleta::Getcomposition() {
    S.Studentname = txtName->text();
    S.Lettertitle = lblPartAtitle->text();
    S.Lettertext = answerText();
}

QString writetheleta::savedHeading() const { return S.Lettertitle; }
QString writetheleta::savedText() const { return S.Lettertext; }
bool writetheleta::printAnswer() { return Printletter(); }
void writetheleta::clearNewFlag() { S.Newletter = false; }

void writetheleta::leftInTest() {
    // If a screen named showleta is open it is destroyed; with none open nothing happens.
    if (Screen* task = Screens::find(QStringLiteral("showleta"))) Screens::destroy(task);
}
