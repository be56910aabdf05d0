/*
 * Keeps a signal's kind as one byte and converts it to label text and XML. Loading goes through
 * Set, so a number from a file is forced into range too.
 */
#include "model/SignalTyp.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

void SignalTyp::Set(int raw)
{
    // Clamped before the cast: 300 becomes Nach, where the cast alone would wrap it to 44.
    m_raw = static_cast<std::uint8_t>(std::clamp(raw, int(Unbenutzt), int(Nach)));
}

const wxArrayString& SignalTyp::GetAuswahl()
{
    // Built once, on the first call, so later language changes do not reach this list, while
    // GetText translates anew each time.
    static const wxArrayString labels = [] {
        wxArrayString texts;
        texts.Add(_("unbenutzt"));
        texts.Add(_("Von"));
        texts.Add(_("Nach"));
        return texts;
    }();
    return labels;
}

wxString SignalTyp::GetAuswahlText(int index)
{
    return GetText(index);
}

wxString SignalTyp::GetText(int raw)
{
    switch (raw) {
    case Unbenutzt:
        return _("unbenutzt");
    case Von:
        return _("Von");
    case Nach:
        return _("Nach");
    default:
        wxFAIL_MSG("SignalTyp::GetText");
        return wxString();
    }
}

void SignalTyp::Save(d2aIOHandlerXmlSerOut& out, const char* key) const
{
    out.WriteAttribute(key, int32_t(m_raw));
}

void SignalTyp::Load(d2aIOHandlerXmlSerIn& in, const char* key)
{
    Set(in.RequireAttributeValueInt(key));
}
