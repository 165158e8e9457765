/*
 * Browses the subjects of one composition type one at a time, prints them all, or opens the editor
 * on the one shown. Form_Load copies the task and type from the shared state S into comptask_ and
 * comptype_. Readtitles then fills slots 1 to 10 of titles_ and notes_, and of S.Titles and
 * S.Titlenotes, from records whose code matches that type. Showcompositiontitle puts slot pos_ on
 * the labels. Next and Back move pos_ within 1 to 10 and copy it into S.Recno. Writenow_MouseUp
 * writes the kept values back into S before it asks the editor to open.
 */
#include "seecomptitle.h"
#include "WritingEditor.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/LinePrinting.h"
#include "core/PictureButton.h"
#include "core/RecordFile.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
// Set under every non-empty subject on screen, and added to each printed entry.
const QString wordsLine = QStringLiteral("(Your answer should be between 120 and 180 words.)");
}

// Label3 is a brown panel drawn behind Label1 (subject), Label2 (note), Label4 (word line) and
// lblTopicno. The dot rows Label5 and Label6 sit above the panel and below the arrows.
seecomptitle::seecomptitle() {
    addHeadings();
    lblInstruction1 = addLabel(QStringLiteral("lblInstruction1"), QString(), QRect(8, 40, 624, 40), 9.75, false,
                               0xFFFFFF, Qt::AlignLeft | Qt::AlignTop);
    lblInstruction2 = addLabel(QStringLiteral("lblInstruction2"), QString(), QRect(8, 82, 300, 4));
    lblInstruction3 = addLabel(QStringLiteral("lblInstruction3"), QString(), QRect(320, 82, 300, 4));
    Label5 = addLabel(QStringLiteral("Label5"), QString(), QRect(8, 88, 624, 14), 8, false, 0xFFFFFF);
    Label3 = addLabel(QStringLiteral("Label3"), QString(), QRect(40, 108, 560, 262));
    setBackColor(Label3, 0x7A4A24);
    Label1 = addLabel(QStringLiteral("Label1"), QString(), QRect(56, 118, 528, 150), 10.5, false, 0xFFFFFF,
                      Qt::AlignLeft | Qt::AlignTop);
    Label2 = addLabel(QStringLiteral("Label2"), QString(), QRect(56, 272, 528, 40), 10, true, 0xFFFFFF,
                      Qt::AlignLeft | Qt::AlignTop);
    Label4 = addLabel(QStringLiteral("Label4"), QString(), QRect(56, 316, 528, 22), 9.75, false, 0xDEBFA9);
    lblTopicno = addLabel(QStringLiteral("lblTopicno"), QString(), QRect(56, 342, 300, 22), 9.75, true, 0xFFFFFF);
    // Subject and note come from the data file, so they are shown as plain text and never read as
    // markup.
    for (QLabel* l : {Label1.data(), Label2.data(), Label4.data(), lblTopicno.data()}) l->setTextFormat(Qt::PlainText);
    Label6 = addLabel(QStringLiteral("Label6"), QString(), QRect(8, 420, 624, 14), 8, false, 0xFFFFFF);
    // With wrapping off, each row of dots stays on the one line its 14-pixel-high label has room
    // for.
    for (QLabel* l : {Label5.data(), Label6.data()}) {
        l->setWordWrap(false);
        l->setTextFormat(Qt::PlainText);
    }

    const QString intro = QStringLiteral("Intro"), comp = QStringLiteral("comppics"),
                  arrows = QStringLiteral("backforpics");
    Previousq = addPictureButton(QStringLiteral("Previousq"), QStringLiteral("lblPrevious"), QStringLiteral("Back"),
                                 QRect(256, 378, 34, 34), QRect(206, 376, 46, 38), arrows,
                                 QStringLiteral("imgPrevious"), QStringLiteral("imgPreviousroll"),
                                 QStringLiteral("imgPreviousdown"));
    // Back's caption box ends at x 252, left of its picture at 256, so right alignment puts the
    // word against the arrow.
    Previousq->caption()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Following = addPictureButton(QStringLiteral("Following"), QStringLiteral("lblFollowing"), QStringLiteral("Next"),
                                 QRect(350, 378, 34, 34), QRect(388, 376, 50, 38), arrows, QStringLiteral("imgNext"),
                                 QStringLiteral("imgNextroll"), QStringLiteral("imgNextdown"));
    Printlist = addPictureButton(QStringLiteral("Printlist"), QStringLiteral("lblPrintlist"), QString(),
                                 QRect(8, 440, 34, 34), QRect(46, 438, 120, 38), intro, QStringLiteral("imgPrint"),
                                 QStringLiteral("imgPrintroll"), QStringLiteral("imgPrintdown"));
    Writenow = addPictureButton(QStringLiteral("Writenow"), QStringLiteral("lblWritenow"), QString(),
                                QRect(186, 440, 34, 34), QRect(224, 438, 130, 38), comp, QStringLiteral("imgWrite"),
                                QStringLiteral("imgWriteroll"), QStringLiteral("imgWritedown"));
    Help = addPictureButton(QStringLiteral("Help"), QStringLiteral("lblHelp"), QStringLiteral("Help"),
                            QRect(392, 440, 34, 34), QRect(430, 438, 60, 38), intro, QStringLiteral("imgHelp"),
                            QStringLiteral("imgHelproll"), QStringLiteral("imgHelpdown"));
    Quit = addQuitButton(QStringLiteral("Close"));
    // The caption labels are kept in their own fields so Form_Load and Hidebuttons can set or hide
    // them directly.
    lblPrevious = Previousq->caption();
    lblFollowing = Following->caption();
    lblPrintlist = Printlist->caption();
    lblWritenow = Writenow->caption();
    lblHelp = Help->caption();
    lblQuit = Quit->caption();
    // The lambda reads pos_ each time it is called, so the arrows see the position as it moves,
    // not its value at construction.
    watchArrows(Previousq, Following, 10, [this] { return pos_; });
    connect(Following, &PictureButton::mouseUp, this, &seecomptitle::Following_MouseUp);
    connect(Previousq, &PictureButton::mouseUp, this, &seecomptitle::Previousq_MouseUp);
    connect(Printlist, &PictureButton::mouseUp, this, &seecomptitle::Printlist_MouseUp);
    connect(Writenow, &PictureButton::mouseUp, this, &seecomptitle::Writenow_MouseUp);
    connect(Help, &PictureButton::mouseUp, this, &seecomptitle::Help_MouseUp);
    connect(Quit, &PictureButton::mouseUp, this, &seecomptitle::Quit_MouseUp);
}

