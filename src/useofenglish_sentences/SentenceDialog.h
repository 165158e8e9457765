#pragma once
// What the verdict and the final score of a sentence series share: the
// practice screen that opened the dialog, held without keeping it alive, and
// Enter and Escape reaching the dialog's own keys whichever control has the
// focus, but for Enter on a button that shows its focus ring.
#include "core/ResultDialog.h"

#include <QPointer>
#include <initializer_list>

class SentencePracticeView;

class SentenceDialog : public ResultDialog {
    Q_OBJECT
protected:
    // Takes over the practice screen handed to openOver().
    explicit SentenceDialog(QSize designSize);

    // Replaces any dialog of the name by a fresh one over the practice screen
    // and shows it modal without waiting: the screen may be gone before it closes.
    static void openOver(const QString& name, SentencePracticeView* from);

    // The practice screen, or nullptr once it is gone.
    SentencePracticeView* view() const { return viewObject_ ? view_ : nullptr; }

    // A key press of one of the keys.
    static bool isKey(const QEvent* event, std::initializer_list<int> keys);
    // Sends Enter and Escape on every control built so far to keyPressEvent
    // (Enter on a button reached with the keyboard stays the button's).
    void passKeysToDialog();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> viewObject_;
    SentencePracticeView* view_ = nullptr;
};
