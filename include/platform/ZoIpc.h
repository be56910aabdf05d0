// Hand-over between instances: a second start passes the file names of its
// command line to the running instance, which opens them, and ends. The
// conversation runs over the GUI library's IPC classes on a local socket in
// the per-user runtime folder (never a network port).
#pragma once

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/ipc.h>

// Asks the application to open its pending files (command id ZoIdOpenFiles()).
wxDECLARE_EVENT(ZoEvtOpenFiles, wxCommandEvent);
int ZoIdOpenFiles();

// Service and topic of the conversation.
extern const char ZoIpcService[];
extern const char ZoIpcTopic[];

// The file list travels as one text: names joined with "|".
wxString ZoJoinFileList(const wxArrayString& files);
// Splits at every "|": empty names between two separators are kept (they
// later give a could-not-open message), a trailing separator adds nothing.
wxArrayString ZoSplitFileList(const wxString& list);

// Leaves the minimised state and raises the application's top window when
// it is a frame.
void ZoRaiseTopFrame();

// What the running instance offers to the conversations (the application).
class ZoIpcHost
{
public:
    virtual ~ZoIpcHost() = default;
    virtual bool IsModalDialogOpen() const = 0;
    // Appends to the files waiting to be opened: a list that has not been
    // opened yet is kept, not replaced.
    virtual void AddPendingFiles(const wxArrayString& files) = 0;
};

class ZoIpcConnection : public wxConnection
{
public:
    // host: the running instance's side; null on the side of a second start,
    // whose connection belongs to the caller of the client.
    explicit ZoIpcConnection(ZoIpcHost* host = nullptr);

    bool OnExec(const wxString& topic, const wxString& data) override;
    const void* OnRequest(const wxString& topic, const wxString& item, size_t* size,
                          wxIPCFormat format) override;
    bool OnDisconnect() override;

    // Longest wait for one answer of the other side.
    void SetTimeoutSeconds(long seconds);

private:
    ZoIpcHost* m_host;
    // The reply must outlive the callback that returns it.
    wxCharBuffer m_reply;
};

class ZoIpcServer : public wxServer
{
public:
    explicit ZoIpcServer(ZoIpcHost& host) : m_host(host) {}

    // Starts serving. Called only when no other instance runs, so a socket
    // file left by a crashed instance is stale and removed first.
    bool Start();
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;

private:
    ZoIpcHost& m_host;
};

class ZoIpcClient : public wxClient
{
public:
    wxConnectionBase* OnMakeConnection() override;

    // The second start's side. True when the running instance took the
    // files (this process should end); false when it is to run on as an
    // independent instance: nobody answers, the running instance is busy,
    // no usable answer came within the time limit, or a name cannot travel
    // in the joined list. Relative names are made absolute first.
    static bool HandOver(const wxArrayString& files, int limitMs = 20000, int pauseMs = 500);
};
