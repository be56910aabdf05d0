// The calendar block: members, pins, image record by data-format version
// with the quantity read first, project element with its set-value groups,
// time and date windows, copies and documentation.
#include "Rgl700/FunkKalender/FunkKalender.h"
#include "Rgl700/functions/FunkBlockImpl.h"

#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <vector>

// Holds the calendar block's data and carries it through the image, the project file, copies and
// the documentation. Glieder lists the members with their record order, and reading, loading,
// assigning and the variables' text work from that list. The set values depend on the chosen
// quantity, so both LiesSatz and LadeGlieder read the quantity first and run SetFktGr before the
// rest. The pin tables at the top feed both the construction of the variables and SetPins, which
// keeps their names and indices in agreement.
wxIMPLEMENT_DYNAMIC_CLASS(r700FunkKalender, r700Funktion);
template class r700FunkBlock<r700FunkKalender, r700FunkSatz<25, 304, 8, 18>, r700FunkVariablen<5, 8>>;

namespace
{

using r700FunkRahmen::AusgangDef;
using r700FunkRahmen::EingangDef;
using KalF = r700FunkKalender;

// Inputs 1 to 4; the enable input "Fg" is the base's.
const EingangDef KalEingaenge[KalF::AnzEingaenge - 1] = {
    {"VhZU", PTR_("Vorhaltezeit Urlaub"), PTRC_("20", "Vorhaltez. Urlaub"), "20", 2, 3, false},
    {"VhZP", PTR_("Vorhaltezeit Party"), PTRC_("20", "Vorhaltez. Party"), "20", 2, 3, false},
    {"VhZF", PTR_("Vorhaltezeit Feiertag"), PTRC_("20", "Vorhaltez. Feiertag"), "20", 2, 3, false},
    {"VhZS", PTR_("Vorhaltezeit Standby"), PTRC_("20", "Vorhaltez. Standby"), "20", 2, 3, false},
};

// Outputs 0 to 4; "Sw1" to "Sw3" by one numbered entry.
const AusgangDef KalAusgaenge[5] = {
    {"Urlb", PTRNC_("16", "Status Urlaub"), PTRNC_("16", "Status Urlaub"), r700AusVarTyp::Schaltend, true},
    {"Prty", PTRNC_("16", "Status Party"), PTRNC_("16", "Status Party"), r700AusVarTyp::Schaltend, true},
    {"Ft", PTRNC_("16", "Status Feiertag"), PTRNC_("16", "Status Feiertag"), r700AusVarTyp::Schaltend, true},
    {"Stby", PTRNC_("16", "Status Standby"), PTRNC_("16", "Status Standby"), r700AusVarTyp::Schaltend, true},
    {"Betr", PTRNC_("16", "Betriebsart"), PTRNC_("16", "Betriebsart"), r700AusVarTyp::KeinAusgang, true},
};
const AusgangDef KalSollwert{"Sw%d", PTRNC_("16", "Sollwert %d"), PTRNC_("16", "Sollwert %d"),
                             r700AusVarTyp::KeinAusgang, true};

r700AusVar KalAusgang(ZocoAccess* funk, int32_t index)
{
    // Indices from 5 on are set values numbered from 1: index 5 gives 5 - 4 = 1 and so "Sw1",
    // index 7 gives "Sw3".
    return index < 5 ? r700FunkRahmen::NeueAusVar(funk, index, KalAusgaenge[index])
                     : r700FunkRahmen::NeueAusVar(funk, index, KalSollwert, index - 4);
}

// The 40 quantities of the set values, in the order the dialog lists them.
const WertEnumMask& KalFktGrMaske()
{
    // Built on the first call and shared by later ones, so it does not depend on the order in
    // which other files initialise their statics.
    static const WertEnumMask maske{0,  1,  2,  3,  4,  5,  36, 51, 6,  7,  8,  34, 35, 13,
                                    14, 15, 16, 17, 18, 19, 20, 39, 21, 24, 25, 33, 26, 38,
                                    28, 29, 30, 31, 40, 41, 42, 43, 44, 45, 49, 50};
    return maske;
}

} // namespace

// ------------------------------------------------------------ construction

