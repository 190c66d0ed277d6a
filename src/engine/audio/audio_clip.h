#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillo {

class Data;

/// A baked effect or piece of music. Clips last as long as the process, so plain pointers to them may be kept.
/// A clip holds no samples: a device decodes what it plays.
class AudioClip {
public:
    /// By the name of its recipe or score: "motor". An unknown name is a FatalError.
    static const AudioClip& Named(std::string_view name);

    const std::string& Name() const { return m_name; }
    /// Seconds.
    float Length() const;

private:
    explicit AudioClip(std::string_view name) : m_name(name) {}

    std::string m_name;
    mutable std::optional<float> m_length;
};

/// A clip's name.
void FromData(const Data& data, const AudioClip*& clip);

}  // namespace Quillo
