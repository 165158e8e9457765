#pragma once
// Hidden picture holder of the checkers: See correct / See wrong / Try again buttons and the
// seven result pictures.
// Never shown; other screens copy its pictures (see holderPicture). Each
// picture is read (or drawn) the first time it is asked for, and what was read
// goes with the holder when it is released.
#include "Screen.h"

#include <QPixmap>

class checkpics : public Screen {
    Q_OBJECT
public:
    checkpics();
    ~checkpics() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const;
};
