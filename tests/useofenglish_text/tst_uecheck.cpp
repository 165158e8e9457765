// The Use of English text checker as a dialog: the comment, picture and
// sound of each band, the buttons it offers, and silence in a test.
#include "UeFixture.h"
#include "core/PictureButton.h"
#include "useofenglish_text/UeMarking.h"

#include <QTextEdit>

using namespace uefixture;

namespace {
// n items of type 6, the first `right` of them answered right.
void answers(int n, int right) {
    S.Extype = 6;
    S.Numquestions = n;
    for (int k = 1; k <= n; ++k) {
        S.Correctanswer[k] = QStringLiteral("key%1").arg(k);
        S.Youranswer[k] = k <= right ? QStringLiteral("KEY%1").arg(k) : QStringLiteral("other");
    }
}
}   // namespace

class TestUecheck : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &resetAll();
        setDotsSoundsComments();   // the comments and sounds start-up gives
    }
    void cleanup() { Screens::destroyAll(); }

    void bandsInPractice_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("sound");
        QTest::newRow("15 of 15") << 15 << 15 << 1 << "Well done!" << "fanfare1.wav";
        QTest::newRow("14 of 15") << 15 << 14 << 2 << "A near miss - only one wrong" << "happychime.wav";
        QTest::newRow("12 of 15") << 15 << 12 << 3 << "A good pass" << "happychime.wav";
        QTest::newRow("9 of 15") << 15 << 9 << 4 << "OK - a pass" << "chimes.wav";
        QTest::newRow("8 of 15") << 15 << 8 << 5 << "Borderline - keep trying" << "chimes.wav";
        QTest::newRow("5 of 15") << 15 << 5 << 6 << "Sorry, only some answers correct" << "chord.wav";
        QTest::newRow("4 of 15") << 15 << 4 << 7 << "What happened?" << "ohdear.wav";
    }
    void bandsInPractice() {
        QFETCH(int, n);
        QFETCH(int, right);
        QFETCH(int, band);
        QFETCH(QString, comment);
        QFETCH(QString, sound);
        S.Practice = true;
        answers(n, right);
        Screens::get("uecheck");
        QCOMPARE(S.Score, right);
        QCOMPARE(S.Scoreband, band);
        QCOMPARE(text("uecheck", "Label4"), comment);
        QCOMPARE(text("uecheck", "lblScore"), QStringLiteral("%1 out of %2").arg(right).arg(n));
        QCOMPARE(fakes->sound->played.size(), 1);
        QVERIFY(fakes->sound->played.first().endsWith(sound));
        auto* picture = childAs<QLabel>("uecheck", "Image1");
        QVERIFY(picture && !picture->pixmap().isNull());
        const bool full = right == n;
        for (const char* b : {"seewrong", "seecorrect", "tryagain"}) QCOMPARE(!child("uecheck", b)->isHidden(), !full);
        QCOMPARE(!child("uecheck", "back")->isHidden(), full);
        QCOMPARE(UeMarking::bandPicture(band).isEmpty(), false);
    }

    // In a test the band is still worked out, but nothing sounds and only Close would show.
    void silentInATest() {
        S.Testing = true;
        answers(10, 8);
        Screens::get("uecheck");
        QCOMPARE(S.Score, 8);
        QCOMPARE(S.Scoreband, 3);
        QVERIFY(fakes->sound->played.isEmpty());
        QVERIFY(child("uecheck", "seewrong")->isHidden() && !child("uecheck", "back")->isHidden());
    }

    // At its design size the dialog has its buttons and captions where it
    // was drawn; only the heading stands higher, clear of the dots under it.
    void placesAsDrawn_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("seewrong") << "seewrong" << QRect(24, 254, 60, 60);
        QTest::newRow("seecorrect") << "seecorrect" << QRect(96, 254, 60, 60);
        QTest::newRow("tryagain") << "tryagain" << QRect(302, 254, 60, 60);
        QTest::newRow("back") << "back" << QRect(302, 254, 60, 60);
        QTest::newRow("lblSeewrong") << "lblSeewrong" << QRect(18, 312, 73, 33);
        QTest::newRow("lblSeecorrect") << "lblSeecorrect" << QRect(88, 312, 81, 33);
        QTest::newRow("lblAgain") << "lblAgain" << QRect(288, 312, 89, 33);
        QTest::newRow("lblBack") << "lblBack" << QRect(288, 312, 89, 17);
        QTest::newRow("lblTopdots") << "lblTopdots" << QRect(34, 80, 313, 25);
        QTest::newRow("lblScore") << "lblScore" << QRect(88, 104, 209, 41);
        QTest::newRow("Label4") << "Label4" << QRect(31, 136, 321, 25);
        QTest::newRow("Image1") << "Image1" << QRect(154, 160, 75, 75);
        QTest::newRow("lblBottomdots") << "lblBottomdots" << QRect(34, 232, 313, 25);
        QTest::newRow("lblHead") << "lblHead" << QRect(122, 39, 137, 41);
    }
    void placesAsDrawn() {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        S.Practice = true;
        answers(15, 3);
        Screen* d = Screens::get("uecheck");
        QCOMPARE(d->size(), QSize(382, 347));
        QCOMPARE(child("uecheck", control)->geometry(), place);
        // The heading clears the dots.
        QVERIFY(child("uecheck", "lblHead")->geometry().bottom() < child("uecheck", "lblTopdots")->y());
    }

    // A double-click on a checker's button acts only there: the second
    // press, landing on the passage once the dialog has closed, selects
    // nothing in it.
    void doubleClickStaysOnTheButton_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("passage");
        QTest::newRow("see wrong answers") << "lblueca" << "ueca" << "seewrong" << "RichTextBox1";
        QTest::newRow("reading: see correct answers") << "lblrcmc" << "rcmc" << "seecorrect" << "WebBrowser1";
    }
    void doubleClickStaysOnTheButton() {
        QFETCH(QString, type);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, passage);
        TrainerSession session;
        fakes = &session.begin();
        startTrainerIn(sampleDataDir());
        openPractice(type, "lblEx1");
        auto* text = childAs<QTextEdit>(screen, passage);
        QVERIFY(text && text->isVisible());
        QWidget* under = text->viewport();
        const QPoint at = under->rect().center();
        int dialogs = 0;
        {
            ModalDriver driver([&](Screen* d) {
                ++dialogs;
                QWidget* b = d->findChild<QWidget*>(button);
                QVERIFY(b && b->isVisible());
                QTest::mousePress(b, Qt::LeftButton);
                QTest::mouseRelease(b, Qt::LeftButton);
            });
            click(child(screen, "Check"));
        }
        QCOMPARE(dialogs, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The second press of the double-click, under the pointer where the button was.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, under->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(under, &second);
        QMouseEvent up(QEvent::MouseButtonRelease, at, under->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(under, &up);
        QVERIFY2(!text->textCursor().hasSelection(), qPrintable(text->textCursor().selectedText()));
        // A double-click that begins on the passage still selects a word there.
        QMouseEvent first(QEvent::MouseButtonPress, at, under->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        for (QMouseEvent* e : {&first, &up, &second, &up}) QApplication::sendEvent(under, e);
        QVERIFY(text->textCursor().hasSelection());
        session.end();
    }

private:
    Fakes* fakes = nullptr;
};

QTEST_MAIN(TestUecheck)
#include "tst_uecheck.moc"
