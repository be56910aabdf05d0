// The shading block: members, pins, image record by data-format version
// with the maximum shading height and the slat sizes of older images,
// project element with those of older files, copies and documentation.
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkBeschattung, r700Funktion);
template class r700FunkBlock<r700FunkBeschattung, r700FunkSatz<39, 103, 8, 18>, r700FunkVariablen<6, 6>>;

const char* const r700WertSchaltbBeschattung::Labels[4] = {PTRNC_("16", "Öffnen"), PTRNC_("16", "Schließen"),
                                                           PTR_("Unverändert"),
                                                           PTRNC_("16", "Waagrecht stellen")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using BsF = r700FunkBeschattung;

// Inputs 1 to 5; the enable input "Fg" is the base's.
const EingangDef BsEingaenge[BsF::AnzEingaenge - 1] = {
    {"FgAuto", PTR_("Freigabe Autobetrieb"), PTRC_("16", "Freigabe Autobetr."), "16", 1, 2, true},
    {"Oef", PTRNC_("16", "Öffnen"), PTRNC_("16", "Öffnen"), "16", 1, 1, true},
    {"Schl", PTRNC_("16", "Schließen"), PTRNC_("16", "Schließen"), "16", 1, 1, true},
    {"WaSt", PTRNC_("16", "Waagrecht stellen"), PTRNC_("16", "Waagrecht stellen"), "16", 1, 1, true},
    {"MaxBH", PTR_("Max. Beschattungshöhe"), PTRC_("20", "Max. Besch.höhe"), "20", 2, 3, false},
};

Wert BsVorlage(int32_t index)
{
    switch (index) {
    case BsF::FgAuto:
        return WertAusEin("FgAuto", 1, S32);
    case BsF::MaxBH:
        return Wert("MaxBH", 1000, Einheit(8), {0, 1000}, S32);
    default:
        return r700WertEgal();
    }
}

const AusgangDef BsAusgaenge[BsF::AnzAusgaenge] = {
    {"SollpA", PTR_("Sollposition Autobetrieb"), PTRCC_("16", "20", "Sollpos. Autobetr."),
     r700AusVarTyp::KeinAusgang, true},
    {"StatA", PTR_("Status Autobetrieb"), PTRC_("16", "Status Autobetr."), r700AusVarTyp::KeinAusgang, true},
    {"imBB", PTR_("Im Beschattungsbereich"), PTRC_("16", "Im Besch.bereich"), r700AusVarTyp::KeinAusgang,
     true},
    {"IntvZZ", PTR_("Intervallzeitzähler"), PTRC_("16", "Intervallzeitz."), r700AusVarTyp::KeinAusgang, true},
    {"SollpJ", PTR_("Sollposition Jalousie"), PTRC_("16", "Sollpos. Jalousie"), r700AusVarTyp::KeinAusgang,
     false},
    {"SollpL", PTR_("Sollposition Lamelle"), PTRC_("16", "Sollpos. Lamelle"), r700AusVarTyp::KeinAusgang,
     false},
};

// The record's reserved bytes, written as zeros.
const uint8_t BsNullen[8] = {};

} // namespace

// ------------------------------------------------------------ construction

r700FunkBeschattung::r700FunkBeschattung(bool pinsNow)
    : r700FunkBlock(BsEingaenge, BsVorlage, BsAusgaenge, Typ)
{
    if (pinsNow)
        SetPins();
}

r700FunkBeschattung::r700FunkBeschattung(const r700FunkBeschattung& src, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_Lam(src.m_Lam), m_LBr(src.m_LBr), m_LAb(src.m_LAb),
      m_LWb(src.m_LWb), m_NgO(src.m_NgO), m_HiR(src.m_HiR), m_RDE(src.m_RDE), m_RDA(src.m_RDA),
      m_KoSH(src.m_KoSH), m_MinSH(src.m_MinSH), m_MaxSH(src.m_MaxSH), m_Intzt(src.m_Intzt),
      m_AltMaxBH(src.m_AltMaxBH), m_FGAus(src.m_FGAus), m_FGAAus(src.m_FGAAus), m_WBBEnde(src.m_WBBEnde),
      m_WMaxSH(src.m_WMaxSH)
{
    SetPins();
}

r700FunkGlieder r700FunkBeschattung::Glieder() const
{
    using r700FunkRahmen::Feld;
    using r700FunkRahmen::Fest;
    auto& f = const_cast<r700FunkBeschattung&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_Lam,   &f.m_LBr,    &f.m_LAb,     &f.m_LWb,   &f.m_NgO,   &f.m_HiR,
               &f.m_RDE,   &f.m_RDA,    &f.m_KoSH,    &f.m_MinSH, &f.m_MaxSH, &f.m_Intzt,
               &f.m_FGAus, &f.m_FGAAus, &f.m_WBBEnde, &f.m_WMaxSH};
    g.alt = {&f.m_AltMaxBH};
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev, ev->GetIndex() == MaxBH ? VersionMaxBH : 0));
    g.satz.insert(g.satz.end(),
                  {Fest(BsNullen, 1), Feld(f.m_Lam), Feld(f.m_HiR), Feld(f.m_RDE), Feld(f.m_RDA),
                   Feld(f.m_MaxSH), Feld(f.m_KoSH), Feld(f.m_LBr), Feld(f.m_LAb), Feld(f.m_Intzt),
                   Fest(BsNullen, 8), Feld(f.m_WBBEnde), Feld(f.m_FGAus), Feld(f.m_MinSH), Feld(f.m_WMaxSH),
                   r700FunkRahmen::Bis(Feld(f.m_AltMaxBH), VersionMaxBH), Feld(f.m_FGAAus),
                   Feld(f.m_LWb, VersionLWb), Feld(f.m_NgO, VersionNgO)});
    return g;
}

