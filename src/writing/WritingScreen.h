#pragma once
// The light-skin frame of the writing screens (task sheet, subject browser,
// editors): the background, the three heading plates with their shadows and
// captions, the logo, and picture buttons with captions whose looks reset
// when the pointer moves over the background or over a watched control.
#include "core/Screen.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class PictureButton;
class QLabel;

class WritingScreen : public Screen {
    Q_OBJECT
public:
    // Caption colour of the light screens' buttons at rest.
    static constexpr std::uint32_t captionColor = 0xDEBFA9;
    static constexpr std::uint32_t darkBlue = 0x400000;

    QPointer<QLabel> lblHead1, lblHead2, lblHead3;
    QPointer<QLabel> imgHead1, imgHead2, imgHead3;
    QPointer<QLabel> imgHeadshadow1, imgHeadshadow2, imgHeadshadow3;
    QPointer<QLabel> logo;

protected:
    explicit WritingScreen(QSize designSize = QSize(640, 480));

    // The heading block along the top; the logo picture is Logomid or Logosmall.
    void addHeadings();
    void headingPictures(const QString& logoPicture);
    // The three headings in dark blue, as given.
    void setHeadings(const QString& first, const QString& second, const QString& third);

    // A picture button with its caption label beside (or under) it.
    PictureButton* addPictureButton(const QString& name, const QString& captionName, const QString& caption,
                                    const QRect& button, const QRect& captionRect, const QString& holder,
                                    const QString& normal, const QString& roll, const QString& down);
    // The pointer over this control resets the button looks (Buttonsoff).
    void watchBackground(QWidget* w);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Entry k of a name table, or an empty string outside its bounds.
template <class Table> QString tableEntry(const Table& table, int k) {
    return k >= 0 && k < int(table.size()) ? table[std::size_t(k)] : QString();
}
// True when k indexes the table.
template <class Table> bool inTable(const Table& table, int k) { return k >= 0 && k < int(table.size()); }
