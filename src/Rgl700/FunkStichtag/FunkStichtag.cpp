// The reference-day memory block: members with operand A in place of the
// enable input, pins, image record with the controller's history area,
// project element, copies, documentation and its simulation button.
#include "Rgl700/FunkStichtag/FunkStichtag.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/FunkMathematik/FunkMathematik.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkStichtag, r700Funktion);
template class r700FunkBlock<r700FunkStichtag, r700FunkSatz<41, 625, 6, 10>>;

using r700FunkRahmen::BenutzungsArt;
using r700FunkRahmen::SignalArt;

const char* const r700WertSTagSpModus::Labels[2] = {PTRNC_("20", "Differenz"), PTRNCC_("16", "20", "Wert")};
const char* const r700WertSTagSpMathFkt::Labels[15] = {
    "",           PTR_("abs"),    PTR_("sqrt"),   PTR_("sin"),    PTR_("cos"),
    PTR_("tan"),  PTR_("arcsin"), PTR_("arccos"), PTR_("arctan"), PTR_("sinh"),
    PTR_("cosh"), PTR_("tanh"),   PTR_("exp"),    PTR_("ln"),     PTR_("log")};
const char* const r700WertSTagSpOperator::Labels[6] = {PTR_("+"), PTR_("-"), PTR_("x"),
                                                       PTR_(":"), PTR_("%"), PTR_("^")};
const char* const r700WertSTagSpRunden::Labels[4] = {PTR_("Runden"), PTR_("Aufrunden"), PTR_("Abrunden"),
                                                     PTR_("Abschneiden")};

namespace
{

const char* const STagSpKey[4] = {"EVarA", "EVarB", "EVarC", "EVarD"};
const char* const STagSpLabel[4] = {PTRNC_("20", "Eingangsvariable A"), PTRNC_("20", "Eingangsvariable B"),
                                    PTRNC_("20", "Eingangsvariable C"), PTRNC_("20", "Eingangsvariable D")};

// An operand of 1.00000 with five decimals.
Wert STagSpVorlage(size_t k)
{
    return Wert(STagSpKey[k], 100000, Einheit(53), {-999999999, 1000000000}, S32);
}

r700EinVar STagSpEingang(r700Funktion* funk, size_t k, bool showPin)
{
    return r700EinVar(funk, int32_t(k), STagSpKey[k], wxGetTranslation(STagSpLabel[k]), showPin, SignalArt(2),
                      false, BenutzungsArt(3), STagSpVorlage(k));
}

// The controller's history area in the state a new program starts with:
// 176 zero bytes, 32 entries of 1, 1 and the year 1900, 270 zero bytes.
struct STagSpHistorie {
    std::array<uint8_t, 176> vor{};
    std::array<uint8_t, 128> tage{};
    std::array<uint8_t, 270> nach{};

    STagSpHistorie()
    {
        for (size_t i = 0; i < tage.size(); i += 4) {
            tage[i] = 0x01;
            tage[i + 1] = 0x01;
            tage[i + 2] = 0x6C;
            tage[i + 3] = 0x07;
        }
    }
};

const STagSpHistorie& Historie()
{
    static const STagSpHistorie historie;
    return historie;
}

} // namespace

wxString r700STagSpFormel(int32_t modus, const wxString& funktion, const wxString& opAB, const wxString& opBC,
                          const wxString& opCD)
{
    if (modus != 0)
        return r700MathFormel(funktion, opAB, opBC, opCD);
    return wxString::Format(ZOTr("%s( ( ΔA %s ΔB ) %s ( ΔC %s ΔD ) )"), funktion, opAB, opBC, opCD);
}

r700FunkStichtag::r700FunkStichtag(bool pinsNow)
    : r700FunkBlock(Typ),
      m_EV(r700FunkRahmen::Reihe<3>([this](size_t i) { return STagSpEingang(this, i + 1, true); })),
      m_Mode("Mode", 0, U8), m_FktGr("FktGr", 2, U8), m_MFkt("MFkt", 0, U8), m_OpAB("OpAB", 2, U8),
      m_OpBC("OpBC", 2, U8), m_OpCD("OpCD", 2, U8), m_Rund("Rund", 0, U8),
      m_ErgVT(this, 0, r700AusVarTyp::KeinAusgang, "ErgVT", _("Vortageswert"), true)
{
    // The block has no enable input: its input 0 is operand A (before the
    // pins, which are named by their variables' keys).
    m_Fg = STagSpEingang(this, 0, m_Fg.IsShowPin());
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(r700FktGrMaske());
}

