#include "QtWavePlayer.h"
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

// The sound thread's side: one sound at a time, from memory.
class SoundOutput : public QObject {
    Q_OBJECT
public:
    ~SoundOutput() override { delete pending_.exchange(nullptr); }

    // Any thread: the latest request replaces one not yet taken (an invalid
    // sound only stops), and the thread is woken once for however many.
    void request(WaveSound sound) {
        delete pending_.exchange(new WaveSound(std::move(sound)));
        if (!wakePosted_.exchange(true))
            QMetaObject::invokeMethod(this, &SoundOutput::takeRequest, Qt::QueuedConnection);
    }

private:
    void takeRequest() {
        wakePosted_.store(false);
        std::unique_ptr<WaveSound> next(pending_.exchange(nullptr));
        if (!next) return;
        stop();
        if (next->isValid()) start(std::move(*next));
    }

    void start(WaveSound sound) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;   // no sound device: silence
        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        switch (sound.sample) {
        case WaveSound::Sample::UInt8: format.setSampleFormat(QAudioFormat::UInt8); break;
        case WaveSound::Sample::Int16: format.setSampleFormat(QAudioFormat::Int16); break;
        case WaveSound::Sample::Int32: format.setSampleFormat(QAudioFormat::Int32); break;
        case WaveSound::Sample::Float: format.setSampleFormat(QAudioFormat::Float); break;
        }
        sink_ = new QAudioSink(device, format, this);
        auto* source = new QBuffer(sink_);
        source->setData(sound.frames);
        source->open(QIODevice::ReadOnly);
        QAudioSink* sink = sink_;
        const qint64 bytesPerSecond = qint64(sound.sampleRate) * sound.bytesPerFrame();
        connect(sink, &QAudioSink::stateChanged, this, [this, sink, bytesPerSecond](QAudio::State state) {
            if (sink != sink_) return;
            if (state == QAudio::IdleState) {
                // All handed over. What the sound system still holds plays
                // out before the stream is given back; stopping at once
                // would cut the sound's end.
                const qint64 heldMs = sink->bufferSize() * 1000 / bytesPerSecond;
                QTimer::singleShot(heldMs + 250, sink, [this, sink] {
                    if (sink == sink_) stop();
                });
            } else if (state == QAudio::StoppedState) {
                stop();   // the device went away or refused the format
            }
        });
        sink->start(source);
    }

    void stop() {
        if (!sink_) return;
        QAudioSink* sink = sink_;
        sink_ = nullptr;
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();   // it may be inside one of its own signals
    }

    QAudioSink* sink_ = nullptr;
    std::atomic<WaveSound*> pending_{nullptr};
    std::atomic<bool> wakePosted_{false};
};

QtWavePlayer::QtWavePlayer() : thread_(new QThread), output_(new SoundOutput) {
    thread_->setObjectName(QStringLiteral("sound"));
    output_->moveToThread(thread_);
    // Deleted in the sound thread as it ends, with whatever plays.
    QObject::connect(thread_, &QThread::finished, output_, &QObject::deleteLater);
    thread_->start();
}

QtWavePlayer::~QtWavePlayer() {
    output_->request({});   // nothing that was asked for starts now
    thread_->quit();
    // The sound thread lets its stream go and ends at once, unless the sound
    // system itself is stuck. Only then is it left to end on its own (the
    // thread cannot be destroyed while it runs): the program goes on.
    if (thread_->wait(QDeadlineTimer(5000))) delete thread_;
}

void QtWavePlayer::play(const QString& path) {
    // A file that cannot be read or is no wave file still stops the sound before.
    output_->request(WaveFile::read(path));
}

void QtWavePlayer::close() { output_->request({}); }

#include "QtWavePlayer.moc"
