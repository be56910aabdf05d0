// The energy manager block: members, pins, image record with the twelve
// participants and their priorities, project element with the conversions
// of older files, copies and documentation.
#include "Rgl700/FunkEManager/FunkEManager.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

// Implements a block that shares power among up to twelve participants, each with an id, a
// priority and an optional priority input. Glieder is the hub: it lists the inputs, values,
// outputs and record fields once, and reading an image, loading a project and writing
// documentation all work from that list. Two small lookups turn an index into a table entry, so
// the twelve priority inputs and twelve effective priorities share one entry each. Where older
// data lacks a member, the readers set it after the general pass has run.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkEManager, r700FunkMitBetFunk);
template class r700FunkBlock<r700FunkEManager, r700FunkSatz<42, 238>, r700FunkMitBetFunk>;

const char* const r700EManModus::Labels[2] = {PTR_("Verbrauch"), PTR_("Erzeugung")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

const EingangDef EmFg = {
    "Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true};
const EingangDef EmNetz = {"Netz", PTRNC_("20", "Netzbezug"), PTRNC_("20", "Netzbezug"), "20", 2, 0, true,
                           true};
const EingangDef EmSoll = {
    "Soll", PTRNCCC_("16", "20", "22", "Sollwert"), PTRNCCC_("16", "20", "22", "Sollwert"), "20", 2, 3, true};
const EingangDef EmOff = {"Off", PTRNC_("20", "Offset Sollwert"), PTRNC_("20", "Offset Sollwert"), "20", 2, 1,
                          false};
const EingangDef EmPrio = {
    "Prio%d", PTR_("Priorität Funktion %d"), PTRC_("20", "Priorität Funkt. %d"), "20", 2, 1, false};

// The table entry of input index and its number among the priorities.
const EingangDef& EmEingang(int32_t index, int32_t& nummer)
{
    // These four entries stand in the order of the input indices below Prio1. The index is not
    // checked, so callers must stay within 0 to AnzEingaenge - 1.
    static const EingangDef* const erste[] = {&EmFg, &EmNetz, &EmSoll, &EmOff};
    // Prio1 gives 1 and Prio1 + 11 gives 12, the number that goes into "Prio%d". 0 marks an input
    // without a number, for which the table above is used.
    nummer = index >= r700FunkEManager::Prio1 ? index - r700FunkEManager::Prio1 + 1 : 0;
    return nummer > 0 ? EmPrio : *erste[index];
}

Wert EmVorlage(int32_t index)
{
    // Soll is the one input here with an adjustable own value; inputs not named in a case, the
    // priorities among them, fall to the default.
    switch (index) {
    case r700FunkEManager::Netz:
        return r700WertNull();
    case r700FunkEManager::Soll:
        return Wert("Soll", -50, Einheit(10), {-30000, 30000}, S32);
    default:
        return r700WertEgal();
    }
}

constexpr r700AusVarTyp EmWert = r700AusVarTyp::KeinAusgang;
const AusgangDef EmRest = {"Rest", PTRNC_("16", "Restleistung"), PTRNC_("16", "Restleistung"), EmWert, true};
const AusgangDef EmVerw = {"Verw", PTR_("Genutzte Leistung"), PTRC_("16", "Genutzte Leist."), EmWert, true};
const AusgangDef EmEfPr = {"EfPr%d", PTR_("Effektive Priorität Funktion %d"),
                           PTRC_("16", "Eff. Prio. Fkt.%d"), EmWert, false};

const AusgangDef& EmAusgang(int32_t index, int32_t& nummer)
{
    // Same scheme as for the inputs: EfPr1 gives 1, while index 0 and the remaining index below
    // EfPr1 give 0 and select Rest and Verw.
    nummer = index >= r700FunkEManager::EfPr1 ? index - r700FunkEManager::EfPr1 + 1 : 0;
    return nummer > 0 ? EmEfPr : index == 0 ? EmRest : EmVerw;
}

// The record's fields before the participants: the inputs and the count.
constexpr size_t EmVorBet = r700FunkEManager::AnzEingaenge + 1;

} // namespace

// m_EV starts at input 1, because input 0 is the separate member m_Fg. Hence it has AnzEingaenge -
// 1 elements and element i is built for index i + 1. The priorities start at 0, which the
// documentation prints as "Aus".
r700FunkEManager::r700FunkEManager(bool pinsNow)
    : r700FunkBlock(Typ, "BetF", 1, AnzBet), m_EV(r700FunkRahmen::Reihe<AnzEingaenge - 1>([this](size_t i) {
          int32_t nummer = 0;
          const auto index = int32_t(i) + 1;
          const EingangDef& def = EmEingang(index, nummer);
          return r700FunkRahmen::NeueEinVar(this, index, def, EmVorlage(index), nummer);
      })),
      m_Prio(r700FunkRahmen::Reihe<AnzBet>([](size_t i) {
          return Wert(wxString::Format("Prio%d", int(i) + 1), 0, Einheit(0), {0, AnzBet}, U8);
      })),
      m_Av(r700FunkRahmen::Reihe<AnzAusgaenge>([this](size_t i) {
          int32_t nummer = 0;
          const AusgangDef& def = EmAusgang(int32_t(i), nummer);
          return r700FunkRahmen::NeueAusVar(this, int32_t(i), def, nummer);
      }))
{
    if (pinsNow)
        SetPins();
}

// The input and output variables are built with a pointer to their block, so Kopien receives the
// new this; the priorities and the mode are plain values and are copied directly. The pins are
// then set up afresh for the copy.
r700FunkEManager::r700FunkEManager(const r700FunkEManager& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EV(r700FunkRahmen::Kopien(src.m_EV, this)), m_Prio(src.m_Prio),
      m_Mode(src.m_Mode), m_Av(r700FunkRahmen::Kopien(src.m_Av, this))
{
    SetPins();
}

r700FunkGlieder r700FunkEManager::Glieder() const
{
    using namespace r700FunkRahmen;
    // The lists hold non-const pointers because loading writes through them. A caller with a const
    // block therefore gets writable access and must restrict itself to reading.
    auto& f = const_cast<r700FunkEManager&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg};
    for (r700EinVar& ev : f.m_EV)
        g.ev.push_back(&ev);
    g.werte = {&f.m_Mode, &f.GetBetF()};
    for (Wert& prio : f.m_Prio)
        g.werte.push_back(&prio);
    for (r700AusVar& av : f.m_Av)
        g.av.push_back(&av);
    g.bet = &f.m_BetModule;
    // The record: the inputs, the count, then each entry's id and priority.
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        g.satz.push_back(Feld(*g.ev[size_t(i)], i == Off ? VersionOff : i >= Prio1 ? VersionPrio : 0));
    // The count must directly follow the inputs: EmVorBet is AnzEingaenge + 1, and LiesSatz stops
    // its first pass there to learn the count before it reads the priorities.
    g.satz.push_back(Feld(f.GetBetF()));
    // Pairs for all AnzBet participants are in the record, whatever the count says, so its length
    // does not depend on the count.
    for (int32_t i = 0; i < AnzBet; ++i)
        g.satz.insert(g.satz.end(), {BetFeld(f.m_BetModule, i), Feld(f.m_Prio[size_t(i)])});
    // The mode came with VersionPrio and sits at the end, behind the pairs, so the fields before
    // it keep their order in older images.
    g.satz.push_back(Feld(f.m_Mode, VersionPrio));
    return g;
}

r700EinVar* r700FunkEManager::GetEV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700EinVar*>(&m_Fg);
    // Undoes the shift of m_EV: index 1 is element 0. An index outside the inputs yields a null
    // pointer.
    return index >= 1 && index < AnzEingaenge ? const_cast<r700EinVar*>(&m_EV[size_t(index - 1)]) : nullptr;
}

