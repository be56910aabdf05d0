// The humidity sensor HMS: its values, pins, record with the form of older
// images, project element, documentation and dialog.
#include "Rgl700/devices/VexaGeHms.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Holds one correction temperature and the output variables of a humidity sensor, and shows them
// in a text and a dialog. Glieder gathers pointers to these members into lists, and ZuText and
// CreatePropGrid work from those lists or from the getters. The output table feeds both the
// variables and the pins, so its order ties the two together.
wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeHms, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeHms, r700DlgVexaGeraet);

namespace
{

constexpr WertRange HmsTemp{-2732, 20000};

// Outputs 1 to 4, all shown.
const r700VexaGeRahmen::AusVarDef HmsAusgaenge[r700VexaGeHms::AnzAV - 1] = {
    r700VexaGeRahmen::RelFeuchteAus,
    {"Temp", PTRNCC_("16", "20", "Temperatur"), PTRNCC_("16", "20", "Temperatur"), true, 1, Einheit(1),
     HmsTemp},
    r700VexaGeRahmen::TaupunktAus,
    {"AbsF", PTRNC_("22", "Absolute Feuchte"), PTRC_("16", "Abs. Feuchte"), true, 1, Einheit(52), {0, 10000}},
};

// The cast is unchecked: g must be an r700VexaGeHms, otherwise the behaviour is undefined.
r700VexaGeHms& Hms(r700VexaGeraet& g)
{
    return static_cast<r700VexaGeHms&>(g);
}

} // namespace

r700VexaGeHms::r700VexaGeHms(bool pinsNow)
    : Modell(Typ), m_AV(r700VexaGeRahmen::NeueAusVars(this, HmsAusgaenge))
{
    if (pinsNow)
        SetPins();
}

// KopieVars ties the copied outputs to this object instead of src, and the pins are then set up in
// every case.
r700VexaGeHms::r700VexaGeHms(const r700VexaGeHms& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), m_KoTe(src.m_KoTe), m_AV(r700VexaGeRahmen::KopieVars(this, src.m_AV))
{
    SetPins();
}

r700VexaGeHms::~r700VexaGeHms() = default;

r700FunkGlieder r700VexaGeHms::Glieder() const
{
    // The lists hold non-const pointers into this object, so they must not outlive it, and a const
    // caller such as ZuText may only read through them.
    auto& g = const_cast<r700VexaGeHms&>(*this);
    r700FunkGlieder glieder = KanalGlieder();
    glieder.werte = {&g.m_KoTe};
    // Needs werte filled first. The line after it relies on m_KoTe being entry 0 of the record.
    glieder.satz = r700VexaGeRahmen::StandardSatz(glieder);
    // The correction came with version 21.
    glieder.satz[0].abVersion = VersionKorr;
    return glieder;
}

void r700VexaGeHms::SetPins()
{
    r700VexaGeRahmen::TabellenPins(*this, {}, HmsAusgaenge);
}

void r700VexaGeHms::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    doc.AddHeading(0, ZOTr("Sensorkorrektur"), true);
    doc.AddValue(1, ZOTr("Temperatur"), m_KoTe.GetTextZahlEh());
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeHms::r700DlgVexaGeHms() = default;

r700DlgVexaGeHms::r700DlgVexaGeHms(wxWindow* parent) : Dialog(parent)
{
    CreatePropGrid();
}

void r700DlgVexaGeHms::CreatePropGrid()
{
    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr, nullptr);
    bau.Kategorie("Sensorkorrektur");
    bau.Zahl(PTRNCC_("16", "20", "Temperatur"), "WKorrTemp",
             [](r700VexaGeraet& g) -> Wert& { return Hms(g).GetKoTe(); });
    bau.Ende();

    // A short-lived device lends its outputs to build the groups.
    const d2aSmrtPtr<r700VexaGeHms> vorlage(new r700VexaGeHms);
    r700VexaGeRahmen::NeueAusVarGruppen(*this, vorlage->Glieder().av);
}
