#include "Screen.h"
#include "Artwork.h"
#include "Colors.h"
#include "Holders.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "ScreenPlacement.h"
#include "ScreenRegistry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>

namespace {
std::function<void(Screen*)>& modalDriver() {
    static std::function<void(Screen*)> d;
    return d;
}
}

Screen::Screen(QSize designSize) : QWidget(nullptr), design_(designSize) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    resize(design_);
    setMinimumSize(design_);
    setFont(screenFont(9.75));
}

Screen::~Screen() { emit hiddenOrGone(); }

QRect Screen::pct(double left, double top, double width, double height) const {
    const double W = design_.width(), H = design_.height();
    return QRect(qRound(left * W / 100.0), qRound(top * H / 100.0),
                 qRound(width * W / 100.0), qRound(height * H / 100.0));
}

void Screen::prepareControl(QWidget* w, const QString& name) {
    if (w->parentWidget() != this) w->setParent(this);
    w->setObjectName(name);
    w->setMouseTracking(true);
    if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) a->viewport()->setMouseTracking(true);
}

QLabel* Screen::addLabel(const QString& name, const QString& text, const QRect& geom,
                         double pointSize, bool bold, std::uint32_t bgr, Qt::Alignment align) {
    auto* l = new QLabel(text, this);
    prepareControl(l, name);
    l->setGeometry(geom);
    l->setFont(screenFont(pointSize, bold));
    l->setAlignment(align);
    l->setWordWrap(true);
    setForeColor(l, bgr);
    return l;
}

void Screen::setBackgroundPicture(const QString& holder, const QString& name) {
    backgroundHolder_ = holder;
    backgroundName_ = name;
    // The picture covers the window: nothing to clear beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, !name.isEmpty());
    // A full screen opens at the size of the one before it; a small one at its own.
    const QSize opening = ScreenPlacement::isFullScreen(this) ? ScreenPlacement::fullSize() : design_;
    Artwork::prefetch(holder, name, opening.width() > design_.width() || opening.height() > design_.height());
    update();
}

void Screen::paintEvent(QPaintEvent*) {
    if (backgroundName_.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), holderPicture(backgroundHolder_, backgroundName_, size() * devicePixelRatioF()));
}

QLabel* Screen::addImage(const QString& name, const QRect& geom, const QPixmap& picture) {
    auto* l = new QLabel(this);
    prepareControl(l, name);
    l->setGeometry(geom);
    l->setScaledContents(true);
    l->setPixmap(picture);
    return l;
}

PictureButton* Screen::addButton(const QString& name, const QRect& geom, QLabel* caption,
                                 std::uint32_t captionColor) {
    auto* b = new PictureButton(this);
    prepareControl(b, name);
    b->setGeometry(geom);
    b->setCaption(caption, captionColor);
    return b;
}

MenuLabel* Screen::addMenuLabel(const QString& name, const QString& text, const QRect& geom,
                                double pointSize) {
    auto* l = new MenuLabel(this);
    prepareControl(l, name);
    l->setText(text);
    l->setGeometry(geom);
    l->setFont(screenFont(pointSize));
    return l;
}

void Screen::InicializarMatriz() {
    Positions.clear();
    const double W = width() > 0 ? width() : design_.width();
    const double H = height() > 0 ? height() : design_.height();
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        ControlPosition p;
        p.WidthRatio = float(w->width() / W);
        p.HeightRatio = float(w->height() / H);
        p.TopRatio = float(w->y() / H);
        p.LeftRatio = float(w->x() / W);
        Positions.emplace_back(w, p);
    }
}

