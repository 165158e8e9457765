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
    txtInstruction->setGeometry(8, 38, 624, 68);
    txtInstruction->setReadOnly(true);
    txtInstruction->setFont(screenFont(9));
    lblPartAtitle = addLabel(QStringLiteral("lblPartAtitle"), QString(), QRect(8, 40, 10, 10));
    lblPartAtitle->setTextFormat(Qt::PlainText);
    lblPartAtitle->hide();
    WebBrowser1 = new PageView(this);
    prepareControl(WebBrowser1, QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(8, 112, 302, 320);
    addAnswerSide(QRect(318, 110, 314, 20), QRect(318, 132, 314, 232), QRect(318, 372, 180, 24),
                  QRect(500, 372, 132, 24));
    addButtonRow();
}

void writetheleta::showTask() {
    const int r = S.Recno;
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
    if (Screen* task = Screens::find(QStringLiteral("showleta"))) Screens::destroy(task);
}
