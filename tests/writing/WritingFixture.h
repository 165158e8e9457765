#pragma once
// Small writing data files in a scratch folder, the shared state the
// practice menus leave for the writing screens, and stand-ins for screens
// of other parts of the program.
#include "TestSupport.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/RecordWriter.h"
#include "core/SharedState.h"

#include <QFile>
#include <QList>
#include <QString>

namespace writingfixture {

struct Comp {
    QString code, task, note;
};

inline QByteArray compRecords(const QList<Comp>& recs) {
    QByteArray out;
    const Layout& layout = layoutFor(QStringLiteral("RecComp"));
    for (const Comp& c : recs)
        out += RecordWriter::record(layout, {{QStringLiteral("Code"), c.code},
                                             {QStringLiteral("Task"), c.task},
                                             {QStringLiteral("Note"), c.note}});
    return out;
}

inline QByteArray rtf(const QString& body) {
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + body.toLatin1() + "\\par}";
}

// A data folder with praccomp.dat holding the records.
class WritingData {
public:
    explicit WritingData(const QList<Comp>& recs) { dir.write(QStringLiteral("praccomp.dat"), compRecords(recs)); }
    QString path() const { return dir.path(); }
    // A task page and its printed twin.
    void page(const QString& stem, const QString& text) const {
        dir.write(stem + ".htm", ("<html><body><p>" + text + "</p></body></html>").toUtf8());
        dir.write(stem + ".rtf", rtf(text));
    }
    QByteArray read(const QString& name) const {
        QFile f(dir.path() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    FixtureDir dir;
};

// What the practice type menu leaves when "Writing" is picked.
inline void enterWriting(const QString& datadir) {
    writeStartValues(datadir);
    S.Mode = 1;
    S.Practice = true;
    S.Testing = false;
    S.Extype = 5;
    S.Paper = 2;
    S.Datadir = S.Dir2;
    Choosefile(5);
    S.Comptask = 0;
}

// A type chosen in the composition-type menu.
inline void chooseType(int comptask, const QString& comptype) {
    S.Comptask = comptask;
    S.Comptype = comptype;
    S.Helptopic = 21 + comptask;
}

// Every picture button of the screen in its normal look, with its caption
// not lit: where a print or a dialog has left them when it has ended.
inline bool buttonsAtRest(const QString& screen) {
    Screen* s = Screens::find(screen);
    if (!s) return false;
    for (PictureButton* b : s->findChildren<PictureButton*>())
        if (b->look() != PictureButton::Normal || (b->caption() && b->caption()->font().bold())) return false;
    return true;
}

// An empty screen registered under a name of another part of the program.
inline void standIn(const QString& name) {
    Screens::registerFactory(name, [] { return new Screen(); });
}

}   // namespace writingfixture