r700AusVar* r700FunkEManager::GetAV(int32_t index) const
{
    return index >= 0 && index < AnzAusgaenge ? const_cast<r700AusVar*>(&m_Av[size_t(index)]) : nullptr;
}

// Uses the same index lookups as the constructor, so the pin texts and the variables cannot drift
// apart.
void r700FunkEManager::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    for (int32_t i = 0; i < AnzEingaenge; ++i) {
        int32_t nummer = 0;
        const EingangDef& def = EmEingang(i, nummer);
        fip.push_back(r700FunkRahmen::PinVon(i, def, nummer));
    }
    for (int32_t i = 0; i < AnzAusgaenge; ++i) {
        int32_t nummer = 0;
        const AusgangDef& def = EmAusgang(i, nummer);
        fop.push_back(r700FunkRahmen::PinVon(i, def, nummer));
    }
    r700FunkRahmen::SetPins(*this, fip, fop);
}

bool r700FunkEManager::GetRam(int& a, int& b) const
{
    // Both arguments are added to, not set, so the caller can sum over several blocks. With 12
    // participants b grows by 11 + 2 * 12 = 35.
    a += 9;
    b += 11 + 2 * m_BetModule.GetAnz().GetWert();
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkEManager::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    const r700FunkGlieder::SatzListe& satz = glieder.satz;
    // Reads the fields up to and including the count; pos then stands at the first participant,
    // where the second pass goes on.
    r700FunkRahmen::LiesSatzTeil(ctx, satz, 0, EmVorBet, pos);
    // A priority beyond the count just read is refused with the value's
    // message; the ids between them do not depend on it.
    const int32_t anz = GetBetF().GetWert();
    // With a count of 5 the range becomes 0 to 5, so a stored priority of 6 does not pass.
    for (Wert& prio : m_Prio)
        prio.SetEhRange(Einheit(0), {0, anz});
    r700FunkRahmen::LiesSatzTeil(ctx, satz, EmVorBet, satz.size(), pos);
    // The narrow range was for reading only. Left in place, it would still limit the priorities to
    // the old count after the user adds participants.
    for (Wert& prio : m_Prio)
        prio.SetEhRange(Einheit(0), {0, AnzBet});
    if (ctx.GetDataFormatVersion() < VersionPrio)
        m_Mode = 0;
}

