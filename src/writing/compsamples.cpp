/*
 * Viewer of the three sample compositions for the composition type held in the shared state when
 * the screen loads. Form_Load copies that type, moves controls down for the letter type, then
 * loads the heading, the instructions and sample 1. Each sample shows an example subject and an
 * answer; the student grades it once through the three grade labels, which reveals the verdict
 * mark, a sound and a comment. Previous and Next step between samples 1 and 3. Doneflag,
 * Overlabel, Samplegrade, Score and Scoreband live in the shared state S.
 */
#include "compsamples.h"
#include "SampleComments.h"

#include "core/Artwork.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/Roads.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"

#include <QLabel>
#include <QTextEdit>

namespace {
// Rest colour of the three grade labels, restored by Scorelabelsoff.
constexpr std::uint32_t gradeColor = 0xE0E0E0;

// The verdict marks are the screen's own pictures.
QPixmap mark(const QString& name) {
    const QPixmap pm = Artwork::picture(QStringLiteral("compsamples"), name);
    return pm;
}

void setUnderline(QLabel* l, bool on) {
    QFont f = l->font();
    f.setUnderline(on);
    l->setFont(f);
}
}

// The constructor only builds the controls at fixed design positions; their text and files come in
// Form_Load.
compsamples::compsamples() {
    addHeadings();
    lblInstruct1 = addLabel(QStringLiteral("lblInstruct1"), QString(), QRect(8, 38, 624, 46), 8.25, false, 0xFFFFFF,
                            Qt::AlignLeft | Qt::AlignTop);
    lblInstruct1->setTextFormat(Qt::PlainText);
    rtfTitle = new RichTextBox(this);
    prepareControl(rtfTitle, QStringLiteral("rtfTitle"));
    rtfTitle->setGeometry(QRect(8, 86, 624, 62));
    rtfTitle->setReadOnly(true);
    lblHereis = addLabel(QStringLiteral("lblHereis"), QString(), QRect(8, 150, 380, 26), 8.25, false, 0xFFFFFF);
    lblHereis->setTextFormat(Qt::PlainText);
    rtfSample = new RichTextBox(this);
    prepareControl(rtfSample, QStringLiteral("rtfSample"));
    rtfSample->setGeometry(QRect(8, 178, 372, 252));
    rtfSample->setReadOnly(true);
    lblClick = addLabel(QStringLiteral("lblClick"), QString(), QRect(390, 158, 242, 34), 8.25, true, 0xDEBFA9,
                        Qt::AlignCenter);
    lblClick->setTextFormat(Qt::PlainText);
    // Grade k goes 26 pixels below grade k-1: y is 196, 222 and 248 for k = 1, 2, 3.
    const char* grades[] = {"lblPass", "lblBorder", "lblFail"};
    const char* captions[] = {"Clear pass", "Borderline", "Fail"};
    QPointer<QLabel>* gradeLabels[] = {&lblPass, &lblBorder, &lblFail};
    for (int k = 1; k <= 3; ++k) {
        MenuLabel* l = addMenuLabel(QLatin1String(grades[k - 1]), QLatin1String(captions[k - 1]),
                                    QRect(404, 196 + 26 * (k - 1), 140, 24), 11.25);
        l->setWordWrap(false);
        setForeColor(l, gradeColor);
        *gradeLabels[k - 1] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Grade_MouseMove(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { Grade_Click(k); });
    }
    // The three verdict marks share one rectangle; Showtick shows only one of them.
    imgTick1 = addImage(QStringLiteral("imgTick1"), QRect(566, 206, 48, 48), QPixmap());
    imgTick3 = addImage(QStringLiteral("imgTick3"), QRect(566, 206, 48, 48), QPixmap());
    lblTick2 = addLabel(QStringLiteral("lblTick2"), QString(), QRect(566, 206, 48, 48), 24, true, 0x00FFFF,
                        Qt::AlignCenter);
    // The opinion label and the comment box share one rectangle; Hidecomment and Showcomment swap
    // which one is visible.
    lblOpinion = addLabel(QStringLiteral("lblOpinion"), QString(), QRect(390, 276, 242, 154));
    Text2 = new QTextEdit(this);
    prepareControl(Text2, QStringLiteral("Text2"));
    Text2->setGeometry(QRect(390, 276, 242, 154));
    Text2->setReadOnly(true);
    Text2->setAcceptRichText(false);
    Text2->setFont(screenFont(8.25));
    watchBackground(Text2);
    watchBackground(rtfTitle);
    watchBackground(rtfSample);

    const QString arrows = QStringLiteral("backforpics");
    Previous = addPictureButton(QStringLiteral("Previous"), QStringLiteral("lblPrevious"),
                                QStringLiteral("Previous answer"), QRect(130, 440, 34, 34),
                                QRect(8, 438, 118, 38), arrows, QStringLiteral("imgPrevious"),
                                QStringLiteral("imgPreviousroll"), QStringLiteral("imgPreviousdown"));
    // This caption sits to the left of its button, so it is right-aligned against it.
    Previous->caption()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Following = addPictureButton(QStringLiteral("Following"), QStringLiteral("lblFollowing"),
                                 QStringLiteral("Next answer"), QRect(226, 440, 34, 34), QRect(264, 438, 110, 38),
                                 arrows, QStringLiteral("imgNext"), QStringLiteral("imgNextroll"),
                                 QStringLiteral("imgNextdown"));
    Quit = addQuitButton(QStringLiteral("Exit"));
    lblPrevious = Previous->caption();
    lblFollowing = Following->caption();
    lblQuit = Quit->caption();
    watchArrows(Previous, Following, 3, [this] { return sample_; });
    connect(Previous, &PictureButton::mouseUp, this, &compsamples::Previous_MouseUp);
    connect(Following, &PictureButton::mouseUp, this, &compsamples::Following_MouseUp);
    connect(Quit, &PictureButton::mouseUp, this, &compsamples::Quit_MouseUp);
    setWayOut({Quit});
}

