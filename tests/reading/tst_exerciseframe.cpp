// The exercise frame against what other screens do to the shared state while
// an exercise is open, and over many test-section visits: the type menu
// naming another type under an open screen, a section whose text fails on a
// later visit, the time balloon under the pointer, and the section menu shown
// again after each visit without leaving an event loop behind.
#include "ReadingFixture.h"
#include "core/ExerciseTypes.h"
#include "core/PictureButton.h"
#include "reading/rc2check.h"
#include "reading/rcmc.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace readingfixture;

namespace {
QLineEdit* box(int k) { return childAs<QLineEdit>("rcmc", QStringLiteral("Text%1").arg(k)); }
QWidget* control(const QString& name) { return child("rcmc", name); }

rcmc* openScreen() {
    auto* s = Screens::get<rcmc>();
    s->showModeless();
    return s;
}
void typeAnswers(const QStringList& answers) {
    for (int k = 1; k <= answers.size(); ++k) typeInto(box(k), answers[k - 1]);
}
// Exit of a test section; returns the modal screens shown meanwhile.
QStringList leaveSection() {
    ModalDriver driver(nullptr);
    click(control("Quit"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return driver.names;
}

// A section menu that, each time it is shown, notes the depth of nested event
// loops and then, from the event loop, opens the section again and leaves it.
int menuVisits = 0;
QList<int> loopLevels;
std::function<void()> visitSection;
class LoopingMenu : public Screen {
protected:
    void showEvent(QShowEvent* e) override {
        Screen::showEvent(e);
        ++menuVisits;
        loopLevels << QThread::currentThread()->loopLevel();
        QTimer::singleShot(0, this, [this] {
            if (menuVisits >= 10 || !visitSection) {
                Screens::destroy(this);
                return;
            }
            Screens::destroy(this);   // a section click: the menu goes, the section opens
            visitSection();
        });
    }
};
}

class ExerciseFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &resetAll();
        registerStubScreen("Pracchoice");
        registerStubScreen("Examsection");
        registerStubScreen("info");
    }

    // The type menu stays usable under an open exercise; choosing another
    // type there must not make Check, See correct answers or Exit work on it.
    void typeChangedUnderOpenScreen() {
        ReadingData data({{"101", "rcmc101", "rcmc101q", "BDAC"}});
        enterPractice(data.path(), 1);
        openScreen();
        Screens::get("Practype")->showModeless();
        click(child("Practype", "lbluecb"));
        QCOMPARE(S.Extype, 7);
        QCOMPARE(S.Filename, QStringLiteral("pracuecb.dat"));

        typeAnswers({"B", "D", "C", "C"});
        QString score;
        ModalDriver driver([&](Screen* d) {
            score = qobject_cast<rc2check*>(d)->lblScore->text();
            click(d->findChild<QWidget*>("seecorrect"));
        });
        click(control("Check"));
        QCOMPARE(score, QStringLiteral("3 out of 4"));
        QVERIFY(S.Markrcmc[1] && S.Markrcmc[2] && !S.Markrcmc[3] && S.Markrcmc[4]);
        QVERIFY(!S.Markuecb[1]);
        QCOMPARE(S.Scorercmc, 3);
        // See correct answers: the key shows and the boxes close.
        QVERIFY(!box(1)->isEnabled());
        QCOMPARE(childAs<QLabel>("rcmc", "lblAnswer3")->text(), QStringLiteral("A"));
        QVERIFY(!control("lblAnswer3")->isHidden());
        QVERIFY(control("Check")->isHidden());

        // Another type chosen again, then Exit: back to the menu of this type.
        click(child("Practype", "lblueec"));
        QCOMPARE(S.Extype, 9);
        S.Datadir = QStringLiteral("/elsewhere/");
        click(control("Quit"));
        QVERIFY(screenVisible("Pracchoice"));
        QCOMPARE(S.Extype, 2);
        QCOMPARE(S.Paper, 1);
        QCOMPARE(S.Datadir, data.path());
        QCOMPARE(S.Filename, QStringLiteral("pracrcmc.dat"));
    }

    // Another exercise loaded beside this one replaces the shared key; a
    // check still marks against this screen's own key.
    void keyReplacedUnderOpenScreen() {
        ReadingData data({{"101", "rcmc101", "rcmc101q", "BDAC"}});
        enterPractice(data.path(), 1);
        openScreen();
        S.Numquestions = S.Maxscore = 2;
        S.Correctanswer[1] = "X";
        S.Correctanswer[2] = "Y";
        typeAnswers({"B", "D", "A", "C"});
        QString score;
        ModalDriver driver([&](Screen* d) { score = qobject_cast<rc2check*>(d)->lblScore->text(); });
        click(control("Check"));
        QCOMPARE(score, QStringLiteral("4 out of 4"));
    }

    // A section whose text cannot be read stores nothing on Exit: what an
    // earlier visit kept stays, and the section counts as opened.
    void failedVisitKeepsSection() {
        ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCDA"}});
        enterTest(data.path(), 1);
        openScreen();
        typeAnswers({"a", "B", "D", "", "A"});
        leaveSection();
        const auto answers = S.Ansrcmc;
        const auto marks = S.Markrcmc;
        QCOMPARE(S.Scorercmc, 3);
        QCOMPARE(S.Maxrcmc, 5);

        data.remove("rcmcx01.rtf");
        S.Sectiondone[2] = false;
        enterTest(data.path(), 1);
        auto* s = openScreen();
        QVERIFY(s->loadFailed());
        QVERIFY(S.Sectiondone[2]);
        QCOMPARE(leaveSection(), QStringList{"Examsection"});
        QVERIFY(S.Ansrcmc == answers);
        QVERIFY(S.Markrcmc == marks);
        QCOMPARE(S.Scorercmc, 3);
        QCOMPARE(S.Maxrcmc, 5);
    }

    // The balloon stays while the pointer rests on it or its text; only the
    // background hides it.
    void balloonStaysUnderPointer() {
        ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCD"}});
        enterTest(data.path(), 1);
        S.Timingon = true;
        auto* s = openScreen();
        click(control("imgTime"));
        for (const char* part : {"imgTimeballoon", "lblShowtime"}) {
            hover(control(part));
            QVERIFY2(!control("imgTimeballoon")->isHidden() && !control("lblShowtime")->isHidden(), part);
        }
        hover(s, QPoint(300, 20));
        QVERIFY(control("imgTimeballoon")->isHidden() && control("lblShowtime")->isHidden());
    }

    // Ten visits of a section, each left for the section menu: the menu is
    // shown modal without a nested event loop, so nothing piles up.
    void sectionVisitsLeaveNoLoop() {
        ReadingData data({{"x01", "rcmcx01", "rcmcx01q", "ABCD"}});
        menuVisits = 0;
        loopLevels.clear();
        Screens::registerFactory("Examsection", [] { return new LoopingMenu; });
        visitSection = [&data] {
            enterTest(data.path(), 1);
            openScreen();
            click(control("Quit"));
        };
        // The visits refer to this row's data: nothing of them may outlive it.
        const auto forget = qScopeGuard([] { visitSection = nullptr; });
        QObject row;
        QTimer::singleShot(0, &row, [] { visitSection(); });
        // Ten visits take well under a second; the bound is for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(menuVisits, 10, 120000);
        QTRY_VERIFY(!Screens::find("Examsection"));
        QCOMPARE(loopLevels, QList<int>(10, loopLevels.first()));
    }

private:
    Fakes* fakes = nullptr;
};

QTEST_MAIN(ExerciseFrameTest)
#include "tst_exerciseframe.moc"
