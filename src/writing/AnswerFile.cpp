#include "AnswerFile.h"
#include "core/CoreScreens.h"
#include "core/Screen.h"
#include "core/SharedState.h"
#include "platform/Cp1252.h"
#include "platform/SaveFilePrompt.h"
#include "platform/Services.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

const QString blankLine = QStringLiteral(" ");

// Nothing under that name yet, or a regular file (a link to one is written
// through). A pipe, a device, a folder or a link that leads to none of them
// is refused: the rename at the end would put a file in its place.
bool replaceableTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return !info.isSymLink();   // a dangling link leads nowhere sound
    return info.isFile();
}

// Some file systems report a full disk only when the data reach it.
bool syncedToDisk(int fd) {
    if (fd < 0) return true;
    if (::fsync(fd) == 0) return true;
    return errno == EINVAL || errno == EROFS || errno == ENOTSUP;   // no sync on this kind of file
}

}   // namespace

QByteArray savedAnswerBytes(AnswerLayout layout, const QString& heading, const QString& text,
                            const QString& name) {
    const QStringList items = layout == AnswerLayout::Letter
                                  ? QStringList{blankLine, heading, blankLine, blankLine, text, blankLine, name, blankLine}
                                  : QStringList{blankLine, heading, blankLine, text, blankLine, blankLine, name, blankLine};
    QString all;
    for (const QString& item : items) all += item + QStringLiteral("\r\n");
    // The code page where every letter fits it, as answers have always been
    // saved; otherwise the whole file in UTF-8 behind a byte-order mark, so
    // that no letter typed turns into "?".
    if (Cp1252::fits(all)) return Cp1252::encode(all);
    return QByteArray("\xEF\xBB\xBF") + all.toUtf8();
}

bool writeAnswerFile(const QString& path, AnswerLayout layout, const QString& heading, const QString& text,
                     const QString& name) {
    if (path.isEmpty() || !replaceableTarget(path)) return false;
    const QByteArray bytes = savedAnswerBytes(layout, heading, text, name);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The bytes wait in Qt's buffer, and a commit whose own flush fails
    // still renames the short file into place: flush and sync first, while
    // a failure can still cancel and leave the old file as it was.
    if (f.write(bytes) != bytes.size() || !f.flush() || !syncedToDisk(f.handle())) {
        f.cancelWriting();
        return false;   // the temporary file goes with f
    }
    return f.commit() && f.error() == QFileDevice::NoError;
}

SaveResult saveAnswer(QWidget* parent, AnswerLayout layout, const QString& heading, const QString& text,
                      const QString& name) {
    SaveFilePrompt* prompt = services().savePrompt.get();
    const QString path = prompt ? prompt->ask(parent, QString()) : QString();
    // The pointer left the Save button for the file dialog: it is no longer
    // over it, so the button goes back to its normal look.
    if (auto* screen = qobject_cast<Screen*>(parent)) screen->Buttonsoff();
    if (path.isEmpty()) return SaveResult::Cancelled;
    if (!writeAnswerFile(path, layout, heading, text, name)) {
        beep();
        showError(QStringLiteral("Error in saving. Check target drive and directory."), true);
        return SaveResult::Failed;
    }
    prompt->saved(path);
    S.Compsaved = true;
    return SaveResult::Written;
}
