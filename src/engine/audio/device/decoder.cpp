/*
 * Opens a clip's file through stb_vorbis and hands out 16-bit samples from a position that Seek()
 * and Read() share. Each Read() goes on where the last one ended, which lets a stream be decoded
 * in chunks.
 */
#include "engine/audio/device/decoder.h"

#include "engine/base/assets.h"
#include "engine/base/check.h"

#include <fmt/format.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>

namespace Quillo {

std::string Decoder::AssetOf(std::string_view clipName) { return fmt::format("sounds/{}.ogg", clipName); }

Decoder::Decoder(std::string_view clipName)
    : m_file(stb_vorbis_open_filename((Assets::Folder() / AssetOf(clipName)).c_str(), nullptr, nullptr),
             stb_vorbis_close)
{
    if (m_file) {
        const stb_vorbis_info info = stb_vorbis_get_info(m_file.get());
        m_channels = info.channels;
        m_rate = int(info.sample_rate);
        m_frames = int(stb_vorbis_stream_length_in_samples(m_file.get()));
    }
    // A file that did not open leaves m_frames at 0 and fails here too. Seek() relies on there
    // being at least one frame.
    if (m_frames <= 0 || m_channels > 2)
        throw FatalError(AssetOf(clipName) + ": expected mono or stereo Ogg Vorbis");
}

void Decoder::Seek(float seconds)
{
    // With 88,200 frames at 44,100 Hz, 3 s would be frame 132,300 and becomes 88,199, the last.
    stb_vorbis_seek(m_file.get(), unsigned(std::clamp(int(seconds * float(m_rate)), 0, m_frames - 1)));
}

std::vector<int16_t> Decoder::Read(int frames, bool loop)
{
    std::vector<int16_t> samples(size_t(frames) * m_channels);
    size_t filled = 0;
    const auto fill = [&] {
        const int read = stb_vorbis_get_samples_short_interleaved(m_file.get(), m_channels, samples.data() + filled,
                                                                  int(samples.size() - filled));
        // The library returns frames per channel, while `filled` counts single samples.
        filled += size_t(read) * m_channels;
        return read > 0;
    };

    fill();
    while (loop && filled < samples.size()) {
        stb_vorbis_seek_start(m_file.get());
        // Without this, a file that yields nothing even from its start would loop forever.
        if (!fill())
            break;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace Quillo
