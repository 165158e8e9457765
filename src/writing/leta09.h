#pragma once
// The task sheet of letter topic 9: a full page (531 x 1039) that is printed
// as a picture in place of a text. The screen is never shown; its picture is
// drawn in code the first time it is needed.
#include "core/Screen.h"

#include <QImage>

class leta09 : public Screen {
    Q_OBJECT
public:
    leta09();
    // The form's picture, at its own size.
    const QImage& sheet();
    // Prints the picture on the printer, as large as the page allows; false
    // when the printer failed.
    bool PrintForm();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage sheet_;
};

// The drawn sheet at any size (the design size is 531 x 1039).
QImage drawLeta09Sheet(QSize size);
