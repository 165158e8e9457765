#include "WavePlayer.h"
#include "ProcessEnd.h"
#include "WaveFile.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QtEndian>

#include <canberra.h>
#include <cerrno>
#include <cmath>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

namespace {
std::atomic<int> connections{0}, refused{0}, connectionsAlive{0}, started{0}, ended{0}, cut{0}, lost{0},
    unheard{0}, outputsAlive{0}, threadsLeft{0};

// The sound library loads its driver and the sound server's client library
// as it first connects, and those make static objects of their own that
// live until the static destructors. An exit() from anywhere must end the
// process before they go, while this thread or the client library's own may
// still be at work: each first step guards it once more.
enum class FirstUse { Connect, Play };
void soundSystemUsed(FirstUse step) {
    static std::atomic<bool> guarded[2] = {};
    if (!guarded[int(step)].exchange(true)) endProcessOnExit();
}

// The sound library loads its driver through a module loader whose state is
// shared by the whole process and has no lock of its own: two players that
// connect or disconnect at once (each on its own thread) would load and let
// go of the driver together. Contexts are made, opened and destroyed one at
// a time; playing and stopping keep to each context's own lock.
std::mutex& contextLifeLock() {
    static auto* const lock = new std::mutex;   // never destroyed: no static destructor
    return *lock;
}

// Called by the sound library, on the sound server's client thread or on
// ours (a cancel, the connection closed), once for every sound started.
void soundFinished(ca_context*, uint32_t, int error, void*) {
    if (error == CA_SUCCESS) ++ended;
    else if (error == CA_ERROR_CANCELED || error == CA_ERROR_DESTROYED) ++cut;
    else ++lost;
}

// The sound as a file in memory, which the sound library opens by its path
// under /proc (its own open of it lives on once ours is closed); -1 if none
// could be made.
int soundInMemory(const QByteArray& bytes) {
    const int fd = ::memfd_create("sound", MFD_CLOEXEC);
    if (fd < 0) return -1;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        done += n;
    }
    return fd;
}
}   // namespace

QByteArray WavePlayer::plainWave(const WaveSound& sound) {
    const bool eightBit = sound.sample == WaveSound::Sample::UInt8;
    const int inBytes = sound.bytesPerFrame() / sound.channels;
    const qsizetype samples = sound.frames.size() / inBytes;
    const int outBytes = eightBit ? 1 : 2;
    QByteArray data;
    if (sound.sample == WaveSound::Sample::UInt8 || sound.sample == WaveSound::Sample::Int16) {
        data = sound.frames;
    } else {
        data.resize(samples * 2);
        const char* in = sound.frames.constData();
        for (qsizetype k = 0; k < samples; ++k, in += 4) {
            qint16 v;
            if (sound.sample == WaveSound::Sample::Int32) {
                v = qint16(qFromLittleEndian<qint32>(in) >> 16);
            } else {
                const float f = qFromLittleEndian<float>(in);
                // NaN and anything past full scale are held at its edges.
                const float held = std::isnan(f) ? 0.0f : std::fmax(-1.0f, std::fmin(1.0f, f));
                v = qint16(std::lround(held * 32767.0f));
            }
            qToLittleEndian<qint16>(v, data.data() + k * 2);
        }
    }
    QByteArray w("RIFF");
    const auto u32 = [&w](quint32 v) { w.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); };
    const auto u16 = [&w](quint16 v) { w.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); };
    const quint16 align = quint16(sound.channels * outBytes);
    u32(quint32(36 + data.size()));
    w.append("WAVEfmt ");
    u32(16);
    u16(1);   // plain PCM
    u16(quint16(sound.channels));
    u32(quint32(sound.sampleRate));
    u32(quint32(sound.sampleRate) * align);
    u16(align);
    u16(quint16(outBytes * 8));
    w.append("data");
    u32(quint32(data.size()));
    w.append(data);
    return w;
}

// The sound thread's side: one sound at a time, over one connection to the
// sound server, made when a sound first needs it and made anew when the
// server has gone (a desktop's sound restarted).
class SoundOutput : public QObject {
    Q_OBJECT
public:
    SoundOutput() { ++outputsAlive; }
    ~SoundOutput() override {
        delete pending_.exchange(nullptr);
        --outputsAlive;
    }

    // Any thread: the latest request replaces one not yet taken (an invalid
    // sound only stops), and the thread is woken once for however many.
    void request(WaveSound sound) {
        delete pending_.exchange(new WaveSound(std::move(sound)));
        if (!wakePosted_.exchange(true))
            QMetaObject::invokeMethod(this, &SoundOutput::takeRequest, Qt::QueuedConnection);
    }

