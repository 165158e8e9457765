#include "SharedState.h"
#include "ScreenRegistry.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

SharedState S;

QString Trim(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

void setStartDirectory(const QString& dir) {
    QString d = dir;
    if (!d.endsWith(QLatin1Char('/'))) d += QLatin1Char('/');
    S.Datadir = d;
    S.Dir0 = S.Dir1 = S.Dir2 = S.Dir3 = d;
}

void fillNameTables() {
    S.Papername = {QString(), "READING", "WRITING", "USE OF ENGLISH"};
    S.Extypename = {QString(), "Headings", "Multiple choice", "Text reconstruction", "Matching", "Writing",
                    "MC Cloze", "Open Cloze", "Sentence Conversion", "Error Correction", "Word Formation"};
    S.Comptaskname = {QString(), "Transactional letter", "Narrative", "Article", "Report", "Discussion",
                      "Other Letters", "Prescribed texts"};
    S.Modename = {QString(), "PRACTICE EXERCISES", "TEST PAPERS"};
}

void setPalette() {
    S.Color3 = 0xDEBFA9;
    S.Color6 = 0xE7A376;
    S.Overcolor = 0xDEBFA9;
}

void setDotsSoundsComments() {
    S.Dots.clear();
    for (int k = 0; k < 40; ++k) S.Dots += QStringLiteral(u"\u00B7 ");
    S.Soundname = {QString(), "fanfare1.wav", "happychime.wav", "happychime.wav", "chimes.wav", "chimes.wav",
                   "chord.wav", "ohdear.wav", "start.wav", "oopshort.wav", QString()};
    S.Scorecomment = {QString(), "Well done!", "A near miss - only one wrong", "A good pass", "OK - a pass",
                      "Borderline - keep trying", "Sorry, only some answers correct", "What happened?", QString()};
    S.Soundfile = "start.wav";
}

void clearHolderFlags() {
    S.Checkpicsloaded = S.Comppicsloaded = S.Uepicsloaded = false;
    S.Backpicsloaded = S.Soundsloaded = S.Darkpicsloaded = false;
}

void writeStartValues(const QString& startDir) {
    S.Usehtml = true;
    setStartDirectory(startDir);
    S.Helpname = "helpgen";
    fillNameTables();
    setPalette();
    setDotsSoundsComments();
    clearHolderFlags();
}

void Striptrailingbreaks(QString& text) {
    while (text.endsWith(QChar(10))) text.chop(1);
    while (text.endsWith(QChar(13))) text.chop(1);
}

void Clearletter() {
    S.Studentname.clear();
    S.Lettertitle.clear();
    S.Lettertext.clear();
    S.Letterinstruction.clear();
    S.Letterfile.clear();
    S.Letterhtm.clear();
    S.Letterrtf.clear();
}

void Clearcomp() {
    S.Studentname.clear();
    S.Topicnumber.clear();
    S.Comphead.clear();
    S.Comptext.clear();
    S.Comptasktitle.clear();
    S.Comprtf.clear();
    S.Compfile.clear();
}

// Draws the next question of a sentence series without repetition. The
// current Recno is tried first. The source is seeded once per run (drawing
// after a reseed from the clock repeated itself within one clock tick), and
// when every question is drawn, or there is none, nothing changes. With no
// source, or one that keeps landing on questions already asked, the first
// question not yet asked is taken, so that the draw always ends.
void Pickitem() {
    const int n = qBound(0, S.Numrecs, 20);
    auto undrawn = [&](int k) { return k >= 1 && k <= n && !S.Used[k]; };
    bool any = false;
    for (int k = 1; k <= n; ++k) any = any || !S.Used[k];
    if (!any || S.Itemcount >= 20) return;
    int draws = 0;
    while (!undrawn(S.Recno)) {
        RandomSource* r = services().random.get();
        if (!r || ++draws > 100 * n) {
            for (int k = 1; k <= n; ++k) {
                if (undrawn(k)) {
                    S.Recno = k;
                    break;
                }
            }
            break;
        }
        S.Recno = int(r->uniform() * n) + 1;
        if (S.Recno > n) S.Recno = n;
    }
    S.Itemcount += 1;
    S.Used[S.Recno] = true;
    S.Itemindex = S.Itemcount;
    S.Order[S.Itemcount] = S.Recno;
}

// The section screen that calls this is already gone: the menu is shown
// modal without waiting, so that no visit leaves an event loop behind.
void Backtosection() {
    if (Screen* s = Screens::get(QStringLiteral("Examsection"))) s->openModal();
}
