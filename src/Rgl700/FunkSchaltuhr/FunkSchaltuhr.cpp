// The time-switch block: members, pins (the "time program off" inputs
// below the "block off" ones), image record by data-format version,
// project element with the time programs, copies and documentation.
#include "Rgl700/FunkSchaltuhr/FunkSchaltuhr.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

// Describes the data of the time-switch block and moves it between image, project file,
// documentation and dialog. The tables of inputs and outputs feed both the variables and the pin
// texts. Glieder fixes the orders of pins, values and record fields that the other methods rely
// on. The two quantities give the set values their units and ranges, so both load paths apply them
// before the remaining members. Once the time programs are loaded, UpdateEinVarStates fits the set
// value inputs to their count.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSchaltuhr, r700Funktion);
template class r700FunkBlock<r700FunkSchaltuhr, r700FunkSatz<15, 788>, r700FunkVariablen<18, 7>>;

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using SuF = r700FunkSchaltuhr;

// Inputs 1 to 17 (EV1 to EV10 by one numbered entry).
const EingangDef SuBlock{
    "Block", PTRNC_("16", "Blockadeeingang"), PTRNC_("16", "Blockadeeingang"), "16", 1, 1, true};
const EingangDef SuVorh{"Vorh",
                        PTRNCCC_("16", "20", "22", "Vorhaltezeit"),
                        PTRNCCC_("16", "20", "22", "Vorhaltezeit"),
                        "20",
                        2,
                        3,
                        true};
const EingangDef SuNachh{"Nachh", PTRNC_("20", "Nachhaltezeit"), PTRNC_("20", "Nachhaltezeit"), "20", 2, 3,
                         false};
const EingangDef SuSw1FgA{
    "Sw1FgA", PTR_("Sollwert 1 (Freigabe = Aus)"), PTRC_("20", "Sollw.1 (Freig.=Aus)"), "20", 2, 3, true};
const EingangDef SuSw2FgA{
    "Sw2FgA", PTR_("Sollwert 2 (Freigabe = Aus)"), PTRC_("20", "Sollw.2 (Freig.=Aus)"), "20", 2, 3, true};
const EingangDef SuEV{"EV%d",
                      PTRNCC_("16", "20", "Eingangsvariable %d"),
                      PTRNCC_("16", "20", "Eingangsvariable %d"),
                      "20",
                      2,
                      1,
                      false};
const EingangDef SuSwZpA{
    "Sw%dZpA", PTR_("Sollwert %d (Zeitprogr. = Aus)"), PTRC_("20", "Sollw.%d (ZP = Aus)"), "20", 2, 1, false};

// Creates one input from its index. Indices without a case of their own are the numbered inputs,
// which share the entry SuEV: EV1 gives number 1 and EV1 + 2 gives number 3. The constructor
// starts at index 1, so index 0 does not arrive here.
r700EinVar SuEingang(ZocoAccess* funk, int32_t index)
{
    using r700FunkRahmen::NeueEinVar;
    const Wert sollwert("", 0, Einheit(1), {-2732, 20000}, S32);
    switch (index) {
    case SuF::Block:
        return NeueEinVar(funk, index, SuBlock, r700WertEgal());
    case SuF::Vorh:
        return NeueEinVar(funk, index, SuVorh, Wert("Vorh", 0, Einheit(5), {0, 10079}, S32));
    case SuF::Nachh:
        return NeueEinVar(funk, index, SuNachh, Wert("Nachh", 0, Einheit(5), {0, 10079}, S32));
    case SuF::Sw1FgA:
        return NeueEinVar(funk, index, SuSw1FgA, Wert("Sw1FgA", 0, Einheit(1), {-2732, 20000}, S32));
    case SuF::Sw2FgA:
        return NeueEinVar(funk, index, SuSw2FgA, Wert("Sw2FgA", 0, Einheit(1), {-2732, 20000}, S32));
    // Both indices share one table entry, and the subtraction gives the numbers 1 and 2 for its
    // text. The variables get no set value of their own, because that is kept in m_SwZpA.
    case SuF::Sw1ZpA:
    case SuF::Sw2ZpA:
        return NeueEinVar(funk, index, SuSwZpA, r700WertEgal(), index - SuF::Sw1ZpA + 1);
    default:
        return NeueEinVar(funk, index, SuEV, r700WertEgal(), index - SuF::EV1 + 1);
    }
}

