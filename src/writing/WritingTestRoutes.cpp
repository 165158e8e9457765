#include "WritingTestRoutes.h"
#include "WritingEditor.h"
#include "savethecomp.h"

#include "core/RecordFile.h"
#include "core/Roads.h"
#include "core/Screen.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"
#include "testpapers/Examsection.h"

#include <QApplication>
#include <memory>
#include <utility>

namespace {
Screen* sectionMenu() { return Screens::find(QStringLiteral("Examsection")); }

void leaveMenu() {
    if (Screen* menu = sectionMenu()) Screens::destroy(menu);
}

// The first screen of a Part (the letter task, the question paper) opens
// afresh on the test's road: one of that name left from another road (a
// practice task) gives way, with what it opened.
void openTaskScreen(const QString& screen) {
    leaveMenu();
    if (Screen* old = Screens::find(screen)) Roads::leave(old);
    if (Screen* s = Screens::get(screen)) s->showModeless();
}

// The answers of the two Parts as the shared strings keep them between visits.
struct TestAnswers {
    QString lettertext, lettertitle, letterhead, comptext, comptasktitle, topicnumber, studentname;
    static TestAnswers now() {
        return {S.Lettertext, S.Lettertitle, S.Letterhead, S.Comptext, S.Comptasktitle, S.Topicnumber, S.Studentname};
    }
    void restore() const {
        S.Lettertext = lettertext;
        S.Lettertitle = lettertitle;
        S.Letterhead = letterhead;
        S.Comptext = comptext;
        S.Comptasktitle = comptasktitle;
        S.Topicnumber = topicnumber;
        S.Studentname = studentname;
    }
};
}   // namespace

void openTestEditor(const QString& name, const std::function<void()>& leaving, std::function<void()> again) {
    auto* open = qobject_cast<WritingEditor*>(Screens::find(name));
    if (!open || open->onTestRoad() || !open->holdsUnsavedWork()) {
        WritingEditor::openOnTask(name, leaving);
        return;
    }
    if (leaving) leaving();
    // Whichever comes first: the answer that saves or lets the text go (the
    // Part opens), or the text kept (back to the section menu), or else the
    // question gone with no answer at all (back to it as well, once the
    // question's buttons have done their work).
    auto answers = std::make_shared<TestAnswers>(TestAnswers::now());
    auto resumed = std::make_shared<bool>(false);
    auto resume = [answers, resumed] {
        if (std::exchange(*resumed, true)) return false;
        answers->restore();
        return true;
    };
    open->askAboutUnsavedWork(
        [resume, again = std::move(again)] {
            if (resume() && again) again();
        },
        [resume] {
            if (resume() && S.Testrunning) Backtosection();
        });
    if (savethecomp* q = open->question()) {
        QObject::connect(q, &Screen::hiddenOrGone, qApp, [resume] {
            QMetaObject::invokeMethod(
                qApp, [resume] {
                    if (resume() && S.Testrunning) Backtosection();   // unless the test has ended meanwhile
                },
                Qt::QueuedConnection);
        }, Qt::SingleShotConnection);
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
    if (S.Newletter) openTaskScreen(QStringLiteral("showleta"));
    else openTestEditor(QStringLiteral("writetheleta"), leaveMenu, Continuecomp1);
}

void Continuecomp2() {
    Screen* menu = sectionMenu();
    std::unique_ptr<BusyPointer> busy(menu ? new BusyPointer(menu) : nullptr);
    S.Compfile = QStringLiteral("compx") + S.Level + QStringLiteral("b.rtf");
    busy.reset();
    if (S.Newcomp) openTaskScreen(QStringLiteral("seecomptitlex"));
    else openTestEditor(QStringLiteral("writethecomp"), leaveMenu, Continuecomp2);
}

void registerWritingTestRoutes() {
    Examsection::setRoute(QStringLiteral("Continuecomp1"), [] { Continuecomp1(); });
    Examsection::setRoute(QStringLiteral("Continuecomp2"), [] { Continuecomp2(); });
    Examsection::setRoute(QStringLiteral("Examsave"), [] {
        if (Screen* old = Screens::find(QStringLiteral("Examsave"))) Screens::destroy(old);
        if (Screen* dialog = Screens::get(QStringLiteral("Examsave"))) dialog->openModal();
    });
}
