// Copy in one running program, paste in another: a second process of this
// test binary on the same display copies a comparison block to the system
// clipboard and serves it, this one pastes it.
#include "DnDTestSupport.h"
#include "TestSupport.h"

#include "Rgl300/RGL300.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using dndtest::RglScene;

namespace
{

constexpr const char* PeerVariable = "PELKO_DND_PEER";

std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string text;
    for (uint8_t b : bytes)
        text += wxString::Format("%02x", b).utf8_string();
    return text;
}

// Runs the GUI loop for up to ms milliseconds or until done() holds.
bool RunLoopUntil(const std::function<bool()>& done, int ms)
{
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        loop.DispatchTimeout(10);
        wxTheApp->ProcessPendingEvents();
    }
    return true;
}

// The copying program, started by the test below in a process of its own.
TEST(DnDPeer, CopiesAComparisonBlock)
{
    const char* folder = std::getenv(PeerVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the peer of the cross-process paste";
    RglScene scene(dndtest::NewRgl700());
    r700FunkVergleich* block = scene.AddVergleich(725);
    auto* data = new d2aDnDRglObjectData(scene.part.Get(), scene.CopyHolder());
    data->SetMaxRenderSize(200);
    if (!wxTheClipboard->Open())
        ::_exit(2);
    wxTheClipboard->AddData(data);
    wxTheClipboard->Close();
    // What the other side must find: this process and the block's record.
    wxFFile ready(wxString(folder) + "/ready.tmp", "w");
    ready.Write(wxString::Format("%ld %s\n", long(::getpid()), Hex(dndtest::Record(*block))));
    ready.Close();
    wxRenameFile(wxString(folder) + "/ready.tmp", wxString(folder) + "/ready");
    // Serves the clipboard until the test ends it.
    RunLoopUntil([] { return false; }, 60000);
    ::_exit(0);
}

class DnDAcrossProcesses : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (m_peer > 0) {
            ::kill(m_peer, SIGKILL);
            ::waitpid(m_peer, nullptr, 0);
        }
        if (!m_folder.empty())
            wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    }

    // Starts the peer; false when it did not get ready in time.
    bool StartPeer()
    {
        char pattern[] = "/tmp/pelko-dnd-XXXXXX";
        if (!::mkdtemp(pattern))
            return false;
        m_folder = pattern;
        m_peer = ::fork();
        if (m_peer == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::setenv(PeerVariable, pattern, 1);
            ::execl("/proc/self/exe", "test_shell", "--gtest_filter=DnDPeer.CopiesAComparisonBlock", nullptr);
            ::_exit(127);
        }
        const wxString ready = wxString(m_folder) + "/ready";
        if (!RunLoopUntil([&] { return wxFileExists(ready); }, 30000))
            return false;
        wxString text;
        wxFFile(ready).ReadAll(&text);
        long pid = 0;
        text.BeforeFirst(' ').ToLong(&pid);
        m_peerPid = pid;
        m_record = text.AfterFirst(' ').Trim().utf8_string();
        return true;
    }

    // Pastes what the clipboard holds into a part showing regler's drawing.
    bool Paste(d2aDnDRglObjectData& data)
    {
        if (!wxTheClipboard->Open())
            return false;
        const bool got = wxTheClipboard->GetData(data);
        wxTheClipboard->Close();
        return got;
    }

    std::string m_folder;
    pid_t m_peer = -1;
    long m_peerPid = 0;
    std::string m_record;
};

TEST_F(DnDAcrossProcesses, AComparisonBlockArrivesWithItsRecordAndItsSource)
{
    ASSERT_TRUE(StartPeer());
    ASSERT_EQ(m_peerPid, long(m_peer));
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("Q9Comp")));
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("Rgl700")));

    RglScene rgl700(dndtest::NewRgl700());
    d2aDnDRglObjectData paste(rgl700.part.Get(), wxT("Rgl700"));
    ASSERT_TRUE(Paste(paste));
    ASSERT_TRUE(wxDynamicCast(paste.GetRegler(), RGL700));
    r700FunkVergleich* block = dndtest::FindVergleich(paste.GetRegler()->GetDrawing()->GetRootObject());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetWertB().GetWert().GetTextZahlEh().utf8_string(), "72.5 [°C]");
    EXPECT_EQ(Hex(dndtest::Record(*block)), m_record);
    // Another program's controller: the paste cannot be a paste back.
    EXPECT_EQ(paste.GetRegler()->GetSrcProcId(), m_peerPid);
    EXPECT_NE(paste.GetRegler()->GetSrcProcId(), rgl700.regler->GetSrcProcId());

    // Into an RGL300 it still comes as the RGL700 it was copied from.
    RglScene rgl300(new RGL300(0, 0, "RGL300", true, r300ModelDaten::Rgl300));
    d2aDnDRglObjectData into300(rgl300.part.Get(), wxT("Rgl300"));
    ASSERT_TRUE(Paste(into300));
    EXPECT_TRUE(wxDynamicCast(into300.GetRegler(), RGL700));
    EXPECT_EQ(into300.GetObjectsFormat().GetId(), "Rgl700");

    // The compatibility record alone.
    d2aDnDRglObjectData record(rgl700.part.Get(), wxT("Q9Comp"));
    ASSERT_TRUE(Paste(record));
    ASSERT_TRUE(record.GetDnDInfo());
    EXPECT_EQ(record.GetDnDInfo()->GetArt(), r700DnDZocoInfo::ArtGueltig);
}

} // namespace