// The place in this array is the output index: the constructor and SetPins both look entries up by
// it. A moved row would give an output the key and texts of another.
const AusgangDef SuAusgaenge[SuF::AnzAusgaenge] = {
    {"Stat", PTR_("Status Zeitbedingung"), PTRC_("16", "Status Zeitbed."), r700AusVarTyp::Schaltend, true},
    {"Sw1", PTRNC_("16", "Sollwert 1"), PTRNC_("16", "Sollwert 1"), r700AusVarTyp::KeinAusgang, true},
    {"Sw2", PTRNC_("16", "Sollwert 2"), PTRNC_("16", "Sollwert 2"), r700AusVarTyp::KeinAusgang, true},
    {"MZz", PTR_("Mindestzeitzähler"), PTRC_("16", "Mindestzeitz."), r700AusVarTyp::KeinAusgang, false},
    {"BZz", PTR_("Blockadezeitzähler"), PTRC_("16", "Blockadezeitz."), r700AusVarTyp::KeinAusgang, false},
    {"ZF", PTR_("Effektives Zeitfenster"), PTRC_("16", "Eff. Zeitfenster"), r700AusVarTyp::KeinAusgang,
     false},
    {"ZFo", PTRNC_("16", "Zeitfenster"), PTRNC_("16", "Zeitfenster"), r700AusVarTyp::KeinAusgang, false},
};

// The 40 quantities a set value may take, in the order the dialog lists
// them: none of time, energy, pulses, angle, colour temperature,
// illuminance or room sensors.
const WertEnumMask& SuFktGrMaske()
{
    // The mask is built on the first call and then shared by both quantities and by all blocks.
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 13,
                                    14, 15, 16, 17, 18, 19, 20, 39, 21, 24, 25, 33, 26, 38,
                                    28, 29, 30, 31, 40, 41, 42, 43, 44, 45, 49, 50};
    return maske;
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkSchaltuhr::r700FunkSchaltuhr(bool pinsNow)
    : r700FunkBlock([](ZocoAccess* self, size_t i) { return SuEingang(self, int32_t(i) + 1); },
                    [](ZocoAccess* self, size_t i) {
                        // Outputs count from 0 as the array does, whereas the lambda for the
                        // inputs adds 1 to pass over the release input.
                        return r700FunkRahmen::NeueAusVar(self, int32_t(i), SuAusgaenge[i]);
                    },
                    Typ)
{
    m_FktGr1.SetMask(SuFktGrMaske());
    m_FktGr2.SetMask(SuFktGrMaske());
    if (pinsNow)
        SetPins();
}

// The copy gets its own values, time programs and pins. SetPins always runs here, as there is no
// pinsNow to put it off.
r700FunkSchaltuhr::r700FunkSchaltuhr(const r700FunkSchaltuhr& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_FktGr1(src.m_FktGr1), m_FktGr2(src.m_FktGr2),
      m_ZeitProg(src.m_ZeitProg), m_SwZpA(src.m_SwZpA), m_BBedMin(src.m_BBedMin), m_BlockZt(src.m_BlockZt)
{
    SetPins();
}

r700FunkGlieder r700FunkSchaltuhr::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkSchaltuhr&>(*this);
    r700FunkGlieder g;
    // Fills g.ev, which the pin order and the record below are taken from, so it has to come
    // first.
    VariablenIn(g);
    // The pin order differs from the index order. The inputs below EV1 come first, then Sw1ZpA and
    // Sw2ZpA, then the numbered inputs, although the two have higher indices. SetPins lists its
    // texts in the same order, and the dialog finds its input groups by it, so a change here
    // concerns all three.
    g.evPins.assign(g.ev.begin(), g.ev.begin() + EV1);
    g.evPins.insert(g.evPins.end(), {g.ev[Sw1ZpA], g.ev[Sw2ZpA]});
    g.evPins.insert(g.evPins.end(), g.ev.begin() + EV1, g.ev.begin() + Sw1ZpA);
    g.werte = {&f.m_FktGr1, &f.m_FktGr2, &f.m_SwZpA[0], &f.m_SwZpA[1], &f.m_BBedMin, &f.m_BlockZt};
    g.waVorWerten = {&f.m_ZeitProg};
    // Sw1ZpA and the inputs after it are in the record only from format VersionZpA on. The others
    // carry 0 and are there in every format.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev, ev->GetIndex() >= Sw1ZpA ? VersionZpA : 0));
    // The fields stand in record order. LiesSatz reads both quantities with one running cursor and
    // therefore needs them next to each other. The time programs take a fixed EepromSize, and Stat
    // is the only output with a field.
    g.satz.insert(g.satz.end(),
                  {Feld(f.m_FktGr1), Feld(f.m_FktGr2),
                   r700FunkRahmen::Inhalt(f.m_ZeitProg, r700ZeitProg::EepromSize), Feld(f.m_SwZpA[0]),
                   Feld(f.m_SwZpA[1]), Feld(f.m_BBedMin), Feld(f.m_BlockZt), Feld(f.m_Av[Stat])});
    return g;
}

