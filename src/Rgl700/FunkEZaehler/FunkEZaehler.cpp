// The energy counter block: members, the units of its function size, pins,
// image record with the layouts of older versions, project element with
// the conversion of older files, copies and documentation.
#include "Rgl700/FunkEZaehler/FunkEZaehler.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

// Implements a counter that adds up a rate, or follows an external reading, for a selectable
// function size. That size, m_FktGr, governs the rest: SetFktGr derives from it the units and
// ranges of the rate input, the largest counting step and the meter readings. Both readers
// therefore fetch the size first, apply it, and only then read the remaining members through the
// list from Glieder. Members that older data does not hold are set afterwards.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkEZaehler, r700Funktion);
template class r700FunkBlock<r700FunkEZaehler, r700FunkSatz<26, 151>, r700FunkVariablen<6, 19>>;

const char* const r700EZaehlerBed::Labels[3] = {PTR_("positiv oder negativ"), PTR_("positiv"),
                                                PTR_("negativ")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// Inputs 0 to 5; the enable input "Fg" is the base's.
const EingangDef EzFg = {
    "Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true};
const EingangDef EzPIn = {
    "PIn", PTRNCCC_("16", "20", "22", "Leistung"), PTRNCCC_("16", "20", "22", "Leistung"), "20", 2, 3, true};
// Positions must match the input indices, as the constructor and SetPins look entries up by
// number. Entry 0 serves the pin text alone, since the base creates the variable for it.
const EingangDef* const EzEingaenge[r700FunkEZaehler::AnzEingaenge] = {
    &EzFg, &EzPIn, &r700ZsReset, &r700ZsPreis, &r700ZsExtZ, &r700ZsMaxZS};

Wert EzVorlage(size_t index)
{
    // Inputs with an own value get a template here; the others, such as the reset and the external
    // reading, take the default. The unit and range of PIn and MaxZS are replaced later by
    // SetFktGr.
    switch (index) {
    case r700FunkEZaehler::PIn:
        return Wert("PIn", 0, Einheit(10), {-30000, 30000}, S32);
    case r700FunkEZaehler::Preis:
        return r700ZsPreisWert();
    case r700FunkEZaehler::MaxZS:
        return r700ZsMaxZSWert();
    default:
        return r700WertEgal();
    }
}

constexpr r700AusVarTyp EzWert = r700AusVarTyp::KeinAusgang;

const AusgangDef EzAusgaengeEigene[1] = {
    {"P", PTRNCCC_("16", "20", "22", "Leistung"), PTRNCCC_("16", "20", "22", "Leistung"), EzWert, true},
};
const AusgangDef EzAusgaengeGesamt = {"GeskWhZS", "Gesamtzählerstand", PTRC_("16", "Gesamt ZS"), EzWert,
                                      true};

// Outputs 0 to 18: the rate, then the readings and amounts of every meter.
const AusgangDef& EzAusgang(int32_t index)
{
    return r700ZaehlerAusgang(index, 1, EzAusgaengeEigene, EzAusgaengeGesamt);
}

// What the energy counter counts, in the order the dialog offers it.
const WertEnumMask& EzFktGrMaske()
{
    // These are the values SetFktGr has cases for. One added here without a case there would end
    // in its assertion.
    static const WertEnumMask maske{0, 13, 14, 22};
    return maske;
}

} // namespace

r700FunkEZaehler::r700FunkEZaehler(bool pinsNow)
    : r700FunkBlock(
          [](ZocoAccess* self, size_t i) {
              // Variable i belongs to input i + 1, because input 0 is the base's enable input; i =
              // 0 thus builds PIn.
              return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, *EzEingaenge[i + 1], EzVorlage(i + 1));
          },
          [](ZocoAccess* self, size_t i) {
              return r700FunkRahmen::NeueAusVar(self, int32_t(i), EzAusgang(int32_t(i)));
          },
          Typ)
{
    if (pinsNow)
        SetPins();
    // Restricts the selectable sizes for a new block. The copy constructor does without this call
    // and takes m_FktGr from its source.
    m_FktGr.SetMask(EzFktGrMaske());
}

r700FunkEZaehler::r700FunkEZaehler(const r700FunkEZaehler& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Faktor(src.m_Faktor), m_FktGr(src.m_FktGr), m_Bed(src.m_Bed),
      m_Ric(src.m_Ric), m_Zs(src.m_Zs)
{
    SetPins();
}

r700FunkGlieder r700FunkEZaehler::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkEZaehler&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_FktGr, &f.m_Faktor, &f.m_Bed, &f.m_Ric};
    f.m_Zs.Werte(g.werte);
    // Inputs are recognised by address, so the two later ones carry the version that introduced
    // them while the rest are in the record from the start.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev, ev == &f.GetEingang(ExtZ)    ? VersionExtZ
                                   : ev == &f.GetEingang(MaxZS) ? VersionMaxZS
                                                                : 0));
    g.satz.push_back(Feld(f.m_Faktor));
    f.m_Zs.Felder(g.satz);
    // The function size stands behind the meter fields whose range depends on it, which is why
    // LiesSatz jumps ahead to it.
    g.satz.push_back(Feld(f.m_FktGr));
    f.m_Zs.DatumFelder(g.satz);
    // The condition and direction arrived together, so both carry the same version and stand last.
    g.satz.insert(g.satz.end(), {Feld(f.m_Bed, VersionBed), Feld(f.m_Ric, VersionBed)});
    return g;
}

