// The synchronisation block: the window fields' ranges by the time mode on
// every path that sets the mode, the windows in use read from the record,
// documentation and dialog.
#include "Rgl500/FunkSync.h"

#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// Builds the synchronisation block, whose time windows consist of four fields each, two for the
// beginning and two for the end. What the fields mean and which range they have depends on the
// time mode, so SetZeitModus is the one place that sets the ranges; constructor, record, project
// file and dialog all go through it. On loading, the mode therefore has to be known before the
// window fields are read. The number of windows limits what is read, documented and enabled, but
// all windows are written.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkSync, r500FunkRahmen);

namespace
{

// The position of a text is the number of its mode, so this order has to agree with the mode
// constants and with the range table below.
const char* const r500SyncModusTexte[] = {PTRNC_("30", "Stunde"), PTRNC_("30", "Tag"), PTRNC_("30", "Monat"),
                                          PTRNC_("30", "Jahr")};
const char* const r500SyncEinmaligTexte[] = {PTR_("Zyklisch"), PTR_("Einmalig")};
// The index is the field's place in the window: 0 and 1 form the beginning, 2 and 3 the end. The
// window number from 0 is put in for %d, which gives ZE1_0 for the first field of the first
// window.
const char* const r500SyncFeldKeys[r500FunkSync::FelderProFenster] = {"ZE1_%d", "ZE2_%d", "ZA1_%d", "ZA2_%d"};

wxString r500SyncTr(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

// The ranges of a window's first and second field in a mode.
struct r500SyncBereich {
    uint8_t min1, max1, min2, max2;
};

bool r500SyncBereichVon(int modus, r500SyncBereich& bereich)
{
    // One row per mode in the order hour, day, month, year. In the year mode, for example, the
    // first field is a day from 1 to 31 and the second a month from 1 to 12. The hour mode doesn't
    // use the first field and the month mode not the second, but both still get a range.
    static const r500SyncBereich bereiche[] = {
        {0, 31, 0, 59}, {0, 23, 0, 59}, {1, 31, 0, 59}, {1, 31, 1, 12}};
    if (modus < 0 || modus > 3)
        return false;
    bereich = bereiche[modus];
    return true;
}

} // namespace

// A function-local static is created on first use, so the labels are ready for the constructor
// below, even for objects built during program start.
const r500Labels& r500WertSyncModus::Labels()
{
    static const r500Labels labels{r500SyncModusTexte, 4};
    return labels;
}

r500WertSyncModus::r500WertSyncModus(const wxString& name, uint8_t wert) : r500WertEnum(name, wert, Labels())
{
}

const r500Labels& r500WertSyncEinmalig::Labels()
{
    static const r500Labels labels{r500SyncEinmaligTexte, 2};
    return labels;
}

r500WertSyncEinmalig::r500WertSyncEinmalig(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, Labels())
{
}

r500FunkSync::r500FunkSync(bool mitPins)
    : r500FunkRahmen(Typ, 4), m_Mod("Mod"), m_Einm("Einm"), m_Anz("Anz", 1, 5, 0, 1, AnzFenster),
      m_Stat(this, 1, r500AusVarTyp::Schalt16, "Stat", r500SyncTr(PTRNC_("16", "Status Sync"))),
      m_Somm(this, 2, r500AusVarTyp::KeinAusgang, "Somm", r500SyncTr(PTRNCC_("16", "30", "Sommerzeit"))),
      m_Start(this, 3, r500AusVarTyp::KeinAusgang, PTRNCC_("16", "22", "Start"),
              r500SyncTr(PTRNCC_("16", "30", "Reglerstart")))
{
    for (int n = 0; n < AnzFenster; ++n)
        for (int f = 0; f < FelderProFenster; ++f) {
            r500Wert& feld = GetFeld(n, f);
            // The range of 0 to 255 lasts only until SetZeitModus below. The fields have to be
            // named and marked as changeable first, because that call gives each of them a new
            // range.
            feld = r500Wert(wxString::Format(r500SyncFeldKeys[f], n), 0, 5, 0, 0, 255);
            feld.SetVeraenderlich(true);
        }
    SetZeitModus(m_Mod, true);
    BaueGlieder();
    if (mitPins)
        SetPins();
}

r500FunkSync::r500FunkSync(const r500FunkSync& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkRahmen(src, options, refs), m_Mod(src.m_Mod), m_Einm(src.m_Einm), m_Anz(src.m_Anz),
      m_Fenster(src.m_Fenster), m_Stat(src.m_Stat, this), m_Somm(src.m_Somm, this), m_Start(src.m_Start, this)
{
    BaueGlieder();
}

d2aObject* r500FunkSync::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new r500FunkSync(*this, options, refs);
}

// Called by both constructors so that the tables lead to this object's own members. The window
// fields are appended to lists that have just been assigned anew, so they can't appear twice.
void r500FunkSync::BaueGlieder()
{
    using namespace r500Rahmen;
    r500FunkGlieder& g = m_Glieder;
    g.ev = {&m_Fg};
    g.werte = {&m_Mod, &m_Einm, &m_Anz};
    g.av = {&m_Stat, &m_Somm, &m_Start};
    // The mode comes first: the windows in use are read in its ranges.
    g.satz = {Vorab(Bits(0x00, m_Anz, 0, 2)),
              Vorab(Bits(0x00, m_Einm, 3, 3)),
              Vorab(Bits(0x00, m_Mod, 4, 7)),
              Feld(0x01, m_Stat),
              Feld(0x03, m_Fg),
              Eigen(FensterStart, AnzFenster * FelderProFenster)};
    // The mode has to stay ahead of the window fields, since NachXmlWert sets their ranges as soon
    // as it has been loaded.
    g.xml = {Xml(m_Anz), Xml(m_Einm), Xml(m_Mod), Xml(m_Stat), Xml(m_Fg)};
    for (r500Wert& feld : m_Fenster) {
        g.werte.push_back(&feld);
        g.xml.push_back(Xml(feld));
    }
    PruefeTabellen();
}

// Sets the mode and fits the ranges of all window fields to it. With reset the fields also get a
// starting value; without it their values are left for the caller to load. An unknown mode raises
// an assertion and leaves ranges and values as they were, although m_Mod has already been set.
void r500FunkSync::SetZeitModus(const r500Wert& modus, bool reset)
{
    m_Mod.SetWert(modus.GetWert());
    r500SyncBereich bereich{};
    if (!r500SyncBereichVon(m_Mod.GetWert(), bereich)) {
        wxFAIL_MSG("Assert failure");
        return;
    }
    // The first two fields of window 0 get their ranges from the table and then serve as patterns:
    // fields with an even index follow ze1, those with an odd index ze2. The condition in the loop
    // skips the two patterns themselves.
    r500Wert& ze1 = GetFeld(0, 0);
    r500Wert& ze2 = GetFeld(0, 1);
    ze1.SetTyp(5, 0, bereich.min1, bereich.max1);
    ze2.SetTyp(5, 0, bereich.min2, bereich.max2);
    for (int n = 0; n < AnzFenster; ++n)
        for (int f = 0; f < FelderProFenster; ++f)
            if (n > 0 || f > 1)
                GetFeld(n, f).SetTyp(f % 2 == 0 ? ze1 : ze2);
    if (!reset)
        return;
    // Day and month begin at 1, so 0 would be out of range in the month and year modes.
    const uint8_t start = m_Mod.GetWert() <= r500WertSyncModus::Tag ? 0 : 1;
    for (r500Wert& feld : m_Fenster)
        feld.SetWertImBereich(start);
}

// Runs once count, one-time setting and mode are known and before the windows are read. There is
// no reset, as the values come from the record.
void r500FunkSync::NachVorab()
{
    SetZeitModus(m_Mod, false);
}

void r500FunkSync::NachLesen(DatEeprom& ctx, const char* start)
{
    // Only the windows in use; the others keep their values.
    const char* pos = start + FensterStart;
    // LiesEeprom moves pos on, so the fields follow one another without a gap: with two windows,
    // eight bytes are read. The second condition keeps the loop inside m_Fenster whatever the
    // count says.
    for (int i = 0; i < m_Anz.GetWert() * FelderProFenster && i < int(m_Fenster.size()); ++i)
        m_Fenster[size_t(i)].LiesEeprom(ctx, pos);
}

// The address tells the mode from the other values, so the ranges are set exactly when the mode
// has arrived.
void r500FunkSync::NachXmlWert(const r500Wert& wert)
{
    if (&wert == &m_Mod)
        SetZeitModus(m_Mod, false);
}

// The base class moves pos on, so the start is remembered to find the window bytes. They are
// written through a separate pointer, which leaves pos where the base class put it. Windows not in
// use are written too, though NachLesen skips them.
void r500FunkSync::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    r500FunkRahmen::SchreibEeprom(pos);
    char* p = start + FensterStart;
    for (const r500Wert& feld : m_Fenster)
        feld.SchreibEeprom(p);
}

