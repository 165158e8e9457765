#include "rcmc.h"

#include "core/SharedState.h"
#include "platform/RichTextBox.h"

rcmc::rcmc() : ReadingScreen(2) {
    // The text page large on the left; the questions, the answer strip and the
    // score line on the right.
    addReadingPage(QRect(8, 102, 360, 330));
    addSecondText(QRect(376, 40, 256, 244));
    addAnswerRows({QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                   QStringLiteral("Label5"), QStringLiteral("Answerlbl5"), QStringLiteral("Answerlbl6"),
                   QStringLiteral("Answerlbl7")},
                  QRect(376, 290, 252, 66));
    addScoreLine(QRect(376, 360, 256, 24));
}

QString rcmc::instruction() const { return QStringLiteral("Choose the best answer for each question."); }

QString rcmc::readRecord() {
    rec_ = Readrcmc(S.Recno);
    Closefile();
    return rec_.Textfile;
}

void rcmc::loadContent() {
    loadRtf(RichTextBox2, rec_.Line[1]);
    Hideanswers();
    takeLetterKey(rec_.Key);
}
