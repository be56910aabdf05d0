// The gradient detection block: members, pins, image record with its two
// older layouts, project element with the conversions of older files,
// copies and documentation.
#include "Rgl700/FunkGradient/FunkGradient.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkGradient, r700Funktion);
template class r700FunkBlock<r700FunkGradient, r700FunkSatz<38, 61, 8, 18>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

const char* const r700WertGrdModus::Labels[2] = {PTRNC_("22", "Flankenerkennung"),
                                                 PTRNC_("22", "Gradientenerkennung")};
const char* const r700WertGrdRichtungFlanke::Labels[2] = {PTR_("Positiv"), PTR_("Negativ")};
const char* const r700WertGrdIntervZt::Labels[14] = {
    PTR_("/1 Sek"),  PTR_("/10 Sek"), PTR_("/20 Sek"), PTR_("/30 Sek"), PTR_("/40 Sek"),
    PTR_("/50 Sek"), PTR_("/1 Min"),  PTR_("/2 Min"),  PTR_("/3 Min"),  PTR_("/4 Min"),
    PTR_("/5 Min"),  PTR_("/10 Min"), PTR_("/30 Min"), PTR_("/60 Min")};

const WertEnumMask& r700GradientFktGrMaske()
{
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 15, 16, 17, 18, 19,
                                    20, 39, 21, 24, 25, 33, 26, 38, 28, 29, 40, 41, 42, 43, 44, 45, 49};
    return maske;
}

namespace
{

// A difference before a quantity is applied: 1.0 K.
Wert GradientDifferenz(const char* key, EepromTyp typ)
{
    return Wert(key, 10, Einheit(7), {-2000, 2000}, typ);
}

} // namespace

r700FunkGradient::r700FunkGradient(bool pinsNow)
    : r700FunkBlock(Typ), m_Signal(this, 1, PTRNC_("20", "Signal"), _("Signal"), true, SignalArt(2), true,
                                   BenutzungsArt(0), r700WertNull()),
      m_Reset(this, 2, PTRNCC_("16", "22", "Reset"), _("Reset"), true, SignalArt(1), false, BenutzungsArt(1),
              r700WertEgal()),
      m_DiffEV(this, 3, "Diff", _("Differenz"), true, SignalArt(2), false, BenutzungsArt(3),
               GradientDifferenz("Diff", S32)),
      m_FGr("FGr", 4, U8), m_Modus("Modus", 0, U8), m_Flanke("Flanke", 0, U8),
      m_Diff(GradientDifferenz("Diff", S16)), m_WAend(GradientDifferenz("WAend", S16)), m_QuPe("QuPe", 0, U8),
      m_AbsW(GradientDifferenz("AbsW", S32)), m_IntZt("IntZt", 1, U8),
      m_ZeQP("ZeQP", 60, Einheit(4), {1, 3600}, U32),
      m_AWert(this, 0, r700AusVarTyp::KeinAusgang, "AWert", _("Wert"), true),
      m_Stat(this, 1, r700AusVarTyp::Schaltend, "Stat", _("Status"), true),
      m_Max(this, 2, r700AusVarTyp::KeinAusgang, "Max", _("Max Wert"), true),
      m_Min(this, 3, r700AusVarTyp::KeinAusgang, "Min", _("Min Wert"), true)
{
    if (pinsNow)
        SetPins();
    m_FGr.SetMask(r700GradientFktGrMaske());
}

r700FunkGradient::r700FunkGradient(const r700FunkGradient& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Signal(src.m_Signal, this, nullptr),
      m_Reset(src.m_Reset, this, nullptr), m_DiffEV(src.m_DiffEV, this, nullptr), m_FGr(src.m_FGr),
      m_Modus(src.m_Modus), m_Flanke(src.m_Flanke), m_Diff(src.m_Diff), m_WAend(src.m_WAend),
      m_QuPe(src.m_QuPe), m_AbsW(src.m_AbsW), m_IntZt(src.m_IntZt), m_ZeQP(src.m_ZeQP),
      m_AWert(src.m_AWert, this, nullptr), m_Stat(src.m_Stat, this, nullptr), m_Max(src.m_Max, this, nullptr),
      m_Min(src.m_Min, this, nullptr)
{
    SetPins();
}

// The members; the record of the current layout.
r700FunkGlieder r700FunkGradient::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkGradient&>(*this);
    // The former parameters are no members of the record or the element.
    r700FunkGlieder g{{&f.m_Fg, &f.m_Signal, &f.m_Reset, &f.m_DiffEV},
                      {&f.m_FGr, &f.m_Modus, &f.m_Flanke, &f.m_QuPe, &f.m_AbsW, &f.m_IntZt, &f.m_ZeQP},
                      {&f.m_AWert, &f.m_Stat, &f.m_Max, &f.m_Min}};
    g.satz = {Feld(f.m_Fg),
              Feld(f.m_Signal),
              Feld(f.m_Reset),
              Feld(f.m_DiffEV, VersionDiffEingang),
              Feld(f.m_AbsW),
              Feld(f.m_Modus),
              Feld(f.m_Flanke),
              Feld(f.m_QuPe),
              Feld(f.m_IntZt),
              Feld(f.m_FGr),
              Feld(f.m_ZeQP, VersionZeQP),
              Feld(f.m_Stat)};
    return g;
}

