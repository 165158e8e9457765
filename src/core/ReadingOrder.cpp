#include "ReadingOrder.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace {

// Drawn over a read-only text area while the keyboard's focus is in it.
class KeyboardFocusFrame : public QWidget {
public:
    explicit KeyboardFocusFrame(QAbstractScrollArea* area) : QWidget(area), area_(area) {
        setObjectName(QStringLiteral("keyboardFocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != area_) return false;
        switch (e->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                || reason == Qt::ShortcutFocusReason) {
                setGeometry(area_->rect());
                show();
                raise();
            }
            break;
        }
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason) hide();
            break;
        case QEvent::Resize:
            setGeometry(area_->rect());
            break;
        default:
            break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }

private:
    QAbstractScrollArea* area_;
};

bool readOnlyText(const QWidget* w) {
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->isReadOnly();
    return false;
}

}   // namespace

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

// The widest gap between neighbouring parts of a cut.
int widestGap(const QList<QList<QWidget*>>& parts, bool alongHeight) {
    int widest = 0;
    for (qsizetype k = 1; k < parts.size(); ++k) {
        int end = 0, start = INT_MAX;
        for (const QWidget* w : parts[k - 1]) end = std::max(end, alongHeight ? w->y() + w->height() : w->x() + w->width());
        for (const QWidget* w : parts[k]) start = std::min(start, alongHeight ? w->y() : w->x());
        widest = std::max(widest, start - end);
    }
    return widest;
}

// Reading order by cutting the screen into bands and the bands into columns,
// again and again: top to bottom, then left to right.
QList<QWidget*> reading(const QList<QWidget*>& ws) {
    if (ws.size() < 2) return ws;
    const QList<QList<QWidget*>> bands = cut(ws, true), columns = cut(ws, false);
    // Bands first, as a page is read, and always for a grid (every band as
    // full as the others); columns first where they stand far wider apart
    // than the bands (a column of items beside another).
    bool grid = bands.size() > 1;
    for (const QList<QWidget*>& band : bands) grid = grid && band.size() == bands.first().size();
    const bool byColumns = columns.size() > 1
                           && (bands.size() < 2 || (!grid && widestGap(columns, false) >= 3 * widestGap(bands, true)));
    if (bands.size() > 1 || columns.size() > 1) {
        QList<QWidget*> out;
        for (const QList<QWidget*>& part : byColumns ? columns : bands) out << reading(part);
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

void orderTabsByReading(QWidget* screen) {
    if (!screen) return;
    QList<QWidget*> stops;
    for (QWidget* w : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        stops << w;
        if (readOnlyText(w)
            && !w->findChild<QWidget*>(QStringLiteral("keyboardFocusFrame"), Qt::FindDirectChildrenOnly))
            new KeyboardFocusFrame(static_cast<QAbstractScrollArea*>(w));
    }
    const QList<QWidget*> ordered = reading(stops);
    if (ordered.isEmpty()) return;
    // The chain starts at the window itself: the first control read comes
    // right after it, where the window looks for its first focus.
    const Qt::FocusPolicy own = screen->focusPolicy();
    screen->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(screen, ordered.first());
    screen->setFocusPolicy(own);
    for (qsizetype k = 1; k < ordered.size(); ++k) QWidget::setTabOrder(ordered[k - 1], ordered[k]);
}
