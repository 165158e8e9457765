/*
 * Tests the holder screens that lend pictures to other screens and the Artwork store behind them.
 * Reading a picture through holderPicture creates only its holder, kept hidden, and the S.*loaded
 * flags must match the screens that exist. The Load* functions release some holders and keep
 * others, as the loader table lays out. Pictures read from files come from a scale-1 file at the
 * design size and from a scale-2 file once the widget grows past it; labels and picture buttons
 * follow their own size. An optional test, run only when ARTSHEET is set, draws contact sheets of
 * every picture and of sample screens.
 */
#include "TestSupport.h"
#include "core/Artwork.h"
#include "core/Colors.h"
#include "core/Holders.h"
#include "core/PictureButton.h"
#include "core/Screen.h"
#include "core/backforpics.h"
#include "core/checkpics.h"
#include "core/comppics.h"
#include "core/darkpics.h"
#include "core/uepics.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

namespace {

// Which holder screens exist, by name, in a fixed order.
QString loadedHolders() {
    // Names are tested in a fixed alphabetical order and joined with spaces, so a result compares
    // directly with strings such as "backforpics comppics".
    QStringList out;
    for (const char* n : {"backforpics", "checkpics", "comppics", "darkpics", "uepics"})
        if (Screens::find(QString::fromLatin1(n))) out << QString::fromLatin1(n);
    return out.join(' ');
}

// Flags agree with the screens that exist.
bool flagsAgree() {
    // Each load flag must equal whether Screens reports its holder screen as loaded.
    return S.Backpicsloaded == Screens::loaded("backforpics") && S.Checkpicsloaded == Screens::loaded("checkpics")
           && S.Comppicsloaded == Screens::loaded("comppics") && S.Darkpicsloaded == Screens::loaded("darkpics")
           && S.Uepicsloaded == Screens::loaded("uepics");
}

// Pictures at least 600 pixels wide count as backgrounds and are left off the picture sheet.
bool isBackground(const QPixmap& pm) { return pm.width() >= 600; }
// Chooses a cell shade on the sheet: darker for the two dark-skinned holders, lighter for the
// rest.
bool lightSkin(const QString& holder) {
    return holder != "darkpics" && holder != "checkpics";
}

}   // namespace

