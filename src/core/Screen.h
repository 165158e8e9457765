#pragma once
// Base of every screen: a top-level window designed at a fixed size (640x480
// unless the screen says otherwise) whose controls keep their proportions when
// the window is resized. Controls are direct children placed in design pixels;
// the load handler records their ratios once (InicializarMatriz) and every
// resize applies them again (Form_Resize). Fonts keep their size, and no
// screen can be made smaller than its design size.
//
// On the desktop a screen opens where the screen it comes from lies (see
// ScreenPlacement). Closing the window from its title bar takes the screen's
// own way out (closeEvent: by default the button set with setWayOut); on a
// screen that takes Escape (a dialog), Escape closes the window the same way.
//
// Windows on the desktop: a screen shown by the frame comes back from
// minimised and to the front; a message opened while a screen is being shown
// ends above it; a modal screen belongs to the screen that opened it (the
// window manager minimises and restores them together), waiting on it ends
// only when it is really closed, not when it is minimised, and activating a
// screen it blocks brings it back to the front (see WindowHandling).
//
// Every Tab stop shows that it has the focus: a read-only text or a tick box,
// which show none of their own, gets its frame from the screen as it is
// shown (see FocusFrame).

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class PictureButton;
class MenuLabel;

struct ControlPosition {
    float WidthRatio = 0;
    float HeightRatio = 0;
    float TopRatio = 0;
    float LeftRatio = 0;
};

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QSize designSize = QSize(640, 480));
    ~Screen() override;

    // The load handler. The registry calls it once, right after creation.
    virtual void Form_Load() {}

    void InicializarMatriz();
    void Form_Resize();
    virtual void Buttonsoff() {}
    virtual void Labelsoff() {}

    // Shows the screen modally and returns when it has been hidden or
    // destroyed. Tests install a driver that works the screen synchronously.
    // Only where the caller needs the answer before it goes on.
    void showModal();
    // Shows the screen application-modal and returns at once, like
    // QDialog::open(): for chains in which the opener goes before the dialog
    // closes (a section left for the section menu). The driver of the tests
    // works it synchronously as well.
    void openModal();
    static void setModalDriver(std::function<void(Screen*)> driver);
    static bool hasModalDriver();

    // Brings a modeless screen to the front, back from minimised if it was.
    void showModeless();

    // The shown screens, the one brought to the front last at the end: the
    // order the frame has put them in.
    static QList<Screen*> frontOrder();
    // A window brought to the front from outside the frame (a modal one
    // that the student turned back to): a screen goes last in frontOrder.
    static void noteInFront(QWidget* w);

    QSize designSize() const { return design_; }

    // The holder picture painted over the whole window, read at the size the
    // window has when painted. Set in the constructor, it starts reading the
    // picture at once (see prefetchPictures), while the screen is built.
    void setBackgroundPicture(const QString& holder, const QString& name);

    // The screen's own way out (Back, Close, Exit, Continue): the first of
    // these buttons that is shown. The title-bar close and, on a dialog,
    // Escape act as a click on it; with none shown the screen is destroyed.
    void setWayOut(std::initializer_list<PictureButton*> buttons);
    virtual void wayOut();
    // A dialog: modal, or designed smaller than a full screen.
    bool isDialog() const;
    // Escape closes the window as its title-bar close does: on dialogs, and
    // on a screen that has been told so (one left with only its way out).
    bool takesEscape() const { return isDialog() || takesEscape_; }
    void setTakesEscape(bool takes) { takesEscape_ = takes; }

    // A message or a question, modeless too, belongs to the screen that
    // opened it: the window manager keeps it above that screen, and
    // minimises and restores it with it.
    void setBelongsToOpener(bool belongs);
    bool belongsToOpener() const { return belongsToOpener_; }

    // A full screen that is never made maximised or full screen by the screen
    // it comes from (it still takes its size and place, and comes back
    // normal when that one went back to normal).
    void setKeepsOwnWindowState(bool keeps) { keepsOwnWindowState_ = keeps; }
    bool keepsOwnWindowState() const { return keepsOwnWindowState_; }

    // The screen that opened this one: the one being shown when it opened
    // (a message from its show), else the one whose button or menu item the
    // student was using. Kept from its first showing; nullptr for a screen
    // that nothing opened (the main menu). A screen destroyed on the way
    // hands what it opened on to its own opener (see Roads::leave).
    Screen* openedBy() const { return openedBy_; }
    void setOpenedBy(Screen* s) { openedBy_ = s; }
    // A screen asked for again from another screen (a help) belongs to the
    // one that asked for it last: it closes when that one is left.
    void setOpenedByLastAsker(bool last) { openedByLastAsker_ = last; }

    // The screen the student is acting on while a button or a menu item of
    // it does its work.
    class Acting {
    public:
        explicit Acting(QWidget* control);
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;
    private:
        QPointer<Screen> screen_;
    };

    // A screen the student writes or answers in (an editor, an exercise):
    // once a button of it has done its work (a help or a message opened, a
    // balloon shown, a print, a result dialog closed), the focus is back in
    // the box where the student was writing, its caret where it was, so that
    // typing goes on there, also once what the button opened is closed
    // again. Without it a key typed next would land on the button the
    // student reached with Tab (Space would fire it again). A box is a text
    // box, a drop-down or a tick box: the place is the one last typed in,
    // chosen from (by key or pointer) or clicked, not one that Tab only
    // passed on the way to a button.
    void setKeepsWritingPlace(bool keeps);
    // The box where the student was writing last (the first one before any).
    QWidget* writingPlace() const;
    // A button that steps through the items (a next-question arrow) keeps
    // the focus: Space on it again steps on.
    void setStepsInPlace(QWidget* button);

    void setVisible(bool visible) override;
    const std::vector<std::pair<QPointer<QWidget>, ControlPosition>>& positions() const { return Positions; }

    // Builders: geometry in percent of the design size (left, top, width, height),
    // or in design pixels. Every control gets its objectName and mouse tracking.
    QRect pct(double left, double top, double width, double height) const;
    QLabel* addLabel(const QString& name, const QString& text, const QRect& geom,
                     double pointSize = 9.75, bool bold = false, std::uint32_t bgr = 0xFFFFFF,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* addImage(const QString& name, const QRect& geom, const QPixmap& picture);
    PictureButton* addButton(const QString& name, const QRect& geom, QLabel* caption,
                             std::uint32_t captionColor);
    MenuLabel* addMenuLabel(const QString& name, const QString& text, const QRect& geom,
                            double pointSize = 9.75);
    void prepareControl(QWidget* w, const QString& name);   // name + mouse tracking + parent

signals:
    void hiddenOrGone();

protected:
    // Pointer over the screen's background: Backgroundmove (Buttonsoff by default).
    virtual void Backgroundmove() { Buttonsoff(); }
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;   // default: the way out
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* e) override;   // the background picture

    std::vector<std::pair<QPointer<QWidget>, ControlPosition>> Positions;

