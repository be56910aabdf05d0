// The solar-priority block: its members and tables on the base with
// participating functions, the entries with their priorities in the
// record and the project file, drawing, documentation and dialog.
#include "Rgl500/FunkSolVor.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataBetFunkBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOComboBox.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>

// Builds the solar-priority block, in which each participating function carries a priority of its
// own. Fixed members go through the record and project tables, while the priorities, interleaved
// with the entries in the record, are written by SchreibEigene and read one by one in NachEintrag.
// In the dialog the box of participating functions and the ranking box are linked to each other,
// and the number of functions limits the priority step that can be chosen. LoadFunktion fills the
// dialog from a block, TakeOverFunktion carries the edits back.
wxIMPLEMENT_DYNAMIC_CLASS(r500FunkSolVor, r500FunkBetRahmen);

r500FunkSolVor::r500FunkSolVor(bool mitPins)
    : r500FunkBetBlock(Typ, 8, "BetF", 2, AnzBet, 2),
      m_Str(this, 1, "Str", wxGetTranslation("Solarstrahlung"), r500EinVarTyp::Analog, false,
            r500BenTyp::Unbenutzt, r500Rahmen::Egal()),
      m_Schw("Schw", 20, 7, 13, 0, 90), m_Lauf("Lauf", 20, 5, 7, 0, 120), m_Wart("Wart", 5, 5, 7, 0, 20),
      m_Vorr("Vorr", 1, 5, 0, 1, AnzBet),
      m_Spuel(this, 1, r500AusVarTyp::Schalt16, "Spuel",
              wxGetTranslation(wxString::FromUTF8(PTRNC_("16", "Spülvorgang"))))
{
    // Priority 0 means off, which is why the range starts at 0 and SetNullIstAus is set. The
    // priorities and m_Vorr are marked as changeable because their ranges are later fitted to the
    // number of entries by SetTyp.
    for (size_t i = 0; i < m_Prio.size(); ++i) {
        m_Prio[i] = r500Wert(wxString::Format("Prio%d", int(i)), 0, 5, 0, 0, AnzBet);
        m_Prio[i].SetVeraenderlich(true);
        m_Prio[i].SetNullIstAus(true);
    }
    m_Vorr.SetVeraenderlich(true);
    BaueTabellen();
    if (mitPins)
        SetPins();
}

r500FunkSolVor::r500FunkSolVor(const r500FunkSolVor& src, d2aCloneOptions options, d2aRefMap* refs)
    : r500FunkBetBlock(src, options, refs), m_Str(src.m_Str, this, nullptr), m_Prio(src.m_Prio),
      m_Schw(src.m_Schw), m_Lauf(src.m_Lauf), m_Wart(src.m_Wart), m_Vorr(src.m_Vorr),
      m_Spuel(src.m_Spuel, this)
{
    BaueTabellen();
}

// Called by both constructors, as the tables point at the members of this very object. The
// priorities are missing from m_Satz because each one lies behind its entry, not at a fixed place
// among the other fields.
void r500FunkSolVor::BaueTabellen()
{
    using namespace r500Rahmen;
    m_Satz = {Feld(0x00, m_Anzahl), Feld(0x01, m_Schw),  Feld(0x02, m_Lauf), Feld(0x03, m_Wart),
              Feld(0x04, m_Vorr),   Feld(0x05, m_Spuel), Feld(0x07, m_Fg),   Feld(0x09, m_Str)};
    m_XmlVor = {Xml(m_Anzahl), Xml(m_Schw),  Xml(m_Lauf), Xml(m_Wart),
                Xml(m_Vorr),   Xml(m_Spuel), Xml(m_Fg),   Xml(m_Str)};
    // This list is filled by push_back, so whatever the base class copied from another block has
    // to go first. The other two tables are replaced as a whole.
    m_XmlNach.clear();
    for (r500Wert& prio : m_Prio)
        m_XmlNach.push_back(Xml(prio));
}

