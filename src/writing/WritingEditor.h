#pragma once
// What the letter editor and the composition editor share: the answer box
// (Text2) and the name box, the word count, the print, save, help, time and
// exit buttons with their balloons, and the practice and test exits. Each
// editor builds the task side of its screen and says how it takes the answer
// into the shared strings (Getcomposition), how it prints and which layout it
// saves.
//
// Shared strings keep line breaks as CR LF; the boxes work with "\n". The
// conversion happens here, at the box, in both directions.
#include "AnswerFile.h"
#include "WritingScreen.h"
#include "core/Roads.h"

#include <QPointer>
#include <functional>

class PictureButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class savethecomp;

class WritingEditor : public WritingScreen, public RoadKeeper {
    Q_OBJECT
public:
    void Form_Load() override;
    void Buttonsoff() override;

    // The answer, heading and name into the shared strings.
    virtual void Getcomposition() = 0;
    // Writes the answer as the last Getcomposition took it (the save dialog
    // first); true once a file holds it. A cancelled dialog or a failed
    // write leaves the answer as saved or unsaved as it was.
    bool saveyourcomp();
    // The answer box's text as the shared strings hold it (CR LF breaks).
    QString answerText() const;

    void Wordcount();
    void Printtext_MouseUp();
    void Savetext_MouseUp();
    void Help_MouseUp();
    void imgTime_MouseUp();
    void Quit_MouseUp();
    void Pracquit();
    void Examquit();

    // Nothing of this editor's answer is left unsaved (its save question answered).
    void markSaved() { saved_ = true; }
    // Before the program ends: forward, with the save question.
    void askAboutUnsavedWork(std::function<void()> settled, std::function<void()> kept) override;

    // Opens the editor registered as `name` on the task the shared state
    // holds. One of that kind still open on the same task only comes forward
    // (restored); on another task, or on another road (a practice editor
    // under a test, a test's under practice), it gives way. One that holds
    // text never saved gives way only to the student's answer: it comes
    // forward with its save question, nothing opens and false comes back;
    // once the text is saved or let go, `again` runs (the opener's own
    // choice made again, on its own road and task) provided `opener` is
    // still open then. `leaving` runs just before the editor opens (the
    // opener closing itself).
    static bool openOnTask(const QString& name, const std::function<void()>& leaving = {},
                           Screen* opener = nullptr, std::function<void()> again = {});
    // The kept road of the editor: true when it was opened in a test.
    bool onTestRoad() const { return road().mode == 2; }
    bool holdsUnsavedWork() const override { return !saved_; }

    // Hides and destroys the editor, and the save question it opened.
    void closeEditor();
    savethecomp* question() const;

    QPointer<QPlainTextEdit> Text2;
    QPointer<QLineEdit> txtName;
    QPointer<QLabel> lblName, lblComposition;
    QPointer<PictureButton> imgCountwords, Printtext, Savetext, Help, imgTime, Quit;
    QPointer<QLabel> lblCountwords, lblPrint, lblSave, lblHelp, lblTime, lblQuit;
    QPointer<QLabel> imgWordballoon, lblWordballoon, imgTimeballoon, lblTimeballoon;

protected:
    WritingEditor();
    ~WritingEditor() override;

    // Controls common to both editors; the editor adds its task side first.
    void addAnswerSide(const QRect& compositionCaption, const QRect& answer, const QRect& nameCaption,
                       const QRect& name);
    void addButtonRow();

    // The editor's own steps of the load.
    virtual QString partHeading() const = 0;   // third heading in a test ("PART 1", "PART 2")
    virtual void showByMode(bool test);
    virtual void showTask() = 0;
    virtual void fillBoxesForTest() = 0;
    virtual AnswerLayout layout() const = 0;
    virtual QString savedHeading() const = 0;
    virtual QString savedText() const = 0;
    virtual bool printAnswer() = 0;            // Printletter or Printcomp
    virtual void clearNewFlag() = 0;           // Newletter or Newcomp
    virtual void leftInTest() {}
    // The box the student types into first: the editor opens with the focus there.
    virtual QWidget* firstAnswerBox() const;

    // Fills the answer box without counting as a change of the answer.
    void setAnswerBox(const QString& shared);
    static void setBox(QLineEdit* box, const QString& text);

    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Text2_Change();
    // The save question, bound to this editor; `settled` runs once the
    // answer is saved or let go by it, `kept` when the text stays unsaved.
    void askToSave(std::function<void()> settled, std::function<void()> kept = {});
    // What tells one task from another: the road, the type and the topic.
    static QString taskNow();
    QString task_;   // as it stood when the editor opened
    QPointer<savethecomp> question_;
    // Whether this editor's answer needs no saving. Compsaved is one flag for
    // both editors, and the other editor's opening sets it; the Exit asks by
    // this editor's own.
    bool saved_ = true;
};
