#include "savethecomp.h"
#include "WritingEditor.h"

#include "core/Colors.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <utility>

namespace {
constexpr std::uint32_t captionColor = 0xDEBFA9;
}

savethecomp::savethecomp() : Screen(QSize(400, 190)) {
    // The question stays with the editor that asked it.
    setBelongsToOpener(true);
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
    setFixedSize(designSize());
    lblSavecomp = addLabel(QStringLiteral("lblSavecomp"), QString(), QRect(20, 22, 360, 40), 11, true, 0xFFFFFF,
                           Qt::AlignCenter);
    lblSave = addLabel(QStringLiteral("lblSave"), QString(), QRect(108, 92, 80, 44), 9.75, false, captionColor);
    Save = addButton(QStringLiteral("Save"), QRect(56, 90, 46, 46), lblSave, captionColor);
    Save->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgSave"), QStringLiteral("imgSaveroll"),
                      QStringLiteral("imgSavedown"));
    lblQuit = addLabel(QStringLiteral("lblQuit"), QString(), QRect(262, 92, 124, 44), 9.75, false, captionColor);
    Quit = addButton(QStringLiteral("Quit"), QRect(210, 90, 46, 46), lblQuit, captionColor);
    Quit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                      QStringLiteral("imgQuitdown"));
    lblTaken = addLabel(QStringLiteral("lblTaken"), QString(), QRect(20, 150, 360, 24), 9, false, 0xFFFFFF);
    connect(Save, &PictureButton::mouseUp, this, &savethecomp::Yes);
    connect(Quit, &PictureButton::mouseUp, this, &savethecomp::No);
}

void savethecomp::Form_Load() {
    Buttonsoff();
    lblSavecomp->setText(QStringLiteral("Do you want to save your composition?"));
    lblSave->setText(QStringLiteral("Save"));
    lblQuit->setText(QStringLiteral("Exit without saving"));
    Save->setAccessibleName(lblSave->text());
    Quit->setAccessibleName(lblQuit->text());
    lblTaken->clear();
}

void savethecomp::Buttonsoff() {
    if (Save) Save->reset();
    if (Quit) Quit->reset();
}

std::function<void()> savethecomp::bindTo(WritingEditor* editor, std::function<void()> settled,
                                          std::function<void()> kept) {
    editor_ = editor;
    settled_ = std::move(settled);
    // Whoever waited on this question before gets no answer from it now.
    return std::exchange(kept_, std::move(kept));
}

std::function<void()> savethecomp::giveUp() {
    settled_ = {};
    return std::exchange(kept_, {});
}

void savethecomp::Yes() {
    // The answer as it stands now, not as it stood at the Exit that asked:
    // text typed since then is saved too. Only a file written saves it: a
    // cancelled or failed save leaves it unsaved, so that the next way out
    // of the editor asks again.
    std::function<void()> settled = std::exchange(settled_, {});
    std::function<void()> kept = std::exchange(kept_, {});
    bool saved = false;
    if (WritingEditor* e = editor_) {
        e->Getcomposition();
        saved = e->saveyourcomp();
    }
    Screens::destroy(this);
    if (saved) {
        if (settled) settled();
    } else if (kept) {
        kept();
    }
}

void savethecomp::No() {
    S.Compsaved = true;
    std::function<void()> settled = std::exchange(settled_, {});
    kept_ = {};
    WritingEditor* e = editor_;
    Screens::destroy(this);
    if (e) {
        e->markSaved();
        e->closeEditor();
    }
    if (settled) settled();
}

void savethecomp::closeEvent(QCloseEvent* e) {
    // Closing the question decides nothing: the editor stays as it is.
    e->accept();
    std::function<void()> kept = std::exchange(kept_, {});
    settled_ = {};
    Screens::destroy(this);
    if (kept) kept();
}
