// This binary runs the program's own application object, started from the
// program's root beside it.
#include "TestSupport.h"

#include "shell/AppPelko.h"
#include "shell/FrameApp.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include <dlfcn.h>

namespace
{

wxApp* MakeProgram()
{
    // Before the test main names the source tree as the root.
    ::setenv("PELKO2_ROOT", PELKO_PROGRAM_ROOT, 1);
    return new AppPelko;
}

const pelkotest::AppFactoryRegistration programApp(&MakeProgram);

// A critical or a warning of the toolkit is a fault of the program (a
// widget given less room than it needs to draw, a call on a widget in the
// wrong state): it fails the test during which it came, and is still
// written where the toolkit writes it. The toolkit's logging is reached by
// name, as the program itself never calls it.
struct LogField {
    const char* key;
    const void* value;
    long length;
};
using Writer = int (*)(int level, const LogField* fields, std::size_t count, void* data);
using SetWriter = void (*)(Writer writer, void* data, void (*destroy)(void*));
constexpr int LevelCritical = 1 << 3;
constexpr int LevelWarning = 1 << 4;

Writer DefaultWriter()
{
    static const auto writer = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    return writer;
}

std::string FieldOf(const LogField* fields, std::size_t count, const char* key)
{
    for (std::size_t i = 0; i < count; ++i)
        if (std::string(fields[i].key) == key && fields[i].value)
            return fields[i].length < 0 ? std::string(static_cast<const char*>(fields[i].value))
                                        : std::string(static_cast<const char*>(fields[i].value),
                                                      std::size_t(fields[i].length));
    return std::string();
}

int FailOnToolkitMessage(int level, const LogField* fields, std::size_t count, void* data)
{
    if (level & (LevelCritical | LevelWarning)) {
        const std::string domain = FieldOf(fields, count, "GLIB_DOMAIN");
        if (domain == "Gtk" || domain == "Gdk" || domain == "GLib-GObject")
            ADD_FAILURE() << domain << ((level & LevelCritical) ? "-CRITICAL: " : "-WARNING: ")
                          << FieldOf(fields, count, "MESSAGE");
    }
    return DefaultWriter()(level, fields, count, data);
}

class ToolkitMessagesFail : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
        ASSERT_TRUE(set && DefaultWriter()) << "the toolkit's logging is not there";
        set(&FailOnToolkitMessage, nullptr, nullptr);
    }
};

[[maybe_unused]] ::testing::Environment* const toolkitMessages =
    ::testing::AddGlobalTestEnvironment(new ToolkitMessagesFail);

// After the last test the program is closed as a user closes it, changes
// not saved, so that the application object ends without a window left.
class CloseTheProgram : public ::testing::Environment
{
public:
    void TearDown() override
    {
        FrameApp* frame = ZoGetFrameApp();
        if (!frame)
            return;
        pelkotest::ModalAnswers answers;
        for (int i = 0; i < 4; ++i)
            answers.Then(wxID_NO);
        frame->Close();
        for (int i = 0; i < 50; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const closing =
    ::testing::AddGlobalTestEnvironment(new CloseTheProgram);

} // namespace
