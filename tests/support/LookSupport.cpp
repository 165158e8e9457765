/*
 * Checks the look of a screen and sets up what such checks need. textControls picks the visible
 * direct children that carry text, and checkLayout runs its three checks over that list: inside
 * the window, no clipped label, no overlap. showScaled and markSevenAnswers prepare a screen and
 * the shared state before a check. Both shoot overloads save a picture only when EXAMTRAINER_SHOTS
 * names a folder.
 */
#include "LookSupport.h"
#include "core/PictureButton.h"
#include "core/Screen.h"
#include "core/SharedState.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

QList<QWidget*> textControls(QWidget* screen, const LookRules& rules) {
    QList<QWidget*> out;
    for (QWidget* w : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(screen)) continue;
        // QTextEdit is itself a scroll area, so anyScrollArea only widens the set, adding plain
        // text boxes and other scroll areas.
        const bool textBox =
            rules.anyScrollArea ? qobject_cast<QAbstractScrollArea*>(w) != nullptr : qobject_cast<QTextEdit*>(w) != nullptr;
        // Labels with empty text are left out, and so are labels that fill their background when
        // skipFilledLabels is set.
        if (qobject_cast<PictureButton*>(w) || qobject_cast<QLineEdit*>(w) || textBox) {
            out << w;
        } else if (auto* l = qobject_cast<QLabel*>(w);
                   l && !l->text().isEmpty() && !(rules.skipFilledLabels && l->autoFillBackground())) {
            out << w;
        }
    }
    return out;
}

void checkLayout(QWidget* screen, const QString& what, const LookRules& rules) {
    const QString prefix = what.isEmpty() ? QString() : what + ": ";
    const QList<QWidget*> controls = textControls(screen, rules);
    for (QWidget* w : controls) {
        // Each control is a direct child, so its geometry is in the screen's own coordinates and
        // compares directly with rect(), which starts at (0, 0).
        QVERIFY2(screen->rect().contains(w->geometry()), qPrintable(prefix + w->objectName() + " leaves the window"));
        auto* l = qobject_cast<QLabel*>(w);
        if (!l || (rules.wrappedLabelsOnly && !l->wordWrap())) continue;
        // The label's alignment plus word wrap makes boundingRect lay the text out as the label
        // does; an unwrapped long caption comes back wider than contentsRect.
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = l->fontMetrics().boundingRect(l->contentsRect(), flags, l->text());
        QVERIFY2(need.width() <= l->contentsRect().width() && need.height() <= l->contentsRect().height(),
                 qPrintable(QStringLiteral("%1%2 clips \"%3\"").arg(prefix, l->objectName(), l->text())));
    }
    // Each pair is checked once, so 4 controls give 6 checks. Rectangles that only meet at an edge
    // do not intersect.
    for (int a = 0; a < controls.size(); ++a)
        for (int b = a + 1; b < controls.size(); ++b)
            QVERIFY2(!controls[a]->geometry().intersects(controls[b]->geometry()),
                     qPrintable(prefix + controls[a]->objectName() + " overlaps " + controls[b]->objectName()));
}

void showScaled(Screen* screen, double scale) {
    // The design size is scaled per side: 400x300 at 1.25 gives 500x375.
    screen->resize(screen->designSize() * scale);
    screen->showModeless();
}

void markSevenAnswers(int extype, int score) {
    writeStartValues(QDir::tempPath());
    S.Extype = extype;
    S.Practice = true;
    S.Maxscore = 7;
    // Questions are keyed 1 to 7. With score 5, answers 1 to 5 are "A" (right) and 6 and 7 are "B"
    // (wrong).
    for (int k = 1; k <= 7; ++k) {
        S.Correctanswer[k] = "A";
        S.Youranswer[k] = k <= score ? "A" : "B";
    }
}

namespace {
QString shotPath(const QString& name) {
    const QString dir = qEnvironmentVariable("EXAMTRAINER_SHOTS");
    if (dir.isEmpty()) return {};
    // The folder is made on each call when needed, so it need not exist beforehand.
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}
}

void shoot(QWidget* widget, const QString& name) {
    // grab() renders the widget itself, so the offscreen platform gives a picture too.
    if (const QString path = shotPath(name); !path.isEmpty()) widget->grab().save(path);
}

void shoot(const QImage& image, const QString& name) {
    if (const QString path = shotPath(name); !path.isEmpty()) image.save(path);
}