void seecomptitle::Form_Load() {
    keepRoad();
    InicializarMatriz();
    BusyPointer busy(this);
    loadGuarded([this] {
        Buttonsoff();
        // Readtitles sets S.Recno to 0 while it reads, so position and record are set to the first
        // slot again after it returns.
        pos_ = 1;
        S.Recno = 1;
        headingPictures(QStringLiteral("Logomid"));
        // All three indexes are checked first, so the direct lookups below only run with indexes
        // that inTable accepts.
        if (!inTable(S.Modename, S.Mode) || !inTable(S.Papername, S.Paper) || !inTable(S.Comptaskname, S.Comptask))
            throw RuntimeError("heading out of range");
        setHeadings(S.Modename[std::size_t(S.Mode)].toUpper(), S.Papername[std::size_t(S.Paper)].toUpper(),
                    S.Comptaskname[std::size_t(S.Comptask)].toUpper());
        // Readtitles, the printed heading, Help and Writenow use these copies, because other
        // screens may change S while this one is open.
        comptask_ = S.Comptask;
        comptype_ = S.Comptype;
        lblInstruction1->setText(
            QStringLiteral("Click on the arrows to see other titles for this type of composition. ") +
            QStringLiteral(" You can print a list of titles if you wish. ") +
            QStringLiteral("You can write one of the compositions now if you like."));
        Label5->setText(S.Dots);
        Label6->setText(S.Dots);
        lblWritenow->setText(QStringLiteral("Write the\ncomposition now"));
        lblPrintlist->setText(QStringLiteral("Print a list\nof compositions"));
        Writenow->setAccessibleName(QStringLiteral("Write the composition now"));
        Printlist->setAccessibleName(QStringLiteral("Print a list of compositions"));
        Readtitles();
        pos_ = 1;
        S.Recno = 1;
        Showcompositiontitle();
    });
}

void seecomptitle::showLoadError() {
    Buttonsoff();
    lblInstruction1->setText(QStringLiteral("ERROR - NO TEXT"));
    lblInstruction2->clear();
    lblInstruction3->clear();
    lblTopicno->clear();
    Hidebuttons();
}

