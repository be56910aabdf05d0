// The hot-water request block: members, pins, image record, project
// element, copies and documentation.
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkAnfWW, r700Funktion);
// Creates the shared block code for this class here, where the implementation header is included.
template class r700FunkBlock<r700FunkAnfWW, r700FunkSatz<3, 170, 8, 16>>;

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// All setpoints and minimum temperatures of this block share this unit, range and 32-bit storage;
// only key and start value differ.
Wert AnfWWTemperatur(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(1), {-2732, 20000}, S32);
}

// The switching differences are 16 bits wide. LiesSatz relies on that width when it reports the
// position of a wrong field.
Wert AnfWWDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkAnfWW::r700FunkAnfWW(bool pinsNow)
    : r700FunkBlock(Typ), m_TO(this, 1, "TO", ZOTr("Warmwassertemp. oben"), true, SignalArt(2), true,
                               BenutzungsArt(0), r700WertNull()),
      m_TU(this, 2, "TU", ZOTr("Warmwassertemp. unten"), true, SignalArt(2), false, BenutzungsArt(1),
           r700WertEgal()),
      m_StatZb(this, 3, "StatZb", ZOTr("Status Zeitbedingung"), true, SignalArt(1), false, BenutzungsArt(2),
               WertAusEin("StatZb", 1, S32)),
      m_SollTO(this, 4, "SollTO", ZOTr("Solltemperatur oben"), true, SignalArt(2), false, BenutzungsArt(3),
               AnfWWTemperatur("SollTO", 500)),
      m_SollTU(this, 5, "SollTU", ZOTr("Solltemperatur unten"), true, SignalArt(2), false, BenutzungsArt(3),
               AnfWWTemperatur("SollTU", 500)),
      m_MinTO(this, 6, "MinTO", ZOTr("Minimaltemperatur oben"), false, SignalArt(2), false, BenutzungsArt(3),
              AnfWWTemperatur("MinTO", 400)),
      m_MinTU(this, 7, "MinTU", ZOTr("Minimaltemperatur unten"), false, SignalArt(2), false, BenutzungsArt(3),
              AnfWWTemperatur("MinTU", 400)),
      m_OffO(this, 8, "OffO", ZOTr("Offset Solltemperatur oben"), false, SignalArt(2), false,
             BenutzungsArt(1), r700WertEgal()),
      m_OffU(this, 9, "OffU", ZOTr("Offset Solltemperatur unten"), false, SignalArt(2), false,
             BenutzungsArt(1), r700WertEgal()),
      m_Ext(this, 10, "Ext", ZOTr("Externer Schalter"), true, SignalArt(1), false, BenutzungsArt(1),
            r700WertEgal()),
      m_eLad(this, 11, "eLad", ZOTr("Einmal Laden"), false, SignalArt(1), false, BenutzungsArt(1),
             r700WertEgal()),
      m_fLad(this, 12, "fLad", ZOTr("Fertig Laden"), false, SignalArt(1), false, BenutzungsArt(2),
             WertAusEin("fLad", 0, S32)),
      m_SollEL(this, 13, "SollEL", ZOTr("Solltemperatur Einmal Laden"), false, SignalArt(2), false,
               BenutzungsArt(3), AnfWWTemperatur("SollEL", 50)),
      m_ODE(AnfWWDifferenz("ODE", -40)), m_ODA(AnfWWDifferenz("ODA", 0)), m_UDA(AnfWWDifferenz("UDA", 0)),
      m_P("P", 0, Einheit(8), {0, 1000}, U32),
      m_eSoll(this, 0, r700AusVarTyp::KeinAusgang, "eSoll", ZOTr("Effektive Solltemperatur"), true),
      m_Soll(this, 1, r700AusVarTyp::KeinAusgang, "Soll", ZOTr("Solltemperatur"), true),
      m_Anf(this, 2, r700AusVarTyp::Schaltend, "Anf", ZOTr("Anforderung"), true),
      m_EP(this, 3, r700AusVarTyp::Modulierend, "EP", ZOTr("Erzeugerleistung"), true),
      m_ToklS(this, 4, r700AusVarTyp::KeinAusgang, "ToklS", ZOTr("T.WW oben < T.WW Soll oben"), false),
      m_TuklS(this, 5, r700AusVarTyp::KeinAusgang, "TuklS", ZOTr("T.WW unten < T.WW Soll unten"), false),
      m_StatEL(this, 6, r700AusVarTyp::KeinAusgang, "StatEL", ZOTr("Einmaliges Laden aktiv"), false)
{
    // With pinsNow false the block is built without its pins.
    if (pinsNow)
        SetPins();
}

