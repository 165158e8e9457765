#pragma once
#include "SoundPlayer.h"

class QThread;
class SoundOutput;

// Plays ".wav" files. A new sound stops the one before; a missing or broken
// file plays nothing and reports nothing; with no sound device all is silent.
//
// The file is read and checked here, in the caller's thread, and only a
// sound that parsed goes on, as samples in memory, to a thread of the
// player's own that drives the sound system. Opening a stream waits on the
// sound server with no bound, and a sink runs events in its destructor: all
// of that happens there. The caller only hands that thread the latest
// request and never waits on it; only the player's destructor does, for a
// few seconds at most.
class QtWavePlayer : public SoundPlayer {
public:
    QtWavePlayer();
    ~QtWavePlayer() override;
    QtWavePlayer(const QtWavePlayer&) = delete;
    QtWavePlayer& operator=(const QtWavePlayer&) = delete;

    void play(const QString& path) override;
    void close() override;

    // The thread that drives the sound system (tests hold it busy).
    QThread* soundThread() const { return thread_; }

    // What all players have made and not yet let go, for tests: sound sinks
    // started, those not yet deleted, and sound outputs not yet deleted;
    // sound threads that a player had to leave running, held up inside the
    // sound system (with what they hold); and sounds that found no device.
    struct Census {
        int sinksMade = 0;
        int sinksAlive = 0;
        int outputsAlive = 0;
        int threadsLeft = 0;
        int unheard = 0;
    };
    static Census census();

private:
    QThread* thread_;
    SoundOutput* output_;   // lives in thread_, deleted there when it ends
};
