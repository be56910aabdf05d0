// The analog function block: members, pins in pairs of enable input and
// variable, the derived count, image record with its older layouts, project
// element, copies and documentation by mode.
#include "Rgl700/FunkAnalog/FunkAnalog.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkAnalog, r700Funktion);
// Creates the shared block code for this class here, where the implementation header is included;
// other sources can then link against it.
template class r700FunkBlock<r700FunkAnalog, r700FunkSatz<11, 330>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

// The order is that of the mode values. The dialog takes the selected position as the mode, so a
// label moved here would select another mode there.
const char* const r700WertAnaModus::Labels[8] = {
    PTRNCC_("20", "22", "Minimum"), PTRNCC_("20", "22", "Maximum"), PTRNC_("22", "Mittelwert"),
    PTRNC_("22", "Summe"),          PTRNC_("22", "Filter"),         PTRNC_("22", "Multiplexer"),
    PTRNC_("22", "Demultiplexer"),  PTRNC_("22", "Rampe")};
const char* const r700WertAnaErg::Labels[2] = {PTR_("Variable + Offset"),
                                               PTR_("Variable + Offset = Ergebnis?")};

namespace
{

// A value in the units of "Temperatur °C" until a quantity is applied.
Wert AnaWertVorlage(const wxString& key)
{
    // Unit and range are only a start: SetFktGr replaces both as soon as a quantity is applied.
    return Wert(key, 0, Einheit(1), {-2732, 20000}, S32);
}

// Offsets are stored in 16 bits, the variables themselves in 32; the unit here is likewise
// replaced by SetFktGr.
Wert AnaOffset(const wxString& key)
{
    return Wert(key, 0, Einheit(7), {-2000, 2000}, S16);
}

} // namespace

// The number given to each input is its index in GetEV: 0 to 2 for the single inputs, then the ten
// variables, then their ten enable inputs. The constructor, GetEV, SetPins and Glieder must agree
// on this numbering.
r700FunkAnalog::r700FunkAnalog(bool pinsNow)
    : r700FunkBlock(Typ), m_EFgA(this, 1, "EFgA", _("Ergebnis (Freigabe = Aus)"), true, SignalArt(2), false,
                                 BenutzungsArt(3), AnaWertVorlage("EFgA")),
      m_Mux(this, 2, "Mux", _("Auswahl Multiplexer"), false, SignalArt(2), false, BenutzungsArt(1),
            r700WertEgal()),
      m_EV(r700FunkRahmen::Reihe<AnzVar>([this](size_t i) {
          // Keys and labels count from 1, the array from 0. Variable 1 gets input index 3 and
          // variable 10 gets 12.
          const int k = int(i) + 1;
          const wxString key = wxString::Format("EV%d", k);
          // Variables 7 to 10 show their pins when the user asks.
          return r700EinVar(this, k + 2, key, wxString::Format(_("Eingangsvariable %d"), k), k <= 6,
                            SignalArt(2), false, BenutzungsArt(3), AnaWertVorlage(key));
      })),
      m_EVFg(r700FunkRahmen::Reihe<AnzVar>([this](size_t i) {
          // The enable inputs follow the variables: "Fg1" has index 13 and "Fg10" has 22.
          const int k = int(i) + 1;
          const wxString key = wxString::Format("Fg%d", k);
          return r700EinVar(this, k + 12, key, wxString::Format(_("Freigabe Eingangsvariable %d"), k), false,
                            SignalArt(1), false, BenutzungsArt(2), WertAusEin(key, 1, S32));
      })),
      m_EFgAO(AnaOffset("EFgAO")), m_MuxO("MuxO", 0, Einheit::dimlos, {-10000, 10000}, S16),
      m_Off(r700FunkRahmen::Reihe<AnzVar>(
          [](size_t i) { return AnaOffset(wxString::Format("Off%d", int(i) + 1)); })),
      m_Anz("Anz", 1, Einheit::dimlos, {1, AnzVar}, U8), m_Mode("Mode", Maximum, U8), m_FktGr("FktGr", 4, U8),
      m_Filt("Filt", 0, Einheit(4), {0, 691199}, U32), m_Reset(PTRNCC_("16", "22", "Reset"), 0, U8),
      m_Erg110("Erg110", 0, U8), m_Av(r700FunkRahmen::Reihe<AnzVar + 1>([this](size_t r) {
          // Output 0 is the result; outputs 1 to 10 are the single values, which is why the array
          // has one element more than there are variables.
          if (r == 0)
              return r700AusVar(this, 0, r700AusVarTyp::Modulierend, "Erg", _("Ergebnis"), true);
          return r700AusVar(this, int32_t(r), r700AusVarTyp::Modulierend, wxString::Format("W%d", int(r)),
                            wxString::Format(_("Wert %d"), int(r)), false);
      }))
{
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(r700FktGrMaske());
}