void Screen::Form_Resize() {
    const double W = width(), H = height();
    for (auto& [w, p] : Positions) {
        if (!w) continue;
        const int left = qRound(W * p.LeftRatio), top = qRound(H * p.TopRatio);
        const int wd = qRound(W * p.WidthRatio);
        if (qobject_cast<QComboBox*>(w)) {
            // a drop-down keeps the height its list gives it
            w->setGeometry(left, top, wd, w->height());
        } else {
            QRect box(left, top, wd, qRound(H * p.HeightRatio));
            QSize picture;
            if (keepsProportions(w, p, picture) && !box.isEmpty()) {
                // A picture drawn to its box's proportions (a logo, a cup, a
                // mark) keeps them in a stretched window, centred in its box.
                const QSize fitted = picture.scaled(box.size(), Qt::KeepAspectRatio);
                box = QRect(box.x() + (box.width() - fitted.width()) / 2,
                            box.y() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
            }
            w->setGeometry(box);
        }
    }
}

bool Screen::keepsProportions(QWidget* w, const ControlPosition& p, QSize& picture) const {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || !label->hasScaledContents() || qobject_cast<PictureButton*>(w)) return false;
    const QPixmap pm = label->pixmap();
    if (pm.isNull() || pm.height() == 0) return false;
    // Backgrounds and panels fill the window whatever its shape.
    if (p.WidthRatio > 0.9f && p.HeightRatio > 0.9f) return false;
    const double boxW = p.WidthRatio * design_.width(), boxH = p.HeightRatio * design_.height();
    if (boxW <= 0 || boxH <= 0) return false;
    const double shape = double(pm.width()) / pm.height(), box = boxW / boxH;
    if (qAbs(shape / box - 1.0) > 0.03) return false;
    // A bar (a heading plate, its shadow) stretches with the window like the
    // caption on it: a plate and its shadow stay together whatever the shape.
    if (shape > 4.0) return false;
    picture = pm.size();
    return true;
}

void Screen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!Positions.empty()) Form_Resize();
    if (isVisible()) ScreenPlacement::remember(this);
}

void Screen::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (isVisible()) ScreenPlacement::remember(this);
}

void Screen::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) ScreenPlacement::remember(this);
}

void Screen::setVisible(bool visible) {
    if (visible && isHidden()) ScreenPlacement::place(this);
    QWidget::setVisible(visible);
    if (visible) ScreenPlacement::remember(this);
}

void Screen::mouseMoveEvent(QMouseEvent* e) {
    try {
        Backgroundmove();
    } catch (...) {
    }
    e->accept();
}

void Screen::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) ScreenPlacement::remember(this);
    emit hiddenOrGone();
}

void Screen::setWayOut(std::initializer_list<PictureButton*> buttons) {
    wayOut_.assign(buttons.begin(), buttons.end());
}

void Screen::wayOut() {
    for (const auto& b : wayOut_) {
        if (b && b->isVisibleTo(this)) {
            b->click();
            return;
        }
    }
    Screens::destroy(this);
}

bool Screen::isDialog() const { return isModal() || !ScreenPlacement::isFullScreen(this); }

void Screen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && isDialog()) {
        e->accept();
        wayOut();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Screen::closeEvent(QCloseEvent* e) {
    // The window stays as it is unless the way out takes it.
    e->ignore();
    wayOut();
}

void Screen::setModalDriver(std::function<void(Screen*)> driver) { modalDriver() = std::move(driver); }
bool Screen::hasModalDriver() { return bool(modalDriver()); }

void Screen::showModeless() {
    show();
    raise();
    activateWindow();
}

void Screen::showModal() {
    QPointer<Screen> self(this);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    if (auto driver = modalDriver()) {
        // Tests: the driver works the screen synchronously; whatever it leaves
        // open is closed so that the caller never waits.
        driver(this);
        if (self && self->isVisible()) self->hide();
        return;
    }
    if (!self || !self->isVisible()) return;
    QEventLoop loop;
    connect(this, &Screen::hiddenOrGone, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    if (self) self->setWindowModality(Qt::NonModal);
}

void Screen::openModal() {
    QPointer<Screen> self(this);
    setWindowModality(Qt::ApplicationModal);
    // Modal only while it is up: once hidden it may be shown modeless again.
    connect(this, &Screen::hiddenOrGone, this, [this] { if (isHidden()) setWindowModality(Qt::NonModal); },
            Qt::SingleShotConnection);
    show();
    raise();
    activateWindow();
    if (auto driver = modalDriver()) {
        driver(this);
        if (self && self->isVisible()) self->hide();
    }
}

QFont screenFont(double pointSize, bool bold) {
    // The first of these that is installed; named rather than looked up, so
    // that a screen can be built while the font list is still being read.
    static const QStringList families = {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("Liberation Sans")};
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void readFontsAhead() {
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

BusyPointer::BusyPointer(QWidget* screen) : w_(screen) {
    if (w_) w_->setCursor(Qt::WaitCursor);
}
BusyPointer::~BusyPointer() {
    if (w_) w_->setCursor(Qt::ArrowCursor);
}
