// The profile block: members, pins, image record with the quantity read
// first, project element, copies, documentation and its simulation button.
#include "Rgl700/FunkProfil/FunkProfil.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "Rgl700/simulation/DataSimulation.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkProfil, r700Funktion);
template class r700FunkBlock<r700FunkProfil, r700FunkSatz<22, 509, 8, 18>, r700FunkVariablen<16, 4>>;

const char* const r700WertProfilQuelle::Labels[12] = {
    PTRNC_("Pin", "Aus"), PTR_("Benutzerdef."), PTR_("E1"), PTR_("E2"), PTR_("E3"), PTR_("E4"),
    PTR_("E5"),           PTR_("E6"),           PTR_("E7"), PTR_("E8"), PTR_("E9"), PTR_("E10")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using PrF = r700FunkProfil;

// Inputs 1 to 15 (EV1 to EV10 by one numbered entry).
const EingangDef PrEFgA{"EFgA", "Sollwert (Freigabe = Aus)", PTRC_("20", "Sollwert (Frg.=Aus)"), "20", 2, 3,
                        true};
const EingangDef PrDigital[] = {
    {PTRNCC_("16", "22", "Start"), PTRNC_("16", "Start Profil"), PTRNC_("16", "Start Profil"), "16", 1, 1,
     true},
    {PTRNCC_("16", "22", "Pause"), PTRNC_("16", "Pause Profil"), PTRNC_("16", "Pause Profil"), "16", 1, 1,
     true},
    {PTRNCC_("16", "22", "Reset"), PTRNC_("16", "Reset Profil"), PTRNC_("16", "Reset Profil"), "16", 1, 1,
     true},
    {PTRNCC_("16", "22", "Takt"), PTRNC_("16", "Takt Profil"), PTRNC_("16", "Takt Profil"), "16", 1, 1, true},
};
const EingangDef PrEV{"EV%d",
                      PTRNCC_("16", "20", "Eingangsvariable %d"),
                      PTRNCC_("16", "20", "Eingangsvariable %d"),
                      "20",
                      2,
                      1,
                      false};

const EingangDef& PrDef(int32_t index)
{
    return index == PrF::EFgA ? PrEFgA : index < PrF::EV1 ? PrDigital[index - PrF::Start] : PrEV;
}

r700EinVar PrEingang(ZocoAccess* funk, int32_t index)
{
    using r700FunkRahmen::NeueEinVar;
    if (index == PrF::EFgA)
        return NeueEinVar(funk, index, PrEFgA, Wert("EFgA", 0, Einheit(1), {-2732, 20000}, S32));
    return NeueEinVar(funk, index, PrDef(index), r700WertEgal(),
                      index >= PrF::EV1 ? index - PrF::EV1 + 1 : 0);
}

const AusgangDef PrAusgaenge[PrF::AnzAusgaenge] = {
    {"Soll", PTRNCCC_("16", "20", "22", "Sollwert"), PTRNCCC_("16", "20", "22", "Sollwert"),
     r700AusVarTyp::KeinAusgang, true},
    {"Stufe", PTRNC_("16", "aktuelle Stufe"), PTRNC_("16", "aktuelle Stufe"), r700AusVarTyp::KeinAusgang,
     true},
    {"Stat", PTRNC_("16", "Status Profil"), PTRNC_("16", "Status Profil"), r700AusVarTyp::Schaltend, true},
    {"Zaehl", PTRNC_("16", "Restlaufzeit"), PTRNC_("16", "Restlaufzeit"), r700AusVarTyp::KeinAusgang, false},
};

// The two constant bytes behind the step sources.
const uint8_t PrKonstant[2] = {1, 0};

} // namespace

// ------------------------------------------------------------ construction

r700FunkProfil::r700FunkProfil(bool pinsNow)
    : r700FunkBlock([](ZocoAccess* self, size_t i) { return PrEingang(self, int32_t(i) + 1); },
                    [](ZocoAccess* self, size_t i) {
                        return r700FunkRahmen::NeueAusVar(self, int32_t(i), PrAusgaenge[i]);
                    },
                    Typ),
      m_Quelle(r700FunkRahmen::Reihe<AnzStufenMax>(
          [](size_t i) { return r700WertProfilQuelle(wxString::Format("QSt%d", int(i) + 1), 0, U8); })),
      m_Stufe(r700FunkRahmen::Reihe<AnzStufenMax>([](size_t i) {
          return Wert(wxString::Format("St%d", int(i) + 1), 0, Einheit(1), {-2732, 20000}, S32);
      }))
{
    if (pinsNow)
        SetPins();
    m_FGr.SetMask(FktGrMaske());
}

