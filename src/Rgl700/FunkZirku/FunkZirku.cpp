// The circulation block: members, pins, image record, project element,
// copies and documentation; the labels of its mode.
#include "Rgl700/FunkZirku/FunkZirku.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkZirku, r700Funktion);
template class r700FunkBlock<r700FunkZirku, r700FunkSatz<5, 89, 9, 21>>;

// A mode's value is its position in this list: 0 is "Zeit", 1 is "Puls", 2 is "Zeit/Puls". ZuText
// and the dialog test the value against 0 to decide whether the pulse settings matter, so "Zeit"
// has to stay first.
const char* const r700WertZirkuModus::Labels[3] = {PTRNC_("22", "Zeit"), PTR_("Puls"), PTR_("Zeit/Puls")};

// Leaves mode 0 as the only choice. The mask is built on the first call and lives until the
// program ends, so callers may keep the reference.
const WertEnumMask& r700ZirkuModusNurZeit()
{
    static const WertEnumMask maske{0};
    return maske;
}

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// DEin, DAus and DVerm share this range of -2000 to 2000 and the signed 16-bit storage. LiesSatz
// counts on that width when it steps back two bytes to the start of DAus.
Wert ZirkuDifferenz(const char* key, int32_t wert)
{
    return Wert(key, wert, Einheit(7), {-2000, 2000}, S16);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkZirku::r700FunkZirku(bool pinsNow)
    : r700FunkBlock(Typ), m_RL(this, 1, "RL", ZOTr("Rücklauftemperatur"), true, SignalArt(2), true,
                               BenutzungsArt(0), r700WertNull()),
      m_WWT(this, 2, "WWT", ZOTr("Warmwassertemp."), true, SignalArt(2), false, BenutzungsArt(1),
            r700WertEgal()),
      m_StatZb(this, 3, "StatZb", ZOTr("Status Zeitbedingung"), true, SignalArt(1), false, BenutzungsArt(2),
               WertAusEin("StatZb", 1, S32)),
      m_Soll(this, 4, "Soll", ZOTr("Solltemperatur Zirkulation"), true, SignalArt(2), false, BenutzungsArt(3),
             Wert("Soll", 400, Einheit(1), {-2732, 20000}, S32)),
      m_SpT(this, 5, "SpT", ZOTr("Speichertemperatur"), true, SignalArt(2), false, BenutzungsArt(1),
            r700WertEgal()),
      m_Modus("Modus", 0, U8), m_DEin(ZirkuDifferenz("DEin", -50)), m_DAus(ZirkuDifferenz("DAus", 0)),
      m_dDEin("dDEin", 20, Einheit(7), {0, 200}, U16), m_Lauf("Lauf", 90, Einheit(4), {0, 1859}, U32),
      m_Pause("Pause", 600, Einheit(4), {0, 10799}, U32), m_SpMin("SpMin", 300, Einheit(1), {0, 2000}, S16),
      m_DVerm(ZirkuDifferenz("DVerm", 80)), m_RLSoll(this, 0, r700AusVarTyp::KeinAusgang, "RLSoll",
                                                     ZOTr("Effektive Zirkulations RL Solltemp."), true),
      m_Stat(this, 1, r700AusVarTyp::Schaltend, "Stat", ZOTr("Status Zirkulation"), true),
      m_Laufzz(this, 2, r700AusVarTyp::KeinAusgang, "Laufzz", ZOTr("Restlaufzeit"), false),
      m_Pausenzz(this, 3, r700AusVarTyp::KeinAusgang, "Pausenzz", ZOTr("Pausenzeitzähler"), false),
      m_SpgrSpMin(this, 4, r700AusVarTyp::KeinAusgang, "SpgrSpMin", ZOTr("T.Speicher > T.Sp. Min"), false),
      m_ZrlklEff(this, 5, r700AusVarTyp::KeinAusgang, "ZrlklEff", ZOTr("T.Zirku.RL < T.Zirku. eff. Soll"),
                 false)
{
    // With false the variables and values exist, but their pins are not set here. The copy
    // constructor offers no such choice and sets them at once.
    if (pinsNow)
        SetPins();
}

// Inputs and outputs are built with this block passed as their owner, so that they do not stay
// tied to src; the plain values are just copied. A new member needs its place here and in Glieder,
// and in LiesSatz too if the record holds it.
r700FunkZirku::r700FunkZirku(const r700FunkZirku& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_RL(src.m_RL, this, nullptr), m_WWT(src.m_WWT, this, nullptr),
      m_StatZb(src.m_StatZb, this, nullptr), m_Soll(src.m_Soll, this, nullptr),
      m_SpT(src.m_SpT, this, nullptr), m_Modus(src.m_Modus), m_DEin(src.m_DEin), m_DAus(src.m_DAus),
      m_dDEin(src.m_dDEin), m_Lauf(src.m_Lauf), m_Pause(src.m_Pause), m_SpMin(src.m_SpMin),
      m_DVerm(src.m_DVerm), m_RLSoll(src.m_RLSoll, this, nullptr), m_Stat(src.m_Stat, this, nullptr),
      m_Laufzz(src.m_Laufzz, this, nullptr), m_Pausenzz(src.m_Pausenzz, this, nullptr),
      m_SpgrSpMin(src.m_SpgrSpMin, this, nullptr), m_ZrlklEff(src.m_ZrlklEff, this, nullptr)
{
    SetPins();
}

// Gives inputs, values and outputs as three lists of pointers into this block, so the result must
// not outlive it. The const_cast lets one list serve both reading and writing: ZuText and the
// source side of AssignFunk call it on a const block and must not change anything through it.
r700FunkGlieder r700FunkZirku::Glieder() const
{
    auto& f = const_cast<r700FunkZirku&>(*this);
    return {{&f.m_Fg, &f.m_RL, &f.m_WWT, &f.m_StatZb, &f.m_Soll, &f.m_SpT},
            {&f.m_Modus, &f.m_DEin, &f.m_DAus, &f.m_dDEin, &f.m_Lauf, &f.m_Pause, &f.m_SpMin, &f.m_DVerm},
            {&f.m_RLSoll, &f.m_Stat, &f.m_Laufzz, &f.m_Pausenzz, &f.m_SpgrSpMin, &f.m_ZrlklEff}};
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkZirku::GetEV(int32_t index) const
{
    // The position in the table is the input's index and has to match the number given in the
    // constructor: GetEV(4) yields m_Soll, which was built with 4. The pin list in SetPins and the
    // input group constants of the dialog count the same way.
    static constexpr r700EinVar r700FunkZirku::*ev[] = {&r700FunkZirku::m_Fg,   &r700FunkZirku::m_RL,
                                                        &r700FunkZirku::m_WWT,  &r700FunkZirku::m_StatZb,
                                                        &r700FunkZirku::m_Soll, &r700FunkZirku::m_SpT};
    return r700FunkRahmen::Glied(const_cast<r700FunkZirku&>(*this), ev, index);
}

r700AusVar* r700FunkZirku::GetAV(int32_t index) const
{
    // Outputs count from 0 in the order of their constructor numbers, so GetAV(1) yields m_Stat.
    static constexpr r700AusVar r700FunkZirku::*av[] = {
        &r700FunkZirku::m_RLSoll,   &r700FunkZirku::m_Stat,      &r700FunkZirku::m_Laufzz,
        &r700FunkZirku::m_Pausenzz, &r700FunkZirku::m_SpgrSpMin, &r700FunkZirku::m_ZrlklEff};
    return r700FunkRahmen::Glied(const_cast<r700FunkZirku&>(*this), av, index);
}

void r700FunkZirku::SetPins()
{
    // Each entry starts with the index that GetEV or GetAV uses, inputs in the first list and
    // outputs in the second. The last string repeats the context given to the macro beside it;
    // input 2 has two contexts and names the second, "20". Change both together.
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRC_("20", "Rücklauftemp."), "20"},
                             {2, PTRNCC_("16", "20", "Warmwassertemp."), "20"},
                             {3, PTRC_("16", "Status Zeitbed."), "16"},
                             {4, PTRNC_("20", "Solltemp. Zirku."), "20"},
                             {5, PTRC_("20", "Speichertemp."), "20"}},
                            {{0, PTRC_("16", "Eff. RL Solltemp."), "16"},
                             {1, PTRNC_("16", "Status Zirkulation"), "16"},
                             {2, PTRNC_("16", "Restlaufzeit"), "16"},
                             {3, PTRC_("16", "Pausenzeitz."), "16"},
                             {4, PTRC_("16", "Speicher > Min"), "16"},
                             {5, PTRC_("16", "T.RL < Eff.Soll"), "16"}});
}