const std::vector<r500PinZeile>& r500FunkSync::PinTabelle() const
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {false, 2, 0, "Somm", PTRNCC_("16", "30", "Sommerzeit"), "16", 1},
        {false, 3, 1, PTRNCC_("16", "22", "Start"), PTRNCC_("16", "30", "Reglerstart"), "16", 1},
        {false, 1, 2, "Stat", PTRNC_("16", "Status Sync"), "16", 2}};
    return pins;
}

// Five fixed bytes, the shared one and two for each of m_Stat and m_Fg, plus four per window in
// use: two windows give 13.
bool r500FunkSync::GetRam(int& a, int& b) const
{
    a += 1;
    b += 5 + FelderProFenster * m_Anz.GetWert();
    return true;
}

// Expects f to be 0 for the beginning or 2 for the end and reads the field after it as well. The
// const_cast is needed because GetFeld isn't const; nothing is changed through it.
wxString r500FunkSync::Zeitpunkt(int n, int f) const
{
    const int a = const_cast<r500FunkSync*>(this)->GetFeld(n, f).GetWert();
    const int b = const_cast<r500FunkSync*>(this)->GetFeld(n, f + 1).GetWert();
    switch (m_Mod.GetWert()) {
    case r500WertSyncModus::Stunde:
        return wxString::Format(r500SyncTr(PTR_("Minute %02d")), b);
    case r500WertSyncModus::Tag:
        return wxString::Format(r500SyncTr(PTR_("%02d:%02d Uhr")), a, b);
    case r500WertSyncModus::Monat:
        return wxString::Format(r500SyncTr(PTR_("%02d. Tag")), a);
    case r500WertSyncModus::Jahr:
        // wxDateTime counts months from 0, hence b - 1: the fields 5 and 3 give the fifth of
        // March. A month outside 1 to 12 is shown as an empty text instead of being passed on to
        // wxDateTime.
        return wxString::Format(
            r500SyncTr(PTR_("%02d. %s")), a,
            b >= 1 && b <= 12 ? wxDateTime::GetMonthName(wxDateTime::Month(b - 1), wxDateTime::Name_Abbr)
                              : wxString());
    default:
        wxFAIL_MSG("Assert failure");
        return wxString();
    }
}