void seecomptitle::Cleartitles() {
    for (int k = 1; k <= 10; ++k) {
        S.Titles[std::size_t(k)].clear();
        S.Titlenotes[std::size_t(k)].clear();
        titles_[std::size_t(k)].clear();
        notes_[std::size_t(k)].clear();
    }
}

void seecomptitle::Readtitles() {
    // Reset while the file is read; Form_Load sets it back to 1 afterwards.
    S.Recno = 0;
    Cleartitles();
    // The writing file whatever menu chose a data file last.
    Choosefile(5);
    Openfile();
    // Countrecords leaves the record count in S.Numrecs, which is copied once as the loop bound.
    Countrecords();
    const int count = S.Numrecs;
    // Both codes are trimmed, so padding spaces on either side do not stop a match.
    const QString wanted = Trim(comptype_);
    int k = 0;
    // The shared counter S.i is the loop variable and is left at count + 1.
    for (S.i = 1; S.i <= count; ++S.i) {
        const RecComp rec = Readcomp(S.i);
        if (Trim(rec.Code) != wanted) continue;
        ++k;
        // Matches fill the slots in record order. An eleventh match would run past the 11-element
        // arrays, so it throws instead. With fewer than ten matches, the remaining slots stay
        // empty from Cleartitles.
        if (k == 11) throw RuntimeError("more than ten subjects of one type");
        // Each match goes into the screen's copy and into S in one chained assignment.
        titles_[std::size_t(k)] = S.Titles[std::size_t(k)] = rec.Task;
        notes_[std::size_t(k)] = S.Titlenotes[std::size_t(k)] = rec.Note;
    }
}

void seecomptitle::Showcompositiontitle() {
    // The position is clamped, so slot 0 is never shown and nothing past slot 10 is read. For
    // example, pos_ 0 shows slot 1 and pos_ 12 shows slot 10.
    const std::size_t s = std::size_t(qBound(1, pos_, 10));
    Label1->setText(titles_[s]);
    Label2->setText(notes_[s]);
    // The note label is hidden when the subject has no note.
    Label2->setVisible(!notes_[s].isEmpty());
    // Only a non-empty subject sets the word line and the number; an empty slot leaves both labels
    // as they were.
    if (!titles_[s].isEmpty()) {
        Label4->setText(wordsLine);
        lblTopicno->setText(QStringLiteral("Subject number: ") + QString::number(s));
    }
    setCursor(Qt::ArrowCursor);
}

// Each QPointer is checked, so a button already destroyed is skipped.
void seecomptitle::Buttonsoff() {
    for (PictureButton* b : {Following.data(), Previousq.data(), Printlist.data(), Writenow.data(), Help.data(),
                             Quit.data()})
        if (b) b->reset();
}

// Shown after a load failure. The pictures and captions go, but Quit and its caption are not in
// the list, so the screen can still be closed.
void seecomptitle::Hidebuttons() {
    for (QWidget* w : {static_cast<QWidget*>(Writenow), static_cast<QWidget*>(Previousq),
                       static_cast<QWidget*>(Following), static_cast<QWidget*>(Printlist),
                       static_cast<QWidget*>(Help), static_cast<QWidget*>(lblWritenow),
                       static_cast<QWidget*>(lblPrevious), static_cast<QWidget*>(lblFollowing),
                       static_cast<QWidget*>(lblPrintlist), static_cast<QWidget*>(lblHelp)})
        if (w) w->hide();
}

// Plays the click only when a sound service exists; the path is S.Dir2 followed by S.Soundfile.
void seecomptitle::Playclick() {
    if (SoundPlayer* player = services().sound.get()) player->play(S.Dir2 + S.Soundfile);
}

// Any sound still playing is stopped first. At slot 10, Next does not move and only clicks.
// Otherwise pos_ rises by one and S.Recno follows it, so 3 becomes 4.
void seecomptitle::Following_MouseUp() {
    if (SoundPlayer* player = services().sound.get()) player->close();
    if (pos_ >= 10) {
        Playclick();
        return;
    }
    S.Recno = ++pos_;
    Showcompositiontitle();
}

// Back mirrors Next: at slot 1 it only clicks, and from slot 2 up it steps down by one.
void seecomptitle::Previousq_MouseUp() {
    if (SoundPlayer* player = services().sound.get()) player->close();
    if (pos_ < 2) {
        Playclick();
        return;
    }
    S.Recno = --pos_;
    Showcompositiontitle();
}

