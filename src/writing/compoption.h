#pragma once
// The menu of the seven composition types. Practice flavour (`compoption`,
// opened by the practice type menu): a letter leads to the letter topics,
// the other types to their subjects. Samples flavour (`compoptionsample`,
// opened by the writing help): every type leads to the sample compositions.
// Choosing a type sets Comptype, Comptask and Helptopic for the screens after.
#include "core/Roads.h"
#include "core/Screen.h"

#include <QPointer>
#include <array>

class MenuLabel;
class PictureButton;
class QLabel;

// The composition types by Comptask 1..7: record code and menu label name.
struct CompositionType {
    const char* code;
    const char* label;
};
const std::array<CompositionType, 8>& compositionTypes();   // entry 0 empty

class compoption : public Screen, public RoadKeeper {
    Q_OBJECT
public:
    explicit compoption(bool samples = false);
    void Form_Load() override;
    void Buttonsoff() override;
    void Labelsoff() override;
    void Showchoice();
    void Showtype();
    void Gototitles();
    void Choosetitles();
    void Choosesamples();

    bool samples() const { return samples_; }
    // The headings by the mode now: samples while the samples menu is open,
    // else the practice mode and paper. Each time the menu is shown or
    // turned to, so that what it says is where it leads.
    void showHeadings();
    void setVisible(bool visible) override;
    MenuLabel* typeLabel(int k) const { return typeLabels_[std::size_t(k)]; }

    QPointer<QLabel> Image1, imgHead1, imgHead2, imgHeadshadow1, imgHeadshadow2;
    QPointer<QLabel> lblHead1, lblHead2, lblInstruct, lblTopdots, lblQuit;
    QPointer<PictureButton> Quit;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Showlabel(int k);   // Showfirst .. Showseventh
    void typeLabel_Click(int k);
    void Quit_MouseUp();

    bool samples_;
    std::array<MenuLabel*, 8> typeLabels_{};
};
