#include "SentenceDialog.h"
#include "SentencePracticeView.h"

#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"

#include <QKeyEvent>

namespace {
// The practice screen that is opening a dialog, handed to its constructor.
SentencePracticeView* pendingView = nullptr;
}   // namespace

SentenceDialog::SentenceDialog(QSize designSize) : ResultDialog(designSize) {
    view_ = pendingView;
    viewObject_ = dynamic_cast<QObject*>(pendingView);
    pendingView = nullptr;
}

void SentenceDialog::openOver(const QString& name, SentencePracticeView* from) {
    if (Screen* old = Screens::find(name)) Screens::destroy(old);
    pendingView = from;
    Screen* d = Screens::get(name);
    pendingView = nullptr;
    if (d && Screens::find(name) == d) d->openModal();
}

bool SentenceDialog::isKey(const QEvent* event, std::initializer_list<int> keys) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    for (int k : keys)
        if (k == key) return true;
    return false;
}

void SentenceDialog::passKeysToDialog() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool SentenceDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter and Escape mean the dialog's keys, whichever control has the
    // focus; only a button the student reached with the keyboard takes Enter.
    if (isKey(event, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) && !PictureButton::takesKey(watched, event)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return ResultDialog::eventFilter(watched, event);
}
