#pragma once
// Shared checks of the look tests: every text control inside the window, no
// caption clipped, no two text controls on top of each other. With
// EXAMTRAINER_SHOTS set to a folder, shoot() also saves what a screen shows
// there as a picture to look at.
#include <QList>
#include <QString>

class QImage;
class QWidget;
class Screen;

// Which controls count as text and which labels must hold all their text.
struct LookRules {
    // Every scroll area (plain text boxes, page views) counts as a text
    // control, not only rich-text boxes.
    bool anyScrollArea = false;
    // A label that fills its own background is a plate behind the text:
    // controls may lie on it.
    bool skipFilledLabels = false;
    // Only labels that wrap must hold all their text.
    bool wrappedLabelsOnly = false;
};

// The visible direct children that carry text or take input: picture
// buttons, line edits, text boxes and labels that show text. Pictures behind
// them may overlap them.
QList<QWidget*> textControls(QWidget* screen, const LookRules& rules = {});

// Fails the running test where a text control leaves the window, a label
// clips its text or two text controls overlap. `what` names the screen in
// the messages (left out when empty).
void checkLayout(QWidget* screen, const QString& what = {}, const LookRules& rules = {});

// Sizes the screen to its design size times `scale` and shows it.
void showScaled(Screen* screen, double scale);

// The shared state a result dialog reads after a practice exercise of seven
// questions, all keyed "A", of which the first `score` were answered right.
void markSevenAnswers(int extype, int score);

// Saves the widget as it looks, or an image, as `name`.png in the folder
// EXAMTRAINER_SHOTS names; nothing when it is not set.
void shoot(QWidget* widget, const QString& name);
void shoot(const QImage& image, const QString& name);
