#pragma once
// Small sentence exercises written into a scratch data folder.
#include "DataFiles.h"
#include "TestSupport.h"
#include "core/RecordFile.h"

#include <QList>
#include <QString>

namespace sentencefixture {

// n Sentence Conversion questions under `id`, each telling its number in its
// sentence ("Sentence 3 of 101.") and its model ("answer three 3").
inline QList<Fields> conversions(const QString& id, int n, int first = 1) {
    QList<Fields> out;
    for (int k = first; k < first + n; ++k)
        out << Fields{{"Id", id},
                      {"Sentence", QStringLiteral("Sentence %1 of %2.").arg(k).arg(Trim(id))},
                      {"Head", QStringLiteral("Head %1").arg(k)},
                      {"Tail", QStringLiteral("tail %1.").arg(k)},
                      {"Word", QStringLiteral("WORD%1").arg(k)},
                      {"Answer1", QStringLiteral("model %1 answer").arg(k)},
                      {"Answer2", QStringLiteral("other %1 answer").arg(k)}};
    return out;
}

inline QList<Fields> formations(const QString& id, int n) {
    QList<Fields> out;
    for (int k = 1; k <= n; ++k)
        out << Fields{{"Id", id},
                      {"Sentence", QStringLiteral("Word sentence %1 with a ........ gap.").arg(k)},
                      {"Word", QStringLiteral("STEM%1").arg(k)},
                      {"Answer", QStringLiteral("form%1").arg(k)}};
    return out;
}

// Start values and the practice state the type menu leaves for a chooser.
inline void enterChooser(int extype, const QString& datadir) {
    writeStartValues(datadir);
    S.Mode = 1;
    S.Practice = true;
    S.Testing = false;
    S.Extype = extype;
    S.Paper = 3;
    Choosefile(extype);
}

}   // namespace sentencefixture
