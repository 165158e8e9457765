// Plays the bundled sounds through the real wave player as the screens do,
// for a long time: a click or a tune that the next one cuts 30 to 200 ms
// later, the click, click, tune of a sentence review, now and then a sound
// played to its end or stopped. A crash inside the sound system shows as
// this process dying by a signal; scripts/soak-sounds.sh runs several at
// once, again and again, under a sound server, and counts them.
//
//   soak_sounds [sounds] [data folder] [seed]
//
// Prints the sounds asked for and what the player's census saw. Not a test.
#include "platform/ProcessEnd.h"
#include "platform/WavePlayer.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <unistd.h>

int main(int argc, char** argv) {
    const int sounds = argc > 1 ? std::atoi(argv[1]) : 500;
    const QString dir = QString::fromLocal8Bit(argc > 2 ? argv[2] : BENCH_DATA_DIR) + "/";
    const unsigned seed = argc > 3 ? unsigned(std::atoi(argv[3])) : unsigned(::getpid());
    int code = 0;
    {
        QCoreApplication app(argc, argv);
        const QStringList clicks = {"start.wav", "oopshort.wav"};
        const QStringList tunes = {"fanfare1.wav", "happychime.wav", "chimes.wav", "chord.wav", "ohdear.wav"};
        std::mt19937 random(seed);
        const auto pick = [&](const QStringList& from) { return dir + from[int(random() % from.size())]; };
        const auto between = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };
        WavePlayer player;
        int asked = 0;
        while (asked < sounds) {
            const int kind = between(0, 99);
            if (kind < 60) {   // an answer marked: a click or a tune, soon cut by the next
                player.play(pick(random() % 2 ? clicks : tunes));
                ++asked;
                QThread::msleep(unsigned(between(30, 200)));
            } else if (kind < 85) {   // a sentence review: click, click, tune
                player.play(pick(clicks));
                QThread::msleep(unsigned(between(30, 120)));
                player.play(pick(clicks));
                QThread::msleep(unsigned(between(30, 120)));
                player.play(pick(tunes));
                asked += 3;
                QThread::msleep(unsigned(between(30, 200)));
            } else if (kind < 95) {   // a sound heard to its end
                player.play(dir + "start.wav");
                ++asked;
                QThread::msleep(unsigned(between(150, 400)));
            } else {   // a screen closed under a sound
                player.play(pick(tunes));
                ++asked;
                QThread::msleep(unsigned(between(30, 200)));
                player.close();
            }
        }
        const WavePlayer::Census c = WavePlayer::census();
        std::printf("asked %d started %d ended %d cut %d lost %d unheard %d refused %d\n", asked, c.started,
                    c.ended, c.cut, c.lost, c.unheard, c.refused);
    }
    endProcess(code);
}
