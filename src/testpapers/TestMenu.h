#pragma once
// The dark panel that the test-paper menus share: 489 by 457 design pixels
// filled by the post-home picture, heading plates at the top left with their
// shadows, and a "Close" picture button at the bottom right.
#include "core/Screen.h"
#include <QList>

class QLabel;
class MenuLabel;
class PictureButton;

class TestMenu : public Screen {
    Q_OBJECT
public:
    static constexpr QSize panelSize{489, 457};

protected:
    TestMenu();

    // Image1, then `count` heading plates (imgHead1.., imgHeadshadow1..,
    // lblHead1..) side by side from (32, 32).
    void addPanel(int headings);
    // Pictures of the panel and the plates, heading colour; the texts are the caller's.
    void panelPictures();
    // A row of "· " dots under an instruction.
    QLabel* addDots(const QString& name, const QRect& geom);
    // Quit (60 by 60) at (363, 344) with lblQuit "Close" under it.
    void addClose();
    // A dark-skin picture button with its caption under it.
    PictureButton* addDarkButton(const QString& name, const QString& picture, const QRect& geom,
                                 QLabel* caption);

    void paintEvent(QPaintEvent* e) override;

    QLabel* Image1 = nullptr;
    QList<QLabel*> headLabels;     // lblHead1..
    QList<QLabel*> headPlates;     // imgHead1..
    QList<QLabel*> headShadows;    // imgHeadshadow1..
    PictureButton* Quit = nullptr;
    QLabel* lblQuit = nullptr;
};

// Text colour and weight of a menu label.
void paintLabel(QLabel* l, std::uint32_t bgr, bool bold);