r700FunkProfil::r700FunkProfil(const r700FunkProfil& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Quelle(src.m_Quelle), m_Stufe(src.m_Stufe), m_Anz(src.m_Anz),
      m_IntTakt(src.m_IntTakt), m_FGr(src.m_FGr), m_Zykl(src.m_Zykl)
{
    SetPins();
}

const WertEnumMask& r700FunkProfil::FktGrMaske()
{
    // No time, energy, pulse, angle, colour-temperature, illuminance or
    // room-sensor quantities.
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35,
                                    13, 14, 15, 16, 17, 18, 19, 20, 39, 21, 24, 25, 33,
                                    26, 38, 28, 29, 40, 41, 42, 43, 44, 45, 49};
    return maske;
}

r700FunkGlieder r700FunkProfil::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkProfil&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_FGr, &f.m_Anz, &f.m_IntTakt, &f.m_Zykl};
    for (size_t i = 0; i < AnzStufenMax; ++i) {
        g.werte.push_back(&f.m_Quelle[i]);
        g.werte.push_back(&f.m_Stufe[i]);
    }
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev));
    g.satz.insert(g.satz.end(), {Feld(f.m_Anz), Feld(f.m_Zykl), Feld(f.m_FGr), Feld(f.m_IntTakt)});
    for (Wert& stufe : f.m_Stufe)
        g.satz.push_back(Feld(stufe));
    for (r700WertProfilQuelle& quelle : f.m_Quelle)
        g.satz.push_back(Feld(quelle));
    g.satz.insert(g.satz.end(), {r700FunkRahmen::Fest(PrKonstant, 2), Feld(f.m_Av[Stat])});
    return g;
}

void r700FunkProfil::SetFktGr(const r700WertFktGr& fktGr)
{
    r700FunkRahmen::KopiereWert(m_FGr, fktGr);
    const Einheit eh = r700GetFktGrEinh(m_FGr);
    const WertRange range = r700GetFktGrRange(m_FGr);
    GetEingang(EFgA).GetWert().SetEhRange(eh, range);
    for (Wert& stufe : m_Stufe)
        stufe.SetEhRange(eh, range);
}

// ------------------------------------------------------------- variables

void r700FunkProfil::SetPins()
{
    using r700FunkRahmen::PinVon;
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop;
    for (int32_t i = 1; i < AnzEingaenge; ++i)
        fip.push_back(PinVon(i, PrDef(i), i >= EV1 ? i - EV1 + 1 : 0));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(PinVon(i, PrAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

r700SimButtonListe r700FunkProfil::GetSimButtons() const
{
    r700SimButtonListe liste;
    AddSimButton(liste,
                 std::make_shared<r700SimWertButtonToggle>(ZOTr("Profil starten"), ZOTr("Profil stoppen")));
    return liste;
}

// ------------------------------------------------------------------ image

void r700FunkProfil::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The quantity first: the set values are read in its range.
    const char* at = start + r700FunkRahmen::GliedOffset(glieder, m_FGr);
    m_FGr.LiesEeprom(ctx, at);
    SetFktGr(m_FGr);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FGr});
}

// ----------------------------------------------------------- project file

void r700FunkProfil::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The quantity stands first, so that the steps are read in its unit.
    r700FunkRahmen::LoadErst(in, m_FGr);
    SetFktGr(m_FGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
}

// ----------------------------------------------------------- documentation

void r700FunkProfil::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FGr.GetText());
    doku.AddValue(0, ZOTr("Zyklisch"), m_Zykl.GetText());
    doku.AddValue(0, ZOTr("Interner Takt"), m_IntTakt.GetTextZahlEh());
    const r700EinVar& efga = GetEingang(EFgA);
    if (!efga.IsBenutzt())
        doku.AddValue(0, ZOTr("Sollwert (Freigabe = Aus)"), efga.GetWert().GetTextZahlEh());
    doku.AddHeading(0, ZOTr("Stufen"), true);
    const int32_t anz = m_Anz.GetWert();
    doku.AddValue(1, ZOTr("Anzahl Stufen"), wxString::Format("%d", anz));
    for (int32_t i = 0; i < anz && i < AnzStufenMax; ++i) {
        doku.AddValue(1, ZOTr("Stufe") + wxString::Format(" %d", i + 1), m_Quelle[size_t(i)].GetText());
        if (m_Quelle[size_t(i)].GetWert() == QuelleBenutzerdef)
            doku.AddValue(2, ZOTr("Wert"), m_Stufe[size_t(i)].GetTextZahlEh());
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkProfil::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkProfil, r700DlgProfil, &r700DlgProfil::SetFunk,
                                        &r700DlgProfil::GetFunk>(*this, 340);
}
