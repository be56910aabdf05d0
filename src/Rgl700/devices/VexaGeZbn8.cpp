// The extension module ZBN8: its inputs, pins, record, project element,
// documentation and dialog.
#include "Rgl700/devices/VexaGeZbn8.h"

#include "Rgl700/devices/DataVexaUniv.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeZbn8, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeZbn8, r700DlgVexaGeraet);

r700VexaGeZbn8::r700VexaGeZbn8(bool pinsNow) : r700VexaGeraet(Typ)
{
    NeueEingaenge(AnzEingaenge, 1, AnzEingaenge);
    if (pinsNow)
        SetPins();
}

r700VexaGeZbn8::r700VexaGeZbn8(const r700VexaGeZbn8& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700VexaGeraet(src, options, refs)
{
    CloneEingaenge(src);
    SetPins();
}

r700VexaGeZbn8::~r700VexaGeZbn8() = default;

d2aObject* r700VexaGeZbn8::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r700VexaGeZbn8(*this, options, refs);
}

void r700VexaGeZbn8::Registriere()
{
    r700VexaGeRahmen::RegistriereModell<r700VexaGeZbn8>();
}

int32_t r700VexaGeZbn8::GetTypMglMaskeEingang(int32_t nr) const
{
    if (nr <= 2)
        return 15;
    return nr == 3 ? 31 : 23;
}

r700FunkGlieder r700VexaGeZbn8::Glieder() const
{
    auto& g = const_cast<r700VexaGeZbn8&>(*this);
    r700FunkGlieder glieder;
    glieder.av = {&g.m_To};
    for (const auto& av : GetUniv()->m_EingAusVars)
        glieder.av.push_back(av.get());
    glieder.satz = r700VexaGeRahmen::StandardSatz(glieder);
    return glieder;
}

r700AusVar* r700VexaGeZbn8::GetAV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700AusVarVexaGe*>(&m_To);
    const auto& vars = GetUniv()->m_EingAusVars;
    return index >= 1 && size_t(index) <= vars.size() ? vars[size_t(index - 1)].get() : nullptr;
}

void r700VexaGeZbn8::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fop{{0, "Timeout", "16"}};
    for (int32_t k = 1; k <= AnzEingaenge; ++k)
        fop.push_back({k, "Eingang %d", "16", k});
    r700FunkRahmen::SetPins(*this, {}, fop);
}

void r700VexaGeZbn8::AssignGeraet(const r700VexaGeraet& src)
{
    r700VexaGeRahmen::AssignModell(*this, src);
}

void r700VexaGeZbn8::SchreibEeprom(char*& pos) const
{
    r700VexaGeRahmen::SchreibSatz(*this, Glieder(), pos, "r700VexaGeZbn8::SchreibEeprom");
}

void r700VexaGeZbn8::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    r700VexaGeRahmen::LiesSatz(*this, ctx, Glieder(), pos, "r700VexaGeZbn8::LiesEeprom");
}

void r700VexaGeZbn8::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                 d2aObjectList* towrite)
{
    r700VexaGeraet::SaveMembers(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        r700VexaGeRahmen::SaveGlieder(out, *this, Glieder());
}

void r700VexaGeZbn8::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700VexaGeraet::LoadMembers(parent, in, part);
    if (part != d2aXmlSer_attrib)
        r700VexaGeRahmen::LoadGlieder(in, *this, Glieder());
}

void r700VexaGeZbn8::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    ZuTextEing(doc);
}

bool r700VexaGeZbn8::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700VexaGeRahmen::StartEdit<r700VexaGeZbn8, r700DlgVexaGeZbn8>(*this, DlgHoehe);
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeZbn8::r700DlgVexaGeZbn8() = default;

r700DlgVexaGeZbn8::r700DlgVexaGeZbn8(wxWindow* parent) : r700DlgVexaGeraet(parent)
{
    CreatePropGrid();
}

void r700DlgVexaGeZbn8::CreatePropGrid()
{
    const d2aSmrtPtr<r700VexaGeZbn8> vorlage(new r700VexaGeZbn8);
    NeueEingPropGroups(*m_PGParam, *vorlage);
    m_PGParam->FitColumns();
    NeueAusVarPropGrp(0, *m_PGAusVar, vorlage->GetTimeout());
    NeueAusVarPropGrps(1, *m_PGAusVar, *vorlage);
    m_PGAusVar->FitColumns();
}

bool r700DlgVexaGeZbn8::Fuellen(const r700VexaGeZbn8& geraet)
{
    return r700VexaGeRahmen::Fuellen(*this, nullptr, geraet, {}, {geraet.GetAV(0)});
}

bool r700DlgVexaGeZbn8::Lesen(r700VexaGeZbn8& geraet)
{
    return r700VexaGeRahmen::Lesen(*this, nullptr, geraet, {}, {geraet.GetAV(0)});
}
