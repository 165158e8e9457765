#pragma once
// Small Reading exercises written into a scratch data folder, and the shared
// state a practice menu or a test section leaves for an exercise screen.
#include "DataFiles.h"
#include "TestSupport.h"
#include "core/RecordFile.h"
#include "core/RecordWriter.h"
#include "core/SharedState.h"

#include <QByteArray>
#include <QString>

namespace readingfixture {

inline QByteArray rtf(const QString& title, const QString& body) {
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20{\\b ") + title.toLatin1() + "}\\par " +
           body.toLatin1() + "\\par}";
}

inline QByteArray htm(const QString& title, const QString& body) {
    return QByteArray("<html><body><h2>") + title.toUtf8() + "</h2><p>" + body.toUtf8() + "</p></body></html>";
}

struct Exercise {
    QString id;
    QString textfile;
    QString questions;
    QString key;
};

// A folder with pracrcmc.dat holding the given records and, for each, its
// text (".rtf" and ".htm") and its questions (".rtf").
class ReadingData {
public:
    explicit ReadingData(const QList<Exercise>& exercises) {
        QByteArray dat;
        const Layout& text = layoutFor(QStringLiteral("RecText"));
        for (const Exercise& e : exercises) {
            dat += RecordWriter::record(text, {{QStringLiteral("Id"), e.id},
                                               {QStringLiteral("Textfile"), e.textfile},
                                               {QStringLiteral("Line1"), e.questions},
                                               {QStringLiteral("Key"), e.key}});
            if (!e.textfile.isEmpty() && !e.textfile.contains(QLatin1Char('/'))) {
                dir.write(e.textfile + ".rtf", rtf("Text " + e.id, "The reading text of exercise " + e.id + "."));
                dir.write(e.textfile + ".htm", htm("Text " + e.id, "The reading page of exercise " + e.id + "."));
            }
            if (!e.questions.isEmpty() && !e.questions.contains(QLatin1Char('/')))
                dir.write(e.questions + ".rtf",
                          rtf("Questions " + e.id, "1 Which? A one B two C three D four"));
        }
        dir.write(QStringLiteral("pracrcmc.dat"), dat);
    }
    QString path() const { return dir.path(); }
    void remove(const QString& name) const { QFile::remove(dir.path() + name); }
    FixtureDir dir;
};

// Start values as the main menu writes them, then the hand-over of a found
// record of type 2: file #1 open, Recno on the record.
inline void enterPractice(const QString& datadir, int recno, const QString& level = QStringLiteral("1"),
                          const QString& exnumber = QStringLiteral("01")) {
    enterPracticeAt(2, datadir, recno, level, exnumber);
}

inline void enterTest(const QString& datadir, int recno, const QString& level = QStringLiteral("01")) {
    enterTestAt(2, datadir, recno, level);
}

}   // namespace readingfixture
