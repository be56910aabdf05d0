// The mathematics block: members, pins, image record with its older
// layouts, project element, copies and documentation.
#include "Rgl700/FunkMathematik/FunkMathematik.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkMathematik, r700Funktion);
template class r700FunkBlock<r700FunkMathematik, r700FunkSatz<32, 121, 8, 18>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

const char* const r700WertMathFunktion::Labels[15] = {
    "",           PTR_("abs"),    PTR_("sqrt"),   PTR_("sin"),    PTR_("cos"),
    PTR_("tan"),  PTR_("arcsin"), PTR_("arccos"), PTR_("arctan"), PTR_("sinh"),
    PTR_("cosh"), PTR_("tanh"),   PTR_("exp"),    PTR_("ln"),     PTR_("log")};
const char* const r700WertMathOperator::Labels[6] = {PTR_("+"), PTR_("-"), PTR_("x"),
                                                     PTR_(":"), PTR_("%"), PTR_("^")};
const char* const r700WertMathRunden::Labels[4] = {PTR_("Runden"), PTR_("Aufrunden"), PTR_("Abrunden"),
                                                   PTR_("Abschneiden")};

namespace
{

struct MathEingang {
    const char* key;
    const char* label;
    const char* pin;
    // Documentation label of a result value.
    const char* doku;
};

// Inputs 1 to 4 carry the results while the block is disabled, 5 to 8 the
// operands.
const MathEingang MathEingaenge[8] = {
    {"EFgA", PTR_("Ergebnis (Freigabe = Aus)"), PTRCC_("16", "20", "Ergebnis (Frg.=Aus)"),
     PTR_("Ergebnis (Freigabe = Aus)")},
    {"EFgAABCD", PTR_("Ergebnis ABCD (Freigabe = Aus)"), PTRC_("20", "Erg. ABCD (Frg.=Aus)"),
     PTR_("Ergebnis ABCD (Frg.=Aus)")},
    {"EFgAAB", PTR_("Ergebnis AB (Freigabe = Aus)"), PTRC_("20", "Erg. AB (Frg.=Aus)"),
     PTR_("Ergebnis AB (Frg.=Aus)")},
    {"EFgACD", PTR_("Ergebnis CD (Freigabe = Aus)"), PTRC_("20", "Erg. CD (Frg.=Aus)"),
     PTR_("Ergebnis CD (Frg.=Aus)")},
    {"EVarA", PTRNC_("20", "Eingangsvariable A"), PTRNC_("20", "Eingangsvariable A"), nullptr},
    {"EVarB", PTRNC_("20", "Eingangsvariable B"), PTRNC_("20", "Eingangsvariable B"), nullptr},
    {"EVarC", PTRNC_("20", "Eingangsvariable C"), PTRNC_("20", "Eingangsvariable C"), nullptr},
    {"EVarD", PTRNC_("20", "Eingangsvariable D"), PTRNC_("20", "Eingangsvariable D"), nullptr},
};
constexpr size_t MathErgebnisse = 4;

const char* const MathAusKey[4] = {"Erg", "ErgABCD", "ErgAB", "ErgCD"};
const char* const MathAusLabel[4] = {PTRNC_("16", "Ergebnis"), PTR_("Ergebnis ABCD"), PTR_("Ergebnis AB"),
                                     PTR_("Ergebnis CD")};
const char* const MathAusPin[4] = {PTRNC_("16", "Ergebnis"), PTRC_("16", "Erg. ABCD"), PTRC_("16", "Erg. AB"),
                                   PTRC_("16", "Erg. CD")};

// A result value in the units of "Temperatur °C" until a quantity is
// applied; an operand 1.00000 with five decimals.
Wert MathVorlage(size_t k)
{
    if (k < MathErgebnisse)
        return Wert(MathEingaenge[k].key, 0, Einheit(1), {-2732, 20000}, S32);
    return Wert(MathEingaenge[k].key, 100000, Einheit(53), {-999999999, 1000000000}, S32);
}

} // namespace

wxString r700MathFormel(const wxString& funktion, const wxString& opAB, const wxString& opBC,
                        const wxString& opCD)
{
    return wxString::Format(_("%s( ( A %s B ) %s ( C %s D ) )"), funktion, opAB, opBC, opCD);
}

