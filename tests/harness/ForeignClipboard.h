// Another program owning the system clipboard with a text, as a text editor
// does after a copy: a process of its own with its own connection to the
// display, which answers what the clipboard's users ask (its formats, the
// text as UTF-8 or as a plain string) until it is ended or loses the
// clipboard. The program under test meets it as it meets other programs.
#pragma once

#include <sys/types.h>

namespace pelkotest
{

class ForeignClipboard
{
public:
    // silent: it owns the clipboard but never answers, as a program that
    // hangs.
    explicit ForeignClipboard(const char* text, bool silent = false);
    ~ForeignClipboard();
    ForeignClipboard(const ForeignClipboard&) = delete;
    ForeignClipboard& operator=(const ForeignClipboard&) = delete;

    // Whether the other program owns the clipboard.
    bool Owns() const { return m_owns; }

private:
    pid_t m_child = -1;
    bool m_owns = false;
};

} // namespace pelkotest
