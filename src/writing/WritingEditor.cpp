#include "WritingEditor.h"
#include "Wordcount.h"
#include "savethecomp.h"

#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextCursor>

WritingEditor::WritingEditor() : RoadKeeper(Kind::Task) {
    // A practice editor closes when test papers start, and with the menu it
    // came from once nothing in it is left unsaved.
    keepRoad();
    // After Help, a count, a print or a message the student types on in the text.
    setKeepsWritingPlace(true);
    addHeadings();
}

WritingEditor::~WritingEditor() {
    // A save question never outlives the editor it asks for.
    if (question_) Screens::destroy(question_);
}

void WritingEditor::addAnswerSide(const QRect& compositionCaption, const QRect& answer, const QRect& nameCaption,
                                  const QRect& name) {
    lblComposition = addLabel(QStringLiteral("lblComposition"), QStringLiteral("Write the composition here:"),
                              compositionCaption, 9, true, 0xFFFFFF);
    Text2 = new QPlainTextEdit(this);
    prepareControl(Text2, QStringLiteral("Text2"));
    Text2->setGeometry(answer);
    Text2->setFont(screenFont(10));
    Text2->setTabChangesFocus(true);
    connect(Text2, &QPlainTextEdit::textChanged, this, &WritingEditor::Text2_Change);
    watchBackground(Text2);
    lblName = addLabel(QStringLiteral("lblName"), QStringLiteral("Write your name here:"), nameCaption, 9, true,
                       0xFFFFFF);
    txtName = new QLineEdit(this);
    prepareControl(txtName, QStringLiteral("txtName"));
    txtName->setGeometry(name);
    txtName->setFont(screenFont(10));
}

void WritingEditor::addButtonRow() {
    const QString intro = QStringLiteral("Intro"), comp = QStringLiteral("comppics");
    const int y = 440, h = 34;
    auto slot = [&](int x, int captionWidth) { return std::pair{QRect(x, y, h, h), QRect(x + 38, y - 2, captionWidth, 38)}; };
    auto [countB, countC] = slot(8, 87);   // "Count words" on one line, lit (bold) as well
    imgCountwords = addPictureButton(QStringLiteral("imgCountwords"), QStringLiteral("lblCountwords"),
                                     QStringLiteral("Count words"), countB, countC, comp, QStringLiteral("Countwords"),
                                     QStringLiteral("Countroll"), QStringLiteral("Countdown"));
    auto [printB, printC] = slot(134, 92);
    Printtext = addPictureButton(QStringLiteral("Printtext"), QStringLiteral("lblPrint"),
                                 QStringLiteral("Print your composition"), printB, printC, intro,
                                 QStringLiteral("imgPrint"), QStringLiteral("imgPrintroll"),
                                 QStringLiteral("imgPrintdown"));
    auto [saveB, saveC] = slot(266, 92);
    Savetext = addPictureButton(QStringLiteral("Savetext"), QStringLiteral("lblSave"),
                                QStringLiteral("Save your composition"), saveB, saveC, comp,
                                QStringLiteral("Savetext"), QStringLiteral("Saveroll"), QStringLiteral("Savedown"));
    auto [helpB, helpC] = slot(398, 60);
    Help = addPictureButton(QStringLiteral("Help"), QStringLiteral("lblHelp"), QStringLiteral("Help"), helpB, helpC,
                            intro, QStringLiteral("imgHelp"), QStringLiteral("imgHelproll"),
                            QStringLiteral("imgHelpdown"));
    // The time button takes the place of Help, which a test does not have.
    imgTime = addPictureButton(QStringLiteral("imgTime"), QStringLiteral("lblTime"), QStringLiteral("Time"), helpB,
                               helpC, QStringLiteral("Introback"), QStringLiteral("imgTime"),
                               QStringLiteral("imgTimeroll"), QStringLiteral("imgTimedown"));
    auto [quitB, quitC] = slot(530, 60);
    Quit = addPictureButton(QStringLiteral("Quit"), QStringLiteral("lblQuit"), QStringLiteral("Exit"), quitB, quitC,
                            intro, QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                            QStringLiteral("imgQuitdown"));
    lblCountwords = imgCountwords->caption();
    lblPrint = Printtext->caption();
    lblSave = Savetext->caption();
    lblHelp = Help->caption();
    lblTime = imgTime->caption();
    lblQuit = Quit->caption();
    connect(imgCountwords, &PictureButton::mouseUp, this, &WritingEditor::Wordcount);
    connect(Printtext, &PictureButton::mouseUp, this, &WritingEditor::Printtext_MouseUp);
    connect(Savetext, &PictureButton::mouseUp, this, &WritingEditor::Savetext_MouseUp);
    connect(Help, &PictureButton::mouseUp, this, &WritingEditor::Help_MouseUp);
    connect(imgTime, &PictureButton::mouseUp, this, &WritingEditor::imgTime_MouseUp);
    connect(Quit, &PictureButton::mouseUp, this, &WritingEditor::Quit_MouseUp);
    for (QLabel* l : {lblHelp.data(), lblPrint.data(), lblQuit.data(), lblSave.data()}) watchBackground(l);

    // The balloons rise above their buttons and stay hidden until asked for.
    imgWordballoon = addImage(QStringLiteral("imgWordballoon"), QRect(6, 360, 124, 78), {});
    lblWordballoon = addLabel(QStringLiteral("lblWordballoon"), QString(), QRect(16, 370, 104, 44), 14, true,
                              darkBlue, Qt::AlignCenter);
    imgTimeballoon = addImage(QStringLiteral("imgTimeballoon"), QRect(330, 352, 196, 88), {});
    lblTimeballoon = addLabel(QStringLiteral("lblTimeballoon"), QString(), QRect(342, 362, 172, 54), 9, true,
                              darkBlue, Qt::AlignCenter);
    for (QLabel* l : {imgWordballoon.data(), lblWordballoon.data(), imgTimeballoon.data(), lblTimeballoon.data()})
        l->hide();
}

