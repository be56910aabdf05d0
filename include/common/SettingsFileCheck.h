// A settings file is looked at before the store reads it: one that cannot
// be read must not be written over at exit, and a damaged or oversized one
// is set aside with one sentence for the user instead of a line per fault.
#pragma once

#include <wx/string.h>

#include <cstddef>

class SettingsFileCheck
{
public:
    enum class State {
        Missing,   // nothing there: the defaults, and a new file at exit
        Fine,      // read it
        NotUsable, // a folder, a FIFO, a device, or a file that cannot be read
        TooLarge,  // more than MaxSize bytes
        Damaged,   // not what the store writes
    };
    // Far above anything the program writes (a few KiB); a file above it is
    // no settings file, and reading it would cost seconds and gigabytes.
    static constexpr size_t MaxSize = 1 << 20;

    // Looks at the file at path; why says what is wrong in words.
    static State Check(const wxString& path, wxString& why);
    // Renames the file at path to a new name beside it, which is returned;
    // empty when it could not be moved.
    static wxString SetAside(const wxString& path);
};