r700FunkKalender::r700FunkKalender(bool pinsNow)
    : r700FunkBlock(
          [](ZocoAccess* self, size_t i) {
              // The callback counts from 0, but input 0 is the enable input: i = 0 takes the first
              // table entry and makes input 1, "VhZU". The variable and its value share the key as
              // name.
              const EingangDef& def = KalEingaenge[i];
              return r700FunkRahmen::NeueEinVar(self, int32_t(i) + 1, def,
                                                Wert(def.key, 0, Einheit(5), {0, 10079}, S32));
          },
          [](ZocoAccess* self, size_t i) { return KalAusgang(self, int32_t(i)); }, Typ)
{
    if (pinsNow)
        SetPins();
    // Limits the quantity to those in the mask.
    m_FktGr.SetMask(KalFktGrMaske());
}

r700FunkKalender::r700FunkKalender(const r700FunkKalender& src, d2aCloneOptions options, d2aRefMap* refs)
    : r700FunkBlock(src, options, refs), m_FktGr(src.m_FktGr), m_Sw(src.m_Sw), m_ZfFt(src.m_ZfFt),
      m_DF(src.m_DF)
{
    // The values come from the source, while the pins are set up anew for this copy.
    SetPins();
}

r700FunkGlieder r700FunkKalender::Glieder() const
{
    using r700FunkRahmen::Feld;
    using r700FunkRahmen::Inhalt;
    // The list holds writable pointers because reading and loading fill the members through it.
    // ZuText and the source side of AssignFunk get the same pointers from a const block and must
    // not write through them.
    auto& f = const_cast<r700FunkKalender&>(*this);
    r700FunkGlieder g;
    VariablenIn(g);
    g.werte = {&f.m_FktGr};
    for (r700KalenderSollwerte& sw : f.m_Sw)
        g.wa.push_back(&sw);
    g.wa.insert(g.wa.end(), {&f.m_ZfFt, &f.m_DF});
    // The order of the pushes into satz is the order of the fields in the record. The lead-time
    // inputs carry VersionVorhalt and the enable input 0, so the place of the fields behind them
    // can depend on the data-format version.
    for (r700EinVar* ev : g.ev)
        g.satz.push_back(Feld(*ev, ev->GetIndex() > 0 ? VersionVorhalt : 0));
    g.satz.push_back(Feld(f.m_FktGr));
    for (r700KalenderSollwerte& sw : f.m_Sw)
        g.satz.push_back(Inhalt(sw, r700KalenderSollwerte::EepromSize));
    g.satz.insert(g.satz.end(), {Inhalt(f.m_ZfFt, r700KalenderZeitfenster::EepromSize),
                                 Inhalt(f.m_DF, r700KalenderDatumsFenster::EepromSize)});
    // Outputs 0 to 3, the switching states, have a field in the record. Output 4 and the set-value
    // outputs are KeinAusgang and get none.
    for (size_t i = 0; i < 4; ++i)
        g.satz.push_back(Feld(f.m_Av[i]));
    return g;
}

// Gives the set values of all groups the unit and range of the new quantity. The argument may be
// m_FktGr itself, as it is after reading and loading: unit and range are taken from the member
// once it is assigned.
void r700FunkKalender::SetFktGr(const r700WertFktGr& fktGr)
{
    m_FktGr = fktGr;
    const Einheit eh = r700GetFktGrEinh(m_FktGr);
    const WertRange range = r700GetFktGrRange(m_FktGr);
    for (r700KalenderSollwerte& gruppe : m_Sw)
        for (int n = 0; n < r700KalenderSollwerte::AnzSWMax; ++n)
            gruppe[n].SetEhRange(eh, range);
}

// ------------------------------------------------------------- variables

void r700FunkKalender::SetPins()
{
    std::vector<r700FunkRahmen::PinText> fip = {{0, PTRNC_("16", "Freigabe Funktion"), "16"}}, fop;
    // Input i has its text in table entry i - 1, since the enable input at 0 is already in the
    // list.
    for (int32_t i = 1; i < AnzEingaenge; ++i)
        fip.push_back(r700FunkRahmen::PinVon(i, KalEingaenge[i - 1]));
    for (int32_t i = 0; i < AnzAusgaenge; ++i)
        fop.push_back(i < 5 ? r700FunkRahmen::PinVon(i, KalAusgaenge[i])
                            : r700FunkRahmen::PinVon(i, KalSollwert, i - 4));
    r700FunkRahmen::SetPins(*this, fip, fop);
}

