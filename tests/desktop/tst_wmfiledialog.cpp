// The real save-file dialog under a real window manager: minimised while the
// program waits on it, it comes back restored and on top with a click on the
// screen that opened it, a click on the backdrop, or a key; cancelled, the
// text the student wrote is still there.
#include "DesktopSupport.h"
#include "TestSupport.h"
#include "platform/FileDialogSavePrompt.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

using namespace Desktop;

class TestWmFileDialog : public QObject {
    Q_OBJECT
    TrainerSession session;

    // Minimises the dialog with the window manager; it stays down while the
    // student does nothing. Then `bringBack`: the dialog is restored, on top,
    // and still open.
    void minimiseThen(QWidget* dialog, const QString& what, const std::function<void()>& bringBack) {
        const WId d = windowOf(dialog);
        minimise(d);
        QVERIFY2(waitUntil([&] { return hiddenByWm(d); }), "the window manager did not minimise the dialog");
        // A while with no input, fixed: what is checked is that nothing
        // happens in it. The window manager and the program have their
        // turn before and after, so that a busy machine still shows it.
        QVERIFY(settle());
        QTest::qWait(700);
        QVERIFY(settle());
        QVERIFY2(hiddenByWm(d), qPrintable(QStringLiteral("the file dialog came back with no input: %1")
                                               .arg(describeStacking())));
        bringBack();
        QVERIFY2(waitUntil([&] { return mappedOnTop(d); }),
                 qPrintable(QStringLiteral("after %1 the file dialog is %2; stacking %3")
                                .arg(what, hiddenByWm(d) ? QStringLiteral("still minimised") : QStringLiteral("not on top"),
                                     describeStacking())));
        QVERIFY2(modalWindow() == dialog, qPrintable(QStringLiteral("%1 closed the file dialog").arg(what)));
    }

    void clickOnWindow(WId w, const QString& what) {
        const QPoint at = uncoveredPoint(w);
        QVERIFY2(at.x() >= 0, qPrintable(QStringLiteral("nothing of %1 to click: %2").arg(what, describeStacking())));
        clickAt(w, at);
    }

private slots:
    void init() {
        DESKTOP_OR_SKIP();
        session.begin();
        // The dialog is the point here: the real one.
        services().savePrompt = std::make_shared<FileDialogSavePrompt>();
        startTrainerIn(sampleDataDir());
        QVERIFY(waitUntil([] { return screenOnDesktop("Intro"); }));
    }
    void cleanup() {
        session.end();
        QVERIFY2(waitUntil([] { return stacking().isEmpty(); }),
                 qPrintable(QStringLiteral("windows left for the next test: %1").arg(describeStacking())));
    }

    void minimisedDialogComesBack_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("practice letter") << "letter";
        QTest::newRow("test paper, Save Part 1") << "imgSave";
        QTest::newRow("test paper, Save Part 2") << "imgSave2";
    }
    void minimisedDialogComesBack() {
        QFETCH(QString, road);
        QString opener, save;
        if (road == "letter") {
            QVERIFY(clickControl("Intro", "lblPrac"));
            QVERIFY(clickControl("Practype", "lblComp"));
            QVERIFY(clickControl("compoption", "lblleta"));
            QVERIFY(clickControl("letatitles", "Label1"));
            QVERIFY(clickControl("showleta", "imgWritenow"));
            QVERIFY(clickControl("writetheleta", "Text2"));
            type(QStringLiteral("Dear Sir"));
            auto* answer = childAs<QPlainTextEdit>("writetheleta", "Text2");
            QVERIFY(waitUntil([&] { return answer->toPlainText() == QLatin1String("Dear Sir"); }));
            opener = "writetheleta";
            save = "Savetext";
        } else {
            QVERIFY(clickControl("Intro", "lblTest"));
            QVERIFY(clickControl("Examtype", "Label2"));
            QVERIFY(clickControl("Examnumber", "Label1"));
            QVERIFY(clickControl("Examsection", "imgSave"));
            opener = "Examsave";
            save = road;
        }
        QVERIFY(waitUntil([&] { return screenOnDesktop(opener); }));
        // The student drags the screens aside, so that the backdrop shows.
        const WId openerWindow = screenWindow(opener);
        const WId backdrop = screenWindow("Introback");
        QList<QPair<WId, int>> moved;   // each window and where its inside was across
        for (WId w : stacking())
            if (w != backdrop && mappedNormal(w)) {
                const QRect was = insideGeometry(w);
                moveByWm(w, was.topLeft() + QPoint(180, 0));
                moved << qMakePair(w, was.x());
            }
        // Moved, and the program knows where: the dialog goes over the opener.
        QVERIFY(waitUntil([&] {
            return std::all_of(moved.begin(), moved.end(),
                               [](const auto& m) { return insideGeometry(m.first).x() != m.second && placeKnown(m.first); });
        }));
        QVERIFY(settle());
        QWidget* saveButton = child(opener, save);
        QVERIFY(saveButton);

        const bool cameUp = whileModal([&] { clickOn(saveButton); }, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(modalWindow());
            QVERIFY2(dialog, "Save brought up no file dialog");
            const WId d = windowOf(dialog);
            QVERIFY(waitUntil([&] { return mappedOnTop(d); }));
            // It stands centred over the screen it belongs to, as X has them.
            const QPoint mid = insideGeometry(d).center(), under = insideGeometry(openerWindow).center();
            QVERIFY2(qAbs(mid.x() - under.x()) <= 2 && qAbs(mid.y() - under.y()) <= 2,
                     qPrintable(QStringLiteral("dialog centre %1,%2 over %3,%4")
                                    .arg(mid.x()).arg(mid.y()).arg(under.x()).arg(under.y())));
            shoot("filedialog-" + road);
            minimiseThen(dialog, "a click on " + opener, [&] { clickOnWindow(openerWindow, opener); });
            if (QTest::currentTestFailed()) return;
            minimiseThen(dialog, "a click on the backdrop", [&] { clickOnWindow(screenWindow("Introback"), "the backdrop"); });
            if (QTest::currentTestFailed()) return;
            minimiseThen(dialog, "Escape", [] { key(QStringLiteral("Escape")); });
            shoot("filedialog-" + road + "-back");
        });
        QVERIFY2(cameUp, "Save brought up no modal window");
        QVERIFY2(!qobject_cast<QFileDialog*>(modalWindow()), "the file dialog is still up");
        if (road == "letter") {
            QVERIFY(screenOnDesktop("writetheleta"));
            QCOMPARE(childAs<QPlainTextEdit>("writetheleta", "Text2")->toPlainText(), QStringLiteral("Dear Sir"));
        }
    }
};

DESKTOP_TEST_MAIN(TestWmFileDialog)
#include "tst_wmfiledialog.moc"