// Inputs and outputs are copied with the new block as their owner, while plain values are copied
// as they are. A new member must be added here as well, or the copy would start with its default.
r700FunkAnalog::r700FunkAnalog(const r700FunkAnalog& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EFgA(src.m_EFgA, this, nullptr), m_Mux(src.m_Mux, this, nullptr),
      m_EV(r700FunkRahmen::Kopien(src.m_EV, this)), m_EVFg(r700FunkRahmen::Kopien(src.m_EVFg, this)),
      m_EFgAO(src.m_EFgAO), m_MuxO(src.m_MuxO), m_Off(src.m_Off), m_Anz(src.m_Anz), m_Mode(src.m_Mode),
      m_FktGr(src.m_FktGr), m_Filt(src.m_Filt), m_Reset(src.m_Reset), m_Erg110(src.m_Erg110),
      m_Av(r700FunkRahmen::Kopien(src.m_Av, this))
{
    SetPins();
}

// Collects pointers to the block's own members in the orders needed by the image, the project
// file, the dialog and the documentation. The pointers are valid only as long as this block lives.
r700FunkGlieder r700FunkAnalog::Glieder() const
{
    using namespace r700FunkRahmen;
    // The same lists serve reading and writing, so they hold non-const pointers even though this
    // method is const.
    auto& f = const_cast<r700FunkAnalog&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg, &f.m_EFgA, &f.m_Mux};
    for (r700EinVar& ev : f.m_EV)
        g.ev.push_back(&ev);
    for (r700EinVar& ev : f.m_EVFg)
        g.ev.push_back(&ev);
    // The project element's order: "FktGr" (read first), the offsets, then
    // the settings.
    g.werte = {&f.m_FktGr, &f.m_EFgAO, &f.m_MuxO};
    for (Wert& off : f.m_Off)
        g.werte.push_back(&off);
    for (WertBase* wert :
         std::initializer_list<WertBase*>{&f.m_Anz, &f.m_Mode, &f.m_Filt, &f.m_Reset, &f.m_Erg110})
        g.werte.push_back(wert);
    for (r700AusVar& av : f.m_Av)
        g.av.push_back(&av);
    // Each variable's enable input lies above the variable.
    g.evPins = {&f.m_Fg, &f.m_EFgA, &f.m_Mux};
    // After the three single inputs, variable k has its enable input at position 2k + 1 and itself
    // at 2k + 2. The dialog computes its group positions by the same rule.
    for (size_t i = 0; i < AnzVar; ++i) {
        g.evPins.push_back(&f.m_EVFg[i]);
        g.evPins.push_back(&f.m_EV[i]);
    }
    // The record: the inputs by index, the settings, the offsets.
    for (r700EinVar* ev : {&f.m_Fg, &f.m_EFgA, &f.m_Mux})
        g.satz.push_back(Feld(*ev));
    for (r700EinVar& ev : f.m_EV)
        g.satz.push_back(Feld(ev));
    // These fields carry a format version because older records do not have them; the offsets of
    // all later fields depend on it.
    for (r700EinVar& ev : f.m_EVFg)
        g.satz.push_back(Feld(ev, VersionFreigaben));
    // The record has its own order, different from that of the project element above. Swapping two
    // entries here would make existing images read wrongly.
    for (WertBase* wert :
         std::initializer_list<WertBase*>{&f.m_Filt, &f.m_Anz, &f.m_Mode, &f.m_FktGr, &f.m_EFgAO, &f.m_MuxO})
        g.satz.push_back(Feld(*wert));
    for (Wert& off : f.m_Off)
        g.satz.push_back(Feld(off));
    g.satz.push_back(Feld(f.m_Reset));
    g.satz.push_back(Feld(f.m_Erg110, VersionErg110));
    for (r700AusVar& av : f.m_Av)
        g.satz.push_back(Feld(av));
    return g;
}