r700FunkAnfWW::r700FunkAnfWW(const r700FunkAnfWW& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_TO(src.m_TO, this, nullptr), m_TU(src.m_TU, this, nullptr),
      m_StatZb(src.m_StatZb, this, nullptr), m_SollTO(src.m_SollTO, this, nullptr),
      m_SollTU(src.m_SollTU, this, nullptr), m_MinTO(src.m_MinTO, this, nullptr),
      m_MinTU(src.m_MinTU, this, nullptr), m_OffO(src.m_OffO, this, nullptr),
      m_OffU(src.m_OffU, this, nullptr), m_Ext(src.m_Ext, this, nullptr), m_eLad(src.m_eLad, this, nullptr),
      m_fLad(src.m_fLad, this, nullptr), m_SollEL(src.m_SollEL, this, nullptr), m_ODE(src.m_ODE),
      m_ODA(src.m_ODA), m_UDA(src.m_UDA), m_P(src.m_P), m_eSoll(src.m_eSoll, this, nullptr),
      m_Soll(src.m_Soll, this, nullptr), m_Anf(src.m_Anf, this, nullptr), m_EP(src.m_EP, this, nullptr),
      m_ToklS(src.m_ToklS, this, nullptr), m_TuklS(src.m_TuklS, this, nullptr),
      m_StatEL(src.m_StatEL, this, nullptr)
{
    // The inputs and outputs above were copied with this block as owner; the pins are then set up
    // for it.
    SetPins();
}

r700FunkGlieder::SatzListe r700FunkAnfWW::Satz(Wert& diffAus) const
{
    using r700FunkRahmen::Feld;
    // The record is used for reading and writing alike, so its fields need non-const members.
    auto& f = const_cast<r700FunkAnfWW&>(*this);
    // The order is that of the image and must not change. The caller chooses which switch-off
    // difference fills the one field after m_ODE. Of the outputs only m_Anf and m_EP have fields;
    // the others are of the type KeinAusgang.
    return {Feld(f.m_Fg),     Feld(f.m_TO),
            Feld(f.m_TU),     Feld(f.m_StatZb),
            Feld(f.m_SollTO), Feld(f.m_SollTU),
            Feld(f.m_MinTO),  Feld(f.m_MinTU),
            Feld(f.m_OffO),   Feld(f.m_OffU),
            Feld(f.m_Ext),    Feld(f.m_eLad),
            Feld(f.m_fLad),   Feld(f.m_SollEL, EinmalLadenVersion),
            Feld(f.m_ODE),    Feld(diffAus),
            Feld(f.m_P),      Feld(f.m_Anf),
            Feld(f.m_EP)};
}

// The members; the record holds the switch-off difference in force.
r700FunkGlieder r700FunkAnfWW::Glieder() const
{
    // The lists point into this block and must not be used after it is gone.
    auto& f = const_cast<r700FunkAnfWW&>(*this);
    // Inputs and outputs stand in index order, as in GetEV and GetAV. Both switch-off differences
    // are among the values, so the project file keeps both, while the record has room for one:
    // m_UDA with a bottom sensor connected, otherwise m_ODA.
    return {{&f.m_Fg, &f.m_TO, &f.m_TU, &f.m_StatZb, &f.m_SollTO, &f.m_SollTU, &f.m_MinTO, &f.m_MinTU,
             &f.m_OffO, &f.m_OffU, &f.m_Ext, &f.m_eLad, &f.m_fLad, &f.m_SollEL},
            {&f.m_ODE, &f.m_ODA, &f.m_UDA, &f.m_P},
            {&f.m_eSoll, &f.m_Soll, &f.m_Anf, &f.m_EP, &f.m_ToklS, &f.m_TuklS, &f.m_StatEL},
            {},
            Satz(m_TU.IsBenutzt() ? f.m_UDA : f.m_ODA)};
}

// ------------------------------------------------------------- variables

void r700FunkAnfWW::UpdateEinVarStates()
{
    // Setpoint and minimum at the bottom mean something only with a bottom sensor. They get type
    // 3, as in the constructor, while m_TU has a source, and 1 otherwise; call this again whenever
    // that connection may have changed.
    const int32_t benutzung = m_TU.IsBenutzt() ? 3 : 1;
    m_SollTU.SetBenTyp(benutzung);
    m_MinTU.SetBenTyp(benutzung);
}

r700EinVar* r700FunkAnfWW::GetEV(int32_t index) const
{
    // The position in this table is the input index used in the constructor and in SetPins, so
    // "SollEL" must stay at 13.
    static constexpr r700EinVar r700FunkAnfWW::*ev[] = {
        &r700FunkAnfWW::m_Fg,     &r700FunkAnfWW::m_TO,     &r700FunkAnfWW::m_TU,    &r700FunkAnfWW::m_StatZb,
        &r700FunkAnfWW::m_SollTO, &r700FunkAnfWW::m_SollTU, &r700FunkAnfWW::m_MinTO, &r700FunkAnfWW::m_MinTU,
        &r700FunkAnfWW::m_OffO,   &r700FunkAnfWW::m_OffU,   &r700FunkAnfWW::m_Ext,   &r700FunkAnfWW::m_eLad,
        &r700FunkAnfWW::m_fLad,   &r700FunkAnfWW::m_SollEL};
    return r700FunkRahmen::Glied(const_cast<r700FunkAnfWW&>(*this), ev, index);
}

r700AusVar* r700FunkAnfWW::GetAV(int32_t index) const
{
    // Same rule as for the inputs: the position is the output index, from "eSoll" at 0 to "StatEL"
    // at 6.
    static constexpr r700AusVar r700FunkAnfWW::*av[] = {
        &r700FunkAnfWW::m_eSoll, &r700FunkAnfWW::m_Soll,  &r700FunkAnfWW::m_Anf,   &r700FunkAnfWW::m_EP,
        &r700FunkAnfWW::m_ToklS, &r700FunkAnfWW::m_TuklS, &r700FunkAnfWW::m_StatEL};
    return r700FunkRahmen::Glied(const_cast<r700FunkAnfWW&>(*this), av, index);
}

r700SimButtonListe r700FunkAnfWW::GetSimButtons() const
{
    // The one-time charge is started and stopped with the same button as in the heat request.
    return r700EinmalLadenButtons();
}

// Gives each input and output index its pin text. The number at the front makes the link, so it
// must match GetEV and GetAV.
void r700FunkAnfWW::SetPins()
{
    // The pin of "TuklS" has always been named "Tukls"; drawings refer to it
    // by that name.
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRC_("20", "T.WW.oben"), "20"},
                             {2, PTRC_("20", "T.WW.unten"), "20"},
                             {3, PTRC_("16", "Status Zeitbed."), "16"},
                             {4, PTRC_("20", "T.Soll.oben"), "20"},
                             {5, PTRC_("20", "T.Soll.unten"), "20"},
                             {6, PTRC_("20", "T.Min.oben"), "20"},
                             {7, PTRC_("20", "T.Min.unten"), "20"},
                             {8, PTRC_("20", "Offs.T.Soll.oben"), "20"},
                             {9, PTRC_("20", "Offs.T.Soll.unten"), "20"},
                             {10, PTRC_("16", "Ext. Schalter"), "16"},
                             {11, PTRNC_("16", "Einmal Laden"), "16"},
                             {12, PTRNC_("16", "Fertig Laden"), "16"},
                             {13, PTRNC_("20", "T.Soll.Einm.Laden"), "20"}},
                            {{0, PTRC_("16", "Eff. Solltemp."), "16"},
                             {1, PTRNCC_("16", "20", "Solltemp."), "16"},
                             {2, PTRNC_("16", "Anforderung"), "16"},
                             {3, PTRNC_("16", "Erzeugerleistung"), "16"},
                             {4, PTRC_("16", "T.WW.oben < Soll"), "16"},
                             {5, PTRC_("16", "T.WW.unten < Soll"), "16", 0, "Tukls"},
                             {6, PTRC_("16", "Einm. Laden"), "16"}});
}

