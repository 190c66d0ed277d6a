#pragma once

#include "engine/platform/storage/files.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace Quillo {

/// Hands the replacement of whole files to a thread of its own, so that the game's frame never waits for the disk's
/// syncs. A file written again before its last bytes went out is written once, with the newest bytes. Reads see what
/// was handed over at once. A failure of a write shows in the result of the next `Write` or `Flush`.
///
///     DiskFiles disk{folder};
///     WriteBehind files{disk};
class WriteBehind final : public Files {
public:
    explicit WriteBehind(Files& disk);
    /// Writes out what is still waiting.
    ~WriteBehind() override;
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    bool Exists(std::string_view name) const override;
    FileContent Read(std::string_view name) const override;
    /// Returns once the bytes are handed over.
    FileResult Write(std::string_view name, std::string_view bytes) override;
    /// Waits for a write of that file under way, and is then done at once, as are the other changes.
    FileResult Append(std::string_view name, std::string_view bytes) override;
    FileResult Rename(std::string_view name, std::string_view newName) override;
    FileResult Remove(std::string_view name) override;
    FileResult Flush() override;

private:
    void WriteOut();
    /// The bytes that a file will hold once the writes handed over are done, if any are waiting.
    const std::string* Coming(std::string_view name) const;
    void WaitUntilWritten(std::unique_lock<std::mutex>& lock, std::string_view name);
    FileResult TakeFailures();

    Files& m_disk;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, std::string, std::less<>> m_waiting;  ///< The newest bytes of each file, by name.
    std::deque<std::string> m_order;                            ///< The waiting names, the oldest first.
    std::string m_writing;                                      ///< The name being written, if any.
    std::string m_writingBytes;
    std::string m_failures;
    bool m_isEnding = false;
    std::thread m_writer;  ///< Last, so that it starts once all else is made.
};

}  // namespace Quillo
