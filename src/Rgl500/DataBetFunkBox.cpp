/*
 * Lets the user pick the functions that take part in a block and rank them, in two linked boxes.
 * The first box offers the controller's functions of the matching types and turns the picked rows
 * into function ids; the second shows the picked names as labels beside the rank choices. Init has
 * to run before values are set, because it fixes the number of rows and, in the first box, fills
 * the choice lists. After that, changes of count or selection go one way, from the first box to
 * the rank box, through SetAnzahl and SetText.
 */
#include "Rgl500/DataBetFunkBox.h"

#include "Rgl500/DataFunktionDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"

#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace
{

constexpr const char* r500BetFunkLeer = "-------";

// The block types a block of typ may name.
std::vector<int> r500BetFunkTypen(int typ)
{
    // No type appears in its own list, so a block is never offered itself. An unexpected typ gives
    // an empty list, and the rows then offer just the dashes.
    switch (typ) {
    case 7:
    case 16:
        return {6};
    case 13:
        return {1};
    case 23:
        return {2, 3};
    default:
        wxFAIL_MSG("Assert failure");
        return {};
    }
}

} // namespace

// ---------------------------------------------------------------- participating functions

r500BetFunkBox::r500BetFunkBox(wxWindow* parent)
    : wxStaticBoxSizer(wxVERTICAL, parent, wxGetTranslation("Beteiligte Funktionen")),
      m_ZeilenIds(MaxZeilen, -1)
{
    wxWindow* box = GetStaticBox();
    const int g = parent->FromDIP(5);
    m_Anzahl = new r500WertJitBox(box, r500DlgFunktion::IdBetFunkAnzahl,
                                  wxGetTranslation("Anzahl") + PTR_(":"), ZOStdBreiten::Zahl2(), wxString());
    Add(m_Anzahl, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, g);
    m_Grid = new wxFlexGridSizer(2, g, 2 * g);
    Add(m_Grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, g);
    // The rows are created once for the largest case and merely shown or hidden by Init. They
    // share this box as the provider of their texts.
    for (int i = 0; i < MaxZeilen; ++i) {
        auto* zeile = new ZOJitComboBox(box, r500DlgFunktion::IdBetFunk + i, ZOStdBreiten::Auswahl10(), wxString());
        zeile->SetProvider(this);
        zeile->Hide();
        m_Zeilen.push_back(zeile);
    }
}

int r500BetFunkBox::GridZeile(int j, int rows)
{
    // The sizer fills line by line, but with two columns the rows should read downwards. For rows
    // = 7 the left column takes (7 + 1) / 2 = 4, and j = 0 to 6 gives 0, 4, 1, 5, 2, 6, 3. Up to
    // five rows stay in one column and need no mapping.
    if (rows <= 5)
        return j;
    return ((rows + 1) / 2) * (j % 2) + j / 2;
}

void r500BetFunkBox::Init(r500DlgFunktion* dlg, const r500FunkTyp& typ, int rows)
{
    m_Dlg = dlg;
    m_Rows = std::clamp(rows, 0, MaxZeilen);
    // The argument false keeps the windows alive: m_Zeilen still points to them, and they are
    // added again below.
    m_Grid->Clear(false);
    m_Grid->SetCols(m_Rows > 5 ? 2 : 1);
    for (int i = 0; i < MaxZeilen; ++i) {
        m_ZeilenIds[size_t(i)] = -1;
        m_Zeilen[size_t(i)]->Show(i < m_Rows);
    }
    for (int j = 0; j < m_Rows; ++j)
        m_Grid->Add(m_Zeilen[size_t(GridZeile(j, m_Rows))], 0, wxALIGN_CENTER_VERTICAL);

    const std::vector<int> typen = r500BetFunkTypen(typ.GetWert());
    m_Texte.clear();
    m_Ids.clear();
    // m_Texte and m_Ids run in parallel and must grow together, since a row's choice is an index
    // into both. With m_Ids = {-1, 4, 9}, choice 2 is function 9 and choice 0 is no function.
    m_Texte.Add(r500BetFunkLeer);
    m_Ids.push_back(-1);
    // Without a dialog or a function there is no controller to ask, and the dashes remain the sole
    // choice.
    const RGL500* regler = dlg && dlg->GetFunktion() ? dlg->GetFunktion()->GetRGL() : nullptr;
    if (regler)
        for (const d2aSmrtPtr<r500Funktion>& funk : regler->m_Funktionen.GetListe())
            if (std::find(typen.begin(), typen.end(), funk->GetFunkTyp()) != typen.end()) {
                m_Texte.Add(funk->GetBez());
                m_Ids.push_back(funk->GetFunkId());
            }
    Layout();
}

