// The connection check of the current generation as every controller of it
// runs it: one replaceable function, so that the quiet, the reporting and
// the confirming entry of the controller all reach the same check, and a
// test can script what the check finds.
//
// Until the check itself is installed, a stand-in runs: as the check does,
// it lets every block derive the counts and use kinds that follow its
// inputs' sources and adds up the blocks' memory needs; it appends one line
// to the report saying that no connection check is available, and finds no
// error and no warning. It changes nothing else in the drawing.
#pragma once

#include "model/RGLGeneric.h"

#include <wx/string.h>

#include <functional>

class ReglerQ9;

// element: none for the whole program. The check appends its report to
// report, sets ramA and ramB to the blocks' memory needs when no element or
// a function block is given, and with deleteInvalid releases the wires of
// the connections its rules reject.
using r700ConnCheck = std::function<ConnErgebnis(ReglerQ9& regler, Zoco* element, wxString& report, int& ramA,
                                                 int& ramB, bool deleteInvalid)>;

// True while the quiet entry runs the check on this thread: nobody reads
// its report or its counts, so the check may leave out what only they
// need, as long as it changes the controller and the drawing as ever.
bool r700ConnCheckIstStill();

// Installs check for every controller; an empty one brings back the
// stand-in. Returns the check installed before.
r700ConnCheck r700SetConnCheck(r700ConnCheck check);

// The stand-in described above.
ConnErgebnis r700ConnCheckOhnePruefung(ReglerQ9& regler, Zoco* element, wxString& report, int& ramA, int& ramB,
                                       bool deleteInvalid);

// Installs a check while it lives and then puts the former one back.
class r700ConnCheckScope
{
public:
    explicit r700ConnCheckScope(r700ConnCheck check) : m_Vorher(r700SetConnCheck(std::move(check))) {}
    ~r700ConnCheckScope() { r700SetConnCheck(std::move(m_Vorher)); }
    r700ConnCheckScope(const r700ConnCheckScope&) = delete;
    r700ConnCheckScope& operator=(const r700ConnCheckScope&) = delete;

private:
    r700ConnCheck m_Vorher;
};
