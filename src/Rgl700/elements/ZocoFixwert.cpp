#include "Rgl700/elements/ZocoFixwert.h"

#include "Rgl700/fixed/DataFixwert.h"
#include "ZocoElement.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoFixwert, ZocoEinAus);

r700ZocoFixwert::r700ZocoFixwert(bool mitPins)
{
    r700Element::SetzeQuellForm(*this);
    if (mitPins)
        SetPins();
}

r700ZocoFixwert::r700ZocoFixwert(const r700ZocoFixwert& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoEinAus(other, options, refs)
{
}

d2aObject* r700ZocoFixwert::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoFixwert(*this, options, refs);
}

r700Fixwert* r700ZocoFixwert::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    return regler ? r700Element::Eintrag(regler->GetFixwerte(), m_num) : nullptr;
}

bool r700ZocoFixwert::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag())
        changed = r700Element::UpdateBez(*this, GetEinAus());
    return Zoco::Update(mode) || changed;
}

wxString r700ZocoFixwert::GetZocoLongBez() const
{
    return r700Element::LangBez(_("Fixwert"), m_numText, m_bez);
}

void r700ZocoFixwert::SetPins()
{
    r700Element::SetQuellPin(*this);
}

void r700ZocoFixwert::DoRender(d2aIterC& ic, int)
{
    r700Element::ZeichneQuelle(ic, *this, r700Fixwert::GetElementText(), ZoGetStrokeDefault(), true);
}
