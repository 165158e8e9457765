#pragma once
#include <QString>
#include <QStringList>
// Wave-audio player: plays one ".wav" by full path, closing what played before.
// A missing or broken file plays nothing and raises nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
    virtual void close() = 0;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    void close() override { ++closes; }
    QStringList played;
    int closes = 0;
};