void r700FunkZirku::AssignFunk(const r700Funktion& src)
{
    // A source of another class yields null. Nothing has been assigned by then, so this block
    // stays exactly as it was.
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkZirku>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    // The mode comes with its mask: the dialog's choice of modes travels
    // with the edit.
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    // Comes after both the base part and the members are assigned, so that the layout works on the
    // new contents.
    Relayout();
}

// ------------------------------------------------------------------ image

void r700FunkZirku::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    using r700FunkRahmen::Feld;
    // The order of this list is the order of the fields in the stored record; swapping two entries
    // would read bytes into the wrong member. m_Stat is the only output that the record holds.
    const r700FunkGlieder::SatzListe satz = {Feld(m_Fg),    Feld(m_RL),    Feld(m_WWT),   Feld(m_StatZb),
                                             Feld(m_Soll),  Feld(m_SpT),   Feld(m_Modus), Feld(m_DEin),
                                             Feld(m_DAus),  Feld(m_dDEin), Feld(m_Lauf),  Feld(m_Pause),
                                             Feld(m_SpMin), Feld(m_DVerm), Feld(m_Stat)};
    // Index of the first field after m_DAus: six inputs take 0 to 5, m_Modus 6, m_DEin 7 and
    // m_DAus 8. A field inserted before m_DAus moves this number.
    constexpr size_t NachDAus = 9;
    // The record is read in two parts so that the check below runs while pos still stands directly
    // behind DAus.
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, NachDAus, pos);
    // Equal values pass: DEin -50 with DAus 0 is fine, 10 with 10 too, but 10 with 0 is reported.
    // The position given is pos - 2, the first byte of the 16-bit DAus. The check itself leaves
    // both values as they were read.
    if (m_DAus.GetWert() < m_DEin.GetWert())
        r700FunkRahmen::MeldeGruppe(ctx, pos - 2, *this, ZOTr("Zirkulation Rücklauf"),
                                    ZOTr("Diff. Ein nicht kleiner oder gleich Diff. Aus"));
    r700FunkRahmen::LiesSatzTeil(ctx, satz, NachDAus, satz.size(), pos);
}

