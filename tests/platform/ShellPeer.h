// Peers in another process for the shell's inter-process tests: a forked
// child runs a function and tells the parent when it is ready.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace shellpeer
{

class Peer
{
public:
    // The child runs body(ready): it calls ready() once it is set up, and its
    // return value becomes its exit code. The child never returns into the
    // test framework: it ends with _exit.
    explicit Peer(const std::function<int(const std::function<void()>& ready)>& body)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            const int writeFd = fds[1];
            auto ready = [writeFd] {
                const char one = 1;
                (void)!::write(writeFd, &one, 1);
            };
            ::_exit(body(ready));
        }
        ::close(fds[1]);
        m_readyFd = fds[0];
    }
    ~Peer()
    {
        Kill();
        if (m_readyFd >= 0)
            ::close(m_readyFd);
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool Started() const { return m_pid > 0; }
    // True when the child signalled readiness within the time.
    bool WaitReady(int timeoutMs = 5000)
    {
        pollfd p{m_readyFd, POLLIN, 0};
        char c;
        return ::poll(&p, 1, timeoutMs) == 1 && ::read(m_readyFd, &c, 1) == 1;
    }
    // Exit code of the child, or -1 when it did not end in time (it is then
    // killed) or died of a signal. whileWaiting runs between the looks (to
    // serve the child, for example); without it the parent sleeps.
    int Wait(int timeoutMs = 10000, const std::function<void()>& whileWaiting = {})
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (m_pid > 0) {
            int status = 0;
            const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            if (std::chrono::steady_clock::now() > end)
                break;
            if (whileWaiting)
                whileWaiting();
            else
                ::usleep(5000);
        }
        Kill();
        return -1;
    }
    void Kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_readyFd = -1;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir
{
public:
    TempDir()
    {
        char pattern[] = "/tmp/pelko-shell-XXXXXX";
        if (const char* made = ::mkdtemp(pattern))
            m_path = made;
    }
    ~TempDir()
    {
        if (!m_path.empty())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const { return m_path + "/" + name; }

private:
    wxString m_path;
};

// Sets (or with nullptr, unsets) an environment variable for one scope.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_had = true;
            m_old = old;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

using Clock = std::chrono::steady_clock;

// A local stream socket bound to the path (not yet listening), or -1.
inline int BindLocalSocket(const std::string& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        return s;
    if (s >= 0)
        ::close(s);
    return -1;
}

inline long MsSince(std::chrono::steady_clock::time_point start)
{
    using namespace std::chrono;
    return long(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

} // namespace shellpeer
