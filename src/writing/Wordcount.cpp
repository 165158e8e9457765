#include "Wordcount.h"
#include "core/SharedState.h"

#include <array>

int Wordcount(const QString& answer) {
    int n = 1;
    QString s = Trim(answer);
    if (s.isEmpty()) n = 0;
    Striptrailingbreaks(s);
    // Each rule is tested at every position on its own, exactly as the text stands.
    static const std::array<QString, 9> plusOne = {
        QStringLiteral("n't"), QStringLiteral("'ll"), QStringLiteral("'m"),
        QStringLiteral("'d"),  QStringLiteral("'ve"), QStringLiteral("'re"),
        QStringLiteral(" he's"), QStringLiteral(" she's"), QStringLiteral(" it's")};
    for (qsizetype p = 0; p < s.size(); ++p) {
        const QStringView rest = QStringView(s).mid(p);
        if (rest.startsWith(u' ')) ++n;
        if (rest.startsWith(u"  ")) --n;   // a run of blanks counts once
        if (rest.startsWith(u".\n") || rest.startsWith(u".\r")) ++n;   // a sentence ending at a line break
        for (const QString& c : plusOne)
            if (rest.startsWith(c)) ++n;
    }
    return n;
}

QString toSharedBreaks(const QString& boxText) {
    QString t = boxText;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QChar(0x2029), QLatin1Char('\n'));   // paragraph separator of a rich selection
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return t;
}

QString toBoxBreaks(const QString& shared) {
    QString t = shared;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
