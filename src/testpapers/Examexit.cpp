/*
 * Asks whether to leave the running test, as a fixed-size modal dialog with two picture buttons.
 * Form_Load builds the question and both buttons. askBeforeEnd stores a pair of callbacks before
 * opening the dialog, while other callers open it with none. "Exit test" stops the timer, destroys
 * this dialog, the section menu and the scoring, and clears Testrunning. It then runs the stored
 * left callback or, with none, shows the test choice. "Return to test" and the title-bar close run
 * only the stayed callback.
 */
#include "Examexit.h"
#include "Examnumber.h"
#include "Examscore.h"
#include "Examsection.h"
#include "core/Colors.h"
#include "core/CoreScreens.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <utility>

namespace {
constexpr std::uint32_t captionColor = 0xDEBFA9;
}

Examexit::Examexit() : Screen(QSize(312, 213)) {
    setWindowTitle(QStringLiteral("Exam Trainer"));
    setBackgroundPicture(QStringLiteral("darkpics"), QStringLiteral("imgErrorback"));
    setFixedSize(designSize());
}

void Examexit::Form_Load() {
    // The question takes up to four lines in the wide fonts: the box reaches
    // from the top of the dialog down to the buttons.
    Label1 = addLabel(QStringLiteral("Label1"), QString(), QRect(8, 6, 296, 86), 9.75, true, 0xFFFFFF,
                      Qt::AlignCenter);
    lblAgain = addLabel(QStringLiteral("lblAgain"), QStringLiteral("Return to test"), QRect(36, 164, 110, 20), 8.25,
                        false, captionColor, Qt::AlignCenter);
    imgAgain = addButton(QStringLiteral("imgAgain"), QRect(61, 96, 60, 60), lblAgain, captionColor);
    imgAgain->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgTryagain"), QStringLiteral("imgTryagainroll"),
                          QStringLiteral("imgTryagaindown"));
    lblQuit = addLabel(QStringLiteral("lblQuit"), QStringLiteral("Exit test"), QRect(166, 164, 110, 20), 8.25, false,
                       captionColor, Qt::AlignCenter);
    imgQuit = addButton(QStringLiteral("imgQuit"), QRect(191, 96, 60, 60), lblQuit, captionColor);
    imgQuit->setPictures(QStringLiteral("darkpics"), QStringLiteral("imgQuit"), QStringLiteral("imgQuitroll"),
                         QStringLiteral("imgQuitdown"));
    connect(imgAgain, &PictureButton::mouseUp, this, &Examexit::imgAgain_MouseUp);
    connect(imgQuit, &PictureButton::mouseUp, this, &Examexit::imgQuit_MouseUp);

    // Paper 2 gets the shorter warning, which names only answers.
    Label1->setText(QStringLiteral("Are you sure you want to exit this test?\n") +
                    (S.Paper == 2 ? QStringLiteral("(Your answers will be eliminated.)")
                                  : QStringLiteral("(Your answers and scores will be eliminated.)")));
    Buttonsoff();
}

void Examexit::Buttonsoff() {
    if (imgAgain) imgAgain->reset();
    if (imgQuit) imgQuit->reset();
}

void Examexit::imgQuit_MouseUp() {
    // Both callbacks leave the members before Screens::destroy(this), so the one run afterwards is
    // held in a local, and clearing stayed_ also keeps it from running later.
    std::function<void()> left = std::exchange(left_, {});
    stayed_ = {};
    Stoptimer();
    Screens::destroy(this);
    Screens::destroy<Examsection>();
    Examscore::destroy();
    S.Testrunning = false;
    if (left) left();
    else Screens::get<Examnumber>()->showModeless();
}

void Examexit::askBeforeEnd(std::function<void()> left, std::function<void()> stayed) {
    // A dialog still present is destroyed first, so the callbacks land on the one opened here
    // rather than one left from an earlier question.
    if (Examexit* old = Screens::existing<Examexit>()) Screens::destroy(old);
    Examexit* q = Screens::get<Examexit>();
    q->left_ = std::move(left);
    q->stayed_ = std::move(stayed);
    q->openModal();
}

void Examexit::imgAgain_MouseUp() {
    // left_ is dropped so that only the stayed callback can run once the student returns.
    left_ = {};
    std::function<void()> stayed = std::exchange(stayed_, {});
    Screens::destroy(this);
    if (stayed) stayed();
}

void Examexit::closeEvent(QCloseEvent* e) {
    e->accept();
    imgAgain_MouseUp();
}

