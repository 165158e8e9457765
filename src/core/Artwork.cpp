/*
 * Maps each holder and name to a drawing function in a catalogue built once on first use, and
 * serves the pictures as pixmaps cached under "holder/name@scale". A request looks in the cache
 * first. It then takes a read that prefetch started on the global thread pool, or reads the packed
 * files in the data folder: the raw pixel file at scale 1, else the PNG. Only when both are
 * missing does it draw the picture in code, halving the drawing for scale 1. The worker jobs touch
 * neither the cache nor the pending map; they only fulfil their own promise. forget drops a
 * holder's entries and waits out its pending reads. pixelFile writes the raw pixel format, and
 * readPixelFile reads it back into memory that the returned QImage owns.
 */
#include "Artwork.h"
#include "ArtworkPainting.h"

#include "SharedState.h"
#include "platform/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QThreadPool>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include <sys/mman.h>

using namespace art;

namespace {

// One picture: holder and name are its key, and draw paints it at scale 2, twice the shown size.
// load and Artwork::draw halve that result for scale 1.
struct Entry {
    QString holder;
    QString name;
    std::function<QImage()> draw;
};

// Built only in its constructor: holder_ names the holder in force, so each add or button call
// lands under the holder last assigned. Names may repeat across holders (imgQuit is both in Intro
// and in darkpics) because the index key includes the holder.
class Catalogue {
public:
    Catalogue() {
        // Sizes given to the drawings are at scale 2; a wide plate of 400x62 is shown at 200x31.
        const QSize wide(400, 62), narrow(300, 62), shadow(420, 76), screen(1280, 960);

        // Light-skin buttons lent by the main menu.
        holder_ = "Intro";
        button("imgHelp", colors::yellow, colors::yellowInk, symbols::question, Skin::Light);
        button("imgCheck", colors::green, colors::whiteInk, symbols::magnifier, Skin::Light);
        button("imgPrint", colors::purple, colors::whiteInk, symbols::printer, Skin::Light);
        button("imgQuit", colors::red, colors::whiteInk, symbols::cross, Skin::Light);
        button("imgContinue", colors::green, colors::whiteInk, symbols::arrowheads, Skin::Light);
        add("imgTitle", [] { return titlePicture(); });

        holder_ = "Introback";
        // The lambdas capture the sizes by value because they run long after the constructor has
        // returned.
        add("imgBlue1", [=] { return headingPlate(wide, Skin::Light, 1); });
        add("imgBlue2", [=] { return headingPlate(narrow, Skin::Light, 2); });
        add("imgBlue3", [=] { return headingPlate(wide, Skin::Light, 3); });
        add("imgLightshadow", [=] { return headingShadow(shadow, Skin::Light); });
        add("imgDarkshadow", [=] { return headingShadow(shadow, Skin::Dark); });
        // logos lie in wide boxes at the top of the light screens: 2:1, 2.5:1, 2:1
        add("Logomid", [] { return logoWide(QSize(272, 136), true); });
        add("Logomidx", [] { return logoWide(QSize(320, 128), true); });
        add("Logosmall", [] { return logoWide(QSize(192, 96), false); });
        button("imgTime", colors::crimson, colors::whiteInk, symbols::clock, Skin::Light);
        add("imgTimeballoon1", [] { return balloon(QSize(358, 178), 1); });
        add("imgTimeballoon2", [] { return balloon(QSize(358, 178), 0); });
        add("imgBackdrop", [=] { return plainBackground(screen, QColor(58, 104, 172), QColor(38, 74, 136), false); });
        add("imgLightback", [] { return lightBackground(); });

        // Dark skin: menus and dialogs.
        holder_ = "darkpics";
        button("imgQuit", colors::red, colors::whiteInk, symbols::cross, Skin::Dark);
        button("imgContinue", colors::green, colors::whiteInk, symbols::arrowheads, Skin::Dark);
        button("imgPrint", colors::purple, colors::whiteInk, symbols::printer, Skin::Dark);
        button("imgSave", colors::purple, colors::whiteInk, symbols::diskette, Skin::Dark);
        button("imgCheck", colors::green, colors::whiteInk, symbols::magnifier, Skin::Dark);
        button("imgTryagain", colors::green, colors::whiteInk, symbols::circularArrow, Skin::Dark);
        add("imgTick", [] { return tick(48, QColor(56, 190, 72), 0.16); });
        add("imgPosthome", [=] { return panel(screen); });
        add("imgBlue1", [=] { return headingPlate(wide, Skin::Dark, 1); });
        add("imgBlue2", [=] { return headingPlate(narrow, Skin::Dark, 2); });
        add("imgBlue3", [=] { return headingPlate(wide, Skin::Dark, 3); });
        add("imgDarkback", [=] { return plainBackground(screen, QColor(16, 30, 70), QColor(6, 14, 38), false); });
        add("imgErrorback", [] { return plainBackground(QSize(600, 368), QColor(46, 86, 162), QColor(26, 54, 116), true); });

        holder_ = "checkpics";
        button("seecorrect", colors::yellow, colors::yellowInk, symbols::key, Skin::Dark);
        button("seewrong", colors::yellow, colors::yellowInk, symbols::keyCrossed, Skin::Dark);
        button("tryagain", colors::green, colors::whiteInk, symbols::circularArrow, Skin::Dark);
        const char* bands[] = {"imgWelldone", "imgOnewrong", "imgGoodpass", "imgPass",
                               "imgBorderline", "imgOnlysome", "imgWhathappened"};
        // bands is indexed from band 1, so band 3 draws cup(3) under the name imgGoodpass.
        for (int band = 1; band <= 7; ++band) add(bands[band - 1], [band] { return cup(band); });

        holder_ = "uepics";
        add("wrong", [] { return crossMark(40, QColor(226, 36, 36)); });
        add("right", [] { return tick(40, QColor(50, 184, 66), 0.16); });
        add("tick1", [] { return tick(32, QColor(86, 204, 86), 0.13); });
        add("imgdarkRight", [] { return darkTile(48, true); });
        add("imgDarkwrong", [] { return darkTile(48, false); });

        holder_ = "backforpics";
        button("imgNext", colors::crimson, colors::whiteInk, symbols::arrowRight, Skin::Light);
        button("imgPrevious", colors::crimson, colors::whiteInk, symbols::arrowLeft, Skin::Light);

        holder_ = "comppics";
        button("imgWrite", colors::green, colors::whiteInk, symbols::pencil, Skin::Light);
        button("Countwords", "Countroll", "Countdown", colors::crimson, colors::whiteInk, symbols::digits, Skin::Light);
        button("Savetext", "Saveroll", "Savedown", colors::purple, colors::whiteInk, symbols::diskette, Skin::Light);
        add("imgWordballoon", [] { return balloon(QSize(240, 150), 2); });

        // The sample compositions' own verdict marks.
        holder_ = "compsamples";
        add("imgTick1", [] { return darkTile(48, true); });
        add("imgTick3", [] { return darkTile(48, false); });
    }

