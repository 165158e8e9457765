#pragma once
// Where the presses of the left button go, one after another, and which of
// them are left over from a double or triple click.
//
// A click often changes what lies under the pointer: a screen opens over the
// one clicked, or closes and uncovers another, or a button gives way to
// another on the same screen. An impatient student clicks two or three times
// in a row, and the presses after the first then land on what was not there
// when they began. A press is left over when it comes within the double-click
// interval and distance of the press before it (the window system's second
// press of a pair comes as a double-click event, the third as a plain press)
// and
//   - it lands on another window than the last press of the row that acted
//     (the screen that acted has gone, or lies under the one that opened), or
//   - the press before it in the row was left over too, or
//   - the press that acted went to a button or a menu item, and this one goes
//     to another control of the same window (the button gave way).
// A left-over press and its release reach nothing. A press that comes after
// the interval, or farther than the distance, starts a row of its own and acts
// as always; so does a press on the same window and control as the one before
// (clicking an answer box twice, or a menu item that stays where it is).
//
// A press that bears no time (0: made by the program itself, not the window
// system) stands alone: it neither continues a row nor is continued.
//
// The window handling hands every mouse press, double-click and release over
// (see WindowHandling), first as the window system hands it to a window, then
// again on its way to each widget: the same press is judged once.
class QMouseEvent;
class QWidget;

namespace PressOrigin {
// True when `e` (a press, a double-click or a release, of any button) on its
// way to `receiver` (the widget under the pointer, or the one a release goes
// to) is to reach nothing.
bool leftOver(const QWidget* receiver, const QMouseEvent* e);
// Forgets the presses seen so far (the tests' reset).
void forget();
}
