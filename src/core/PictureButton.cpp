#include "PictureButton.h"
#include "Colors.h"
#include "Holders.h"
#include "platform/Services.h"

#include <QKeyEvent>
#include <QMouseEvent>

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
    setScaledContents(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPictures(const QString& holder, const QString& normal, const QString& roll,
                                const QString& down) {
    setPictures(holderPicture(holder, normal), holderPicture(holder, roll), holderPicture(holder, down));
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& roll, const QPixmap& down) {
    normal_ = normal;
    roll_ = roll;
    down_ = down;
    setLook(look_);
}

void PictureButton::setCaption(QLabel* caption, std::uint32_t normalColor) {
    caption_ = caption;
    captionColor_ = normalColor;
    if (caption_) setAccessibleName(caption_->text());
}

void PictureButton::setLook(Look look) {
    look_ = look;
    setPixmap(look == Down ? down_ : look == Roll ? roll_ : normal_);
    if (caption_) {
        const bool lit = look == Roll;
        setForeColor(caption_, lit ? 0xFFFFFF : captionColor_);
        setBold(caption_, lit);
    }
}

void PictureButton::reset() { setLook(Normal); }

void PictureButton::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    setPixmap(down_);
    look_ = Down;
    try { emit mouseDown(); } catch (...) { beep(); }
}

void PictureButton::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    try { emit mouseMove(); } catch (...) { beep(); }
    if (e->buttons() & Qt::LeftButton) return;   // still pressed: keep the down look
    setPixmap(roll_);
    look_ = Roll;
    if (caption_) {
        setForeColor(caption_, 0xFFFFFF);
        setBold(caption_, true);
    }
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint())) return;
    try { emit mouseUp(); } catch (...) { beep(); }
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        try { emit mouseUp(); } catch (...) { beep(); }
        return;
    }
    QLabel::keyPressEvent(e);
}
