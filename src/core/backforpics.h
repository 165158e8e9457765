#pragma once
// Hidden picture holder of the next and previous arrow buttons.
// Never shown; other screens copy its pictures (see holderPicture).
#include "Screen.h"

#include <QHash>
#include <QPixmap>

class backforpics : public Screen {
    Q_OBJECT
public:
    backforpics();
    void Form_Load() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const { return Pictures.value(name); }

private:
    QHash<QString, QPixmap> Pictures;
};