class TestHolders : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }

    // Every picture the screens borrow, as the holder table lists them; a row
    // with three names is a button (normal, roll, down).
    void pictures_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QStringList>("names");
        // A button row asks for the three looks as name, name plus "roll" and name plus "down".
        auto button = [](const char* holder, const QString& n) {
            QTest::addRow("%s.%s", holder, qPrintable(n)) << QString(holder) << QStringList{n, n + "roll", n + "down"};
        };
        auto single = [](const char* holder, const QString& n) {
            QTest::addRow("%s.%s", holder, qPrintable(n)) << QString(holder) << QStringList{n};
        };
        for (const char* n : {"imgHelp", "imgCheck", "imgPrint", "imgQuit", "imgContinue"}) button("Intro", n);
        single("Intro", "imgTitle");
        for (const char* n : {"imgBlue1", "imgBlue2", "imgBlue3", "imgLightshadow", "imgDarkshadow", "Logomid",
                              "Logomidx", "Logosmall", "imgTimeballoon1", "imgTimeballoon2", "imgBackdrop",
                              "imgLightback"})
            single("Introback", n);
        button("Introback", "imgTime");
        for (const char* n : {"imgQuit", "imgContinue", "imgPrint", "imgSave", "imgCheck", "imgTryagain"})
            button("darkpics", n);
        for (const char* n : {"imgTick", "imgPosthome", "imgBlue1", "imgBlue2", "imgBlue3", "imgDarkback", "imgErrorback"})
            single("darkpics", n);
        for (const char* n : {"seecorrect", "seewrong", "tryagain"}) button("checkpics", n);
        for (const char* n : {"imgWelldone", "imgOnewrong", "imgGoodpass", "imgPass", "imgBorderline", "imgOnlysome",
                              "imgWhathappened"})
            single("checkpics", n);
        for (const char* n : {"wrong", "right", "tick1", "imgdarkRight", "imgDarkwrong"}) single("uepics", n);
        button("backforpics", "imgNext");
        button("backforpics", "imgPrevious");
        button("comppics", "imgWrite");
        // These two buttons use shortened names for their roll and down looks, so they are listed
        // by hand.
        QTest::addRow("comppics.Countwords") << QString("comppics") << QStringList{"Countwords", "Countroll", "Countdown"};
        QTest::addRow("comppics.Savetext") << QString("comppics") << QStringList{"Savetext", "Saveroll", "Savedown"};
        single("comppics", "imgWordballoon");
    }
    void pictures() {
        QFETCH(QString, holder);
        QFETCH(QStringList, names);
        QList<QImage> looks;
        // Each name must be in the Artwork table and readable at 32 by 32 or more. A second read
        // must return a pixmap with the same cacheKey.
        for (const QString& n : names) {
            QVERIFY2(Artwork::has(holder, n), qPrintable(n));
            const QPixmap pm = holderPicture(holder, n);
            QVERIFY(!pm.isNull());
            QVERIFY(pm.width() >= 32 && pm.height() >= 32);   // drawn large enough to stay crisp
            // drawn once: later reads share the same pixmap
            QCOMPARE(holderPicture(holder, n).cacheKey(), pm.cacheKey());
            looks << pm.toImage();
        }
        // Every pair of looks within a row is compared, so a button's three looks must all differ.
        for (int a = 0; a < looks.size(); ++a)
            for (int b = a + 1; b < looks.size(); ++b)
                QVERIFY2(looks[a] != looks[b], qPrintable(names[a] + " looks like " + names[b]));
    }

    // The main menu and the backdrop lend pictures without being created:
    // they are real screens that start-up makes in its own order.
    void introPicturesDoNotCreateScreens() {
        // Pictures of Intro and Introback can be read while neither screen is loaded afterwards.
        QVERIFY(!holderPicture("Intro", "imgQuit").isNull());
        QVERIFY(!holderPicture("Introback", "imgBlue1").isNull());
        QVERIFY(!Screens::loaded("Intro"));
        QVERIFY(!Screens::loaded("Introback"));
    }

    void readingLoadsHolder_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::newRow("darkpics") << "darkpics" << "imgPosthome";
        QTest::newRow("checkpics") << "checkpics" << "imgWelldone";
        QTest::newRow("uepics") << "uepics" << "right";
        QTest::newRow("backforpics") << "backforpics" << "imgNext";
        QTest::newRow("comppics") << "comppics" << "Savetext";
    }
    void readingLoadsHolder() {
        QFETCH(QString, holder);
        QFETCH(QString, name);
        // init has just reset state, so no holder exists at first. A single read must then create
        // exactly that holder, keep it hidden and return the same pixmap that Artwork::picture
        // gives.
        QCOMPARE(loadedHolders(), QString());
        const QPixmap pm = holderPicture(holder, name);
        QCOMPARE(loadedHolders(), holder);
        QVERIFY(flagsAgree());
        QCOMPARE(pm.cacheKey(), Artwork::picture(holder, name).cacheKey());
        QVERIFY(!Screens::find(holder)->isVisible());
    }

    // A misspelt name shows a placeholder and a warning; nothing crashes.
    void unknownNames_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("name");
        QTest::newRow("typo in a holder") << "darkpics" << "imgQiut";
        QTest::newRow("intro") << "Intro" << "imgSave";
        QTest::newRow("no such holder") << "nopics" << "imgQuit";
        QTest::newRow("empty") << "" << "";
    }
    void unknownNames() {
        QFETCH(QString, holder);
        QFETCH(QString, name);
        // Each row expects the warning, and then a placeholder image whose top-middle pixel is
        // magenta (255, 0, 255).
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holderPicture: no picture"));
        const QImage img = holderPicture(holder, name).toImage();
        QVERIFY(!img.isNull());
        QCOMPARE(img.pixelColor(img.width() / 2, 2), QColor(255, 0, 255));
    }

    // Loader calls in order, and the holders loaded afterwards.
    void loaders_data() {
        // Each row gives the loader calls in order and the holders expected to exist after the
        // last call. For instance "check" then "writing" releases checkpics and leaves backforpics
        // and comppics. darkpics survives every later loader.
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("dark") << QStringList{"dark", "dark"} << "darkpics";
        QTest::newRow("check") << QStringList{"check"} << "checkpics";
        QTest::newRow("writing releases check") << QStringList{"check", "writing"} << "backforpics comppics";
        QTest::newRow("check again after writing")
            << QStringList{"check", "writing", "check"} << "backforpics checkpics";
        QTest::newRow("ue releases writing") << QStringList{"writing", "ue"} << "backforpics uepics";
        QTest::newRow("writing releases ue and check")
            << QStringList{"ue", "check", "writing"} << "backforpics comppics";
        QTest::newRow("backfor") << QStringList{"backfor", "backfor"} << "backforpics";
        QTest::newRow("dark stays") << QStringList{"dark", "writing", "check", "ue"} << "backforpics checkpics darkpics uepics";
    }
    void loaders() {
        QFETCH(QStringList, calls);
        QFETCH(QString, loaded);
        // Holds the darkpics screen made by the first "dark" call, so that after all calls it can
        // be compared with the one that exists then.
        QPointer<Screen> firstDark;
        for (const QString& c : calls) {
            if (c == "dark") Loaddarkpics();
            else if (c == "check") Loadcheckpics();
            else if (c == "writing") Loadwritingpics();
            else if (c == "ue") Loaduepics();
            else if (c == "backfor") Loadbackforpics();
            if (c == "dark" && !firstDark) firstDark = Screens::existing<darkpics>();
            // The flags must match the screens after each call, not only at the end.
            QVERIFY(flagsAgree());
        }
        QCOMPARE(loadedHolders(), loaded);
        if (firstDark) QCOMPARE(Screens::existing<darkpics>(), firstDark.data());   // loaded once and kept
        // a released holder is really gone, not only forgotten
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(loadedHolders(), loaded);
    }

    // A label shows the small file while it is at its design size and the
    // large one once it grows beyond it, and back; a label given another
    // picture follows only the new one.
    // A picture read ahead on a worker thread is the packed file, the large
    // one only when asked for; one without a file is drawn; a screen's
    // background is read ahead as it is set and painted over the window.
    void prefetchedPictures() {
        // Writes imgDarkback twice into the fixture: 320 by 240 in red at scale 1 and 640 by 480
        // in green at scale 2. The test then points S.Datadir at the fixture.
        FixtureDir dir;
        QDir().mkpath(dir.path() + "pictures/darkpics");
        auto save = [&](const QString& name, int scale, const QSize& size, QColor c) {
            QImage img(size, QImage::Format_ARGB32);
            img.fill(c);
            QVERIFY(img.save(dir.path() + Artwork::fileName("darkpics", name, scale)));
        };
        save("imgDarkback", 1, QSize(320, 240), Qt::red);
        save("imgDarkback", 2, QSize(640, 480), Qt::green);
        S.Datadir = dir.path();
        auto colour = [](const QPixmap& pm) { return pm.toImage().pixelColor(1, 1); };

        Artwork::prefetch("darkpics", "imgDarkback");
        Artwork::prefetch("darkpics", "imgDarkback");   // once is enough
        // At the design size 320 by 240 the scale-1 file is used; one pixel wider, 321, already
        // picks the scale-2 file.
        QCOMPARE(colour(Artwork::picture("darkpics", "imgDarkback", QSize(320, 240))), QColor(Qt::red));
        QCOMPARE(colour(Artwork::picture("darkpics", "imgDarkback", QSize(321, 240))), QColor(Qt::green));
        // imgBlue1 has no file here, so the prefetched picture must equal Artwork::draw at scale
        // 2.
        Artwork::prefetch("darkpics", "imgBlue1", true);
        QCOMPARE(Artwork::picture("darkpics", "imgBlue1").toImage(),
                 QPixmap::fromImage(Artwork::draw("darkpics", "imgBlue1", 2)).toImage());
        Artwork::prefetch("darkpics", "imgTick");
        Artwork::forget("darkpics");   // waits for what is still being read

        Artwork::prefetch("darkpics", "imgDarkback");
        // The screen's design size is 320 by 240, and it is shown at that size, so its painted
        // background is the red scale-1 file.
        Screen screen(QSize(320, 240));
        screen.setBackgroundPicture("darkpics", "imgDarkback");
        screen.resize(320, 240);
        QCOMPARE(screen.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
        Artwork::forget("darkpics");
    }

    // Two colours per name, again at scale 1 and 2, show which file a label or button is showing
    // after each resize.
    void labelPictureFollowsItsSize() {
        FixtureDir dir;
        QDir().mkpath(dir.path() + "pictures/darkpics");
        auto save = [&](const QString& name, int scale, const QSize& size, QColor c) {
            QImage img(size, QImage::Format_ARGB32);
            img.fill(c);
            QVERIFY(img.save(dir.path() + Artwork::fileName("darkpics", name, scale)));
        };
        save("imgPosthome", 1, QSize(200, 100), Qt::red);
        save("imgPosthome", 2, QSize(400, 200), Qt::green);
        save("imgBlue1", 1, QSize(200, 100), Qt::blue);
        save("imgBlue1", 2, QSize(400, 200), Qt::yellow);
        S.Datadir = dir.path();
        auto colour = [](const QLabel& l) { return l.pixmap().toImage().pixelColor(1, 1); };

        QLabel label;
        label.resize(200, 100);
        label.show();
        setHolderPicture(&label, "darkpics", "imgPosthome");
        QCOMPARE(colour(label), QColor(Qt::red));
        // 201 by 100 is past the 200 by 100 design size, so the scale-2 picture is shown;
        // shrinking to 150 by 80 brings the scale-1 picture back.
        label.resize(201, 100);
        QCOMPARE(colour(label), QColor(Qt::green));
        label.resize(150, 80);
        QCOMPARE(colour(label), QColor(Qt::red));

        setHolderPicture(&label, "darkpics", "imgBlue1");
        QCOMPARE(colour(label), QColor(Qt::blue));
        label.resize(300, 150);
        QCOMPARE(colour(label), QColor(Qt::yellow));
        // After a second picture is set, only one child named holderPictureFollower may remain, so
        // followers must not pile up.
        QCOMPARE(label.findChildren<QObject*>("holderPictureFollower").size(), 1);
        // A label the screen has hidden gets its picture when it is shown.
        QLabel balloon;
        balloon.resize(200, 100);
        balloon.hide();
        // The hidden balloon gets no pixmap yet; it gets one only when it is shown.
        setHolderPicture(&balloon, "darkpics", "imgPosthome");
        QVERIFY(balloon.pixmap().isNull());
        balloon.show();
        QCOMPARE(colour(balloon), QColor(Qt::red));

        // An empty name clears the pixmap and removes the follower.
        setHolderPicture(&label, "darkpics", QString());
        QVERIFY(label.pixmap().isNull());
        QVERIFY(label.findChildren<QObject*>("holderPictureFollower").isEmpty());

        // A picture button picks each look the same way.
        save("imgQuit", 1, QSize(40, 40), Qt::red);
        save("imgQuit", 2, QSize(80, 80), Qt::green);
        save("imgQuitroll", 1, QSize(40, 40), Qt::blue);
        save("imgQuitroll", 2, QSize(80, 80), Qt::yellow);
        PictureButton button;
        button.resize(40, 40);
        button.show();
        button.setPictures("darkpics", "imgQuit", "imgQuitroll", "imgQuitdown");
        QCOMPARE(colour(button), QColor(Qt::red));
        QCOMPARE(button.picture(PictureButton::Roll).toImage().pixelColor(1, 1), QColor(Qt::blue));
        button.resize(60, 60);
        QCOMPARE(colour(button), QColor(Qt::green));
        QCOMPARE(button.picture(PictureButton::Roll).toImage().pixelColor(1, 1), QColor(Qt::yellow));
        Artwork::forget("darkpics");
    }

    // Loadsounds sets S.Soundsloaded. The sounds screen exists exactly when a factory is
    // registered for it, and a second call must not create another screen.
    void loadsoundsOnce() {
        Loadsounds();
        QVERIFY(S.Soundsloaded);
        QCOMPARE(Screens::loaded("sounds"), Screens::hasFactory("sounds"));
        Screen* first = Screens::find("sounds");
        Loadsounds();
        QCOMPARE(Screens::find("sounds"), first);
    }

    // With ARTSHEET=/path/sheet.png, draws every picture on a contact sheet
    // (and the backgrounds, with sample text on them, on sheet-backgrounds.png;
    // each picture alone in pictures/ beside the sheet).
    void contactSheet() {
        // Skipped unless ARTSHEET is set, so ordinary runs write no files.
        const QString path = qEnvironmentVariable("ARTSHEET");
        if (path.isEmpty()) QSKIP("set ARTSHEET=/path/sheet.png to draw the contact sheets");
        writePictureSheet(path);
        const QFileInfo fi(path);
        // every picture at its drawn size too, for a closer look
        QDir().mkpath(fi.path() + "/pictures");
        // Each picture is also saved alone, named holder.name.png, in a pictures folder beside the
        // sheet.
        for (const QString& h : Artwork::holders())
            for (const QString& n : Artwork::names(h))
                QVERIFY(Artwork::picture(h, n).save(fi.path() + "/pictures/" + h + "." + n + ".png"));
        // The background sheet is named after the main one: /tmp/sheet.png gives
        // /tmp/sheet-backgrounds.png.
        writeBackgroundSheet(fi.path() + "/" + fi.completeBaseName() + "-backgrounds.png");
    }

private:
    // Lays out every non-background picture in cells of 176 by 186, nine per row. The row count
    // rounds up, so 40 pictures give (40 + 8) / 9 = 5 rows.
    void writePictureSheet(const QString& path) {
        const int cellW = 176, cellH = 186, perRow = 9;
        QList<QPair<QString, QString>> items;
        for (const QString& h : Artwork::holders())
            for (const QString& n : Artwork::names(h))
                if (!isBackground(Artwork::picture(h, n))) items << qMakePair(h, n);
        const int rows = int((items.size() + perRow - 1) / perRow);
        QImage sheet(perRow * cellW, rows * cellH, QImage::Format_RGB32);
        sheet.fill(QColor(60, 60, 60));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setFont(QFont("Liberation Sans", 8));
        for (int k = 0; k < items.size(); ++k) {
            // Two pixels are trimmed from each cell so the grey fill shows as a gutter between
            // cells.
            const QRect cell((k % perRow) * cellW, (k / perRow) * cellH, cellW - 2, cellH - 2);
            p.fillRect(cell, lightSkin(items[k].first) ? QColor(40, 72, 128) : QColor(20, 38, 88));
            QPixmap pm = Artwork::picture(items[k].first, items[k].second);
            // boundedTo only shrinks, so small pictures keep their size. Larger ones are fitted
            // into 166 by 150 with their aspect kept, leaving 36 pixels for the text below.
            const QSize fit = pm.size().boundedTo(QSize(cellW - 10, cellH - 36));
            pm = pm.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawPixmap(cell.left() + (cell.width() - pm.width()) / 2, cell.top() + 4, pm);
            // the size it is shown at, beside the name
            const QPixmap half = Artwork::picture(items[k].first, items[k].second);
            // The thumbnail is first halved and then fitted into 40 by 24 in the cell's
            // bottom-right corner.
            const QPixmap small = half.scaled(half.size() / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                      .scaled(QSize(40, 24), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawPixmap(cell.right() - small.width() - 2, cell.bottom() - 26, small);
            p.setPen(Qt::white);
            // The text box stops 44 pixels short of the right edge, so the name does not run under
            // the thumbnail.
            p.drawText(cell.adjusted(4, 0, -44, -4), Qt::AlignBottom | Qt::AlignLeft,
                       items[k].first + "\n" + items[k].second);
        }
        p.end();
        QVERIFY(sheet.save(path));
    }

    // Draws four 640 by 480 mock screens in a 2 by 2 grid on a 1300 by 1000 sheet, with 5 pixel
    // margins and a 10 pixel gap between panels.
    void writeBackgroundSheet(const QString& path) {
        QImage sheet(1300, 1000, QImage::Format_RGB32);
        sheet.fill(QColor(60, 60, 60));
        QPainter p(&sheet);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect a(5, 5, 640, 480), b(655, 5, 640, 480), c(5, 495, 640, 480), d(655, 495, 640, 480);
        // Colours are BGR values turned into QColor by bgrColor. Each call sets a fresh font, so
        // one call's bold does not carry into the next.
        auto text = [&](const QString& s, QRect r, std::uint32_t bgr, int pt, bool bold = false) {
            QFont f("Liberation Sans");
            f.setPointSizeF(pt);
            f.setBold(bold);
            p.setFont(f);
            p.setPen(bgrColor(bgr));
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, s);
        };
        auto pic = [&](const char* holder, const char* name, QRect r) {
            p.drawPixmap(r, Artwork::picture(holder, name));
        };
        // main menu
        pic("Intro", "imgTitle", a);
        text(QString(".  ").repeated(14), QRect(a.left() + 60, a.top() + 170, 300, 20), 0xDEBFA9, 10);
        const char* items[] = {"about the program", "about the exam", "practice exercises", "test papers"};
        for (int k = 0; k < 4; ++k)
            text(items[k], QRect(a.left() + 70, a.top() + 200 + 32 * k, 260, 24), k == 2 ? 0xFFFFFF : 0xE7A376, 12, k == 2);
        pic("darkpics", "imgQuit", QRect(a.left() + 80, a.top() + 360, 56, 56));
        text("Exit program", QRect(a.left() + 62, a.top() + 418, 120, 20), 0xDEBFA9, 8);
        // exercise screen
        pic("Introback", "imgLightback", b);
        // Left offsets and widths of the three header plates. Each plate gets a shadow 6 pixels
        // wider and 30 high drawn under it.
        const int px[] = {8, 184, 296}, pw[] = {170, 105, 160};
        const char* heads[] = {"PRACTICE EXERCISES", "READING", "MULTIPLE CHOICE"};
        for (int k = 0; k < 3; ++k) {
            const QRect plate(b.left() + px[k], b.top() + 8, pw[k], 25);
            pic("Introback", "imgLightshadow", QRect(plate.topLeft(), QSize(pw[k] + 6, 30)));
            // The plate pictures are imgBlue1 to imgBlue3, numbered from k + 1.
            pic("Introback", QString("imgBlue%1").arg(k + 1).toLatin1(), plate);
            QFont f("Liberation Sans", 7, QFont::Bold);
            p.setFont(f);
            p.setPen(bgrColor(0x400000));
            p.drawText(plate, Qt::AlignCenter, heads[k]);
        }
        pic("Introback", "Logomid", QRect(b.left() + 564, b.top() + 2, 68, 34));
        pic("Introback", "Logomidx", QRect(b.left() + 420, b.top() + 44, 100, 40));
        pic("Introback", "Logosmall", QRect(b.left() + 540, b.top() + 100, 48, 24));
        text("LEVEL 1   Exercise 1", QRect(b.left() + 8, b.top() + 48, 249, 25), 0xFFFFFF, 10, true);
        const char* btn[] = {"imgHelp", "imgCheck", "imgPrint", "imgQuit"};
        const char* cap[] = {"Help", "Check answers", "Print text", "Exit"};
        for (int k = 0; k < 4; ++k) {
            // The second button is shown in its roll look, with its caption white and bold.
            pic("Intro", k == 1 ? "imgCheckroll" : btn[k], QRect(b.left() + 8 + 140 * k, b.top() + 392, 49, 49));
            text(cap[k], QRect(b.left() + 4 + 140 * k, b.top() + 442, 120, 24), k == 1 ? 0xFFFFFF : 0xDEBFA9, 8, k == 1);
        }
        pic("Introback", "imgTimeballoon2", QRect(b.left() + 56, b.top() + 300, 179, 89));
        p.setPen(Qt::black);
        p.setFont(QFont("Liberation Sans", 7, QFont::Bold));
        p.drawText(QRect(b.left() + 88, b.top() + 318, 129, 33), Qt::AlignCenter, "Time so far: 12'\nTime remaining: 63'");
        pic("uepics", "right", QRect(b.left() + 496, b.top() + 200, 17, 17));
        pic("uepics", "wrong", QRect(b.left() + 496, b.top() + 222, 17, 17));
        pic("uepics", "tick1", QRect(b.left() + 520, b.top() + 200, 14, 14));
        // menu screen
        pic("darkpics", "imgDarkback", c);
        // imgPosthome is drawn over imgDarkback in the same rectangle.
        pic("darkpics", "imgPosthome", c);
        for (int k = 0; k < 3; ++k) {
            const QRect plate(c.left() + 32 + 150 * k, c.top() + 34, 140, 31);
            pic("Introback", "imgDarkshadow", QRect(plate.topLeft(), QSize(150, 37)));
            pic("darkpics", QString("imgBlue%1").arg(k + 1).toLatin1(), plate);
            p.setFont(QFont("Liberation Sans", 7, QFont::Bold));
            p.setPen(bgrColor(0x400000));
            p.drawText(plate, Qt::AlignCenter, heads[k]);
        }
        text("CHOOSE THE TYPE OF EXERCISE", QRect(c.left() + 69, c.top() + 84, 520, 34), 0xFFFFFF, 13, true);
        const char* types[] = {"Headings", "Multiple choice", "Text reconstruction", "Matching"};
        for (int k = 0; k < 4; ++k)
            text(types[k], QRect(c.left() + 69, c.top() + 150 + 19 * k, 235, 20), k == 1 ? 0xFFFFFF : 0xE7A376, 10, k == 1);
        for (int k = 0; k < 5; ++k) pic("darkpics", "imgTick", QRect(c.left() + 40, c.top() + 240 + 20 * k, 20, 20));
        pic("checkpics", "imgWelldone", QRect(c.left() + 200, c.top() + 250, 75, 75));
        pic("checkpics", "imgWhathappened", QRect(c.left() + 290, c.top() + 250, 75, 75));
        pic("uepics", "imgdarkRight", QRect(c.left() + 380, c.top() + 260, 24, 24));
        pic("uepics", "imgDarkwrong", QRect(c.left() + 410, c.top() + 260, 24, 24));
        pic("darkpics", "imgQuitroll", QRect(c.left() + 475, c.top() + 362, 79, 63));
        text("Back", QRect(c.left() + 496, c.top() + 425, 99, 18), 0xFFFFFF, 8, true);
        // backdrop with the error window over it
        pic("Introback", "imgBackdrop", d);
        text("Loading, please wait ...", QRect(d.left() + 120, d.top() + 40, 480, 40), 0xFFFFFF, 20, true);
        // The error window is a 300 by 184 box drawn over the backdrop, holding its message and
        // the Continue button.
        const QRect err(d.left() + 170, d.top() + 150, 300, 184);
        pic("darkpics", "imgErrorback", err);
        text("Not found", QRect(err.left() + 20, err.top() + 30, 260, 30), 0x80FFFF, 12, true);
        pic("darkpics", "imgContinue", QRect(err.left() + 120, err.top() + 90, 56, 56));
        text("Continue", QRect(err.left() + 116, err.top() + 150, 80, 20), 0xDEBFA9, 8);
        pic("comppics", "imgWordballoon", QRect(d.left() + 40, d.top() + 360, 120, 75));
        pic("Introback", "imgTimeballoon1", QRect(d.left() + 480, d.top() + 360, 140, 70));
        p.end();
        QVERIFY(sheet.save(path));
    }
};

QTEST_MAIN(TestHolders)
#include "tst_holders.moc"
