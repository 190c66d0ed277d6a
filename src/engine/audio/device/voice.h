#pragma once

#include "engine/audio/device/decoder.h"

#include <array>
#include <optional>

namespace Quillo {

/// How a source sounds to the listener at this moment.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  ///< -1 (left) to 1.
    bool loop = false;
};

/// One clip sounding on the device, for as long as this lives. It starts at its first Update().
class Voice {
public:
    /// Plays a buffer that holds the whole clip.
    Voice(unsigned buffer, float fromSeconds);
    /// Decodes as it goes.
    Voice(Decoder stream, float fromSeconds);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Update(const VoiceMix& mix);

    /// A stream that was not fed in time, and has lost its place.
    bool HasStarved() const;

    /// Decodes that many frames into an OpenAL buffer. False when none were left.
    static bool Fill(unsigned buffer, Decoder& decoder, int frames, bool loop);

private:
    Voice();

    int Read(int property) const;
    void Pan(float pan);
    void Feed(bool loop);

    unsigned m_source = 0;
    bool m_hasStarted = false;
    std::optional<Decoder> m_stream;
    std::array<unsigned, 8> m_chunks{};  ///< A ring of buffers.
    size_t m_nextChunk = 0;
    bool m_hasStreamEnded = false;
};

}  // namespace Quillo
