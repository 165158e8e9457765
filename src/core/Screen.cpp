#include "Screen.h"
#include "Artwork.h"
#include "Colors.h"
#include "FocusFrame.h"
#include "Holders.h"
#include "MenuLabel.h"
#include "PictureButton.h"
#include "ScreenPlacement.h"
#include "ScreenRegistry.h"
#include "WindowHandling.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

namespace {
std::function<void(Screen*)>& modalDriver() {
    static std::function<void(Screen*)> d;
    return d;
}

// The shown screens in the order the frame put them in front, last on top.
QList<QPointer<Screen>>& order() {
    static QList<QPointer<Screen>> o;
    return o;
}
void noteFront(Screen* s) {
    QList<QPointer<Screen>>& o = order();
    o.removeIf([s](const QPointer<Screen>& p) { return !p || p == s; });
    o.append(s);
}

// A screen being shown by the frame, and the screens that opened while it was
// (a message from its show handler): those go above it once it is up.
struct Showing {
    Screen* who = nullptr;
    QList<QPointer<Screen>> opened;
    // Messages of its own that wait until it is on the desktop.
    QList<QPointer<Screen>> waiting;
};
std::vector<Showing*>& showings() {
    static std::vector<Showing*> v;
    return v;
}
void noteOpenedWhileShowing(Screen* s) {
    auto& v = showings();
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        if ((*it)->who == s) continue;
        (*it)->opened.append(s);
        return;
    }
}