// A source of another type passes on just what the base class can take, and the members here keep
// their values. The tables need no rebuilding, since the members stay at their addresses. A new
// member has to be added here as well as in the copy constructor.
void r500FunkSolVor::Assign(const r500Funktion& src)
{
    if (&src == this)
        return;
    r500FunkBetRahmen::Assign(src);
    const auto* s = dynamic_cast<const r500FunkSolVor*>(&src);
    if (!s)
        return;
    m_Str = s->m_Str;
    m_Prio = s->m_Prio;
    m_Schw = s->m_Schw;
    m_Lauf = s->m_Lauf;
    m_Wart = s->m_Wart;
    m_Vorr = s->m_Vorr;
    m_Spuel = s->m_Spuel;
}

// Copies as far as both lists reach: a shorter list leaves the remaining priorities unchanged, and
// surplus values are ignored.
void r500FunkSolVor::SetPrios(const std::vector<r500Wert>& prios)
{
    for (size_t i = 0; i < m_Prio.size() && i < prios.size(); ++i)
        m_Prio[i] = prios[i];
}

r500EinVar* r500FunkSolVor::GetEV(int n)
{
    return n == 0 ? &m_Fg : n == 1 ? &m_Str : nullptr;
}

// Outputs are numbered from 1. Number 0 raises an assertion and, like any other unknown number,
// yields a null pointer.
r500AusVar* r500FunkSolVor::GetAV(int n)
{
    if (n == 0)
        wxFAIL_COND_MSG("idx", "r500FunkSolVor::GetAV");
    return n == 1 ? &m_Spuel : nullptr;
}

// The fixed part is 11 bytes, with m_Str at 0x09 and 0x0A as its end. Each entry in use adds two
// bytes, itself and its priority, so three entries give 11 + 6 = 17.
bool r500FunkSolVor::GetRam(int& a, int& b) const
{
    a += 9;
    b += 11 + 2 * m_Anzahl.GetWert();
    return true;
}

// All AnzBet priorities are written, including those of entries not in use. For i = 3 the byte
// lies at BetStart + 7, behind the entry at BetStart + 6.
void r500FunkSolVor::SchreibEigene(char* start) const
{
    // Each entry's priority in the byte after it.
    for (int i = 0; i < AnzBet; ++i)
        start[BetStart + 2 * i + 1] = char(m_Prio[size_t(i)].GetWert());
}

void r500FunkSolVor::NachEintrag(DatEeprom& ctx, const char* start, int i)
{
    // A priority ranks among the entries in use.
    r500Wert& prio = m_Prio[size_t(i)];
    // The range is narrowed just for the read: with four entries in use it is 0 to 4, so a stored
    // 6 lies outside it. This relies on m_Anzahl having been read before the entries. Afterwards
    // the full range returns, so that a later increase in entries isn't held to the old count.
    prio.SetTyp(5, 0, 0, m_Anzahl.GetWert());
    const char* p = start + BetStart + 2 * i + 1;
    prio.LiesEeprom(ctx, p);
    prio.SetTyp(5, 0, 0, AnzBet);
}

void r500FunkSolVor::SetPins()
{
    static const std::vector<r500PinZeile> pins = {
        {true, 0, 0, "Fg", PTRNC_("16", "Freigabe Funktion"), "16", 0},
        {true, 1, 1, "Str", PTRNCC_("20", "22", "Solarstrahlung"), "20", 0},
        {false, 1, 0, "Spuel", PTRNC_("16", "Spülvorgang"), "16", 2}};
    r500Rahmen::SetzePins(*this, pins);
}

// Entry 7, for example, falls in the second column and third row: x = 275 + 2400 = 2675, y = 900 +
// 300 * (3 + 2) = 2400.
wxPoint r500FunkSolVor::BetNamenOrt(int i) const
{
    // Two columns of five in the rows below the pins.
    return wxPoint(275 + 2400 * (i / 5), 900 + 300 * (3 + i % 5));
}