void r700FunkEZaehler::SetFktGr(const r700WertFktGr& fktGr)
{
    // Callers may pass m_FktGr itself to have the units and ranges derived again; the assignment
    // is then skipped.
    if (&fktGr != &m_FktGr)
        m_FktGr = fktGr;
    // Starting values for size 0, which has no unit and the widest range. The other cases replace
    // them: size 14, for example, gives Einheit(38) and 0 to 10000.
    Einheit rate(0);
    WertRange range{-999999999, 1000000000};
    switch (m_FktGr.GetWert()) {
    case 0:
        break;
    case 13:
        rate = Einheit(3);
        range = {0, 30000};
        break;
    case 14:
        rate = Einheit(38);
        range = {0, 10000};
        break;
    case 22:
        rate = Einheit(10);
        range = {-30000, 30000};
        break;
    default:
        // Where assertions are disabled, an unknown size simply continues with the values of size
        // 0.
        wxFAIL_MSG("Assert failure");
        break;
    }
    // The largest step is compared with the same quantity as the rate, so both get one unit and
    // range. The readings below take their own unit from the function size and may use the full
    // 32-bit range.
    GetEingang(PIn).GetWert().SetEhRange(rate, range);
    GetEingang(MaxZS).GetWert().SetEhRange(rate, range);
    m_Zs.SetEhRange(r700GetFktGrEinh(m_FktGr), {INT32_MIN, INT32_MAX});
}

// ------------------------------------------------------------- variables

void r700FunkEZaehler::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, *EzEingaenge[i]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, EzAusgang(i)));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

r700SimButtonListe r700FunkEZaehler::GetSimButtons() const
{
    return r700ZaehlerSimButtons();
}

// ------------------------------------------------------------------ image

void r700FunkEZaehler::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    const int32_t version = ctx.GetDataFormatVersion();
    // The function size first: the values after it are checked against
    // its ranges. Older images hold a byte there that means nothing.
    if (version >= VersionFktGr) {
        // A separate cursor is used for the jump, so pos does not move and the ordered pass below
        // still begins where it should.
        const char* p = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr, version);
        m_FktGr.LiesEeprom(ctx, p);
        SetFktGr(m_FktGr);
    }
    // The function size is named as an exception: it has either been read above or, in older
    // images, its place holds nothing usable.
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr});
    if (version < VersionBed) {
        m_Bed = 0;
        m_Ric = 0;
    }
}

// ----------------------------------------------------------- project file

void r700FunkEZaehler::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // Files from 1.0.13 on hold the function size first, in its place.
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // Applying the size before the other members are loaded gives them the right units and ranges.
    // Older files skip this and keep the block's present size.
    if (version >= d2aVersion(1, 0, 13)) {
        r700FunkRahmen::LoadErst(in, m_FktGr);
        SetFktGr(m_FktGr);
    }
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    // Follows the general loading, which would otherwise overwrite the pin state.
    if (!(version >= d2aVersion(1, 0, 18)))
        GetEingang(ExtZ).SetShowPin(false);
    if (!(version >= d2aVersion(1, 0, 15))) {
        m_Bed = 0;
        m_Ric = 0;
    }
}

// ----------------------------------------------------------- documentation

void r700FunkEZaehler::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    // Decides which settings matter: with an external reading the power, factor, condition and
    // direction are left out, and the largest counting step is listed in their place.
    const bool extern_ = GetEingang(ExtZ).IsBenutzt();
    if (!extern_ && !GetEingang(PIn).IsBenutzt())
        doku.AddValue(0, ZOTr("Leistung"), GetEingang(PIn).GetWert().GetTextZahlEh());
    // The price applies to both ways of counting, so it depends on its own input alone.
    if (!GetEingang(Preis).IsBenutzt())
        doku.AddValue(0, ZOTr("Preis pro Einheit"), GetEingang(Preis).GetWert().GetTextZahlEh());
    if (extern_) {
        if (!GetEingang(MaxZS).IsBenutzt())
            doku.AddValue(0, ZOTr("Maximaler Zählschritt"), GetEingang(MaxZS).GetWert().GetTextZahlEh());
    } else {
        doku.AddValue(0, ZOTr("Faktor"), m_Faktor.GetTextZahlEh());
        doku.AddValue(0, ZOTr("Zählen, wenn Leistung"), m_Bed.GetText());
        doku.AddValue(0, ZOTr("Zählrichtung"), m_Ric.GetText());
    }
    m_Zs.ZuText(doku);
}

// ------------------------------------------------------------------- edit

bool r700FunkEZaehler::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkEZaehler, r700DlgEZaehler, &r700DlgEZaehler::FunkToDlg,
                                        &r700DlgEZaehler::DlgToFunk>(*this, 260);
}