// Maps 1..3 to Pass, Border and Fail, and returns null for anything else.
QLabel* compsamples::gradeLabel(int k) const {
    return k == 1 ? lblPass.data() : k == 2 ? lblBorder.data() : k == 3 ? lblFail.data() : nullptr;
}

void compsamples::Form_Load() {
    // Type and code are copied, so later changes to the shared state do not change what this
    // screen loads.
    comptask_ = S.Comptask;
    comptype_ = S.Comptype;
    if (comptask_ == 1) placeForLetterTask();
    InicializarMatriz();
    loadGuarded([this] {
        Loadbackforpics();
        headingPictures(QStringLiteral("Logomid"));
        // Paper stays as it is: reached through the help during a Reading or
        // Use of English test, the test's own paper must survive.
        setHeadings(tableEntry(S.Papername, 2).toUpper(), tableEntry(S.Comptaskname, comptask_).toUpper(),
                    QStringLiteral("SAMPLES"));
        lblInstruct1->setText(QStringLiteral("In the sample compositions the grammatical mistakes have been "
                                             "eliminated, so that you can concentrate on the content. ") +
                              QStringLiteral("There are three samples of each type of composition. ") +
                              QStringLiteral("Here is an example of a subject for this type:"));
        lblHereis->setText(QStringLiteral("Here is a sample answer. Read the composition and score it."));
        lblClick->setText(QStringLiteral("CLICK BELOW TO SCORE\nAND SEE COMMENTS"));
        lblTick2->setText(QStringLiteral("?"));
        imgTick1->setPixmap(mark(QStringLiteral("imgTick1")));
        imgTick3->setPixmap(mark(QStringLiteral("imgTick3")));
        lblOpinion->clear();
        lblOpinion->show();
        Ticksoff();
        Buttonsoff();
        Hidecomment();
        sample_ = 1;
        // Recno follows the sample being shown.
        S.Recno = sample_;
        Showsample();
    });
}

