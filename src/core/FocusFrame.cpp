#include "FocusFrame.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

namespace {
bool framed(QWidget* w) {
    return qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QCheckBox*>(w);
}
}   // namespace

FocusFrame::FocusFrame(QWidget* control) : QWidget(control), control_(control) {
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    setVisible(control->hasFocus() && (isTick() || readOnlyText()));
    control->installEventFilter(this);
}

void FocusFrame::frameStops(QWidget* screen) {
    if (!screen) return;
    // A text may be made read-only after it is framed (a review): every text
    // area is watched, and the frame decides when the focus comes.
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (w->window() != screen || !framed(w) || of(w)) continue;   // not in a dialog of its own
        new FocusFrame(w);
    }
}

FocusFrame* FocusFrame::of(const QWidget* control) {
    return control ? control->findChild<FocusFrame*>(QStringLiteral("focusFrame"), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

bool FocusFrame::isTick() const { return qobject_cast<QCheckBox*>(control_) != nullptr; }

bool FocusFrame::readOnlyText() const {
    if (auto* t = qobject_cast<QTextEdit*>(control_)) return t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(control_)) return t->isReadOnly();
    return false;
}

void FocusFrame::showOver() {
    setGeometry(control_->rect());
    show();
    raise();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* e) {
    if (watched != control_) return false;
    switch (e->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (isTick()) {
            showOver();
        } else if (!readOnlyText()) {
            hide();
        } else if (reason == Qt::MouseFocusReason) {
            // A click into the text to read or select it: the pointer shows where.
            byPointer_ = true;
            hide();
        } else if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            // Back from another window or a context menu: as it was.
            if (!byPointer_) showOver();
        } else {
            byPointer_ = false;
            showOver();
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // A text keeps it while another window or its context menu is up.
        if (isTick() || (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)) {
            hide();
            byPointer_ = false;
        }
        break;
    }
    case QEvent::Resize:
        setGeometry(control_->rect());
        break;
    default:
        break;
    }
    return false;
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QRectF box = rect();
    if (auto* tick = qobject_cast<QCheckBox*>(control_)) {
        QStyleOptionButton option;
        option.initFrom(tick);
        box = tick->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, tick);
    }
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(1, 1, -1, -1));
}
