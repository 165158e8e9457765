#pragma once
// Services of the core screens that other screens call.
#include <QString>

// sounds: plays Datadir & Soundname(n); n outside 1..9 plays nothing.
void Playtune(int n);
void Playclick();

// The minute clock of a test paper.
void Starttimer();
void Stoptimer();

// Sets Errortext, beeps (the error screen's own beep) and shows the error
// screen: modal when modal is true (needed while another modal screen is up).
void showError(const QString& text, bool modal = false);
