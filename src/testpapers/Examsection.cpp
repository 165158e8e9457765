/*
 * Shows the section menu of a running test and sends the student into each section. Form_Load
 * builds five section labels with ticks, then shows either the section captions or, once the test
 * is scored, each section's score with the overall comment. Clicking a label sets S.Section and
 * S.Extype and opens the exercise screen. It does this through a search for the record with the
 * test's id, through a series loader for series screens, or, on paper 2, through a named route.
 * Routes and series screens sit in static tables, filled through setRoute and setSeriesScreen and
 * shared by every instance.
 */
#include "Examsection.h"
#include "Examexit.h"
#include "Examscore.h"
#include "PaperScore.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Error.h"
#include "core/ExerciseTypes.h"
#include "core/Holders.h"
#include "core/MenuLabel.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QSet>

namespace {
// Named actions registered from outside this file; runRoute calls them by name and does nothing
// for a name not present.
QHash<QString, std::function<void()>>& routes() {
    static QHash<QString, std::function<void()>> r;
    return r;
}
// Screen names whose items are loaded through Continuenowsc instead of a single-record search.
QSet<QString>& seriesScreens() {
    static QSet<QString> s;
    return s;
}
bool writing() { return S.Paper == 2; }
}

// An empty function removes the name, so hasRoute then returns false for it.
void Examsection::setRoute(const QString& name, std::function<void()> route) {
    if (route) routes().insert(name, std::move(route));
    else routes().remove(name);
}
bool Examsection::hasRoute(const QString& name) { return routes().contains(name); }
void Examsection::setSeriesScreen(const QString& screen) { seriesScreens().insert(screen); }

void Examsection::showErrorOverMenu(const QString& text) {
    S.Errortext = text;
    // Any Error screen still present is destroyed, so the text is shown by the one opened now.
    if (Error* old = Screens::existing<Error>()) Screens::destroy(old);
    // A modeless window under an application-modal menu would take no input.
    Screens::get<Error>()->openModal();
}

