#pragma once
// What the practice screen and the review of a sentence series share: the
// heading plates with their shadows and logo, the exercise line, the dotted
// rows, the answer box, the row of picture buttons along the bottom, Enter
// from any control, and the way back to the chooser.
#include "core/Roads.h"
#include "core/Screen.h"

#include <QPointer>

class PictureButton;
class QLabel;
class QLineEdit;

class SentenceFrame : public Screen, public RoadKeeper {
    Q_OBJECT
public:
    // Back to the type's chooser, opened afresh; this screen goes.
    void Doquit();

    QPointer<QLabel> lblHead1, lblHead2, lblHead3, imgHead1, imgHead2, imgHead3;
    QPointer<QLabel> imgHeadshadow1, imgHeadshadow2, imgHeadshadow3, logo;
    QPointer<QLabel> lblExid;
    QPointer<QLineEdit> Text1;

protected:
    // Builds the heading block and the exercise line of the type (8 or 10).
    explicit SentenceFrame(int extype);

    // Replaces the screen of the name, when one is open, by a fresh one and shows it.
    static void openAfresh(const QString& name);

    // A row of dots across the screen at y (design pixels); its text is set at load.
    QLabel* addDotRow(const QString& name, int y);
    // Shown as typed: sentences and answers never read as markup.
    static QLabel* plain(QLabel* l);
    // Text1 at y, in the screen's font.
    QLineEdit* addAnswerBox(int y);
    // A picture button of the bottom row at x with its caption below it.
    PictureButton* addRowButton(const QString& name, const QString& captionName, const QString& caption,
                                const QString& holder, const QString& picture, int x, QPointer<QLabel>& captionOut);
    // Enter on any control built so far comes to enterPressed().
    void passEnterToScreen();

    // The heading's plates, shadows and logo, its captions in dark blue.
    void showHeadingPictures();

    // What Enter does; a failure only beeps.
    virtual void enterPressed() = 0;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    int extype_;
};
