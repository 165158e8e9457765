#pragma once
// The road a screen was opened on: practice or test papers, and the paper and
// exercise type with their data folder and file.
//
// The shared state holds one road at a time, but a screen that the student
// leaves open (dragged aside, minimised, lying under another) can be reached
// again after another road has changed that state. A menu or chooser
// therefore keeps the road it opened on and puts it back before it opens
// anything, and the main menu and the type menu close the menus and choosers
// that belong to a road the student has just left.
//
// A road is also the chain of screens that opened one another (see
// Screen::openedBy): a screen the student leaves by its Back, Exit or Close
// takes with it what it opened (a menu, a task, a help, the samples, an error
// it raised), so that nothing stays behind beside the main menu.
#include <QString>
#include <functional>

class Screen;

struct Road {
    int mode = 0;
    bool practice = false;
    bool testing = false;
    int paper = 0;
    int extype = 0;
    QString datadir;
    QString filename;
    int reglen = 0;

    // The road the shared state stands on now.
    static Road current();
    // Puts it back into the shared state.
    void claim() const;
};

// Base of the screens that belong to one road. A screen keeps its road when
// it is created or loaded and a menu claims it again before it opens the next
// screen; one that never kept a road (a menu that serves every road) is left
// alone.
class RoadKeeper {
public:
    // Menus and choosers give way to another exercise type; exercise screens
    // only to the other mode: the student works on them, so they outlast the
    // menus that led to them. A task screen closes with the menu it came
    // from, and with the other mode; so does an editor, whose work is its
    // text: while that holds words never saved it stays (holdsUnsavedWork).
    enum class Kind { Menu, Task, Exercise };

    RoadKeeper(const RoadKeeper&) = delete;
    RoadKeeper& operator=(const RoadKeeper&) = delete;
    virtual ~RoadKeeper();

    Kind roadKind() const { return kind_; }
    // Work the student would lose if the screen closed now (an unsaved text).
    virtual bool holdsUnsavedWork() const { return false; }
    // Before the program ends: the screen comes forward and asks what becomes
    // of its unsaved work. `settled` runs once nothing is left to lose (the
    // work saved, or let go by the student's choice); `kept` runs instead
    // when the student keeps it as it is (a question closed, a save
    // cancelled or failed, the question asked again for another reason).
    // A screen with no question of its own only comes forward, and keeps it.
    virtual void askAboutUnsavedWork(std::function<void()> settled, std::function<void()> kept);
    bool keptRoad() const { return kept_; }
    const Road& road() const { return road_; }

protected:
    explicit RoadKeeper(Kind kind = Kind::Menu);
    void keepRoad();            // the road of the shared state now
    void claimRoad() const;     // back into the shared state

private:
    Road road_;
    Kind kind_;
    bool kept_ = false;
};

namespace Roads {
// Closes every screen kept on a road of another mode than `mode`
// (1 practice, 2 test papers): menus, choosers and exercise screens, with
// what they opened.
void leaveOtherModes(int mode);
// A screen kept on a road of another mode than `mode` that holds work the
// student has not saved; that mode cannot start until it is saved or left.
Screen* unsavedOnOtherModes(int mode);
// A screen, on any road, that holds work the student has not saved.
Screen* unsavedWork();
// The question a running test asks before it is thrown away, shown over the
// test's screen in front; `left` runs once the student has left the test,
// `stayed` once the student returns to it. Test papers set it.
using LeaveTestQuestion = std::function<void(std::function<void()> left, std::function<void()> stayed)>;
void setLeaveTestQuestion(LeaveTestQuestion ask);
// False when no such question is set.
bool askToLeaveTest(std::function<void()> left, std::function<void()> stayed);
// A choice refused because `work` holds the student (unsaved text, a running
// test): a beep, and that screen comes forward, restored if minimised, with
// what it opened above it.
void refuse(Screen* work);
// Closes the practice menus and choosers kept on another exercise type than
// `extype`, with what they opened; `except` (the type menu itself) stays.
void leaveOtherTypes(int extype, const RoadKeeper* except);
// The student leaves the road of `s`: it is destroyed, and with it whatever
// it opened, all the way down, but for the exercises the student works on
// and any screen that holds unsaved work (an editor's text): those stay,
// with what they opened.
void leave(Screen* s);
}   // namespace Roads
