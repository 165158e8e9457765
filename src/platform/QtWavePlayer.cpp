#include "QtWavePlayer.h"
#include "ProcessEnd.h"
#include "WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <utility>

namespace {
std::atomic<int> sinksMade{0}, sinksAlive{0}, outputsAlive{0}, threadsLeft{0}, unheard{0};

// Qt's sound system makes static objects of its own as it is first used
// (the device list, then the first stream started, stopped and let go), and
// they live until the static destructors. An exit() from anywhere must end
// the process before they go, while this thread or the sound system's own
// may still be at work: each first step guards it once more.
enum class FirstUse { Devices, Start, Stop, Delete };
void soundSystemUsed(FirstUse step) {
    static std::atomic<bool> guarded[4] = {};
    if (!guarded[int(step)].exchange(true)) endProcessOnExit();
}
}

// The sound thread's side: one sound at a time, from memory.
//
// Qt's sound sink runs the thread's events inside its own destructor
// (PulseAudio's does). So a sink is never a child of this object (whose own
// destruction would run them on half an object) and never goes by
// deleteLater(): a deletion still posted for a sink would be delivered
// inside its own destructor, or inside another's, and delete it a second
// time. This object owns its stopped sinks outright and deletes them itself,
// from a call of its own posted after the stop, never inside the call that
// stopped them. The shut-down deletes the rest at once: it runs as the
// thread ends, when the thread may deliver no event any more (the
// application object may be gone), and leaves nothing started and nothing
// undeleted.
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

    // In the sound thread as it ends, past its last event: lets the sound
    // go. Whatever the sinks' destructors deliver meanwhile does nothing.
    void shutDown() {
        closing_ = true;
        stop();
        deleteStopped();
    }

private:
    void takeRequest() {
        wakePosted_.store(false);
        if (closing_) return;
        std::unique_ptr<WaveSound> next(pending_.exchange(nullptr));
        if (!next) return;
        stop();
        if (next->isValid()) start(std::move(*next));
    }

    void start(WaveSound sound) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        soundSystemUsed(FirstUse::Devices);
        if (device.isNull()) {   // no sound device: silence
            ++unheard;
            return;
        }
        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        switch (sound.sample) {
        case WaveSound::Sample::UInt8: format.setSampleFormat(QAudioFormat::UInt8); break;
        case WaveSound::Sample::Int16: format.setSampleFormat(QAudioFormat::Int16); break;
        case WaveSound::Sample::Int32: format.setSampleFormat(QAudioFormat::Int32); break;
        case WaveSound::Sample::Float: format.setSampleFormat(QAudioFormat::Float); break;
        }
        auto* sink = new QAudioSink(device, format);
        ++sinksAlive;
        connect(sink, &QObject::destroyed, [] { --sinksAlive; });
        auto* source = new QBuffer(sink);
        source->setData(sound.frames);
        source->open(QIODevice::ReadOnly);
        sink_ = sink;
        const quint64 which = ++sounds_;
        const qint64 bytesPerSecond = qint64(sound.sampleRate) * sound.bytesPerFrame();
        connect(sink, &QAudioSink::stateChanged, this, [this, sink, which, bytesPerSecond](QAudio::State state) {
            if (state == QAudio::IdleState) {
                // All handed over. What the sound system still holds plays
                // out before the stream is given back; stopping at once
                // would cut the sound's end.
                const qint64 heldMs = sink->bufferSize() * 1000 / bytesPerSecond;
                QTimer::singleShot(heldMs + 250, this, [this, which] {
                    if (which == sounds_) stop();
                });
            } else if (state == QAudio::StoppedState) {
                // The device went away or refused the format; later, as
                // the sink may be inside its own start().
                QMetaObject::invokeMethod(this, [this, which] {
                    if (which == sounds_) stop();
                }, Qt::QueuedConnection);
            }
        });
        sink->start(source);
        soundSystemUsed(FirstUse::Start);
        ++sinksMade;
    }

    // Stops the sound; its sink is deleted by a later call of this object's.
    void stop() {
        if (!sink_) return;
        QAudioSink* sink = std::exchange(sink_, nullptr);
        ++sounds_;
        sink->disconnect(this);
        sink->stop();
        soundSystemUsed(FirstUse::Stop);
        stopped_.append(sink);
        if (!closing_ && !deletePosted_) {
            deletePosted_ = true;
            QMetaObject::invokeMethod(this, &SoundOutput::deleteStopped, Qt::QueuedConnection);
        }
    }

    // A sink's destructor may run this thread's events: a request, a sound
    // that ends, this very call. Each sink leaves the list before it is
    // deleted, and a call that comes in meanwhile leaves the list to the one
    // at work, which goes on until it is empty.
    void deleteStopped() {
        deletePosted_ = false;
        if (deleting_) return;
        deleting_ = true;
        while (!stopped_.isEmpty()) {
            delete stopped_.takeLast();
            soundSystemUsed(FirstUse::Delete);
        }
        deleting_ = false;
    }

    QAudioSink* sink_ = nullptr;
    quint64 sounds_ = 0;   // counts starts and stops: what a late signal belongs to
    bool closing_ = false;
    QList<QAudioSink*> stopped_;   // stopped, owned here until deleted
    bool deletePosted_ = false;
    bool deleting_ = false;
    std::atomic<WaveSound*> pending_{nullptr};
    std::atomic<bool> wakePosted_{false};
};

QtWavePlayer::QtWavePlayer() : thread_(new QThread), output_(new SoundOutput) {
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

QtWavePlayer::~QtWavePlayer() {
    output_->request({});   // nothing that was asked for starts now
    // Ending the thread's loop needs no event delivered to it: the sound
    // thread leaves its loop, lets its stream go and ends at once, unless
    // the sound system itself is stuck. Only then is it left to end on its
    // own (the thread cannot be destroyed while it runs): the program goes on.
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(5000))) delete thread_;
    else ++threadsLeft;
}

QtWavePlayer::Census QtWavePlayer::census() {
    return {sinksMade.load(), sinksAlive.load(), outputsAlive.load(), threadsLeft.load(), unheard.load()};
}

void QtWavePlayer::play(const QString& path) {
    // A file that cannot be read or is no wave file still stops the sound before.
    output_->request(WaveFile::read(path));
}

void QtWavePlayer::close() { output_->request({}); }

#include "QtWavePlayer.moc"
