#pragma once
// One default instance per screen class, created on first use (its load
// handler runs then) and forgotten when destroyed. Screens are known by their
// class name, which is also their objectName.

#include "Screen.h"
#include <QHash>
#include <QString>
#include <functional>

class Screens {
public:
    using Factory = std::function<Screen*()>;

    // Default instance of T, created (and loaded) when it does not exist.
    template <class T> static T* get() {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        if (Screen* s = find(name)) return static_cast<T*>(s);
        return static_cast<T*>(create(name, [] { return new T; }));
    }
    // The instance when it exists, else nullptr; never creates.
    template <class T> static T* existing() {
        return static_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className())));
    }
    template <class T> static void registerScreen() {
        registerFactory(QString::fromLatin1(T::staticMetaObject.className()), [] { return new T; });
    }

    static void registerFactory(const QString& name, Factory f);
    static bool hasFactory(const QString& name);
    static Screen* find(const QString& name);
    static Screen* get(const QString& name);              // by registered name; nullptr if unknown
    static bool loaded(const QString& name) { return find(name) != nullptr; }

    // Hide, forget at once, delete later. Safe inside the screen's own handlers.
    // A message or question of its own closes with it; the other screens it
    // opened now count as opened by its own opener (see Screen::openedBy).
    static void destroy(Screen* s);
    template <class T> static void destroy() { if (T* s = existing<T>()) destroy(s); }
    static void destroyAll();   // at once: the end of the program, and tests that start from nothing

private:
    static Screen* create(const QString& name, const Factory& f);
};

void registerAllScreens();   // wiring of every screen the program has (ScreenCatalog.cpp)