void Examsection::Form_Load() {
    addPanel(2);
    lblInstruct = addLabel(QStringLiteral("lblInstruct"), QString(), QRect(88, 112, 360, 24), 12.75, true, 0xFFFFFF);
    lblDots = addDots(QStringLiteral("lblDots"), QRect(88, 136, 333, 16));
    lblMove = addLabel(QStringLiteral("lblMove"), QString(), QRect(88, 160, 340, 64), 8.25, false, 0xFFFFFF,
                       Qt::AlignLeft | Qt::AlignTop);
    lblScore = addLabel(QStringLiteral("lblScore"), QString(), QRect(68, 76, 360, 24), 12.75, true, 0xFFFFFF,
                        Qt::AlignCenter);
    imgCup = addImage(QStringLiteral("imgCup"), QRect(208, 104, 75, 75), QPixmap());
    lblComment = addLabel(QStringLiteral("lblComment"), QString(), QRect(68, 184, 360, 24), 9.75, true, 0xFFFFFF,
                          Qt::AlignCenter);
    lblReview = addLabel(QStringLiteral("lblReview"), QString(), QRect(68, 212, 360, 20), 8.25, false, 0xFFFFFF,
                         Qt::AlignCenter);
    // Rows stand 20 pixels apart from y 240: section 3 sits at y 280, with its tick to the left at
    // x 48.
    for (int k = 1; k <= 5; ++k) {
        ticks[k] = addImage(QStringLiteral("imgDone%1").arg(k), QRect(48, 240 + 20 * (k - 1), 20, 20), QPixmap());
        MenuLabel* l = addMenuLabel(QStringLiteral("Label%1").arg(k), QString(), QRect(88, 240 + 20 * (k - 1), 300, 20),
                                    9.75);
        setForeColor(l, 0xFFFFFF);
        sectionLabels[k] = l;
        connect(l, &MenuLabel::hovered, this, [this, k] { Show(k); });
        connect(l, &MenuLabel::clicked, this, [this, k] { Dolabel(k); });
    }
    // See final score and Save/Print share one place; Showbutton shows only the one that fits this
    // paper.
    lblCheck = addLabel(QStringLiteral("lblCheck"), QStringLiteral("See final score"), QRect(34, 404, 120, 20), 8.25,
                        false, S.Color6, Qt::AlignCenter);
    Check = addDarkButton(QStringLiteral("Check"), QStringLiteral("imgCheck"), QRect(64, 344, 60, 60), lblCheck);
    lblSave = addLabel(QStringLiteral("lblSave"), QStringLiteral("Save/Print..."), QRect(34, 404, 120, 20), 8.25,
                       false, S.Color6, Qt::AlignCenter);
    imgSave = addDarkButton(QStringLiteral("imgSave"), QStringLiteral("imgSave"), QRect(64, 344, 60, 60), lblSave);
    lblYourtime = addLabel(QStringLiteral("lblYourtime"), QString(), QRect(48, 372, 200, 20), 8.25, false, 0xFFFFFF);
    lblTargettime = addLabel(QStringLiteral("lblTargettime"), QString(), QRect(48, 392, 200, 20), 8.25, false,
                             0xFFFFFF);
    addClose();
    connect(Check, &PictureButton::mouseUp, this, &Examsection::Check_MouseUp);
    connect(imgSave, &PictureButton::mouseUp, this, &Examsection::imgSave_MouseUp);
    connect(Quit, &PictureButton::mouseUp, this, &Examsection::Quit_MouseUp);

    // 1
    InicializarMatriz();
    Buttonsoff();
    Labelsoff();
    Showchoice();
    // 2
    panelPictures();
    auto entry = [](const auto& table, int n) { return n >= 0 && n < int(table.size()) ? table[n] : QString(); };
    headLabels[0]->setText(entry(S.Modename, S.Mode).toUpper());
    headLabels[1]->setText(entry(S.Papername, S.Paper).toUpper());
    for (int k = 1; k <= 5; ++k) {
        setHolderPicture(ticks[k], QStringLiteral("darkpics"), QStringLiteral("imgTick"));
        ticks[k]->hide();
    }
    // 3
    lblReview->setText(QStringLiteral("(Click on the section to review your answers)"));
    imgSave->setToolTip(QStringLiteral(" Save or print your answers when you have finished. "));
    // 4
    if (writing()) {
        lblInstruct->setText(QStringLiteral("SELECT PART 1 OR PART 2"));
        lblMove->setText(QStringLiteral("(You can move backwards and forwards between parts.)"));
    } else if (!S.Testscored) {
        lblInstruct->setText(QStringLiteral("SELECT A SECTION"));
        lblMove->setText(QStringLiteral("(You can move backwards and forwards between sections. Click on "
                                        "'See final score' when you have finished.)"));
    }
    // 5, 6
    Showbutton();
    for (int k = 1; k <= 5; ++k) sectionLabels[k]->show();
    // 7
    if (!S.Testscored || writing()) {
        Hidecomment();
        for (int k = 1; k <= 5; ++k) {
            const QString caption = sectionCaption(k);
            sectionLabels[k]->setText(caption);
            sectionLabels[k]->setVisible(!caption.isEmpty());
            sectionLabels[k]->setAccessibleName(caption);
            if (!writing()) ticks[k]->setVisible(S.Sectiondone[k]);
        }
    } else {
        // 8
        for (int k = 1; k <= 5; ++k) sectionLabels[k]->setVisible(!sectionCaption(k).isEmpty());
        // When scored, the labels keep only their visibility; Showscorestories writes their text
        // with the results.
        Labelsoff();
        Showscorestories();
        Showcomment();
    }
    // 9
    if (!S.Testscored) Showchoice();
    // Enter leads where the menu shows the student stands: the lit section.
    if (!S.Testscored && S.Section >= 1 && S.Section <= 5 && !sectionLabels[S.Section]->isHidden())
        sectionLabels[S.Section]->setFocus(Qt::OtherFocusReason);
}

// Returns the exercise type of the first registered type matching the paper and section, or 0 when
// none matches; on paper 2 it always returns 0.
int Examsection::typeOfSection(int k) const {
    for (const ExerciseType* t : ExerciseTypes::all())
        if (t->paper == S.Paper && t->section == k && S.Paper != 2) return t->extype;
    return 0;
}

// Paper 2 offers only sections 2 and 4, as Part 1 and Part 2; other papers take the type name, and
// an empty caption hides the label.
QString Examsection::sectionCaption(int k) const {
    if (writing()) {
        if (k == 2) return QStringLiteral("Part 1");
        if (k == 4) return QStringLiteral("Part 2");
        return QString();
    }
    const int type = typeOfSection(k);
    return type ? S.Extypename[type] : QString();
}

void Examsection::Buttonsoff() {
    if (Check) Check->reset();
    if (imgSave) imgSave->reset();
    if (Quit) Quit->reset();
    for (QLabel* l : {lblQuit, lblCheck, lblSave}) paintLabel(l, S.Color6, false);
    // Clearing Overlabel lets the next hover over any label repaint it, even the label hovered
    // last.
    S.Overlabel = 0;
}

