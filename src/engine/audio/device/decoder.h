#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace Quillo {

/// Reads a clip's Ogg Vorbis file piece by piece.
class Decoder {
public:
    static std::string AssetOf(std::string_view clipName);

    /// A damaged file is a FatalError.
    explicit Decoder(std::string_view clipName);

    int Channels() const { return m_channels; }
    int Rate() const { return m_rate; }
    int Frames() const { return m_frames; }
    float Length() const { return float(m_frames) / float(m_rate); }

    void Seek(float seconds);
    /// Interleaved samples. Fewer than asked for at the end, unless it loops.
    std::vector<int16_t> Read(int frames, bool loop);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_file;
    int m_channels = 0;
    int m_rate = 0;
    int m_frames = 0;
};

}  // namespace Quillo
