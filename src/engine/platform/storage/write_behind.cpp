/*
 * Queues whole-file writes for one writer thread. Callers leave bytes in `m_waiting` and names in
 * `m_order`; the thread moves one entry at a time into `m_writing` and writes it with the mutex
 * released. The same condition variable announces new work and finished work, so everyone is
 * notified.
 */
#include "engine/platform/storage/write_behind.h"

namespace Quillo {

WriteBehind::WriteBehind(Files& disk) : m_disk(disk), m_writer([this] { WriteOut(); }) {}

WriteBehind::~WriteBehind()
{
    {
        // Set under the mutex, so the writer cannot miss it between its check and its sleep.
        const std::lock_guard lock(m_mutex);
        m_isEnding = true;
    }
    m_changed.notify_all();
    m_writer.join();
}

bool WriteBehind::Exists(std::string_view name) const
{
    {
        const std::lock_guard lock(m_mutex);
        if (Coming(name))
            return true;
    }
    return m_disk.Exists(name);
}

FileContent WriteBehind::Read(std::string_view name) const
{
    {
        const std::lock_guard lock(m_mutex);
        if (const std::string* bytes = Coming(name))
            return {FileContent::Status::Read, *bytes, {}};
    }
    return m_disk.Read(name);
}

FileResult WriteBehind::Write(std::string_view name, std::string_view bytes)
{
    std::unique_lock lock(m_mutex);
    const auto [waiting, isNew] = m_waiting.try_emplace(std::string(name));
    waiting->second.assign(bytes);
    // A name already waiting keeps its place: A, B, A queues A and B, with A's newest bytes. A
    // name being written has left the map, so it is queued again.
    if (isNew)
        m_order.push_back(waiting->first);
    // These are failures of earlier writes; the new bytes stay queued regardless.
    FileResult failures = TakeFailures();
    lock.unlock();
    m_changed.notify_all();
    return failures;
}

FileResult WriteBehind::Append(std::string_view name, std::string_view bytes)
{
    {
        std::unique_lock lock(m_mutex);
        WaitUntilWritten(lock, name);
    }
    return m_disk.Append(name, bytes);
}

FileResult WriteBehind::Rename(std::string_view name, std::string_view newName)
{
    // An earlier failure stops the rename, but is taken by being returned, so it does not stop a
    // second try.
    if (FileResult failures = Flush(); !failures)
        return failures;
    return m_disk.Rename(name, newName);
}

FileResult WriteBehind::Remove(std::string_view name)
{
    if (FileResult failures = Flush(); !failures)
        return failures;
    return m_disk.Remove(name);
}

FileResult WriteBehind::Flush()
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough, since the last entry may still be being written.
    m_changed.wait(lock, [this] { return m_order.empty() && m_writing.empty(); });
    return TakeFailures();
}

void WriteBehind::WriteOut()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_isEnding || !m_order.empty(); });
        // Ending is heeded only once the queue is empty, so waiting writes still go out.
        if (m_order.empty())
            return;
        m_writing = std::move(m_order.front());
        m_order.pop_front();
        const auto waiting = m_waiting.find(m_writing);
        m_writingBytes = std::move(waiting->second);
        m_waiting.erase(waiting);

        // Others only read `m_writing` and its bytes meanwhile, so the disk can work without the
        // lock.
        lock.unlock();
        const FileResult result = m_disk.Write(m_writing, m_writingBytes);
        lock.lock();
        if (!result)
            m_failures += (m_failures.empty() ? "" : "; ") + result.error;
        m_writing.clear();
        m_writingBytes.clear();
        m_changed.notify_all();
    }
}

// Call with the mutex held, and use the pointer only while it is. Waiting bytes come first, being
// newer than those under way.
const std::string* WriteBehind::Coming(std::string_view name) const
{
    if (const auto waiting = m_waiting.find(name); waiting != m_waiting.end())
        return &waiting->second;
    return !m_writing.empty() && m_writing == name ? &m_writingBytes : nullptr;
}

void WriteBehind::WaitUntilWritten(std::unique_lock<std::mutex>& lock, std::string_view name)
{
    m_changed.wait(lock, [&] { return !Coming(name); });
}

FileResult WriteBehind::TakeFailures() { return {std::exchange(m_failures, {})}; }

}  // namespace Quillo