// Example: rtfTitle grows from 62 to 122 pixels high. rtfSample moves from y 178 to 238 and
// shrinks from 252 to 192, so its bottom stays at 430.
void compsamples::placeForLetterTask() {
    // The letter's example task is a page, not a line or two: its box grows
    // until the heading and the instruction show whole, and the sample, the
    // grades and the comment move down, the sample and comment boxes giving
    // up that height.
    constexpr int more = 60;
    auto down = [](QWidget* w, int shrink) {
        const QRect g = w->geometry();
        w->setGeometry(g.x(), g.y() + more, g.width(), g.height() - shrink);
    };
    rtfTitle->setGeometry(rtfTitle->geometry().adjusted(0, 0, 0, more));
    // These controls keep their size and only move down.
    for (QWidget* w : {static_cast<QWidget*>(lblHereis.data()), static_cast<QWidget*>(lblClick.data()),
                       static_cast<QWidget*>(lblPass.data()), static_cast<QWidget*>(lblBorder.data()),
                       static_cast<QWidget*>(lblFail.data()), static_cast<QWidget*>(imgTick1.data()),
                       static_cast<QWidget*>(lblTick2.data()), static_cast<QWidget*>(imgTick3.data())})
        down(w, 0);
    // These lose as much height as they move down, so their bottom edges do not move.
    for (QWidget* w : {static_cast<QWidget*>(rtfSample.data()), static_cast<QWidget*>(lblOpinion.data()),
                       static_cast<QWidget*>(Text2.data())})
        down(w, more);
}

void compsamples::showLoadError() {
    // Navigation and grade controls are hidden while the Quit button stays, so the screen can
    // still be left.
    Hidebuttons();
    rtfTitle->setPlainText(QStringLiteral("ERROR - No file"));
}

void compsamples::Hidebuttons() {
    for (QWidget* w : {static_cast<QWidget*>(Previous.data()), static_cast<QWidget*>(Following.data()),
                       static_cast<QWidget*>(lblPass.data()), static_cast<QWidget*>(lblBorder.data()),
                       static_cast<QWidget*>(lblFail.data()), static_cast<QWidget*>(lblClick.data())})
        w->hide();
}

void compsamples::Buttonsoff() {
    for (PictureButton* b : {Previous.data(), Following.data(), Quit.data()})
        if (b) b->reset();
}

// Returns every grade label to its rest look; Overlabel is left unchanged.
void compsamples::Scorelabelsoff() {
    for (int k = 1; k <= 3; ++k) {
        QLabel* l = gradeLabel(k);
        if (!l) continue;
        setForeColor(l, gradeColor);
        setBold(l, false);
        setUnderline(l, false);
    }
}

void compsamples::Hidecomment() {
    Text2->hide();
    lblOpinion->show();
}

// The comment is loaded, with its mark and sound, before the box is shown.
void compsamples::Showcomment() {
    lblOpinion->hide();
    Getcomment(comptask_, sample_);
    Text2->show();
}

// Grading is reset and unlocked before the files load. If a file is missing, the throw comes after
// the labels are already cleared.
void compsamples::Showsample() {
    Scorelabelsoff();
    S.Doneflag = false;
    gradesAsStops(true);
    Ticksoff();
    Gettitle();
    Getsample(sample_);
}

void compsamples::Gettitle() {
    if (comptask_ == 1) {
        // The letter's example task is a file in Dir0; every other type's subject is text from
        // SampleComments.
        if (!rtfTitle->LoadFile(S.Dir0 + QStringLiteral("letasample.rtf"))) throw RuntimeError("no sample task");
    } else {
        rtfTitle->setPlainText(SampleComments::exampleSubject(comptask_));
    }
}

