#pragma once
// Base of the result dialogs (the checkers' score dialogs, the sentence
// verdict and final score, the test paper score): a background and a panel
// picture, the heading, score line, comment and band picture, the sound of
// the band, and picture buttons with captions in the dialog's own looks.
//
// Marking and bands stay pure functions of the derived class; the dialog
// only shows what they give through showResult(). A derived dialog builds its
// controls in its constructor with the builders below (names and places are
// its own), sets its button pictures in Form_Load (the holders are loaded
// there), and closes itself with closeDialog().
#include "Screen.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <cstdint>

class PictureButton;
class QLabel;

// What a band gives: the number that picks the sound, the comment, and the
// picture from a holder screen.
struct ResultBand {
    int scoreband = 0;
    QString comment;
    QString picture;
    QString holder = QStringLiteral("checkpics");
};

class ResultDialog : public Screen {
    Q_OBJECT
public:
    explicit ResultDialog(QSize designSize);

    // Normal pictures of every result button, captions back to their colour.
    void Buttonsoff() override;

    QPointer<QLabel> lblHead, lblScore, comment, picture;

protected:
    // The dark background over the whole dialog and the panel drawn over it
    // at panelRect (design pixels), both scaled with the dialog and read at
    // the size they are painted at when first painted.
    void setPanel(const QRect& panelRect);

    // Builders (geometry in design pixels). The heading, score, comment and
    // picture builders also fill the members above.
    QLabel* addHeading(const QString& name, const QString& text, const QRect& geom, double pointSize,
                       std::uint32_t bgr, bool bold = true);
    QLabel* addScoreLine(const QString& name, const QRect& geom, double pointSize, std::uint32_t bgr,
                         Qt::Alignment align = Qt::AlignCenter);
    QLabel* addComment(const QString& name, const QRect& geom, double pointSize, std::uint32_t bgr,
                       Qt::Alignment align = Qt::AlignCenter, bool bold = false);
    QLabel* addBandPicture(const QString& name, const QRect& geom);
    // A row of ". " repeated count times.
    QLabel* addDots(const QString& name, int count, const QRect& geom, double pointSize, std::uint32_t bgr,
                    bool serif = false);
    // A picture button with its caption; the action runs on mouse-up.
    PictureButton* addResultButton(const QString& name, const QRect& geom, const QString& captionName,
                                   const QString& caption, const QRect& captionGeom, double pointSize,
                                   std::uint32_t captionColor, std::function<void()> action,
                                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // Holder pictures of a button: normal, normal + "roll", normal + "down".
    static void setButtonPictures(PictureButton* b, const QString& holder, const QString& normal);
    // A button that shows the answers: the dialog never opens with the focus
    // on it, so that Enter or Space reveals nothing unasked.
    void revealsAnswers(PictureButton* b);
    // A button and its caption shown or hidden together.
    static void showButton(PictureButton* b, bool shown);

    // The band on screen: score line, comment, picture; Scoreband set; the
    // band's sound in practice only.
    void showResult(const QString& scoreText, const ResultBand& band);

    // Hide, forget, delete later: the dialog is done.
    void closeDialog();

    const QList<QPointer<PictureButton>>& resultButtons() const { return buttons_; }

    void paintEvent(QPaintEvent* e) override;
    // Opens with the focus (and its ring) on the first button shown that
    // reveals nothing.
    void showEvent(QShowEvent* e) override;

private:
    QRect panelRect_;
    QList<QPointer<PictureButton>> buttons_;
    QList<QPointer<PictureButton>> revealing_;
};