// ----------------------------------------------------------- project file

void r700FunkEManager::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The general pass comes first, so that the adjustments for older versions below have the last
    // word on pins and mode.
    r700FunkRahmen::LoadGlieder(in, Glieder());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 17)))
        GetEingang(Off).SetShowPin(false);
    // Files before 1.0.20 knew neither priority inputs nor the mode.
    if (!(version >= d2aVersion(1, 0, 20))) {
        for (int32_t n = 0; n < AnzBet; ++n) {
            GetEingang(Prio1 + n).SetShowPin(false);
            GetAusgang(EfPr1 + n).SetShowPin(false);
        }
        m_Mode = 0;
    }
}

// ----------------------------------------------------------- documentation

void r700FunkEManager::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, _("Modus"), m_Mode.GetText());
    // The own set value is listed only while the input is not in use, since otherwise it has no
    // say.
    if (!GetEingang(Soll).IsBenutzt())
        doku.AddValue(0, _("Sollwert"), GetEingang(Soll).GetWert().GetTextZahlEh());
    doku.AddHeading(0, ZOTr("Beteiligte Funktionen / Vorrangzuordnung"), true);
    // Guards the array below: a count outside 0 to AnzBet would index past its end.
    const int32_t anz = std::clamp(m_BetModule.GetAnz().GetWert(), 0, AnzBet);
    std::array<wxString, AnzBet> namen;
    size_t breite = 0;
    for (int32_t i = 0; i < anz; ++i) {
        namen[size_t(i)] = r700FunkRahmen::BetFunkText(m_BetModule, i);
        // The longest name has to be known before the first line is written, hence the two loops.
        breite = std::max(breite, namen[size_t(i)].length());
    }
    for (int32_t i = 0; i < anz; ++i) {
        const wxString& name = namen[size_t(i)];
        const Wert& prio = m_Prio[size_t(i)];
        // A used priority input takes precedence over the stored number. Without one, the number
        // is printed, or "Aus" when it is 0.
        const wxString wert = GetEingang(Prio1 + i).IsBenutzt() ? ZOTr("E.V.")
                              : prio.GetWert() != 0             ? prio.GetTextZahl()
                                                                : ZOTr("Aus");
        // Pads the names so that the colons line up: with a longest name of 10 characters, one of
        // 6 gets 4 spaces.
        doku.AddText(1, name + wxString(' ', breite - name.length()) + " : " + wert);
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkEManager::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The two member functions given as template arguments carry the values from the block into
    // the dialog and back.
    return r700FunkDlgRahmen::StartEdit<r700FunkEManager, r700DlgEManager, &r700DlgEManager::FunkToDlg,
                                        &r700DlgEManager::DlgToFunk>(*this, 260);
}