r700FunkMathematik::r700FunkMathematik(bool pinsNow)
    : r700FunkBlock(Typ), m_EV(r700FunkRahmen::Reihe<8>([this](size_t k) {
          return r700EinVar(this, int32_t(k) + 1, MathEingaenge[k].key,
                            wxGetTranslation(MathEingaenge[k].label), true, SignalArt(2), false,
                            BenutzungsArt(3), MathVorlage(k));
      })),
      m_Funk(PTR_("Funk"), 0, U8), m_OpAB("OpAB", 2, U8), m_OpBC("OpBC", 2, U8), m_OpCD("OPCD", 2, U8),
      m_Rund("Rund", 0, U8), m_FktGr("FktGr", 4, U8), m_Av(r700FunkRahmen::Reihe<4>([this](size_t k) {
          return r700AusVar(this, int32_t(k), r700AusVarTyp::Modulierend, MathAusKey[k],
                            wxGetTranslation(MathAusLabel[k]), true);
      }))
{
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(r700FktGrMaske());
}

r700FunkMathematik::r700FunkMathematik(const r700FunkMathematik& src, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EV(r700FunkRahmen::Kopien(src.m_EV, this)), m_Funk(src.m_Funk),
      m_OpAB(src.m_OpAB), m_OpBC(src.m_OpBC), m_OpCD(src.m_OpCD), m_Rund(src.m_Rund), m_FktGr(src.m_FktGr),
      m_Av(r700FunkRahmen::Kopien(src.m_Av, this))
{
    SetPins();
}

r700FunkGlieder r700FunkMathematik::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkMathematik&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg};
    for (r700EinVar& ev : f.m_EV)
        g.ev.push_back(&ev);
    g.werte = {&f.m_FktGr, &f.m_Funk, &f.m_OpAB, &f.m_OpBC, &f.m_OpCD, &f.m_Rund};
    for (r700AusVar& av : f.m_Av)
        g.av.push_back(&av);
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    for (WertBase* wert : g.werte)
        g.satz.push_back(Feld(*wert, wert == &f.m_Rund ? VersionRunden : 0));
    for (r700AusVar* av : g.av)
        g.satz.push_back(Feld(*av, VersionAusgaenge));
    return g;
}

void r700FunkMathematik::SetFktGr(const r700WertFktGr& fktGr)
{
    m_FktGr = fktGr;
    for (size_t k = 0; k < MathErgebnisse; ++k)
        m_EV[k].GetWert().SetEhRange(r700GetFktGrEinh(m_FktGr), r700GetFktGrRange(m_FktGr));
}

wxString r700FunkMathematik::GetFormel() const
{
    return r700MathFormel(m_Funk.GetText(), m_OpAB.GetText(), m_OpBC.GetText(), m_OpCD.GetText());
}

r700EinVar* r700FunkMathematik::GetEV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700EinVar*>(&m_Fg);
    return index >= 1 && index <= 8 ? const_cast<r700EinVar*>(&m_EV[size_t(index - 1)]) : nullptr;
}

r700AusVar* r700FunkMathematik::GetAV(int32_t index) const
{
    return index >= 0 && index < 4 ? const_cast<r700AusVar*>(&m_Av[size_t(index)]) : nullptr;
}

void r700FunkMathematik::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}};
    for (int32_t k = 0; k < 8; ++k)
        fip.push_back({k + 1, MathEingaenge[k].pin, "20"});
    std::vector<r700FunkRahmen::PinText> fop;
    for (int32_t k = 0; k < 4; ++k)
        fop.push_back({k, MathAusPin[k], "16"});
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700FunkMathematik::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The stored quantity decides the ranges of the result values.
    const char* fktGrPos = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr);
    m_FktGr.LiesEeprom(ctx, fktGrPos);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr});
    if (ctx.GetDataFormatVersion() < VersionRunden)
        m_Rund = RundenAlt;
}

void r700FunkMathematik::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadErst(in, m_FktGr);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 15)))
        m_Rund = RundenAlt;
}

void r700FunkMathematik::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    doku.AddValue(0, _("Runden"), m_Rund.GetText());
    for (size_t k = 0; k < MathErgebnisse; ++k)
        if (!m_EV[k].IsBenutzt())
            doku.AddValue(0, wxGetTranslation(MathEingaenge[k].doku), m_EV[k].GetWert().GetTextZahlEh());
    doku.AddValue(0, _("Formel"), GetFormel());
    for (size_t k = MathErgebnisse; k < m_EV.size(); ++k)
        if (!m_EV[k].IsBenutzt())
            doku.AddValue(1, m_EV[k].GetLabel(), m_EV[k].GetWert().GetTextZahlEh());
}

bool r700FunkMathematik::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkMathematik, r700DlgMathematik>(*this, 275, true);
}