    // The returned pointer points into entries_, which never changes after construction, so it
    // stays valid for the program's life.
    const Entry* find(const QString& holder, const QString& name) const {
        const auto it = index_.constFind(holder + QLatin1Char('/') + name);
        return it == index_.constEnd() ? nullptr : &entries_[*it];
    }
    // Insertion order, so the three looks of a button come out as normal, roll, down.
    QStringList names(const QString& holder) const {
        QStringList out;
        for (const Entry& e : entries_)
            if (e.holder == holder) out << e.name;
        return out;
    }
    // Holders in the order they first appear in the constructor.
    QStringList holders() const {
        QStringList out;
        for (const Entry& e : entries_)
            if (!out.contains(e.holder)) out << e.holder;
        return out;
    }

private:
    // The index stored is the entry's position before push_back, which is the slot it then fills.
    void add(const QString& name, std::function<QImage()> draw) {
        index_.insert(holder_ + QLatin1Char('/') + name, int(entries_.size()));
        entries_.push_back({holder_, name, std::move(draw)});
    }
    void button(const QString& normal, const QString& roll, const QString& down, const QColor& base,
                const QColor& ink, Symbol symbol, Skin skin) {
        add(normal, [=] { return roundButton(base, ink, symbol, skin, Look::Normal); });
        add(roll, [=] { return roundButton(base, ink, symbol, skin, Look::Roll); });
        add(down, [=] { return roundButton(base, ink, symbol, skin, Look::Down); });
    }
    // Derives the roll and down names by suffix: "imgHelp" gives "imgHelproll" and "imgHelpdown".
    void button(const QString& name, const QColor& base, const QColor& ink, Symbol symbol, Skin skin) {
        button(name, name + "roll", name + "down", base, ink, symbol, skin);
    }

