#include "platform/ZoPipeClient.h"

#include "platform/ZoRuntimeDir.h"

#include <wx/utils.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

class ZoPipeClientImpl
{
public:
    ~ZoPipeClientImpl() { Close(); }

    bool Open(const wxString& path);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Both move `done` forward by what was transferred, so that the caller
    // knows whether a failed frame was cut in the middle.
    bool WriteExact(const void* data, size_t n, size_t& done);
    bool ReadExact(void* data, size_t n, size_t& done);

    // The frame being written; it keeps its storage from write to write.
    std::vector<unsigned char>& Frame() { return m_frame; }

private:
    bool WaitFor(short events);

    int m_fd = -1;
    std::vector<unsigned char> m_frame;
};

bool ZoPipeClientImpl::Open(const wxString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string native(path.fn_str());
    std::memcpy(addr.sun_path, native.c_str(), native.size() + 1);
    ucred peer{};
    socklen_t len = sizeof peer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) != 0 || peer.uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void ZoPipeClientImpl::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool ZoPipeClientImpl::WaitFor(short events)
{
    pollfd p{m_fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, ZoPipeClient::ChunkTimeoutMs);
    } while (r < 0 && errno == EINTR);
    return r == 1;
}

// Both try the transfer first and wait only when the socket is not ready:
// a reply is mostly there already, and a write mostly fits at once.
bool ZoPipeClientImpl::WriteExact(const void* data, size_t n, size_t& done)
{
    const auto* bytes = static_cast<const char*>(data);
    while (done < n) {
        if (m_fd < 0)
            return false;
        // MSG_NOSIGNAL: a vanished peer is a failed write, not SIGPIPE.
        const ssize_t k = ::send(m_fd, bytes + done, n - done, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (k > 0)
            done += size_t(k);
        else if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(POLLOUT))
                return false;
        } else if (k < 0 && errno != EINTR)
            return false;
    }
    return m_fd >= 0;
}

bool ZoPipeClientImpl::ReadExact(void* data, size_t n, size_t& done)
{
    auto* bytes = static_cast<char*>(data);
    while (done < n) {
        if (m_fd < 0)
            return false;
        const ssize_t k = ::recv(m_fd, bytes + done, n - done, MSG_DONTWAIT);
        if (k > 0)
            done += size_t(k);
        else if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(POLLIN))
                return false;
        } else if (k == 0 || errno != EINTR)
            return false; // the peer closed, or the link broke
    }
    return m_fd >= 0;
}

// ---------------------------------------------------------------------------

ZoPipeClient::ZoPipeClient() : m_impl(std::make_unique<ZoPipeClientImpl>()) {}

ZoPipeClient::~ZoPipeClient() = default;

int ZoPipeClient::ConnectStep(int timeoutMs)
{
    return std::max(0, std::min(timeoutMs, 20));
}

int ZoPipeClient::ConnectAttempts(int timeoutMs)
{
    return timeoutMs <= 0 ? 1 : timeoutMs / (ConnectStep(timeoutMs) + 1) + 2;
}

bool ZoPipeClient::Connect(const wxString& name, int timeoutMs)
{
    Close();
    const wxString path = ZoGetSocketPath(name);
    if (path.empty())
        return false;
    const int attempts = ConnectAttempts(timeoutMs);
    const int step = ConnectStep(timeoutMs);
    for (int i = 0; i < attempts; ++i) {
        if (m_impl->Open(path))
            return true;
        if (step > 0)
            wxMilliSleep(step);
    }
    return false;
}

void ZoPipeClient::Close()
{
    m_impl->Close();
}

bool ZoPipeClient::IsOpen() const
{
    return m_impl->IsOpen();
}

bool ZoPipeClient::WriteMessage(const wxMemoryBuffer& buffer)
{
    return WriteMessage(buffer.GetData(), buffer.GetDataLen());
}

bool ZoPipeClient::WriteMessage(const void* data, size_t length)
{
    if (length > UINT32_MAX)
        return false;
    // Length and body go out as one frame, in one call as a rule.
    std::vector<unsigned char>& frame = m_impl->Frame();
    frame.assign({uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24)});
    const auto* body = static_cast<const unsigned char*>(data);
    frame.insert(frame.end(), body, body + length);
    size_t done = 0;
    if (!m_impl->WriteExact(frame.data(), frame.size(), done)) {
        // A frame cut in the middle leaves the link unusable.
        if (done > 0)
            Close();
        return false;
    }
    return true;
}

bool ZoPipeClient::ReadMessage(wxMemoryBuffer& buffer)
{
    unsigned char head[4];
    size_t done = 0;
    if (!m_impl->ReadExact(head, sizeof head, done)) {
        if (done > 0)
            Close();
        return false;
    }
    const uint32_t n = head[0] | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 | uint32_t(head[3]) << 24;
    if (n > MaxMessageSize) {
        Close();
        return false;
    }
    if (buffer.GetBufSize() < n)
        buffer.SetBufSize(size_t(n) + 1024);
    done = 0;
    if (buffer.GetBufSize() < n || !m_impl->ReadExact(buffer.GetData(), n, done)) {
        Close();
        return false;
    }
    buffer.SetDataLen(n);
    return true;
}
