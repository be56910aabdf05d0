// The toolkit's criticals and warnings (Gtk, Gdk, GObject) seen by the
// tests. A critical or a warning of the toolkit is a fault of the program:
// a widget given less room than it needs to draw, a call on a widget in the
// wrong state, a paint inside a paint. The toolkit's logging takes one
// writer per process, so one writer serves both uses below; every message
// is still written where the toolkit writes it.
#pragma once

#include <string>

namespace pelkotest
{

// From the call on, every such message fails the test during which it came.
void FailOnToolkitMessages();

// Counts such messages while it lives.
class ToolkitMessageCount
{
public:
    ToolkitMessageCount();
    ~ToolkitMessageCount();
    ToolkitMessageCount(const ToolkitMessageCount&) = delete;
    ToolkitMessageCount& operator=(const ToolkitMessageCount&) = delete;

    int Count() const { return m_count; }
    const std::string& Last() const { return m_last; }
    void Note(const std::string& message);

private:
    int m_count = 0;
    std::string m_last;
};

} // namespace pelkotest
