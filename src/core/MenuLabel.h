#pragma once
// A label used as a menu item: a pointer move over it emits hovered(), a click
// emits clicked(). The screen decides how it lights (Overlabel, Labelsoff);
// a lit item is drawn bold.
//
// One rule for every menu: the item that Enter fires is the one lit, and
// only it. The item the pointer lights takes the keyboard focus (showing no
// frame), so that Enter fires what the pointer shows. Reached with Tab, an
// item lights as under the pointer (lighting itself in the hover colour on a
// screen that gives it no pointer look) and shows a dotted frame; when the
// focus moves on, it gets back the look it had before, unless it was chosen
// meanwhile. The item a window hands the focus as it opens or comes back
// lights and shows its frame the same way. Space or Enter choose a lit item;
// on an item that shows nothing (one the screen has put out) they only light
// it, and so do Tab and the arrows from it. An item the screen has made no
// stop (NoFocus) never takes the focus; an item the pointer chose and lit
// takes it (showing no frame), so that Enter chooses it again.
//
// Down and Up go round the window's items (itemsOf), a ring: past the last
// comes the first. They never land on a button; from a button of the window
// (the way out, reached with Tab) Down leads to the first item and Up to the
// last. One item looks lit as the keyboard moves: the item it leaves goes
// out, and so does any other item lit but the one it reaches, whatever the
// screen's own lighting relit (a choice made earlier), unless the item
// shows a setting in force (a chosen level). Under the pointer each screen
// keeps its own look.
#include <QList>
#include <QColor>
#include <QLabel>

class MenuLabel : public QLabel {
    Q_OBJECT
public:
    explicit MenuLabel(QWidget* parent = nullptr);
    // The text, laid out as a plain label's. A label that takes the focus
    // lays out even plain text through a text document, made when the text
    // is set, when the label is polished and when it gains the focus; a
    // menu item needs none of it.
    void setText(const QString& text);
    // Drawn lit (bold), as every menu draws its lit item.
    bool looksLit() const;
    // The dotted frame of the keyboard's current item is drawn.
    bool showsFocusFrame() const { return hasFocus() && keyboardFocus_ && looksLit(); }
    // Its lit look shows a setting in force (the level chosen), not where
    // the pointer or the keyboard stands: the keyboard leaves it as it is.
    void setShowsSetting(bool shows) { showsSetting_ = shows; }
    bool showsSetting() const { return showsSetting_; }
    // While clicked() runs: chosen by Enter or Space rather than the pointer.
    bool chosenByKey() const { return choosing_ == ByKey; }
    // The items of a window's menu: its menu labels that are Tab stops now,
    // in Tab order (the screen's reading order).
    static QList<MenuLabel*> itemsOf(QWidget* window);
    // Down (forward) or Up from a control of the window that is no item:
    // the first or the last item takes the focus as by Tab. False where the
    // window has no items.
    static bool arrowToItems(QWidget* from, bool forward);
signals:
    void hovered();
    void clicked();
protected:
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
private:
    struct Look {
        QColor color;
        bool bold = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    void setLook(const Look& l);
    // Lit as the keyboard's current item: by the screen's hover handler, or
    // by itself where the screen gives the item no pointer look.
    void lightForKeyboard();
    bool isCurrent() const;   // the focus item of its window
    bool mayTakeFocus() const;
    // Chooses the item: clicked(), with what chose it known meanwhile.
    void choose(bool byKey);
    // Back to the look of the menu's items that are out.
    void putOut();
    // Every other item of the window that looks lit goes out, but settings.
    void putOthersOut();

    enum Choosing { NotChoosing, ByPointer, ByKey };
    Choosing choosing_ = NotChoosing;
    bool showsSetting_ = false;
    bool keyboardFocus_ = false;
    bool restore_ = false;        // the look before lighting is kept in before_
    Look before_, lit_;
};