// ----------------------------------------------------------- project file

// ----------------------------------------------------------- documentation

void r700FunkZirku::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Betriebsart"), m_Modus.GetText());
    // Both helpers translate their text themselves, so callers hand over the untranslated literal,
    // not the result of ZOTr.
    const auto gruppe = [&doku](const char* text) { doku.AddHeading(0, ZOTr(text), true); };
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    gruppe("Zirkulation Rücklauf");
    // The fixed setpoint is listed only while the Soll input is not in use; otherwise the input
    // supplies the temperature and the stored number would mislead the reader.
    if (!m_Soll.IsBenutzt())
        zeile(PTR_("T.Zirku. Soll"), m_Soll.GetWert());
    zeile("Diff. Ein", m_DEin);
    zeile("Diff. Aus", m_DAus);
    // Modes 1 and 2 both work with pulses, so only "Zeit" drops this group. The dialog opens and
    // closes its pulse rows by the same test.
    if (m_Modus.GetWert() != 0) {
        gruppe("Pulsbetrieb");
        zeile(PTR_("dDiff. Ein"), m_dDEin);
        zeile("Laufzeit", m_Lauf);
        zeile("Pausenzeit", m_Pause);
    }
    // The mixing protection compares with the storage temperature, so its limits are printed only
    // when that input is in use.
    if (m_SpT.IsBenutzt()) {
        gruppe(PTR_("Vermischungsschutz"));
        zeile(PTR_("T.Speicher Min"), m_SpMin);
        zeile(PTR_("Diff. Vermischung"), m_DVerm);
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkZirku::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkZirku, r700DlgZirku>(*this, 230);
}
