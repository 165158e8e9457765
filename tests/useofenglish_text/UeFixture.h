#pragma once
// Fixtures of the Use of English text screens: a folder with a data file, the
// passages the records name, and helpers that drive the answer controls.
#include "DataFiles.h"
#include "TestSupport.h"
#include "core/ScreenRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace uefixture {

inline QByteArray rtf(const QString& text) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text.toLatin1() + "\\par}";
}

// A folder holding one data file and an ".rtf" passage for every Textfile in it.
struct UeData {
    FixtureDir dir;
    UeData(const QString& dataFile, const QList<Fields>& records) {
        writeRecords(dir, dataFile, records);
        for (const Fields& f : records)
            if (!f.value("Textfile").isEmpty()) dir.write(f.value("Textfile") + ".rtf", rtf("A passage (1) ...."));
    }
    QString path() const { return dir.path(); }
};

// Fifteen MC cloze fields; gap 1 is "went/go/gone/going", gap 2 has three options.
inline Fields clozeRecord(const QString& id, const QString& stem, int gaps = 15) {
    Fields f{{"Id", id}, {"Textfile", stem}};
    for (int k = 1; k <= gaps; ++k)
        f[QStringLiteral("Answer%1").arg(k)] = k == 1 ? QStringLiteral("went/go/gone/going")
                                             : k == 2 ? QStringLiteral("a lot/many/much/")
                                                      : QStringLiteral("key%1/w%1a/w%1b/w%1c").arg(k);
    return f;
}
inline QString clozeKey(int k) { return k == 1 ? "went" : k == 2 ? "a lot" : QStringLiteral("key%1").arg(k); }

// Chooses the option with this text in list k of the screen the way the
// student does, through the list's popup.
inline void choose(const QString& screen, int k, const QString& text) {
    auto* c = childAs<QComboBox>(screen, QStringLiteral("Combo%1").arg(k));
    QVERIFY(c);
    const int index = c->findText(text, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(text));
    c->showPopup();
    QAbstractItemView* view = c->view();
    const QRect r = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    if (view->isVisible()) c->hidePopup();
}

inline QString text(const QString& screen, const QString& name) {
    if (auto* l = childAs<QLabel>(screen, name)) return l->text();
    if (auto* e = childAs<QLineEdit>(screen, name)) return e->text();
    return QStringLiteral("<no %1>").arg(name);
}
inline bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisible();
}

// Which of the named widgets k = from..to are visible, as "3 7" for Image3 and Image7.
inline QString visibleOf(const QString& screen, const QString& prefix, int from, int to) {
    QStringList out;
    for (int k = from; k <= to; ++k)
        if (shown(screen, prefix + QString::number(k))) out << QString::number(k);
    return out.join(' ');
}

// Opens a screen as a menu does and shows it.
inline Screen* open(const QString& name) {
    Screen* s = Screens::get(name);
    if (s) s->showModeless();
    return s;
}

// Makes the screen the active window, so that keyboard focus can be seen.
inline bool activate(const QString& name) {
    Screen* s = Screens::find(name);
    if (!s) return false;
    s->activateWindow();
    QApplication::setActiveWindow(s);
    return QTest::qWaitForWindowActive(s);
}

}   // namespace uefixture
