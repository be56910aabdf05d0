#include "Rgl700/elements/ZocoSystemwert.h"

#include "ZocoElement.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoSystemwert, ZocoEinAus);

namespace
{

// "Sys.", translated when an element is built, in the language of the last.
wxString& Prefix()
{
    static wxString text;
    return text;
}

} // namespace

r700ZocoSystemwert::r700ZocoSystemwert(bool mitPins)
{
    Prefix() = _("Sys.");
    r700Element::SetzeQuellForm(*this);
    m_bez = m_Systemwert.GetText();
    if (mitPins)
        SetPins();
}

r700ZocoSystemwert::r700ZocoSystemwert(const r700ZocoSystemwert& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : ZocoEinAus(other, options, refs), m_Systemwert(other.m_Systemwert)
{
}

d2aObject* r700ZocoSystemwert::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoSystemwert(*this, options, refs);
}

void r700ZocoSystemwert::AssignSystemwert(const r700ZocoSystemwert& src)
{
    ZocoEinAus::Assign(src);
    m_Systemwert = src.m_Systemwert;
}

void r700ZocoSystemwert::SetSystemwert(int gruppe, int wert)
{
    m_Systemwert.SetGruppe(gruppe);
    m_Systemwert.SetWert(wert);
    SetNum(m_Systemwert.GetGruppe());
    SetModified();
}

bool r700ZocoSystemwert::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag()) {
        // The selector may have been set directly, as the creator of
        // elements for block inputs does.
        if (m_num != m_Systemwert.GetGruppe()) {
            SetNum(m_Systemwert.GetGruppe());
            changed = true;
        }
        changed |= SetBez(m_Systemwert.GetText());
    }
    return Zoco::Update(mode) || changed;
}

wxString r700ZocoSystemwert::GetZocoLongBez() const
{
    return _("Systemwert") + " - " + m_bez;
}

void r700ZocoSystemwert::SetPins()
{
    r700Element::SetQuellPin(*this);
}

void r700ZocoSystemwert::DoRender(d2aIterC& ic, int)
{
    r700Element::ZeichneQuelle(ic, *this, Prefix(), ZoGetStrokeIO(), false);
}

void r700ZocoSystemwert::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                     d2aObjectList* towrite)
{
    ZocoEinAus::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        m_Systemwert.SaveAttr(out);
}

void r700ZocoSystemwert::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    ZocoEinAus::LoadMembers(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_Systemwert.LoadAttr(in);
    // The number is the group, whatever the file's "num" said.
    SetNum(m_Systemwert.GetGruppe());
}
