#pragma once

#include <string>
#include <string_view>

namespace Quillo {

/// How a change to a file went: true when it was made.
struct [[nodiscard]] FileResult {
    std::string error;  ///< Names the file and the cause; empty after a success.

    explicit operator bool() const { return error.empty(); }
};

struct FileContent {
    enum class Status {
        Read,
        Absent,
        Unreadable,  ///< It is there and may well be good, but the device would not give it.
    };

    Status status = Status::Absent;
    std::string bytes;
    std::string error;  ///< Why it is unreadable.
};

/// The persistent-data folder. Names are paths below it: "SavedData/SoundManager/sound.settings". Nothing throws.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(std::string_view name) const = 0;
    virtual FileContent Read(std::string_view name) const = 0;

    /// Replaces the file as a whole, making its folders. Whenever this fails or the process dies, the old file or
    /// the new one is left, never a part.
    virtual FileResult Write(std::string_view name, std::string_view bytes) = 0;

    /// For journals, whose last line may be lost.
    virtual FileResult Append(std::string_view name, std::string_view bytes) = 0;

    /// Replaces whatever has the new name.
    virtual FileResult Rename(std::string_view name, std::string_view newName) = 0;

    /// Removes a file, or a folder with all that it holds. An absent one is a success.
    virtual FileResult Remove(std::string_view name) = 0;

    /// Waits until every change handed over is on the device, where changes are made later than asked.
    virtual FileResult Flush() { return {}; }
};

}  // namespace Quillo
