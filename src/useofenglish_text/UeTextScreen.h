#pragma once
// What the four Use of English text screens (MC cloze, open cloze, error
// correction, word formation in a text) share on top of the exercise frame:
// the operations their one checker calls back, the run of that checker, the
// exit of a test section, and what a failed load clears.
#include "exercise/ExerciseScreen.h"

#include <QList>
#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;

class UeTextScreen : public ExerciseScreen {
    Q_OBJECT
public:
    // What the checker calls back (the screen's own forms of them).
    virtual void Displayanswers() { Showanswers(); }
    virtual void Disableanswers() = 0;
    virtual void Showerrors() = 0;
    virtual void Hideerrors() = 0;
    // In a test the checker takes this screen's Check away (word formation only).
    virtual void Setbuttonsintest() {}

    // The open Use of English text screen of a type, as the checker reaches it.
    static UeTextScreen* ofType(int extype);

protected:
    explicit UeTextScreen(int extype);

    // The checker marks while it loads; afterMarking runs before the result
    // dialog shows (practice) or the checker goes (test). The screen's own
    // type is made current first, so that the checker calls back here.
    void runChecker(const std::function<void()>& afterMarking);
    // Exit: back to the level menu in practice; in a test, when the paper is
    // not scored and the load did not fail, the answers are marked silently
    // and the score kept, then the section menu comes back.
    void Doquit() override;
    // A failed load leaves nothing to mark: no count, no keys, no options.
    void clearMarkingState() override;

    // Pieces shared by the screens' loads.
    void headingPicturesWithLogo(const QString& logoPicture);
    void printNotOffered();                       // these screens have no Print text
    void placeButton(PictureButton* b, QLabel* caption, const QRect& button, const QRect& captionGeom);
    QLabel* addWrongMark(const QString& name, const QRect& geom);
    QLineEdit* addBox(const QString& name, const QRect& geom, double pointSize = 8.25);

    int questions_ = 0;   // items of this exercise, handed to the checker
};
