// The sound player's wave reader over arbitrary bytes: it must never read
// past them, and what it takes for a sound must be whole frames of them.
#include "platform/WaveFile.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const WaveSound sound = WaveFile::parse(bytes);
    if (!sound.isValid()) return 0;
    if (sound.frames.size() % sound.bytesPerFrame() != 0 || sound.frames.size() > bytes.size() ||
        !bytes.contains(QByteArrayView(sound.frames)))
        std::abort();
    return 0;
}
