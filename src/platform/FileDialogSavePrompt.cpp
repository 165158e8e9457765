#include "FileDialogSavePrompt.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

QString FileDialogSavePrompt::startFolder() const {
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void FileDialogSavePrompt::saved(const QString& path) {
    lastFolder_ = QFileInfo(path).absolutePath();
}

std::unique_ptr<QFileDialog> FileDialogSavePrompt::makeDialog(QWidget* parent, const QString& suggestedName) const {
    const QString folder = startFolder();
    const QString start = suggestedName.isEmpty() ? folder : QDir(folder).filePath(suggestedName);
    auto dialog = std::make_unique<QFileDialog>(parent, QString(), start, QStringLiteral("Text File (*.txt)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The answer is saved under the name as given (no extension added); an
    // existing file is replaced without a question.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog everywhere: a window of the program, which the frame
    // keeps with the screen that opened it (a desktop's native dialog is
    // a window of another toolkit that it cannot bring back when minimised).
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

QString FileDialogSavePrompt::ask(QWidget* parent, const QString& suggestedName) {
    // Watched, not owned: the dialog is a child of parent, and a parent
    // destroyed while the dialog is up takes the dialog with it.
    QPointer<QFileDialog> dialog = makeDialog(parent, suggestedName).release();
    // Centred over the screen that asks, as the program's own dialogs are:
    // Qt's own centring misses by the window manager's title bar.
    if (parent) {
        dialog->adjustSize();
        WindowPlacement::centreOver(dialog, parent->window());
    }
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog) return QString();
    const QStringList chosen = accepted ? dialog->selectedFiles() : QStringList();
    delete dialog.data();
    return chosen.value(0);
}
