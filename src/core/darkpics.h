#pragma once
// Hidden picture holder of the dark skin of the menus and dialogs: their buttons, heading plates,
// panel, section tick and the menu and error-window backgrounds.
// Never shown; other screens copy its pictures (see holderPicture). Each
// picture is read (or drawn) the first time it is asked for, and what was read
// goes with the holder when it is released.
#include "Screen.h"

#include <QPixmap>

class darkpics : public Screen {
    Q_OBJECT
public:
    darkpics();
    ~darkpics() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const;
};
