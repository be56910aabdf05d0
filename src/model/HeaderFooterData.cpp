#include "model/HeaderFooterData.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

namespace
{

// Never translated: these are what the files hold.
const char* const headerFooterUniNames[] = {"Seite", "Seiten", "Datum", "Zeit", "Datei", "Pfad"};

} // namespace

wxString HeaderFooterData::GetFieldTextUni(int field)
{
    wxCHECK_MSG(field >= 0 && field < int(std::size(headerFooterUniNames)), wxString(),
                "field < ( sizeof(HeaderFooterUni_str) / sizeof(*HeaderFooterUni_str) )");
    return wxString("$[") + headerFooterUniNames[field] + "]";
}

void HeaderFooterData::Save(d2aIOHandlerXMLWrite& out) const
{
    wxCHECK_RET(!m_name.empty(), "m_name != \"\"");
    out.WriteAttributeEnt(m_name + "L", m_left);
    out.WriteAttributeEnt(m_name + "M", m_middle);
    out.WriteAttributeEnt(m_name + "R", m_right);
}

void HeaderFooterData::Load(d2aIOHandlerXMLPull& in)
{
    wxCHECK_RET(!m_name.empty(), "m_name != \"\"");
    const wxString left = m_name + "L", middle = m_name + "M", right = m_name + "R";
    m_left = in.GetAttributeValue(left);
    m_middle = in.GetAttributeValue(middle);
    m_right = in.GetAttributeValue(right);
}