wxString r500BetFunkBox::GetAuswahlText(int n)
{
    return n >= 0 && size_t(n) < m_Texte.size() ? m_Texte[size_t(n)] : wxString();
}

wxString r500BetFunkBox::ZeilenText(int row) const
{
    const int wahl = m_Zeilen[size_t(row)]->GetChoice();
    return wahl >= 0 && size_t(wahl) < m_Texte.size() ? m_Texte[size_t(wahl)] : wxString();
}

void r500BetFunkBox::SetBetFunks(const r500Wert& anzahl, const std::vector<int>& ids)
{
    m_InUse = anzahl.GetWert();
    m_Anzahl->SetWert(anzahl);
    for (int i = 0; i < m_Rows; ++i) {
        m_ZeilenIds[size_t(i)] = size_t(i) < ids.size() ? ids[size_t(i)] : -1;
        // An id that is not on offer, say of a function of another type, falls back to choice 0;
        // GetBetFunks then returns -1 for that row.
        const auto it = std::find(m_Ids.begin(), m_Ids.end(), m_ZeilenIds[size_t(i)]);
        m_Zeilen[size_t(i)]->SetChoice(it == m_Ids.end() ? 0 : int(it - m_Ids.begin()));
    }
    // Names first, then the count: OnAnzahl makes the rank box set its labels from the stored
    // texts. Rows beyond the count are passed on too, so that their names are ready when the count
    // grows.
    if (m_RangBox)
        for (int i = 0; i < m_Rows; ++i)
            m_RangBox->SetText(i, ZeilenText(i));
    OnAnzahl();
}

void r500BetFunkBox::GetBetFunks(r500Wert& anzahl, std::vector<int>& ids) const
{
    // The vector can grow but is never shortened: with 5 rows, 3 ids become 5, while of 8 ids the
    // last three stay untouched. Disabled rows are read as well, so their selection survives a
    // smaller count.
    ids.resize(size_t(std::max(m_Rows, int(ids.size()))), -1);
    for (int i = 0; i < m_Rows; ++i) {
        const int wahl = m_Zeilen[size_t(i)]->GetChoice();
        if (wahl < 0 || size_t(wahl) >= m_Ids.size()) {
            wxFAIL_COND_MSG("idx < m_size", "idx < m_size");
            ids[size_t(i)] = -1;
            continue;
        }
        ids[size_t(i)] = m_Ids[size_t(wahl)];
    }
    anzahl.SetWertImBereich(GetAnzahl());
}

uint8_t r500BetFunkBox::GetAnzahl() const
{
    return m_Anzahl->GetAuswahlWert();
}

void r500BetFunkBox::OnAnzahl()
{
    // The count box is the source; the enabled rows, the rank box and the dialog follow it.
    m_InUse = GetAnzahl();
    for (int i = 0; i < m_Rows; ++i)
        m_Zeilen[size_t(i)]->Enable(i < m_InUse);
    if (m_RangBox)
        m_RangBox->SetAnzahl(m_InUse);
    if (m_Dlg)
        m_Dlg->BetFunkAnzUpdate();
}

void r500BetFunkBox::OnBetFunk(int row)
{
    // A newly picked function changes the label of the same row in the rank box.
    if (m_RangBox && row >= 0 && row < m_Rows)
        m_RangBox->SetText(row, ZeilenText(row));
}

// ---------------------------------------------------------------- ranks

r500BetFunkRangBox::r500BetFunkRangBox(wxWindow* parent)
    : wxStaticBoxSizer(wxVERTICAL, parent, wxGetTranslation("Vorrangzuordnung")), m_Texte(10)
{
    wxWindow* box = GetStaticBox();
    const int g = parent->FromDIP(5);
    m_Grid = new wxFlexGridSizer(5, g, g);
    Add(m_Grid, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, g);
    for (int i = 0; i < 10; ++i) {
        auto* label = new wxStaticText(box, wxID_STATIC, "WWWWWWWW");
        label->Hide();
        m_Labels.push_back(label);
        auto* zeile = new ZOJitComboBox(box, wxID_ANY, ZOStdBreiten::Zahl2(), wxString());
        zeile->SetProvider(this);
        zeile->Hide();
        m_Zeilen.push_back(zeile);
    }
}

