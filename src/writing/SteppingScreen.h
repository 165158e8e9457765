#pragma once
// A writing screen that shows one of a numbered run of items at a time
// (samples, subjects), stepped through with a Previous and a Next arrow, and
// left with Exit or Close at the bottom right. An arrow at the end of the run
// is dead: it takes no roll or down look. A screen whose items fail to load
// takes its load-error path and stays usable for its way out.
#include "WritingScreen.h"

#include <QPointer>
#include <functional>

class SteppingScreen : public WritingScreen {
    Q_OBJECT
public:
    bool loadFailed() const { return loadFailed_; }

protected:
    // The button at the bottom right that leaves the screen, with its caption.
    PictureButton* addQuitButton(const QString& caption);
    // The arrows; position() tells which of the items 1..last is shown.
    void watchArrows(PictureButton* previous, PictureButton* next, int last, std::function<int()> position);

    // Runs a load step; whatever fails in it takes the load-error path.
    void loadGuarded(const std::function<void()>& step);
    // The load-error path: the screen is marked as failed and beeps, then
    // shows the failure its own way.
    void Loaderror();
    virtual void showLoadError() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool arrowAtBound(QObject* arrow) const;

    bool loadFailed_ = false;
    QPointer<PictureButton> previous_, next_;
    int last_ = 1;
    std::function<int()> position_;
};
