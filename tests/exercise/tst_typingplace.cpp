// Typing goes on where it was: on every screen that takes answers, in
// practice and in a test, what interrupts the student (a help, a message,
// the time balloon, a result dialog and its "Try again") hands the focus
// back to the answer control last typed in or chosen from, its caret in
// place, once the window is active again.
#include "TestSupport.h"
#include "core/PictureButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// The screen made the active window, as the window manager makes it when
// what stood over it has gone; activations still pending are delivered first.
void activate(QWidget* w) {
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != w) QApplication::setActiveWindow(w);
}

// A key as the platform gives it: to the control that has the focus.
void key(QWidget* window, int k) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window) target = window;
    QTest::keyClick(target, Qt::Key(k));
}

// Tab until `to` has the focus; false when it never comes.
bool tabTo(QWidget* window, QWidget* to) {
    for (int k = 0; k < 80 && QApplication::focusWidget() != to; ++k) key(window, Qt::Key_Tab);
    return QApplication::focusWidget() == to;
}

QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->window()->objectName() + ":" + f->objectName() : QStringLiteral("no focus");
}

// What an answer control holds, enough to tell where typing goes on.
struct Held {
    QString text;
    int caret = -1;
    int index = -1;
    bool ticked = false;
};
Held held(QWidget* w) {
    Held h;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        h.text = e->text();
        h.caret = e->cursorPosition();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        h.index = c->currentIndex();
    } else if (auto* t = qobject_cast<QCheckBox*>(w)) {
        h.ticked = t->isChecked();
    }
    return h;
}

// The student works in the control with the focus: two letters typed and
// the caret put back between them (one where the box takes one), a choice
// made with the arrow key, a tick set with Space. Each answer is wrong.
void work(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const bool two = e->maxLength() > 1;
        QTest::keyClicks(w, two ? QStringLiteral("zq") : QStringLiteral("z"));
        if (two) QTest::keyClick(w, Qt::Key_Left);
    } else if (qobject_cast<QComboBox*>(w)) {
        QTest::keyClick(w, Qt::Key_Down);
    } else {
        QTest::keyClick(w, Qt::Key_Space);
    }
}

// The next key goes on in `w` from where it was left: Backspace and a
// letter replace the letter before the caret; the arrow moves to the next
// choice; Space turns the tick back. Empty when it does.
QString goesOn(QWidget* w, const Held& before) {
    QWidget* f = QApplication::focusWidget();
    if (f != w) return "the focus is on " + focusName();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QTest::keyClick(f, Qt::Key_Backspace);
        QTest::keyClicks(f, QStringLiteral("x"));
        QString expected = before.text;
        expected.replace(before.caret - 1, 1, QStringLiteral("x"));
        if (e->text() != expected) return QStringLiteral("typed on into \"%1\", not \"%2\"").arg(e->text(), expected);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QTest::keyClick(f, Qt::Key_Down);
        if (c->currentIndex() != before.index + 1)
            return QStringLiteral("the choice went from %1 to %2").arg(before.index).arg(c->currentIndex());
    } else if (auto* t = qobject_cast<QCheckBox*>(w)) {
        QTest::keyClick(f, Qt::Key_Space);
        if (t->isChecked() == before.ticked) return QStringLiteral("the tick did not turn");
    }
    return {};
}

struct ScreenRow {
    const char* screen;
    const char* typeLabel;   // practice: the type menu's label
    int paper, section;      // test: the section menu's item
    const char* box;         // an answer control past the first
};

Screen* reach(const QString& screen, const QString& typeLabel, int paper, int section) {
    startTrainerIn(sampleDataDir());
    if (!typeLabel.isEmpty()) {
        if (screen == "uesc" || screen == "uewb") {
            const QString chooser = screen + "choice";
            click(child("Intro", "lblPrac"));
            click(child("Practype", typeLabel));
            click(child(chooser, "Label1"));
            click(child(chooser, "lblEx1"));
        } else {
            openPractice(typeLabel, "lblEx1");
        }
    } else {
        chooseTestPaper(paper, 1);
        click(child("Examsection", QStringLiteral("Label%1").arg(section)));
    }
    Screen* s = Screens::find(screen);
    return s && s->isVisible() ? s : nullptr;
}
}   // namespace

class tst_typingplace : public QObject {
    Q_OBJECT
private slots:
    void init() { fakes = &session.begin(); }
    void cleanup() { session.end(); }

    void typingGoesOnWhereItWas_data();
    void typingGoesOnWhereItWas();

