#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Quillo {

/// An open file of the operating system. False, with `errno` set, when it could not be opened.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (*this)
            close(m_number);
    }

    explicit operator bool() const { return m_number >= 0; }
    int Number() const { return m_number; }

private:
    int m_number;
};

}  // namespace Quillo
