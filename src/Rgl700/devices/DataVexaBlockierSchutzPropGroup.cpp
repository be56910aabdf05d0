// The rows of a device's anti-blocking protection.
#include "Rgl700/devices/DataVexaBlockierSchutzPropGroup.h"

#include "../values/PropGroupRows.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>

r700VexaBlockierSchutzPropGroup::r700VexaBlockierSchutzPropGroup(int anzAusg)
    : m_AnzAusg(anzAusg), m_Head(new wxPropertyCategory(ZOTr("Blockierschutz"))),
      m_WTage(new WertBitfeldProperty(ZOTr("Tag"), "WBsTage")),
      m_WZeit(new WertProperty(ZOTr("Uhrzeit"), "WBsZeit", wxString())),
      m_WSchalt(new WertBitfeldProperty(ZOTr("Ausgänge"), "WBsSchalt")),
      m_CatGemSchalt(new wxPropertyCategory(ZOTr("Gemeinsames Schalten")))
{
    for (int k = 1; k <= anzAusg; ++k) {
        const wxString label = wxString::Format(ZOTr("A%d"), k);
        m_WGemSchalt.push_back(new WertBitfeldProperty(label, label));
    }
}

r700VexaBlockierSchutzPropGroup::~r700VexaBlockierSchutzPropGroup()
{
    if (m_Appended)
        return;
    r700rows::DeleteFree({m_Head, m_WTage, m_WZeit, m_WSchalt, m_CatGemSchalt});
    for (WertBitfeldProperty* row : m_WGemSchalt)
        r700rows::DeleteFree({row});
}

void r700VexaBlockierSchutzPropGroup::AppendTo(wxPropertyGridInterface& grid)
{
    grid.Append(m_Head);
    grid.AppendIn(m_Head, m_WTage);
    grid.AppendIn(m_Head, m_WZeit);
    grid.AppendIn(m_Head, m_WSchalt);
    grid.AppendIn(m_Head, m_CatGemSchalt);
    for (size_t i = 0; i < m_WGemSchalt.size(); ++i) {
        grid.AppendIn(m_CatGemSchalt, m_WGemSchalt[i]);
        m_WGemSchalt[i]->SetAttribute("DialogTitle", wxString::Format(ZOTr("Gemeinsam mit A%d"), int(i + 1)));
    }
    m_Appended = true;
}

bool r700VexaBlockierSchutzPropGroup::PasstZu(const r700VexaBlockierSchutz& bs) const
{
    if (int(bs.GetGemSchalt().size()) == m_AnzAusg)
        return true;
    wxFAIL_MSG("bs.m_GemSchalt.size() == m_AnzAusg");
    return false;
}

bool r700VexaBlockierSchutzPropGroup::Set(const r700VexaBlockierSchutz& bs)
{
    if (!m_Appended) {
        wxFAIL_COND_MSG("m_WSchalt", "PropGroup must be appended to PropertyGrid first");
        return false;
    }
    if (!PasstZu(bs))
        return false;
    m_WTage->SetWert(bs.GetWt());
    m_WZeit->SetWert(bs.GetAz());
    m_WSchalt->SetWert(bs.GetSch());
    for (size_t i = 0; i < m_WGemSchalt.size(); ++i)
        m_WGemSchalt[i]->SetWert(bs.GetGemSchalt()[i]);
    return true;
}

bool r700VexaBlockierSchutzPropGroup::Get(r700VexaBlockierSchutz& bs) const
{
    if (!PasstZu(bs))
        return false;
    if (!m_WTage->GetWert(bs.GetWt()) || !m_WZeit->GetWert(bs.GetAz()) || !m_WSchalt->GetWert(bs.GetSch()))
        return false;
    for (size_t i = 0; i < m_WGemSchalt.size(); ++i)
        if (!m_WGemSchalt[i]->GetWert(bs.GetGemSchalt()[i]))
            return false;
    return true;
}
