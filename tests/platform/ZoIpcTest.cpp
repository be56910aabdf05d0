/*
 * Checks how a second program start hands its file names to the running instance. The server and
 * its host live in the test process, while the second start is a forked child that executes this
 * test binary again. SecondStart passes files, limit and pause in environment variables;
 * ZoIpcPeer.SecondStart reads them in the child and turns the result of HandOver into an exit
 * code. Meanwhile the parent has to turn its own event loop, or the server would not answer. The
 * fixture points XDG_RUNTIME_DIR to a fresh folder, so both sides meet on a socket of their own.
 */
#include "platform/ZoIpc.h"
#include "ShellPeer.h"
#include "platform/ZoRuntimeDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace shellpeer;

namespace
{

// Takes the application's place behind the server: a test sets modal by hand and reads from files
// what has arrived. New names are appended, so names that were waiting before stay in front.
struct TestHost : ZoIpcHost {
    bool modal = false;
    wxArrayString files;
    bool IsModalDialogOpen() const override { return modal; }
    void AddPendingFiles(const wxArrayString& more) override
    {
        for (const wxString& f : more)
            files.Add(f);
    }
};

wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString out;
    for (const char* n : names)
        out.Add(wxString::FromUTF8(n));
    return out;
}

// A connection that never went over a socket: it must not try to say good-bye.
struct Unattached : ZoIpcConnection {
    using ZoIpcConnection::ZoIpcConnection;
    ~Unattached() override { SetConnected(false); }
};

// A top-level window as the application's top window for one scope.
template <class Window> class TopWindow
{
public:
    TopWindow() : m_window(new Window(nullptr, wxID_ANY, "top")) { wxTheApp->SetTopWindow(m_window); }
    ~TopWindow()
    {
        // The application lets go of the window before it is deleted, so it never holds a dangling
        // top window. Plain delete ends the window at once, where Destroy would put off the
        // deletion of a top-level window.
        wxTheApp->SetTopWindow(nullptr);
        delete m_window;
    }

private:
    Window* m_window;
};

// Answers every request with a text that is neither "OK" nor "busy".
class MumblingConnection : public wxConnection
{
public:
    explicit MumblingConnection(int& requests) : m_requests(requests) {}
    const void* OnRequest(const wxString&, const wxString&, size_t*, wxIPCFormat) override
    {
        ++m_requests;
        return "later";
    }

private:
    // Refers to the counter in MumblingServer, so the count can still be read when the connection
    // is gone; the server must outlive its connections.
    int& m_requests;
};

class MumblingServer : public wxServer
{
public:
    int requests = 0;
    wxConnectionBase* OnAcceptConnection(const wxString&) override
    {
        return new MumblingConnection(requests);
    }
};

class ZoIpcTest : public ::testing::Test
{
protected:
    void SetUp() override { wxTheApp->Bind(ZoEvtOpenFiles, &ZoIpcTest::OnOpenFiles, this, ZoIdOpenFiles()); }
    void TearDown() override
    {
        // Unbind finds the handler only with the same event, method, object and id as in SetUp. A
        // handler left bound would call into a fixture that has been destroyed.
        wxTheApp->Unbind(ZoEvtOpenFiles, &ZoIpcTest::OnOpenFiles, this, ZoIdOpenFiles());
    }
    void OnOpenFiles(wxCommandEvent&) { ++m_openEvents; }

    // Starts this test binary again as a second start that hands the files
    // over, serves it from our event loop, and returns its exit code: 0 when
    // it handed the files over, 1 when it would run on by itself.
    int SecondStart(const wxArrayString& files, int limitMs = 20000, int pauseMs = 500)
    {
        ScopedEnv peer("PELKO_IPC_PEER", "1");
        // Escape character 0 turns escaping off, here and in the matching wxSplit, so a backslash
        // in a name arrives unchanged. A name with a newline would arrive as two.
        ScopedEnv list("PELKO_IPC_FILES", wxJoin(files, '\n', 0).utf8_str());
        ScopedEnv limit("PELKO_IPC_LIMIT_MS", std::to_string(limitMs).c_str());
        ScopedEnv pause("PELKO_IPC_PAUSE_MS", std::to_string(pauseMs).c_str());
        const std::string cwd(m_dir.Path().fn_str());
        // The variables above must be set before this fork: the child inherits them, and execl
        // keeps them. XDG_RUNTIME_DIR from the fixture travels the same way and leads the child to
        // the parent's socket.
        Peer child([&](const std::function<void()>&) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            // Relative names are made absolute against the child's working folder, so the tests
            // can expect them below m_dir.
            if (::chdir(cwd.c_str()) != 0)
                return 126;
            ::execl("/proc/self/exe", "test_platform", "--gtest_filter=ZoIpcPeer.SecondStart", nullptr);
            // Reached only when execl failed. 126 and 127 stay distinct from the 0 and 1 that
            // report the outcome of the hand-over.
            return 127;
        });
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        // The parent waits 20 seconds longer than the child's own limit, so HandOver normally
        // gives up first and the kill in Wait is left for a child that hangs. Each round serves
        // the sockets for up to 10 ms and then delivers posted events.
        return child.Wait(limitMs + 20000, [&] {
            loop.DispatchTimeout(10);
            wxTheApp->ProcessPendingEvents();
        });
    }

    // Serves the conversations until done() holds or a generous limit has
    // passed: the second start sends its files without waiting for an
    // answer and may have ended before they were read on this side.
    static void ServeUntil(const std::function<bool()>& done, int limitMs = 20000)
    {
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
        while (!done() && Clock::now() < end) {
            loop.DispatchTimeout(10);
            wxTheApp->ProcessPendingEvents();
        }
    }

    TempDir m_dir;
    // Must stay below m_dir: it needs the folder's path when it is constructed, and being
    // destroyed first it restores the variable before the folder is removed.
    ScopedEnv m_runtime{"XDG_RUNTIME_DIR", m_dir.Path().utf8_str()};
    TestHost m_host;
    int m_openEvents = 0;
};

} // namespace