// The window manager minimises, restores and stacks a window together with
// the one it belongs to only for a window of the dialog type. Set while the
// window is hidden: on a shown one Qt would make the window anew.
void makeDialogWindow(QWidget* w) {
    if (w->isHidden() && w->windowType() != Qt::Dialog)
        w->setWindowFlags((w->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

// The screens whose buttons or menu items are at work now, innermost last.
QList<QPointer<Screen>>& acting() {
    static QList<QPointer<Screen>> a;
    return a;
}

// Holders are never shown; the backdrop lies under everything.
bool inFrontRow(const Screen* s) {
    return s && s->isVisible() && !s->testAttribute(Qt::WA_DontShowOnScreen)
           && !(s->windowFlags() & Qt::WindowStaysOnBottomHint);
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
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        ScreenPlacement::remember(this);
        // A screen that a modal one blocks is not in front for long: the
        // window handling brings the modal one back over it.
        if (isModal() || !QApplication::activeModalWidget()) noteFront(this);
    }
    // Maximised, full screen or back to normal: the next screen opens so.
    if (e->type() == QEvent::WindowStateChange && isVisible()) ScreenPlacement::remember(this);
}

void Screen::setVisible(bool visible) {
    const bool opening = visible && isHidden();
    if (!visible) waitsForOpener_ = false;
    if (opening && belongsToOpener_ && !isModal() && !testAttribute(Qt::WA_DontShowOnScreen)
        && !std::exchange(openerReady_, false)) {
        // Opened while the screen it belongs to is being shown (a message
        // from its load): it waits until that screen is on the desktop, for
        // the window manager keeps a window above its owner only when it
        // already knows the owner.
        for (auto it = showings().rbegin(); it != showings().rend(); ++it) {
            if ((*it)->who == this || (*it)->who->testAttribute(Qt::WA_DontShowOnScreen)) continue;
            (*it)->waiting.append(this);
            opener_ = (*it)->who;
            waitsForOpener_ = true;
            return;
        }
    }
    if (opening) ScreenPlacement::place(this);
    if (opening && !testAttribute(Qt::WA_DontShowOnScreen) && !std::exchange(openedByKnown_, true)) {
        // What opened it: the screen whose show this is part of, else the
        // one the student is using. One already destroyed (a menu that gave
        // way to what it opened) passes it on to its own opener.
        Screen* by = opener_ && opener_ != this ? opener_.data() : nullptr;   // a message that waited for it
        for (auto it = showings().rbegin(); !by && it != showings().rend(); ++it)
            if ((*it)->who != this && !(*it)->who->testAttribute(Qt::WA_DontShowOnScreen)) by = (*it)->who;
        for (auto it = acting().rbegin(); !by && it != acting().rend(); ++it)
            if (*it && *it != this) by = *it;
        for (int k = 0; by && Screens::find(by->objectName()) != by && k < 64; ++k) by = by->openedBy();
        openedBy_ = by != this ? by : nullptr;
    } else if (visible && openedByLastAsker_ && openedByKnown_ && !testAttribute(Qt::WA_DontShowOnScreen)) {
        // Asked for again: the screen whose button or item the student is
        // using opens it now, unless that one is its own (nothing may open
        // what opened it).
        Screen* by = nullptr;
        for (auto it = acting().rbegin(); !by && it != acting().rend(); ++it)
            if (*it && *it != this) by = *it;
        for (int k = 0; by && Screens::find(by->objectName()) != by && k < 64; ++k) by = by->openedBy();
        bool own = false;
        Screen* o = by;
        for (int k = 0; o && !own && k < 64; ++k, o = o->openedBy()) own = o == this;
        if (by && !own) openedBy_ = by;
    }
    // Every stop shows its focus, the texts and tick boxes that show none
    // of their own too, on every screen alike.
    if (opening) FocusFrame::frameStops(this);
    if (opening) openOnLitItem();
    if (opening) watchWritingBoxes();
    if (opening && !testAttribute(Qt::WA_DontShowOnScreen)) {
        if (belongsToOpener_ && !isModal()) ownedByOpener();
        noteOpenedWhileShowing(this);
    }
    QWidget::setVisible(visible);
    if (visible) {
        ScreenPlacement::remember(this);
        if (opening) noteFront(this);
    }
}

void Screen::openOnLitItem() {
    // Where the screen has put the focus itself, it stays.
    if (focusWidget()) return;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        auto* item = qobject_cast<MenuLabel*>(w);
        if (item && item->window() == this && item->isVisibleTo(this) && (item->focusPolicy() & Qt::TabFocus)
            && item->looksLit()) {
            item->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QList<Screen*> Screen::frontOrder() {
    QList<Screen*> shown;
    for (const QPointer<Screen>& s : order())
        if (inFrontRow(s)) shown.append(s);
    return shown;
}

void Screen::bringToFront() {
    WindowHandling::bringForward(this);
    noteFront(this);
}

void Screen::noteInFront(QWidget* w) {
    if (auto* s = qobject_cast<Screen*>(w)) noteFront(s);
}

void Screen::present() {
    Showing mine;
    mine.who = this;
    showings().push_back(&mine);
    try {
        show();
    } catch (...) {
        showings().pop_back();
        throw;
    }
    showings().pop_back();
    if (isHidden()) return;   // a message waiting for its screen
    bringToFront();
    // Messages its show opened, now that it is on the desktop.
    for (const QPointer<Screen>& m : mine.waiting) {
        if (!m || !m->waitsForOpener_) continue;
        m->waitsForOpener_ = false;
        m->openerReady_ = true;
        m->present();
        mine.opened.append(m);
    }
    // What belongs to it (a message, a question, a file dialog) comes back
    // with it, above it: the student sees why the screen waits.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen) || !w->windowHandle()
            || !windowHandle() || w->windowHandle()->transientParent() != windowHandle())
            continue;
        WindowHandling::bringForward(w);
        noteInFront(w);
    }
    // What the show opened (a message) stays above the screen, and above it
    // too when an outer showing raises its own screen afterwards.
    for (const QPointer<Screen>& m : mine.opened) {
        if (!m || !m->isVisible()) continue;
        m->bringToFront();
        noteOpenedWhileShowing(m);
    }
}

void Screen::ownedByOpener() {
    // The screen whose show opened it (a message from its load), else the
    // screen being shown now, else the screen it was opened for (an editor
    // asking its question on another screen's behalf), else the screen the
    // student is on.
    Screen* opener = opener_ && opener_ != this && opener_->isVisible() ? opener_.data() : nullptr;
    opener_ = nullptr;
    for (auto it = showings().rbegin(); !opener && it != showings().rend(); ++it)
        if ((*it)->who != this && !(*it)->who->testAttribute(Qt::WA_DontShowOnScreen)) opener = (*it)->who;
    if (!opener && openedBy_ && openedBy_ != this && inFrontRow(openedBy_) && !openedBy_->isMinimized())
        opener = openedBy_;
    if (auto* active = qobject_cast<Screen*>(QApplication::activeWindow());
        !opener && active && active != this && inFrontRow(active))
        opener = active;
    const QList<Screen*> shown = frontOrder();
    for (auto it = shown.rbegin(); !opener && it != shown.rend(); ++it)
        if (*it != this && !(*it)->isMinimized()) opener = *it;
    makeDialogWindow(this);
    create();
    if (QWindow* w = windowHandle()) w->setTransientParent(opener ? opener->windowHandle() : nullptr);
}

Screen::Acting::Acting(QWidget* control) : screen_(qobject_cast<Screen*>(control ? control->window() : nullptr)) {
    acting().append(screen_);
}

Screen::Acting::~Acting() {
    acting().removeLast();
    if (screen_) screen_->backToWriting();
}

namespace {
// A box the student types into, or answers in by choosing (a drop-down, a
// tick box). A part that hands its focus on (the text field of a drop-down)
// is not a box of its own.
bool writingBox(const QWidget* w) {
    if (!w || !w->isEnabled() || w->focusProxy()) return false;
    if (auto* t = qobject_cast<const QLineEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w);
}

// What the watch looks at: every kind of box, and the parts that hand their
// focus on to one, whatever their state now (a box may open later).
bool boxOrPart(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QCheckBox*>(w);
}

bool tabKey(const QEvent* e) {
    const int k = static_cast<const QKeyEvent*>(e)->key();
    return k == Qt::Key_Tab || k == Qt::Key_Backtab;
}
}   // namespace

// Notes where the student writes: the box typed into or chosen from, or the
// one the focus was put in (a click, the screen itself); not one that Tab
// only passed on the way to a button.
class Screen::WritingWatch : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> at;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A part (the text field of a drop-down) stands for its box.
        QWidget* box = static_cast<QWidget*>(watched);
        for (int k = 0; k < 8 && box->focusProxy(); ++k) box = box->focusProxy();
        bool acted = false;
        switch (e->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            acted = r != Qt::TabFocusReason && r != Qt::BacktabFocusReason;
            break;
        }
        case QEvent::KeyPress:
            acted = !tabKey(e);
            break;
        // A box the focus was in already, clicked (a tick, a drop-down opened).
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
            acted = true;
            break;
        default:
            break;
        }
        if (acted && writingBox(box)) at = box;
        return false;
    }
};