// Applies a quantity to everything that is measured in it: the time programs, the own value for
// "block off" and the one for "time program off". idx counts from 0, so idx = 1 reaches Sw2FgA
// through Sw1FgA + 1; the two inputs must stay neighbours. The argument may be the member itself,
// as in both load paths.
void r700FunkSchaltuhr::SetFktGr(int idx, const r700WertFktGr& fktGr)
{
    (idx == 0 ? m_FktGr1 : m_FktGr2) = fktGr;
    const Einheit eh = r700GetFktGrEinh(fktGr);
    const WertRange range = r700GetFktGrRange(fktGr);
    m_ZeitProg.SetFktGr(idx, fktGr);
    GetEingang(Sw1FgA + idx).GetWert().SetEhRange(eh, range);
    m_SwZpA[size_t(idx)].SetEhRange(eh, range);
}

void r700FunkSchaltuhr::SetFktGr1(const r700WertFktGr& fktGr)
{
    SetFktGr(0, fktGr);
}

void r700FunkSchaltuhr::SetFktGr2(const r700WertFktGr& fktGr)
{
    SetFktGr(1, fktGr);
}

// Derives the usage type of the two set value inputs from the count. A count of 0 gives 1 and 1, a
// count of 1 gives 3 and 1, and a count of 2 gives 3 and 3. The count can be written through
// GetAnzSw without this method noticing, so whoever changes it has to call this afterwards.
void r700FunkSchaltuhr::UpdateEinVarStates()
{
    const int32_t anz = m_ZeitProg.GetAnzSw().GetWert();
    GetEingang(Sw1FgA).SetBenTyp(anz <= 0 ? 1 : 3);
    GetEingang(Sw2FgA).SetBenTyp(anz < 2 ? 1 : 3);
}

// ------------------------------------------------------------- variables

void r700FunkSchaltuhr::SetPins()
{
    using r700FunkRahmen::PinVon;
    // The list order is the order of the pins, while the index in each entry says which variable
    // it belongs to. That is why Sw1ZpA and Sw2ZpA stand here ahead of the numbered inputs added
    // below.
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                                                PinVon(Block, SuBlock),
                                                PinVon(Vorh, SuVorh),
                                                PinVon(Nachh, SuNachh),
                                                PinVon(Sw1FgA, SuSw1FgA),
                                                PinVon(Sw2FgA, SuSw2FgA),
                                                PinVon(Sw1ZpA, SuSwZpA, 1),
                                                PinVon(Sw2ZpA, SuSwZpA, 2)},
                                         fop;
    // The number in the text counts from 1, so nr = 1 belongs to index EV1.
    for (int32_t nr = 1; nr <= AnzEV; ++nr)
        fip.push_back(PinVon(EV1 + nr - 1, SuEV, nr));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(PinVon(i, SuAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700FunkSchaltuhr::AssignFunk(const r700Funktion& src)
{
    // A block of another class gives null, and this block then stays as it was.
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkSchaltuhr>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    // Both lists come from the same Glieder, so members in equal places correspond.
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    m_ZeitProg = quelle->m_ZeitProg;
    // The layout is redone last, when all members have their new content.
    Relayout();
}

// ------------------------------------------------------------------ image

void r700FunkSchaltuhr::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const int32_t version = ctx.GetDataFormatVersion();
    const r700FunkGlieder glieder = Glieder();
    // The quantities first: the set values after them are read in their
    // ranges.
    const char* at = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr1, version);
    // The offset was taken for the format version of the image: without the two later inputs the
    // quantities lie lower in the record. The cursor is separate, so pos stays at the start for
    // LiesGlieder.
    m_FktGr1.LiesEeprom(ctx, at);
    SetFktGr1(m_FktGr1);
    // The second quantity is read from where the first read ended.
    m_FktGr2.LiesEeprom(ctx, at);
    SetFktGr2(m_FktGr2);
    // Reads the whole record in order, with the two quantities named as read already.
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr1, &m_FktGr2});
    // The count of set values is known only now, after the time programs have been read.
    UpdateEinVarStates();
}

