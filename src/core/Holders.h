#pragma once
// Picture holders: hidden screens that are never shown and lend their
// pictures to every other screen. Borrowing from a holder that is not loaded
// loads it first. `Intro` and `Introback` are real screens that hold pictures
// too; their pictures are drawn by the same artwork.
#include <QPixmap>
#include <QString>

QPixmap holderPicture(const QString& holder, const QString& name);

void Loaddarkpics();
void Loadsounds();
void Loadbackforpics();
void Loadcheckpics();
void Loaduepics();
void Loadwritingpics();
