// The heating rod: members, pins, record with the forms of older images,
// project element with the conversions of older files, documentation and
// dialog.
#include "Rgl700/devices/VexaGeHzr.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

// Models a heating rod with a pump, whose image and project element have gained fields over
// several versions. Glieder is the centre: it lists the members once in element order and once in
// image order, and loading, documentation and dialog draw on these lists. Both loaders read the
// speed quantity first, apply it with SetDrzGr, and only then read the scaling values that depend
// on its unit. The dialog edits rows that are found by name, and derives from them which other
// rows can be edited.
wxIMPLEMENT_DYNAMIC_CLASS(r700VexaGeHzr, r700VexaGeraet);
wxIMPLEMENT_DYNAMIC_CLASS(r700DlgVexaGeHzr, r700DlgVexaGeraet);

using r700FunkRahmen::Feld;

// The value is the index into the labels, and the code compares it as a number: 0 is automatic, 1
// is manual. Reordering would change the meaning of stored values.
const char* const r700HzrBetrieb::Labels[2] = {PTR_("Automatik"), PTR_("Hand")};
// Value 0 is TLX and 1 is speed. Both loaders set 1 for data from before this choice existed.
const char* const r700HzrPuModus::Labels[2] = {PTR_("TLX"), PTRNC_("20", "Drehzahl")};
const char* const r700HzrPuStaBed::Labels[2] = {PTR_("Ist > Schwelle"), PTR_("Ist < Schwelle")};
// Here automatic is 2, not 0 as in r700HzrBetrieb, so the two values can't share one test.
const char* const r700HzrPuBetr::Labels[3] = {PTR_("Hand/Aus"), PTR_("Hand/Ein"), PTR_("Automatik")};
const char* const r700SimHzrTyp::Labels[3] = {PTR_("HZR"), PTR_("HZR-R"), PTR_("HZR-6kW")};

namespace
{

using r700VexaGeRahmen::AusVarDef;
using r700VexaGeRahmen::EinVarDef;

// None shows its pin on a new device.
const EinVarDef HzrEingaenge[r700VexaGeHzr::AnzEV] = {
    {"Drehz", PTRNC_("20", "Drehzahl"), PTRNC_("20", "Drehzahl"), "20", 2, 1, false},
    {"TlxPuZw", PTR_("Zwangsbetrieb TLX"), PTRC_("20", "Zwangsbetr. TLX"), "20", 1, 1, false},
    {"TlxSoll", PTR_("Solltemperatur TLX"), PTRC_("20", "Solltemp. TLX"), "20", 2, 3, false},
};

// Only TlxSoll starts with a value, unit and range of its own; the other inputs get the null
// value.
Wert HzrEvVorlage(size_t i)
{
    if (i == r700VexaGeHzr::TlxSoll)
        return Wert(L"TlxSoll", 600, Einheit(1), {-2732, 20000}, S32);
    return r700WertNull();
}

constexpr WertRange HzrTemp{-2732, 20000};
constexpr WertRange HzrLeistung{-30000, 30000};

// Outputs 1 to 11; a value kind of 2 ("Aus / Ein") keeps an on/off value.
const AusVarDef HzrAusgaenge[r700VexaGeHzr::AnzAV - 1] = {
    {"Leis", PTRNC_("22", "Momentanleistung"), PTRNCCC_("16", "20", "22", "Leistung"), true, 1, Einheit(10),
     HzrLeistung, "20"},
    {"StfH", PTR_("Höhere Leistungsstufe"), PTRC_("20", "Höhere Stufe"), false, 1, Einheit(10), HzrLeistung,
     "20"},
    {"StfN", PTR_("Niedrigere Leistungsstufe"), PTRC_("20", "Niedrigere Stufe"), false, 1, Einheit(10),
     HzrLeistung, "20"},
    {"T1", PTRNC_("16", "Temperatur %d"), PTRNC_("16", "Temperatur %d"), true, 1, Einheit(1), HzrTemp, "16",
     1},
    {"T2", PTRNC_("16", "Temperatur %d"), PTRNC_("16", "Temperatur %d"), true, 1, Einheit(1), HzrTemp, "16",
     2},
    {"TStb", PTR_("Temperatur STB"), PTRC_("20", "Temp. STB"), false, 1, Einheit(1), HzrTemp, "20"},
    {"TEl", PTR_("Temperatur Elektronik"), PTRC_("20", "Temp. Elektronik"), false, 1, Einheit(1), HzrTemp,
     "20"},
    {"Fe",
     PTRNCC_("16", "20", "Fehlercode"),
     PTRNCC_("16", "20", "Fehlercode"),
     false,
     1,
     Einheit::dimlos,
     {-999999999, 1000000000},
     "20"},
    {"PuSta",
     PTRNCC_("16", "20", "Status Pumpe"),
     PTRNCC_("16", "20", "Status Pumpe"),
     false,
     2,
     Einheit::dimlos,
     {0, 1},
     "20"},
    {"PuDrz",
     PTRNCC_("20", "22", "PWM Pumpe"),
     PTRNCC_("20", "22", "PWM Pumpe"),
     false,
     1,
     Einheit(8),
     {-10000, 10000},
     "20"},
    {"LeGr0",
     PTRNC_("20", "Leistung > 0"),
     PTRNC_("20", "Leistung > 0"),
     false,
     2,
     Einheit::dimlos,
     {0, 1},
     "20"},
};

r700VexaGeHzr& Hzr(r700VexaGeraet& g)
{
    return static_cast<r700VexaGeHzr&>(g);
}

} // namespace

