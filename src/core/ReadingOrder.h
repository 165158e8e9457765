#pragma once
// Tab follows a screen's reading order: top to bottom, left to right. The
// controls are cut into bands where a gap runs across the whole width, the
// bands into columns where a gap runs down their whole height, and so on;
// a grid is read row by row, a column of items beside another (far wider
// apart than its rows) is read down to its end first, and columns far
// closer to each other than to the rest (the letter boxes of a grid beside
// a passage) are read as one. Run once the screen's controls are in their
// design places (at the end of the load handler); controls hidden for now
// keep their place in the chain.
//
// On a screen whose picture buttons are one row of commands along its foot
// (an exercise: Help, Check, Exit, ...), name its way out: the buttons then
// come after everything else, the answers above them included, left to
// right as they stand, so that Tab past the last answer never lands on Exit
// first. Without it the buttons are read where they stand, as the other
// controls are.
class QWidget;

void orderTabsByReading(QWidget* screen, QWidget* wayOut = nullptr);