void r500FunkSolVor::ZuText(DokuTextFile& doku) const
{
    doku.AddHeading(0, wxGetTranslation("Eingangsvariable"), true);
    doku.SetAlign(true, true);
    m_Fg.ZuText(doku);
    m_Str.ZuText(doku);
    doku.SetAlign(false, false);
    doku.AddHeading(1, wxGetTranslation(wxString::FromUTF8(PTR_("Beteil. Funktionen / Priorität"))), true);
    const std::vector<wxString> namen = BetNamenInUse();
    size_t breite = 0;
    for (const wxString& name : namen)
        breite = std::max(breite, name.length());
    // Name and priority are matched by index, so BetNamenInUse has to deliver the names in the
    // order of the entries. The inner Format builds the pattern for the outer one: a longest name
    // of 12 characters gives "%-12s", which lines up the colons.
    for (size_t i = 0; i < namen.size(); ++i) {
        const r500Wert& prio = m_Prio[i];
        const wxString rang =
            prio.GetWert() ? wxString::Format("%d", int(prio.GetWert())) : wxGetTranslation("Aus");
        doku.AddText(2, wxString::Format(wxString::Format("%%-%ds", int(breite)), namen[i]) + " : " + rang);
    }
    doku.AddHeading(0, wxGetTranslation("Ausgangsvariable"), true);
    doku.AddHeading(1, wxGetTranslation(wxString::FromUTF8(PTRNC_("16", "Spülvorgang"))), true);
    doku.AddValue(2, wxGetTranslation("Ausgang"), m_Spuel.GetAusgText());
    doku.AddHeading(0, wxGetTranslation("Nachrangzeitglied"), true);
    doku.AddValue(1, wxGetTranslation("Ab Vorrangstufe"), m_Vorr.GetText());
    // The threshold applies to the radiation input and is documented only when that input has a
    // source; UpdateStates ties the dialog row to the same condition.
    if (m_Str.HatQuelle())
        doku.AddValue(1, wxGetTranslation("Schwellw."), m_Schw.GetText());
    doku.AddValue(1, wxGetTranslation("Laufzeit"), m_Lauf.GetText());
    doku.AddValue(1, wxGetTranslation("Wartezeit"), m_Wart.GetText());
}

// ---------------------------------------------------------------- dialog

wxIMPLEMENT_DYNAMIC_CLASS(r500DlgSolVor, r500DlgFunktion);

r500DlgSolVor::r500DlgSolVor(wxWindow* parent) : r500DlgFunktion(parent)
{
    r500DlgSolVor::CreateControls();
}

