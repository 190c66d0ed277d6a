#pragma once

#include "engine/base/math.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillo {

class AudioClip;
class Voice;

/// Where sound goes. One is open at a time, and it must outlive its voices.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null, after one warning, when the machine has nothing to play on.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when Render() asks.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// Effects are decoded at their first use and kept; music is streamed.
    std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, float fromSeconds);
    void SetPaused(bool paused);

    /// The next frames of a loopback device, x left and y right.
    std::vector<Vec2> Render(int frames);

private:
    struct Connection;

    explicit AudioDevice(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> m_connection;
    std::unordered_map<const AudioClip*, unsigned> m_buffers;
};

}  // namespace Quillo
