// The PID control block: members, pins with their heading rows, image
// record by data-format version, project element with the P, I and D of
// older files, copies and documentation.
#include "Rgl700/FunkPID/FunkPID.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(r700FunkPID, r700Funktion);
template class r700FunkBlock<r700FunkPID, r700FunkSatz<8, 196, 6, 26>, r700FunkVariablen<16, 6>>;

const char* const r700WertPIDModusReg::Labels[3] = {PTRNC_("Pin", "Aus"), PTRNC_("Pin", "Normal"),
                                                    PTRNC_("Pin", "Invers")};
const char* const r700WertPIDEreignisBed::Labels[2] = {PTR_("Ist > Schwelle"), PTR_("Ist < Schwelle")};

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;

// Inputs 1 to 15; the enable input "Fg" is the base's.
const EingangDef PidEingaenge[r700FunkPID::AnzEingaenge - 1] = {
    {"ATemp", PTR_("Istwert Absolutwertregelung"), PTRNC_("20", "Istwert"), "20", 2, 1, true},
    {"ASoll", PTR_("Sollwert Absolutwertregelung"), PTRNCCC_("16", "20", "22", "Sollwert"), "20", 2, 3, true},
    {"DTPlus", PTR_("Istwert(+) Differenzregelung"), PTRC_("20", "Istwert (+)"), "20", 2, 1, true},
    {"DTMinus", PTR_("Istwert(-) Differenzregelung"), PTRC_("20", "Istwert (-)"), "20", 2, 1, true},
    {"DSoll", PTR_("Sollwert Differenzregelung"), PTRNCCC_("16", "20", "22", "Sollwert"), "20", 2, 3, true},
    {"EAktT", PTR_("Aktivierungswert Ereignisregelung"), PTRC_("20", "Aktivierungswert"), "20", 2, 1, true},
    {"ESchw", PTR_("Aktivierungsschwelle Ereignisregelung"), PTRC_("20", "Aktivierungsschw."), "20", 2, 3,
     true},
    {"ERegT", PTR_("Istwert Ereignisregelung"), PTRNC_("20", "Istwert"), "20", 2, 1, true},
    {"ESoll", PTR_("Sollwert Ereignisregelung"), PTRNCCC_("16", "20", "22", "Sollwert"), "20", 2, 3, true},
    {"P", PTRNC_("20", "Proportionalteil"), PTRNC_("20", "Proportionalteil"), "20", 2, 3, false},
    {"I", PTRNC_("20", "Integralteil"), PTRNC_("20", "Integralteil"), "20", 2, 3, false},
    {"D", PTRNC_("20", "Differentialteil"), PTRNC_("20", "Differentialteil"), "20", 2, 3, false},
    {"StMax", PTR_("Stellgröße Maximum"), PTRNCC_("20", "22", "Maximum"), "20", 2, 3, false},
    {"StMin", PTR_("Stellgröße Minimum"), PTRNCC_("20", "22", "Minimum"), "20", 2, 3, false},
    {"StStart", PTR_("Stellgröße Start"), PTRNCC_("16", "22", "Start"), "16", 2, 1, false},
};

Wert PidVorlage(int32_t index)
{
    const char* key = PidEingaenge[index - 1].key;
    switch (index) {
    case r700FunkPID::ASoll:
        return Wert(key, 500, Einheit(1), {-2732, 20000}, S32);
    case r700FunkPID::DSoll:
        return Wert(key, 80, Einheit(7), {-2000, 2000}, S32);
    case r700FunkPID::ESchw:
        return Wert(key, 600, Einheit(1), {-2732, 20000}, S32);
    case r700FunkPID::ESoll:
        return Wert(key, 900, Einheit(1), {-2732, 20000}, S32);
    case r700FunkPID::P:
        return Wert(key, 100, Einheit(58), {0, 10000}, S32);
    case r700FunkPID::I:
    case r700FunkPID::D:
        return Wert(key, 0, Einheit(58), {0, 10000}, S32);
    case r700FunkPID::StMax:
        return Wert(key, 100, Einheit(0), {0, 1000}, S32);
    case r700FunkPID::StMin:
        return Wert(key, 0, Einheit(0), {0, 1000}, S32);
    default:
        return r700WertEgal();
    }
}

const AusgangDef PidAusgaenge[r700FunkPID::AnzAusgaenge] = {
    {"StGr", PTRNCC_("16", "20", "Stellgröße"), PTRNCC_("16", "20", "Stellgröße"), r700AusVarTyp::Modulierend,
     true},
    {"RegD", PTR_("Regeldifferenz"), PTRC_("16", "Regeldiff."), r700AusVarTyp::KeinAusgang, true},
    {"Aakt", PTR_("Absolutwertregelung aktiv"), PTRNC_("16", "Absolutwertreg."), r700AusVarTyp::KeinAusgang,
     false},
    {"Dakt", PTR_("Differenzregelung aktiv"), PTRNC_("16", "Differenzreg."), r700AusVarTyp::KeinAusgang,
     false},
    {"Eakt", PTR_("Ereignisregelung aktiv"), PTRNC_("16", "Ereignisreg."), r700AusVarTyp::KeinAusgang, false},
    {"StGr0", PTR_("Stellgröße > 0"), PTRC_("16", "Stellgr. > 0"), r700AusVarTyp::Schaltend, false},
};

