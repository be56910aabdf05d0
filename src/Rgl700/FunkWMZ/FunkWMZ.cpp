// The heat meter block: members, pins, image record, project element,
// copies and documentation.
#include "Rgl700/FunkWMZ/FunkWMZ.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Describes the heat meter's inputs and outputs in tables and builds variables, pins and the
// record from them. The meter readings sit in a separate member, m_Zs, which adds its own values,
// fields and text to those of the block. Glieder joins both parts in record order, and the
// documentation starts from the same list.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkWMZ, r700Funktion);
template class r700FunkBlock<r700FunkWMZ, r700FunkSatz<12, 161, 30, 12>, r700FunkVariablen<7, 21>>;

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// Inputs 0 to 6; the enable input "Fg" is the base's.
const EingangDef WmzEingaenge[r700FunkWMZ::AnzEingaenge] = {
    {"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
    {"VL", PTR_("Vorlauftemperatur"), PTRCC_("16", "20", "Vorlauftemp."), "20", 2, 0, true, true},
    {"RL", PTR_("Rücklauftemperatur"), PTRC_("20", "Rücklauftemp."), "20", 2, 0, true, true},
    {"Fluss", PTRNCC_("16", "20", "Durchfluss"), PTRNCC_("16", "20", "Durchfluss"), "20", 2, 3, true},
    {PTRNCC_("16", "22", "Reset"), PTRNC_("16", "Zählerrücksetzung"), PTRNC_("16", "Zählerrücksetzung"), "16",
     1, 1, true},
    {"Waermekap", PTR_("Spezifische Wärmekapazität"), PTRC_("20", "Wärmekapazität"), "20", 2, 1, false},
    {"Preis", PTRNC_("20", "Preis / Einheit"), PTRNC_("20", "Preis / Einheit"), "20", 2, 3, true},
};

// None of the outputs described with this type is a switching one; they carry values.
constexpr r700AusVarTyp WmzWert = r700AusVarTyp::KeinAusgang;

const AusgangDef WmzAusgaengeEigene[3] = {
    {"P", PTRNCCC_("16", "20", "22", "Leistung"), PTRNCCC_("16", "20", "22", "Leistung"), WmzWert, true},
    {"korrRL", PTR_("Korrigierte Rücklauftemperatur"), PTRC_("16", "korrigierte RLT"), WmzWert, true},
    {"Diff", PTR_("Differenz (TV-TR. korr.)"), PTRC_("16", "Diff.(TV-TR.korr)"), WmzWert, true},
};
const AusgangDef WmzAusgaengeGesamt = {"GeskWhZS", PTR_("Kilowattstunden gesamt"), PTRC_("16", "kWh gesamt"),
                                       WmzWert, true};

// Outputs 0 to 20: its own three, then the readings and amounts of every
// meter with its total in kWh.
const AusgangDef& WmzAusgang(int32_t index)
{
    // The first 3 indexes belong to the block's own table. From index 3 on the shared meter helper
    // supplies the definition.
    return r700ZaehlerAusgang(index, 3, WmzAusgaengeEigene, WmzAusgaengeGesamt);
}

Wert WmzVorlage(size_t index)
{
    switch (index) {
    case r700FunkWMZ::VL:
    case r700FunkWMZ::RL:
        return r700WertNull();
    case r700FunkWMZ::Fluss:
        // The flow used without a connected input starts at 1000 and may lie between 0 and 30000.
        return Wert("Fluss", 1000, Einheit(3), {0, 30000}, S32);
    case r700FunkWMZ::Preis:
        return r700ZsPreisWert();
    default:
        return r700WertEgal();
    }
}

// The antifreeze share's record field is followed by bytes the controller
// keeps empty.
const uint8_t WmzNullen[3] = {};

} // namespace

r700FunkWMZ::r700FunkWMZ(bool pinsNow)
    : r700FunkBlock(
          [](ZocoAccess* self, size_t i) {
              // The base makes input 0, so counter 0 stands for input 1, "VL". The table does
              // contain an entry 0, which is why the table index is shifted along with the input
              // number.
              return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, WmzEingaenge[i + 1], WmzVorlage(i + 1));
          },
          [](ZocoAccess* self, size_t i) {
              return r700FunkRahmen::NeueAusVar(self, int32_t(i), WmzAusgang(int32_t(i)));
          },
          Typ)
{
    if (pinsNow)
        SetPins();
}

r700FunkWMZ::r700FunkWMZ(const r700FunkWMZ& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Frost(src.m_Frost), m_RzSp(src.m_RzSp), m_Zs(src.m_Zs)
{
    // A copy has its pins in every case, whatever the source was built with.
    SetPins();
}

r700FunkGlieder r700FunkWMZ::Glieder() const
{
    using namespace r700FunkRahmen;
    // The list gives write access to the members although the method is const, so const callers
    // must only read through it.
    auto& f = const_cast<r700FunkWMZ&>(*this);
    r700FunkGlieder g;
    // Must run first, since the loop below takes the inputs from g.ev.
    VariablenIn(g);
    g.werte = {&f.m_Frost, &f.m_RzSp};
    // Appends the meter's values after the block's own two.
    f.m_Zs.Werte(g.werte);
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    // The three fixed bytes keep the return flow lock at its place; without them every later field
    // would move forward by 3 bytes.
    g.satz.insert(g.satz.end(), {Feld(f.m_Frost), Fest(WmzNullen, 3), Feld(f.m_RzSp)});
    // The dates form a group of their own behind all the other meter fields, hence the two
    // separate calls, whose order is part of the record.
    f.m_Zs.Felder(g.satz);
    f.m_Zs.DatumFelder(g.satz);
    return g;
}

void r700FunkWMZ::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    // Runs from 0, because the text of the enable pin also stands in the table, although its
    // variable comes from the base.
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, WmzEingaenge[i]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, WmzAusgang(i)));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

r700SimButtonListe r700FunkWMZ::GetSimButtons() const
{
    return r700ZaehlerSimButtons();
}

void r700FunkWMZ::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    // The antifreeze share matters only while the heat capacity is not supplied by an input, so a
    // used input hides it. The dialog disables the row on the same condition.
    if (!GetEingang(Waermekap).IsBenutzt())
        doku.AddValue(0, ZOTr("Frostschutz"), m_Frost.GetTextZahlEh());
    // Flow and price are kept in the inputs themselves, and are printed only if nothing is
    // connected that replaces them.
    if (!GetEingang(Fluss).IsBenutzt())
        doku.AddValue(0, ZOTr("Durchfluss"), GetEingang(Fluss).GetWert().GetTextZahlEh());
    if (!GetEingang(Preis).IsBenutzt())
        doku.AddValue(0, ZOTr("Preis pro Einheit"), GetEingang(Preis).GetWert().GetTextZahlEh());
    doku.AddValue(0, ZOTr("Rücklaufsperre"), m_RzSp.GetText());
    // The readings follow last, written by the meter member itself.
    m_Zs.ZuText(doku);
}

bool r700FunkWMZ::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The dialog's own FunkToDlg and DlgToFunk carry the values over, in place of the default
    // transfer.
    return r700FunkDlgRahmen::StartEdit<r700FunkWMZ, r700DlgWMZ, &r700DlgWMZ::FunkToDlg,
                                        &r700DlgWMZ::DlgToFunk>(*this, 240, true);
}
