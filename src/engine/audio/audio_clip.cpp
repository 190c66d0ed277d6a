/*
 * Hands out one shared clip per name, made on first request and kept in a map whose nodes do not
 * move, so references stay valid.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/device/decoder.h"
#include "engine/base/assets.h"
#include "engine/base/check.h"
#include "engine/base/data.h"

#include <map>

namespace Quillo {

const AudioClip& AudioClip::Named(std::string_view name)
{
    static std::map<std::string, AudioClip, std::less<>> clips;
    if (const auto found = clips.find(name); found != clips.end())
        return found->second;
    if (!Assets::Exists(Decoder::AssetOf(name)))
        throw FatalError(Decoder::AssetOf(name) + ": no such sound");
    return clips.emplace(name, AudioClip(name)).first->second;
}

float AudioClip::Length() const
{
    // The decoder is opened only when a length is first asked for, and the answer is kept.
    if (!m_length)
        m_length = Decoder(m_name).Length();
    return *m_length;
}

void FromData(const Data& data, const AudioClip*& clip)
{
    const auto name = data.As<std::string>();
    // Checked before Named(), so that the error is reported through the data that holds the name.
    if (!Assets::Exists(Decoder::AssetOf(name)))
        data.Reject("the name of a recipe or a score");
    clip = &AudioClip::Named(name);
}

}  // namespace Quillo
