/*
 * Tests ZoPipeClient against a scripted peer in a forked child, which reads and writes raw bytes
 * on a local socket. ServePipe sets up the socket, accepts one client and runs the script; a
 * mismatch found by the script reaches the parent as the child's exit code. A frame is a length of
 * four bytes, lowest byte first, followed by that many bytes of content, and the scripts spell
 * these out by hand. The fixture gives each test its own runtime folder, so socket names cannot
 * collide between tests.
 */
#include "platform/ZoPipeClient.h"
#include "ShellPeer.h"
#include "platform/ZoRuntimeDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using namespace shellpeer;

namespace
{

// Without MSG_NOSIGNAL, writing to a client that has already closed would kill the child with
// SIGPIPE, and the script's exit code would be lost.
void SendRaw(int fd, const std::string& bytes)
{
    (void)!::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string ReadRaw(int fd, size_t n)
{
    std::string bytes(n, '\0');
    size_t done = 0;
    // One recv may deliver less than was asked for, so it is repeated until n bytes are there. On
    // end of stream or an error the shorter text is returned, which then fails the script's
    // comparison.
    while (done < n) {
        const ssize_t k = ::recv(fd, bytes.data() + done, n - done, 0);
        if (k <= 0)
            break;
        done += size_t(k);
    }
    bytes.resize(done);
    return bytes;
}

struct ServeOptions {
    int startDelayMs = 0;
    bool asOtherUser = false;
};

// A simulator stand-in in a child process: listens on the socket of the
// given name, accepts one client and runs the script on its connection; the
// script's result is the child's exit code.
std::unique_ptr<Peer> ServePipe(const wxString& name, const std::function<int(int)>& script,
                                ServeOptions options = {})
{
    const std::string path(ZoGetSocketPath(name).fn_str());
    return std::make_unique<Peer>([=](const std::function<void()>& ready) {
        ::usleep(options.startDelayMs * 1000);
        const int s = BindLocalSocket(path);
        if (s < 0)
            return 90;
        // The order matters: the socket is bound first, while the child may still write to the
        // runtime folder; the group changes before the user, as root rights are gone afterwards;
        // and both come before listen, because Linux shows a connecting client the credentials the
        // server had at that moment.
        if (options.asOtherUser && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 91;
        ::listen(s, 1);
        // Signalled after listen, so a client that connects after WaitReady finds the socket open.
        ready();
        const int c = ::accept(s, nullptr, nullptr);
        const int rc = script(c);
        ::close(c);
        return rc;
    });
}

class ZoPipeClientTest : public ::testing::Test
{
protected:
    TempDir m_dir;
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_dir.Path().utf8_str()};
};

} // namespace

TEST(ZoPipeClient, ConnectRhythm)
{
    struct Case {
        int timeout, step, attempts;
    };
    // The step equals the time-out up to 20 ms and stays at 20 above that; zero and negative
    // values give no pause and one attempt. For 5000 ms, 240 attempts have 239 pauses between
    // them, which makes 4780 ms of sleeping.
    const Case cases[] = {{5000, 20, 240}, {10, 10, 2}, {20, 20, 2}, {1, 1, 2}, {0, 0, 1}, {-7, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZoPipeClient::ConnectStep(c.timeout), c.step) << c.timeout;
        EXPECT_EQ(ZoPipeClient::ConnectAttempts(c.timeout), c.attempts) << c.timeout;
    }
}

TEST_F(ZoPipeClientTest, ConnectGivesUpAfterAboutTheTimeOut)
{
    ZoPipeClient client;
    auto start = Clock::now();
    EXPECT_FALSE(client.Connect("nobody-listens", 100)); // 6 attempts, 20 ms apart
    EXPECT_GE(MsSince(start), 110);
    // Upper bounds leave room for a loaded machine; they only tell giving up
    // from waiting on.
    EXPECT_LT(MsSince(start), 3000);
    EXPECT_FALSE(client.IsOpen());

    start = Clock::now();
    EXPECT_FALSE(client.Connect("../elsewhere", 5000));
    EXPECT_LT(MsSince(start), 2500) << "a name that is no plain file name is not retried";

    // A client without a connection fails on both writing and reading.
    wxMemoryBuffer buffer;
    EXPECT_FALSE(client.WriteMessage("x", 1));
    EXPECT_FALSE(client.ReadMessage(buffer));
}

TEST_F(ZoPipeClientTest, FramesTravelBothWays)
{
    auto peer = ServePipe("sim",
                          [](int fd) {
                              // Eleven bytes are two frames: four of length and "abc", then the
                              // four zero bytes of an empty message.
                              if (ReadRaw(fd, 11) != std::string("\x03\0\0\0abc\0\0\0\0", 11))
                                  return 1;
                              // The answer arrives in pieces.
                              for (const std::string& piece :
                                   {std::string("\x05\0", 2), std::string("\0\0he", 4), std::string("llo")}) {
                                  // The first piece stops in the middle of the length, the second
                                  // completes it and brings two of the five letters. The client
                                  // must therefore gather both length and content over several
                                  // reads.
                                  SendRaw(fd, piece);
                                  ::usleep(150000);
                              }
                              SendRaw(fd, std::string("\0\0\0\0", 4));
                              ReadRaw(fd, 1); // until the client closes
                              return 0;
                          },
                          {.startDelayMs = 200});

    ZoPipeClient client;
    ASSERT_TRUE(client.Connect("sim", 5000)) << "retries until the peer listens";
    EXPECT_TRUE(client.WriteMessage("abc", 3));
    EXPECT_TRUE(client.WriteMessage(wxMemoryBuffer()));

    wxMemoryBuffer buffer(0);
    ASSERT_TRUE(client.ReadMessage(buffer));
    EXPECT_EQ(std::string(static_cast<const char*>(buffer.GetData()), buffer.GetDataLen()), "hello");
    // The buffer was created with size 0, so ReadMessage has to enlarge it, with at least 1024
    // bytes to spare.
    EXPECT_GE(buffer.GetBufSize(), 5u + 1024u);
    ASSERT_TRUE(client.ReadMessage(buffer));
    // An empty message is a success, and it resets the length left at 5 by "hello".
    EXPECT_EQ(buffer.GetDataLen(), 0u);
    // Close must come before Wait, because the script stays in its last ReadRaw until the
    // connection ends.
    client.Close();
    EXPECT_EQ(peer->Wait(), 0);
}

TEST_F(ZoPipeClientTest, SilentPeerTimesOut)
{
    // The peer stays silent until the client has timed out once and asks
    // it to go on: no sleep of the peer races the client's reads.
    auto peer = ServePipe("sim", [](int fd) {
        if (ReadRaw(fd, 5) != std::string("\x01\0\0\0g", 5))
            return 1;
        SendRaw(fd, std::string("\x01\0\0\0x", 5));
        SendRaw(fd, std::string("\x05\0\0\0", 4)); // and then nothing
        ReadRaw(fd, 1);                            // until the client closes
        return 0;
    });
    ZoPipeClient client;
    ASSERT_TRUE(client.Connect("sim", 5000));
    wxMemoryBuffer buffer;

    auto start = Clock::now();
    EXPECT_FALSE(client.ReadMessage(buffer));
    EXPECT_GE(MsSince(start), 900);
    EXPECT_LT(MsSince(start), 2500);
    EXPECT_TRUE(client.IsOpen()) << "nothing of a frame was consumed: the link stays usable";

    // Releases the script, which sends one whole frame and then a length of 5 with no content. The
    // first read below succeeds; the second takes the length and times out waiting for the rest.
    ASSERT_TRUE(client.WriteMessage("g", 1));
    ASSERT_TRUE(client.ReadMessage(buffer));
    EXPECT_EQ(buffer.GetDataLen(), 1u);

    start = Clock::now();
    EXPECT_FALSE(client.ReadMessage(buffer));
    EXPECT_GE(MsSince(start), 900);
    EXPECT_LT(MsSince(start), 2500);
    EXPECT_FALSE(client.IsOpen()) << "half a frame read: the link is out of step and dropped";
}

TEST_F(ZoPipeClientTest, BrokenPeersAreDropped)
{
    struct Case {
        const char* what;
        std::string sent;
    };
    // One above the largest accepted size; the shifts below lay it out lowest byte first, whatever
    // the byte order of the machine.
    const uint32_t tooBig = ZoPipeClient::MaxMessageSize + 1;
    const Case cases[] = {
        {"oversized length", std::string("\xff\xff\xff\xff", 4)},
        {"one byte over the limit",
         std::string{char(tooBig), char(tooBig >> 8), char(tooBig >> 16), char(tooBig >> 24)}},
        {"closed after half a length", std::string("\x05\0", 2)},
    };
    // The rounds share one name, so the socket file is unlinked at the end of each. Binding to a
    // path that exists fails, and the next child would end with 90.
    for (const Case& c : cases) {
        auto peer = ServePipe("sim", [&](int fd) {
            SendRaw(fd, c.sent);
            return 0;
        });
        ZoPipeClient client;
        ASSERT_TRUE(client.Connect("sim", 5000)) << c.what;
        // The peer has sent all it sends before the read starts: on a loaded
        // machine it might otherwise not have sent within the read's time.
        peer->Wait();
        wxMemoryBuffer buffer;
        const auto start = Clock::now();
        EXPECT_FALSE(client.ReadMessage(buffer)) << c.what;
        // A read that merely timed out would take at least 900 ms, so this shows that the bad data
        // itself ended it.
        EXPECT_LT(MsSince(start), 900) << c.what;
        EXPECT_FALSE(client.IsOpen()) << c.what;
        // An announced length over the limit must be turned down before memory is reserved for it.
        EXPECT_LT(buffer.GetBufSize(), 4096u) << c.what;
        ::unlink(ZoGetSocketPath("sim").fn_str());
    }
}

TEST_F(ZoPipeClientTest, WritingToAVanishedPeerFailsWithoutASignal)
{
    auto peer = ServePipe("sim", [](int) { return 0; });
    ZoPipeClient client;
    ASSERT_TRUE(client.Connect("sim", 5000));
    EXPECT_EQ(peer->Wait(), 0);
    const std::string big(1 << 20, 'x');
    bool failed = false;
    // An early write may still succeed, so up to four messages of 1 MiB are tried until one fails.
    // A SIGPIPE here would end the whole test program.
    for (int i = 0; i < 4 && !failed; ++i)
        failed = !client.WriteMessage(big.data(), big.size());
    EXPECT_TRUE(failed);
}

TEST_F(ZoPipeClientTest, PeerOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to run a peer as another user";
    auto peer = ServePipe("sim", [](int) { return 0; }, {.asOtherUser = true});
    // Makes sure the peer is listening, so the failure below cannot come from a socket that is not
    // there yet.
    ASSERT_TRUE(peer->WaitReady());
    ZoPipeClient client;
    EXPECT_FALSE(client.Connect("sim", 100));
    EXPECT_FALSE(client.IsOpen());
}
