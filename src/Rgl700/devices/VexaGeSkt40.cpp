// The switchable socket SKT40: its channels, measured values, pins, record
// (its own values before the channels), project element, documentation
// and dialog.
#include "Rgl700/devices/VexaGeSkt40.h"

#include "Rgl700/devices/DataVexaUniv.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeSkt40, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeSkt40, r700DlgVexaGeraet);

using r700FunkRahmen::Feld;

namespace
{

// Current, voltage and active power show their pins.
constexpr unsigned Skt40Gezeigt =
    (1u << r700VexaGeMessung::I) | (1u << r700VexaGeMessung::U) | (1u << r700VexaGeMessung::P);

} // namespace

r700VexaGeSkt40::r700VexaGeSkt40(bool pinsNow)
    : Modell(Typ), m_Messung(this, "MgI", ErsterMesswert, Skt40Gezeigt)
{
    NeueEingaenge(AnzKanaele, 1, 0);
    NeueAusgaenge(AnzKanaele, 0, AnzKanaele, true);
    if (pinsNow)
        SetPins();
}

r700VexaGeSkt40::r700VexaGeSkt40(const r700VexaGeSkt40& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), m_Messung(src.m_Messung, this)
{
    CloneEingaenge(src);
    CloneAusgaenge(src);
    SetPins();
}

r700VexaGeSkt40::~r700VexaGeSkt40() = default;

int32_t r700VexaGeSkt40::GetTypMglMaskeEingang(int32_t nr) const
{
    if (nr == 1)
        return 7 | r700VexaEingang::KannStrom;
    return nr == 2 ? 7 | r700VexaEingang::KannSpannung : 7;
}

int32_t r700VexaGeSkt40::GetTypMglMaskeAusgang(int32_t nr) const
{
    return nr == 2 ? 51 : 3;
}

r700FunkGlieder r700VexaGeSkt40::Glieder() const
{
    auto& g = const_cast<r700VexaGeSkt40&>(*this);
    r700VexaGeMessung& m = g.m_Messung;
    const r700VexaUniv& univ = *GetUniv();
    r700FunkGlieder glieder;
    for (const auto& ev : univ.m_AusgEinVars)
        glieder.ev.push_back(ev.get());
    glieder.werte = {&m.GetMgI(), &m.GetMgL()};
    glieder.av = {&g.m_To};
    for (const auto& av : univ.m_EingAusVars)
        glieder.av.push_back(av.get());
    for (r700AusVarVexaGe& av : m.GetAusgaenge())
        glieder.av.push_back(&av);
    // The units stand before the channels.
    glieder.satz = {Feld(m.GetMgI()), Feld(m.GetMgL()), g.m_EingSatz.Feld(), g.m_AusgSatz.Feld()};
    for (r700EinVar* ev : glieder.ev)
        glieder.satz.push_back(Feld(*ev));
    for (size_t i = 1; i < glieder.av.size(); ++i)
        glieder.satz.push_back(Feld(*static_cast<r700AusVarVexaGe*>(glieder.av[i])));
    return glieder;
}

r700EinVar* r700VexaGeSkt40::GetEV(int32_t index) const
{
    const auto& vars = GetUniv()->m_AusgEinVars;
    return index >= 0 && size_t(index) < vars.size() ? vars[size_t(index)].get() : nullptr;
}

r700AusVar* r700VexaGeSkt40::GetAV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700AusVarVexaGe*>(&m_To);
    const auto& vars = GetUniv()->m_EingAusVars;
    if (index >= 1 && size_t(index) <= vars.size())
        return vars[size_t(index - 1)].get();
    return index >= ErsterMesswert && index < AnzAV
               ? const_cast<r700AusVarVexaGe*>(&m_Messung.GetAusgang(index - ErsterMesswert))
               : nullptr;
}

void r700VexaGeSkt40::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop{{0, PTRNC_("16", "Timeout"), "16"}};
    for (int32_t k = 1; k <= AnzKanaele; ++k) {
        fip.push_back({k - 1, "Ausgang %d", "16", k});
        fop.push_back({k, "Eingang %d", "16", k});
    }
    r700VexaGeMessung::Pins(fop, ErsterMesswert);
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700VexaGeSkt40::SchreibEeprom(char*& pos) const
{
    r700VexaGeRahmen::SchreibEigenenSatz(*this, Glieder(), pos, "r700VexaGeSkt40::SchreibEeprom");
}

