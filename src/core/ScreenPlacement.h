#pragma once
// Where a screen opens on the desktop. The full screens are designed to lie on
// top of each other: one opens at the position and size of the screen it comes
// from (the screen last shown, moved or resized), maximised or full screen
// when that one was (not the main menu, which keeps its own state), the very
// first one centred on the desktop. Small screens (dialogs, the error screen, choosers) keep
// their size and open centred over the screen that opened them.
#include <QSize>

class Screen;

namespace ScreenPlacement {
// Before a hidden screen is shown.
void place(Screen* s);
// After a screen was shown, put on the desktop by the window manager,
// moved, resized, activated or hidden. Its place counts only once it is on
// the desktop.
void remember(Screen* s);
// The inside size the next full screen opens at.
QSize fullSize();
// A full screen (designed at 640 x 480) rather than a small one.
bool isFullScreen(const Screen* s);
// Tests: forget every position, as at start.
void reset();
}