    // The arrows of the sentence section step, they do not interrupt: one
    // reached with Tab keeps the focus, and Space on it again steps on.
    void arrowsKeepTheFocus();

private:
    Fakes* fakes = nullptr;
    TrainerSession session;
};

void tst_typingplace::typingGoesOnWhereItWas_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typeLabel");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("box");
    // "Tab": the first answer worked on, then the box reached with Tab;
    // "click": the box clicked.
    QTest::addColumn<QString>("reach");
    // "help", "print error", "time", or a result dialog: "result:<button>"
    // ("tryagain", "seewrong"), the dialog's button fired as `fire` says.
    QTest::addColumn<QString>("interruption");
    // "Space", "Return" (the button reached with Tab), "mouse", or for a
    // result dialog "Escape" (its title-bar close, Try again).
    QTest::addColumn<QString>("fire");

    const ScreenRow practice[] = {
        {"rche", "lblrche", 0, 0, "Text3"},   {"rcmc", "lblrcmc", 0, 0, "Text4"}, {"rcre", "lblrcre", 0, 0, "Text4"},
        {"rcma", "lblrcma", 0, 0, "Text3a"},  {"ueca", "lblueca", 0, 0, "Combo4"}, {"uecb", "lbluecb", 0, 0, "Text4"},
        {"ueec", "lblueec", 0, 0, "Text4"},   {"ueec", "lblueec", 0, 0, "Check3"}, {"uesc", "lbluesc", 0, 0, "Text1"},
        {"uewb", "lbluewb", 0, 0, "Text1"},
    };
    const ScreenRow tests[] = {
        {"rche", "", 1, 1, "Text3"},      {"rcmc", "", 1, 2, "Text4"},  {"rcre", "", 1, 3, "Text4"},
        {"rcma", "", 1, 4, "Text3a"},     {"ueca", "", 3, 1, "Combo4"}, {"uecb", "", 3, 2, "Text4"},
        {"uescexam", "", 3, 3, "Text1"},  {"ueec", "", 3, 4, "Text4"},  {"ueec", "", 3, 4, "Check3"},
        {"uewbx", "", 3, 5, "Text4"},
    };
    const auto row = [](const char* road, const ScreenRow& r, const char* reach, const char* interruption,
                        const char* fire) {
        QTest::addRow("%s %s %s, %s by %s%s", road, r.screen, r.box, interruption, fire,
                      QByteArray(reach) == "click" ? ", box clicked" : "")
            << QString(r.screen) << QString(r.typeLabel) << r.paper << r.section << QString(r.box) << QString(reach)
            << QString(interruption) << QString(fire);
    };
    for (const ScreenRow& r : practice) {
        const QByteArray s(r.screen);
        const bool reading = s.startsWith("rc"), sentence = s == "uesc" || s == "uewb";
        row("practice", r, "Tab", "help", "Space");
        row("practice", r, "Tab", "help", "Return");
        row("practice", r, "Tab", "result:tryagain", "Space");
        row("practice", r, "Tab", "result:tryagain", "Escape");
        if (reading) row("practice", r, "Tab", "print error", "Return");
        if (!reading && !sentence) row("practice", r, "Tab", "result:seewrong", "Return");
    }
    for (const ScreenRow& r : tests) {
        row("test", r, "Tab", "time", "Space");
        row("test", r, "Tab", "time", "Return");
        if (QByteArray(r.screen).startsWith("rc")) row("test", r, "Tab", "print error", "Space");
    }
    // The box clicked, the button reached with Tab or clicked.
    row("practice", practice[1], "click", "help", "Space");
    row("practice", practice[1], "click", "help", "mouse");
    row("practice", practice[4], "click", "result:tryagain", "mouse");
    row("practice", practice[7], "click", "result:tryagain", "Space");
    row("practice", practice[8], "click", "help", "mouse");
    row("test", tests[4], "click", "time", "Space");
    row("test", tests[9], "click", "time", "mouse");
}

