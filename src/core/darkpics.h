#pragma once
// Hidden picture holder of the dark skin of the menus and dialogs: their buttons, heading plates,
// panel, section tick and the menu and error-window backgrounds.
// Never shown; other screens copy its pictures (see holderPicture).
#include "Screen.h"

#include <QHash>
#include <QPixmap>

class darkpics : public Screen {
    Q_OBJECT
public:
    darkpics();
    void Form_Load() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const { return Pictures.value(name); }

private:
    QHash<QString, QPixmap> Pictures;
};
