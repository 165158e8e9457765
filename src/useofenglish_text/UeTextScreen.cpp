/*
 * Shared base of the four Use of English text screens. It builds the frame without upper-casing
 * answers and without a Print button, finds the open screen of a type for the checker, runs that
 * checker and handles a test section's Exit. runChecker makes this screen's type current, passes
 * questions_ on as S.Numquestions and builds a fresh uecheck, which marks as it loads. It then
 * runs afterMarking, shows the result modally only outside tests and destroys the checker. The
 * remaining helpers place the buttons, wrong marks and boxes for the subclasses' constructors.
 */
#include "UeTextScreen.h"

#include "core/ExerciseTypes.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QLabel>
#include <QLineEdit>

namespace {
FrameOptions ueOptions() {
    FrameOptions o;
    o.upperCaseAnswers = false;
    o.printButton = false;   // the passage is read on screen only
    return o;
}
}   // namespace

UeTextScreen::UeTextScreen(int extype) : ExerciseScreen(extype, ueOptions()) {}

UeTextScreen* UeTextScreen::ofType(int extype) {
    return qobject_cast<UeTextScreen*>(ExerciseTypes::openScreen(extype));
}

void UeTextScreen::runChecker(const std::function<void()>& afterMarking) {
    claimType();
    S.Numquestions = questions_;
    // A checker left from an earlier run is destroyed first, so that Screens::get builds a new one
    // that marks the current answers.
    if (Screen* old = Screens::find(QStringLiteral("uecheck"))) Screens::destroy(old);
    MarkingHolders holders;
    Screen* checker = Screens::get(QStringLiteral("uecheck"));
    // Runs straight after the checker is built and has marked, before any dialog shows, so it can
    // read the new S.Score.
    if (afterMarking) afterMarking();
    if (checker && !S.Testing) {
        // The dialog takes the scale of the screen it reports on and stands over its middle.
        const double scale =
            std::min(width() / double(designSize().width()), height() / double(designSize().height()));
        checker->resize(checker->designSize() * std::max(scale, 1.0));
        checker->move(geometry().center() - checker->rect().center());
        checker->showModal();
    }
    // Anything the dialog left behind is destroyed, so the next check starts from a new checker.
    if (Screen* left = Screens::find(QStringLiteral("uecheck"))) Screens::destroy(left);
    // Marked unseen: the pictures of its dialog go with it.
    if (S.Testing) holders.release();
}

void UeTextScreen::Doquit() {
    if (!S.Testing) {
        ExerciseScreen::Doquit();
        return;
    }
    // claimType comes first, so that the checker built in Docheck calls back into this screen.
    claimType();
    // A reviewed section is not marked again, and a section whose load failed
    // keeps what an earlier visit stored.
    if (!S.Testscored && !loadFailed()) {
        Docheck();
        // The score is written back only when store_.score is set.
        if (store_.score) *store_.score = S.Score;
    }
    Screens::destroy(this);
    Backtosection();
}

void UeTextScreen::clearMarkingState() {
    ExerciseScreen::clearMarkingState();
    // Besides the frame's state, the count, every option row, every mark and every typed answer
    // are emptied.
    questions_ = 0;
    for (auto& row : S.Alternatives)
        for (QString& a : row) a.clear();
    for (bool& m : S.Marked) m = false;
    for (QString& a : S.Youranswer) a.clear();
}

void UeTextScreen::headingPicturesWithLogo(const QString& logoPicture) {
    ExerciseScreen::headingPictures();
    if (logo) setHolderPicture(logo, QStringLiteral("Introback"), logoPicture);
}

void UeTextScreen::printNotOffered() {
    for (QWidget* w : {static_cast<QWidget*>(Printing), static_cast<QWidget*>(lblPrint)})
        if (w) w->hide();
}

// Either widget may be null; the caption is centred over its area and wraps.
void UeTextScreen::placeButton(PictureButton* b, QLabel* caption, const QRect& button, const QRect& captionGeom) {
    if (b) b->setGeometry(button);
    if (caption) {
        caption->setGeometry(captionGeom);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setWordWrap(true);
    }
}

QLabel* UeTextScreen::addWrongMark(const QString& name, const QRect& geom) {
    // Hidden until Showerrors picks the wrong items; scaled so the picture fills the given square.
    QLabel* l = addImage(name, geom, {});
    l->setScaledContents(true);
    l->hide();
    return l;
}

QLineEdit* UeTextScreen::addBox(const QString& name, const QRect& geom, double pointSize) {
    auto* box = new QLineEdit(this);
    prepareControl(box, name);
    box->setGeometry(geom);
    box->setFont(screenFont(pointSize, true));
    return box;
}
