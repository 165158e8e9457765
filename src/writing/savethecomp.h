#pragma once
// The save question an editor's Exit asks when its answer has changed since
// it was last saved: "Save" or "Exit without saving". Dark look, fixed size,
// modeless. It is bound to the editor whose Exit showed it and acts on that
// editor only, whatever other screens have changed meanwhile; it goes when
// that editor goes.
#include "core/Screen.h"

#include <QPointer>

class PictureButton;
class QLabel;
class WritingEditor;

class savethecomp : public Screen {
    Q_OBJECT
public:
    savethecomp();
    void Form_Load() override;
    void Buttonsoff() override;

    void bindTo(WritingEditor* editor) { editor_ = editor; }
    WritingEditor* editor() const { return editor_; }

    void Yes();
    void No();

    QPointer<QLabel> lblSavecomp, lblSave, lblQuit, lblTaken;
    QPointer<PictureButton> Save, Quit;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QPointer<WritingEditor> editor_;
};