// The input groups under their heading rows: heading text, first and last
// input.
struct PidGruppe {
    const char* titel;
    int32_t von;
    int32_t bis;
};
const PidGruppe PidGruppen[] = {
    {PTRNC_("20", "Absolutwertregelung"), r700FunkPID::ATemp, r700FunkPID::ASoll},
    {PTRNC_("20", "Differenzregelung"), r700FunkPID::DTPlus, r700FunkPID::DSoll},
    {PTRNC_("20", "Ereignisregelung"), r700FunkPID::EAktT, r700FunkPID::ESoll},
    {PTRNC_("20", "Regelparameter"), r700FunkPID::P, r700FunkPID::D},
    {PTRNCC_("16", "20", "Stellgröße"), r700FunkPID::StMax, r700FunkPID::StStart},
};

// The 35 quantities the block controls, in the order the dialog lists them.
const WertEnumMask& PidFktGrMaske()
{
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 15, 16, 17, 18, 19,
                                    20, 39, 21, 24, 25, 33, 26, 38, 28, 29, 40, 41, 42, 43, 44, 45, 49};
    return maske;
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkPID::r700FunkPID(bool pinsNow) : r700FunkBlock(PidEingaenge, PidVorlage, PidAusgaenge, Typ)
{
    if (pinsNow)
        SetPins();
    m_FktGr.SetMask(PidFktGrMaske());
}

r700FunkPID::r700FunkPID(const r700FunkPID& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_FktGr(src.m_FktGr), m_Zykl(src.m_Zykl), m_IRst(src.m_IRst),
      m_AMod(src.m_AMod), m_DMod(src.m_DMod), m_EMod(src.m_EMod), m_EBed(src.m_EBed),
      m_ESchwDE(src.m_ESchwDE), m_ESchwDA(src.m_ESchwDA), m_Alt(src.m_Alt)
{
    SetPins();
}

r700FunkGlieder r700FunkPID::Glieder() const
{
    using r700FunkRahmen::Feld;
    auto& f = const_cast<r700FunkPID&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_FktGr, &f.m_Zykl, &f.m_IRst,    &f.m_AMod,   &f.m_DMod,
               &f.m_EMod,  &f.m_EBed, &f.m_ESchwDE, &f.m_ESchwDA};
    g.alt = {&f.m_Alt[0], &f.m_Alt[1], &f.m_Alt[2]};
    for (r700EinVar* ev : g.ev) {
        const int32_t index = ev->GetIndex();
        g.satz.push_back(Feld(*ev, index >= P && index <= D ? VersionPID
                                   : index == StStart       ? VersionStart
                                                            : 0));
    }
    g.satz.insert(g.satz.end(), {Feld(f.m_AMod), Feld(f.m_DMod), Feld(f.m_EMod), Feld(f.m_EBed)});
    for (Wert& alt : f.m_Alt)
        g.satz.push_back(r700FunkRahmen::Bis(Feld(alt), VersionPID));
    g.satz.insert(g.satz.end(),
                  {Feld(f.m_FktGr), Feld(f.m_ESchwDE), Feld(f.m_ESchwDA), Feld(f.m_Zykl, VersionStart),
                   Feld(f.m_IRst, VersionStart), Feld(f.m_Av[0]), Feld(f.m_Av[5], VersionPID)});
    return g;
}

void r700FunkPID::SetFktGr(const r700WertFktGr& fktGr)
{
    m_FktGr = fktGr;
    const Einheit eh = r700GetFktGrEinh(m_FktGr), offsetEh = r700GetFktGrOffsetEinh(m_FktGr);
    const WertRange range = r700GetFktGrRange(m_FktGr), offset = r700GetFktGrOffsetRange(m_FktGr);
    GetEingang(ASoll).GetWert().SetEhRange(eh, range);
    GetEingang(DSoll).GetWert().SetEhRange(offsetEh, offset);
    GetEingang(ESchw).GetWert().SetEhRange(eh, range);
    m_ESchwDE.SetEhRange(offsetEh, offset);
    m_ESchwDA.SetEhRange(offsetEh, offset);
    GetEingang(ESoll).GetWert().SetEhRange(eh, range);
}

// ------------------------------------------------------------- variables

void r700FunkPID::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop;
    for (const PidGruppe& gruppe : PidGruppen) {
        fip.push_back({-1, gruppe.titel, "20", 0, "---"});
        for (int32_t i = gruppe.von; i <= gruppe.bis; ++i)
            fip.push_back(r700FunkRahmen::PinVon(i, PidEingaenge[i - 1]));
    }
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(r700FunkRahmen::PinVon(i, PidAusgaenge[i]));
    r700FunkRahmen::SetPins(*this, fip, fop);
    UpdatePinHeadings();
    Relayout();
}