void r500FunkSync::ZuTextParameter(DokuTextFile& doku) const
{
    doku.AddValue(0, r500SyncTr("Modus"), m_Mod.GetText() + " - " + m_Einm.GetText());
    for (int n = 0; n < m_Anz.GetWert() && n < AnzFenster; ++n)
        doku.AddValue(1, wxString::Format(r500SyncTr("ZF%d"), n + 1),
                      Zeitpunkt(n, 0) + " - " + Zeitpunkt(n, 2));
}

std::unique_ptr<r500DlgRahmen> r500FunkSync::NeuerDialog(wxWindow* parent) const
{
    return std::make_unique<r500DlgSync>(parent);
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgSync, r500DlgFunktion);

r500DlgSync::r500DlgSync(wxWindow* parent) : r500DlgRahmen(parent)
{
    r500DlgSync::CreateControls();
}

void r500DlgSync::CreateControls()
{
    const d2aSmrtPtr<r500FunkSync> block = new r500FunkSync(false);
    r500FunkSync& v = *block;
    NeueEinVarZeile(0, GetSeitenSizer(SeiteEingaenge), v, 0);

    const int b = FromDIP(5);
    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    auto* gruppe = new wxBoxSizer(wxVERTICAL);
    par->Add(gruppe, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    const int breite = ZOTextWidth(ZOTextWidthIndexForLetters(8));
    m_Mod = NeueJitZeile(gruppe, v, v.GetMod(), IdModus, r500SyncTr("Modus") + PTR_(":"), breite);
    NeueJitZeile(gruppe, v, v.GetEinm(), wxID_ANY, wxString(), breite);
    m_Anz =
        NeueJitZeile(gruppe, v, v.GetAnz(), IdAnz, r500SyncTr(PTR_("Anzahl Fenster")) + PTR_(":"), breite);

    auto* box = NeueGruppe(par, r500SyncTr(PTRNC_("16", "Zeitfenster")), 0, wxALIGN_CENTER_HORIZONTAL);
    // Five columns: two fields for the beginning, a dash, two for the end. Heading and window rows
    // both insert the dash before the third cell; without it, the cells after it would shift by
    // one column.
    auto* grid = new wxFlexGridSizer(5, b, b);
    box->Add(grid, 0, wxALL, b);
    const auto strich = [panel, grid] {
        grid->Add(new wxStaticText(panel, wxID_ANY, PTR_("-")), 0, wxALIGN_CENTER);
    };
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            strich();
        m_Kopf[size_t(i)] = new wxStaticText(panel, wxID_ANY, "WWWW");
        grid->Add(m_Kopf[size_t(i)], 0, wxALIGN_CENTER);
    }
    const int feld = ZOTextWidth(ZOTextWidthIndexForLetters(4));
    for (int n = 0; n < r500FunkSync::AnzFenster; ++n)
        for (int f = 0; f < r500FunkSync::FelderProFenster; ++f) {
            if (f == 2)
                strich();
            m_Felder[size_t(r500FunkSync::FelderProFenster * n + f)] =
                NeueJitZeile(grid, v, v.GetFeld(n, f), wxID_ANY, wxString(), feld);
        }

    // Only output 1 gets a row here, as the other two are declared as KeinAusgang.
    NeueSchaltZeile(GetSeitenSizer(SeiteAusgaenge), v, 1, r500SyncTr(PTRNC_("16", "Status Sync")));
    Bind(wxEVT_COMBOBOX, &r500DlgSync::OnModus, this, IdModus);
    Bind(wxEVT_COMBOBOX, &r500DlgSync::OnAnz, this, IdAnz);
}