void compsamples::Getsample(int n) {
    // Example: comptype_ "nar" and n = 2 load Dir0 + "Samplenar2.rtf".
    if (!rtfSample->LoadFile(S.Dir0 + QStringLiteral("Sample") + comptype_ + QString::number(n) +
                             QStringLiteral(".rtf")))
        throw RuntimeError("no sample");
}

void compsamples::Getcomment(int type, int sample) {
    // The comment key is type times ten plus sample: type 3, sample 2 gives 32. A verdict of 0
    // shows no mark.
    const SampleComment c = SampleComments::comment(type * 10 + sample);
    // The mark and the sound come before the text.
    if (c.verdict) Showtick(c.verdict);
    Text2->setPlainText(c.text);
}

void compsamples::Ticksoff() {
    imgTick1->hide();
    lblTick2->hide();
    imgTick3->hide();
}

void compsamples::Showtick(int verdict) {
    Ticksoff();
    // Verdict 1 shows the first mark, 2 the question-mark label, and any other value the third
    // mark.
    if (verdict == 1) imgTick1->show();
    else if (verdict == 2) lblTick2->show();
    else imgTick3->show();
    S.Score = verdict;
    // Scoreband changes only when agreementBand returns a nonzero value; otherwise the previous
    // band is kept and played.
    if (const int band = SampleComments::agreementBand(verdict, S.Samplegrade)) S.Scoreband = band;
    Playtune(S.Scoreband);
}

// Member wrapper that calls the global Playclick.
void compsamples::Playclick() { ::Playclick(); }

void compsamples::lightGrade(int k) {
    // Overlabel is shared state, so a value left by another screen also triggers the reset. The
    // reset also removes the chosen grade's underline.
    if (S.Overlabel != k) {
        Scorelabelsoff();
        S.Overlabel = k;
    }
    setForeColor(gradeLabel(k), 0xFFFFFF);
    setBold(gradeLabel(k), true);
}

void compsamples::Grade_MouseMove(int k) {
    // Once a sample has been graded, hovering no longer lights a label.
    if (S.Doneflag) return;
    lightGrade(k);
}

void compsamples::Grade_Click(int k) {
    // A click is ignored after grading or after a failed load. Samplegrade is stored before
    // Showcomment because Showtick reads it to choose the band.
    if (S.Doneflag || loadFailed()) return;
    lightGrade(k);
    setUnderline(gradeLabel(k), true);
    S.Samplegrade = k;
    Showcomment();
    S.Doneflag = true;
    gradesAsStops(false);
}

void compsamples::gradesAsStops(bool on) {
    for (int k = 1; k <= 3; ++k) {
        auto* l = qobject_cast<MenuLabel*>(gradeLabel(k));
        if (!l) continue;
        // Focus moves to the comment box before the label loses its focus policy, so the focus
        // does not fall elsewhere.
        if (!on && l->hasFocus()) {
            // Graded, the labels do nothing: the comment they opened takes
            // the focus, shown as the grade's was.
            Text2->setFocus(l->showsFocusFrame() ? Qt::TabFocusReason : Qt::MouseFocusReason);
        }
        l->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    }
}

void compsamples::Following_MouseUp() {
    // On sample 3, Next only plays a click.
    if (sample_ >= 3) {
        Playclick();
        return;
    }
    stepSample(1);
}

void compsamples::Previous_MouseUp() {
    // On sample 1, Previous only plays a click.
    if (sample_ < 2) {
        Playclick();
        return;
    }
    stepSample(-1);
}

void compsamples::stepSample(int step) {
    // sample_ changes before the load, so after a failed load it keeps the new number.
    sample_ += step;
    S.Recno = sample_;
    try {
        Showsample();
        Hidecomment();
    } catch (...) {
        // A sample missing on the way is a load failure like one at the start.
        Hidecomment();
        Loaderror();
    }
}

// Leaving the road closes this screen along with what lies on it.
void compsamples::Quit_MouseUp() { Roads::leave(this); }
