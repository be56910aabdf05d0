// Writes past a size fail for a test, as on a full disk.
#pragma once

#include <cstddef>
#include <sys/resource.h>

namespace pelkotest
{

// While it lives, files of the process cannot grow past a size, as under a
// user's `ulimit -f`. The signal of a write past it is left as the code
// under test set it: by default it ends the process, as it ends a program
// that does not turn it into a failing write.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(size_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
};

} // namespace pelkotest
