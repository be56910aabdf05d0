// The per-user folder that holds the program's local sockets (the hand-over
// between instances, the simulator link).
#pragma once

#include <wx/string.h>

// The folder, created with mode 0700 when missing: $XDG_RUNTIME_DIR/Pelko2,
// else ~/.cache/Pelko2-run. Empty when it cannot be made or is not safe to
// use: not a plain folder, owned by another user, or writable by others.
wxString ZoGetRuntimeDir();

// Path of the socket with this name in that folder. Empty when the folder is
// unusable, the name is not a plain file name, or the path is too long for a
// socket address.
wxString ZoGetSocketPath(const wxString& name);