// Takes over a quantity and gives its unit and range to the result value and the variables, and
// its offset unit and range to their offsets. The multiplexer offset is dimensionless and stays as
// it is. Passing the block's own m_FktGr applies a quantity that has just been read or loaded.
void r700FunkAnalog::SetFktGr(const r700WertFktGr& fktGr)
{
    if (&fktGr != &m_FktGr)
        m_FktGr = fktGr;
    const Einheit eh = r700GetFktGrEinh(m_FktGr);
    const WertRange range = r700GetFktGrRange(m_FktGr);
    const Einheit offEh = r700GetFktGrOffsetEinh(m_FktGr);
    const WertRange offRange = r700GetFktGrOffsetRange(m_FktGr);
    m_EFgA.GetWert().SetEhRange(eh, range);
    for (r700EinVar& ev : m_EV)
        ev.GetWert().SetEhRange(eh, range);
    m_EFgAO.SetEhRange(offEh, offRange);
    for (Wert& off : m_Off)
        off.SetEhRange(offEh, offRange);
}

// Tells how many variables a mode works with. Filter and demultiplexer take one and the ramp
// three, whatever the count says; with a count of 5, only the remaining modes give 5.
int32_t r700FunkAnalog::VariablenInGebrauch(int32_t modus, int32_t anz)
{
    if (modus == Filter || modus == Demultiplexer)
        return 1;
    if (modus == Rampe)
        return 3;
    return anz;
}

// Brings the count and the usage types in line with the connections; it has to run after the
// inputs have been read or loaded.
void r700FunkAnalog::UpdateEinVarStates()
{
    // The count is only ever raised, to the highest variable that is connected itself or through
    // its enable input: with a count of 2 and only variable 5 connected it becomes 5, and 3 and 4
    // are included.
    int32_t n = m_Anz.GetWert();
    for (int32_t k = 1; k <= AnzVar; ++k)
        if (GetVarFg(k).IsBenutzt() || GetVar(k).IsBenutzt())
            n = std::max(n, k);
    m_Anz = n;
    for (int32_t k = 1; k <= AnzVar; ++k) {
        const bool inGebrauch = k <= m_Anz.GetWert();
        // Types 2 and 3 are those the constructor gives; beyond the count both inputs fall back to
        // 1.
        GetVarFg(k).SetBenTyp(inGebrauch ? 2 : 1);
        GetVar(k).SetBenTyp(inGebrauch ? 3 : 1);
    }
}

// Returns the input for an index, or null outside 0 to 22.
r700EinVar* r700FunkAnalog::GetEV(int32_t index) const
{
    switch (index) {
    case 0:
        return const_cast<r700EinVar*>(&m_Fg);
    case 1:
        return const_cast<r700EinVar*>(&m_EFgA);
    case 2:
        return const_cast<r700EinVar*>(&m_Mux);
    default:
        // 3 to 12 are the variables and 13 to 22 their enable inputs, so index 14 is the enable
        // input of variable 2.
        if (index >= 3 && index < 3 + AnzVar)
            return const_cast<r700EinVar*>(&m_EV[size_t(index - 3)]);
        if (index >= 3 + AnzVar && index < 3 + 2 * AnzVar)
            return const_cast<r700EinVar*>(&m_EVFg[size_t(index - 3 - AnzVar)]);
        return nullptr;
    }
}

