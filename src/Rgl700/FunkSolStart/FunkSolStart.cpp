// The solar start block: members, pins, image record with the participants'
// ids and the times of the mode in force, project element, copies and
// documentation; the labels of its start mode.
#include "Rgl700/FunkSolStart/FunkSolStart.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>

// Holds the solar start block's inputs, values and outputs and moves them between memory, image
// record and documentation. The block stores four times, two for each start mode, but the image
// record has room for one pair. Satz builds the record's field list around a given pair; Glieder
// picks the pair from m_Modus, and LiesSatz must read m_Modus from the record before it can pick.
// Index order is shared state of a kind: the constructor, GetEV, GetAV and SetPins have to number
// the variables alike.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSolStart, r700FunkMitBetFunk);
template class r700FunkBlock<r700FunkSolStart, r700FunkSatz<16, 99>, r700FunkMitBetFunk>;

// Indexed by the mode's value: 0 is solar start, 1 is drainback. The tests for zero in Glieder,
// LiesSatz and ZuText rely on this order.
const char* const r700StartModus::Labels[2] = {PTRNC_("22", "Solarstart"), PTRNC_("22", "Drainback")};

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// Shared form of outputs 1 to 6, which have the type KeinAusgang; output 0 is a switching one and
// is built directly.
r700AusVar SolStartSignal(r700Funktion* funk, int32_t index, const char* key, const char* label)
{
    return r700AusVar(funk, index, r700AusVarTyp::KeinAusgang, key, ZOTr(label), false);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkSolStart::r700FunkSolStart(bool pinsNow)
    : r700FunkBlock(Typ, "BetF", 1, AnzBet), m_Str(this, 1, "Str", ZOTr("Solarstrahlung"), true, SignalArt(2),
                                                   false, BenutzungsArt(1), r700WertEgal()),
      m_Temp(this, 2, "Temp", ZOTr("Bezugstemperatur"), true, SignalArt(2), false, BenutzungsArt(1),
             r700WertEgal()),
      m_Modus("Modus", 0, U8), m_Anfang("Anfang", 480, Einheit(60), {0, 1440}, U16),
      m_Ende("Ende", 960, Einheit(60), {0, 1440}, U16), m_Spuel("Spuel", 15, Einheit(4), {0, 359}, U16),
      m_Int("Int", 1200, Einheit(4), {0, 10799}, U16), m_Fuell("Fuell", 120, Einheit(4), {0, 959}, U16),
      m_Block("Block", 1200, Einheit(4), {0, 10799}, U16), m_AktG("AktG", 20, Einheit::dimlos, {0, 99}, U16),
      m_AktS("AktS", 200, Einheit(2), {0, 900}, U16),
      m_SpuelAus(this, 0, r700AusVarTyp::Schaltend, "Spuel", ZOTr("Spül- / Füllvorgang"), true),
      m_Fenster(SolStartSignal(this, 1, "Fenster", PTRNC_("16", "Zeitfenster"))),
      m_Lfzz(SolStartSignal(this, 2, "Lfzz", PTR_("Spül- / Füllzeitzähler"))),
      m_Warte(SolStartSignal(this, 3, "Warte", PTR_("Intervall- / Blockierzeitzähler"))),
      m_Tages(SolStartSignal(this, 4, "Tages", PTR_("Startversuche heute"))),
      m_Fehl(SolStartSignal(this, 5, "Fehl", PTR_("Startversuche erfolglos"))),
      m_Anz(SolStartSignal(this, 6, "Anz", PTR_("Startversuche seit letztem Lauf")))
{
    // Runs in the body, when the variables that the pins refer to have been constructed. With
    // false, the pins are left for a later SetPins call.
    if (pinsNow)
        SetPins();
}

// Inputs and outputs are copied with this block as their new owner, whereas plain values are
// copied as they are. The reference map goes to the base class alone; the variables get a null
// one. Pins are then set afresh for the copy.
r700FunkSolStart::r700FunkSolStart(const r700FunkSolStart& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Str(src.m_Str, this, nullptr), m_Temp(src.m_Temp, this, nullptr),
      m_Modus(src.m_Modus), m_Anfang(src.m_Anfang), m_Ende(src.m_Ende), m_Spuel(src.m_Spuel),
      m_Int(src.m_Int), m_Fuell(src.m_Fuell), m_Block(src.m_Block), m_AktG(src.m_AktG), m_AktS(src.m_AktS),
      m_SpuelAus(src.m_SpuelAus, this, nullptr), m_Fenster(src.m_Fenster, this, nullptr),
      m_Lfzz(src.m_Lfzz, this, nullptr), m_Warte(src.m_Warte, this, nullptr),
      m_Tages(src.m_Tages, this, nullptr), m_Fehl(src.m_Fehl, this, nullptr), m_Anz(src.m_Anz, this, nullptr)
{
    SetPins();
}

// Field order of the image record: three inputs and the participant count at 0 to 3, then AnzBet
// ids, then mode, begin, end, the two given times, both activation values and the switching
// output. LiesSatz computes positions from this order, so a field added here shifts its Zeiten
// constant.
r700FunkGlieder::SatzListe r700FunkSolStart::Satz(Wert& erste, Wert& zweite) const
{
    using r700FunkRahmen::Feld;
    // The fields must allow writing, since LiesSatz reads the image through them, yet Glieder
    // const needs the same list.
    auto& f = const_cast<r700FunkSolStart&>(*this);
    r700FunkGlieder::SatzListe satz = {Feld(f.m_Fg), Feld(f.m_Str), Feld(f.m_Temp), Feld(f.GetBetF())};
    for (int i = 0; i < AnzBet; ++i)
        satz.push_back(r700FunkRahmen::BetFeld(f.m_BetModule, i));
    // The ids before this point fill all AnzBet slots whatever the count says, so the mode stands
    // at 4 + AnzBet in every record.
    satz.insert(satz.end(), {Feld(f.m_Modus), Feld(f.m_Anfang), Feld(f.m_Ende), Feld(erste), Feld(zweite),
                             Feld(f.m_AktG), Feld(f.m_AktS), Feld(f.m_SpuelAus)});
    return satz;
}

// The members; the record holds the times of the mode in force.
r700FunkGlieder r700FunkSolStart::Glieder() const
{
    auto& f = const_cast<r700FunkSolStart&>(*this);
    const bool drainback = m_Modus.GetWert() != 0;
    // The value list names all four times, so the pair of the mode not in force is still a member
    // of the block. The record at the end takes one pair: with mode 1 these are m_Fuell and
    // m_Block, with mode 0 m_Spuel and m_Int.
    r700FunkGlieder glieder{
        {&f.m_Fg, &f.m_Str, &f.m_Temp},
        {&f.m_Modus, &f.m_Anfang, &f.m_Ende, &f.m_Spuel, &f.m_Int, &f.m_Fuell, &f.m_Block, &f.m_AktG,
         &f.m_AktS, &f.GetBetF()},
        {&f.m_SpuelAus, &f.m_Fenster, &f.m_Lfzz, &f.m_Warte, &f.m_Tages, &f.m_Fehl, &f.m_Anz},
        {},
        Satz(drainback ? f.m_Fuell : f.m_Spuel, drainback ? f.m_Block : f.m_Int)};
    glieder.bet = &f.m_BetModule;
    return glieder;
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkSolStart::GetEV(int32_t index) const
{
    // The position is the variable's index and must equal the one given in the constructor: m_Str
    // is 1, m_Temp is 2.
    static constexpr r700EinVar r700FunkSolStart::*ev[] = {&r700FunkSolStart::m_Fg, &r700FunkSolStart::m_Str,
                                                           &r700FunkSolStart::m_Temp};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolStart&>(*this), ev, index);
}

r700AusVar* r700FunkSolStart::GetAV(int32_t index) const
{
    // Same rule as for the inputs: m_SpuelAus is 0 and m_Anz is 6, as constructed and as labelled
    // in SetPins.
    static constexpr r700AusVar r700FunkSolStart::*av[] = {
        &r700FunkSolStart::m_SpuelAus, &r700FunkSolStart::m_Fenster, &r700FunkSolStart::m_Lfzz,
        &r700FunkSolStart::m_Warte,    &r700FunkSolStart::m_Tages,   &r700FunkSolStart::m_Fehl,
        &r700FunkSolStart::m_Anz};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolStart&>(*this), av, index);
}

// Each entry names a variable by its index in GetEV or GetAV, so reordering those tables would put
// labels on the wrong pins.
void r700FunkSolStart::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNCC_("20", "22", "Solarstrahlung"), "20"},
                             {2, PTRNC_("20", "Bezugstemperatur"), "20"}},
                            {{0, PTRNC_("16", "Spülvorgang"), "16"},
                             {1, PTRNC_("16", "Zeitfenster"), "16"},
                             {2, PTRC_("16", "Spülzeitz."), "16"},
                             {3, PTRC_("16", "Intervallzeitz."), "16"},
                             {4, PTRC_("16", "Startv. heute"), "16"},
                             {5, PTRC_("16", "Startv. erfolglos"), "16"},
                             {6, PTRC_("16", "Startversuche"), "16"}});
}

