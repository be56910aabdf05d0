// The synchronisation block: members, pins, image record with the time
// mode read before the windows, project element, copies and documentation.
#include "Rgl700/FunkSync/FunkSync.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkSync, r700Funktion);
template class r700FunkBlock<r700FunkSync, r700FunkSatz<21, 49>>;

const char* const r700WertSyncModus::Labels[4] = {PTRNC_("30", "Stunde"), PTRNC_("30", "Tag"),
                                                  PTRNC_("30", "Monat"), PTRNC_("30", "Jahr")};
const char* const r700WertSyncEinmalig::Labels[2] = {PTR_("Zyklisch"), PTR_("Einmalig")};

namespace
{

using r700FunkRahmen::AusgangDef;

const AusgangDef SyAusgaenge[r700FunkSync::AnzAusgaenge] = {
    {"Stat", PTR_("Status Synchronisation"), PTRNC_("16", "Status Sync"), r700AusVarTyp::Schaltend, true},
    {"Somm", PTRNCC_("16", "30", "Sommerzeit"), PTRNCC_("16", "30", "Sommerzeit"), r700AusVarTyp::KeinAusgang,
     true},
    {PTRNCC_("16", "22", "Start"), PTRNCC_("16", "30", "Reglerstart"), PTRNCC_("16", "30", "Reglerstart"),
     r700AusVarTyp::KeinAusgang, true},
};

// Unit and range of the window values per time mode: minute of the hour,
// time of day, day of the month, day and month.
struct SyModus {
    int32_t einheit;
    WertRange range;
};
const SyModus SyModi[4] = {
    {Einheit::dimlos, {0, 60}},
    {Einheit::Uhr, {0, 1440}},
    {Einheit::dimlos, {1, 31}},
    {Einheit::TagMonat, {0, 371}},
};

} // namespace

// ------------------------------------------------------------ construction

r700FunkSync::r700FunkSync(bool pinsNow)
    : r700FunkBlock(Typ), m_Av(r700FunkRahmen::Reihe<AnzAusgaenge>([this](size_t i) {
          return r700FunkRahmen::NeueAusVar(this, int32_t(i), SyAusgaenge[i]);
      }))
{
    for (int i = 0; i < AnzZF; ++i)
        m_ZF[size_t(i)] = {Wert(wxString::Format("Ein%d", i + 1), 0, Einheit::dimlos, {0, 60}, U16),
                           Wert(wxString::Format("Aus%d", i + 1), 0, Einheit::dimlos, {0, 60}, U16)};
    if (pinsNow)
        SetPins();
    SetZeitModus(m_Mod.GetWert(), true);
}

r700FunkSync::r700FunkSync(const r700FunkSync& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Mod(src.m_Mod), m_Einm(src.m_Einm), m_ZF(src.m_ZF),
      m_Av(r700FunkRahmen::Kopien(src.m_Av, this))
{
    SetPins();
}

r700FunkGlieder r700FunkSync::Glieder() const
{
    auto& f = const_cast<r700FunkSync&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg};
    g.werte = {&f.m_Mod, &f.m_Einm};
    for (auto& zf : f.m_ZF)
        g.werte.insert(g.werte.end(), {&zf[0], &zf[1]});
    for (r700AusVar& av : f.m_Av)
        g.av.push_back(&av);
    return g;
}

void r700FunkSync::SetZeitModus(int32_t modus, bool reset)
{
    if (modus < 0 || modus >= 4) {
        wxFAIL_MSG("Assert failure");
        return;
    }
    const SyModus& m = SyModi[modus];
    for (auto& zf : m_ZF)
        for (Wert& w : zf) {
            w.SetEhRange(Einheit(m.einheit), m.range);
            if (reset)
                w = m.range.Min;
        }
}

wxString r700FunkSync::GetZFLabel(int32_t modus, bool start)
{
    static const char* const labels[4][2] = {{PTR_("von Minute"), PTR_("bis Minute")},
                                             {PTR_("von"), PTR_("bis")},
                                             {PTR_("von Tag"), PTR_("bis Tag")},
                                             {PTR_("von TT.MM."), PTR_("bis TT.MM.")}};
    if (modus < 0 || modus >= 4) {
        wxFAIL_MSG("Assert failure");
        return wxString();
    }
    return ZOTr(labels[modus][start ? 0 : 1]);
}

// ------------------------------------------------------------- variables

r700EinVar* r700FunkSync::GetEV(int32_t index) const
{
    return index == 0 ? const_cast<r700EinVar*>(&m_Fg) : nullptr;
}

r700AusVar* r700FunkSync::GetAV(int32_t index) const
{
    return index >= 0 && index < AnzAusgaenge ? const_cast<r700AusVar*>(&m_Av[size_t(index)]) : nullptr;
}

void r700FunkSync::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fop;
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, SyAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop);
}

// ------------------------------------------------------------------ image

void r700FunkSync::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    // The mode before the windows: they are read in its ranges.
    m_Fg.LiesEeprom(ctx, pos);
    m_Mod.LiesEeprom(ctx, pos);
    SetZeitModus(m_Mod.GetWert(), false);
    m_Einm.LiesEeprom(ctx, pos);
    for (auto& zf : m_ZF)
        for (Wert& w : zf)
            w.LiesEeprom(ctx, pos);
    m_Av[0].LiesEeprom(ctx, pos);
}

// ----------------------------------------------------------- project file

void r700FunkSync::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    LoadEinVarList(in, {&m_Fg});
    // The mode is the value next to the enable, read in its place before
    // the windows so that they get its ranges.
    r700FunkRahmen::LoadErst(in, m_Mod);
    SetZeitModus(m_Mod.GetWert(), false);
    r700FunkGlieder glieder = Glieder();
    glieder.ev.clear();
    r700FunkRahmen::LoadGlieder(in, glieder, {&m_Mod});
}

// ----------------------------------------------------------- documentation

void r700FunkSync::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const int32_t modus = m_Mod.GetWert();
    doku.AddValue(0, ZOTr("Modus"), m_Mod.GetText() + " - " + m_Einm.GetText());
    for (int i = 0; i < AnzZF; ++i) {
        const auto& [ein, aus] = m_ZF[size_t(i)];
        if (ein.GetWert() == aus.GetWert())
            continue;
        doku.AddHeading(0, wxString::Format(ZOTr("Zeitfenster %d"), i + 1), true);
        doku.AddValue(1, GetZFLabel(modus, true), ein.GetTextZahlEh());
        doku.AddValue(1, GetZFLabel(modus, false), aus.GetTextZahlEh());
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkSync::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkSync, r700DlgSync, &r700DlgSync::FunkToDlg,
                                        &r700DlgSync::DlgToFunk>(*this, 385);
}