void r700FunkKalender::AssignFunk(const r700Funktion& src)
{
    // A source of another class yields null, and this block then stays entirely unchanged.
    const auto* quelle = r700FunkRahmen::GleicheKlasse<r700FunkKalender>(*this, src);
    if (!quelle)
        return;
    r700Funktion::AssignFunk(src);
    r700FunkRahmen::AssignGlieder(Glieder(), quelle->Glieder());
    m_Sw = quelle->m_Sw;
    m_ZfFt = quelle->m_ZfFt;
    m_DF = quelle->m_DF;
    // Comes last, when values and variables have their new state.
    Relayout();
}

// ------------------------------------------------------------------ image

void r700FunkKalender::LiesSatz(DatEeprom& ctx, const char* start, const char*& pos)
{
    const r700FunkGlieder glieder = Glieder();
    // The quantity first: the set values after it are read in its range.
    const char* at = start + r700FunkRahmen::GliedOffset(glieder, m_FktGr, ctx.GetDataFormatVersion());
    // This read uses a cursor of its own, so pos still stands where the pass over the whole record
    // begins. LiesGlieder is told that m_FktGr has been dealt with.
    m_FktGr.LiesEeprom(ctx, at);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LiesGlieder(ctx, glieder, pos, {&m_FktGr});
}

// ----------------------------------------------------------- project file

void r700FunkKalender::LadeGlieder(d2aIOHandlerXmlSerIn& in)
{
    // The quantity stands first, so that the set values are read in its
    // unit.
    r700FunkRahmen::LoadErst(in, m_FktGr);
    SetFktGr(m_FktGr);
    r700FunkRahmen::LoadGlieder(in, Glieder(), Vorab());
    // Files older than 1.0.8 get all input pins hidden, the enable input's too, whatever the
    // elements set before. A file of 1.0.7 is affected, one of 1.0.8 keeps what it loaded. This
    // has to follow LoadGlieder.
    if (!(ZoProjektDatei::GetDateiVersion(in) >= d2aVersion(1, 0, 8)))
        for (r700EinVar& ev : m_EV)
            ev.SetShowPin(false);
}

// ----------------------------------------------------------- documentation

void r700FunkKalender::ZuText(DokuTextFile& doku) const
{
    r700FunkRahmen::ZuTextVariablen(doku, Glieder());
    doku.AddValue(0, ZOTr("Funktionsgröße"), m_FktGr.GetText());
    doku.AddHeading(0, ZOTr("Nicht aktiv"), true);
    m_Sw[SwNA].ZuText(doku, 1);
    // Writes a state's heading and its lead time. The time is left out when the input is in use,
    // because the entered value does not apply then.
    const auto zustand = [&doku, this](const char* titel, int32_t eingang) {
        doku.AddHeading(0, ZOTr(titel), true);
        if (!GetEingang(eingang).IsBenutzt())
            doku.AddValue(1, ZOTr("Vorhaltezeit"), GetEingang(eingang).GetWert().GetTextZahlEh());
    };
    zustand(PTR_("Party"), VhZP);
    m_Sw[SwPrty].ZuText(doku, 1);
    zustand(PTRNC_("22", "Urlaub"), VhZU);
    m_Sw[SwUrlb].ZuText(doku, 1);
    zustand(PTR_("Standby"), VhZS);
    m_Sw[SwStby].ZuText(doku, 1);
    // The holiday state has two groups of set values, one for inside and one for outside the time
    // windows, hence the extra heading level. The states appear in the same order as in the
    // dialog.
    zustand(PTR_("Feiertag"), VhZF);
    doku.AddHeading(1, ZOTr("Innerhalb der Zeitfenster"), false);
    m_Sw[SwFtEin].ZuText(doku, 2);
    doku.AddHeading(1, ZOTr("Außerhalb der Zeitfenster"), false);
    m_Sw[SwFtAus].ZuText(doku, 2);
    m_ZfFt.ZuText(doku);
    m_DF.ZuText(doku);
}

// ------------------------------------------------------------------- edit

bool r700FunkKalender::DoStartEdit(std::uint16_t, std::uint16_t)
{
    // The frame gets the dialog class and its two transfer functions, one for each direction
    // between block and dialog.
    return r700FunkDlgRahmen::StartEdit<r700FunkKalender, r700DlgKalender, &r700DlgKalender::FunkToDlg,
                                        &r700DlgKalender::DlgToFunk>(*this, 410);
}
