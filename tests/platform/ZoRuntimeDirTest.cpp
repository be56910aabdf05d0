/*
 * Checks which folder ZoGetRuntimeDir hands out and with what mode, and which names
 * ZoGetSocketPath accepts as a file in it. ScopedEnv points XDG_RUNTIME_DIR, or HOME as the
 * fallback, at a temporary folder declared before it, so the folder outlives the variable that
 * names it. Both functions answer a refusal with an empty string.
 */
#include "platform/ZoRuntimeDir.h"
#include "ShellPeer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using shellpeer::ScopedEnv;
using shellpeer::TempDir;

namespace
{

// lstat reads the entry itself, not a link's target; the mask drops the file type, so the result
// compares directly with 0700.
mode_t ModeOf(const wxString& path)
{
    struct stat st {
    };
    ::lstat(path.fn_str(), &st);
    return st.st_mode & 0777;
}

} // namespace

TEST(ZoRuntimeDir, PrivateFolderUnderTheRuntimeOrCacheFolder)
{
    TempDir dir;
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path().utf8_str());
        EXPECT_EQ(ZoGetRuntimeDir(), dir.File("Pelko2"));
        EXPECT_EQ(ModeOf(dir.File("Pelko2")), 0700u);
    }
    // Unset, empty and relative all lead to the cache folder. The first pass creates it, the later
    // ones find it there.
    for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv unset("XDG_RUNTIME_DIR", runtime);
        ScopedEnv home("HOME", dir.Path().utf8_str());
        EXPECT_EQ(ZoGetRuntimeDir(), dir.File(".cache/Pelko2-run")) << (runtime ? runtime : "unset");
        EXPECT_EQ(ModeOf(dir.File(".cache/Pelko2-run")), 0700u);
    }
}

TEST(ZoRuntimeDir, UnsafeFolderIsRefused)
{
    TempDir dir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path().utf8_str());
    const wxString folder = dir.File("Pelko2");
    ASSERT_EQ(::mkdir(folder.fn_str(), 0700), 0);

    ::chmod(folder.fn_str(), 0755);
    EXPECT_EQ(ZoGetRuntimeDir(), folder) << "readable by others: made private";
    EXPECT_EQ(ModeOf(folder), 0700u);

    ::chmod(folder.fn_str(), 0777);
    EXPECT_EQ(ZoGetRuntimeDir(), "") << "writable by others";
    ::chmod(folder.fn_str(), 0700);

    // Only root can give a folder away. The mode is 0700 again, so the owner alone causes this
    // refusal.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.fn_str(), 65534, 65534), 0);
        EXPECT_EQ(ZoGetRuntimeDir(), "") << "owned by another user";
    }

    ::rmdir(folder.fn_str());
    // The target is itself a private folder, so only the link can be the reason.
    ASSERT_EQ(::mkdir(dir.File("elsewhere").fn_str(), 0700), 0);
    ASSERT_EQ(::symlink(dir.File("elsewhere").fn_str(), folder.fn_str()), 0);
    EXPECT_EQ(ZoGetRuntimeDir(), "") << "a symbolic link";
    EXPECT_EQ(ZoGetSocketPath("sim"), "");
}

TEST(ZoRuntimeDir, SocketNamesMustBePlainFileNames)
{
    TempDir dir;
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.Path().utf8_str());
    struct Case {
        wxString name;
        bool accepted;
    };
    // The length 3 keeps the null character in the name; without it the text would end as a plain
    // "a".
    const Case cases[] = {
        {"Q9Sim", true},
        {"sim.1", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../escape", false},
        {"a/b", false},
        {wxString("a\0b", 3), false},
        {wxString('n', 200), false}, // longer than a socket address holds
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoGetSocketPath(c.name), c.accepted ? dir.File("Pelko2/" + c.name) : wxString()) << c.name;
}
