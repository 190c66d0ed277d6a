/*
 * Tests a file layer that accepts writes at once and passes them to a slower disk from another
 * thread. The disk here stops each write at a gate, so a test can hold the writer in the middle of
 * one, hand over more changes and then see what reaches the disk and in which order. All of the
 * disk's state is shared between the two threads under one mutex and one condition variable.
 */
#include "engine/platform/storage/write_behind.h"
#include "engine/platform/twins/memory_files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <thread>

namespace Quillo {
namespace {

/// A disk whose writes wait at a gate until it is opened, and which lists each write that got through.
class GatedFiles final : public Files {
public:
    // Tests also reach in here without the lock, which they may do only while no write is under
    // way.
    MemoryFiles m_memory;

    // The gate never closes again, so later writes pass without stopping.
    void Open()
    {
        const std::lock_guard lock(m_mutex);
        m_isOpen = true;
        m_changed.notify_all();
    }
    // Returns once a first write has arrived. The flag is never cleared, so this cannot be used to
    // wait for a second one.
    void WaitForAWriteAtTheGate()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_isWriteWaiting; });
    }
    std::vector<std::string> Writes()
    {
        const std::lock_guard lock(m_mutex);
        return m_writes;
    }

private:
    // Runs the change under the mutex and returns its result by value, so nothing that is handed
    // out refers to guarded state.
    auto Locked(const auto& change) const
    {
        const std::lock_guard lock(m_mutex);
        return change();
    }

public:
    bool Exists(std::string_view name) const override
    {
        return Locked([&] { return m_memory.Exists(name); });
    }
    FileContent Read(std::string_view name) const override
    {
        return Locked([&] { return m_memory.Read(name); });
    }
    FileResult Write(std::string_view name, std::string_view bytes) override
    {
        std::unique_lock lock(m_mutex);
        m_isWriteWaiting = true;
        // Test and writer wait on the same condition variable for different things, hence
        // notify_all here and in Open.
        m_changed.notify_all();
        // Waiting releases the mutex, so the disk can still be read while a write stands at the
        // gate.
        m_changed.wait(lock, [this] { return m_isOpen; });
        // Listed before the memory is asked, so a write that it refuses appears as well.
        m_writes.push_back(fmt::format("{}={}", name, bytes));
        return m_memory.Write(name, bytes);
    }
    FileResult Append(std::string_view name, std::string_view bytes) override
    {
        return Locked([&] { return m_memory.Append(name, bytes); });
    }
    FileResult Rename(std::string_view name, std::string_view newName) override
    {
        return Locked([&] { return m_memory.Rename(name, newName); });
    }
    FileResult Remove(std::string_view name) override
    {
        return Locked([&] { return m_memory.Remove(name); });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isOpen = false;
    bool m_isWriteWaiting = false;
    std::vector<std::string> m_writes;
};

class WriteBehindTest : public testing::Test {
protected:
    /// The writer holds "save=1" at the gate.
    void BeginAWrite()
    {
        // Succeeds although the disk has not taken the bytes: the result speaks for the handover.
        ASSERT_TRUE(m_files->Write("save", "1"));
        m_disk.WaitForAWriteAtTheGate();
    }

    // Must outlive the layer below, which still writes to it while ending. A test has to open the
    // gate before then, or the end would wait for ever.
    GatedFiles m_disk;
    std::optional<WriteBehind> m_files{std::in_place, m_disk};
};

TEST_F(WriteBehindTest, WritesThatComeDuringAWriteAreWrittenOnceWithTheNewestBytesAndReadAtOnce)
{
    BeginAWrite();
    EXPECT_EQ(m_files->Read("save").bytes, "1");
    for (const char* bytes : {"2", "3", "4"})
        EXPECT_TRUE(m_files->Write("save", bytes));
    EXPECT_TRUE(m_files->Write("settings", "a"));
    EXPECT_EQ(m_files->Read("save").bytes, "4");
    EXPECT_TRUE(m_files->Exists("settings"));
    // The layer already answers for a file that the disk has not seen.
    EXPECT_FALSE(m_disk.Exists("settings"));

    m_disk.Open();
    EXPECT_TRUE(m_files->Flush());
    // "2" and "3" never reach the disk, and "save" keeps its place before "settings".
    EXPECT_EQ(m_disk.Writes(), (std::vector<std::string>{"save=1", "save=4", "settings=a"}));
    EXPECT_EQ(m_files->Read("save").bytes, "4");
}

TEST_F(WriteBehindTest, EndingWritesOutWhatIsStillWaiting)
{
    BeginAWrite();
    EXPECT_TRUE(m_files->Write("save", "2"));
    m_disk.Open();
    m_files.reset();
    EXPECT_EQ(m_disk.Writes(), (std::vector<std::string>{"save=1", "save=2"}));
}

TEST_F(WriteBehindTest, AFailedWriteShowsInTheNextResultOnce)
{
    m_disk.m_memory.m_unwritable.insert("save");
    m_disk.Open();
    // The failure comes later on the writer's side, so it is the flush that carries it, and the
    // second flush is clear again.
    EXPECT_TRUE(m_files->Write("save", "1"));
    const FileResult result = m_files->Flush();
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("save"), std::string::npos) << result.error;
    EXPECT_TRUE(m_files->Flush());
}

TEST_F(WriteBehindTest, OtherChangesComeAfterTheWritesHandedOverBefore)
{
    BeginAWrite();
    // These calls may wait for the write at the gate. Made on this thread, they could keep Open
    // from ever being reached.
    std::thread later([this] {
        EXPECT_TRUE(m_files->Append("save", "+"));
        EXPECT_TRUE(m_files->Rename("save", "kept"));
    });
    m_disk.Open();
    later.join();
    // Had the append overtaken the write, "1" would have replaced the "+".
    EXPECT_EQ(m_disk.Read("kept").bytes, "1+");
    EXPECT_FALSE(m_files->Exists("save"));
}

}  // namespace
}  // namespace Quillo
