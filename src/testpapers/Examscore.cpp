/*
 * Keeps at most one scoring object in a function-local pointer. create replaces any earlier one
 * and then runs load, which marks the paper, stops the clock and sets the band, and only then sets
 * Testscored.
 */
#include "Examscore.h"
#include "PaperScore.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/SharedState.h"

namespace {
std::unique_ptr<Examscore>& instance() {
    static std::unique_ptr<Examscore> p;
    return p;
}
}

Examscore* Examscore::create() {
    instance().reset(new Examscore);
    instance()->load();
    return instance().get();
}

Examscore* Examscore::existing() { return instance().get(); }

void Examscore::destroy() { instance().reset(); }

void Examscore::load() {
    Loadcheckpics();
    Doscores();
    Switchofftime();
    Docomment();
    // Set after Docomment, so the tune plays only while the test was still unscored.
    S.Testscored = true;
}

void Examscore::Doscores() {
    const PaperScore r = scorePaper(S);
    if (!r.computed) return;
    for (int k = 1; k <= 5; ++k) S.Sectionscore[k] = r.sectionscore[k];
    S.Finalscore = r.finalscore;
    S.Alldone = r.alldone;
}

void Examscore::Switchofftime() {
    Stoptimer();
    S.Yourtime = S.Spent;
}

void Examscore::Docomment() {
    S.Scoreband = paperBand(S.Finalscore);
    if (!S.Testscored) Playtune(S.Scoreband);   // one tune per scoring
}