r700VexaGeHzr::r700VexaGeHzr(bool pinsNow)
    : Modell(Typ), m_EV(r700FunkRahmen::Reihe<AnzEV>([this](size_t i) {
          // Table row, variable index and default value share the same i, so the table must keep
          // the order of the input constants.
          return r700VexaGeRahmen::NeueEinVar(this, int32_t(i), HzrEingaenge[i], HzrEvVorlage(i));
      })),
      m_AV(r700VexaGeRahmen::NeueAusVars(this, HzrAusgaenge))
{
    // The momentary power keeps a value of the user's at timeout.
    m_AV[Leis - 1].GetTimeoutVerh() = 1;
    // Offers value 2 (automatic) and value 1 (Hand/Ein); value 0 (Hand/Aus) is not in the list.
    m_PuBetr.SetMask({2, 1});
    if (pinsNow)
        SetPins();
}

// Each member is copied by name, while r700VexaGePumpe(src) brings the pump values held in that
// base. A new member has to be added here too, or a copy starts with its default. The variables
// are tied to this object, not to src.
r700VexaGeHzr::r700VexaGeHzr(const r700VexaGeHzr& src, d2aCloneOptions options, d2aRefMap* refs)
    : Modell(src, options, refs), r700VexaGePumpe(src), m_EV(r700VexaGeRahmen::KopieVars(this, src.m_EV)),
      m_Betr(src.m_Betr), m_HaLe(src.m_HaLe), m_PuMod(src.m_PuMod), m_PuStaBed(src.m_PuStaBed),
      m_PuBetr(src.m_PuBetr), m_AV(r700VexaGeRahmen::KopieVars(this, src.m_AV))
{
    // The pins come with the copied module; the variant starts afresh.
}

r700VexaGeHzr::~r700VexaGeHzr() = default;

// The copy constructor leaves out SetPins, so it is called here on the finished object, when its
// inputs and outputs exist.
d2aObject* r700VexaGeHzr::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    auto* klon = new r700VexaGeHzr(*this, options, refs);
    klon->SetPins();
    return klon;
}

