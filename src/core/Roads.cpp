/*
 * Keeps each screen's road, a snapshot of the mode, paper, exercise type and data file fields of
 * shared state, and closes screens by it. Every RoadKeeper joins a global list when constructed
 * and leaves it when destroyed; keepRoad() takes the snapshot and claimRoad() writes it back. The
 * Roads functions pick keepers by their kept road and close them with leave(). leave() first
 * destroys what each screen opened, deepest first, passing by exercises and screens that hold
 * unsaved work.
 */
#include "Roads.h"
#include "Screen.h"
#include "ScreenRegistry.h"
#include "SharedState.h"
#include "platform/Services.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

namespace {
Roads::LeaveTestQuestion& leaveTestQuestion() {
    static Roads::LeaveTestQuestion ask;
    return ask;
}

std::vector<RoadKeeper*>& keepers() {
    static std::vector<RoadKeeper*> all;
    return all;
}

// Destroys the screens whose kept road `leave` names. A screen already
// destroyed (forgotten by the registry, waiting for its deletion) is passed by.
void closeWhere(const std::function<bool(const RoadKeeper&)>& leave) {
    // All targets are gathered before any is destroyed. The QPointer lets a screen deleted
    // meanwhile be skipped, and the registry check skips one already destroyed by an earlier
    // leave.
    std::vector<QPointer<Screen>> doomed;
    for (RoadKeeper* k : keepers()) {
        if (!k->keptRoad() || !leave(*k)) continue;
        Screen* s = dynamic_cast<Screen*>(k);
        if (s && Screens::find(s->objectName()) == s) doomed.emplace_back(s);
    }
    for (const QPointer<Screen>& s : doomed)
        if (s && Screens::find(s->objectName()) == s) Roads::leave(s);
}

// A screen that outlasts the road that led to it.
bool staysWhenLeft(const Screen* s) {
    const auto* k = dynamic_cast<const RoadKeeper*>(s);
    return k && (k->roadKind() == RoadKeeper::Kind::Exercise || k->holdsUnsavedWork());
}

// What `s` opened, and what that opened, deepest last; what stays is passed by
// with all that it opened.
void openedFrom(const Screen* s, std::vector<QPointer<Screen>>& found) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* o = qobject_cast<Screen*>(w);
        // A screen that stays is not descended into, so whatever it opened stays with it.
        if (!o || o == s || o->openedBy() != s || staysWhenLeft(o)) continue;
        if (Screens::find(o->objectName()) != o) continue;   // already destroyed
        found.emplace_back(o);
        openedFrom(o, found);
    }
}
}   // namespace

Road Road::current() {
    Road r;
    r.mode = S.Mode;
    r.practice = S.Practice;
    r.testing = S.Testing;
    r.paper = S.Paper;
    r.extype = S.Extype;
    r.datadir = S.Datadir;
    r.filename = S.Filename;
    r.reglen = S.Reglen;
    return r;
}

void Road::claim() const {
    S.Mode = mode;
    S.Practice = practice;
    S.Testing = testing;
    S.Paper = paper;
    S.Extype = extype;
    S.Datadir = datadir;
    S.Filename = filename;
    S.Reglen = reglen;
}

RoadKeeper::RoadKeeper(Kind kind) : kind_(kind) { keepers().push_back(this); }

RoadKeeper::~RoadKeeper() {
    auto& all = keepers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// settled is never called here: the screen is brought up modeless and kept runs at once.
void RoadKeeper::askAboutUnsavedWork(std::function<void()> settled, std::function<void()> kept) {
    (void)settled;
    if (auto* s = dynamic_cast<Screen*>(this)) s->showModeless();
    if (kept) kept();
}

void RoadKeeper::keepRoad() {
    road_ = Road::current();
    kept_ = true;
}

void RoadKeeper::claimRoad() const {
    // Before keepRoad has been called this does nothing.
    if (kept_) road_.claim();
}

void Roads::leaveOtherModes(int mode) {
    // Keepers whose road has mode 0 are never closed here.
    closeWhere([mode](const RoadKeeper& k) { return k.road().mode != 0 && k.road().mode != mode; });
}

Screen* Roads::unsavedOnOtherModes(int mode) {
    for (RoadKeeper* k : keepers()) {
        if (!k->keptRoad() || k->road().mode == 0 || k->road().mode == mode || !k->holdsUnsavedWork()) continue;
        Screen* s = dynamic_cast<Screen*>(k);
        if (s && Screens::find(s->objectName()) == s) return s;
    }
    return nullptr;
}

// With 0, every keeper with a nonzero mode and unsaved work qualifies, and the first one
// registered wins.
Screen* Roads::unsavedWork() { return unsavedOnOtherModes(0); }

void Roads::setLeaveTestQuestion(LeaveTestQuestion ask) { leaveTestQuestion() = std::move(ask); }

bool Roads::askToLeaveTest(std::function<void()> left, std::function<void()> stayed) {
    // With no question installed, false is returned and neither callback runs.
    if (!leaveTestQuestion()) return false;
    leaveTestQuestion()(std::move(left), std::move(stayed));
    return true;
}

void Roads::refuse(Screen* work) {
    beep();
    if (work) work->showModeless();
}

void Roads::leaveOtherTypes(int extype, const RoadKeeper* except) {
    closeWhere([extype, except](const RoadKeeper& k) {
        // Only menus in mode 1 on another exercise type are closed, and except is kept even then.
        return &k != except && k.roadKind() == RoadKeeper::Kind::Menu && k.road().mode == 1 &&
               k.road().extype != extype;
    });
}

void Roads::leave(Screen* s) {
    if (!s) return;
    std::vector<QPointer<Screen>> opened;
    openedFrom(s, opened);
    // The deepest first: each hands what stays on to the one above it.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
        if (*it && Screens::find((*it)->objectName()) == *it) Screens::destroy(*it);
    // s itself goes last, unless the loop above has already destroyed it.
    if (Screens::find(s->objectName()) == s) Screens::destroy(s);
}
