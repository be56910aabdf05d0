// The extension module ZBN8: its inputs, pins, record, project element,
// documentation and dialog.
#include "Rgl700/devices/VexaGeZbn8.h"

#include "Rgl700/devices/DataVexaUniv.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeZbn8, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeZbn8, r700DlgVexaGeraet);

r700VexaGeZbn8::r700VexaGeZbn8(bool pinsNow) : Modell(Typ)
{
    NeueEingaenge(AnzEingaenge, 1, AnzEingaenge);
    if (pinsNow)
        SetPins();
}

r700VexaGeZbn8::r700VexaGeZbn8(const r700VexaGeZbn8& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs)
{
    CloneEingaenge(src);
    SetPins();
}

r700VexaGeZbn8::~r700VexaGeZbn8() = default;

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
    std::vector<r700FunkRahmen::PinText> fop{{0, PTRNC_("16", "Timeout"), "16"}};
    for (int32_t k = 1; k <= AnzEingaenge; ++k)
        fop.push_back({k, "Eingang %d", "16", k});
    r700FunkRahmen::SetPins(*this, {}, fop);
}

void r700VexaGeZbn8::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    ZuTextEing(doc);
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
