#include "platform/FileLock.h"
#include "ShellPeer.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/file.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using shellpeer::Peer;
using shellpeer::TempDir;

namespace
{

std::string ReadBytes(const wxString& path)
{
    wxFFile f(path, "rb");
    std::string bytes;
    if (f.IsOpened()) {
        char buf[1024];
        size_t n;
        while ((n = f.Read(buf, sizeof buf)) > 0)
            bytes.append(buf, n);
    }
    return bytes;
}

void WriteText(const wxString& path, const char* text)
{
    wxFFile f(path, "wb");
    f.Write(text, std::strlen(text));
}

void SetModTime(const wxString& path, time_t seconds)
{
    timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.fn_str(), times, 0);
}

// A child that holds the lock on file with the given owner until killed.
int HoldLock(const wxString& file, const wxString& owner, const std::function<void()>& ready)
{
    FileLock lock;
    if (!lock.Lock(wxFileName(file), owner))
        return 3;
    ready();
    ::pause();
    return 0;
}

} // namespace

TEST(FileLock, LockFileSitsBesideTheGuardedFile)
{
    EXPECT_EQ(FileLock::LockFilePath(wxFileName("/shared/libs/Heizung.lib")),
              "/shared/libs/.~$Heizung.lib.lck");
    EXPECT_EQ(FileLock::LockFilePath(wxFileName("/shared/Readme")), "/shared/.~$Readme.lck");
}

TEST(FileLock, OwnerTextIsUtf16LittleEndianWithoutTerminator)
{
    struct Case {
        wxString owner;
        std::string bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"Anna", std::string("A\0n\0n\0a\0", 8)},
        {wxString::FromUTF8("Jörg"), std::string("J\0\xf6\0r\0g\0", 8)},
        {wxString::FromUTF8("\xf0\x9f\x94\xa5"), std::string("\x3d\xd8\x25\xdd", 4)}, // one surrogate pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LockFileImpl::EncodeOwner(c.owner), c.bytes) << c.owner;
        EXPECT_EQ(LockFileImpl::DecodeOwner(c.bytes.data(), c.bytes.size()), c.owner) << c.owner;
    }
    // Reading stops at a zero character and at a lone trailing byte.
    EXPECT_EQ(LockFileImpl::DecodeOwner("A\0\0\0B\0", 6), "A");
    EXPECT_EQ(LockFileImpl::DecodeOwner("A\0B", 3), "A");
}

TEST(FileLock, OwnerLongerThan128CharactersIsReadBackCut)
{
    const wxString owner(wxUniChar('x'), 200);
    EXPECT_EQ(LockFileImpl::DecodeOwner(LockFileImpl::EncodeOwner(owner).data(), 400), wxString('x', 128));
    // A pair cut by the 256-byte limit is dropped, not garbled.
    const wxString pairs = wxString('y', 127) + wxString::FromUTF8("\xf0\x9f\x94\xa5");
    EXPECT_EQ(LockFileImpl::DecodeOwner(LockFileImpl::EncodeOwner(pairs).data(), 258), wxString('y', 127));
}

TEST(FileLock, LockAndUnlockCreateAndRemoveTheLockFile)
{
    TempDir dir;
    const wxString guarded = dir.File("Heizung.lib");
    const wxString lockPath = dir.File(".~$Heizung.lib.lck");
    FileLock lock;
    EXPECT_EQ(lock.GetLockResult(), FileLock::NoLock);
    EXPECT_EQ(lock.GetStatus(), FileLock::LockLost);

    ASSERT_TRUE(lock.Lock(wxFileName(guarded), "Anna"));
    EXPECT_EQ(lock.GetLockResult(), FileLock::LockedByUs);
    EXPECT_EQ(ReadBytes(lockPath), std::string("A\0n\0n\0a\0", 8));

    lock.Unlock();
    EXPECT_FALSE(wxFileExists(lockPath));
    EXPECT_EQ(lock.GetLockResult(), FileLock::NoLock);
    EXPECT_EQ(lock.GetStatus(), FileLock::LockLost);
    EXPECT_EQ(lock.GetOwner(), "");

    {
        FileLock scoped;
        ASSERT_TRUE(scoped.Lock(wxFileName(guarded), "Anna"));
    }
    EXPECT_FALSE(wxFileExists(lockPath)) << "destruction releases the lock";
}

TEST(FileLock, EmptyOwnerStandsForTheLoggedOnUser)
{
    TempDir dir;
    FileLock first, second;
    ASSERT_TRUE(first.Lock(wxFileName(dir.File("a.lib"))));
    EXPECT_FALSE(second.Lock(wxFileName(dir.File("a.lib"))));
    EXPECT_FALSE(FileLock::DefaultOwner().empty());
    EXPECT_EQ(second.GetOwner(), FileLock::DefaultOwner());
}