void r500DlgSolVor::CreateControls()
{
    const d2aSmrtPtr<r500FunkSolVor> block = new r500FunkSolVor(false);
    r500FunkSolVor& v = *block;
    const int b = FromDIP(5);

    wxBoxSizer* eing = GetSeitenSizer(SeiteEingaenge);
    auto* evGrid = new wxGridSizer(2);
    eing->Add(evGrid, 0, wxALIGN_CENTER_HORIZONTAL);
    NeueEinVarBox(0, evGrid, v.GetFreigabe());
    NeueEinVarBox(1, evGrid, v.GetStr());
    m_BetFunkBox = new r500BetFunkBox(GetPanel(SeiteEingaenge));
    eing->Add(m_BetFunkBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);

    wxPanel* panel = GetPanel(SeiteParameter);
    wxBoxSizer* par = GetSeitenSizer(SeiteParameter);
    m_RangBox = new r500BetFunkRangBox(panel);
    par->Add(m_RangBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    auto* nach = new wxStaticBoxSizer(wxVERTICAL, panel, wxGetTranslation("Nachrangzeitglied"));
    par->Add(nach, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    nach->Add(grid, 1, wxEXPAND);
    // The rows start without a value and receive value and range from the block in LoadFunktion.
    const auto zeile = [panel, grid, b](const char* text, int breite) {
        auto* z = new r500WertJitBox(panel, wxID_ANY, wxGetTranslation(wxString::FromUTF8(text)) + PTR_(":"),
                                     breite, wxString());
        grid->Add(z, 0, wxEXPAND | wxALL, b);
        return z;
    };
    const int dauer = ZOTextWidth(ZOTW_ZEIT);
    m_Vorr = zeile("Ab Vorrangstufe", ZOTextWidth(ZOTextWidthIndexForDigits(2)));
    m_Lauf = zeile("Laufzeit", dauer);
    m_Schw = zeile("Schwellwert", ZOTextWidth(ZOTW_STRAHLUNG));
    m_Wart = zeile("Wartezeit", dauer);

    m_Spuel = new r500AusSchaltBox(GetPanel(SeiteAusgaenge), v.GetSpuel(),
                                   wxGetTranslation(wxString::FromUTF8(PTRNC_("16", "Spülvorgang"))));
    GetSeitenSizer(SeiteAusgaenge)->Add(m_Spuel, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, b);
}

void r500DlgSolVor::UpdateStates()
{
    const r500EinVarBox* box = GetEinVarBox(1);
    if (m_Schw)
        m_Schw->Enable(box && box->GetKopie() && box->GetKopie()->HatQuelle());
}

// Fits the range of the priority step to the number of participating functions. If the count falls
// from 6 to 3 while step 5 is chosen, the range becomes 1 to 3 and the step 3. A count of 0 is
// treated as 1, since a range from 1 to 0 would be empty. The early return covers calls made
// before the controls exist.
void r500DlgSolVor::BetFunkAnzUpdate()
{
    if (!m_Vorr || !m_BetFunkBox)
        return;
    const uint8_t n = std::max<uint8_t>(m_BetFunkBox->GetAnzahl(), 1);
    r500Wert vorr(m_Vorr->GetKopie());
    const uint8_t stufe = std::min(m_Vorr->GetAuswahlWert(), n);
    vorr.SetTyp(5, 0, 1, n);
    vorr.SetWertImBereich(stufe);
    m_Vorr->SetWert(vorr);
}

bool r500DlgSolVor::LoadFunktion(r500FunkSolVor& funk)
{
    bool ok = SetFunktion(&funk);
    ok = ok && GetEinVarBox(0)->SetEinVar(funk.GetFreigabe());
    ok = ok && GetEinVarBox(1)->SetEinVar(funk.GetStr());
    // Both boxes are set up and linked in both directions before ranks or entries go in. The
    // window's size hints follow the setup, so that they reflect the finished boxes.
    m_BetFunkBox->Init(this, funk.GetTyp(), r500FunkSolVor::AnzBet);
    m_RangBox->Init(r500FunkSolVor::AnzBet, m_BetFunkBox);
    m_BetFunkBox->SetRangBox(m_RangBox);
    if (wxSizer* sizer = GetSizer())
        sizer->SetSizeHints(this);
    // m_Vorr gets its value before the entries are set below, because BetFunkAnzUpdate starts from
    // the step it finds in that row. Once ok is false, the remaining rows are not loaded.
    for (auto [zeile, wert] : {std::pair{m_Vorr, &funk.GetVorr()}, std::pair{m_Lauf, &funk.GetLauf()},
                               std::pair{m_Schw, &funk.GetSchw()}, std::pair{m_Wart, &funk.GetWart()}})
        ok = ok && zeile->SetWert(*wert);
    m_Spuel->SetAusVar(funk.GetSpuel());
    m_RangBox->SetRang(funk.GetPrios());
    m_BetFunkBox->SetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    UpdateStates();
    return ok;
}

// Writes straight into funk, so a false result can leave it partly updated: the participating
// functions and priorities are taken over even if an input failed before them.
bool r500DlgSolVor::TakeOverFunktion(r500FunkSolVor& funk)
{
    bool ok = r500DlgFunktion::TakeOverFunktion(&funk);
    ok = ok && GetEinVarBox(0)->GetEinVar(funk.GetFreigabe());
    ok = ok && GetEinVarBox(1)->GetEinVar(funk.GetStr());
    m_BetFunkBox->GetBetFunks(funk.GetAnzahl(), funk.GetBetFunks());
    // The ranking box works on a copy of the list that already has the block's values and ranges;
    // SetPrios then puts the result back.
    std::vector<r500Wert> prios = funk.GetPrios();
    m_RangBox->GetRang(prios);
    funk.SetPrios(prios);
    for (auto [zeile, wert] : {std::pair{m_Vorr, &funk.GetVorr()}, std::pair{m_Lauf, &funk.GetLauf()},
                               std::pair{m_Schw, &funk.GetSchw()}, std::pair{m_Wart, &funk.GetWart()}})
        ok = ok && zeile->GetWert(*wert);
    return ok;
}
