// The main road of a practice exercise, driven through the real widgets from
// start-up: main menu, "practice exercises", "Multiple choice", level 1,
// exercise 1; answers typed, checked, tried again, shown; Exit back to the menu.
#include "ReadingFixture.h"
#include "core/Intro.h"
#include "core/PictureButton.h"
#include "core/startup.h"
#include "reading/rc2check.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace readingfixture;

namespace {
// Text colour is read from the widget's own palette, so the checks below see the red or white that
// the screen set on that label.
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// Answer boxes on the rcmc screen are named Text1, Text2 and so on, so box(1) is the first answer.
QLineEdit* box(int k) { return childAs<QLineEdit>("rcmc", QStringLiteral("Text%1").arg(k)); }
QLabel* label(const QString& name) { return childAs<QLabel>("rcmc", name); }
}

class RcmcEndToEndTest : public QObject {
    Q_OBJECT
private slots:
    // The fakes come from the session started here, and the pointer is only used between this call
    // and the session.end() in cleanup().
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        session.end();
    }
    void practiceRoad();

private:
    Fakes* fakes = nullptr;
    TrainerSession session;
};

// The test walks the screens in the order a user would: menu, exercise, help, two checks, then
// Quit.
void RcmcEndToEndTest::practiceRoad() {
    // A test key first and a later exercise, so that the search has to find "101".
    ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "DDDD"},
                      {"101", "rcmc101", "rcmc101q", "BDAC"},
                      {"102", "rcmc102", "rcmc102q", "AAAAA"}});
    // The help files are copied so that the Help click further down has a page to open.
    data.dir.copyFrom(sampleDataDir(), {"helprcmc.rtf", "helprcmc.txt"});
    // The data folder becomes the working directory before start-up, and the sound path checked
    // later is built from the same folder.
    QDir::setCurrent(data.path());
    startSystem();
    QVERIFY(screenVisible("Intro"));

    click(child("Intro", "lblPrac"));
    QVERIFY(screenVisible("Practype"));
    click(child("Practype", "lblrcmc"));
    QVERIFY(screenVisible("Pracchoice"));
    // Label1 is clicked before lblEx1; together they choose level 1 and then exercise 1.
    click(child("Pracchoice", "Label1"));
    click(child("Pracchoice", "lblEx1"));

    QVERIFY(screenVisible("rcmc"));
    // The exercise screen replaces the choice screen instead of opening over it, and Quit brings
    // the choice screen back.
    QVERIFY(!Screens::find("Pracchoice"));
    QCOMPARE(label("lblHead1")->text(), QStringLiteral("PRACTICE EXERCISES"));
    QCOMPARE(label("lblHead2")->text(), QStringLiteral("READING"));
    QCOMPARE(label("lblHead3")->text(), QStringLiteral("MULTIPLE CHOICE"));
    QCOMPARE(label("lblExid")->text(), QStringLiteral("LEVEL 1   Exercise 1"));
    // The key "BDAC" has four letters, so only four answer boxes are shown and the fifth stays
    // hidden.
    QVERIFY(box(4)->isVisible() && !box(5)->isVisible());

    // Help opens beside the exercise, on the page of this exercise type.
    click(child("rcmc", "Help"));
    QVERIFY(screenVisible("info"));
    QVERIFY(screenVisible("rcmc"));
    QCOMPARE(S.Helptopic, 2);
    QCOMPARE(S.Helpname, QStringLiteral("helprcmc"));
    // The help screen is closed here so that it cannot get in the way of the dialogs that follow.
    Screens::destroy(Screens::find("info"));

    // Three right of four, typed partly in lower case.
    typeInto(box(1), "b");
    // Against "BDAC": "b" and "d" match once upper-cased, and "A" matches, but the last "b" is not
    // "C", which gives 3 out of 4.
    typeInto(box(2), "d");
    typeInto(box(3), "A");
    typeInto(box(4), "b");
    // The sound count is taken before the check, so only the chime of the first check is counted.
    const int soundsBefore = int(fakes->sound->played.size());

    QString score, comment;
    {
        // The driver runs its callback on the modal result dialog, records its texts, and presses
        // "try again" so that the Check click can return.
        ModalDriver driver([&](Screen* d) {
            auto* c = qobject_cast<rc2check*>(d);
            QVERIFY(c && c->isVisible());
            score = c->lblScore->text();
            comment = c->Label4->text();
            click(c->tryagain);
        });
        click(child("rcmc", "Check"));
        // Exactly one modal dialog, the result dialog, appeared during the check.
        QCOMPARE(driver.names, QStringList{"rc2check"});
    }
    QCOMPARE(score, QStringLiteral("3 out of 4"));
    QCOMPARE(comment, QStringLiteral("A near miss - only one wrong"));
    QCOMPARE(fakes->sound->played.size(), soundsBefore + 1);
    QCOMPARE(fakes->sound->played.last(), data.path() + "happychime.wav");
    // After "try again" the answers stay editable and Check is still offered.
    for (int k = 1; k <= 4; ++k) QVERIFY(box(k)->isEnabled());
    QVERIFY(child("rcmc", "Check")->isVisible());

    // Checked again, unchanged, and this time the correct answers are shown.
    {
        // This time the dialog's "see correct" button is pressed, so the screen shows the answers.
        ModalDriver driver([](Screen* d) { click(d->findChild<QWidget*>("seecorrect")); });
        click(child("rcmc", "Check"));
    }
    const QString key = "BDAC";
    for (int k = 1; k <= 4; ++k) {
        QLabel* l = label(QStringLiteral("lblAnswer%1").arg(k));
        QVERIFY(l->isVisible());
        QCOMPARE(l->text(), key.mid(k - 1, 1));
        // Only answer 4 was wrong, so only its label is red and the others keep the default text
        // colour.
        QCOMPARE(textColor(l), k == 4 ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::WindowText));
        QVERIFY(!box(k)->isEnabled());
    }
    // The score on the screen matches the dialog, 3 out of 4.
    QCOMPARE(label("lblScore")->text(), QStringLiteral("Score: 3 out of 4"));
    QVERIFY(!child("rcmc", "Check")->isVisible());

    click(child("rcmc", "Quit"));
    QVERIFY(!Screens::find("rcmc"));
    QVERIFY(screenVisible("Pracchoice"));
    auto* lit = childAs<QLabel>("Pracchoice", "lblEx1");
    // Back on the choice screen, the finished exercise's label is white and bold, while exercise 2
    // is left unbolded.
    QCOMPARE(textColor(lit), QColor(255, 255, 255));
    QVERIFY(lit->font().bold());
    QVERIFY(!childAs<QLabel>("Pracchoice", "lblEx2")->font().bold());
}

QTEST_MAIN(RcmcEndToEndTest)
#include "tst_rcmc_endtoend.moc"