r700FunkGlieder r700VexaGeHzr::Glieder() const
{
    auto& g = const_cast<r700VexaGeHzr&>(*this);
    r700FunkGlieder glieder = KanalGlieder();
    // The order for the project element, which differs from the image order below. LoadMembers
    // takes m_DrzGr out of this list because it reads it separately.
    glieder.werte = {&g.m_DrzGr, &g.m_Betr,  &g.m_HaLe,     &g.m_PuMod,     &g.m_DrzS1,  &g.m_DrzS2,
                     &g.m_PwmS1, &g.m_PwmS2, &g.m_PuStaBed, &g.m_PuStaSchw, &g.m_PuBetr, &g.m_HndDrz};
    // The record: the pump fields came with version 20, the pump mode, the
    // TLX inputs and the power signal with 21.
    constexpr int32_t p = VersionPumpe, t = VersionTlx;
    // The order is the image layout and must stay as it is. m_DrzGr sits at position 4, which is
    // why LiesEeprom splits the record after five fields. A second argument gives the first image
    // version that holds the field.
    glieder.satz = {Feld(g.m_Betr),     Feld(g.m_HaLe),      Feld(g.m_PuStaBed, p), Feld(g.m_PuStaSchw, p),
                    Feld(g.m_DrzGr, p), Feld(g.m_DrzS1, p),  Feld(g.m_PwmS1, p),    Feld(g.m_DrzS2, p),
                    Feld(g.m_PwmS2, p), Feld(g.m_PuBetr, p), Feld(g.m_HndDrz, p),   Feld(g.m_PuMod, t),
                    Feld(g.m_EV[0], p), Feld(g.m_EV[1], t),  Feld(g.m_EV[2], t)};
    for (size_t i = 0; i < g.m_AV.size(); ++i) {
        // m_AV starts at output 1, so i = 0 is output 1.
        const int32_t index = int32_t(i) + 1;
        // LeGr0 must be tested first, because as the last output it also satisfies index >= PuSta.
        // Output 8 (Fe) gets 0 and has no minimum version, output 9 (PuSta) gets p, and output 11
        // (LeGr0) gets t.
        glieder.satz.push_back(Feld(g.m_AV[i], index == LeGr0 ? t : index >= PuSta ? p : 0));
    }
    return glieder;
}

void r700VexaGeHzr::SetPins()
{
    r700VexaGeRahmen::TabellenPins(*this, HzrEingaenge, HzrAusgaenge);
}

// Sets the quantity and adapts the two speed scaling values with it. The loaders pass m_DrzGr
// itself, to bring the scaling values in line with a quantity already read.
void r700VexaGeHzr::SetDrzGr(const r700WertFktGr& fktGr)
{
    r700VexaGeRahmen::SetzeDrzGr(m_DrzGr, fktGr, {&m_DrzS1, &m_DrzS2});
}

// True as soon as the rod or the pump is off automatic. Rod 0 with pump 2 gives false; rod 0 with
// pump 1 (Hand/Ein) gives true.
bool r700VexaGeHzr::IsInBetrieb() const
{
    return m_Betr.GetWert() != 0 || m_PuBetr.GetWert() != 2;
}

// ------------------------------------------------------------------ image

void r700VexaGeHzr::LiesEepromAnb13(DatEeprom& ctx, const char*& pos)
{
    r700VexaGeAnb& anb = GetAnb();
    // This form of the record is read without a link type, so radio is set here.
    anb.GetAnbindung() = r700VexaGeAnbindung::Funk;
    // These bytes are passed over unread; without the step each following read would start 32
    // bytes too early.
    pos += 32;
    anb.GetFuGeId().LiesEeprom(ctx, pos);
    for (int n = 1; n <= 3; ++n)
        anb.GetHopId(n).LiesEeprom(ctx, pos);
    anb.GetAutoVerb().LiesEeprom(ctx, pos);
}

// Fills the members from an image and moves pos past the record. The fields come in the order of
// glieder.satz, whose entries point into this object, so reading them sets the members directly.
void r700VexaGeHzr::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* start = pos;
    const int32_t version = ctx.GetDataFormatVersion();
    // Image version 13 itself still has the old link layout; the newer one starts at 14.
    if (version <= 13)
        LiesEepromAnb13(ctx, pos);
    else
        LiesEepromAnb(ctx, pos);
    const r700FunkGlieder glieder = Glieder();
    // The quantity brings the unit and range its scaling values are read in.
    constexpr size_t nachDrzGr = 5;
    // Reads positions 0 to 4, ending with the speed quantity.
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, 0, nachDrzGr, pos);
    // Older images hold no quantity, and no scaling values that would need its unit.
    if (version >= VersionPumpe)
        SetDrzGr(m_DrzGr);
    // Goes on at position 5. Starting anywhere else would skip a field or read one twice.
    r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, nachDrzGr, glieder.satz.size(), pos);
    // Before the pump mode the pump ran on its speed.
    if (version < VersionTlx)
        m_PuMod = 1;
    // start is kept from before the link was read, so the check covers the whole record.
    r700VexaGeRahmen::EepromEnde(start, pos, "r700VexaGeHzr::LiesEeprom");
}

