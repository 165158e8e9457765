#include "rcre.h"

#include "core/SharedState.h"
#include "platform/RichTextBox.h"

#include <QLabel>

rcre::rcre() : ReadingScreen(3) {
    // Up to four instruction lines above the text page; the removed sections,
    // the answer strip and the score line on the right.
    lblInstruction->setGeometry(8, 62, 364, 58);
    lblInstruction->setFont(screenFont(8, false));
    addReadingPage(QRect(8, 122, 360, 310));
    addSecondText(QRect(376, 40, 256, 244));
    addAnswerRows({QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                   QStringLiteral("Label5"), QStringLiteral("Answerlbl5"), QStringLiteral("Answerlbl6"),
                   QStringLiteral("Answerlbl7")},
                  QRect(376, 290, 252, 66));
    addScoreLine(QRect(376, 360, 256, 24));
}

QString rcre::instruction() const {
    // The first two lines keep their trailing blank.
    return QStringLiteral("Some sections of the following text have been removed. \n"
                          "Indicate the correct position of each section \n"
                          "by writing the appropriate letter in the box.");
}

QString rcre::readRecord() {
    rec_ = Readrcre(S.Recno);
    Closefile();
    return rec_.Textfile;
}

void rcre::loadReadingText(const QString& stem) {
    // The sections come first, so that a missing sections file stops the
    // load before the text is shown.
    loadRtf(RichTextBox2, rec_.Line[1]);
    ReadingScreen::loadReadingText(stem);
}

void rcre::loadContent() {
    QString key = rec_.Key;
    // Only a final "*" announces the extra section; anywhere else it is a key letter.
    if (key.endsWith(QLatin1Char('*'))) {
        lblInstruction->setText(lblInstruction->text() +
                                QStringLiteral("\nThere is one extra section which you do not need."));
        key.chop(1);
    }
    takeLetterKey(key);
    Hideanswers();
}