void WritingEditor::Form_Load() {
    task_ = taskNow();
    InicializarMatriz();
    Buttonsoff();
    headingPictures(QStringLiteral("Logosmall"));
    setHolderPicture(imgWordballoon, QStringLiteral("comppics"), QStringLiteral("imgWordballoon"));
    setHolderPicture(imgTimeballoon, QStringLiteral("Introback"), QStringLiteral("imgTimeballoon1"));
    const bool test = !S.Practice && S.Testing;
    showByMode(test);
    setHeadings(tableEntry(S.Modename, S.Mode).toUpper(), tableEntry(S.Papername, S.Paper).toUpper(),
                test ? partHeading() : tableEntry(S.Comptaskname, S.Comptask).toUpper());
    showTask();
    S.Compsaved = true;
    saved_ = true;
    if (test) {
        fillBoxesForTest();
    } else {
        setAnswerBox(QString());
        setBox(txtName, QString());
    }
}

void WritingEditor::showByMode(bool test) {
    for (QWidget* w : {static_cast<QWidget*>(Help), static_cast<QWidget*>(lblHelp),
                       static_cast<QWidget*>(Savetext), static_cast<QWidget*>(lblSave)})
        w->setVisible(!test);
    for (QWidget* w : {static_cast<QWidget*>(imgTime), static_cast<QWidget*>(lblTime)}) w->setVisible(test);
}

void WritingEditor::Buttonsoff() {
    for (PictureButton* b : {imgCountwords.data(), Printtext.data(), Savetext.data(), Help.data(), imgTime.data(),
                             Quit.data()})
        if (b) b->reset();
    for (QLabel* l : {imgWordballoon.data(), lblWordballoon.data(), imgTimeballoon.data(), lblTimeballoon.data()})
        if (l) l->hide();
}

QString WritingEditor::answerText() const { return toSharedBreaks(Text2->toPlainText()); }

void WritingEditor::setAnswerBox(const QString& shared) {
    // Filling the box is no change of the answer: nothing to save yet.
    const QSignalBlocker block(Text2);
    Text2->setPlainText(toBoxBreaks(shared));
    // The student goes on where the text stopped, not in front of it.
    Text2->moveCursor(QTextCursor::End);
}

void WritingEditor::setBox(QLineEdit* box, const QString& text) {
    const QSignalBlocker block(box);
    box->setText(text);
}

void WritingEditor::Text2_Change() {
    S.Compsaved = false;
    saved_ = false;
}

void WritingEditor::Wordcount() {
    const int n = ::Wordcount(answerText());
    imgWordballoon->show();
    imgWordballoon->raise();
    lblWordballoon->setText(QStringLiteral(" ") + QString::number(n));
    lblWordballoon->show();
    lblWordballoon->raise();
}

void WritingEditor::imgTime_MouseUp() {
    imgTimeballoon->show();
    imgTimeballoon->raise();
    lblTimeballoon->setText(QStringLiteral("Time spent: %1'\n(Time remaining: %2')").arg(S.Spent).arg(S.Remaining));
    lblTimeballoon->show();
    lblTimeballoon->raise();
}

void WritingEditor::Printtext_MouseUp() {
    Getcomposition();
    bool printed = false;
    {
        BusyPointer busy(this);
        printed = printAnswer();
    }
    // The print has ended, and the pointer has gone on: no button stays lit.
    Buttonsoff();
    if (!printed) {
        beep();
        showError(QStringLiteral("Printing error. You may need to reconfigure your printer."));
    }
}

bool WritingEditor::saveyourcomp() {
    const bool written =
        saveAnswer(this, layout(), savedHeading(), savedText(), S.Studentname) == SaveResult::Written;
    if (written) saved_ = true;
    return written;
}