// ----------------------------------------------------------- project file

void r700VexaGeHzr::LoadMembers(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    // The base sees both passes; the device's own values are read only in the pass that is not for
    // attributes.
    r700VexaGeraet::LoadMembers(parent, in, part);
    if (part == d2aXmlSer_attrib)
        return;
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // File versions are counted apart from image versions. The separate link starts with file
    // 1.0.13 but after image 13, and the pump mode belongs to file 1.0.20 but to image 21.
    const bool mitAnb = version >= d2aVersion(1, 0, 13);
    const bool mitDrzGr = version >= d2aVersion(1, 0, 19);
    const bool mitTlx = version >= d2aVersion(1, 0, 20);
    const r700FunkGlieder glieder = Glieder();
    if (mitAnb) {
        LoadAnb(in);
    } else {
        // The link's values stood among the device's own, by radio.
        r700VexaGeAnb& anb = GetAnb();
        anb.GetAnbindung() = r700VexaGeAnbindung::Funk;
        // Link values and device values are loaded as one list, link first. m_DrzGr stays out,
        // since files this old don't have it.
        std::vector<WertBase*> werte{&anb.GetFuGeId(), &anb.GetHopId(1), &anb.GetHopId(2), &anb.GetHopId(3),
                                     &anb.GetAutoVerb()};
        for (WertBase* wert : glieder.werte)
            if (wert != &m_DrzGr)
                werte.push_back(wert);
        LoadWertList(in, werte);
    }
    // The speed quantity follows the link in its place.
    if (mitDrzGr)
        r700FunkRahmen::LoadErst(in, m_DrzGr);
    // Runs for files without the quantity too, so the scaling values then follow its default. It
    // must come before LoadWerte, which reads them.
    SetDrzGr(m_DrzGr);
    if (mitAnb)
        r700VexaGeRahmen::LoadWerte(in, glieder, {&m_DrzGr});
    // Set after the values are loaded, so nothing read from the file can replace it.
    if (!mitTlx)
        m_PuMod = 1;
    r700VexaGeRahmen::LoadVariablen(in, glieder);
    // Hidden after LoadVariablen, so the pins stay hidden whatever that call set. A file of
    // version 1.0.18 runs this block and the next and hides six pins; one of version 1.0.19 runs
    // only the next and hides three.
    if (!mitDrzGr) {
        m_EV[Drehz].SetShowPin(false);
        GetAusgang(PuSta).SetShowPin(false);
        GetAusgang(PuDrz).SetShowPin(false);
    }
    if (!mitTlx) {
        m_EV[TlxPuZw].SetShowPin(false);
        m_EV[TlxSoll].SetShowPin(false);
        GetAusgang(LeGr0).SetShowPin(false);
    }
    // Comes last, when the set of visible pins is final.
    Relayout();
}

// ----------------------------------------------------------- documentation

void r700VexaGeHzr::ZuText(DokuTextFile& doc) const
{
    r700VexaGeRahmen::ZuTextKopf(doc, *this, Glieder());
    doc.AddHeading(0, _("Pumpe"), true);
    doc.AddValue(1, _("Modus Pumpe"), m_PuMod.GetText());
    const bool tlx = m_PuMod.GetWert() == 0;
    // The fixed setpoint is printed only while nothing is connected to the input that would supply
    // it.
    if (tlx && !m_EV[TlxSoll].IsBenutzt())
        doc.AddValue(1, _("Solltemperatur TLX"), m_EV[TlxSoll].GetWert().GetTextZahlEh());
    doc.SetAlign(true, false);
    // Scaling and pump status are printed only in speed mode and with the speed input in use, much
    // as the dialog hides those rows for an unused input.
    if (!tlx && m_EV[Drehz].IsBenutzt()) {
        doc.AddHeading(0, ZOTr("Drehzahl") + " / " + ZOTr("PWM Pumpe"), true);
        doc.AddValue(1, _("Eingangsgröße"), m_DrzGr.GetText());
        doc.AddValue(1, _("Skalierung"), m_DrzS1.GetTextZahlEh() + " : " + m_PwmS1.GetTextZahlEh());
        // The second scaling point continues the line above, hence the empty label.
        doc.AddValue(1, wxString(), m_DrzS2.GetTextZahlEh() + " : " + m_PwmS2.GetTextZahlEh());
        doc.AddHeading(0, _("Status Pumpe"), true);
        doc.AddValue(1, _("EIN wenn"), m_PuStaBed.GetText());
        doc.AddValue(1, _("Schwelle"), m_PuStaSchw.GetTextZahlEh());
    }
    wxString stab = m_Betr.GetText();
    // The manual power is added only in manual mode, giving "Hand/" and the value.
    if (m_Betr.GetWert() == 1)
        stab << "/" << m_HaLe.GetTextZahlEh();
    doc.AddValue(0, _("Betrieb Heizstab"), stab);
    wxString pumpe = m_PuBetr.GetText();
    if (m_PuBetr.GetWert() == 1)
        pumpe << " (" << m_HndDrz.GetTextZahlEh() << ")";
    doc.AddValue(0, _("Betrieb Pumpe"), pumpe);
    // Takes back the alignment set above, so that it doesn't carry over to text added to doc
    // later.
    doc.SetAlign(false, false);
}

