#include "FileDialogSavePrompt.h"

#include <QFileDialog>

QString FileDialogSavePrompt::ask(QWidget* parent, const QString& suggestedName) {
    // The answer is saved under the name as given; an existing file is
    // replaced without a question.
    return QFileDialog::getSaveFileName(parent, QString(), suggestedName,
                                        QStringLiteral("Text File (*.txt)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
