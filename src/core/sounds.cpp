#include "sounds.h"
#include "SharedState.h"
#include "platform/Services.h"
#include "platform/SoundPlayer.h"

sounds::sounds() { setWindowTitle(QStringLiteral("sounds")); }

void sounds::Playtune(int n) {
    // Entries 0 and 10 of the table are empty and anything further is out of
    // its bounds: such a number is no sound at all.
    if (n < 1 || n > 9) return;
    playFile(S.Soundname[n]);
}

void sounds::Playclick() { playFile(S.Soundfile); }

void sounds::playFile(const QString& name) {
    if (name.isEmpty()) return;
    const auto& player = services().sound;
    if (!player) return;
    // A new sound closes the one before it; a file that cannot be played goes unheard.
    player->close();
    player->play(S.Datadir + name);
}