r700AusVar* r700FunkAnalog::GetAV(int32_t index) const
{
    return index >= 0 && index <= AnzVar ? const_cast<r700AusVar*>(&m_Av[size_t(index)]) : nullptr;
}

void r700FunkAnalog::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                                                {1, PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"), "20"},
                                                {2, PTRNC_("20", "Auswahl Multiplexer"), "20"}};
    // The list order puts each enable input above its variable, as evPins does, while the first
    // number stays the input index.
    for (int32_t k = 1; k <= AnzVar; ++k) {
        fip.push_back({k + 12, PTRC_("16", "Freig. Eing. %d"), "16", k});
        fip.push_back({k + 2, PTRNCC_("16", "20", "Eingangsvariable %d"), "20", k});
    }
    std::vector<r700FunkRahmen::PinText> fop = {{0, PTRNC_("16", "Ergebnis"), "16"}};
    for (int32_t r = 1; r <= AnzVar; ++r)
        fop.push_back({r, PTRNC_("16", "Wert %d"), "16", r});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

bool r700FunkAnalog::GetRam(int& a, int& b) const
{
    // Both figures are added to what the caller already has. With a count of 4, b grows by 10 + 12
    // = 22.
    a += 6;
    b += 10 + 3 * m_Anz.GetWert();
    return true;
}

// Reads the record in two passes: first the quantity out of its turn, then the members in record
// order.
void r700FunkAnalog::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The stored quantity decides the ranges of the values read after it.
    const char* fktGrPos = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr, ctx.GetDataFormatVersion());
    // Reads through a position of its own, so that pos still stands at the start of the record for
    // the pass below.
    m_FktGr.LiesEeprom(ctx, fktGrPos);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr});
    UpdateEinVarStates();
}

void r700FunkAnalog::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The quantity is loaded and applied first, because it sets the units and ranges of the values
    // that follow.
    r700FunkRahmen::LoadErst(in, m_FktGr);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    // The variables' enable inputs came with 1.0.15: older files show none.
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 15)))
        for (r700EinVar& fg : m_EVFg)
            fg.SetShowPin(false);
    UpdateEinVarStates();
}

// Writes only the settings that matter in the current mode, and a constant only where no source is
// connected to the input.
void r700FunkAnalog::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const int32_t modus = m_Mode.GetWert();
    doku.AddValue(0, _("Modus"), m_Mode.GetText());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    // One member holds both times: it is the interval in ramp mode and the filter time in filter
    // mode.
    if (modus == Filter || modus == Rampe)
        doku.AddValue(0, modus == Rampe ? _("Intervallzeit") : _("Filterzeit"), m_Filt.GetTextZahlEh());
    if (modus == Multiplexer || modus == Demultiplexer)
        doku.AddValue(0, ZOTr("Offset Auswahl Multiplexer"), m_MuxO.GetTextZahlEh());
    if (modus == Demultiplexer)
        doku.AddValue(0, ZOTr("Werte zurücksetzen"), m_Reset.GetText());
    if (modus == Minimum || modus == Maximum)
        doku.AddValue(0, ZOTr("Ausgabe Wert 1-10"), m_Erg110.GetText());
    if (!m_EFgA.IsBenutzt())
        doku.AddValue(0, _("Ergebnis (Freigabe = Aus)"), m_EFgA.GetWert().GetTextZahlEh());
    doku.AddValue(0, _("Offset Ergebnis (Freigabe = Aus)"), m_EFgAO.GetTextZahlEh());
    // Follows the mode as well as the count: a ramp lists three variables even if the count is 1.
    const int32_t n = VariablenInGebrauch(modus, m_Anz.GetWert());
    for (int32_t k = 1; k <= n; ++k) {
        if (!GetVar(k).IsBenutzt())
            doku.AddValue(0, wxString::Format(_("Variable %d"), k), GetVar(k).GetWert().GetTextZahlEh());
        doku.AddValue(0, wxString::Format(_("Offset %d"), k), m_Off[size_t(k - 1)].GetTextZahlEh());
    }
}

bool r700FunkAnalog::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkAnalog, r700DlgAnalog>(*this, 290, true);
}
