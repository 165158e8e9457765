#include "PictureButton.h"
#include "Screen.h"
#include "Colors.h"
#include "Holders.h"
#include "MenuLabel.h"
#include "platform/Services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    // Reached with Tab; a click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPictures(const QString& holder, const QString& normal, const QString& roll,
                                const QString& down) {
    holder_ = holder;
    names_[Normal] = normal;
    names_[Roll] = roll;
    names_[Down] = down;
    for (int k = 0; k < 3; ++k) {
        pictures_[k] = QPixmap();
        fetched_[k] = false;
    }
    showLook(look_);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& roll, const QPixmap& down) {
    holder_.clear();
    pictures_[Normal] = normal;
    pictures_[Roll] = roll;
    pictures_[Down] = down;
    for (bool& f : fetched_) f = true;
    showLook(look_);
}

QSize PictureButton::box() const { return size() * devicePixelRatioF(); }

QPixmap PictureButton::picture(Look look) {
    // A holder picture is picked for the box it fills: the small file at the
    // design size, the large one in an enlarged window.
    if (!fetched_[look] || (!holder_.isEmpty() && fetchedFor_[look] != box())) {
        fetched_[look] = true;
        fetchedFor_[look] = box();
        pictures_[look] = holderPicture(holder_, names_[look], box());
    }
    return pictures_[look];
}

void PictureButton::setCaption(QLabel* caption, std::uint32_t normalColor) {
    caption_ = caption;
    captionColor_ = normalColor;
    if (caption_) setAccessibleName(caption_->text());
}

void PictureButton::showLook(Look look) {
    look_ = look;
    setPixmap(picture(look));
}

void PictureButton::setLook(Look look) {
    showLook(look);
    if (caption_) {
        const bool lit = look == Roll;
        setForeColor(caption_, lit ? 0xFFFFFF : captionColor_);
        setBold(caption_, lit);
    }
}

void PictureButton::reset() { setLook(Normal); }

void PictureButton::click() {
    Screen::Acting acting(this);   // what it opens was opened from its screen
    try { emit mouseUp(); } catch (...) { beep(); }
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    secondRelease_ = false;
    showLook(Down);
    try { emit mouseDown(); } catch (...) { beep(); }
}

// A second press that began elsewhere (this button was put under the pointer
// by the click before) never gets here: it is left over (PressOrigin).
void PictureButton::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    // On a stepping button the pair is one click, already made.
    if (oneClick_) {
        secondRelease_ = e->button() == Qt::LeftButton;
        return;
    }
    mousePressEvent(e);
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    try { emit mouseMove(); } catch (...) { beep(); }
    if (e->buttons() & Qt::LeftButton) return;   // still pressed: keep the down look
    showLook(Roll);
    if (caption_) {
        setForeColor(caption_, 0xFFFFFF);
        setBold(caption_, true);
    }
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const bool second = secondRelease_;
    secondRelease_ = false;
    if (second || !rect().contains(e->position().toPoint())) return;
    click();
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
        return;
    }
    // On a menu the arrows lead back to its items: Down to the first, Up to
    // the last.
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)
        && MenuLabel::arrowToItems(this, e->key() == Qt::Key_Down)) {
        e->accept();
        return;
    }
    QLabel::keyPressEvent(e);
}

bool PictureButton::takesKey(const QObject* receiver, const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
    const auto* b = qobject_cast<const PictureButton*>(receiver);
    return b && b->hasFocus() && b->keyboard_;
}

void PictureButton::takeKeyboardFocus() {
    keyboard_ = true;
    update();
}

namespace {
// The window coming back (or a popup going) hands the focus back as it was.
bool windowFocus(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }
}

void PictureButton::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    if (!windowFocus(e->reason()))
        keyboard_ = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
                || e->reason() == Qt::ShortcutFocusReason;
    update();
}

void PictureButton::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    if (!windowFocus(e->reason())) keyboard_ = false;
    update();
}

void PictureButton::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (!holder_.isEmpty()) showLook(look_);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture keeps its proportions, centred in the box: a round button
    // stays round in a stretched window.
    const QPixmap pm = pixmap();
    QRectF box = rect();
    if (!pm.isNull() && !pm.size().isEmpty()) {
        const QSizeF fitted = QSizeF(pm.size()).scaled(box.size(), Qt::KeepAspectRatio);
        box = QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        const QSize target = box.size().toSize() * devicePixelRatio();
        if (scaled_.isNull() || scaledFrom_ != pm.cacheKey() || scaled_.size() != target) {
            scaled_ = pm.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled_.setDevicePixelRatio(devicePixelRatio());
            scaledFrom_ = pm.cacheKey();
        }
        if (!scaled_.isNull()) p.drawPixmap(box.topLeft(), scaled_);
    }
    if (showsFocusRing()) {
        // A ring round the button in the caption's lit colour, with a dark
        // edge so that it shows on light and dark skins alike.
        const QRectF ring = box.adjusted(1.5, 1.5, -1.5, -1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 150), 3));
        p.drawEllipse(ring);
        p.setPen(QPen(Qt::white, 1.5, Qt::DotLine));
        p.drawEllipse(ring);
    }
}
