#pragma once
// A label used as a menu item: a pointer move over it emits hovered(), a click
// emits clicked(). The screen decides how it lights (Overlabel, Labelsoff).
#include <QLabel>

class MenuLabel : public QLabel {
    Q_OBJECT
public:
    explicit MenuLabel(QWidget* parent = nullptr);
signals:
    void hovered();
    void clicked();
protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