void r700FunkPID::UpdatePinHeadings()
{
    // A heading row stands before the pins of its group.
    size_t rang = 1;
    for (const PidGruppe& gruppe : PidGruppen) {
        if (rang >= m_FipDatas.size())
            return;
        bool zeigen = false;
        for (int32_t i = gruppe.von; i <= gruppe.bis; ++i)
            zeigen = zeigen || GetEingang(i).IsShowPin();
        m_FipDatas[rang].m_Show = zeigen;
        rang += size_t(gruppe.bis - gruppe.von) + 2;
    }
}

void r700FunkPID::AssignFunk(const r700Funktion& src)
{
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkPID>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    UpdatePinHeadings();
    Relayout();
}

// ------------------------------------------------------------------ image

void r700FunkPID::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const int32_t version = ctx.GetDataFormatVersion();
    const r700FunkGlieder glieder = Glieder();
    // The quantity first: the set values after it are read in its ranges.
    const char* at = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr, version);
    m_FktGr.LiesEeprom(ctx, at);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr});
    // Older images hold P, I and D as parameters of their own.
    if (version < VersionPID)
        for (int32_t i = 0; i < 3; ++i)
            GetEingang(P + i).GetWert() = m_Alt[size_t(i)].GetWert();
    if (m_ESchwDE.GetWert() < m_ESchwDA.GetWert())
        r700FunkRahmen::MeldeGruppe(ctx, start + r700FunkRahmen::GliedOffset(glieder, m_ESchwDA, version),
                                    *this, ZOTr("Aktivierungsschwelle Ereignisregelung"),
                                    ZOTr("Diff. Ein nicht größer oder gleich Diff. Aus"));
}

// ----------------------------------------------------------- project file

void r700FunkPID::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    r700FunkRahmen::LoadErst(in, m_FktGr);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    const d2aVersion version = ZoProjektDatei::GetDateiVersion(in);
    if (!(version >= d2aVersion(1, 0, 3))) {
        for (int32_t i = 0; i < 3; ++i) {
            GetEingang(P + i).GetWert() = m_Alt[size_t(i)].GetWert();
            GetEingang(P + i).SetShowPin(false);
        }
        m_Av[5].SetShowPin(false);
    }
    if (!(version >= d2aVersion(1, 0, 5)))
        GetEingang(StStart).SetShowPin(false);
    UpdatePinHeadings();
}

// ----------------------------------------------------------- documentation

void r700FunkPID::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    doku.AddValue(0, ZOTr("Zykluszeit"), m_Zykl.GetTextZahlEh());
    if (!GetEingang(StStart).IsBenutzt())
        doku.AddValue(0, ZOTr("Integralzähler zurücksetzen"), m_IRst.GetText());
    const auto eigener = [&doku, this](int32_t index, const char* label) {
        if (!GetEingang(index).IsBenutzt())
            doku.AddValue(1, ZOTr(label), GetEingang(index).GetWert().GetTextZahlEh());
    };
    doku.AddHeading(0, ZOTr("Absolutwertregelung"), true);
    doku.AddValue(1, ZOTr("Modus"), m_AMod.GetText());
    eigener(ASoll, PTR_("Sollwert Abs."));
    doku.AddHeading(0, ZOTr("Differenzregelung"), true);
    doku.AddValue(1, ZOTr("Modus"), m_DMod.GetText());
    eigener(DSoll, PTR_("Sollwert Diff."));
    doku.AddHeading(0, ZOTr("Ereignisregelung"), true);
    doku.AddValue(1, ZOTr("Modus"), m_EMod.GetText());
    doku.AddValue(1, ZOTr("Bedingung"), m_EBed.GetText());
    eigener(ESchw, PTR_("Akt. Schwelle"));
    doku.AddValue(1, ZOTr("Diff. Ein"), m_ESchwDE.GetTextZahlEh());
    doku.AddValue(1, ZOTr("Diff. Aus"), m_ESchwDA.GetTextZahlEh());
    eigener(ESoll, PTR_("Sollwert Ereignis"));
    const auto ungespeist = [this](std::initializer_list<int32_t> eingaenge) {
        return std::any_of(eingaenge.begin(), eingaenge.end(),
                           [this](int32_t i) { return !GetEingang(i).IsBenutzt(); });
    };
    if (ungespeist({P, I, D})) {
        doku.AddHeading(0, ZOTr("Regelparameter"), true);
        eigener(P, PTRNC_("20", "Proportionalteil"));
        eigener(I, PTRNC_("20", "Integralteil"));
        eigener(D, PTRNC_("20", "Differentialteil"));
    }
    if (ungespeist({StMax, StMin})) {
        doku.AddHeading(0, ZOTr("Stellgröße"), true);
        eigener(StMax, PTRNCC_("20", "22", "Maximum"));
        eigener(StMin, PTRNCC_("20", "22", "Minimum"));
    }
}

// ------------------------------------------------------------------- edit

bool r700FunkPID::DoStartEdit(std::uint16_t, std::uint16_t)
{
    return r700FunkDlgRahmen::StartEdit<r700FunkPID, r700DlgPID, &r700DlgPID::FunkToDlg,
                                        &r700DlgPID::DlgToFunk>(*this, 350);
}
