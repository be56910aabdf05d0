// The common base of every input and output record of a controller (inputs,
// outputs, fixed values, bus channels). It carries no data; it lets the
// element that shows a record empty it on deletion and put it back on undo
// without knowing the record's class.
#pragma once

#include <wx/debug.h>

class RglEinAus
{
public:
    RglEinAus() = default;
    RglEinAus(const RglEinAus&) = default;
    RglEinAus& operator=(const RglEinAus&) = default;
    virtual ~RglEinAus();

    // Copies a record of the same class; a record of another class is
    // refused (internal check "psrc") and this record stays as it was.
    virtual void Assign(const RglEinAus& src) = 0;
    virtual RglEinAus* Clone() const = 0;
    // Whether the record holds anything a deletion could lose; the base has
    // nothing.
    virtual bool IsAktiv() const;
    // Back to the state of a record not in use. The base has no such state
    // and only reports the call.
    virtual void Reset();
};

// The usual Assign of a record class T: a copy of a T, nothing for the
// record itself, and for a record of another class the internal check
// "psrc" with the target unchanged.
template <class T> void RglAssignGleich(T& ziel, const RglEinAus& src)
{
    if (&src == &ziel)
        return;
    const T* psrc = dynamic_cast<const T*>(&src);
    wxCHECK_RET(psrc, "psrc");
    ziel = *psrc;
}

// The same without the check for the record itself, for a record class
// whose check of another class is reported as the failed cast in wo.
template <class T> void RglAssignAls(T& ziel, const RglEinAus& src, const char* wo)
{
    const T* p = dynamic_cast<const T*>(&src);
    if (!p) {
        wxFAIL_COND_MSG("\"psrc\"", wo);
        return;
    }
    ziel = *p;
}
