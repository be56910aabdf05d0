// Writes past a size fail for a test, as on a full disk.
#pragma once

#include <csignal>
#include <cstddef>
#include <sys/resource.h>

namespace pelkotest
{

// While it lives, files of the process cannot grow past a size, as on a
// full disk: writes past it fail instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(size_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

} // namespace pelkotest
