// The power control block: members, pins, image record with the heating
// rod's id, project element with the conversions of older files, copies
// and documentation.
#include "Rgl700/FunkLeistReg/FunkLeistReg.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

// Describes the power control block, whose variables are set up from two tables rather than from
// single members. The constructor, SetPins() and ZuText() read these tables, so a row's position
// is the variable's number everywhere. Glieder() combines the variables with four times and the
// list of participating devices, and lays down a record order that differs from the order of the
// values. Images and project files from older versions are corrected after loading, when the
// device list is known.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkLeistReg, r700FunkMitBetVexaGe);
template class r700FunkBlock<r700FunkLeistReg, r700FunkSatz<43, 94>,
                             r700FunkVariablen<6, 7, r700FunkMitBetVexaGe>>;

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// Inputs 0 to 5; the enable input "Fg" is the base's.
const EingangDef LrEingaenge[r700FunkLeistReg::AnzEingaenge] = {
    {"Fg", PTRNC_("16", "Freigabe Funktion"), PTRNC_("16", "Freigabe Funktion"), "16", 1, 2, true},
    {"MinL", PTRNC_("20", "Mindestleistung"), PTRNC_("20", "Mindestleistung"), "20", 2, 3, true},
    {"MaxL", PTRNCC_("20", "22", "Maximalleistung"), PTRNCC_("20", "22", "Maximalleistung"), "20", 2, 3,
     true},
    {"EinD", PTRNC_("20", "Einschaltdifferenz"), PTRNC_("20", "Einschaltdifferenz"), "20", 2, 3, true},
    {"ZwBe", PTRNC_("16", "Zwangsbetrieb"), PTRNC_("16", "Zwangsbetrieb"), "16", 1, 1, false},
    {"ZwLs", PTR_("Leistung Zwangsbetrieb"), PTRC_("20", "Leistung Zwangsbetr."), "20", 2, 1, false},
};

// Start value for an input by its number. The three power inputs have a usable default of 1, 2 or
// 100; the remaining ones get r700WertEgal(), as they have no number of their own to edit.
Wert LrVorlage(size_t index)
{
    switch (index) {
    case r700FunkLeistReg::MinL:
        return Wert("MinL", 1, Einheit(10), {-30000, 30000}, S32);
    case r700FunkLeistReg::MaxL:
        return Wert("MaxL", 100, Einheit(10), {-30000, 30000}, S32);
    case r700FunkLeistReg::EinD:
        return Wert("EinD", 2, Einheit(10), {-30000, 30000}, S32);
    default:
        return r700WertEgal();
    }
}

constexpr r700AusVarTyp LrWert = r700AusVarTyp::KeinAusgang;

// The row is the output number. The first two rows are the outputs stored in the image record; the
// rest are marked as not being real outputs.
const AusgangDef LrAusgaenge[r700FunkLeistReg::AnzAusgaenge] = {
    {"StGr", PTRNCC_("16", "20", "Stellgröße"), PTRNCC_("16", "20", "Stellgröße"), r700AusVarTyp::Modulierend,
     true},
    {"Stat", PTRNC_("16", "Status"), PTRNC_("16", "Status"), r700AusVarTyp::Schaltend, true},
    {"EfSL", PTR_("Effektive Sollleistung"), PTRC_("16", "Eff. Sollleistung"), LrWert, true},
    {"MLzZ", PTR_("Mindestlaufzeitzähler"), PTRC_("16", "Mindestlaufzeitz."), LrWert, false},
    {"NLzZ", PTR_("Nachlaufzeitzähler"), PTRC_("16", "Nachlaufzeitz."), LrWert, false},
    {"PazZ", PTR_("Pausenzeitzähler"), PTRC_("16", "Pausenzeitz."), LrWert, false},
    {"ZyzZ", PTR_("Zykluszeitzähler"), PTRC_("16", "Zykluszeitz."), LrWert, false},
};

} // namespace

// The table is passed from its second row on, because the first one describes the enable input
// that the base creates itself.
r700FunkLeistReg::r700FunkLeistReg(bool pinsNow)
    : r700FunkBlock(LrEingaenge + 1, LrVorlage, LrAusgaenge, Typ, "BetG", 1, 1)
{
    if (pinsNow)
        SetPins();
}