    QString holder_;
    std::vector<Entry> entries_;
    QHash<QString, int> index_;
};

// A function-local static, so it is built on the first call; C++ makes that construction
// thread-safe.
const Catalogue& catalogue() {
    static const Catalogue c;
    return c;
}

// Pictures read or drawn so far, by "holder/name@scale"; kept until their
// holder is released or the application goes away (pixmaps must not outlive it).
QHash<QString, QPixmap>*& cache() {
    // Allocated on the first call. The post routine registered here deletes it and resets the
    // pointer, so the pixmaps are freed while QCoreApplication still exists.
    static QHash<QString, QPixmap>* c = nullptr;
    if (!c) {
        c = new QHash<QString, QPixmap>;
        // The routine reaches the same static pointer through cache(), which returns it by
        // reference, so the reset below is seen by later calls.
        qAddPostRoutine([] {
            delete cache();
            cache() = nullptr;
        });
    }
    return c;
}

// Packed files being read on a worker thread, by the same key. A null image
// means the file could not be read (the picture is then drawn).
QHash<QString, std::shared_future<QImage>>& pending() {
    // One future per key; load and forget erase each entry once they have taken or awaited its
    // image.
    static QHash<QString, std::shared_future<QImage>> p;
    return p;
}

// Example: holder "Intro", name "imgHelp", scale 2 gives "Intro/imgHelp@2".
QString pictureKey(const QString& holder, const QString& name, int scale) {
    return holder + QLatin1Char('/') + name + QLatin1Char('@') + QString::number(scale);
}

// The data folder; before start-up has set it, the folder the program runs in.
QString dataFolder() { return S.Datadir; }

// A packed picture: plain pixels where the packer left them (the small size
// of a large picture), else a PNG, read as one without asking every image
// plug-in whether it knows the file (which loads them all). It comes in the
// form the screen paints, so that making the pixmap copies nothing.
QImage readPacked(const QString& folder, const QString& holder, const QString& name, int scale) {
    // Pixel files exist only at the small size, so scale 2 goes straight to the PNG.
    if (scale == 1) {
        QImage pixels = Artwork::readPixelFile(folder + Artwork::pixelFileName(holder, name));
        if (!pixels.isNull()) return pixels;
    }
    QFile file;
    if (!SafeFile::open(file, folder + Artwork::fileName(holder, name, scale))) return QImage();
    QImageReader reader(&file, "png");
    // With format detection off, the reader decodes the file as PNG only.
    reader.setAutoDetectImageFormat(false);
    QImage img = reader.read();
    // Images already in one of the two painted forms are returned as they are. Others become
    // premultiplied ARGB32 if they have alpha, else RGB32.
    if (img.isNull() || img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32_Premultiplied)
        return img;
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// Written and read as raw bytes: 4 magic bytes and three 32-bit fields, 16 bytes in all, in
// machine byte order.
struct PixelHeader {
    char magic[4];
    quint32 width, height, format;
};

// Memory for the pixels, its pages made at once rather than one fault at a
// time as the rows are filled.
struct PixelMemory {
    // Comes from mmap when MAP_POPULATE exists, else from malloc; release frees it with the
    // matching call.
    void* data = nullptr;
    std::size_t bytes = 0;
    // Cleanup function handed to the QImage; it runs when the last copy of the image's data goes,
    // and it also deletes this holder.
    static void release(void* info) {
        auto* m = static_cast<PixelMemory*>(info);
#ifdef MAP_POPULATE
        munmap(m->data, m->bytes);
#else
        std::free(m->data);
#endif
        delete m;
    }
};

// The max(1, ...) keeps tiny drawings from shrinking to nothing: 144x144 becomes 72x72, and 1x5
// becomes 1x2.
QImage halved(const QImage& drawn) {
    return drawn.scaled(std::max(1, drawn.width() / 2), std::max(1, drawn.height() / 2), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// Sources in order: cache, a pending prefetch, the packed file, then the drawing. Whatever is
// found is converted to a pixmap and cached under the key.
QPixmap load(const Entry& e, int scale) {
    const QString key = pictureKey(e.holder, e.name, scale);
    auto& c = *cache();
    if (auto it = c.constFind(key); it != c.constEnd()) return *it;
    QImage img;
    // get() blocks until the worker has set the value. The entry is then erased so a finished read
    // is not kept twice.
    if (auto it = pending().find(key); it != pending().end()) {
        img = it->get();
        pending().erase(it);
    } else {
        img = readPacked(dataFolder(), e.holder, e.name, scale);
    }
    // A null image from a pending read or a missing file falls back to the code drawing, at full
    // size for scale 2 and halved for scale 1.
    if (img.isNull()) img = scale == 2 ? e.draw() : halved(e.draw());
    // Moving the image lets fromImage reuse its buffer instead of copying the pixels.
    const QPixmap pm = QPixmap::fromImage(std::move(img));
    c.insert(key, pm);
    return pm;
}

}   // namespace

// Always the scale-2 picture.
QPixmap Artwork::picture(const QString& holder, const QString& name) {
    const Entry* e = catalogue().find(holder, name);
    return e ? load(*e, 2) : QPixmap();
}

QPixmap Artwork::picture(const QString& holder, const QString& name, const QSize& box) {
    const Entry* e = catalogue().find(holder, name);
    if (!e) return QPixmap();
    // At its design size a window needs no more than the small file; the
    // large one is read only once the box outgrows it.
    const QPixmap small = load(*e, 1);
    // Example: a background drawn at 1280x960 has a 640x480 small file. A 640x480 box takes it,
    // while a 700x480 box loads the large one as well.
    return small.width() >= box.width() && small.height() >= box.height() ? small : load(*e, 2);
}

// Bypasses the cache and the files and draws afresh on each call.
QImage Artwork::draw(const QString& holder, const QString& name, int scale) {
    const Entry* e = catalogue().find(holder, name);
    if (!e) return QImage();
    return scale == 2 ? e->draw() : halved(e->draw());
}

QString Artwork::fileName(const QString& holder, const QString& name, int scale) {
    return QStringLiteral("pictures/") + holder + QLatin1Char('/') + name
           + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

void Artwork::forget(const QString& holder) {
    if (!cache()) return;
    // The trailing '/' keeps holder "Intro" from also matching keys under "Introback".
    const QString prefix = holder + QLatin1Char('/');
    for (auto it = cache()->begin(); it != cache()->end();) {
        if (it.key().startsWith(prefix)) it = cache()->erase(it);
        else ++it;
    }
    for (auto it = pending().begin(); it != pending().end();) {
        if (it.key().startsWith(prefix)) {
            // The worker keeps its own reference to the promise, so erasing alone would not stop
            // it. Waiting means no read for this holder is still running when forget returns.
            it->wait();
            it = pending().erase(it);
        } else {
            ++it;
        }
    }
}

// Starts the scale-1 read always, and the scale-2 read only when large is set.
void Artwork::prefetch(const QString& holder, const QString& name, bool large) {
    if (!catalogue().find(holder, name)) return;
    for (int scale : {1, 2}) {
        if (scale == 2 && !large) break;
        const QString key = pictureKey(holder, name, scale);
        // Skips keys already cached or already being read, so repeated prefetches start one job at
        // most.
        if (cache()->contains(key) || pending().contains(key)) continue;
        // The promise is held by shared_ptr because the lambda given to the thread pool must be
        // copyable and std::promise is move-only.
        auto job = std::make_shared<std::promise<QImage>>();
        pending().insert(key, job->get_future().share());
        // The folder is captured now, on the calling thread, so the worker never reads S.
        const QString folder = dataFolder();
        QThreadPool::globalInstance()->start([job, folder, holder, name, scale] {
            // Any exception becomes a null image. load then draws the picture instead of get()
            // rethrowing.
            try {
                job->set_value(readPacked(folder, holder, name, scale));
            } catch (...) {
                job->set_value(QImage());
            }
        });
    }
}

// Same folder as the PNGs, with ".px" in place of ".png".
QString Artwork::pixelFileName(const QString& holder, const QString& name) {
    return QStringLiteral("pictures/") + holder + QLatin1Char('/') + name + QStringLiteral(".px");
}

// Header, then width*4 bytes per row, so the size is 16 + w*h*4; a 640x480 picture gives 1,228,816
// bytes.
QByteArray Artwork::pixelFile(const QImage& picture) {
    const QImage img = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32);
    PixelHeader h{{'E', 'T', 'P', 'X'}, quint32(img.width()), quint32(img.height()), quint32(img.format())};
    QByteArray out(reinterpret_cast<const char*>(&h), sizeof h);
    for (int y = 0; y < img.height(); ++y)
        out.append(reinterpret_cast<const char*>(img.constScanLine(y)), qsizetype(img.width()) * 4);
    return out;
}

QImage Artwork::readPixelFile(const QString& path) {
    // The cap bounds a pixel buffer at 8192*8192*4 = 268,435,456 bytes, and keeps the stride
    // width*4 within an int.
    constexpr quint32 kMaxSide = 8192;
    QFile file;
    if (!SafeFile::open(file, path)) return QImage();
    PixelHeader h{};
    // A header shorter than 16 bytes or with the wrong magic gives a null image, and the caller
    // reads the PNG.
    if (file.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h) || std::memcmp(h.magic, "ETPX", 4) != 0)
        return QImage();
    const auto format = QImage::Format(h.format);
    // Refuses zero or oversized sides and any pixel form other than the two that pixelFile writes.
    if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return QImage();
    const qint64 bytes = qint64(h.width) * h.height * 4;
    // The file must be exactly header plus pixels, so both truncated and overlong files are
    // refused.
    if (file.size() != qint64(sizeof h) + bytes) return QImage();
    auto* memory = new PixelMemory;
    memory->bytes = std::size_t(bytes);
#ifdef MAP_POPULATE
    // MAP_POPULATE has the kernel supply all pages at once. MAP_FAILED is turned into null so that
    // one check covers both allocators.
    memory->data = mmap(nullptr, memory->bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory->data == MAP_FAILED) memory->data = nullptr;
#else
    memory->data = std::malloc(memory->bytes);
#endif
    if (!memory->data) {
        delete memory;
        return QImage();
    }
    // A short read frees the memory through the same release used by the image.
    if (file.read(static_cast<char*>(memory->data), bytes) != bytes) {
        PixelMemory::release(memory);
        return QImage();
    }
    // The QImage takes ownership: release runs when its data is freed, and the rows are tightly
    // packed at width*4 bytes.
    return QImage(static_cast<uchar*>(memory->data), int(h.width), int(h.height), int(h.width) * 4, format,
                  &PixelMemory::release, memory);
}

// The entry pointer converts to bool: true when the catalogue has the name under that holder.
bool Artwork::has(const QString& holder, const QString& name) { return catalogue().find(holder, name); }
QStringList Artwork::names(const QString& holder) { return catalogue().names(holder); }
QStringList Artwork::holders() { return catalogue().holders(); }