r700FunkStichtag::r700FunkStichtag(const r700FunkStichtag& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_EV(r700FunkRahmen::Kopien(src.m_EV, this)), m_Mode(src.m_Mode),
      m_FktGr(src.m_FktGr), m_MFkt(src.m_MFkt), m_OpAB(src.m_OpAB), m_OpBC(src.m_OpBC), m_OpCD(src.m_OpCD),
      m_Rund(src.m_Rund), m_ErgVT(src.m_ErgVT, this, nullptr)
{
    SetPins();
}

r700FunkGlieder r700FunkStichtag::Glieder() const
{
    using namespace r700FunkRahmen;
    auto& f = const_cast<r700FunkStichtag&>(*this);
    r700FunkGlieder g;
    g.ev = {&f.m_Fg};
    for (r700EinVar& ev : f.m_EV)
        g.ev.push_back(&ev);
    g.werte = {&f.m_FktGr, &f.m_Mode, &f.m_MFkt, &f.m_OpAB, &f.m_OpBC, &f.m_OpCD, &f.m_Rund};
    g.av = {&f.m_ErgVT};
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    for (WertBase* wert :
         std::initializer_list<WertBase*>{&f.m_FktGr, &f.m_MFkt, &f.m_OpAB, &f.m_OpBC, &f.m_OpCD, &f.m_Mode})
        g.satz.push_back(Feld(*wert));
    const STagSpHistorie& historie = Historie();
    g.satz.push_back(Fest(historie.vor.data(), int32_t(historie.vor.size())));
    g.satz.push_back(Fest(historie.tage.data(), int32_t(historie.tage.size())));
    g.satz.push_back(Fest(historie.nach.data(), int32_t(historie.nach.size())));
    g.satz.push_back(Feld(f.m_Rund, VersionRunden));
    return g;
}

wxString r700FunkStichtag::GetFormel() const
{
    return r700STagSpFormel(m_Mode.GetWert(), m_MFkt.GetText(), m_OpAB.GetText(), m_OpBC.GetText(),
                            m_OpCD.GetText());
}

r700EinVar* r700FunkStichtag::GetEV(int32_t index) const
{
    if (index == 0)
        return const_cast<r700EinVar*>(&m_Fg);
    return index >= 1 && index < AnzEingaenge ? const_cast<r700EinVar*>(&m_EV[size_t(index - 1)]) : nullptr;
}

r700AusVar* r700FunkStichtag::GetAV(int32_t index) const
{
    return index == 0 ? const_cast<r700AusVar*>(&m_ErgVT) : nullptr;
}

r700SimButtonListe r700FunkStichtag::GetSimButtons() const
{
    r700SimButtonListe liste;
    AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>(ZOTr("Historie löschen")));
    return liste;
}

void r700FunkStichtag::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip;
    for (int32_t k = 0; k < AnzEingaenge; ++k)
        fip.push_back({k, STagSpLabel[k], "20"});
    r700FunkRahmen::SetPins(*this, fip, {{0, PTRNC_("16", "Vortageswert"), "16"}});
}

void r700FunkStichtag::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    r700FunkRahmen::LiesGlieder(ctx, Glieder(), pos);
    if (ctx.GetDataFormatVersion() < VersionRunden)
        m_Rund = RundenAlt;
}

void r700FunkStichtag::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadErst(in, m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 15)))
        m_Rund = RundenAlt;
}

void r700FunkStichtag::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, _("Modus"), m_Mode.GetText());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    doku.AddValue(0, _("Runden"), m_Rund.GetText());
    doku.AddValue(0, _("Formel"), GetFormel());
    for (int32_t k = 0; k < AnzEingaenge; ++k) {
        const r700EinVar& ev = GetEingang(k);
        if (!ev.IsBenutzt())
            doku.AddValue(1, ev.GetLabel(), ev.GetWert().GetTextZahlEh());
    }
}

bool r700FunkStichtag::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // OK takes what the dialog could write back, also after a failed step.
    return r700FunkDlgRahmen::StartEdit<r700FunkStichtag, r700DlgStichtag>(*this, 230, true);
}
