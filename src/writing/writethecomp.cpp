/*
 * Builds the question side of the composition editor and fills it for practice or a test; it also
 * reads a leading number from text. In practice, the subject, note and word line come from
 * S.Titles and S.Titlenotes at S.Recno. In a test, the question paper loads from S.Comprtf and a
 * topic-number box asks which composition is being answered. showByMode switches between the two
 * widget sets, Getcomposition copies the boxes back into S, and the saved-heading, text and print
 * overrides read that state for the WritingEditor base.
 */
#include "writethecomp.h"

#include "core/Colors.h"
#include "core/LinePrinting.h"
#include "core/RecordFile.h"
#include "core/SharedState.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {
// The topic-number box of a test, where the focus stands as the composition
// opens: a small box beside a large one, so its focus is drawn as a frame in
// the highlight colour, plain to a student who starts typing.
class TopicNumberBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // Paints the normal box first, then, only while it has focus, a 3-pixel frame in the highlight
    // colour. The 1.5-pixel inset keeps the whole pen width inside the widget.
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};
}   // namespace

// Reads the digits at the start of the trimmed text and stops at the first non-digit, so empty
// text or text starting with a letter gives 0. Results are capped at 32767. For example, " 03 B"
// gives 3, and "40000" reaches 40000 on its fifth digit and returns 32767.
int leadingNumber(const QString& text) {
    const QString t = Trim(text);
    int n = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
        if (n > 32767) return 32767;
    }
    return n;
}

writethecomp::writethecomp() {
    // Practice: the subject on an empty panel that shows the window's own
    // background. Test: the question paper.
    Label1 = addLabel(QStringLiteral("Label1"), QString(), QRect(8, 40, 302, 298));
    Label2 = addLabel(QStringLiteral("Label2"), QString(), QRect(16, 48, 286, 168), 10, false, 0xFFFFFF,
                      Qt::AlignLeft | Qt::AlignTop);
    Label3 = addLabel(QStringLiteral("Label3"), QString(), QRect(16, 220, 286, 68), 10, true, 0xFFFFFF,
                      Qt::AlignLeft | Qt::AlignTop);
    Label4 = addLabel(QStringLiteral("Label4"), QString(), QRect(16, 292, 286, 40), 9, false, 0xDEBFA9,
                      Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {Label2.data(), Label3.data(), Label4.data()}) l->setTextFormat(Qt::PlainText);
    RichTextBox1 = new RichTextBox(this);
    prepareControl(RichTextBox1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(8, 40, 302, 298);
    RichTextBox1->setReadOnly(true);
    watchBackground(RichTextBox1);
    // The dots are whatever S.Dots holds when the editor is built.
    Label5 = addLabel(QStringLiteral("Label5"), S.Dots, QRect(8, 340, 302, 16), 8, false, 0xFFFFFF);
    Label5->setWordWrap(false);
    Label5->setTextFormat(Qt::PlainText);
    lblPaper = addLabel(QStringLiteral("lblPaper"), QString(), QRect(8, 358, 302, 22), 9.75, true, 0xFFFFFF);
    lblPaper->setTextFormat(Qt::PlainText);
    lblTitle = addLabel(QStringLiteral("lblTitle"), QString(), QRect(8, 384, 240, 40), 9, true, 0xFFFFFF);
    txtTitle = new TopicNumberBox(this);
    prepareControl(txtTitle, QStringLiteral("txtTitle"));
    txtTitle->setGeometry(252, 392, 58, 24);
    txtTitle->setFont(screenFont(10));
    addAnswerSide(QRect(318, 40, 314, 20), QRect(318, 62, 314, 302), QRect(318, 372, 180, 24),
                  QRect(500, 372, 132, 24));
    addButtonRow();
}

void writethecomp::showByMode(bool test) {
    WritingEditor::showByMode(test);
    // The base call runs first. The practice labels then show only outside a test, and the paper,
    // heading and topic box only in a test.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                       static_cast<QWidget*>(Label4)})
        w->setVisible(!test);
    for (QWidget* w : {static_cast<QWidget*>(RichTextBox1), static_cast<QWidget*>(lblPaper),
                       static_cast<QWidget*>(lblTitle), static_cast<QWidget*>(txtTitle)})
        w->setVisible(test);
}

void writethecomp::showTask() {
    // The paper loads only on a test that is not practice; every other case fills the practice
    // labels.
    if (!S.Practice && S.Testing) {
        // The question paper that cannot be read leaves the editor usable:
        // the student can still write, and Exit still returns.
        if (!RichTextBox1->LoadFile(S.Comprtf)) {
            beep();
            RichTextBox1->setPlainText(QStringLiteral("ERROR - NO TEXT"));
        }
    } else {
        Label2->setText(tableEntry(S.Titles, S.Recno));
        Label3->setText(tableEntry(S.Titlenotes, S.Recno));
        Label4->setText(QStringLiteral("(Your answer should be between 120 and 180 words.)"));
    }
    Closefile();
    lblTitle->setText(QStringLiteral("Write the number of the composition:"));
}

void writethecomp::fillBoxesForTest() {
    // For level "03" the heading is "Test paper 3 B   Topic number: ", and Getcomposition adds the
    // number the student typed.
    S.Comphead = QStringLiteral("Test paper ") + QString::number(leadingNumber(S.Level)) +
                 QStringLiteral(" B   Topic number: ");
    lblPaper->setText(S.Comphead);
    setAnswerBox(S.Comptext);
    setBox(txtTitle, S.Topicnumber);
    setBox(txtName, S.Studentname);
    // Filling the boxes from saved state clears the new-composition flag.
    S.Newcomp = false;
}

// On the test road, the saved heading is the paper line plus the typed topic number. In practice,
// it is the subject and note joined by a space.
void writethecomp::Getcomposition() {
    S.Studentname = txtName->text();
    if (onTestRoad()) {
        S.Topicnumber = txtTitle->text();
        S.Comptasktitle = lblPaper->text() + S.Topicnumber;
    } else {
        S.Comptasktitle = Label2->text() + QStringLiteral(" ") + Label3->text();
    }
    S.Comptext = answerText();
}

QString writethecomp::savedHeading() const { return S.Comptasktitle; }
QString writethecomp::savedText() const { return S.Comptext; }
bool writethecomp::printAnswer() { return Printcomp(); }
void writethecomp::clearNewFlag() { S.Newcomp = false; }

// In a test the number of the composition chosen comes before the answer.
QWidget* writethecomp::firstAnswerBox() const {
    if (onTestRoad()) return txtTitle;
    return WritingEditor::firstAnswerBox();
}