void r700VexaGeSkt40::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    const r700FunkGlieder glieder = Glieder();
    // Each unit brings the ranges the values at timeout are read in.
    LiesEepromAnb(ctx, pos);
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 0, 1, pos);
    m_Messung.SetMessgrStrom(m_Messung.GetMgI());
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 1, 2, pos);
    m_Messung.SetMessgrLeist(m_Messung.GetMgL());
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 2, glieder.satz.size(), pos);
    r700VexaGeRahmen::EepromEnde(start, pos, "r700VexaGeSkt40::LiesEeprom");
}

void r700VexaGeSkt40::SaveMembers(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                  d2aObjectList* towrite)
{
    r700VexaGeraet::SaveMembers(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        return;
    r700VexaGeRahmen::SaveWerteVorKanaelen(out, *this, Glieder());
}

void r700VexaGeSkt40::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700VexaGeraet::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    LoadAnb(in);
    // The two quantities follow the link, each in its place.
    r700FunkRahmen::LoadErst(in, m_Messung.GetMgI());
    m_Messung.SetMessgrStrom(m_Messung.GetMgI());
    r700FunkRahmen::LoadErst(in, m_Messung.GetMgL());
    m_Messung.SetMessgrLeist(m_Messung.GetMgL());
    LoadEing(in);
    LoadAusg(in);
    r700VexaGeRahmen::LoadVariablen(in, Glieder());
    Relayout();
}

void r700VexaGeSkt40::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    m_Messung.ZuText(doc);
    ZuTextEing(doc);
    ZuTextAusg(doc);
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeSkt40::r700DlgVexaGeSkt40() = default;

r700DlgVexaGeSkt40::r700DlgVexaGeSkt40(wxWindow* parent) : Dialog(parent)
{
    CreatePropGrid();
    // Ahead of the base's handler, which sees the event after it.
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700DlgVexaGeSkt40::OnPropertyChanged, this);
}

void r700DlgVexaGeSkt40::CreatePropGrid()
{
    const d2aSmrtPtr<r700VexaGeSkt40> vorlage(new r700VexaGeSkt40);
    NeueEinVarPropGrps(0, *m_PGEinVar, *vorlage);
    m_PGEinVar->FitColumns();

    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr,
                            m_PGParam->Append(new wxPropertyCategory(wxString(), "WSkt40")));
    r700VexaGeMessung::NeueZeilen<r700VexaGeSkt40>(bau);
    NeueEingPropGroups(*m_PGParam, *vorlage);
    NeueAusgPropGroups(*m_PGParam, *vorlage);
    bau.Ende();

    NeueAusVarPropGrp(0, *m_PGAusVar, vorlage->GetTimeout());
    NeueAusVarPropGrps(1, *m_PGAusVar, *vorlage);
    for (int32_t k = 0; k < r700VexaGeMessung::AnzAV; ++k)
        NeueAusVarPropGrp(r700VexaGeSkt40::ErsterMesswert + k, *m_PGAusVar,
                          vorlage->GetMessung().GetAusgang(k));
    m_PGAusVar->FitColumns();
}

bool r700DlgVexaGeSkt40::Fuellen(const r700VexaGeSkt40& geraet)
{
    return r700VexaGeRahmen::Fuellen(*this, &m_Zeilen, geraet, {}, geraet.Glieder().av);
}

bool r700DlgVexaGeSkt40::Lesen(r700VexaGeSkt40& geraet)
{
    return r700VexaGeRahmen::Lesen(*this, &m_Zeilen, geraet, {}, geraet.Glieder().av);
}

void r700DlgVexaGeSkt40::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (!row || !m_Nr.Gebaut())
        return;
    const d2aSmrtPtr<r700VexaGeSkt40> temp(new r700VexaGeSkt40);
    temp->GetMessung().UmEinheiten(*this, row->GetName(), r700VexaGeSkt40::ErsterMesswert);
}