void Examsection::Labelsoff() {
    S.Hilitecolor = 0xFFFFFF;
    S.Labelcolor = S.Color6;
    paintLabel(lblQuit, S.Labelcolor, false);
    // The current section is skipped, so its highlight survives the repaint.
    for (int k = 1; k <= 5; ++k)
        if (k != S.Section) paintLabel(sectionLabels[k], S.Labelcolor, false);
}

void Examsection::Showchoice() {
    if (S.Testscored) return;
    if (S.Section >= 1 && S.Section <= 5) paintLabel(sectionLabels[S.Section], S.Hilitecolor, true);
}

void Examsection::Show(int k) {
    // Repeated hover signals over the same label do nothing; otherwise every label is reset, the
    // hovered one is lit in Color3 and the chosen section is lit again.
    if (S.Overlabel == k) return;
    Labelsoff();
    S.Overlabel = k;
    paintLabel(sectionLabels[k], S.Color3, true);
    Showchoice();
}

void Examsection::Showbutton() {
    Check->setVisible(!writing());
    lblCheck->setVisible(!writing());
    imgSave->setVisible(writing());
    lblSave->setVisible(writing());
}

void Examsection::Hidecomment() {
    lblInstruct->show();
    lblDots->show();
    lblMove->show();
    for (QWidget* w : std::initializer_list<QWidget*>{lblScore, lblComment, lblReview, imgCup, lblYourtime,
                                                      lblTargettime})
        w->hide();
}

void Examsection::Showscorestories() {
    // Paper 3 shows type names 6 to 10 beside section scores 1 to 5, and paper 1 shows type names
    // 1 to 4 with the fifth label emptied; other papers keep their captions.
    if (S.Paper == 3) {
        for (int k = 1; k <= 5; ++k)
            sectionLabels[k]->setText(S.Extypename[k + 5] + QStringLiteral(": ") + S.Sectionscore[k]);
    } else if (S.Paper == 1) {
        for (int k = 1; k <= 4; ++k)
            sectionLabels[k]->setText(S.Extypename[k] + QStringLiteral(": ") + S.Sectionscore[k]);
        sectionLabels[5]->clear();
    }
    lblScore->setText(paperScoreLine(S.Alldone, S.Finalscore));
    Labelsoff();
}

void Examsection::Showcomment() {
    // The dotted rule goes with the instruction: left, it would run through the cup.
    for (QWidget* w : std::initializer_list<QWidget*>{lblInstruct, lblDots, lblMove, Check, lblCheck}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lblYourtime, lblTargettime, lblScore, lblComment, lblReview,
                                                      imgCup})
        w->show();
    lblComment->setText(paperComment(S.Finalscore));
    setHolderPicture(imgCup, QStringLiteral("checkpics"), paperCup(S.Finalscore));
    lblYourtime->setText(QStringLiteral("Your time: %1'").arg(S.Yourtime));
    lblTargettime->setText(QStringLiteral("Target time: %1'").arg(S.Target));
    // With the score up, Enter and Space go to Close, which asks before the
    // test ends, rather than to a section that opens with its answers shown.
    Quit->setFocus(Qt::OtherFocusReason);
}

void Examsection::Dolabel(int k) {
    // Paper 2 opens only parts 2 and 4, as Extype 5, through the Continuecomp1 or Continuecomp2
    // route.
    if (writing()) {
        if (k != 2 && k != 4) return;
        S.Section = k;
        S.Extype = 5;
        runRoute(k == 2 ? QStringLiteral("Continuecomp1") : QStringLiteral("Continuecomp2"));
        return;
    }
    const int type = typeOfSection(k);
    // A section with no type does nothing; its caption is empty, so its label is hidden anyway.
    if (!type) return;
    S.Section = k;
    S.Extype = type;
    // A series screen collects many records; any other screen opens on one record.
    if (seriesScreens().contains(ExerciseTypes::testScreen(type))) Continuenowsc();
    else Continuenow();
}

void Examsection::runRoute(const QString& name) {
    if (auto it = routes().constFind(name); it != routes().constEnd()) (*it)();
}

bool Examsection::openSection(const QString& screen) {
    // Returns false, with the menu still open, when the name is empty or has no factory; only on
    // success is the menu destroyed.
    if (screen.isEmpty() || !Screens::hasFactory(screen)) return false;
    setCursor(Qt::ArrowCursor);
    Screens::destroy(this);
    if (Screen* s = Screens::get(screen)) s->showModeless();
    return true;
}

