#pragma once
// Hidden picture holder of the next and previous arrow buttons.
// Never shown; other screens copy its pictures (see holderPicture). Each
// picture is read (or drawn) the first time it is asked for, and what was read
// goes with the holder when it is released.
#include "Screen.h"

#include <QPixmap>

class backforpics : public Screen {
    Q_OBJECT
public:
    backforpics();
    ~backforpics() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const;
};