void r700FunkAnfWW::AssignFunk(const r700Funktion& src)
{
    // The result is null for a source of another class, and then nothing at all is assigned.
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkAnfWW>(*this, src);
    if (!quelle)
        return;
    // The base part comes first, then the members in pairs from the two lists, which have the same
    // order on both sides.
    r700Funktion::AssignFunk(src);
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    // Comes last, so that the layout is made from the assigned members.
    Relayout();
}

// ------------------------------------------------------------------ image

void r700FunkAnfWW::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // The field after "Diff. Ein" belongs to the bottom sensor while its
    // record, read just before, names a source.
    const r700FunkGlieder::SatzListe satz = Satz(m_ODA);
    // The index of the switch-off difference in the list from Satz: 14 entries for the inputs take
    // 0 to 13, m_ODE is 14. It counts entries, not bytes, so it also holds for older records
    // without "SollEL". An entry added before it in Satz must raise it.
    constexpr size_t DiffAus = 15;
    // Reads entries 0 to 14. Only after this is it known whether m_TU has a source, which is why
    // the record cannot be read in one go by the list from Glieder.
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, DiffAus, pos);
    if (m_TU.IsBenutzt()) {
        m_UDA.LiesEeprom(ctx, pos);
        // The top difference is not in this image: kept in order silently.
        if (m_ODA.GetWert() < m_ODE.GetWert())
            m_ODA = m_ODE.GetWert();
    } else {
        // Without a bottom sensor the field is the top difference. Here the value does come from
        // the image, so a wrong order is reported instead of being corrected.
        m_ODA.LiesEeprom(ctx, pos);
        // "Diff. Ein" may equal "Diff. Aus" but not exceed it: -40 and -40 pass, -40 and -50 are
        // reported. Reading has moved pos past the 16-bit field, so pos - 2 is where that field
        // begins.
        if (m_ODA.GetWert() < m_ODE.GetWert())
            r700FunkRahmen::MeldeGruppe(ctx, pos - 2, *this, ZOTr("T.Warmwasser oben"),
                                        ZOTr("Diff. Ein nicht kleiner oder gleich Diff. Aus"));
    }
    // Goes on behind the field read by hand, with m_P and the two outputs.
    r700FunkRahmen::LiesSatzTeil(ctx, satz, DiffAus + 1, satz.size(), pos);
    // Needs the connection of m_TU, so it follows the reading.
    UpdateEinVarStates();
}