void WritingEditor::Savetext_MouseUp() {
    Getcomposition();
    saveyourcomp();
}

void WritingEditor::Help_MouseUp() {
    S.Helpname = QStringLiteral("helpwrite");
    if (Screen* help = Screens::get(QStringLiteral("infocomp"))) help->showModeless();
    else beep();
}

void WritingEditor::Quit_MouseUp() {
    // By the editor's own road: a practice editor left open under a test
    // never leaves into the test's section menu, nor a test's into practice.
    if (onTestRoad()) Examquit();
    else Pracquit();
}

void WritingEditor::Pracquit() {
    Getcomposition();
    if (saved_) {
        closeEditor();
        return;
    }
    // The question asked now is for leaving this editor only.
    askToSave({});
}

void WritingEditor::askAboutUnsavedWork(std::function<void()> settled, std::function<void()> kept) {
    if (saved_) {
        if (settled) settled();
        return;
    }
    showModeless();   // forward, restored if minimised
    Getcomposition();
    askToSave(std::move(settled), std::move(kept));
}

void WritingEditor::askToSave(std::function<void()> settled, std::function<void()> kept) {
    // The question is this editor's, whoever asks for it ("Exit program"
    // too): it closes with the editor, and with nothing else.
    const Acting acting(this);
    // One question at a time: a question still up for the other editor gives way.
    std::function<void()> gaveWay;
    if (savethecomp* old = Screens::existing<savethecomp>(); old && old->editor() != this) {
        gaveWay = old->giveUp();
        Screens::destroy(old);
    }
    savethecomp* q = Screens::get<savethecomp>();
    std::function<void()> before = q->bindTo(this, std::move(settled), std::move(kept));
    question_ = q;
    q->move(geometry().center() - q->rect().center());
    q->showModeless();
    // Whoever waited on the question asked before ("Exit program", which
    // then brings the main menu back behind the work) hears only now, with
    // this question shown: what it brings forward stands beneath it.
    if (gaveWay) gaveWay();
    if (before) before();
}

void WritingEditor::Examquit() {
    clearNewFlag();
    Getcomposition();
    closeEditor();
    leftInTest();
    Backtosection();
}

QWidget* WritingEditor::firstAnswerBox() const { return Text2.data(); }

void WritingEditor::showEvent(QShowEvent* e) {
    WritingScreen::showEvent(e);
    // Set as the window's own focus before the window manager activates it,
    // the focus holds when the activation comes: the first keys typed go to
    // the answer, not to the task beside it. A window coming back from
    // minimised keeps the focus it had.
    if (!e->spontaneous())
        if (QWidget* box = firstAnswerBox(); box && box->isVisibleTo(this)) box->setFocus(Qt::OtherFocusReason);
}

QString WritingEditor::taskNow() {
    return QStringList{QString::number(S.Mode), S.Comptype, QString::number(S.Recno), tableEntry(S.Titles, S.Recno),
                       tableEntry(S.Titlenotes, S.Recno)}
        .join(QChar(0x1F));
}

bool WritingEditor::openOnTask(const QString& name, const std::function<void()>& leaving, Screen* opener,
                               std::function<void()> again) {
    // An editor shows the task it was opened on, never another one: the one
    // still open gives way, or the student keeps it. The task names the road
    // (practice or test) too, so that a test never writes into a practice
    // editor, nor practice into a test's.
    auto* open = qobject_cast<WritingEditor*>(Screens::find(name));
    if (open && open->task_ != taskNow()) {
        if (open->holdsUnsavedWork()) {
            // Its text is asked about first: Save, or Exit without saving.
            // The choice is made again only then, and only from an opener
            // that is still open: by then the shared state may stand on
            // another road, which that opener claims again for itself.
            std::function<void()> settled;
            if (opener && again) {
                settled = [by = QPointer<Screen>(opener), again = std::move(again)] {
                    if (!by || Screens::find(by->objectName()) != by || by->isHidden()) return;
                    // The editor it opens then is the opener's, as if opened
                    // directly, not the question's: it closes with the
                    // opener's road.
                    const Acting acting(by);
                    again();
                };
            }
            // Forward, restored if minimised, with its question: the editor's
            // own, whatever becomes of the screen that asked.
            open->askAboutUnsavedWork(std::move(settled), {});
            return false;
        }
        open->closeEditor();
        open = nullptr;
    }
    if (leaving) leaving();
    if (open) open->showModeless();
    else if (Screen* editor = Screens::get(name)) editor->showModeless();
    return true;
}

void WritingEditor::closeEditor() {
    if (question_) Screens::destroy(question_);
    Roads::leave(this);   // its help closes with it
}

void WritingEditor::closeEvent(QCloseEvent* e) {
    // The title-bar close is the editor's Exit: in practice it may ask first.
    e->ignore();
    Quit_MouseUp();
}

savethecomp* WritingEditor::question() const { return question_; }
