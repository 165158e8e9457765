#include "PictureButton.h"
#include "Colors.h"
#include "Holders.h"
#include "MenuLabel.h"
#include "PressOrigin.h"
#include "platform/Services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
bool actsOnRelease(const QObject* w) { return qobject_cast<const PictureButton*>(w) || qobject_cast<const MenuLabel*>(w); }

// A double-click acts only where it began. A click on a button or menu item
// often closes its screen (a result dialog) or opens another, and the second
// press of a double-click then lands on whatever lies under the pointer:
// in a text it would select a word. Buttons and menu items tell a stray
// second press apart themselves; every other control never gets it.
class StrayDoubleClicks : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!watched->isWidgetType()) return false;
        if (e->type() == QEvent::MouseButtonPress) {
            lastPress_ = static_cast<QWidget*>(watched);
            onButton_ = actsOnRelease(watched);
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            if (onButton_ && watched != lastPress_.data() && !actsOnRelease(watched)) return true;
            lastPress_ = static_cast<QWidget*>(watched);
            onButton_ = actsOnRelease(watched);
        }
        return false;
    }

private:
    QPointer<QWidget> lastPress_;
    bool onButton_ = false;
};

void watchStrayDoubleClicks() {
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new StrayDoubleClicks);   // lives as long as the program
}
}   // namespace

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
    watchStrayDoubleClicks();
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
    try { emit mouseUp(); } catch (...) { beep(); }
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    PressOrigin::note(this, e);
    strayRelease_ = false;
    showLook(Down);
    try { emit mouseDown(); } catch (...) { beep(); }
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    // The first press of the pair went elsewhere: the click that put this
    // button here was not meant for it. On a stepping button the pair is
    // one click, already made.
    if (oneClick_ || !PressOrigin::continuesOn(this, e)) {
        strayRelease_ = true;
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
    const bool stray = strayRelease_;
    strayRelease_ = false;
    if (stray || !rect().contains(e->position().toPoint())) return;
    click();
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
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