// ----------------------------------------------------------- project file

void r700FunkAnfWW::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Loading comes before the version checks, so that the pins hidden below stay hidden whatever
    // the loading sets.
    r700FunkRahmen::LoadGlieder(in, Glieder());
    // Older files knew neither the one-time charge's setpoint nor its state.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // The two limits are checked separately: a file of version 1.0.7 hides both pins, one of
    // 1.0.10 only that of m_StatEL, and one of 1.0.18 neither.
    if (!(version >= d2aVersion(1, 0, 8)))
        m_SollEL.SetShowPin(false);
    if (!(version >= d2aVersion(1, 0, 18)))
        m_StatEL.SetShowPin(false);
    // The usage of the bottom values follows from the loaded connection of m_TU.
    UpdateEinVarStates();
}

// ----------------------------------------------------------- documentation

void r700FunkAnfWW::ZuText(DokuTextFile& doku) const
{
    // The connections come first, then the settings in groups. A constant is written only if its
    // input has no source, since otherwise the source supplies the value.
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto gruppe = [&doku](const char* text) { doku.AddHeading(0, ZOTr(text), true); };
    // Rows stand one level below their group heading; both helpers translate the text they are
    // given.
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    gruppe("T.Warmwasser oben");
    if (!m_MinTO.IsBenutzt())
        zeile(PTR_("T.WW Min oben"), m_MinTO.GetWert());
    if (!m_SollTO.IsBenutzt())
        zeile(PTR_("T.WW Soll oben"), m_SollTO.GetWert());
    zeile("Diff. Ein", m_ODE);
    // "Diff. Aus" appears once, in the group of the sensor that decides on switching off: at the
    // bottom with m_UDA if that sensor is connected, otherwise at the top with m_ODA. Glieder
    // makes the same choice for the record.
    if (m_TU.IsBenutzt()) {
        gruppe(PTR_("T.Warmwasser unten"));
        if (!m_MinTU.IsBenutzt())
            zeile(PTR_("T.WW Min unten"), m_MinTU.GetWert());
        if (!m_SollTU.IsBenutzt())
            zeile(PTR_("T.WW Soll unten"), m_SollTU.GetWert());
        zeile("Diff. Aus", m_UDA);
    } else {
        zeile("Diff. Aus", m_ODA);
    }
    // This group has a single row, so the heading is left out together with it when a source
    // supplies the setpoint.
    if (!m_SollEL.IsBenutzt()) {
        gruppe(PTRNC_("16", "Einmal Laden"));
        zeile(PTR_("T.WW Soll"), m_SollEL.GetWert());
    }
    gruppe(PTR_("Erzeugereinstellungen"));
    zeile(PTRNC_("16", "Erzeugerleistung"), m_P);
}

// ------------------------------------------------------------------- edit

bool r700FunkAnfWW::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The last argument has the same effect as in the analog block: OK takes what the dialog could
    // write back, even after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkAnfWW, r700DlgAnfWW>(*this, 230, true);
}