private:
    // A picture label whose box has the picture's proportions at design size.
    bool keepsProportions(QWidget* w, const ControlPosition& p, QSize& picture) const;

    // Shown, raised and made active; brought back when minimised. Messages
    // that the showing opened are raised above it afterwards.
    void present();
    void bringToFront();
    // Modal: the screen that opens it owns it.
    void ownedByOpener();
    // A menu that opens with an item lit (the choice made before) opens
    // with the focus on it: what Enter fires is the item lit. A screen that
    // puts its first focus somewhere itself keeps it there.
    void openOnLitItem();

    QSize design_;
    QString backgroundHolder_, backgroundName_;
    std::vector<QPointer<PictureButton>> wayOut_;
    bool takesEscape_ = false;
    bool belongsToOpener_ = false;
    bool keepsOwnWindowState_ = false;
    bool waitsForOpener_ = false;   // shown while its opener was being shown, not yet on the desktop
    bool openerReady_ = false;      // its opener is on the desktop now: show it
    QPointer<Screen> opener_;       // the screen whose show opened it
    QPointer<Screen> openedBy_;     // see openedBy()
    bool openedByKnown_ = false;
    bool openedByLastAsker_ = false;
    bool keepsWritingPlace_ = false;
    QList<QPointer<QWidget>> stepping_;
    class WritingWatch;
    WritingWatch* writingWatch_ = nullptr;
    void watchWritingBoxes();
    void backToWriting();
};

// Text font of the screens (Verdana where installed, a wide sans otherwise).
QFont screenFont(double pointSize, bool bold = false);

// Busy pointer on one screen, restored when the guard leaves scope.
class BusyPointer {
public:
    explicit BusyPointer(QWidget* screen);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
private:
    QPointer<QWidget> w_;
};