bool r700FunkSolStart::GetRam(int& a, int& b) const
{
    // Both amounts are added to what the caller has summed so far. The second grows by one for
    // each participant: with three of them it rises by 14 + 3 = 17.
    a += 11;
    b += 14 + m_BetModule.GetAnz().GetWert();
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkSolStart::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // The mode, read before the times, decides whose times they are.
    const r700FunkGlieder::SatzListe solarstart = Satz(m_Spuel, m_Int);
    // Index of the first time: four fields up to the count, the ids, then mode, begin and end. It
    // must follow any change to the order in Satz.
    constexpr size_t Zeiten = 4 + AnzBet + 3;
    // The solar start list serves for this part in either mode, as the two lists differ only from
    // Zeiten on.
    r700FunkRahmen::LiesSatzTeil(ctx, solarstart, 0, Zeiten, pos);
    // m_Modus now holds the value from the image. A drainback record therefore fills m_Fuell and
    // m_Block, and m_Spuel and m_Int keep what they held.
    const r700FunkGlieder::SatzListe satz = m_Modus.GetWert() != 0 ? Satz(m_Fuell, m_Block) : solarstart;
    // Goes on from where the first part left pos, so the two calls must stay in this order.
    r700FunkRahmen::LiesSatzTeil(ctx, satz, Zeiten, satz.size(), pos);
}

