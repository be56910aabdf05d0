// Client end of the message link to the simulator: a local stream socket
// that the simulator creates, carrying frames of a 32-bit little-endian
// length followed by that many payload bytes.
#pragma once

#include <wx/buffer.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>

class ZoPipeClientImpl;

class ZoPipeClient
{
public:
    // Longest payload we accept from the peer. The simulator's messages are
    // small; a bigger length is a broken or hostile peer.
    static constexpr uint32_t MaxMessageSize = 16u * 1024 * 1024;
    // Longest wait for one read or write chunk.
    static constexpr int ChunkTimeoutMs = 1000;

    ZoPipeClient();
    ~ZoPipeClient();
    ZoPipeClient(const ZoPipeClient&) = delete;
    ZoPipeClient& operator=(const ZoPipeClient&) = delete;

    // Connects to the socket of this name in the per-user runtime folder,
    // retrying for about timeoutMs. Only a peer of our own user is accepted.
    bool Connect(const wxString& name, int timeoutMs);
    void Close();
    bool IsOpen() const;

    bool WriteMessage(const wxMemoryBuffer& buffer);
    bool WriteMessage(const void* data, size_t length);
    // Afterwards the buffer's data length is the payload length. A frame
    // that fails halfway (time-out, bad length) closes the link: the stream
    // would no longer be at a frame boundary.
    bool ReadMessage(wxMemoryBuffer& buffer);

    // The connect rhythm: the wait between attempts and their number.
    static int ConnectStep(int timeoutMs);
    static int ConnectAttempts(int timeoutMs);

private:
    std::unique_ptr<ZoPipeClientImpl> m_impl;
};