// Sets headings and enabled rows from the current selection in the dialog, not from a block. With
// the month mode and two windows, the day fields of the first two windows are enabled and
// everything else is disabled.
void r500DlgSync::UpdateStates()
{
    if (!m_Mod || !m_Anz)
        return;
    const int anz = m_Anz->GetAuswahlWert();
    const int modus = m_Mod->GetAuswahlWert();
    const bool tagMonat = modus == r500WertSyncModus::Monat || modus == r500WertSyncModus::Jahr;
    for (int i = 0; i < 4; ++i)
        m_Kopf[size_t(i)]->SetLabel(
            r500SyncTr(i % 2 == 0 ? (tagMonat ? PTRNC_("30", "Tag") : PTRNC_("30", "Stunde"))
                                  : (tagMonat ? PTRNC_("30", "Monat") : PTRNC_("30", "Minute"))));
    for (int n = 0; n < r500FunkSync::AnzFenster; ++n)
        for (int f = 0; f < r500FunkSync::FelderProFenster; ++f) {
            // Matches Zeitpunkt, which shows just the minute in the hour mode and just the day in
            // the month mode.
            const bool genutzt =
                f % 2 == 0 ? modus != r500WertSyncModus::Stunde : modus != r500WertSyncModus::Monat;
            GetFeldZeile(n, f)->Enable(n < anz && genutzt);
        }
    // The new headings can differ in width, so the panel has to be laid out again.
    GetPanel(SeiteParameter)->Layout();
}

void r500DlgSync::OnModus(wxCommandEvent& event)
{
    // A new mode starts every window anew.
    const d2aSmrtPtr<r500FunkSync> block = new r500FunkSync(false);
    for (int n = 0; n < r500FunkSync::AnzFenster; ++n)
        for (int f = 0; f < r500FunkSync::FelderProFenster; ++f)
            GetFeldZeile(n, f)->GetWert(block->GetFeld(n, f));
    r500Wert modus(block->GetMod());
    modus.SetWert(m_Mod->GetAuswahlWert());
    block->SetZeitModus(modus, true);
    for (int n = 0; n < r500FunkSync::AnzFenster; ++n)
        for (int f = 0; f < r500FunkSync::FelderProFenster; ++f)
            GetFeldZeile(n, f)->SetWert(block->GetFeld(n, f));
    UpdateStates();
    event.Skip();
}

// The count changes only which rows are enabled. Their values stay, so a window switched off and
// on again shows its former times.
void r500DlgSync::OnAnz(wxCommandEvent& event)
{
    UpdateStates();
    event.Skip();
}
