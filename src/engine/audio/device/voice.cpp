/*
 * Drives one OpenAL source, fed either by a whole buffer that the device owns or by a ring of
 * chunks that the voice owns and refills. Update() does all the regular work: it sets the mix,
 * feeds the stream and, the first time, starts the source.
 */
#include "engine/audio/device/voice.h"

#include "engine/base/math.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Quillo {
namespace {

// A chunk at 44,100 Hz is 11,025 frames, so the ring of eight holds about two seconds.
constexpr int kChunksPerSecond = 4;
/// The ring fills over several frames, so that starting a tune makes none of them late.
constexpr int kChunksPerUpdate = 2;
constexpr float kMaxGain = 10;
constexpr float kSpeakerAngle = Radians(30);

}  // namespace

Voice::Voice()
{
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The cap is 1 by default, which would cut off louder mixes.
    alSourcef(m_source, AL_MAX_GAIN, kMaxGain);
}

Voice::Voice(unsigned buffer, float fromSeconds) : Voice()
{
    alSourcei(m_source, AL_BUFFER, ALint(buffer));
    alSourcef(m_source, AL_SEC_OFFSET, fromSeconds);
}

Voice::Voice(Decoder stream, float fromSeconds) : Voice()
{
    m_stream = std::move(stream);
    m_stream->Seek(fromSeconds);
    alGenBuffers(ALsizei(m_chunks.size()), m_chunks.data());
}

Voice::~Voice()
{
    // The source goes first, since buffers still queued on it cannot be deleted.
    alDeleteSources(1, &m_source);
    if (m_stream)
        alDeleteBuffers(ALsizei(m_chunks.size()), m_chunks.data());
}

void Voice::Update(const VoiceMix& mix)
{
    alSourcef(m_source, AL_GAIN, mix.gain);
    alSourcef(m_source, AL_PITCH, mix.pitch);
    Pan(mix.pan);
    // A stream loops inside its decoder; AL_LOOPING would repeat the queued chunks instead.
    if (m_stream)
        Feed(mix.loop);
    else
        alSourcei(m_source, AL_LOOPING, mix.loop);

    // Playing comes last, so that the first sound already has its mix and a stream has chunks
    // queued.
    if (!std::exchange(m_hasStarted, true))
        alSourcePlay(m_source);
}

// A source not yet played is in its initial state, not stopped, and so does not count as starved.
bool Voice::HasStarved() const { return m_stream && !m_hasStreamEnded && Read(AL_SOURCE_STATE) == AL_STOPPED; }

bool Voice::Fill(unsigned buffer, Decoder& decoder, int frames, bool loop)
{
    const std::vector<int16_t> samples = decoder.Read(frames, loop);
    if (samples.empty())
        return false;
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), decoder.Rate());
    return true;
}

int Voice::Read(int property) const
{
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

void Voice::Pan(float pan)
{
    // A mono clip is placed on the arc between the speakers. A stereo one goes straight to them, unless it is panned.
    const float angle = pan * kSpeakerAngle;
    alSource3f(m_source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));

    // Angles grow to the left. Pan 0 gives 30 and -30 degrees, 0.5 gives 0 and -30, and 1 puts
    // both at -30.
    const float half = kSpeakerAngle * (1 - std::abs(pan));
    const ALfloat channelAngles[] = {half - angle, -half - angle};
    alSourcefv(m_source, AL_STEREO_ANGLES, channelAngles);
    alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, m_stream && m_stream->Channels() == 2 && pan == 0);
}

void Voice::Feed(bool loop)
{
    for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(m_source, 1, &chunk);
    }

    // With eight queued and three played, room is 3; two are filled now and the third at a later
    // update.
    const int room = int(m_chunks.size()) - Read(AL_BUFFERS_QUEUED);
    for (int i = 0; i < std::min(room, kChunksPerUpdate); ++i) {
        const ALuint chunk = m_chunks[m_nextChunk];
        // After the end this is tried again at each update with room, so turning the loop on
        // revives the stream.
        m_hasStreamEnded = !Fill(chunk, *m_stream, m_stream->Rate() / kChunksPerSecond, loop);
        if (m_hasStreamEnded)
            return;
        alSourceQueueBuffers(m_source, 1, &chunk);
        m_nextChunk = (m_nextChunk + 1) % m_chunks.size();
    }
}

}  // namespace Quillo
