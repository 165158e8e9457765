#pragma once
// Hidden picture holder of the writing editors: Write, Count words and Save buttons and the word
// balloon.
// Never shown; other screens copy its pictures (see holderPicture).
#include "Screen.h"

#include <QHash>
#include <QPixmap>

class comppics : public Screen {
    Q_OBJECT
public:
    comppics();
    void Form_Load() override;
    // Null when the holder has no picture of that name.
    QPixmap picture(const QString& name) const { return Pictures.value(name); }

private:
    QHash<QString, QPixmap> Pictures;
};
