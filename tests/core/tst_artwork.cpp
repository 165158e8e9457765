// The pictures as the program gets them: packed files that match the drawing
// in code, read from the data folder when they are there, drawn when not.
#include "TestSupport.h"
#include "core/Artwork.h"
#include "core/ArtworkPainting.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <cstring>

#include <sys/stat.h>

namespace {

// The blur as first written: a division per pixel, columns walked in memory
// order of the column. The faster one must give the same bytes.
void referenceBlur(QImage& img, int radius) {
    const int w = img.width(), h = img.height();
    const int stride = int(img.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<QRgb*>(img.bits());
    const int r = std::max(1, radius / 2), win = 2 * r + 1;
    auto line = [&](QRgb* first, int n, int step) {
        std::vector<QRgb> tmp(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) tmp[size_t(k)] = first[k * step];
        auto at = [&](int k) -> QRgb { return (k < 0 || k >= n) ? 0u : tmp[size_t(k)]; };
        for (int k = 0; k < n; ++k) {
            int sa = 0, sr = 0, sg = 0, sb = 0;
            for (int j = k - r; j <= k + r; ++j) {
                sa += qAlpha(at(j)); sr += qRed(at(j)); sg += qGreen(at(j)); sb += qBlue(at(j));
            }
            first[k * step] = (uint(sa / win) << 24) | (uint(sr / win) << 16) | (uint(sg / win) << 8) | uint(sb / win);
        }
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) line(bits + y * stride, w, 1);
        for (int x = 0; x < w; ++x) line(bits + x, h, stride);
    }
}

}   // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void init() { resetAll(); }
    // What a test read from its own folder must not stay for the next.
    void cleanup() {
        for (const QString& h : Artwork::holders()) Artwork::forget(h);
    }

    // Every picture the packer wrote into the sample data folder, at both
    // sizes, holds the very pixels that drawing it in code gives.
    void packedPicturesMatchTheDrawing() {
        const QString data = sampleDataDir();
        int compared = 0;
        for (const QString& holder : Artwork::holders()) {
            for (const QString& name : Artwork::names(holder)) {
                for (int scale : {1, 2}) {
                    const QString file = data + Artwork::fileName(holder, name, scale);
                    const QImage packed(file);
                    QVERIFY2(!packed.isNull(), qPrintable(file + " is missing"));
                    const QImage drawn = Artwork::draw(holder, name, scale);
                    QCOMPARE(packed.size(), drawn.size());
                    QVERIFY2(packed.convertToFormat(QImage::Format_ARGB32) == drawn.convertToFormat(QImage::Format_ARGB32),
                             qPrintable(file + " differs from the drawing"));
                    ++compared;
                    if (scale != 1 || drawn.width() * drawn.height() < Artwork::kPixelFileArea) continue;
                    // A large picture lies there as plain pixels too.
                    const QString pixels = data + Artwork::pixelFileName(holder, name);
                    const QImage plain = Artwork::readPixelFile(pixels);
                    QVERIFY2(!plain.isNull(), qPrintable(pixels + " is missing or broken"));
                    QVERIFY2(plain.convertToFormat(QImage::Format_ARGB32) == drawn.convertToFormat(QImage::Format_ARGB32),
                             qPrintable(pixels + " differs from the drawing"));
                }
            }
        }
        QVERIFY(compared > 100);
    }

    // A pixel file holds exactly its header and rows; anything else is passed
    // over, and the picture comes from its PNG.
    void brokenPixelFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QImage img(4, 3, QImage::Format_RGB32);
        img.fill(Qt::blue);
        const QByteArray good = Artwork::pixelFile(img);
        auto withWord = [&](int offset, quint32 value) {
            QByteArray b = good;
            std::memcpy(b.data() + offset, &value, 4);
            return b;
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << good.left(16);
        QTest::newRow("wrong mark") << QByteArray("XTPX") + good.mid(4);
        QTest::newRow("no width") << withWord(4, 0);
        QTest::newRow("huge height") << withWord(8, 100000);
        QTest::newRow("unknown form") << withWord(12, quint32(QImage::Format_Indexed8));
        QTest::newRow("row missing") << good.left(good.size() - 16);
        QTest::newRow("byte too many") << good + 'x';
    }
    void brokenPixelFiles() {
        QFETCH(QByteArray, bytes);
        FixtureDir dir;
        QDir().mkpath(dir.path() + "pictures/Intro");
        dir.write(Artwork::pixelFileName("Intro", "imgTitle"), bytes);
        QVERIFY(Artwork::readPixelFile(dir.path() + Artwork::pixelFileName("Intro", "imgTitle")).isNull());
        QImage png(640, 480, QImage::Format_RGB32);
        png.fill(Qt::red);
        QVERIFY(png.save(dir.path() + Artwork::fileName("Intro", "imgTitle", 1)));
        S.Datadir = dir.path();
        QCOMPARE(Artwork::picture("Intro", "imgTitle", QSize(640, 480)).toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    // Written and read back, with and without transparency; the pixel file
    // comes before the PNG at the small size.
    void pixelFileRoundTrip() {
        QImage opaque(5, 2, QImage::Format_RGB32);
        opaque.fill(QColor(10, 200, 30));
        QImage clear(3, 3, QImage::Format_ARGB32);
        clear.fill(QColor(200, 10, 30, 100));
        for (const QImage& img : {opaque, clear}) {
            FixtureDir dir;
            dir.write("p.px", Artwork::pixelFile(img));
            const QImage back = Artwork::readPixelFile(dir.path() + "p.px");
            QCOMPARE(back.format(),
                     img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            QCOMPARE(back, img.convertToFormat(back.format()));
        }
        FixtureDir dir;
        QDir().mkpath(dir.path() + "pictures/Intro");
        QImage png(640, 480, QImage::Format_RGB32);
        png.fill(Qt::red);
        QVERIFY(png.save(dir.path() + Artwork::fileName("Intro", "imgTitle", 1)));
        QImage plain(640, 480, QImage::Format_RGB32);
        plain.fill(Qt::green);
        dir.write(Artwork::pixelFileName("Intro", "imgTitle"), Artwork::pixelFile(plain));
        S.Datadir = dir.path();
        QCOMPARE(Artwork::picture("Intro", "imgTitle", QSize(640, 480)).toImage().pixelColor(5, 5), QColor(Qt::green));
    }

    // The small size is the drawing halved, so that both look alike.
    void smallSizeIsHalf() {
        const QImage big = Artwork::draw("darkpics", "imgQuit", 2), small = Artwork::draw("darkpics", "imgQuit", 1);
        QCOMPARE(small.size(), big.size() / 2);
    }

    // A file in the data folder is what the program shows; without one the
    // picture is drawn. The window-sized read takes the small file while it
    // covers the window, the large one beyond.
    void readFromTheDataFolder() {
        FixtureDir dir;
        QDir().mkpath(dir.path() + "pictures/Intro");
        QImage small(640, 480, QImage::Format_ARGB32);
        small.fill(Qt::red);
        QImage big(1280, 960, QImage::Format_ARGB32);
        big.fill(Qt::green);
        QVERIFY(small.save(dir.path() + Artwork::fileName("Intro", "imgTitle", 1)));
        QVERIFY(big.save(dir.path() + Artwork::fileName("Intro", "imgTitle", 2)));
        S.Datadir = dir.path();
        auto colour = [](const QPixmap& pm) { return pm.toImage().pixelColor(10, 10); };
        QCOMPARE(colour(Artwork::picture("Intro", "imgTitle", QSize(640, 480))), QColor(Qt::red));
        QCOMPARE(colour(Artwork::picture("Intro", "imgTitle", QSize(641, 480))), QColor(Qt::green));
        QCOMPARE(colour(Artwork::picture("Intro", "imgTitle")), QColor(Qt::green));
        // no file: drawn, at twice the size it is shown
        const QPixmap drawn = Artwork::picture("Intro", "imgQuit");
        QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32),
                 Artwork::draw("Intro", "imgQuit", 2).convertToFormat(QImage::Format_ARGB32));
    }

    // A broken file counts as missing.
    void brokenFileIsDrawn() {
        FixtureDir dir;
        QDir().mkpath(dir.path() + "pictures/darkpics");
        dir.write(Artwork::fileName("darkpics", "imgTick", 2), "not a picture");
        S.Datadir = dir.path();
        QCOMPARE(Artwork::picture("darkpics", "imgTick").toImage().convertToFormat(QImage::Format_ARGB32),
                 Artwork::draw("darkpics", "imgTick", 2).convertToFormat(QImage::Format_ARGB32));
        // A named pipe in a picture's place is not waited on, read ahead or not.
        for (const QString& name : {QStringLiteral("imgBlue1"), QStringLiteral("imgBlue2")}) {
            const QString pipe = dir.path() + Artwork::fileName("darkpics", name, 1);
            QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            QCOMPARE(mkfifo(QFile::encodeName(dir.path() + Artwork::pixelFileName("darkpics", name)).constData(), 0600), 0);
        }
        Artwork::prefetch("darkpics", "imgBlue2");
        for (const QString& name : {QStringLiteral("imgBlue1"), QStringLiteral("imgBlue2")})
            QCOMPARE(Artwork::picture("darkpics", name, QSize(1, 1)).toImage().convertToFormat(QImage::Format_ARGB32),
                     Artwork::draw("darkpics", name, 1).convertToFormat(QImage::Format_ARGB32));
    }

    void blurGivesTheSameBytes_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("radius");
        QTest::newRow("small square") << QSize(17, 13) << 4;
        QTest::newRow("radius wider than the image") << QSize(9, 40) << 30;
        QTest::newRow("one pixel") << QSize(1, 1) << 2;
        QTest::newRow("shadow-like") << QSize(120, 64) << 11;
    }
    void blurGivesTheSameBytes() {
        QFETCH(QSize, size);
        QFETCH(int, radius);
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator rng(7);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const int a = int(rng.bounded(256));
                img.setPixel(x, y, qRgba(int(rng.bounded(a + 1)), int(rng.bounded(a + 1)), int(rng.bounded(a + 1)), a));
            }
        QImage expected = img.copy();
        referenceBlur(expected, radius);
        art::blur(img, radius);
        QCOMPARE(img, expected);
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
