#pragma once
// Headings, text reconstruction and matching exercises written into a
// scratch data folder: the records, and for each the pages they name.
#include "DataFiles.h"
#include "ReadingFixture.h"
#include "ScriptedRandom.h"

#include "core/ExerciseTypes.h"
#include "reading/rchecheck.h"

#include <QStringList>

namespace sectionsfixture {

using readingfixture::htm;
using readingfixture::rtf;

// The reading text of a stem, as the ".rtf" kept for printing and the ".htm" shown.
inline void writeText(const FixtureDir& dir, const QString& stem, const QString& what) {
    dir.write(stem + ".rtf", rtf("Text " + stem, what));
    dir.write(stem + ".htm", htm("Text " + stem, what));
}

// Headings: "H1".."Hn" in section order unless given.
struct Headings {
    QString id;
    QStringList lines;
    QString key;
    QString textfile = QStringLiteral("rchetext");
};

inline QStringList numberedHeadings(int n) {
    QStringList h;
    for (int k = 1; k <= n; ++k) h << QStringLiteral("H%1").arg(k);
    return h;
}

inline void writeHeadings(const FixtureDir& dir, const QList<Headings>& exercises) {
    QList<Fields> records;
    for (const Headings& e : exercises) {
        Fields f{{"Id", e.id}, {"Textfile", e.textfile}, {"Key", e.key}};
        for (int k = 1; k <= e.lines.size(); ++k) f[QStringLiteral("Line%1").arg(k)] = e.lines[k - 1];
        records << f;
        writeText(dir, e.textfile, "The sections of " + e.id + ".");
    }
    writeRecords(dir, "pracrche.dat", records);
}

// Text reconstruction: the text with gaps and the page of sections.
struct Reconstruction {
    QString id;
    QString key;
    QString textfile = QStringLiteral("rcretext");
    QString sections = QStringLiteral("rcresect");
};

inline void writeReconstructions(const FixtureDir& dir, const QList<Reconstruction>& exercises) {
    QList<Fields> records;
    for (const Reconstruction& e : exercises) {
        records << Fields{{"Id", e.id}, {"Textfile", e.textfile}, {"Line1", e.sections}, {"Key", e.key}};
        writeText(dir, e.textfile, "The text with gaps of " + e.id + ".");
        dir.write(e.sections + ".rtf", rtf("Sections " + e.id, "A The first section. B The second section."));
    }
    writeRecords(dir, "pracrcre.dat", records);
}

// Matching: statements "S1".. unless given.
struct Matching {
    QString id;
    int statements = 9;
    QString boxes;
    QString key;
    QString textfile = QStringLiteral("rcmatext");
};

inline void writeMatchings(const FixtureDir& dir, const QList<Matching>& exercises) {
    QList<Fields> records;
    for (const Matching& e : exercises) {
        Fields f{{"Id", e.id}, {"Textfile", e.textfile}, {"Boxes", e.boxes}, {"Key", e.key}};
        for (int i = 1; i <= e.statements; ++i) f[QStringLiteral("Statement%1").arg(i)] = QStringLiteral("S%1").arg(i);
        records << f;
        writeText(dir, e.textfile, "The short texts of " + e.id + ".");
    }
    writeRecords(dir, "pracrcma.dat", records);
}

// The value of the random source that draws row r of the twelve heading orders.
inline double row(int r) { return ScriptedRandom::pick(r, 12); }

}   // namespace sectionsfixture
