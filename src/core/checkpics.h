#pragma once
// Hidden picture holder of the checkers: See correct / See wrong / Try again buttons and the
// seven result pictures.
// Never shown; other screens copy its pictures (see holderPicture).
#include "Screen.h"

#include <QHash>
#include <QPixmap>

class checkpics : public Screen {
    Q_OBJECT
public:
    checkpics();
    void Form_Load() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const { return Pictures.value(name); }

private:
    QHash<QString, QPixmap> Pictures;
};
