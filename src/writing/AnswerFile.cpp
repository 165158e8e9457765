#include "AnswerFile.h"
#include "core/CoreScreens.h"
#include "core/SharedState.h"
#include "platform/Cp1252.h"
#include "platform/SaveFilePrompt.h"
#include "platform/Services.h"

#include <QSaveFile>

namespace {
const QString blankLine = QStringLiteral(" ");
}

QByteArray savedAnswerBytes(AnswerLayout layout, const QString& heading, const QString& text,
                            const QString& name) {
    const QStringList items = layout == AnswerLayout::Letter
                                  ? QStringList{blankLine, heading, blankLine, blankLine, text, blankLine, name, blankLine}
                                  : QStringList{blankLine, heading, blankLine, text, blankLine, blankLine, name, blankLine};
    QString all;
    for (const QString& item : items) all += item + QStringLiteral("\r\n");
    return Cp1252::encode(all);
}

bool writeAnswerFile(const QString& path, AnswerLayout layout, const QString& heading, const QString& text,
                     const QString& name) {
    if (path.isEmpty()) return false;
    const QByteArray bytes = savedAnswerBytes(layout, heading, text, name);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool saveAnswer(QWidget* parent, AnswerLayout layout, const QString& heading, const QString& text,
                const QString& name) {
    SaveFilePrompt* prompt = services().savePrompt.get();
    const QString path = prompt ? prompt->ask(parent, QString()) : QString();
    if (!path.isEmpty() && !writeAnswerFile(path, layout, heading, text, name)) {
        beep();
        showError(QStringLiteral("Error in saving. Check target drive and directory."), true);
        return false;
    }
    S.Compsaved = true;
    return true;
}