void seecomptitle::Printonetitle(const QString& title, const QString& note) {
    // For example, subject "3. X" with note "Y" prints as "3. X Y", two spaces, the word line and
    // four spaces, then an empty line.
    const QString entry = title + QStringLiteral(" ") + note + QStringLiteral("  ") + wordsLine + QStringLiteral("    ");
    if (!Printtitletext(entry)) throw RuntimeError("printer failed");
    Printer* p = services().printer.get();
    // A missing printer service counts as a failure, just like a line that does not print.
    if (!p || !p->printLine(QString())) throw RuntimeError("printer failed");
}

// printed becomes true only after the heading and all ten entries have gone out. Any throw before
// that is swallowed and leaves it false.
void seecomptitle::Printlist_MouseUp() {
    bool printed = false;
    {
        // The busy pointer is scoped to this block, so it is gone before the error box can appear.
        BusyPointer busy(this);
        Printer* p = services().printer.get();
        try {
            if (!p || !Printsetup()) throw RuntimeError("printer failed");
            // The heading names the task kept at load time, not whatever S.Comptask holds now.
            const QString name = tableEntry(S.Comptaskname, comptask_).toUpper();
            if (!p->printLine(QStringLiteral("COMPOSITION TITLES (") + name + QStringLiteral(")")))
                throw RuntimeError("printer failed");
            p->setBold(false);
            if (!p->printLine(QString())) throw RuntimeError("printer failed");
            // All ten slots print, empty ones included, so a type with fewer subjects gives
            // numbered lines with no subject.
            for (int n = 1; n <= 10; ++n)
                Printonetitle(QString::number(n) + QStringLiteral(". ") + titles_[std::size_t(n)],
                              notes_[std::size_t(n)]);
            printed = true;
        } catch (...) {
        }
        // The document is ended also after a failure, so that the printer is free again.
        try {
            // A failed or throwing endDocument marks the print as failed, even if every line went
            // out.
            if (!p || !p->endDocument()) printed = false;
        } catch (...) {
            printed = false;
        }
    }
    // The print has ended, and the pointer has gone on: no button stays lit.
    Buttonsoff();
    if (!printed) {
        beep();
        showError(QStringLiteral("Printing error. You may need to reconfigure your printer."));
    }
}

void seecomptitle::Writenow_MouseUp() {
    // The subject on screen, whatever other screens have set meanwhile.
    S.Recno = pos_;
    // Task and type are restored from the screen's copies before claimRoad and before the editor
    // reads them.
    S.Comptask = comptask_;
    S.Comptype = comptype_;
    claimRoad();
    // All ten slots are copied back, so the editor sees the list this screen read even if another
    // screen has refilled S.Titles since.
    for (std::size_t k = 1; k <= 10; ++k) {
        S.Titles[k] = titles_[k];
        S.Titlenotes[k] = notes_[k];
    }
    // While the editor of another subject holds unsaved text, that editor
    // asks about it first: this browser stays, under it, and the subject
    // opens once the text is saved or let go.
    WritingEditor::openOnTask(
        QStringLiteral("writethecomp"),
        [this] {
            // This callback destroys the browser and then calls Clearcomp.
            Screens::destroy(this);
            Clearcomp();
        },
        this, [this, pos = pos_] {
            // The subject asked for, whatever was browsed to meanwhile.
            pos_ = pos;
            Showcompositiontitle();
            // The whole hand-over is repeated with the restored position, so S is set afresh
            // before the second attempt.
            Writenow_MouseUp();
        });
}

void seecomptitle::Help_MouseUp() {
    // The help name is built from the kept type; a type "02" gives "help02".
    S.Helpname = QStringLiteral("help") + comptype_;
    claimRoad();
    // When no help screen is returned, there is only a beep.
    if (Screen* help = Screens::get(QStringLiteral("infocomp"))) help->showModeless();
    else beep();
}

void seecomptitle::Quit_MouseUp() {
    // Roads::leave runs first; the option menu is shown again only if Screens::find still returns
    // it.
    Roads::leave(this);
    if (Screen* menu = Screens::find(QStringLiteral("compoption"))) menu->showModeless();
}

void seecomptitle::closeEvent(QCloseEvent* e) {
    // Closing the window from its frame is refused and sent through Quit_MouseUp, so it takes the
    // same exit as the Close button.
    e->ignore();
    Quit_MouseUp();
}
