// The extension module KX310: its channels, pins, record, project element,
// documentation and dialog.
#include "Rgl700/devices/VexaGeKx310.h"

#include "Rgl700/devices/DataVexaUniv.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Models an extension module whose channels live in the shared data behind GetUniv, with only the
// timeout output held apart. The constructors create or clone the channels and then set the pins,
// and Glieder, GetEV and GetAV give access to them by index. Output variable 0 is the timeout, so
// the input channels count from 1 there, and pins and dialog groups follow the same numbering.
wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeKx310, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeKx310, r700DlgVexaGeraet);

r700VexaGeKx310::r700VexaGeKx310(bool pinsNow) : Modell(Typ)
{
    NeueEingaenge(AnzEingaenge, 1, AnzEingaenge);
    NeueAusgaenge(AnzAusgaenge, 0, 6, true);
    if (pinsNow)
        SetPins();
}

r700VexaGeKx310::r700VexaGeKx310(const r700VexaGeKx310& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs)
{
    // The channels must exist before SetPins describes them.
    CloneEingaenge(src);
    CloneAusgaenge(src);
    SetPins();
}

r700VexaGeKx310::~r700VexaGeKx310() = default;

r700FunkGlieder r700VexaGeKx310::Glieder() const
{
    auto& g = const_cast<r700VexaGeKx310&>(*this);
    r700FunkGlieder glieder;
    // The directions cross over: a module output is driven by an input variable, and a module
    // input delivers an output variable. The lists hold plain pointers; the channels stay owned by
    // the module data.
    for (const auto& ev : GetUniv()->m_AusgEinVars)
        glieder.ev.push_back(ev.get());
    // The timeout goes first, so that a position in av equals the index GetAV takes.
    glieder.av = {&g.m_To};
    for (const auto& av : GetUniv()->m_EingAusVars)
        glieder.av.push_back(av.get());
    glieder.satz = r700VexaGeRahmen::StandardSatz(glieder);
    return glieder;
}

r700EinVar* r700VexaGeKx310::GetEV(int32_t index) const
{
    const auto& vars = GetUniv()->m_AusgEinVars;
    // Returns null for a negative index or one past the last output channel.
    return index >= 0 && size_t(index) < vars.size() ? vars[size_t(index)].get() : nullptr;
}

r700AusVar* r700VexaGeKx310::GetAV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700AusVarVexaGe*>(&m_To);
    const auto& vars = GetUniv()->m_EingAusVars;
    // Index 1 is vars[0], hence the test with <=. With 8 channels, 8 is the last valid index and 9
    // gives null.
    return index >= 1 && size_t(index) <= vars.size() ? vars[size_t(index - 1)].get() : nullptr;
}

void r700VexaGeKx310::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop{{0, PTRNC_("16", "Timeout"), "16"}};
    // Input pins count from 0 but are labelled from 1: pin 0 reads "Ausgang 1". Output pins need
    // no shift, because 0 is the timeout.
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fip.push_back({i, "Ausgang %d", "16", i + 1});
    for (int32_t k = 1; k <= AnzEingaenge; ++k)
        fop.push_back({k, "Eingang %d", "16", k});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700VexaGeKx310::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    ZuTextEing(doc);
    ZuTextAusg(doc);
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
    // Group 0 is the timeout and the channels start at group 1, matching GetAV.
    NeueAusVarPropGrp(0, *m_PGAusVar, vorlage->GetTimeout());
    NeueAusVarPropGrps(1, *m_PGAusVar, *vorlage);
    m_PGAusVar->FitColumns();
}

bool r700DlgVexaGeKx310::Fuellen(const r700VexaGeKx310& geraet)
{
    // The timeout is passed separately because it is not one of the module's channels. Lesen has
    // to name the same variable.
    return r700VexaGeRahmen::Fuellen(*this, nullptr, geraet, {}, {geraet.GetAV(0)});
}

bool r700DlgVexaGeKx310::Lesen(r700VexaGeKx310& geraet)
{
    return r700VexaGeRahmen::Lesen(*this, nullptr, geraet, {}, {geraet.GetAV(0)});
}