// ---------------------------------------------------------------- dialog

r700DlgVexaGeHzr::r700DlgVexaGeHzr() = default;

r700DlgVexaGeHzr::r700DlgVexaGeHzr(wxWindow* parent) : Dialog(parent)
{
    CreatePropGrid();
    // Ahead of the base's handler, which sees the event after it.
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700DlgVexaGeHzr::OnPropertyChanged, this);
}

// The row names given here are the keys by which UpdatePropStates and OnPropertyChanged look rows
// up, so a rename has to be made there as well. Each lambda fetches its value from the device it
// is handed, so the rows are not bound to the template device, which is gone when this method
// returns.
void r700DlgVexaGeHzr::CreatePropGrid()
{
    using G = r700VexaGeraet;
    const d2aSmrtPtr<r700VexaGeHzr> vorlage(new r700VexaGeHzr);
    const r700FunkGlieder glieder = vorlage->Glieder();
    r700VexaGeRahmen::NeueEinVarGruppen(*this, glieder.ev);

    r700GeraetZeilenBau bau(*this, m_Zeilen, m_Nr, nullptr);
    bau.Kategorie(PTRNCC_("16", "22", "Pumpe"));
    bau.Wahl("Modus Pumpe", "WModusPumpe", [](G& g) -> WertEnum& { return Hzr(g).GetPuMod(); });
    bau.Zahl(
        "Solltemperatur TLX", "WTlxPuTSoll",
        [](G& g) -> Wert& { return Hzr(g).GetEingang(r700VexaGeHzr::TlxSoll).GetWert(); }, true);
    const wxString drehzahl = ZOTr("Drehzahl") + " / " + ZOTr("PWM Pumpe");
    // Kept as a member, like m_KatStatus, because Fuellen shows or hides the whole category.
    m_KatDrehzahl = bau.Kategorie(drehzahl, drehzahl);
    bau.Wahl("Eingangsgröße", "WFktGrDrz", [](G& g) -> WertEnum& { return Hzr(g).GetDrzGr(); });
    r700VexaGeRahmen::PumpenSkalierung<r700VexaGeHzr>(bau, m_KatDrehzahl);
    m_KatStatus = bau.Kategorie(PTRNCC_("16", "20", "Status Pumpe"));
    r700VexaGeRahmen::PumpenStatus<r700VexaGeHzr>(bau);
    bau.Kategorie("Handbetrieb");
    bau.Wahl("Betrieb Heizstab", "WBetrieb", [](G& g) -> WertEnum& { return Hzr(g).GetBetr(); });
    bau.Zahl(PTR_("Leistung Heizstab"), "WHandLeist", [](G& g) -> Wert& { return Hzr(g).GetHaLe(); });
    bau.Wahl("Betrieb Pumpe", "WBetrPumpe", [](G& g) -> WertEnum& { return Hzr(g).GetPuBetr(); });
    bau.Zahl(PTRNCC_("20", "22", "PWM Pumpe"), "WHandDrehz",
             [](G& g) -> Wert& { return Hzr(g).GetHndDrz(); });
    bau.Ende();

    r700VexaGeRahmen::NeueAusVarGruppen(*this, glieder.av);
}