// The second start itself, run in a child process by ZoIpcTest::SecondStart.
TEST(ZoIpcPeer, SecondStart)
{
    if (!std::getenv("PELKO_IPC_PEER"))
        GTEST_SKIP() << "runs only as the peer of the hand-over tests";
    const wxString list = wxString::FromUTF8(std::getenv("PELKO_IPC_FILES"));
    // The _exit below ends the process on the spot, so the parent sees the result of the hand-over
    // and not the test framework's own exit code.
    const bool done = ZoIpcClient::HandOver(list.empty() ? wxArrayString() : wxSplit(list, '\n', 0),
                                            std::atoi(std::getenv("PELKO_IPC_LIMIT_MS")),
                                            std::atoi(std::getenv("PELKO_IPC_PAUSE_MS")));
    ::_exit(done ? 0 : 1);
}

TEST(ZoIpc, FileListJoinsAndSplitsAtTheSeparator)
{
    struct Case {
        const char* list;
        std::vector<const char*> names;
        bool joinsBack;
    };
    // One separator at the end closes the last name and does not open an empty one: "a|" gives
    // just "a", and "a||" gives "a" and an empty name. The way back is not checked for these two.
    const Case cases[] = {
        {"", {}, true},
        {"/a/x.pdw", {"/a/x.pdw"}, true},
        {"/a/x.pdw|/b/y.pdw", {"/a/x.pdw", "/b/y.pdw"}, true},
        {"a||b", {"a", "", "b"}, true},
        {"|a", {"", "a"}, true},
        {"a|", {"a"}, false},
        {"a||", {"a", ""}, false},
    };
    for (const Case& c : cases) {
        const wxArrayString split = ZoSplitFileList(c.list);
        ASSERT_EQ(split.size(), c.names.size()) << c.list;
        for (size_t i = 0; i < split.size(); ++i)
            EXPECT_EQ(split[i], c.names[i]) << c.list;
        if (c.joinsBack) {
            EXPECT_EQ(ZoJoinFileList(split), c.list);
        }
    }
}

TEST_F(ZoIpcTest, ServerTalksOnlyOnItsTopic)
{
    ZoIpcServer server(m_host);
    // The topic must match exactly: other case, an empty topic and a trailing blank are each
    // turned down with a null pointer.
    for (const char* topic : {"ipc_cmd", "", "IPC_CMD "})
        EXPECT_EQ(server.OnAcceptConnection(topic), nullptr) << topic;
    std::unique_ptr<wxConnectionBase> accepted(server.OnAcceptConnection("IPC_CMD"));
    EXPECT_NE(dynamic_cast<ZoIpcConnection*>(accepted.get()), nullptr);
    // This connection has no socket behind it either, so it is marked as disconnected before the
    // unique_ptr deletes it.
    accepted->SetConnected(false);
}

TEST_F(ZoIpcTest, BusyOnlyWhileAModalDialogIsOpenOverTheFrame)
{
    Unattached connection(&m_host);
    auto reply = [&] {
        size_t size = 0;
        return std::string(
            static_cast<const char*>(connection.OnRequest("IPC_CMD", "any item", &size, wxIPC_TEXT)));
    };
    // "busy" takes two things at once: the host reports a modal dialog and the top window is a
    // wxFrame. The steps below vary one at a time: no window, a dialog as top window, a frame, and
    // last the frame without the modal dialog.
    m_host.modal = true;
    EXPECT_EQ(reply(), "OK") << "no top window yet";
    {
        TopWindow<wxDialog> dialog;
        EXPECT_EQ(reply(), "OK") << "top window is no frame";
    }
    TopWindow<wxFrame> frame;
    EXPECT_EQ(reply(), "busy");
    m_host.modal = false;
    EXPECT_EQ(reply(), "OK");
}

