// The extension module KX310: its channels, pins, record, project element,
// documentation and dialog.
#include "Rgl700/devices/VexaGeKx310.h"

#include "Rgl700/devices/DataVexaUniv.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeKx310, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeKx310, r700DlgVexaGeraet);

r700VexaGeKx310::r700VexaGeKx310(bool pinsNow) : r700VexaGeraet(Typ)
{
    NeueEingaenge(AnzEingaenge, 1, AnzEingaenge);
    NeueAusgaenge(AnzAusgaenge, 0, 6, true);
    if (pinsNow)
        SetPins();
}

r700VexaGeKx310::r700VexaGeKx310(const r700VexaGeKx310& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700VexaGeraet(src, options, refs)
{
    CloneEingaenge(src);
    CloneAusgaenge(src);
    SetPins();
}

r700VexaGeKx310::~r700VexaGeKx310() = default;

d2aObject* r700VexaGeKx310::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700VexaGeKx310(*this, options, refs);
}

void r700VexaGeKx310::Registriere()
{
    r700VexaGeRahmen::RegistriereModell<r700VexaGeKx310>();
}

r700FunkGlieder r700VexaGeKx310::Glieder() const
{
    auto& g = const_cast<r700VexaGeKx310&>(*this);
    r700FunkGlieder glieder;
    for (const auto& ev : GetUniv()->m_AusgEinVars)
        glieder.ev.push_back(ev.get());
    glieder.av = {&g.m_To};
    for (const auto& av : GetUniv()->m_EingAusVars)
        glieder.av.push_back(av.get());
    glieder.satz = r700VexaGeRahmen::StandardSatz(glieder);
    return glieder;
}

r700EinVar* r700VexaGeKx310::GetEV(int32_t index) const
{
    const auto& vars = GetUniv()->m_AusgEinVars;
    return index >= 0 && size_t(index) < vars.size() ? vars[size_t(index)].get() : nullptr;
}

r700AusVar* r700VexaGeKx310::GetAV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700AusVarVexaGe*>(&m_To);
    const auto& vars = GetUniv()->m_EingAusVars;
    return index >= 1 && size_t(index) <= vars.size() ? vars[size_t(index - 1)].get() : nullptr;
}

void r700VexaGeKx310::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop{{0, "Timeout", "16"}};
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fip.push_back({i, "Ausgang %d", "16", i + 1});
    for (int32_t k = 1; k <= AnzEingaenge; ++k)
        fop.push_back({k, "Eingang %d", "16", k});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700VexaGeKx310::AssignGeraet(const r700VexaGeraet& src)
{
    r700VexaGeRahmen::AssignModell(*this, src);
}

void r700VexaGeKx310::SchreibEeprom(char*& pos) const
{
    r700VexaGeRahmen::SchreibSatz(*this, Glieder(), pos, "r700VexaGeKx310::SchreibEeprom");
}

void r700VexaGeKx310::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    r700VexaGeRahmen::LiesSatz(*this, ctx, Glieder(), pos, "r700VexaGeKx310::LiesEeprom");
}

void r700VexaGeKx310::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                  d2aObjectList* towrite)
{
    r700VexaGeraet::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        r700VexaGeRahmen::SaveGlieder(out, *this, Glieder());
}

void r700VexaGeKx310::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700VexaGeraet::LoadMembers(parent, in, part);
    if (part != d2aXmlSer_attrib)
        r700VexaGeRahmen::LoadGlieder(in, *this, Glieder());
}

void r700VexaGeKx310::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    ZuTextEing(doc);
    ZuTextAusg(doc);
}

bool r700VexaGeKx310::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700VexaGeRahmen::StartEdit<r700VexaGeKx310, r700DlgVexaGeKx310>(*this, DlgHoehe);
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeKx310::r700DlgVexaGeKx310() = default;

r700DlgVexaGeKx310::r700DlgVexaGeKx310(wxWindow* parent) : r700DlgVexaGeraet(parent)
{
    CreatePropGrid();
}

void r700DlgVexaGeKx310::CreatePropGrid()
{
    const d2aSmrtPtr<r700VexaGeKx310> vorlage(new r700VexaGeKx310);
    NeueEinVarPropGrps(0, *m_PGEinVar, *vorlage);
    m_PGEinVar->FitColumns();
    NeueEingPropGroups(*m_PGParam, *vorlage);
    NeueAusgPropGroups(*m_PGParam, *vorlage);
    m_PGParam->FitColumns();
    NeueAusVarPropGrp(0, *m_PGAusVar, vorlage->GetTimeout());
    NeueAusVarPropGrps(1, *m_PGAusVar, *vorlage);
    m_PGAusVar->FitColumns();
}

bool r700DlgVexaGeKx310::Fuellen(const r700VexaGeKx310& geraet)
{
    return r700VexaGeRahmen::Fuellen(*this, nullptr, geraet, {}, {geraet.GetAV(0)});
}

bool r700DlgVexaGeKx310::Lesen(r700VexaGeKx310& geraet)
{
    return r700VexaGeRahmen::Lesen(*this, nullptr, geraet, {}, {geraet.GetAV(0)});
}
