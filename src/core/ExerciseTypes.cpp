/*
 * Holds the ten exercise-type entries in one lazily built static table indexed by type number,
 * with slot 0 left default, and answers lookups on it. The static facts are set once by an
 * initialiser lambda; the screen names start empty and change only through setPracticeScreen and
 * setTestScreen, which clearScreens empties again. Every lookup goes through entry, which returns
 * null outside first..last, so each accessor gives 0, an empty string or an empty store for an
 * unknown type. store builds fresh spans over the arrays in S at each call.
 */
#include "ExerciseTypes.h"
#include "RecordFile.h"
#include "ScreenRegistry.h"
#include "SharedState.h"

#include <array>

namespace {

// Wraps a whole std::array from the shared state, so a section's length follows that array's size.
template <class Arr> std::span<QString> texts(Arr& a) { return std::span<QString>(a.data(), a.size()); }
template <class Arr> std::span<bool> flags(Arr& a) { return std::span<bool>(a.data(), a.size()); }

// Eleven slots let types 1..10 index directly; the function-local static is built on first use.
std::array<ExerciseType, 11>& table() {
    static std::array<ExerciseType, 11> t = [] {
        std::array<ExerciseType, 11> e{};
        auto set = [&e](int type, int paper, const char* code, const char* practiceFile, const char* testFile,
                        int section, const char* help, const char* menu, QString (*readId)(int),
                        QString (*readTestId)(int), SectionStore (*store)()) {
            ExerciseType& x = e[std::size_t(type)];
            x.extype = type;
            x.paper = paper;
            x.code = QString::fromLatin1(code);
            x.practiceFile = QString::fromLatin1(practiceFile);
            x.testFile = QString::fromLatin1(testFile);
            x.section = section;
            x.helpStem = QString::fromLatin1(help);
            x.practiceMenu = QString::fromLatin1(menu);
            // Paper 1 gets rc2check and paper 3 uecheck as both checker and marker, and Writing
            // gets neither; the lines after the table adjust three of these.
            x.checker = x.marker = QString::fromLatin1(paper == 1 ? "rc2check" : paper == 3 ? "uecheck" : "");
            x.readId = readId;
            x.readTestId = readTestId;
            x.store = store;
        };
        // clang-format off
        set(1, 1, "rche", "pracrche.dat", "pracrche.dat", 1, "helprche", "Pracchoice",
            [](int n) { return Readrche(n).Id; }, [](int n) { return Readrche(n).Id; },
            [] { return SectionStore{1, texts(S.Ansrche), flags(S.Markrche), &S.Scorerche, &S.Maxrche}; });
        set(2, 1, "rcmc", "pracrcmc.dat", "pracrcmc.dat", 2, "helprcmc", "Pracchoice",
            [](int n) { return Readrcmc(n).Id; }, [](int n) { return Readrcmc(n).Id; },
            [] { return SectionStore{2, texts(S.Ansrcmc), flags(S.Markrcmc), &S.Scorercmc, &S.Maxrcmc}; });
        set(3, 1, "rcre", "pracrcre.dat", "pracrcre.dat", 3, "helprcre", "Pracchoice",
            [](int n) { return Readrcre(n).Id; }, [](int n) { return Readrcre(n).Id; },
            [] { return SectionStore{3, texts(S.Ansrcre), flags(S.Markrcre), &S.Scorercre, &S.Maxrcre}; });
        set(4, 1, "rcma", "pracrcma.dat", "pracrcma.dat", 4, "helprcma", "Pracchoice",
            [](int n) { return Readrcma(n).Id; }, [](int n) { return Readrcma(n).Id; },
            [] { return SectionStore{4, texts(S.Ansrcma), flags(S.Markrcma), &S.Scorercma, &S.Maxrcma}; });
        // Writing: the two parts of a paper are sections 2 and 4; the records are
        // found by their type code, and nothing is marked.
        set(5, 2, "comp", "praccomp.dat", "praccomp.dat", 2, "helpcomp", "compoption",
            nullptr, nullptr, [] { return SectionStore{}; });
        set(6, 3, "ueca", "pracueca.dat", "pracueca.dat", 1, "helpueca", "Pracchoice",
            [](int n) { return Readueca(n).Id; }, [](int n) { return Readueca(n).Id; },
            [] { return SectionStore{1, texts(S.Ansueca), flags(S.Markueca), &S.Scoreueca, nullptr}; });
        set(7, 3, "uecb", "pracuecb.dat", "pracuecb.dat", 2, "helpuecb", "Pracchoice",
            [](int n) { return Readuecb(n).Id; }, [](int n) { return Readuecb(n).Id; },
            [] { return SectionStore{2, texts(S.Ansuecb), flags(S.Markuecb), &S.Scoreuecb, nullptr}; });
        set(8, 3, "uesc", "pracuesc.dat", "pracuesc.dat", 3, "helpuesc", "uescchoice",
            [](int n) { return Readuesc(n).Id; }, [](int n) { return Readuesc(n).Id; },
            [] { return SectionStore{3, texts(S.Ansuesc), flags(S.Markuesc), &S.Scoreuesc, nullptr}; });
        set(9, 3, "ueec", "pracueec.dat", "pracueec.dat", 4, "helpueec", "Pracchoice",
            [](int n) { return Readueec(n).Id; }, [](int n) { return Readueec(n).Id; },
            [] { return SectionStore{4, texts(S.Ansueec), flags(S.Markueec), &S.Scoreueec, nullptr}; });
        set(10, 3, "uewb", "pracuewb.dat", "examuewb.dat", 5, "helpuewb", "uewbchoice",
            [](int n) { return Readuewb(n).Id; }, [](int n) { return Readuewbx(n).Id; },
            [] { return SectionStore{5, texts(S.Ansuewb), flags(S.Markuewb), &S.Scoreuewb, nullptr}; });
        // clang-format on
        // Headings has a practice checker of its own; test sections of Reading
        // are all marked by rc2check. Sentence Conversion is judged answer by
        // answer in practice, and its test section is scored by its own screen.
        e[1].checker = QStringLiteral("rchecheck");
        // Type 8 ends with no marker at all, and type 10 ends with uesccheck as its checker but
        // keeps uecheck as its marker.
        e[8].checker = QStringLiteral("uesccheck");
        e[8].marker.clear();
        e[10].checker = QStringLiteral("uesccheck");   // practice of type 10 is the sentence exercise
        return e;
    }();
    return t;
}

// entry(0) and entry(11) give nullptr; entry(10) gives the last slot.
ExerciseType* entry(int extype) {
    return extype >= ExerciseTypes::first && extype <= ExerciseTypes::last ? &table()[std::size_t(extype)] : nullptr;
}

}   // namespace

