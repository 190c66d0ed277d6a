/*
 * Opens an OpenAL device, for speakers or for loopback, and makes voices on it. The constructor
 * makes its context current, and the calls in Voice act on whichever context is current, so the
 * device has to be there before and after them. Short clips share one decoded buffer each, held
 * here until the device goes; longer ones get a decoder of their own.
 */
#include "engine/audio/device/audio_device.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/device/voice.h"
#include "engine/base/check.h"
#include "engine/base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Quillo {
namespace {

// A clip of exactly this length is still decoded whole: 705,600 bytes for 16-bit stereo at 44,100
// Hz.
constexpr float kLongestUnstreamed = 4;  ///< Seconds.

/// On a machine without a sound card, the system's libraries would print a page of complaints of their own.
ALCdevice* OpenDefaultDeviceQuietly()
{
    // The descriptor itself is redirected, for the whole process, so what other threads write to
    // it meanwhile is lost too.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

}  // namespace

// Owns both handles. Either may be null, so a half-opened connection also cleans up after itself.
struct AudioDevice::Connection {
    Connection(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr)
    {
    }

    ~Connection()
    {
        if (context) {
            // OpenAL does not destroy a context that is current, nor close a device that still has
            // contexts.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers()
{
    // The limiter keeps a pile of simultaneous effects from clipping.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto connection = std::make_unique<Connection>(OpenDefaultDeviceQuietly(), attributes);
    // The context is null when the device is too, so one test covers both failures.
    if (!connection->context) {
        Log::Warning("No sound device could be opened; the game will be silent");
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    // clang-format off
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, kLoopbackRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    auto connection = std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!connection->context)
        throw FatalError("OpenAL has no loopback device");
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : m_connection(std::move(connection))
{
    alcMakeContextCurrent(m_connection->context);
    // Sources work out their own roll-off, since they blend it with flat sound.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice()
{
    // This runs before m_connection is destroyed, while the context still exists. A buffer still
    // attached to a source could not be deleted.
    for (const auto& [clip, buffer] : m_buffers)
        alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Voice> AudioDevice::MakeVoice(const AudioClip& clip, float fromSeconds)
{
    if (clip.Length() > kLongestUnstreamed)
        return std::make_unique<Voice>(Decoder(clip.Name()), fromSeconds);

    // A new entry starts at 0, which OpenAL never gives as a buffer's name. The key is the clip's
    // address, so the clip must stay where it is.
    unsigned& buffer = m_buffers[&clip];
    if (buffer == 0) {
        // If this throws, the entry stays 0 and the next request tries again.
        Decoder decoder(clip.Name());
        alGenBuffers(1, &buffer);
        Voice::Fill(buffer, decoder, decoder.Frames(), false);
    }
    return std::make_unique<Voice>(buffer, fromSeconds);
}

void AudioDevice::SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_connection->device); }

std::vector<Vec2> AudioDevice::Render(int frames)
{
    // One Vec2 takes one frame of the two-channel float format asked for in OpenLoopback(); 735
    // frames are a sixtieth of a second.
    std::vector<Vec2> mixed(frames);
    alcRenderSamplesSOFT(m_connection->device, mixed.data(), frames);
    return mixed;
}

}  // namespace Quillo