void r500BetFunkRangBox::Init(int rows, r500BetFunkBox* box)
{
    m_Rows = std::clamp(rows, 0, 10);
    if (box)
        box->SetRangBox(this);
    m_Grid->Clear(false);
    m_Grid->SetCols(m_Rows > 5 ? 5 : 2);
    const int g = GetStaticBox()->FromDIP(5);
    for (int i = 0; i < 10; ++i) {
        m_Labels[size_t(i)]->Show(i < m_Rows);
        m_Zeilen[size_t(i)]->Show(i < m_Rows);
    }
    for (int j = 0; j < m_Rows; ++j) {
        // Same downward order as in GridZeile; the gap after the left pair makes five cells to a
        // line. Label and choice must use the same k, or names and ranks would no longer belong
        // together.
        const int k = m_Rows <= 5 ? j : ((m_Rows + 1) / 2) * (j % 2) + j / 2;
        m_Labels[size_t(k)]->SetLabel(wxString());
        m_Grid->Add(m_Labels[size_t(k)], 0, wxALIGN_CENTER_VERTICAL);
        m_Grid->Add(m_Zeilen[size_t(k)], 0, wxALIGN_CENTER_VERTICAL);
        if (m_Rows > 5 && j % 2 == 0)
            m_Grid->AddSpacer(g);
    }
    Layout();
}

void r500BetFunkRangBox::SetRang(const std::vector<r500Wert>& rang)
{
    // The choice index is the rank itself, with 0 for "Aus", so nothing needs converting.
    for (int i = 0; i < m_Rows && size_t(i) < rang.size(); ++i)
        m_Zeilen[size_t(i)]->SetChoice(rang[size_t(i)].GetWert());
}

void r500BetFunkRangBox::GetRang(std::vector<r500Wert>& rang) const
{
    // A negative choice is stored as 0. The vector is not enlarged, and elements beyond the rows
    // shown keep their value.
    for (int i = 0; i < m_Rows && size_t(i) < rang.size(); ++i)
        rang[size_t(i)].SetWertImBereich(uint8_t(std::clamp(m_Zeilen[size_t(i)]->GetChoice(), 0, 255)));
}

void r500BetFunkRangBox::SetAnzahl(int n)
{
    m_InUse = n;
    const int breite = GetStaticBox()->FromDIP(LabelBreite);
    for (int i = 0; i < m_Rows; ++i) {
        wxStaticText* label = m_Labels[size_t(i)];
        label->SetLabel(i < n ? m_Texte[size_t(i)] : wxString());
        label->SetMinSize(wxSize(breite, -1));
        ZOJitComboBox* zeile = m_Zeilen[size_t(i)];
        // Ranks run from 1 to n, so one above n has no entry any more and goes back to "Aus".
        // Going from 4 functions to 3 clears a rank 4 wherever it stands, and whatever rank the
        // row with index 3 had.
        if (zeile->GetChoice() > n || i >= n)
            zeile->SetChoice(0);
        zeile->Enable(i < n);
    }
    // Emptied so that GetAuswahl builds the list anew for the changed count.
    m_Auswahl.clear();
    Layout();
}

void r500BetFunkRangBox::SetText(int row, const wxString& text)
{
    if (row < 0 || row >= 10)
        return;
    // Stored even for a row not in use, as SetAnzahl needs the name when the count grows.
    m_Texte[size_t(row)] = text;
    if (row < m_InUse) {
        m_Labels[size_t(row)]->SetLabel(text);
        m_Labels[size_t(row)]->SetMinSize(wxSize(GetStaticBox()->FromDIP(LabelBreite), -1));
    }
}

const wxArrayString& r500BetFunkRangBox::GetAuswahl()
{
    // Filled on first request and reused until SetAnzahl clears it; for m_InUse = 3 it holds
    // "Aus", 1, 2, 3.
    if (m_Auswahl.empty())
        for (int n = 0; n <= m_InUse; ++n)
            m_Auswahl.Add(GetAuswahlText(n));
    return m_Auswahl;
}

wxString r500BetFunkRangBox::GetAuswahlText(int n)
{
    return n == 0 ? wxGetTranslation("Aus") : wxString::Format("%d", n);
}
