// The kind of a signal element: none, the take-over that delivers a named
// value ("Von") or the hand-over that receives it ("Nach"). One byte in the
// project file, under the key the element gives.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>

class d2aIOHandlerXmlSerIn;
class d2aIOHandlerXmlSerOut;

class SignalTyp
{
public:
    enum : std::uint8_t { Unbenutzt = 0, Von = 1, Nach = 2 };

    // A value outside 0..2 is clamped into that range.
    SignalTyp(int raw = Unbenutzt) { Set(raw); }

    void Set(int raw);
    std::uint8_t Get() const { return m_raw; }
    operator int() const { return m_raw; }

    // The three labels, translated when first asked for and then kept.
    static const wxArrayString& GetAuswahl();
    static wxString GetAuswahlText(int index);
    static wxString GetText(int raw);
    wxString GetText() const { return GetText(m_raw); }

    // Decimal attribute; loading requires it (a missing one fails the load).
    void Save(d2aIOHandlerXmlSerOut& out, const char* key) const;
    void Load(d2aIOHandlerXmlSerIn& in, const char* key);

private:
    std::uint8_t m_raw = Unbenutzt;
};
