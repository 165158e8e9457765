#include "FileDialogSavePrompt.h"

#include <QFileDialog>

QString FileDialogSavePrompt::ask(QWidget* parent, const QString& suggestedName) {
    return QFileDialog::getSaveFileName(parent, QString(), suggestedName,
                                        QStringLiteral("Text File (*.txt)"));
}
