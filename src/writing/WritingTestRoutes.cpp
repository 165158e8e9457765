#include "WritingTestRoutes.h"

#include "core/RecordFile.h"
#include "core/Screen.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"
#include "testpapers/Examsection.h"

#include <memory>

namespace {
Screen* sectionMenu() { return Screens::find(QStringLiteral("Examsection")); }

// Hides and destroys the section menu, then shows the screen modeless.
void leaveMenuFor(const QString& screen) {
    if (Screen* menu = sectionMenu()) Screens::destroy(menu);
    if (Screen* s = Screens::get(screen)) s->showModeless();
}
}

bool Getcompinstructions() {
    S.Comptype = QStringLiteral("compx");
    // An earlier scan (a practice browse, another test) leaves nothing behind.
    for (int k = 1; k <= 10; ++k) {
        S.Titles[std::size_t(k)].clear();
        S.Titlenotes[std::size_t(k)].clear();
    }
    try {
        Choosefile(5);
        Openfile();
        Countrecords();
        int k = 0;
        for (int n = 1; n <= S.Numrecs; ++n) {
            const RecComp rec = Readcomp(n);
            if (Trim(rec.Code) != QLatin1String("compx")) continue;
            if (k == 10) throw RuntimeError("more than ten test tasks");
            ++k;
            S.Titles[std::size_t(k)] = Trim(rec.Task) + QStringLiteral(" ");
            S.Titlenotes[std::size_t(k)] = Trim(rec.Note) + QStringLiteral(" ");
        }
    } catch (...) {
        return false;
    }
    return true;
}

void Continuecomp1() {
    Screen* menu = sectionMenu();
    std::unique_ptr<BusyPointer> busy(menu ? new BusyPointer(menu) : nullptr);
    S.Letterfile = QStringLiteral("compx") + S.Level;
    if (!Getcompinstructions()) {
        beep();
        return;
    }
    S.Recno = S.Level.toInt();
    busy.reset();
    leaveMenuFor(S.Newletter ? QStringLiteral("showleta") : QStringLiteral("writetheleta"));
}

void Continuecomp2() {
    Screen* menu = sectionMenu();
    std::unique_ptr<BusyPointer> busy(menu ? new BusyPointer(menu) : nullptr);
    S.Compfile = QStringLiteral("compx") + S.Level + QStringLiteral("b.rtf");
    busy.reset();
    leaveMenuFor(S.Newcomp ? QStringLiteral("seecomptitlex") : QStringLiteral("writethecomp"));
}

void registerWritingTestRoutes() {
    Examsection::setRoute(QStringLiteral("Continuecomp1"), [] { Continuecomp1(); });
    Examsection::setRoute(QStringLiteral("Continuecomp2"), [] { Continuecomp2(); });
    Examsection::setRoute(QStringLiteral("Examsave"), [] {
        if (Screen* old = Screens::find(QStringLiteral("Examsave"))) Screens::destroy(old);
        if (Screen* dialog = Screens::get(QStringLiteral("Examsave"))) dialog->openModal();
    });
}