TEST_F(ZoIpcTest, ExecutedFilesAreAddedAndOpenedFromTheEventLoop)
{
    Unattached connection(&m_host);
    m_host.files.Add("/waiting.pdw");
    EXPECT_TRUE(connection.OnExec("IPC_CMD", "/a.pdw|/b c.pdw"));
    EXPECT_EQ(m_openEvents, 0) << "posted, not handled at once";
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_openEvents, 1);
    EXPECT_EQ(m_host.files, Names({"/waiting.pdw", "/a.pdw", "/b c.pdw"}));

    EXPECT_TRUE(connection.OnExec("IPC_CMD", "")); // only brings the frame to the front
    wxTheApp->ProcessPendingEvents();
    // The count stays at 1 because an empty command posts no open event.
    EXPECT_EQ(m_openEvents, 1);
    EXPECT_EQ(m_host.files.size(), 3u);
}

TEST_F(ZoIpcTest, NobodyServingMeansRunningAlone)
{
    auto start = Clock::now();
    EXPECT_FALSE(ZoIpcClient::HandOver(Names({"/a.pdw"})));
    // A socket file left behind by a crashed instance.
    const std::string path(ZoGetSocketPath(ZoIpcService).fn_str());
    // Bound but never listening, then closed: the socket file stays in the folder, and connecting
    // to it is refused.
    const int s = BindLocalSocket(path);
    ASSERT_GE(s, 0);
    ::close(s);
    EXPECT_FALSE(ZoIpcClient::HandOver(Names({"/a.pdw"})));
    // Covers both attempts together, the one without a socket file and the one with a dead file:
    // neither may be retried up to HandOver's limit.
    EXPECT_LT(MsSince(start), 2000);

    // ... is no obstacle to serving.
    ZoIpcServer server(m_host);
    EXPECT_TRUE(server.Start());
}

TEST_F(ZoIpcTest, HandOverToTheRunningInstance)
{
    ZoIpcServer server(m_host);
    ASSERT_TRUE(server.Start());

    EXPECT_EQ(SecondStart(Names({"relative.pdw", "/abs/b.pdw", "~x.pdw"})), 0);
    ServeUntil([this] { return m_openEvents == 1; });
    // "~x.pdw" is an ordinary relative name here; the tilde does not lead to the home folder.
    EXPECT_EQ(m_host.files, Names({(m_dir.Path() + "/relative.pdw").utf8_str(), "/abs/b.pdw",
                                   (m_dir.Path() + "/~x.pdw").utf8_str()}))
        << "in command-line order, relative names made absolute";
    EXPECT_EQ(m_openEvents, 1);

    m_host.files.clear();
    EXPECT_EQ(SecondStart(wxArrayString()), 0) << "no files: the running instance only comes to the front";
    EXPECT_TRUE(m_host.files.empty());
    EXPECT_EQ(m_openEvents, 1);

    // The list uses "|" between names, so "/a/x|y.pdw" would be split into "/a/x" and "y.pdw" on
    // the other side.
    EXPECT_EQ(SecondStart(Names({"/a/x|y.pdw"})), 1) << "a name with the separator opens in its own instance";
    EXPECT_TRUE(m_host.files.empty());
}

TEST_F(ZoIpcTest, BusyInstanceLetsTheSecondStartRunAlone)
{
    ZoIpcServer server(m_host);
    ASSERT_TRUE(server.Start());
    TopWindow<wxFrame> frame;
    m_host.modal = true;
    // Waiting for the dialog would last until the second start's limit; the
    // start of its process, slow on a loaded machine, counts for nothing.
    const int limitMs = 20000;
    const auto start = Clock::now();
    EXPECT_EQ(SecondStart(Names({"/a.pdw"}), limitMs), 1);
    EXPECT_LT(MsSince(start), limitMs) << "no waiting for the dialog";
    EXPECT_TRUE(m_host.files.empty());
}

TEST_F(ZoIpcTest, NoUsableAnswerUntilTheLimitLetsTheSecondStartRunAlone)
{
    MumblingServer server;
    // Listens on the path where the second start looks for ZoIpcServer, so its requests end up
    // here.
    ASSERT_TRUE(server.Create(ZoGetSocketPath(ZoIpcService)));
    const auto start = Clock::now();
    EXPECT_EQ(SecondStart(Names({"/a.pdw"}), 1500, 100), 1);
    EXPECT_GE(MsSince(start), 1500);
    // With a limit of 1500 ms and pauses of 100 ms about 15 requests would fit; asking for 3
    // leaves room for a slow machine.
    EXPECT_GE(server.requests, 3) << "asked again after each pause";
}

TEST_F(ZoIpcTest, FrozenInstanceDoesNotHoldTheSecondStartBeyondTheLimit)
{
    // Listens but never accepts: the conversation cannot even begin.
    const int s = BindLocalSocket(std::string(ZoGetSocketPath(ZoIpcService).fn_str()));
    ASSERT_GE(s, 0);
    ::listen(s, 4);
    const auto start = Clock::now();
    // Called directly in the test process, since there is no server here whose event loop would
    // have to turn. The kernel can complete the connect from the listen queue, so the limit must
    // also cover waiting for a reply.
    EXPECT_FALSE(ZoIpcClient::HandOver(Names({"/a.pdw"}), 1500, 100));
    EXPECT_LT(MsSince(start), 4000);
    ::close(s);
}
