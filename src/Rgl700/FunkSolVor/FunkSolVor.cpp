// The solar priority block: members, pins, image record with the
// participants' ids and priorities, project element, copies and
// documentation.
#include "Rgl700/FunkSolVor/FunkSolVor.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>

// Holds the solar priority block, in which each participant has a priority of its own next to its
// id. Glieder lists the members and lays out the image record with id and priority alternating;
// LiesSatz walks that list in steps, since the permitted priorities depend on the count read
// shortly before. ZuText prints the same pairs as an aligned table. As the record is addressed by
// position, Glieder and LiesSatz must change together.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSolVor, r700FunkMitBetFunk);
template class r700FunkBlock<r700FunkSolVor, r700FunkSatz<7, 99>, r700FunkMitBetFunk>;

namespace
{

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// Priority of a participant: 0 "Aus", else 1 to the count.
Wert SolVorPrio(size_t i)
{
    // Names count from one, so index 0 gives "Prio1". The upper bound here is the largest possible
    // count; LiesSatz narrows it for the duration of a read.
    return Wert(wxString::Format("Prio%d", int(i) + 1), 0, Einheit::dimlos, {0, r700FunkSolVor::AnzBet}, U8);
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkSolVor::r700FunkSolVor(bool pinsNow)
    : r700FunkBlock(Typ, "BetF", 2, AnzBet), m_Str(this, 1, "Str", ZOTr("Solarstrahlung"), true, SignalArt(2),
                                                   false, BenutzungsArt(1), r700WertEgal()),
      m_Prio(r700FunkRahmen::Reihe<AnzBet>(SolVorPrio)), m_Vorr("Vorr", 1, Einheit::dimlos, {1, AnzBet}, U16),
      m_Schw("Schw", 200, Einheit(2), {0, 900}, U32), m_Lauf("Lauf", 1200, Einheit(4), {0, 10799}, U16),
      m_Wart("Wart", 300, Einheit(4), {0, 1859}, U16), m_Spdr("Spdr", 15, Einheit(4), {0, 359}, U16),
      m_Spuel(this, 0, r700AusVarTyp::Schaltend, "Spuel", ZOTr("Spülvorgang"), true),
      m_Lfzz(this, 1, r700AusVarTyp::KeinAusgang, "Lfzz", ZOTr("Laufzeitzähler"), false),
      m_Wzz(this, 2, r700AusVarTyp::KeinAusgang, "Wzz", ZOTr("Wartezeitzähler"), false),
      m_AVrr(this, 3, r700AusVarTyp::KeinAusgang, "AVrr", ZOTr("Absoluter Vorrang"), false)
{
    // The variables exist by now, so their pins can be labelled; false leaves that to a later
    // call.
    if (pinsNow)
        SetPins();
}

// Priorities and times are copied as plain values, inputs and outputs with the new block as owner.
// The pins are set again for the copy.
r700FunkSolVor::r700FunkSolVor(const r700FunkSolVor& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Str(src.m_Str, this, nullptr), m_Prio(src.m_Prio),
      m_Vorr(src.m_Vorr), m_Schw(src.m_Schw), m_Lauf(src.m_Lauf), m_Wart(src.m_Wart), m_Spdr(src.m_Spdr),
      m_Spuel(src.m_Spuel, this, nullptr), m_Lfzz(src.m_Lfzz, this, nullptr), m_Wzz(src.m_Wzz, this, nullptr),
      m_AVrr(src.m_AVrr, this, nullptr)
{
    SetPins();
}

// The members; the record puts each participant's priority behind its id.
r700FunkGlieder r700FunkSolVor::Glieder() const
{
    using r700FunkRahmen::Feld;
    // A const method hands out writable members, because LiesSatz fills the block through this
    // same list.
    auto& f = const_cast<r700FunkSolVor&>(*this);
    r700FunkGlieder glieder{{&f.m_Fg, &f.m_Str},
                            {&f.m_Vorr, &f.m_Schw, &f.m_Lauf, &f.m_Wart, &f.m_Spdr, &f.GetBetF()},
                            {&f.m_Spuel, &f.m_Lfzz, &f.m_Wzz, &f.m_AVrr}};
    glieder.bet = &f.m_BetModule;
    glieder.satz = {Feld(f.m_Fg), Feld(f.m_Str), Feld(f.GetBetF())};
    // All AnzBet pairs enter the record, used or not, which keeps its layout fixed. Participant 0
    // takes fields 3 and 4, participant 1 fields 5 and 6. The priorities also join the value list
    // here, behind those named above.
    for (int i = 0; i < AnzBet; ++i) {
        glieder.werte.push_back(&f.m_Prio[size_t(i)]);
        glieder.satz.push_back(r700FunkRahmen::BetFeld(f.m_BetModule, i));
        glieder.satz.push_back(Feld(f.m_Prio[size_t(i)]));
    }
    // These fields start at 3 + 2 * AnzBet, the position from which LiesSatz reads its last part.
    glieder.satz.insert(glieder.satz.end(), {Feld(f.m_Vorr), Feld(f.m_Schw), Feld(f.m_Lauf), Feld(f.m_Wart),
                                             Feld(f.m_Spdr), Feld(f.m_Spuel)});
    return glieder;
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkSolVor::GetEV(int32_t index) const
{
    // The position is the index the constructor gave the variable, here and in GetAV; SetPins uses
    // the same numbers.
    static constexpr r700EinVar r700FunkSolVor::*ev[] = {&r700FunkSolVor::m_Fg, &r700FunkSolVor::m_Str};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolVor&>(*this), ev, index);
}

r700AusVar* r700FunkSolVor::GetAV(int32_t index) const
{
    static constexpr r700AusVar r700FunkSolVor::*av[] = {&r700FunkSolVor::m_Spuel, &r700FunkSolVor::m_Lfzz,
                                                         &r700FunkSolVor::m_Wzz, &r700FunkSolVor::m_AVrr};
    return r700FunkRahmen::Glied(const_cast<r700FunkSolVor&>(*this), av, index);
}

void r700FunkSolVor::SetPins()
{
    r700FunkRahmen::SetPins(
        *this,
        {{0, PTRNC_("16", "Freigabe Funktion"), "16"}, {1, PTRNCC_("20", "22", "Solarstrahlung"), "20"}},
        {{0, PTRNC_("16", "Spülvorgang"), "16"},
         {1, PTRC_("16", "Laufzeitz."), "16"},
         {2, PTRC_("16", "Wartezeitz."), "16"},
         {3, PTRC_("16", "Abs. Vorrang"), "16"}});
}

bool r700FunkSolVor::GetRam(int& a, int& b) const
{
    // Adds to the caller's sums. Each participant counts twice in the second one: three of them
    // give 11 + 6 = 17.
    a += 9;
    b += 11 + 2 * m_BetModule.GetAnz().GetWert();
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkSolVor::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // Reads fields von up to but not including bis and moves pos on, so the calls below must cover
    // the record in order and without gaps.
    const auto teil = [&](size_t von, size_t bis) {
        r700FunkRahmen::LiesSatzTeil(ctx, glieder.satz, von, bis, pos);
    };
    constexpr size_t Erster = 3;
    // Reads both inputs and the participant count; the count has to be in the block before the
    // first priority is checked against it.
    teil(0, Erster);
    const int32_t anz = GetBetF().GetWert();
    for (size_t i = 0; i < size_t(AnzBet); ++i) {
        // Position of the id, with the priority right behind it: participant 2 has its id in field
        // 7 and its priority in field 8.
        const size_t feld = Erster + 2 * i;
        teil(feld, feld + 1);
        // A priority is one of the count just read; a larger one keeps the
        // priority held before.
        Wert& prio = m_Prio[i];
        const int32_t vorher = prio.GetWert();
        // A refusal shows only as a new entry in the error list, so its length is noted before the
        // read.
        const size_t fehler = ctx.GetErrors().size();
        // With a count of 3, priorities 0 to 3 are accepted; a 5 is reported as an error and the
        // value from before the read is put back below.
        prio.SetEhRange(Einheit::dimlos, {0, anz});
        teil(feld + 1, feld + 2);
        const bool refused = ctx.GetErrors().size() > fehler;
        // The full range returns before the old priority does, since that one may lie above the
        // new count, such as 4 with a count of 2.
        prio.SetEhRange(Einheit::dimlos, {0, AnzBet});
        if (refused)
            prio = vorher;
    }
    teil(Erster + 2 * AnzBet, glieder.satz.size());
}

// ----------------------------------------------------------- project file

// ----------------------------------------------------------- documentation

void r700FunkSolVor::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddHeading(0, ZOTr("Beteiligte Funktionen / Vorrangzuordnung"), true);
    // Keeps the loops below within the ids and priorities the block holds, whatever the count
    // says.
    const int32_t anz = std::clamp(m_BetModule.GetAnz().GetWert(), 0, AnzBet);
    std::vector<wxString> namen;
    size_t breite = 0;
    // A first pass collects the names and finds the longest, because the padding of the first line
    // may depend on the last name.
    for (int32_t i = 0; i < anz; ++i) {
        namen.push_back(r700FunkRahmen::BetFunkText(m_BetModule, i));
        breite = std::max(breite, namen.back().length());
    }
    for (int32_t i = 0; i < anz; ++i) {
        const int32_t prio = m_Prio[size_t(i)].GetWert();
        // Names are filled up with spaces to a common width: beside a name of nine characters, one
        // of five gets four, and the colons line up. Priority 0 is printed as "Aus".
        doku.AddText(1, namen[size_t(i)].Pad(breite - namen[size_t(i)].length()) + " : " +
                            (prio == 0 ? ZOTr("Aus") : wxString::Format("%d", prio)));
    }
    doku.AddHeading(0, ZOTr("Nachrangzeitglied"), true);
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    zeile("Ab Vorrangstufe", m_Vorr);
    // The threshold relates to the radiation input and is left out when that is not used; the
    // dialog locks its row on a similar condition.
    if (m_Str.IsBenutzt())
        zeile("Schwellwert", m_Schw);
    zeile("Laufzeit", m_Lauf);
    zeile("Wartezeit", m_Wart);
    zeile(PTR_("Spüldauer"), m_Spdr);
}

// ------------------------------------------------------------------- edit

bool r700FunkSolVor::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkSolVor, r700DlgSolVor>(*this, 260, true);
}
