// The volume-flow sensor VLS: its values, pins, record, project element,
// documentation and dialog.
#include "Rgl700/devices/VexaGeVls.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeVls, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeVls, r700DlgVexaGeraet);

namespace
{

constexpr WertRange VlsTemp{-2732, 20000};

// Outputs 1 to 4.
const r700VexaGeRahmen::AusVarDef VlsAusgaenge[r700VexaGeVls::AnzAV - 1] = {
    {"TExt", PTRNC_("16", "Temperatur extern"), PTRC_("16", "Temp. extern"), true, 1, Einheit(1), VlsTemp},
    {"TInt", PTRNC_("16", "Temperatur intern"), PTRC_("16", "Temp. intern"), true, 1, Einheit(1), VlsTemp},
    r700VexaGeRahmen::DurchflussAus,
    {PTRNC_("16", "Druck"),
     PTRNC_("16", "Druck"),
     PTRNC_("16", "Druck"),
     false,
     1,
     Einheit(23),
     {-10000, 10000}},
};

r700VexaGeVls& Vls(r700VexaGeraet& g)
{
    return static_cast<r700VexaGeVls&>(g);
}

} // namespace

r700VexaGeVls::r700VexaGeVls(bool pinsNow)
    : Modell(Typ), m_AV(r700VexaGeRahmen::NeueAusVars(this, VlsAusgaenge))
{
    if (pinsNow)
        SetPins();
}

r700VexaGeVls::r700VexaGeVls(const r700VexaGeVls& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), m_VlsTyp(src.m_VlsTyp), m_KorrTExt(src.m_KorrTExt),
      m_KorrTInt(src.m_KorrTInt), m_AV(r700VexaGeRahmen::KopieVars(this, src.m_AV))
{
    SetPins();
}

r700VexaGeVls::~r700VexaGeVls() = default;

r700FunkGlieder r700VexaGeVls::Glieder() const
{
    auto& g = const_cast<r700VexaGeVls&>(*this);
    r700FunkGlieder glieder = KanalGlieder();
    glieder.werte = {&g.m_VlsTyp, &g.m_KorrTExt, &g.m_KorrTInt};
    glieder.satz = r700VexaGeRahmen::StandardSatz(glieder);
    return glieder;
}

void r700VexaGeVls::SetPins()
{
    r700VexaGeRahmen::TabellenPins(*this, {}, VlsAusgaenge);
}

void r700VexaGeVls::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    doc.AddValue(0, ZOTr("Typ"), m_VlsTyp.GetText());
    doc.AddHeading(0, ZOTr("Sensorkorrektur"), true);
    doc.AddValue(1, ZOTr("Temperatur extern"), m_KorrTExt.GetTextZahlEh());
    doc.AddValue(1, ZOTr("Temperatur intern"), m_KorrTInt.GetTextZahlEh());
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeVls::r700DlgVexaGeVls() = default;

r700DlgVexaGeVls::r700DlgVexaGeVls(wxWindow* parent) : Dialog(parent)
{
    CreatePropGrid();
}

void r700DlgVexaGeVls::CreatePropGrid()
{
    using G = r700VexaGeraet;
    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr,
                            m_PGParam->Append(new wxPropertyCategory(wxString(), "WVls")));
    bau.Wahl("Typ", "WVlsTyp", [](G& g) -> WertEnum& { return Vls(g).GetVlsTyp(); });
    bau.Kategorie("Sensorkorrektur");
    bau.Zahl("Temperatur extern", "WKorrTempExt", [](G& g) -> Wert& { return Vls(g).GetKorrTExt(); });
    bau.Zahl("Temperatur intern", "WKorrTempInt", [](G& g) -> Wert& { return Vls(g).GetKorrTInt(); });
    bau.Ende();

    const d2aSmrtPtr<r700VexaGeVls> vorlage(new r700VexaGeVls);
    r700VexaGeRahmen::NeueAusVarGruppen(*this, vorlage->Glieder().av);
}