void tst_typingplace::typingGoesOnWhereItWas() {
    QFETCH(QString, screen);
    QFETCH(QString, typeLabel);
    QFETCH(int, paper);
    QFETCH(int, section);
    QFETCH(QString, box);
    QFETCH(QString, reach);
    QFETCH(QString, interruption);
    QFETCH(QString, fire);

    Screen* s = ::reach(screen, typeLabel, paper, section);
    QVERIFY2(s, qPrintable(screen));
    activate(s);
    QWidget* target = s->findChild<QWidget*>(box);
    QVERIFY2(target && target->isVisible(), qPrintable(box));

    if (reach == QLatin1String("Tab")) {
        // The first answer worked on, where the screen opens.
        QWidget* first = QApplication::focusWidget();
        QVERIFY2(first && first->window() == s, qPrintable(focusName()));
        work(first);
        if (first != target) {
            QVERIFY2(tabTo(s, target), qPrintable(focusName()));
            work(target);
        }
    } else {
        // A click focuses as the platform's does (the press of a test is not
        // the window system's); a drop-down is clicked in its text field, a
        // tick set by the click itself.
        auto* combo = qobject_cast<QComboBox*>(target);
        QWidget* at = combo && combo->lineEdit() ? combo->lineEdit() : target;
        at->setFocus(Qt::MouseFocusReason);
        click(at);
        QCOMPARE(QApplication::focusWidget(), target);
        if (auto* tick = qobject_cast<QCheckBox*>(target)) QVERIFY(tick->isChecked());
        else work(target);
    }
    const Held before = held(target);

    const bool result = interruption.startsWith(QLatin1String("result:"));
    const QString button = result ? QStringLiteral("Check")
                           : interruption == QLatin1String("help") ? QStringLiteral("Help")
                           : interruption == QLatin1String("time") ? QStringLiteral("imgTime")
                                                                   : QStringLiteral("Printing");
    fakes->printer->failing = true;
    auto* b = s->findChild<PictureButton*>(button);
    QVERIFY2(b && b->isVisible(), qPrintable(button));

    // The result dialog, worked as the student works it.
    const QString dialogButton = interruption.mid(7);
    bool dialogDone = false;
    ModalDriver driver([&](Screen* dialog) {
        activate(dialog);
        auto* d = dialog->findChild<PictureButton*>(dialogButton);
        if (!d || !d->isVisible()) return;
        if (fire == QLatin1String("Escape")) {
            key(dialog, Qt::Key_Escape);
        } else if (fire == QLatin1String("mouse")) {
            click(d);
        } else {
            if (!tabTo(dialog, d)) return;
            key(dialog, fire == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Space);
        }
        // A dialog closed by its button may be deleted here, and is done then too.
        const QPointer<Screen> still(dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogDone = !still || !still->isVisible();
    });

    if (fire == QLatin1String("mouse") && !result) {
        click(b);
    } else {
        QVERIFY2(tabTo(s, b), qPrintable(focusName()));
        key(s, fire == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Space);
    }

    if (result) {
        QCOMPARE(driver.shown, 1);
        QVERIFY2(dialogDone, qPrintable(driver.names.join(' ')));
    } else if (interruption == QLatin1String("time")) {
        QVERIFY(s->findChild<QLabel*>("lblShowtime")->isVisible());
    } else {
        // A help or a message over the screen, closed with the keyboard.
        const QString opened = interruption == QLatin1String("help") ? QStringLiteral("info") : QStringLiteral("Error");
        Screen* o = Screens::find(opened);
        QVERIFY2(o && o->isVisible(), qPrintable(opened));
        activate(o);
        QWidget* close = o->findChild<PictureButton*>(opened == QLatin1String("info") ? "Quit" : "imgContinue");
        QVERIFY2(tabTo(o, close), qPrintable(focusName()));
        key(o, Qt::Key_Space);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screenVisible(opened));
    }

    // The window manager turns back to the screen, which hands the focus on.
    QVERIFY(s->isVisible());
    activate(s);
    const QString fault = goesOn(target, before);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_typingplace::arrowsKeepTheFocus() {
    Screen* s = ::reach("uescexam", {}, 3, 3);
    QVERIFY(s);
    activate(s);
    QWidget* box = s->findChild<QWidget*>("Text1");
    QCOMPARE(QApplication::focusWidget(), box);
    work(box);
    auto* number = s->findChild<QLabel*>("lblQnumber");
    QWidget* next = s->findChild<PictureButton*>("Image2");
    QWidget* previous = s->findChild<PictureButton*>("Previousq");
    QVERIFY(tabTo(s, next));
    for (int question : {2, 3}) {
        key(s, Qt::Key_Space);
        QVERIFY2(number->text().startsWith(QStringLiteral("Question %1 ").arg(question)), qPrintable(number->text()));
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), previous);
    key(s, Qt::Key_Space);
    QVERIFY2(number->text().startsWith(QStringLiteral("Question 2 ")), qPrintable(number->text()));
    QCOMPARE(QApplication::focusWidget(), previous);
}

QTEST_MAIN(tst_typingplace)
#include "tst_typingplace.moc"
