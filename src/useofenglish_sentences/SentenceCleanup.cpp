#include "SentenceCleanup.h"
#include "core/SharedState.h"

namespace sentenceclean {

namespace {
// Closes up every run of blanks that stands right before `mark`.
void closeUpBefore(QString& s, QChar mark) {
    QString out;
    out.reserve(s.size());
    qsizetype pendingBlanks = 0;
    for (QChar c : s) {
        if (c == QLatin1Char(' ')) {
            ++pendingBlanks;
            continue;
        }
        if (c != mark) out.append(QString(pendingBlanks, QLatin1Char(' ')));
        pendingBlanks = 0;
        out.append(c);
    }
    out.append(QString(pendingBlanks, QLatin1Char(' ')));
    s = out;
}
}   // namespace

void Notfixer(QString& s) {
    // No replacement can make a new contraction (none of them puts back an
    // apostrophe), so writing out each kind everywhere, kind after kind, is
    // the same as taking the first one of the highest kind again and again.
    s.replace(QStringLiteral("can't"), QStringLiteral("cannot"));
    s.replace(QStringLiteral("won't"), QStringLiteral("will not"));
    s.replace(QStringLiteral("shan't"), QStringLiteral("shall not"));
    s.replace(QStringLiteral("n't"), QStringLiteral(" not"));
}

void Nocommas(QString& s) { s.remove(QLatin1Char(',')); }

void Noexclaim(QString& s) { s.remove(QLatin1Char('!')); }

void Spacestop(QString& s) {
    closeUpBefore(s, QLatin1Char('.'));
    closeUpBefore(s, QLatin1Char('?'));
}

void Doublespaces(QString& s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == QLatin1Char(' ') && out.endsWith(QLatin1Char(' '))) continue;
        out.append(c);
    }
    s = out;
}

void practiceCleanup(QString& s) {
    s = s.toLower();
    Notfixer(s);
    Nocommas(s);
    Noexclaim(s);
    Spacestop(s);
    Doublespaces(s);
}

void testCleanup(QString& s) {
    s = Trim(s);
    Notfixer(s);
    Nocommas(s);
    Doublespaces(s);
}

void testModelCleanup(QString& s) {
    Notfixer(s);
    Nocommas(s);
    Doublespaces(s);
}

}   // namespace sentenceclean
