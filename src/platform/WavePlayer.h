#pragma once
#include "SoundPlayer.h"

#include <QByteArray>

class QThread;
class SoundOutput;
struct WaveSound;

// Plays ".wav" files through the desktop's sound server, by its event-sound
// library (libcanberra). A new sound stops the one before; a missing or
// broken file plays nothing and reports nothing; with no sound server all is
// silent, and a server that comes back is met again by the next sound.
//
// The file is read and checked here, in the caller's thread, and only a
// sound that parsed goes on, as samples in memory, to a thread of the
// player's own that owns the connection to the sound server. Connecting and
// starting a stream wait on the server with no bound: all of that happens
// there. The caller only hands that thread the latest request and never
// waits on it; only the player's destructor does, for a few seconds at most.
class WavePlayer : public SoundPlayer {
public:
    WavePlayer();
    ~WavePlayer() override;
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    void play(const QString& path) override;
    void close() override;

    // The thread that talks to the sound server (tests hold it busy).
    QThread* soundThread() const { return thread_; }

    // What all players have done and not yet let go, for tests.
    struct Census {
        int connections = 0;       // connections to the sound server made
        int refused = 0;           // attempts to connect that found no server, or were refused
        int connectionsAlive = 0;  // connections not yet closed
        int started = 0;           // sounds whose stream the server opened
        int ended = 0;             // sounds played to their end
        int cut = 0;               // sounds stopped before their end by the player
        int lost = 0;              // sounds broken off by the sound system (the server gone)
        int unheard = 0;           // sounds that could not be started (no server, a refusal)
        int outputsAlive = 0;      // the sound threads' own objects not yet deleted
        int threadsLeft = 0;       // sound threads left running, held up in the sound system
    };
    static Census census();

    // The samples as a plain 8- or 16-bit PCM wave file, the form the sound
    // library reads (it plays no 32-bit or float samples).
    static QByteArray plainWave(const WaveSound& sound);

private:
    QThread* thread_;
    SoundOutput* output_;   // lives in thread_, deleted there when it ends
};