void Examsection::Continuenow() {
    Showchoice();
    BusyPointer busy(this);
    const ExerciseType* type = ExerciseTypes::find(S.Extype);
    try {
        Choosefile(S.Extype);
        S.Recno = 0;
        S.Found = false;
        // The id searched for is x plus the test level: test 3, whose level is "03", looks for
        // "x03".
        S.Exid = QStringLiteral("x") + S.Level;
        Openfile();
        Countrecords();
        // A type's test reader wins over its ordinary one; with neither, the loop does not run,
        // Found stays false and "Not found" is shown.
        auto readId = type->readTestId ? type->readTestId : type->readId;
        for (int r = 1; r <= S.Numrecs && readId; ++r) {
            S.Recno = r;
            if (readId(r) == S.Exid) {
                S.Found = true;
                break;
            }
        }
    } catch (const std::exception&) {
        // The file could not be read: nothing opens and the menu stays.
        beep();
        return;
    }
    if (S.Found) {
        if (!openSection(type->testScreen)) beep();   // no screen for this section in the program yet
        return;
    }
    S.Found = true;
    showErrorOverMenu(QStringLiteral("Not found"));
}

void Examsection::Continuenowsc() {
    BusyPointer busy(this);
    S.Recno = 0;
    S.Exid = QStringLiteral("x") + S.Level;
    S.Numrecs = 0;
    try {
        Choosefile(8);
        Openfile();
        Countrecordssc();
        // Every record of file 8 whose Id matches is copied into item slots 1, 2 and on in file
        // order, with its answer and usage state cleared.
        for (int r = 1; r <= S.Numrecssc; ++r) {
            const RecConv rec = Readuesc(r);
            if (rec.Id != S.Exid) continue;
            // The series holds twenty items; a key with more cannot be a section.
            if (S.Recno >= 20) {
                // The 21st match is counted before leaving, so Numrecs ends at 21; the beep is the
                // only sign, and the menu stays open.
                S.Numrecs += 1;
                S.Recno += 1;
                beep();
                return;
            }
            S.Numrecs += 1;
            S.Recno += 1;
            const int q = S.Recno;
            S.Itemsentence[q] = rec.Sentence;
            S.Itemhead[q] = rec.Head;
            S.Itemtail[q] = rec.Tail;
            S.Itemword[q] = rec.Word;
            S.Itemanswer1[q] = rec.Answer[1];
            S.Itemanswer2[q] = rec.Answer[2];
            S.Itemanswer3[q] = rec.Answer[3];
            S.Itemanswer4[q] = rec.Answer[4];
            S.Used[q] = S.Scored[q] = false;
            S.Youranswer[q].clear();
            S.Cleananswer[q].clear();
        }
    } catch (const std::exception&) {
        beep();
        return;
    }
    // Only ten questions are asked, however many items matched: 14 matches give 10, and 6 give 6.
    S.Numquestions = S.Numrecs > 10 ? 10 : S.Numrecs;
    // No mark of an earlier series may pass into this section's results.
    S.Marked.fill(false);
    if (S.Numrecs > 0) {
        // The series starts on item 1, which is already counted as used.
        S.Recno = 1;
        S.Used[1] = true;
        S.Itemcount = 1;
        const QString screen = ExerciseTypes::testScreen(8);
        // Checked before Score is cleared, so a missing screen leaves the earlier score as it was.
        if (screen.isEmpty() || !Screens::hasFactory(screen)) {
            beep();
            return;
        }
        S.Score = 0;
        openSection(screen);
        return;
    }
    beep();
    // When no record matched at all, the student is told "No file".
    showErrorOverMenu(QStringLiteral("No file"));
}

void Examsection::Check_MouseUp() {
    bool any = false;
    // Scoring needs at least one section done; with none, the click only repaints the labels.
    for (int k = 1; k <= 5; ++k) any = any || S.Sectiondone[k];
    if (any) {
        Stoptimer();
        // create replaces any earlier scoring, so a second click scores the paper again without a
        // second tune.
        Examscore::create();
        Showscorestories();
        Showcomment();
    }
    Labelsoff();
}

void Examsection::imgSave_MouseUp() { runRoute(QStringLiteral("Examsave")); }

void Examsection::Quit_MouseUp() {
    // No callbacks are given here, so "Exit test" in the dialog falls back to showing the test
    // choice.
    if (Examexit* old = Screens::existing<Examexit>()) Screens::destroy(old);
    Screens::get<Examexit>()->openModal();
}

void Examsection::closeEvent(QCloseEvent* e) {
    // The close is refused here; the dialog then decides whether the menu goes.
    e->ignore();
    Quit_MouseUp();
}
