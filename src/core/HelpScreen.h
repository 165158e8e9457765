#pragma once
// The frame the two help screens share: eleven topic labels on the left
// (Label1..Label11, lit one at a time), the page of the current topic on the
// right, and Print and Close below the topics. A page comes from the help
// folder (Dir0) as stem & ".rtf"; Print sends its ".txt" twin to the printer
// line by line, and a print that fails (no printer, no twin) shows the error
// screen over the help.
#include "Screen.h"

#include <QPointer>
#include <array>

class MenuLabel;
class PictureButton;
class QLabel;
class RichTextBox;

class HelpScreen : public Screen {
    Q_OBJECT
public:
    void Buttonsoff() override;
    void Labelsoff() override;
    void Labelslow();
    void Show(int k);   // Show1 .. Show11
    void Printtextversion();

    MenuLabel* topicLabel(int k) const { return topics_[std::size_t(k)]; }

    QPointer<QLabel> lblCurrent, lblPrint, lblQuit;
    QPointer<RichTextBox> RichTextBox1;
    QPointer<PictureButton> Printing, Quit;

protected:
    HelpScreen();

    // The page box; the pointer over it puts every topic back to normal.
    void addPage(const QRect& geom);
    // Print and Close with their captions, the buttons' tops at buttonTop and
    // the captions' at captionTop (percent). Close is the way out. Print is
    // left for the screen to connect.
    void addPrintAndClose(double buttonTop, double captionTop, std::uint32_t captionColor);
    // Loads the page stem & ".rtf" and names its twin in Helptxtfile; a page
    // that cannot be shown beeps and says in the box whether it is missing
    // or there but refused.
    void showPage(const QString& stem);
    void Quit_MouseUp();
    // The topic lit for the page shown takes the focus: the item a window
    // opens on is the one Enter fires, and it must be the one lit.
    void focusLitTopic();

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<MenuLabel*, 12> topics_{};   // Label1..Label11
};