// Only the four times are copied here. Inputs, outputs and the device list belong to the base,
// which copies them with refs.
r700FunkLeistReg::r700FunkLeistReg(const r700FunkLeistReg& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Zykl(src.m_Zykl), m_MinLf(src.m_MinLf), m_Nachl(src.m_Nachl),
      m_Pause(src.m_Pause)
{
    SetPins();
}

r700FunkGlieder r700FunkLeistReg::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkLeistReg&>(*this);
    r700FunkGlieder g;
    // Has to come before the loop below, which takes the inputs for the record from g.ev.
    VariablenIn(g);
    g.werte = {&f.m_Zykl, &f.m_MinLf, &f.m_Nachl, &f.m_Pause, &f.m_BetModule.GetAnz()};
    g.bet = &f.m_BetModule;
    // The pause before the run-on time, the rod's id before the cycle time.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    // This sequence is the record layout and must not be brought in line with g.werte. The cycle
    // time carries VersionZykl as its version bound, and only the first two outputs are stored.
    g.satz.insert(g.satz.end(), {Feld(f.m_MinLf), Feld(f.m_Pause), Feld(f.m_Nachl), BetFeld(f.m_BetModule, 0),
                                 Feld(f.m_Zykl, VersionZykl), Feld(f.GetAusgang(0)), Feld(f.GetAusgang(1))});
    return g;
}

void r700FunkLeistReg::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip, fop;
    // Unlike the constructor, this starts at row 0, since the enable input needs a pin as well.
    for (int32_t i = 0; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, LrEingaenge[i]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, LrAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

bool r700FunkLeistReg::GetRam(int& a, int& b) const
{
    // Adds to the caller's totals instead of setting them, so they have to be initialised before
    // the first block is asked.
    a += 9;
    // Two more for each participating device: with one device b grows by 13, with none by 11.
    b += 11 + 2 * m_BetModule.GetAnz().GetWert();
    return true;
}

// ------------------------------------------------------------------ image

void r700FunkLeistReg::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // The members are read first, because the rule below depends on the device list and replaces
    // the cycle time just read.
    r700FunkRahmen::LiesGlieder(ctx, Glieder(), pos);
    // Older controllers ran a referenced rod at a fixed cycle.
    if (ctx.GetDataFormatVersion() < VersionZyklFrei && m_BetModule.IsAnySet())
        m_Zykl = ZyklVorgabe;
}

// ----------------------------------------------------------- project file

void r700FunkLeistReg::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Glieder());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    // Files before 1.0.11 get the pin of the cycle time counter hidden, whatever was loaded for
    // it.
    if (!(version >= d2aVersion(1, 0, 11)))
        GetAusgang(ZyzZ).SetShowPin(false);
    // The project file counterpart of the rule in LiesSatz(): before 1.0.14 a block with a device
    // set gets ZyklVorgabe in place of the loaded cycle time. Without a device the loaded time
    // stays.
    if (!(version >= d2aVersion(1, 0, 14)) && m_BetModule.IsAnySet())
        m_Zykl = ZyklVorgabe;
}

// ----------------------------------------------------------- documentation

void r700FunkLeistReg::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.SetAlign(true, false);
    // An input in use supplies the value itself, so the block's own number is printed just for
    // unused ones.
    for (int32_t ev : {MinL, MaxL, EinD})
        if (!GetEingang(ev).IsBenutzt())
            doku.AddValue(0, ZOTr(LrEingaenge[ev].label), GetEingang(ev).GetWert().GetTextZahlEh());
    // Switching the alignment off and on again separates the power values from the times that
    // follow.
    doku.SetAlign(false, false);
    doku.SetAlign(true, false);
    doku.AddValue(0, ZOTr("Zykluszeit"), m_Zykl.GetTextZahlEh());
    doku.AddValue(0, ZOTr("Mindestlaufzeit"), m_MinLf.GetTextZahlEh());
    doku.AddValue(0, ZOTr("Nachlaufzeit"), m_Nachl.GetTextZahlEh());
    doku.AddValue(0, ZOTr("Pausenzeit"), m_Pause.GetTextZahlEh());
    doku.SetAlign(false, false);
    doku.AddHeading(0, ZOTr("Beteiligtes VEXA-Gerät"), true);
    // Keeps the loop inside the list even if the stored count is out of range: a negative count
    // prints no device, and a count of 3 with a capacity of 1 prints one.
    const int32_t anz = std::clamp(m_BetModule.GetAnz().GetWert(), 0, m_BetModule.GetKapazitaet());
    for (int32_t i = 0; i < anz; ++i)
        doku.AddText(1, r700FunkRahmen::BetFunkText(m_BetModule, i));
}

// ------------------------------------------------------------------- edit

bool r700FunkLeistReg::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The block passes its own two transfer methods, because the device list needs handling beyond
    // the value rows.
    return r700FunkDlgRahmen::StartEdit<r700FunkLeistReg, r700DlgLeistReg, &r700DlgLeistReg::FunkToDlg,
                                        &r700DlgLeistReg::DlgToFunk>(*this, 260);
}