r700FunkGlieder r700FunkGradient::GliederVersion1() const
{
    r700FunkGlieder g = Glieder();
    auto& f = const_cast<r700FunkGradient&>(*this);
    // The difference was a 2-byte parameter behind "AbsW".
    const auto absW = std::find_if(g.satz.begin(), g.satz.end(),
                                   [&f](const r700SatzFeld& feld) { return feld.wert == &f.m_AbsW; });
    g.satz.insert(absW + 1, r700FunkRahmen::Feld(f.m_Diff));
    return g;
}

void r700FunkGradient::SetFktGr(const r700WertFktGr& fktGr)
{
    if (&fktGr != &m_FGr)
        m_FGr = fktGr;
    for (Wert* wert : {&m_DiffEV.GetWert(), &m_Diff, &m_WAend, &m_AbsW})
        wert->SetEhRange(r700GetFktGrOffsetEinh(m_FGr), r700GetFktGrOffsetRange(m_FGr));
}

r700EinVar* r700FunkGradient::GetEV(int32_t index) const
{
    const r700EinVar* const ev[] = {&m_Fg, &m_Signal, &m_Reset, &m_DiffEV};
    return index >= 0 && index < 4 ? const_cast<r700EinVar*>(ev[index]) : nullptr;
}

r700AusVar* r700FunkGradient::GetAV(int32_t index) const
{
    const r700AusVar* const av[] = {&m_AWert, &m_Stat, &m_Max, &m_Min};
    return index >= 0 && index < 4 ? const_cast<r700AusVar*>(av[index]) : nullptr;
}

void r700FunkGradient::SetPins()
{
    r700FunkRahmen::SetPins(*this,
                            {{0, PTRNC_("16", "Freigabe Funktion"), "16"},
                             {1, PTRNC_("20", "Signal"), "20"},
                             {2, PTRNCC_("16", "22", "Reset"), "16"},
                             {3, PTRNC_("20", "Differenz"), "20"}},
                            {{0, PTRNCC_("16", "20", "Wert"), "16"},
                             {1, PTRNC_("16", "Status"), "16"},
                             {2, PTRNC_("16", "Max Wert"), "16"},
                             {3, PTRNC_("16", "Min Wert"), "16"}});
}

void r700FunkGradient::AssignFunk(const r700Funktion& src)
{
    r700FunkRahmen::AssignBlock(*this, src);
    const auto* other = dynamic_cast<const r700FunkGradient*>(&src);
    if (other && other != this) {
        r700FunkRahmen::KopiereWert(m_Diff, other->m_Diff);
        r700FunkRahmen::KopiereWert(m_WAend, other->m_WAend);
    }
}

void r700FunkGradient::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const int32_t version = ctx.GetDataFormatVersion();
    const r700FunkGlieder glieder = version < VersionDiffEingang ? GliederVersion1() : Glieder();
    // The stored quantity decides the ranges the differences are checked against.
    const char* fGrPos = start + r700FunkRahmen::GliedOffset(glieder, m_FGr, version);
    m_FGr.LiesEeprom(ctx, fGrPos);
    SetFktGr(m_FGr);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FGr});
    if (version < VersionDiffEingang)
        m_DiffEV.GetWert() = m_Diff.GetWert();
    if (version < VersionIntZt)
        m_IntZt = m_IntZt.GetWert() + 1;
    if (version < VersionZeQP)
        m_ZeQP = ZeQPAlt;
}

void r700FunkGradient::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadErst(in, m_FGr);
    SetFktGr(m_FGr);
    // Older files hold the former parameters among the values.
    r700FunkGlieder glieder = Glieder();
    glieder.werte.insert(glieder.werte.begin() + 3, {&m_Diff, &m_WAend});
    r700FunkRahmen::LoadGlieder(in, glieder, {&m_FGr});
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 2))) {
        m_DiffEV.GetWert() = (m_Modus.GetWert() == 1 ? m_WAend : m_Diff).GetWert();
        m_DiffEV.SetShowPin(false);
    }
    if (!(version >= d2aVersion(1, 0, 4)))
        m_IntZt = m_IntZt.GetWert() + 1;
    if (!(version >= d2aVersion(1, 0, 20)))
        m_ZeQP = ZeQPAlt;
}

void r700FunkGradient::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FGr.GetText());
    doku.AddValue(0, _("Modus"), m_Modus.GetText());
    const bool differenz = !m_DiffEV.IsBenutzt();
    if (m_Modus.GetWert() == 0) {
        doku.AddValue(0, _("Flanke"), m_Flanke.GetText());
        if (differenz)
            doku.AddValue(0, _("Differenz"), m_DiffEV.GetWert().GetTextZahlEh());
        doku.AddValue(0, _("Quasi Peak"), m_QuPe.GetText());
        if (m_QuPe.GetWert() == 1) {
            doku.AddValue(1, _("Wert"), m_AbsW.GetTextZahlEh());
            doku.AddValue(1, _("Zeiteinheit"), m_ZeQP.GetTextZahlEh());
        }
    } else {
        if (differenz)
            doku.AddValue(0, ZOTr("Wertänderung"), m_DiffEV.GetWert().GetTextZahlEh());
        doku.AddValue(0, _("Zeiteinheit"), m_IntZt.GetText());
    }
}

bool r700FunkGradient::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkGradient, r700DlgGradient>(*this, 230, true);
}