// Fills the rows through the base first, since UpdatePropStates reads its choices from the rows
// and not from geraet. The result is the base's alone.
bool r700DlgVexaGeHzr::Fuellen(const r700VexaGeHzr& geraet)
{
    const bool ok = Dialog::Fuellen(geraet);
    if (m_Nr.Gebaut()) {
        // Without a speed signal its scaling and the pump status mean nothing.
        const bool drehzahl = geraet.GetEingang(r700VexaGeHzr::Drehz).IsBenutzt();
        // The flag carries the change down to the rows inside the category.
        m_PGParam->HideProperty(m_KatDrehzahl, !drehzahl, wxPG_RECURSE);
        m_PGParam->HideProperty(m_KatStatus, !drehzahl, wxPG_RECURSE);
    }
    UpdatePropStates();
    return ok;
}

void r700DlgVexaGeHzr::UpdatePropStates()
{
    if (!m_Nr.Gebaut())
        return;
    using r700VexaGeRahmen::GruppeGespeist;
    // The position in the list serves as the value here: the first entry is TLX.
    const bool tlx = GetEnumZeile("WModusPumpe")->GetSelection() == 0;
    WertProperty* soll = GetWertZeile("WTlxPuTSoll");
    // A locked setpoint reads "E.V." in TLX mode, where the input supplies it, and stays blank in
    // speed mode, where it has no use.
    soll->SetDisabledText(tlx ? ZOTr("E.V.") : wxString());
    soll->EnableContent(tlx && !GruppeGespeist(*this, r700VexaGeHzr::TlxSoll));
    // With the speed input unused, Fuellen hides these rows, so their state is set only when the
    // input is fed. They are locked in TLX mode.
    if (GruppeGespeist(*this, r700VexaGeHzr::Drehz))
        for (const char* name : {"WFktGrDrz", "WDrzSkal1", "WDrzSkal2", "WPwmSkal1", "WPwmSkal2",
                                 "WStatPumpeBed", "WStatPumpeSchw"}) {
            // The list mixes number rows and choice rows. A name is tried as a number row first,
            // then as a choice, and is passed over if it is neither.
            if (WertProperty* wert = GetWertZeile(name))
                wert->EnableContent(!tlx);
            else if (WertEnumProperty* wahl = GetEnumZeile(name))
                wahl->EnableContent(!tlx);
        }
    const d2aSmrtPtr<r700VexaGeHzr> vorlage(new r700VexaGeHzr);
    // GetWertAt turns the chosen entry into the enum's value with the help of a template value.
    // For the pump the template carries the mask {2, 1}, so the entry's position can't be compared
    // directly. The manual values open only at value 1.
    GetWertZeile("WHandLeist")->EnableContent(GetEnumZeile("WBetrieb")->GetWertAt(vorlage->GetBetr()) == 1);
    GetWertZeile("WHandDrehz")
        ->EnableContent(GetEnumZeile("WBetrPumpe")->GetWertAt(vorlage->GetPuBetr()) == 1);
}

void r700DlgVexaGeHzr::OnPropertyChanged(wxPropertyGridEvent& event)
{
    // Called before the early return, so that the base's handler gets the event in each case.
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (!row || !m_Nr.Gebaut())
        return;
    const wxString name = row->GetName();
    if (name == "WFktGrDrz") {
        // A new quantity changes the unit and range of the scaling rows. A scratch device takes
        // the new quantity and the scaling values now in the rows, SetDrzGr adapts them, and the
        // result goes back into the rows. The edited device is not touched here.
        const d2aSmrtPtr<r700VexaGeHzr> temp(new r700VexaGeHzr);
        WertProperty* s1 = GetWertZeile("WDrzSkal1");
        WertProperty* s2 = GetWertZeile("WDrzSkal2");
        GetEnumZeile("WFktGrDrz")->GetWert(temp->GetDrzGr());
        s1->GetWert(temp->GetDrzS1());
        s2->GetWert(temp->GetDrzS2());
        // The rows wrote the quantity straight into temp, so this call with its own value is what
        // adapts the two scaling values.
        temp->SetDrzGr(temp->GetDrzGr());
        s1->SetWert(temp->GetDrzS1());
        s2->SetWert(temp->GetDrzS2());
    } else if (name == "WModusPumpe" || name == "WBetrieb" || name == "WBetrPumpe") {
        UpdatePropStates();
    }
}
