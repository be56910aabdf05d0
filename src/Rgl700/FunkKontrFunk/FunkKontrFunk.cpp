// The control function block: members, pins, image record with the
// quantity read first and the difference pairs checked, project element,
// copies and documentation by mode.
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

// Describes a block that supervises a control value against a minimum, a maximum or both, with on
// and off differences and a delay for each limit. The quantity m_FGr governs the ranges of limits
// and differences, so LiesSatz and LadeGlieder both read it first, pass it through SetFktGr and
// only then take the other members. Glieder() keeps two separate orders, one for the project
// element and one for the image record. The mode decides which limits are documented.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKontrFunk, r700Funktion);
template class r700FunkBlock<r700FunkKontrFunk, r700FunkSatz<20, 85, 8, 18>, r700FunkVariablen<5, 6>>;

const char* const r700WertKontrFunkModus::Labels[3] = {PTR_("Bereich"), PTRNCC_("20", "22", "Minimum"),
                                                       PTRNCC_("20", "22", "Maximum")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// The first entry is the release. The constructor hands the base only the entries after it,
// whereas SetPins goes through the whole table.
const EingangDef KontrEingaenge[r700FunkKontrFunk::AnzEingaenge] = {
    {"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
    {"KwA", PTRNC_("20", "Kontrollwert A"), PTRNC_("20", "Kontrollwert A"), "20", 2, 0, true, true},
    {"KwB", PTRNC_("20", "Kontrollwert B"), PTRNC_("20", "Kontrollwert B"), "20", 2, 1, true},
    {"Min", PTRNC_("20", "Minimalwert"), PTRNC_("20", "Minimalwert"), "20", 2, 3, true},
    {"Max", PTRNCC_("20", "22", "Maximalwert"), PTRNCC_("20", "22", "Maximalwert"), "20", 2, 3, true},
};

// Splits the outputs in two kinds: the error outputs switch, while the control value and the
// counters are declared as no output.
constexpr r700AusVarTyp KontrFehler = r700AusVarTyp::Schaltend;
constexpr r700AusVarTyp KontrWert = r700AusVarTyp::KeinAusgang;

const AusgangDef KontrAusgaenge[r700FunkKontrFunk::AnzAusgaenge] = {
    {"Fehl", PTRNC_("16", "Fehler"), PTRNC_("16", "Fehler"), KontrFehler, true},
    {"FehlMin", PTR_("Fehler Minimalwert"), PTRC_("16", "Fehler Min."), KontrFehler, true},
    {"FehlMax", PTR_("Fehler Maximalwert"), PTRC_("16", "Fehler Max."), KontrFehler, true},
    {"Kontr", PTRNC_("16", "Kontrollwert"), PTRNC_("16", "Kontrollwert"), KontrWert, false},
    {"ZaehlMin", PTR_("Zähler Minimalwert"), PTRC_("16", "Zähler Min."), KontrWert, false},
    {"ZaehlMax", PTR_("Zähler Maximalwert"), PTRC_("16", "Zähler Max."), KontrWert, false},
};

// Supplies the own value an input starts with. The limits begin at 0 and 1000 with a temperature
// range that SetFktGr replaces; KwA gets the null value and inputs without a case of their own an
// indifferent one.
Wert KontrVorlage(size_t index)
{
    switch (index) {
    case r700FunkKontrFunk::KwA:
        return r700WertNull();
    case r700FunkKontrFunk::Min:
        return Wert("Min", 0, Einheit(1), {-2732, 20000}, S32);
    case r700FunkKontrFunk::Max:
        return Wert("Max", 1000, Einheit(1), {-2732, 20000}, S32);
    default:
        return r700WertEgal();
    }
}

// The 40 quantities the block supervises, in the order the dialog lists
// them: no times, currencies, angle, time of day, colour temperature,
// illuminance, room sensor or price.
const WertEnumMask& KontrFktGrMaske()
{
    // Built on the first call and then shared. The sequence is not numeric, 36 and 51 stand before
    // 6 for example, so sorting it would change the dialog's list.
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 13,
                                    14, 15, 16, 17, 18, 19, 20, 39, 21, 22, 23, 24, 25, 33,
                                    26, 38, 27, 28, 29, 40, 41, 42, 43, 44, 45, 49};
    return maske;
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkKontrFunk::r700FunkKontrFunk(bool pinsNow)
    : r700FunkBlock(KontrEingaenge + 1, KontrVorlage, KontrAusgaenge, Typ)
{
    if (pinsNow)
        SetPins();
    // Restricts the choice of quantity to the supervised ones, whether or not the pins are set
    // now.
    m_FGr.SetMask(KontrFktGrMaske());
}

r700FunkKontrFunk::r700FunkKontrFunk(const r700FunkKontrFunk& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_ZtMin(src.m_ZtMin), m_ZtMax(src.m_ZtMax), m_FGr(src.m_FGr),
      m_MinDfE(src.m_MinDfE), m_MinDfA(src.m_MinDfA), m_MaxDfE(src.m_MaxDfE), m_MaxDfA(src.m_MaxDfA),
      m_Mod(src.m_Mod)
{
    // A copy sets its pins at once, with no flag to defer it.
    SetPins();
}

r700FunkGlieder r700FunkKontrFunk::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkKontrFunk&>(*this);
    r700FunkGlieder g;
    // Has to run first: the loop below builds the start of the record from the inputs it puts into
    // g.ev.
    VariablenIn(g);
    // Order for the single values, with the quantity in front. It differs from the record order
    // below, where the quantity follows the two times.
    g.werte = {&f.m_FGr,    &f.m_ZtMin,  &f.m_ZtMax,  &f.m_MinDfE,
               &f.m_MinDfA, &f.m_MaxDfE, &f.m_MaxDfA, &f.m_Mod};
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    // The sequence fixes the offset of each field in the image, and LiesSatz finds the quantity
    // through it. Only the first three outputs, the error outputs, have a field.
    g.satz.insert(g.satz.end(), {Feld(f.m_ZtMin), Feld(f.m_ZtMax), Feld(f.m_FGr), Feld(f.m_Mod),
                                 Feld(f.m_MinDfE), Feld(f.m_MinDfA), Feld(f.m_MaxDfE), Feld(f.m_MaxDfA),
                                 Feld(f.m_Av[0]), Feld(f.m_Av[1]), Feld(f.m_Av[2])});
    return g;
}

void r700FunkKontrFunk::SetFktGr(const r700WertFktGr& fktGr)
{
    // The callers in this class pass m_FGr itself, so the parameter may be the same object as the
    // member.
    m_FGr = fktGr;
    const Einheit eh = r700GetFktGrEinh(m_FGr);
    const WertRange range = r700GetFktGrRange(m_FGr);
    GetEingang(Min).GetWert().SetEhRange(eh, range);
    GetEingang(Max).GetWert().SetEhRange(eh, range);
    // A difference is not an absolute value of the quantity, so it takes the offset unit and range
    // instead of those used for the limits.
    for (Wert* diff : {&m_MinDfE, &m_MinDfA, &m_MaxDfE, &m_MaxDfA})
        diff->SetEhRange(r700GetFktGrOffsetEinh(m_FGr), r700GetFktGrOffsetRange(m_FGr));
}

// ------------------------------------------------------------- variables

void r700FunkKontrFunk::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    // The pin number is the position in the table, so reordering the table renumbers the pins.
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, KontrEingaenge[i]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, KontrAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

// ------------------------------------------------------------------ image

void r700FunkKontrFunk::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The stored quantity decides the ranges the values are checked against.
    const char* fktGrPos = start + r700FunkRahmen::GliedOffset(glieder, m_FGr);
    // Reads through a pointer of its own, so pos still stands at the start of the record for the
    // full read that follows.
    m_FGr.LiesEeprom(ctx, fktGrPos);
    SetFktGr(m_FGr);
    // The two pairs are checked in opposite directions: at the minimum Diff. Ein may not exceed
    // Diff. Aus, at the maximum it may not be below it. Ein 5 with Aus 2 is thus an error for the
    // minimum and valid for the maximum.
    r700FunkRahmen::LiesSatzGeprueft(
        ctx, *this, glieder.satz, pos,
        {{&m_MinDfE, &m_MinDfA, false, &m_MinDfA, PTR_("Minimaltemperatur"),
          "Diff. Ein nicht kleiner oder gleich Diff. Aus"},
         {&m_MaxDfE, &m_MaxDfA, true, &m_MaxDfA, PTRNC_("22", "Maximaltemperatur"),
          "Diff. Ein nicht größer oder gleich Diff. Aus"}},
        {&m_FGr});
}

// ----------------------------------------------------------- project file

void r700FunkKontrFunk::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Picks out the quantity ahead of its turn. If the members were loaded without it, limits and
    // differences would be held to the ranges of the former quantity.
    r700FunkRahmen::LoadErst(in, m_FGr);
    SetFktGr(m_FGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
}

// ----------------------------------------------------------- documentation

void r700FunkKontrFunk::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Kontrolle"), m_Mod.GetText());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FGr.GetText());
    // Prints one limit with its differences and delay. The limit's own value appears only while
    // its input is not in use, as a fed input overrides it.
    const auto gruppe = [&doku](const char* titel, const r700EinVar& grenze, const Wert& dfE, const Wert& dfA,
                                const Wert& zeit) {
        doku.AddHeading(0, ZOTr(titel), true);
        if (!grenze.IsBenutzt())
            doku.AddValue(1, ZOTr(titel), grenze.GetWert().GetTextZahlEh());
        doku.AddValue(1, ZOTr("Diff. Ein"), dfE.GetTextZahlEh());
        doku.AddValue(1, ZOTr("Diff. Aus"), dfA.GetTextZahlEh());
        doku.AddValue(1, ZOTr("Verzögerungszeit"), zeit.GetTextZahlEh());
    };
    // Bereich satisfies both conditions and prints both groups; Minimum and Maximum print just
    // their own.
    const int32_t modus = m_Mod.GetWert();
    if (modus == Bereich || modus == Minimum)
        gruppe(PTRNC_("20", "Minimalwert"), GetEingang(Min), m_MinDfE, m_MinDfA, m_ZtMin);
    if (modus == Bereich || modus == Maximum)
        gruppe(PTRNCC_("20", "22", "Maximalwert"), GetEingang(Max), m_MaxDfE, m_MaxDfA, m_ZtMax);
}

// ------------------------------------------------------------------- edit

bool r700FunkKontrFunk::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The two transfer methods are fixed as template arguments, so the shared routine can fill the
    // dialog and read it back without knowing either class. The parameters of this call are not
    // used.
    return r700FunkDlgRahmen::StartEdit<r700FunkKontrFunk, r700DlgKontrFunk, &r700DlgKontrFunk::FunkToDlg,
                                        &r700DlgKontrFunk::DlgToFunk>(*this, 230);
}