namespace ExerciseTypes {

const ExerciseType* find(int extype) { return entry(extype); }

QList<const ExerciseType*> all() {
    QList<const ExerciseType*> l;
    // The loop stays within first..last, so all() never holds a null pointer.
    for (int t = first; t <= last; ++t) l << entry(t);
    return l;
}

int paperOf(int extype) {
    const ExerciseType* t = entry(extype);
    return t ? t->paper : 0;
}

QString helpStem(int extype) {
    const ExerciseType* t = entry(extype);
    return t ? t->helpStem : QString();
}

// Both an unknown type and Writing (whose store returns SectionStore{}) give section 0 and empty
// spans.
SectionStore store(int extype) {
    const ExerciseType* t = entry(extype);
    return t && t->store ? t->store() : SectionStore{};
}

int section(int extype) {
    const ExerciseType* t = entry(extype);
    return t ? t->section : 0;
}

// Only type 10 has two different files; every other type returns its one file whatever the flags
// say. For type 10, practice gives pracuewb.dat and testing gives examuewb.dat, and practice wins
// when both flags are set.
QString dataFile(int extype, bool practice, bool testing) {
    const ExerciseType* t = entry(extype);
    if (!t) return QString();
    if (t->practiceFile == t->testFile) return t->practiceFile;
    if (practice) return t->practiceFile;
    if (testing) return t->testFile;
    return QString();
}

// Paper 0, or any number outside 1..3, falls back to Dir0.
QString dataDir(int paper) {
    switch (paper) {
    case 1: return S.Dir1;
    case 2: return S.Dir2;
    case 3: return S.Dir3;
    default: return S.Dir0;
    }
}

// An unknown type is silently ignored.
void setPracticeScreen(int extype, const QString& screen) {
    if (ExerciseType* t = entry(extype)) t->practiceScreen = screen;
}

// A section of 0 or below keeps the existing section; a positive one replaces it for good, since
// clearScreens does not restore it.
void setTestScreen(int extype, const QString& screen, int section) {
    if (ExerciseType* t = entry(extype)) {
        t->testScreen = screen;
        if (section > 0) t->section = section;
    }
}

QString practiceScreen(int extype) {
    const ExerciseType* t = entry(extype);
    return t ? t->practiceScreen : QString();
}

QString testScreen(int extype) {
    const ExerciseType* t = entry(extype);
    return t ? t->testScreen : QString();
}

// Tries the screen of the current mode first (test screen while S.Testing is set) and falls back
// to the other mode's screen; empty names are skipped, and nullptr means neither is open.
Screen* openScreen(int extype) {
    const ExerciseType* t = entry(extype);
    if (!t) return nullptr;
    const QString first = S.Testing ? t->testScreen : t->practiceScreen;
    const QString second = S.Testing ? t->practiceScreen : t->testScreen;
    if (!first.isEmpty())
        if (Screen* s = Screens::find(first)) return s;
    if (!second.isEmpty())
        if (Screen* s = Screens::find(second)) return s;
    return nullptr;
}

// Files shared by practice and test are listed once, so the list has eleven names: one per type
// plus examuewb.dat.
QStringList dataFiles() {
    QStringList l;
    for (const ExerciseType* t : all())
        for (const QString& f : {t->practiceFile, t->testFile})
            if (!f.isEmpty() && !l.contains(f)) l << f;
    return l;
}

// Only the screen names are cleared; sections changed by setTestScreen keep their new values.
void clearScreens() {
    for (int t = first; t <= last; ++t) {
        entry(t)->practiceScreen.clear();
        entry(t)->testScreen.clear();
    }
}

}   // namespace ExerciseTypes
