#pragma once
// Which control the last press of the left button went to, and when. A
// double-click is a press, a release, then a second press that arrives as a
// double-click event on whatever lies under the pointer by then; when the
// first click put another control there, the second press is no click on it.
class QMouseEvent;
class QWidget;

namespace PressOrigin {
// A press on a control that acts on release.
void note(const QWidget* control, const QMouseEvent* press);
// A double-click event on the control: true when its first press was on it too.
bool continuesOn(const QWidget* control, const QMouseEvent* doubleClick);
}
