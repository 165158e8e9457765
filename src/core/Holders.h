#pragma once
// Picture holders: hidden screens that are never shown and lend their
// pictures to every other screen. Borrowing from a holder that is not loaded
// loads it first. `Intro` and `Introback` are real screens that hold pictures
// too; their pictures are drawn by the same artwork.
#include <QPixmap>
#include <QString>
#include <QStringList>

QPixmap holderPicture(const QString& holder, const QString& name);
// For a picture painted over a whole window: the smaller packed size when it
// covers `box` (see Artwork::picture).
QPixmap holderPicture(const QString& holder, const QString& name, const QSize& box);

// Starts reading pictures that a full screen about to open will show, on
// worker threads and at the size it will open at (see Artwork::prefetch).
void prefetchPictures(const QString& holder, const QStringList& names);

class QLabel;
// Shows a holder's picture in a label at the size the label needs: the smaller
// packed file while the label is at (or below) its design size, the larger one
// once the window grows beyond it. The label follows its own resizes; a
// label hidden for now gets its picture when it is shown. An empty name
// clears the label.
void setHolderPicture(QLabel* label, const QString& holder, const QString& name);

void Loaddarkpics();
void Loadsounds();
void Loadbackforpics();
void Loadcheckpics();
void Loaduepics();
void Loadwritingpics();
