#pragma once
// Placing a top-level window on the desktop by its inside, whatever the
// window manager's frame round it: before a window is first shown Qt places
// it by its frame (which it does not know yet), a window created but never
// shown by its inside, and a shown one by the frame it knows.
#include <QMargins>
#include <QPoint>

class QWidget;

namespace WindowPlacement {
// The frame round a shown window (none before the window manager gave one).
QMargins frameOf(const QWidget* w);
// Moves w so that its inside's top left lies at `inside`; `frame` is the
// frame it is expected to get where it has none yet.
void moveInside(QWidget* w, QPoint inside, const QMargins& frame);
// Moves w so that the centre of its inside lies on `centre`.
void centreOn(QWidget* w, QPoint centre, const QMargins& frame);
// Centres w's inside over the inside of `opener`, expecting the frame the
// opener has.
void centreOver(QWidget* w, const QWidget* opener);
}