TEST(FileLock, SecondProcessSeesTheHolderUntilItDies)
{
    TempDir dir;
    const wxString guarded = dir.File("Heizung.lib");
    const wxString longOwner = wxString('z', 150);
    Peer holder([&](const std::function<void()>& ready) { return HoldLock(guarded, longOwner, ready); });
    ASSERT_TRUE(holder.WaitReady());

    FileLock lock;
    EXPECT_FALSE(lock.Lock(wxFileName(guarded), "Bert"));
    EXPECT_EQ(lock.GetLockResult(), FileLock::HeldElsewhere);
    EXPECT_EQ(lock.GetOwner(), wxString('z', 128));
    EXPECT_FALSE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::NotHeld);

    // The holder dies without unlocking: its lock file stays behind, but the
    // kernel has dropped its lock, so the file is stale and free.
    holder.Kill();
    EXPECT_TRUE(wxFileExists(FileLock::LockFilePath(wxFileName(guarded))));
    ASSERT_TRUE(lock.Lock(wxFileName(guarded), "Bert"));
    EXPECT_EQ(ReadBytes(FileLock::LockFilePath(wxFileName(guarded))), std::string("B\0e\0r\0t\0", 8))
        << "a longer stale owner text must not survive";
}

TEST(FileLock, CheckReportsChangesOfTheGuardedFile)
{
    TempDir dir;
    const wxString guarded = dir.File("lib.lib");
    FileLock lock;
    EXPECT_FALSE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::NotHeld);

    ASSERT_TRUE(lock.Lock(wxFileName(guarded), "me")); // the file does not exist yet
    EXPECT_TRUE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::Unchanged);

    WriteText(guarded, "created by someone");
    EXPECT_FALSE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::FileChanged);

    lock.RememberFileState(); // our own write
    EXPECT_TRUE(lock.Check());

    SetModTime(guarded, 1000000);
    EXPECT_FALSE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::FileChanged);
    lock.RememberFileState();

    wxRemoveFile(guarded);
    EXPECT_FALSE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::FileChanged);
}

TEST(FileLock, CheckRegainsALostLockOrSaysWhyNot)
{
    TempDir dir;
    const wxString guarded = dir.File("lib.lib");
    const wxString lockPath = FileLock::LockFilePath(wxFileName(guarded));
    FileLock lock;
    ASSERT_TRUE(lock.Lock(wxFileName(guarded), "me"));

    // Lock file removed behind our back, nobody else took it: regained.
    wxRemoveFile(lockPath);
    EXPECT_TRUE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::Unchanged);
    EXPECT_EQ(ReadBytes(lockPath), std::string("m\0e\0", 4));

    // Removed, and someone else locked meanwhile: not held, and their file
    // must survive our check and our unlock.
    wxRemoveFile(lockPath);
    {
        Peer other([&](const std::function<void()>& ready) { return HoldLock(guarded, "other", ready); });
        ASSERT_TRUE(other.WaitReady());
        EXPECT_FALSE(lock.Check());
        EXPECT_EQ(lock.GetStatus(), FileLock::NotHeld);
        lock.Unlock();
        EXPECT_EQ(ReadBytes(lockPath), std::string("o\0t\0h\0e\0r\0", 10));
    }

    // Removed together with its folder: cannot be regained.
    EXPECT_FALSE(lock.Lock(wxFileName(dir.File("sub/lib.lib")), "me"));
    EXPECT_EQ(lock.GetLockResult(), FileLock::NoLock);
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("sub")));
    ASSERT_TRUE(lock.Lock(wxFileName(dir.File("sub/lib.lib")), "me"));
    wxFileName::Rmdir(dir.File("sub"), wxPATH_RMDIR_RECURSIVE);
    EXPECT_FALSE(lock.Check());
    EXPECT_EQ(lock.GetStatus(), FileLock::LockLost);
}

// Locks taken by another user: a lock file we may read but not write, one we
// may not even read, a stale one of another user, a folder we may not write.
TEST(FileLock, AnotherUsersLockFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to run a peer as another user";
    TempDir dir;
    ::chmod(dir.Path().fn_str(), 0777);
    const uid_t nobody = 65534;
    // Result and owner text as the other user sees them, as exit code and
    // the owner's length (owners here are short and distinct).
    auto lockAsNobody = [&](const wxString& file) {
        Peer peer([&](const std::function<void()>&) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                return 99;
            FileLock lock;
            lock.Lock(wxFileName(file), "nobody");
            return int(lock.GetLockResult() * 10 + lock.GetOwner().length());
        });
        return peer.Wait();
    };

    const wxString guarded = dir.File("shared.lib");
    FileLock mine;
    ASSERT_TRUE(mine.Lock(wxFileName(guarded), "root"));
    EXPECT_EQ(lockAsNobody(guarded), FileLock::HeldElsewhere * 10 + 4) << "held, owner readable";
    ::chmod(FileLock::LockFilePath(wxFileName(guarded)).fn_str(), 0600);
    EXPECT_EQ(lockAsNobody(guarded), FileLock::HeldElsewhere * 10 + 0) << "held, owner unknown";

    // Our lock file left behind (as a killed holder leaves it) is taken over.
    const wxString stale = dir.File("stale.lib");
    WriteText(FileLock::LockFilePath(wxFileName(stale)), "x");
    EXPECT_EQ(lockAsNobody(stale), FileLock::LockedByUs * 10 + 6);

    ASSERT_TRUE(wxFileName::Mkdir(dir.File("closed"), 0755));
    EXPECT_EQ(lockAsNobody(dir.File("closed/a.lib")) / 10, FileLock::NoLock);
}