    // In the sound thread as it ends, past its last event: stops the sound
    // and closes the connection, which ends the client library's thread.
    void shutDown() {
        closing_ = true;
        stop();
        disconnectServer();
    }

private:
    void takeRequest() {
        wakePosted_.store(false);
        if (closing_) return;
        std::unique_ptr<WaveSound> next(pending_.exchange(nullptr));
        if (!next) return;
        stop();
        if (next->isValid()) start(*next);
    }

    void start(const WaveSound& sound) {
        const int fd = soundInMemory(WavePlayer::plainWave(sound));
        if (fd < 0) {
            ++unheard;
            return;
        }
        const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
        // A connection made before may have lost its server meanwhile: the
        // sound is tried once more on a new one.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const bool fresh = !context_;
            if (!context_ && !connectServer()) break;
            const uint32_t id = ++lastId_;
            ca_proplist* props = nullptr;
            int result = ca_proplist_create(&props);
            if (result == CA_SUCCESS) {
                ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, path.constData());
                // Streamed, never kept in the server's sample cache.
                ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
                result = ca_context_play_full(context_, id, props, soundFinished, nullptr);
                ca_proplist_destroy(props);
            }
            if (result == CA_SUCCESS) {
                soundSystemUsed(FirstUse::Play);
                playing_ = id;
                ++started;
                ::close(fd);
                return;
            }
            disconnectServer();
            if (fresh) break;
        }
        ::close(fd);
        ++unheard;
    }

    bool connectServer() {
        const std::lock_guard life(contextLifeLock());
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS) return false;
        // The desktop's sound server alone: never a sound card of its own.
        ca_context_set_driver(context, "pulse");
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Exam Trainer", CA_PROP_APPLICATION_ID,
                                "examtrainer", nullptr);
        const int result = ca_context_open(context);
        soundSystemUsed(FirstUse::Connect);
        if (result != CA_SUCCESS) {
            ca_context_destroy(context);
            ++refused;
            return false;
        }
        ++connections;
        ++connectionsAlive;
        context_ = context;
        return true;
    }

    void disconnectServer() {
        if (!context_) return;
        // What still plays is cut, and the client library's thread ends.
        {
            const std::lock_guard life(contextLifeLock());
            ca_context_destroy(std::exchange(context_, nullptr));
        }
        playing_ = 0;
        --connectionsAlive;
    }

    // Stops the sound that plays, if any (one that has ended is no longer known).
    void stop() {
        if (!playing_ || !context_) return;
        ca_context_cancel(context_, std::exchange(playing_, 0));
    }

    ca_context* context_ = nullptr;
    uint32_t lastId_ = 0;
    uint32_t playing_ = 0;   // the id of the sound last started, 0 once stopped
    bool closing_ = false;
    std::atomic<WaveSound*> pending_{nullptr};
    std::atomic<bool> wakePosted_{false};
};

WavePlayer::WavePlayer() : thread_(new QThread), output_(new SoundOutput) {
    thread_->setObjectName(QStringLiteral("sound"));
    output_->moveToThread(thread_);
    // As the sound thread ends, in that thread and called directly: no event
    // is needed, so this holds also once the application object is gone
    // (which delivers events no more, a deferred deletion neither).
    QObject::connect(thread_, &QThread::finished, thread_, [output = output_] {
        output->shutDown();
        delete output;
    }, Qt::DirectConnection);
    thread_->start();
}

WavePlayer::~WavePlayer() {
    output_->request({});   // nothing that was asked for starts now
    // Ending the thread's loop needs no event delivered to it: the sound
    // thread leaves its loop, closes its connection and ends at once, unless
    // the sound server holds it up (a stream or a connection that it never
    // answers). Only then is it left to end on its own (the thread cannot be
    // destroyed while it runs): the program goes on.
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(5000))) delete thread_;
    else ++threadsLeft;
}

WavePlayer::Census WavePlayer::census() {
    return {connections.load(), refused.load(), connectionsAlive.load(), started.load(), ended.load(),
            cut.load(),         lost.load(),    unheard.load(),          outputsAlive.load(), threadsLeft.load()};
}

void WavePlayer::play(const QString& path) {
    // A file that cannot be read or is no wave file still stops the sound before.
    output_->request(WaveFile::read(path));
}

void WavePlayer::close() { output_->request({}); }

#include "WavePlayer.moc"
