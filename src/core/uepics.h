#pragma once
// Hidden picture holder of the Use of English screens: right and wrong marks, the review tick
// and the marks for dark dialogs.
// Never shown; other screens copy its pictures (see holderPicture).
#include "Screen.h"

#include <QHash>
#include <QPixmap>

class uepics : public Screen {
    Q_OBJECT
public:
    uepics();
    void Form_Load() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const { return Pictures.value(name); }

private:
    QHash<QString, QPixmap> Pictures;
};