// ----------------------------------------------------------- project file

// ----------------------------------------------------------- documentation

void r700FunkSolStart::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddHeading(0, ZOTr("Beteiligte Funktionen"), true);
    // The count bounds a loop over a fixed number of participants; a negative one lists none, one
    // beyond AnzBet lists AnzBet.
    const int32_t anz = std::clamp(m_BetModule.GetAnz().GetWert(), 0, AnzBet);
    for (int32_t i = 0; i < anz; ++i)
        doku.AddText(1, r700FunkRahmen::BetFunkText(m_BetModule, i));
    doku.AddValue(0, ZOTr("Modus"), m_Modus.GetText());
    doku.AddHeading(0, ZOTr("Aktivierungszeit"), true);
    doku.AddValue(1, ZOTr("von"), m_Anfang.GetTextZahlEh());
    doku.AddValue(1, ZOTr("bis"), m_Ende.GetTextZahlEh());
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(0, ZOTr(label), wert.GetTextZahlEh());
    };
    const bool solarstart = m_Modus.GetWert() == 0;
    // Prints the pair of the mode in force, the same choice Glieder makes for the record.
    if (solarstart) {
        zeile(PTR_("Spülzeit"), m_Spuel);
        zeile("Intervallzeit", m_Int);
    } else {
        zeile(PTR_("Füllzeit"), m_Fuell);
        zeile("Blockierzeit", m_Block);
    }
    // The gradient is printed for solar start with a reference temperature and no radiation input,
    // the threshold in both modes once radiation is connected. With both inputs used, the
    // threshold alone appears. The dialog's UpdatePropStates enables its rows by the same
    // conditions.
    if (solarstart && !m_Str.IsBenutzt() && m_Temp.IsBenutzt())
        zeile(PTR_("Aktivierungsgradient"), m_AktG);
    if (m_Str.IsBenutzt())
        zeile(PTR_("Strahlungsschwelle"), m_AktS);
}

// ------------------------------------------------------------------- edit

bool r700FunkSolStart::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The dialog rejects nothing: OK takes what it could write back.
    return r700FunkDlgRahmen::StartEdit<r700FunkSolStart, r700DlgSolStart>(*this, 300, true);
}
