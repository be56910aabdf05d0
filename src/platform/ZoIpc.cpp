#include "platform/ZoIpc.h"

#include "platform/ZoRuntimeDir.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/windowid.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

wxDEFINE_EVENT(ZoEvtOpenFiles, wxCommandEvent);

const char ZoIpcService[] = "Pelko2";
const char ZoIpcTopic[] = "IPC_CMD";

namespace
{

const char ReplyReady[] = "OK";
const char ReplyBusy[] = "busy";

// The wx IPC layer takes a service name with a slash for the path of a
// local socket.
wxString ServicePath()
{
    return ZoGetSocketPath(ZoIpcService);
}

void IgnoreSignal(int) {}

// The GUI library's socket waits know no deadline of ours: a running
// instance that is frozen would hold a second start for many minutes. Past
// the deadline this interrupts the GUI thread's wait with a signal, which
// makes the pending IPC call fail.
class WaitBreaker
{
public:
    explicit WaitBreaker(std::chrono::steady_clock::time_point deadline) : m_target(::pthread_self())
    {
        struct sigaction quiet = {};
        quiet.sa_handler = IgnoreSignal;
        sigemptyset(&quiet.sa_mask);
        quiet.sa_flags = 0; // no SA_RESTART: the wait must end
        ::sigaction(SIGALRM, &quiet, &m_previous);
        m_thread = std::thread([this, deadline] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_done.wait_until(lock, deadline, [this] { return m_stop; }))
                return;
            // Again and again, in case a wait begins right after a signal.
            while (!m_done.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; }))
                ::pthread_kill(m_target, SIGALRM);
        });
    }
    ~WaitBreaker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_done.notify_one();
        m_thread.join();
        ::sigaction(SIGALRM, &m_previous, nullptr);
    }
    WaitBreaker(const WaitBreaker&) = delete;
    WaitBreaker& operator=(const WaitBreaker&) = delete;

private:
    pthread_t m_target;
    struct sigaction m_previous = {};
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stop = false;
    std::thread m_thread;
};

wxString ReplyText(const void* data, size_t size)
{
    if (!data)
        return wxString();
    const auto* text = static_cast<const char*>(data);
    return wxString::FromUTF8(text, strnlen(text, size));
}

} // namespace

int ZoIdOpenFiles()
{
    static const int id = wxIdManager::ReserveId();
    return id;
}

wxString ZoJoinFileList(const wxArrayString& files)
{
    wxString list;
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            list += '|';
        list += files[i];
    }
    return list;
}

wxArrayString ZoSplitFileList(const wxString& list)
{
    wxArrayString files;
    wxString rest = list;
    while (!rest.empty()) {
        files.Add(rest.BeforeFirst('|'));
        rest = rest.AfterFirst('|');
    }
    return files;
}

void ZoRaiseTopFrame()
{
    auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFrame);
    if (!frame)
        return;
    if (frame->IsIconized())
        frame->Iconize(false);
    frame->Raise();
}

// ---------------------------------------------------------------------------
// ZoIpcConnection

ZoIpcConnection::ZoIpcConnection(ZoIpcHost* host) : m_host(host) {}

const void* ZoIpcConnection::OnRequest(const wxString&, const wxString&, size_t*, wxIPCFormat)
{
    // Without a frame there is nothing a dialog could be modal to yet.
    const bool busy =
        m_host && wxTheApp && wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame) && m_host->IsModalDialogOpen();
    m_reply = wxCharBuffer(busy ? ReplyBusy : ReplyReady);
    // The size stays unset: the text goes with its terminating zero.
    return m_reply.data();
}

bool ZoIpcConnection::OnExec(const wxString&, const wxString& data)
{
    if (data.empty()) {
        ZoRaiseTopFrame();
        return true;
    }
    if (!m_host)
        return true;
    m_host->AddPendingFiles(ZoSplitFileList(data));
    // Opened from the event loop, never inside this callback. The top window
    // does not handle the event; it travels on to the application.
    auto* event = new wxCommandEvent(ZoEvtOpenFiles, ZoIdOpenFiles());
    event->ResumePropagation(wxEVENT_PROPAGATE_MAX);
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    wxEvtHandler* target = top ? top->GetEventHandler() : wxTheApp;
    if (target)
        wxQueueEvent(target, event);
    else
        delete event;
    return true;
}

bool ZoIpcConnection::OnDisconnect()
{
    // A conversation of the running instance ends with its connection; the
    // second start's connection is deleted by its owner.
    if (m_host)
        delete this;
    return true;
}

void ZoIpcConnection::SetTimeoutSeconds(long seconds)
{
    if (m_sock)
        m_sock->SetTimeout(seconds);
}

// ---------------------------------------------------------------------------
// ZoIpcServer

bool ZoIpcServer::Start()
{
    const wxString path = ServicePath();
    if (path.empty())
        return false;
    ::unlink(path.fn_str());
    return Create(path);
}

wxConnectionBase* ZoIpcServer::OnAcceptConnection(const wxString& topic)
{
    return topic == ZoIpcTopic ? new ZoIpcConnection(&m_host) : nullptr;
}

// ---------------------------------------------------------------------------
// ZoIpcClient

wxConnectionBase* ZoIpcClient::OnMakeConnection()
{
    return new ZoIpcConnection();
}

bool ZoIpcClient::HandOver(const wxArrayString& files, int limitMs, int pauseMs)
{
    using Clock = std::chrono::steady_clock;
    wxArrayString absolute;
    for (const wxString& name : files) {
        // "|" is a legal character in a file name here, but it would split
        // the name in two on the other side: such a start opens its files
        // itself.
        if (name.Contains("|"))
            return false;
        // The running instance has another working folder. Only the folder
        // is put in front: the name itself travels as given.
        absolute.Add(name.empty() || wxIsAbsolutePath(name) ? name : wxGetCwd() + "/" + name);
    }
    const wxString list = ZoJoinFileList(absolute);
    const wxString service = ServicePath();
    if (service.empty())
        return false;

    // Failed attempts are expected (nobody serving) and are no user matter.
    wxLogNull quiet;
    // A steady deadline rather than a timer: timers need the event loop,
    // which does not run yet during start-up.
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    WaitBreaker breaker(deadline + std::chrono::seconds(1));
    ZoIpcClient client;
    for (;;) {
        std::unique_ptr<ZoIpcConnection> connection(
            static_cast<ZoIpcConnection*>(client.MakeConnection("localhost", service, ZoIpcTopic)));
        if (!connection)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - Clock::now());
        connection->SetTimeoutSeconds(std::max<long>(1, left.count() + 1));
        size_t size = 0;
        const void* answer = connection->Request(list, &size, wxIPC_TEXT);
        const wxString reply = ReplyText(answer, size);
        if (reply == ReplyBusy) {
            connection->Disconnect();
            return false;
        }
        if (reply == ReplyReady) {
            const bool sent = connection->Execute(list);
            connection->Disconnect();
            return sent;
        }
        // No usable answer within the limit: rather than losing the user's
        // files, this start goes on by itself.
        if (Clock::now() >= deadline)
            return false;
        wxMilliSleep(pauseMs);
        connection->Disconnect();
    }
}
