// The current sensor AMPX: its values, pins, record with the form of older
// images, project element with the conversion of older files,
// documentation and dialog.
#include "Rgl700/devices/VexaGeAmpx.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeAmpx, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeAmpx, r700DlgVexaGeraet);

using r700FunkRahmen::Feld;

const char* const r700AmpxStromwTyp::Labels[4] = {PTR_("16 A (intern)"), PTR_("50 A"), PTR_("100 A"),
                                                  PTR_("400 A")};

namespace
{

// The current shows its pin.
constexpr unsigned AmpxGezeigt = 1u << r700VexaGeMessung::I;
// The record's fields up to the current's unit, which brings the range the
// current's value at timeout is read in, and up to the powers' unit.
constexpr size_t AmpxBisStrom = 2;
constexpr size_t AmpxBisLeistung = 3;

r700VexaGeAmpx& Ampx(r700VexaGeraet& g)
{
    return static_cast<r700VexaGeAmpx&>(g);
}

} // namespace

r700VexaGeAmpx::r700VexaGeAmpx(bool pinsNow) : Modell(Typ), m_Messung(this, "Mgr", 1, AmpxGezeigt)
{
    if (pinsNow)
        SetPins();
}

r700VexaGeAmpx::r700VexaGeAmpx(const r700VexaGeAmpx& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), m_Wa(src.m_Wa), m_Messung(src.m_Messung, this)
{
    SetPins();
}

r700VexaGeAmpx::~r700VexaGeAmpx() = default;

r700FunkGlieder r700VexaGeAmpx::Glieder() const
{
    auto& g = const_cast<r700VexaGeAmpx&>(*this);
    r700VexaGeMessung& m = g.m_Messung;
    r700FunkGlieder glieder;
    glieder.werte = {&m.GetMgI(), &m.GetMgL(), &g.m_Wa};
    glieder.av = {&g.m_To};
    for (r700AusVarVexaGe& av : m.GetAusgaenge())
        glieder.av.push_back(&av);
    // The powers' unit and the values but the current came with version 18.
    glieder.satz = {Feld(g.m_Wa), Feld(m.GetMgI()), Feld(m.GetMgL(), VersionLeistung)};
    for (r700AusVarVexaGe& av : m.GetAusgaenge())
        glieder.satz.push_back(Feld(av, &av == &m.GetAusgang(r700VexaGeMessung::I) ? 0 : VersionLeistung));
    return glieder;
}

r700AusVar* r700VexaGeAmpx::GetAV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700AusVarVexaGe*>(&m_To);
    return index >= 1 && index < AnzAV ? const_cast<r700AusVarVexaGe*>(&m_Messung.GetAusgang(index - 1))
                                       : nullptr;
}

void r700VexaGeAmpx::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fop{{0, PTRNC_("16", "Timeout"), "16"}};
    r700VexaGeMessung::Pins(fop, 1);
    r700FunkRahmen::SetPins(*this, {}, fop);
}

void r700VexaGeAmpx::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    const r700FunkGlieder glieder = Glieder();
    LiesEepromAnb(ctx, pos);
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 0, AmpxBisStrom, pos);
    m_Messung.SetMessgrStrom(m_Messung.GetMgI());
    // Older images knew the powers in W only.
    if (ctx.GetDataFormatVersion() < VersionLeistung)
        m_Messung.GetMgL() = 39;
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, AmpxBisStrom, AmpxBisLeistung, pos);
    m_Messung.SetMessgrLeist(m_Messung.GetMgL());
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, AmpxBisLeistung, glieder.satz.size(), pos);
    r700VexaGeRahmen::EepromEnde(start, pos, "r700VexaGeAmpx::LiesEeprom");
}

void r700VexaGeAmpx::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    r700VexaGeraet::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    const bool mitLeistung = ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 17);
    const r700FunkGlieder glieder = Glieder();
    LoadAnb(in);
    // The quantities follow the link, each in its place.
    r700FunkRahmen::LoadErst(in, m_Messung.GetMgI());
    m_Messung.SetMessgrStrom(m_Messung.GetMgI());
    if (mitLeistung)
        r700FunkRahmen::LoadErst(in, m_Messung.GetMgL());
    else
        m_Messung.GetMgL() = 39;
    m_Messung.SetMessgrLeist(m_Messung.GetMgL());
    r700VexaGeRahmen::LoadWerte(in, glieder, {&m_Messung.GetMgI(), &m_Messung.GetMgL()});
    r700VexaGeRahmen::LoadVariablen(in, glieder);
    // Files from before the other values showed only the current.
    if (!mitLeistung)
        for (int32_t k = r700VexaGeMessung::U; k < r700VexaGeMessung::AnzAV; ++k)
            m_Messung.GetAusgang(k).SetShowPin(false);
    Relayout();
}

void r700VexaGeAmpx::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    doc.AddValue(0, ZOTr("Stromwandler"), m_Wa.GetText());
    m_Messung.ZuText(doc);
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeAmpx::r700DlgVexaGeAmpx() = default;

r700DlgVexaGeAmpx::r700DlgVexaGeAmpx(wxWindow* parent) : Dialog(parent)
{
    CreatePropGrid();
    // Ahead of the base's handler, which sees the event after it.
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700DlgVexaGeAmpx::OnPropertyChanged, this);
}

void r700DlgVexaGeAmpx::CreatePropGrid()
{
    using G = r700VexaGeraet;
    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr,
                            m_PGParam->Append(new wxPropertyCategory(wxString(), "WAmpx")));
    bau.Wahl("Stromwandler", "WStromwandler", [](G& g) -> WertEnum& { return Ampx(g).GetWa(); });
    r700VexaGeMessung::NeueZeilen<r700VexaGeAmpx>(bau);
    bau.Ende();

    const d2aSmrtPtr<r700VexaGeAmpx> vorlage(new r700VexaGeAmpx);
    r700VexaGeRahmen::NeueAusVarGruppen(*this, vorlage->Glieder().av);
}

void r700DlgVexaGeAmpx::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (!row || !m_Nr.Gebaut())
        return;
    const d2aSmrtPtr<r700VexaGeAmpx> temp(new r700VexaGeAmpx);
    temp->GetMessung().UmEinheiten(*this, row->GetName(), 1);
}
