#include "ReadingOrder.h"
#include "PictureButton.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <tuple>

namespace {
// Splits the controls where a straight gap runs across all of them: along the
// height (bands, from the top) or along the width (columns, from the left).
QList<QList<QWidget*>> cut(QList<QWidget*> ws, bool alongHeight) {
    auto start = [alongHeight](const QWidget* w) { return alongHeight ? w->y() : w->x(); };
    auto end = [alongHeight](const QWidget* w) { return alongHeight ? w->y() + w->height() : w->x() + w->width(); };
    std::stable_sort(ws.begin(), ws.end(), [&](QWidget* a, QWidget* b) { return start(a) < start(b); });
    QList<QList<QWidget*>> parts;
    int reach = 0;
    for (QWidget* w : ws) {
        if (parts.isEmpty() || start(w) >= reach) {
            parts.append(QList<QWidget*>());
            reach = end(w);
        }
        parts.last() << w;
        reach = std::max(reach, end(w));
    }
    return parts;
}

// The gap between neighbouring parts of a cut.
int gapBetween(const QList<QWidget*>& before, const QList<QWidget*>& after, bool alongHeight) {
    int end = 0, start = INT_MAX;
    for (const QWidget* w : before) end = std::max(end, alongHeight ? w->y() + w->height() : w->x() + w->width());
    for (const QWidget* w : after) start = std::min(start, alongHeight ? w->y() : w->x());
    return start - end;
}

// The widest gap between neighbouring parts of a cut.
int widestGap(const QList<QList<QWidget*>>& parts, bool alongHeight) {
    int widest = 0;
    for (qsizetype k = 1; k < parts.size(); ++k)
        widest = std::max(widest, gapBetween(parts[k - 1], parts[k], alongHeight));
    return widest;
}

// Neighbouring parts far closer to each other than the widest gap of the cut
// stand together (the letter boxes of a grid beside a passage): one part.
QList<QList<QWidget*>> joinClose(const QList<QList<QWidget*>>& parts, bool alongHeight) {
    const int widest = widestGap(parts, alongHeight);
    QList<QList<QWidget*>> out{parts.first()};
    for (qsizetype k = 1; k < parts.size(); ++k) {
        if (3 * gapBetween(parts[k - 1], parts[k], alongHeight) < widest) out.last() << parts[k];
        else out << parts[k];
    }
    return out;
}

// Reading order by cutting the screen into bands and the bands into columns,
// again and again: top to bottom, then left to right.
QList<QWidget*> reading(const QList<QWidget*>& ws) {
    if (ws.size() < 2) return ws;
    const QList<QList<QWidget*>> bands = cut(ws, true), columns = cut(ws, false);
    // Bands first, as a page is read, and always for a grid (every band as
    // full as the others); columns first where they stand far wider apart
    // than the bands (a column of items beside another), columns that stand
    // close together read as one.
    bool grid = bands.size() > 1;
    for (const QList<QWidget*>& band : bands) grid = grid && band.size() == bands.first().size();
    const bool byColumns = columns.size() > 1
                           && (bands.size() < 2 || (!grid && widestGap(columns, false) >= 3 * widestGap(bands, true)));
    if (bands.size() > 1 || columns.size() > 1) {
        QList<QWidget*> out;
        for (const QList<QWidget*>& part : byColumns ? joinClose(columns, false) : bands) out << reading(part);
        return out;
    }
    // Controls that overlap every way: the upper, then the left one first.
    QList<QWidget*> out = ws;
    std::stable_sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return out;
}
}   // namespace

void orderTabsByReading(QWidget* screen, QWidget* wayOut) {
    if (!screen) return;
    QList<QWidget*> stops, buttonRow;
    for (QWidget* w : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        (wayOut && qobject_cast<PictureButton*>(w) ? buttonRow : stops) << w;
    }
    // The row of commands is cut out before the rest is read: beside a
    // passage it would otherwise be read with the passage's column.
    QList<QWidget*> ordered = reading(stops);
    // Along the row as the buttons stand: where one stands right of the way
    // out (the time of a test), Tab reaches it after the way out too.
    std::stable_sort(buttonRow.begin(), buttonRow.end(),
                     [](QWidget* a, QWidget* b) { return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y()); });
    ordered << buttonRow;
    if (ordered.isEmpty()) return;
    // The chain starts at the window itself: the first control read comes
    // right after it, where the window looks for its first focus.
    const Qt::FocusPolicy own = screen->focusPolicy();
    screen->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(screen, ordered.first());
    screen->setFocusPolicy(own);
    for (qsizetype k = 1; k < ordered.size(); ++k) QWidget::setTabOrder(ordered[k - 1], ordered[k]);
}
