#include "ScreenRegistry.h"
#include "ScreenPlacement.h"
#include "platform/Beeper.h"
#include "platform/Services.h"

#include <QApplication>
#include <QPointer>


namespace {
QHash<QString, Screen*>& instances() {
    static QHash<QString, Screen*> m;
    return m;
}
QHash<QString, Screens::Factory>& factories() {
    static QHash<QString, Screens::Factory> m;
    return m;
}
}

void Screens::registerFactory(const QString& name, Factory f) { factories().insert(name, std::move(f)); }
bool Screens::hasFactory(const QString& name) { return factories().contains(name); }
Screen* Screens::find(const QString& name) { return instances().value(name, nullptr); }

Screen* Screens::get(const QString& name) {
    if (Screen* s = find(name)) return s;
    auto it = factories().constFind(name);
    if (it == factories().constEnd()) return nullptr;
    return create(name, *it);
}

Screen* Screens::create(const QString& name, const Factory& f) {
    Screen* s = f();
    s->setObjectName(name);
    // The window system tells the program's windows apart by their role:
    // every one of them bears the same title.
    s->setWindowRole(name);
    instances().insert(name, s);
    QObject::connect(s, &QObject::destroyed, [name, s] {
        if (instances().value(name) == s) instances().remove(name);
    });
    try {
        s->Form_Load();
    } catch (...) {
        // A load handler that has no error path of its own must not take the
        // program down; the screen stays as far as it was built.
        beep();
    }
    return s;
}

void Screens::destroy(Screen* s) {
    if (!s) return;
    const QString name = s->objectName();
    if (instances().value(name) == s) instances().remove(name);
    const bool wasInFront = s->isVisible() && !s->isMinimized() && ScreenPlacement::isFullScreen(s)
                            && !Screen::frontOrder().isEmpty() && Screen::frontOrder().constLast() == s;
    // What it opened: a message or a question of its own closes with it;
    // anything else now belongs to the screen that opened it.
    QList<QPointer<Screen>> messages;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* o = qobject_cast<Screen*>(w);
        if (!o || o == s || o->openedBy() != s) continue;
        if (o->belongsToOpener() && find(o->objectName()) == o) messages.append(o);
        else o->setOpenedBy(s->openedBy());
    }
    s->hide();
    s->deleteLater();
    for (const QPointer<Screen>& m : messages)
        if (m && find(m->objectName()) == m) destroy(m);
    // The full screen it uncovers takes its place, size and state (a
    // maximised editor left by Exit leaves its topic list maximised).
    if (!wasInFront) return;
    const QList<Screen*> shown = Screen::frontOrder();
    Screen* under = shown.isEmpty() ? nullptr : shown.constLast();
    if (under && under != s && !under->isMinimized() && ScreenPlacement::isFullScreen(under))
        ScreenPlacement::place(under);
}

void Screens::destroyAll() {
    // A screen deleted may take another with it (its child) or make one
    // more: each is deleted only while it exists, until none is left.
    while (!instances().isEmpty()) {
        QList<QPointer<Screen>> all;
        for (Screen* s : std::as_const(instances())) all.append(s);
        instances().clear();
        for (const QPointer<Screen>& s : std::as_const(all)) {
            if (!s) continue;
            s->hide();
            delete s.data();
        }
    }
}
