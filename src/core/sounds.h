#pragma once
// The hidden sound screen: owns the wave-audio player and plays the result
// and click sounds from the data folder. Never shown.
#include "Screen.h"

class sounds : public Screen {
    Q_OBJECT
public:
    sounds();
    // Plays Datadir & Soundname(n); n outside 1..9 names no sound and plays nothing.
    void Playtune(int n);
    // Plays Datadir & Soundfile (the click).
    void Playclick();

private:
    void playFile(const QString& name);
};
