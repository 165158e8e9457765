/*
 * Gives score dialogs a shared frame: a dark background with a scaled panel picture drawn over it,
 * plus labels and picture buttons made by builder methods. The builders remember the heading,
 * score, comment and picture labels, and keep the buttons in build order. showResult() fills those
 * labels from a band. showEvent uses the build order to pick the first focus, and paintEvent draws
 * the panel over the screen's own painting.
 */
#include "ResultDialog.h"
#include "Artwork.h"
#include "Colors.h"
#include "CoreScreens.h"
#include "Holders.h"
#include "PictureButton.h"
#include "ScreenRegistry.h"
#include "SharedState.h"

#include <QLabel>
#include <QPainter>

ResultDialog::ResultDialog(QSize designSize) : Screen(designSize) { setWindowTitle(QStringLiteral("Score")); }

void ResultDialog::setPanel(const QRect& panelRect) {
    panelRect_ = panelRect;
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgDarkback"));
    // The panel picture is fetched ahead of time; paintEvent reads it at the size it is painted.
    Artwork::prefetch(QStringLiteral("darkpics"), QStringLiteral("imgPosthome"));
}

QLabel* ResultDialog::addHeading(const QString& name, const QString& text, const QRect& geom, double pointSize,
                                 std::uint32_t bgr, bool bold) {
    lblHead = addLabel(name, text, geom, pointSize, bold, bgr, Qt::AlignCenter);
    return lblHead;
}

QLabel* ResultDialog::addScoreLine(const QString& name, const QRect& geom, double pointSize, std::uint32_t bgr,
                                   Qt::Alignment align) {
    lblScore = addLabel(name, QString(), geom, pointSize, true, bgr, align);
    return lblScore;
}

QLabel* ResultDialog::addComment(const QString& name, const QRect& geom, double pointSize, std::uint32_t bgr,
                                 Qt::Alignment align, bool bold) {
    comment = addLabel(name, QString(), geom, pointSize, bold, bgr, align);
    return comment;
}

QLabel* ResultDialog::addBandPicture(const QString& name, const QRect& geom) {
    picture = addImage(name, geom, {});
    return picture;
}

QLabel* ResultDialog::addDots(const QString& name, int count, const QRect& geom, double pointSize,
                              std::uint32_t bgr, bool serif) {
    // A count of 3 gives ". . . ", ending in a blank.
    QLabel* l = addLabel(name, QStringLiteral(". ").repeated(count), geom, pointSize, true, bgr, Qt::AlignCenter);
    if (serif) {
        QFont f = l->font();
        f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
        l->setFont(f);
    }
    return l;
}

PictureButton* ResultDialog::addResultButton(const QString& name, const QRect& geom, const QString& captionName,
                                             const QString& caption, const QRect& captionGeom, double pointSize,
                                             std::uint32_t captionColor, std::function<void()> action,
                                             Qt::Alignment align) {
    // The caption is made before the button so that the button can be tied to it; the caption
    // colour goes to both.
    QLabel* c = addLabel(captionName, caption, captionGeom, pointSize, false, captionColor, align);
    PictureButton* b = addButton(name, geom, c, captionColor);
    if (action) connect(b, &PictureButton::mouseUp, this, std::move(action));
    // The order in which buttons are built decides which one showEvent focuses first.
    buttons_ << b;
    return b;
}

void ResultDialog::setButtonPictures(PictureButton* b, const QString& holder, const QString& normal) {
    if (b) b->setPictures(holder, normal, normal + QStringLiteral("roll"), normal + QStringLiteral("down"));
}

void ResultDialog::showButton(PictureButton* b, bool shown) {
    if (!b) return;
    b->setVisible(shown);
    if (b->caption()) b->caption()->setVisible(shown);
}

void ResultDialog::revealsAnswers(PictureButton* b) { revealing_ << b; }

void ResultDialog::showEvent(QShowEvent* e) {
    Screen::showEvent(e);
    // Set before the window is activated, the focus holds when the
    // activation comes.
    for (PictureButton* b : buttons_)
        if (b && !b->isHidden() && !revealing_.contains(b)) {
            b->setFocus(Qt::OtherFocusReason);
            break;
        }
}

void ResultDialog::Buttonsoff() {
    for (PictureButton* b : buttons_)
        if (b) b->reset();
}

void ResultDialog::showResult(const QString& scoreText, const ResultBand& band) {
    // A label never built or already deleted is skipped; Scoreband is set either way.
    if (lblScore) lblScore->setText(scoreText);
    if (comment) comment->setText(band.comment);
    if (picture) setHolderPicture(picture, band.holder, band.picture);
    S.Scoreband = band.scoreband;
    // No sound plays while testing.
    if (!S.Testing) Playtune(band.scoreband);
}

void ResultDialog::closeDialog() { Screens::destroy(this); }

void ResultDialog::paintEvent(QPaintEvent* e) {
    // Without a panel, only a flat colour is drawn and the screen's own painting is skipped.
    if (panelRect_.isEmpty()) {
        QPainter(this).fillRect(rect(), bgrColor(0x400000));
        return;
    }
    Screen::paintEvent(e);
    QPainter p(this);
    // Scales design pixels to the window: a dialog designed 600 wide and shown 900 wide gives sx
    // 1.5, so a panel at x 40 lands at 60.
    const double sx = width() / double(designSize().width()), sy = height() / double(designSize().height());
    const QRect panel(qRound(panelRect_.x() * sx), qRound(panelRect_.y() * sy), qRound(panelRect_.width() * sx),
                      qRound(panelRect_.height() * sy));
    // The picture is requested in device pixels so that it matches the screen's pixel density.
    p.drawPixmap(panel, holderPicture(QStringLiteral("darkpics"), QStringLiteral("imgPosthome"),
                                      panel.size() * devicePixelRatioF()));
}
