// The heat-source device BRENVIK3: its variables, pins, record, project
// element, documentation and dialog.
#include "Rgl700/devices/VexaGeBrenvik3.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeBrenvik3, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeBrenvik3, r700DlgVexaGeraet);

namespace
{

using r700VexaGeRahmen::AusVarDef;
using r700VexaGeRahmen::EinVarDef;

// None is mandatory; each has the neutral own value, unused.
const EinVarDef Brenvik3Eingaenge[r700VexaGeBrenvik3::AnzEV] = {
    {"Soll", PTRNCC_("20", "22", "Solltemperatur"), PTRNCC_("20", "22", "Solltemperatur"), "20", 2, 1, true},
    {"ZiZw", PTR_("Zwangsbetrieb Zirkulation"), PTRC_("16", "Zwangsb. Zirku."), "16", 1, 1, false},
    {"ZiPa", PTR_("Pausenzeit Zirkulation"), PTRC_("20", "Pausenzeit Zirku."), "20", 2, 1, false},
    {"ZiST", PTR_("Solltemperatur Zirkulation"), PTRNC_("20", "Solltemp. Zirku."), "20", 2, 1, false},
};

constexpr WertRange Brenvik3Temp{-2732, 20000};
constexpr WertRange Brenvik3Prozent{-10000, 10000};

// Outputs 1 to 12.
const AusVarDef Brenvik3Ausgaenge[r700VexaGeBrenvik3::AnzAV - 1] = {
    {"WW", PTR_("Warmwassertemperatur"), PTRNCC_("16", "20", "Warmwassertemp."), true, 1, Einheit(1),
     Brenvik3Temp},
    {"KW", PTR_("Kaltwassertemperatur"), PTRC_("16", "Kaltwassertemp."), true, 1, Einheit(1), Brenvik3Temp},
    r700VexaGeRahmen::DurchflussAus,
    {"PrVL", PTR_("Vorlauftemperatur primär"), PTRC_("16", "Temp. primär VL"), false, 1, Einheit(1),
     Brenvik3Temp},
    {"ZiRL", PTR_("Rücklauftemperatur Zirkulation"), PTRC_("16", "Temp. Zirku. RL"), false, 1, Einheit(1),
     Brenvik3Temp},
    {"eSoll", PTR_("Effektive Solltemperatur"), PTRC_("16", "Eff. Solltemp."), false, 1, Einheit(1),
     Brenvik3Temp},
    {"PuLe", PTRNC_("16", "Pumpenleistung"), PTRNC_("16", "Pumpenleistung"), false, 1, Einheit(8),
     Brenvik3Prozent},
    {"VePos", PTRNC_("16", "Ventilposition"), PTRNC_("16", "Ventilposition"), false, 1, Einheit(8),
     Brenvik3Prozent},
    {"Leis",
     PTRNC_("22", "Momentanleistung"),
     PTRNCCC_("16", "20", "22", "Leistung"),
     false,
     1,
     Einheit(10),
     {-30000, 30000}},
    {"EnZS",
     PTR_("Energiezählerstand"),
     PTRC_("16", "Energiezählerst."),
     false,
     1,
     Einheit(11),
     {-10000, 10000}},
    {"WaZS", PTR_("Wasserzählerstand"), PTRC_("16", "Wasserzählerst."), false, 1, Einheit(28), {0, 1000}},
    {"Sc",
     PTRNC_("16", "Statuscode"),
     PTRNC_("16", "Statuscode"),
     false,
     1,
     Einheit::dimlos,
     {-999999999, 1000000000}},
};

} // namespace

r700VexaGeBrenvik3::r700VexaGeBrenvik3(bool pinsNow)
    : Modell(Typ), m_EV(r700FunkRahmen::Reihe<AnzEV>([this](size_t i) {
          return r700VexaGeRahmen::NeueEinVar(this, int32_t(i), Brenvik3Eingaenge[i], r700WertEgal());
      })),
      m_AV(r700VexaGeRahmen::NeueAusVars(this, Brenvik3Ausgaenge))
{
    if (pinsNow)
        SetPins();
}

r700VexaGeBrenvik3::r700VexaGeBrenvik3(const r700VexaGeBrenvik3& src, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : Modell(src, options, refs), m_EV(r700VexaGeRahmen::KopieVars(this, src.m_EV)),
      m_AV(r700VexaGeRahmen::KopieVars(this, src.m_AV))
{
    SetPins();
}

r700VexaGeBrenvik3::~r700VexaGeBrenvik3() = default;

r700FunkGlieder r700VexaGeBrenvik3::Glieder() const
{
    r700FunkGlieder glieder = KanalGlieder();
    glieder.satz = r700VexaGeRahmen::StandardSatz(glieder);
    return glieder;
}

void r700VexaGeBrenvik3::SetPins()
{
    r700VexaGeRahmen::TabellenPins(*this, Brenvik3Eingaenge, Brenvik3Ausgaenge);
}

void r700VexaGeBrenvik3::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeBrenvik3::r700DlgVexaGeBrenvik3() = default;

r700DlgVexaGeBrenvik3::r700DlgVexaGeBrenvik3(wxWindow* parent) : r700DlgVexaGeraet(parent)
{
    CreatePropGrid();
}

void r700DlgVexaGeBrenvik3::CreatePropGrid()
{
    const d2aSmrtPtr<r700VexaGeBrenvik3> vorlage(new r700VexaGeBrenvik3);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700VexaGeRahmen::NeueEinVarGruppen(*this, glieder.ev);
    m_PGParam->FitColumns();
    r700VexaGeRahmen::NeueAusVarGruppen(*this, glieder.av);
}

bool r700DlgVexaGeBrenvik3::Fuellen(const r700VexaGeBrenvik3& geraet)
{
    const r700FunkGlieder glieder = geraet.Glieder();
    return r700VexaGeRahmen::Fuellen(*this, nullptr, geraet, glieder.ev, glieder.av);
}

bool r700DlgVexaGeBrenvik3::Lesen(r700VexaGeBrenvik3& geraet)
{
    const r700FunkGlieder glieder = geraet.Glieder();
    return r700VexaGeRahmen::Lesen(*this, nullptr, geraet, glieder.ev, glieder.av);
}