void Screen::setKeepsWritingPlace(bool keeps) {
    if (keeps && !writingWatch_) writingWatch_ = new WritingWatch(this);
    keepsWritingPlace_ = keeps;
}

void Screen::setStepsInPlace(QWidget* button) {
    if (button && !stepping_.contains(button)) stepping_.append(button);
}

void Screen::watchWritingBoxes() {
    if (!keepsWritingPlace_ || !writingWatch_) return;
    for (QWidget* w : findChildren<QWidget*>())
        if (w->window() == this && boxOrPart(w)) w->installEventFilter(writingWatch_);   // once, if shown again
}

QWidget* Screen::writingPlace() const {
    QWidget* at = writingWatch_ ? writingWatch_->at.data() : nullptr;
    if (at && at->isVisibleTo(this) && writingBox(at)) return at;
    // Nothing written yet: the first box, where the screen opens.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->window() == this && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus) && writingBox(w))
            return w;
    return nullptr;
}

void Screen::backToWriting() {
    if (!keepsWritingPlace_ || !isVisible()) return;
    // Only from a button: a box, or whatever else the button's work put the
    // focus on, keeps it. A window not active keeps it as the one it hands
    // the focus to when it is active again.
    QWidget* f = focusWidget();
    if (!qobject_cast<PictureButton*>(f) || stepping_.contains(f)) return;
    if (QWidget* box = writingPlace()) box->setFocus(Qt::OtherFocusReason);
}

void Screen::setBelongsToOpener(bool belongs) {
    belongsToOpener_ = belongs;
    if (belongs) makeDialogWindow(this);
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
    // The window system hides a window it minimises, but the screen is still
    // open: only a screen really hidden (or destroyed) is gone.
    if (!isHidden()) return;
    ScreenPlacement::remember(this);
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
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && takesEscape()) {
        // The title-bar close, whatever the screen makes of it.
        e->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Screen::focusNextPrevChild(bool next) {
    QWidget* before = QApplication::focusWidget();
    const bool found = QWidget::focusNextPrevChild(next);
    // Tab on the only button there is keeps the focus where it was: it still
    // came from the keyboard, and takes Enter.
    auto* button = qobject_cast<PictureButton*>(QApplication::focusWidget());
    if (button && button == before && button->window() == this) button->takeKeyboardFocus();
    return found;
}

void Screen::closeEvent(QCloseEvent* e) {
    // The window stays as it is unless the way out takes it.
    e->ignore();
    wayOut();
}

void Screen::setModalDriver(std::function<void(Screen*)> driver) { modalDriver() = std::move(driver); }
bool Screen::hasModalDriver() { return bool(modalDriver()); }

void Screen::showModeless() { present(); }

namespace {
// A main menu left on screen under a modal screen could not answer it: it
// goes out of the way, as it does when one of its choices hands on. The
// backdrop's "Menu" brings it back.
void mainMenuOutOfTheWay(const Screen* modal) {
    Screen* menu = Screens::find(QStringLiteral("Intro"));
    if (menu && menu != modal && menu->isVisible()) menu->hide();
}
}   // namespace

void Screen::showModal() {
    QPointer<Screen> self(this);
    setWindowModality(Qt::ApplicationModal);
    mainMenuOutOfTheWay(this);
    ownedByOpener();
    present();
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
    connect(this, &Screen::hiddenOrGone, this, [this] { setWindowModality(Qt::NonModal); },
            Qt::SingleShotConnection);
    mainMenuOutOfTheWay(this);
    ownedByOpener();
    present();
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

BusyPointer::BusyPointer(QWidget* screen) : w_(screen) {
    if (w_) w_->setCursor(Qt::WaitCursor);
}
BusyPointer::~BusyPointer() {
    if (w_) w_->setCursor(Qt::ArrowCursor);
}