// ----------------------------------------------------------- project file

void r700FunkSchaltuhr::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The two quantities stand first, in their places.
    r700FunkRahmen::LoadErst(in, m_FktGr1);
    // Applied at once, so that the set values and time programs loaded later meet the right unit
    // and range.
    SetFktGr1(m_FktGr1);
    r700FunkRahmen::LoadErst(in, m_FktGr2);
    SetFktGr2(m_FktGr2);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // A file of version 1.0.15 gets both pins hidden, while one of 1.0.16 keeps what was loaded. A
    // file of 1.0.7 also loses the pin of ZFo through the next test.
    if (!(version >= d2aVersion(1, 0, 16))) {
        GetEingang(Sw1ZpA).SetShowPin(false);
        GetEingang(Sw2ZpA).SetShowPin(false);
    }
    if (!(version >= d2aVersion(1, 0, 8)))
        m_Av[ZFo].SetShowPin(false);
    UpdateEinVarStates();
}

// ----------------------------------------------------------- documentation

void r700FunkSchaltuhr::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const int32_t anz = m_ZeitProg.GetAnzSw().GetWert();
    doku.AddValue(0, ZOTr("Anzahl Sollwerte"), wxString::Format("%d", anz));
    // Writes one line for each set value in use, at most two, and none with a count of 0. The
    // callback gets the number from 1 on and returns an empty string to leave its line out.
    const auto jeSollwert = [anz, &doku](const char* label, auto&& text) {
        for (int32_t nr = 1; nr <= std::min(anz, 2); ++nr) {
            const wxString wert = text(nr);
            if (!wert.empty())
                doku.AddValue(0, wxString::Format(ZOTr(label), nr), wert);
        }
    };
    jeSollwert(PTR_("Funktionsgröße %d"),
               [this](int32_t nr) { return (nr == 1 ? m_FktGr1 : m_FktGr2).GetText(); });
    jeSollwert(PTR_("Sollwert %d (Freigabe = Aus)"), [this](int32_t nr) {
        // A fed input has no own value to show, so the text stays empty and the line is dropped.
        const r700EinVar& ev = GetEingang(Sw1FgA + nr - 1);
        return ev.IsBenutzt() ? wxString() : ev.GetWert().GetTextZahlEh();
    });
    m_ZeitProg.ZuText(doku);
    jeSollwert(PTR_("Sollwert %d (Zeitprogr. = Aus)"), [this](int32_t nr) {
        // The input only tells whether a variable feeds it; the own value comes from m_SwZpA.
        return GetEingang(Sw1ZpA + nr - 1).IsBenutzt() ? wxString() : m_SwZpA[size_t(nr - 1)].GetTextZahlEh();
    });
    if (!GetEingang(Vorh).IsBenutzt())
        doku.AddValue(0, ZOTr("Vorhaltezeit"), GetEingang(Vorh).GetWert().GetTextZahlEh());
    if (!GetEingang(Nachh).IsBenutzt())
        doku.AddValue(0, ZOTr("Nachhaltezeit"), GetEingang(Nachh).GetWert().GetTextZahlEh());
    // The two blocking times have a meaning only with the blocking input in use, so otherwise the
    // heading is left out with them.
    if (GetEingang(Block).IsBenutzt()) {
        doku.AddHeading(0, ZOTr("Blockade"), true);
        doku.AddValue(1, ZOTr("Min. Zeit Bedingung"), m_BBedMin.GetTextZahlEh());
        doku.AddValue(1, ZOTr("Blockierzeit"), m_BlockZt.GetTextZahlEh());
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkSchaltuhr::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The dialog's own transfer functions are passed along, because the rows for count and time
    // programs are filled and read outside the common row table.
    return r700FunkDlgRahmen::StartEdit<r700FunkSchaltuhr, r700DlgSchaltuhr, &r700DlgSchaltuhr::FunkToDlg,
                                        &r700DlgSchaltuhr::DlgToFunk>(*this, 230);
}
