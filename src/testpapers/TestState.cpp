#include "TestState.h"
#include "core/SharedState.h"

namespace {
template <typename A, typename V> void fill(A& arr, int from, int to, const V& value) {
    for (int k = from; k <= to; ++k) arr[k] = value;
}
}

void Clearanswers() {
    fill(S.Sectiondone, 1, 5, false);
    Clearreadinganswers();
    Clearuseofenglishanswers();
    Clearcompanswers();
}

void Clearreadinganswers() {
    fill(S.Ansrche, 1, 8, QString());
    fill(S.Ansrcmc, 1, 8, QString());
    fill(S.Ansrcre, 1, 8, QString());
    fill(S.Ansrcma, 1, 15, QString());
    S.Maxrche = S.Maxrcmc = S.Maxrcre = S.Maxrcma = 0;
}

void Clearuseofenglishanswers() {
    fill(S.Ansueca, 1, 15, QString());
    fill(S.Ansuecb, 1, 15, QString());
    fill(S.Ansuesc, 1, 10, QString());
    fill(S.Ansuewb, 1, 10, QString());
    fill(S.Ansueec, 1, 15, QStringLiteral("***"));   // a line neither answered nor ticked
}

void Clearcompanswers() {
    Clearletter();
    Clearcomp();
    // The heading belongs to the letter too: kept, it would be saved with
    // the next test's letter.
    S.Letterhead.clear();
}

void Clearscores() {
    Clearreadingscores();
    Clearwritingscores();
    Clearuseofenglishscores();
    fill(S.Sectionscore, 1, 5, QStringLiteral("Not done"));
}

void Clearreadingscores() {
    S.Newrche = S.Newrcma = true;
    S.Scorerche = S.Scorercmc = S.Scorercre = S.Scorercma = 0;
    // Every item the screens can mark, so that no mark of an earlier test
    // shows in a later review.
    fill(S.Markrche, 1, 8, false);
    fill(S.Markrcmc, 1, 8, false);
    fill(S.Markrcre, 1, 8, false);
    fill(S.Markrcma, 1, 13, false);
}

void Clearwritingscores() { S.Newletter = S.Newcomp = true; }

void Clearuseofenglishscores() {
    S.Newueca = S.Newuesc = S.Newueec = true;
    S.Scoreueca = S.Scoreuecb = S.Scoreuesc = S.Scoreueec = S.Scoreuewb = 0;
    fill(S.Markueca, 1, 15, false);
    fill(S.Markuecb, 1, 15, false);
    fill(S.Markueec, 1, 15, false);
    fill(S.Markuesc, 1, 10, false);
    fill(S.Markuewb, 1, 10, false);
}
