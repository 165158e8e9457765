#pragma once
// Hidden picture holder of the writing editors: Write, Count words and Save buttons and the word
// balloon.
// Never shown; other screens copy its pictures (see holderPicture). Each
// picture is read (or drawn) the first time it is asked for, and what was read
// goes with the holder when it is released.
#include "Screen.h"

#include <QPixmap>

class comppics : public Screen {
    Q_OBJECT
public:
    comppics();
    ~comppics() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const;
};
