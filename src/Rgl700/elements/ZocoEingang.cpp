#include "Rgl700/elements/ZocoEingang.h"

#include "Rgl700/io/DataEingang.h"
#include "ZocoElement.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoEingang, ZocoEinAus);

r700ZocoEingang::r700ZocoEingang(bool mitPins)
{
    r700Element::SetzeQuellForm(*this);
    if (mitPins)
        SetPins();
}

r700ZocoEingang::r700ZocoEingang(const r700ZocoEingang& other, d2aCloneOptions options, d2aRefMap* refs)
    : ZocoEinAus(other, options, refs)
{
}

d2aObject* r700ZocoEingang::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700ZocoEingang(*this, options, refs);
}

r700Eingang* r700ZocoEingang::GetEinAus() const
{
    ReglerQ9* regler = r700Element::Q9(*this);
    return regler ? r700Element::Eintrag(regler->GetEingaenge(), m_num) : nullptr;
}

bool r700ZocoEingang::Update(int mode)
{
    bool changed = false;
    if (GetUpdateFlag())
        changed = r700Element::UpdateBez(*this, GetEinAus());
    return Zoco::Update(mode) || changed;
}

wxString r700ZocoEingang::GetZocoLongBez() const
{
    return r700Element::LangBez(_("Eingang"), m_numText, m_bez);
}

void r700ZocoEingang::SetPins()
{
    r700Element::SetQuellPin(*this);
}

void r700ZocoEingang::DoRender(d2aIterC& ic, int)
{
    r700Element::ZeichneQuelle(ic, *this, r700Eingang::GetElementText(), ZoGetStrokeDefault(), true);
}
