/*
 * Replaces GLib's log writer with one that picks out the criticals and warnings of three domains,
 * fails the test on them if that is switched on, hands them to the living counters, and passes
 * every message on to the default writer. The switch and the list of counters are shared by the
 * whole process. Both ways of using it install the writer first, so either may come first.
 */
#include "ToolkitMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include <dlfcn.h>

namespace pelkotest
{

namespace
{

// The toolkit's logging is reached by name, as the program itself never
// calls it.
struct LogField {
    // Order and types have to match GLib's GLogField, as the writer reads GLib's own array through
    // this struct.
    const char* key;
    const void* value;
    long length;
};
using Writer = int (*)(int level, const LogField* fields, std::size_t count, void* data);
using SetWriter = void (*)(Writer writer, void* data, void (*destroy)(void*));
constexpr int LevelCritical = 1 << 3;
constexpr int LevelWarning = 1 << 4;

struct Listeners {
    bool fail = false;
    std::vector<ToolkitMessageCount*> counts;
};

Listeners& TheListeners()
{
    static Listeners listeners;
    return listeners;
}

Writer DefaultWriter()
{
    static const auto writer = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    return writer;
}

std::string FieldOf(const LogField* fields, std::size_t count, const char* key)
{
    // A negative length marks a value that ends at its nul; otherwise exactly that many bytes are
    // taken. A missing key gives an empty string.
    for (std::size_t i = 0; i < count; ++i)
        if (std::string(fields[i].key) == key && fields[i].value)
            return fields[i].length < 0 ? std::string(static_cast<const char*>(fields[i].value))
                                        : std::string(static_cast<const char*>(fields[i].value),
                                                      std::size_t(fields[i].length));
    return std::string();
}

int Write(int level, const LogField* fields, std::size_t count, void* data)
{
    // Tested as bits, since other flags may be set as well: level 10 gives 10 & 24 = 8 and counts
    // as critical.
    if (level & (LevelCritical | LevelWarning)) {
        const std::string domain = FieldOf(fields, count, "GLIB_DOMAIN");
        if (domain == "Gtk" || domain == "Gdk" || domain == "GLib-GObject") {
            const std::string message = domain + ((level & LevelCritical) ? "-CRITICAL: " : "-WARNING: ") +
                                        FieldOf(fields, count, "MESSAGE");
            if (TheListeners().fail)
                ADD_FAILURE() << message;
            for (ToolkitMessageCount* counter : TheListeners().counts)
                counter->Note(message);
        }
    }
    return DefaultWriter()(level, fields, count, data);
}

void InstallWriter()
{
    // GLib accepts a writer only once per process, so calls after a successful one must return
    // early.
    static bool installed = false;
    if (installed)
        return;
    const auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func"));
    ASSERT_TRUE(set && DefaultWriter()) << "the toolkit's logging is not there";
    set(&Write, nullptr, nullptr);
    installed = true;
}

} // namespace

void FailOnToolkitMessages()
{
    InstallWriter();
    // Nothing here sets this back, and a living counter does not hold the failure off.
    TheListeners().fail = true;
}

ToolkitMessageCount::ToolkitMessageCount()
{
    InstallWriter();
    TheListeners().counts.push_back(this);
}

ToolkitMessageCount::~ToolkitMessageCount()
{
    auto& counts = TheListeners().counts;
    // The pointer has to leave the list before the object is gone, or Write would call Note on a
    // dead counter.
    counts.erase(std::remove(counts.begin(), counts.end(), this), counts.end());
}

void ToolkitMessageCount::Note(const std::string& message)
{
    ++m_count;
    m_last = message;
}

} // namespace pelkotest