void r700FunkBeschattung::LamellenInZehntelMm()
{
    r700FunkRahmen::Verzehnfache({&m_LBr, &m_LAb});
}

// ------------------------------------------------------------- variables

void r700FunkBeschattung::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop;
    for (int32_t i = 1; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, BsEingaenge[i - 1]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, BsAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

// ------------------------------------------------------------------ image

void r700FunkBeschattung::LiesSatz(DatEeprom& ctx, const char*, const char*& pos)
{
    const int32_t version = ctx.GetDataFormatVersion();
    r700FunkRahmen::LiesSatzGeprueft(ctx, *this, Glieder().satz, pos,
                                     {{&m_RDE, &m_RDA, false, &m_RDA, "Fenstereinstellungen",
                                       "Diff. Ein nicht kleiner oder gleich Diff. Aus"}});
    if (version < VersionZehntelMm)
        LamellenInZehntelMm();
    if (version < VersionMaxBH)
        GetEingang(MaxBH).GetWert() = m_AltMaxBH.GetWert();
}

// ----------------------------------------------------------- project file

void r700FunkBeschattung::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadGlieder(in, Glieder());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 2))) {
        GetEingang(MaxBH).GetWert() = m_AltMaxBH.GetWert();
        GetEingang(MaxBH).SetShowPin(false);
    }
    if (!(version >= d2aVersion(1, 0, 13)))
        LamellenInZehntelMm();
    if (!(version >= d2aVersion(1, 0, 8))) {
        m_Av[4].SetShowPin(false);
        m_Av[5].SetShowPin(false);
    }
}

// ----------------------------------------------------------- documentation

void r700FunkBeschattung::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    const auto zeile = [&doku](const char* label, const Wert& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetTextZahlEh());
    };
    const auto wahl = [&doku](const char* label, const WertEnum& wert) {
        doku.AddValue(1, ZOTr(label), wert.GetText());
    };
    doku.AddHeading(0, ZOTr("Allgemein"), true);
    wahl(PTR_("Lamellen"), m_Lam);
    if (m_Lam.GetWert() == 1) {
        zeile(PTR_("Breite"), m_LBr);
        zeile(PTR_("Abstand"), m_LAb);
        zeile(PTR_("Lamellen waagrecht bei"), m_LWb);
        zeile(PTR_("Neigung Oberschiene"), m_NgO);
    }
    doku.AddHeading(0, ZOTr("Fenstereinstellungen"), true);
    zeile(PTR_("Himmelsrichtung"), m_HiR);
    zeile("Diff. Ein", m_RDE);
    zeile("Diff. Aus", m_RDA);
    zeile(PTR_("Korrektur Sonnenhöhe"), m_KoSH);
    zeile(PTR_("Minimale Sonnenhöhe"), m_MinSH);
    zeile(PTR_("Maximale Sonnenhöhe"), m_MaxSH);
    doku.AddHeading(0, ZOTr("Beschattungseinstellungen"), true);
    zeile("Intervallzeit", m_Intzt);
    if (!GetEingang(MaxBH).IsBenutzt())
        zeile(PTR_("Max. Beschattungshöhe"), GetEingang(MaxBH).GetWert());
    doku.AddHeading(0, ZOTr("Schaltbedingungen"), true);
    wahl("wenn Freigabe = Aus", m_FGAus);
    wahl("wenn Freigabe Autobetrieb = Aus", m_FGAAus);
    wahl(PTR_("wenn Beschattungsbereich Ende"), m_WBBEnde);
    wahl(PTR_("wenn max. Sonnenhöhe"), m_WMaxSH);
}

// ------------------------------------------------------------------- edit

bool r700FunkBeschattung::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkBeschattung, r700DlgBeschattung,
                                        &r700DlgBeschattung::FunkToDlg, &r700DlgBeschattung::DlgToFunk>(*this,
                                                                                                        320);
}
