#pragma once
// The save question an editor's Exit asks when its answer has changed since
// it was last saved: "Save" or "Exit without saving". Dark look, fixed size,
// modeless. "Exit program" asks it too, before the program ends. It is
// bound to the editor whose Exit showed it and acts on that editor only,
// whatever other screens have changed meanwhile; it goes when that editor
// goes.
#include "core/Screen.h"

#include <QPointer>
#include <functional>

class PictureButton;
class QLabel;
class WritingEditor;

class savethecomp : public Screen {
    Q_OBJECT
public:
    savethecomp();
    void Form_Load() override;
    void Buttonsoff() override;

    // `settled` runs once the answer is saved or let go by this question's
    // buttons; `kept` runs instead when the text stays unsaved: a cancelled
    // or failed save, the question closed, or asked again for another
    // reason (bound anew, or given way to another editor's question). For
    // those two the caller gets the `kept` of whoever waited before, to run
    // once the question asked now is shown.
    [[nodiscard]] std::function<void()> bindTo(WritingEditor* editor, std::function<void()> settled = {},
                                               std::function<void()> kept = {});
    WritingEditor* editor() const { return editor_; }
    // The question gives way before it is destroyed unanswered.
    [[nodiscard]] std::function<void()> giveUp();

    void Yes();
    void No();

    QPointer<QLabel> lblSavecomp, lblSave, lblQuit, lblTaken;
    QPointer<PictureButton> Save, Quit;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QPointer<WritingEditor> editor_;
    std::function<void()> settled_;
    std::function<void()> kept_;
};
