#pragma once
// Hidden picture holder of the Use of English screens: right and wrong marks, the review tick
// and the marks for dark dialogs.
// Never shown; other screens copy its pictures (see holderPicture). Each
// picture is read (or drawn) the first time it is asked for, and what was read
// goes with the holder when it is released.
#include "Screen.h"

#include <QPixmap>

class uepics : public Screen {
    Q_OBJECT
public:
    uepics();
    ~uepics() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const;
};
