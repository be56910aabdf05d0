// The designation dialog.
#include "Rgl700/designations/DataBezDlg.h"

#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezeichnung.h"
#include "Rgl700/designations/Uebersetzungsspeicher.h"
#include "common/ConfigPelko.h"
#include "common/ZOFixedColours.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/props.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(r700BezDlg, ZODialog);

namespace
{

constexpr int BDBLaenge = 24;
const wxColour UnbenutztFarbe(0, 159, 0);

bool TranslateBDB()
{
    return ConfigPelko::Exists() && ConfigPelko::Get()->m_translateBDB;
}

wxString ProgrammSprache()
{
    return ConfigPelko::Exists() ? ConfigPelko::Get()->GetLanguageIso639() : wxString("de");
}

// With the multilingual use on, a controller without a designation language
// has no recently used designations to offer or record.
bool RecentOhneSprache(const wxString& sprache)
{
    return sprache == "none" && TranslateBDB();
}

// The language the recently used designations are shown and recorded in.
wxString RecentSprache(const wxString& sprache)
{
    return IsSupportedLanguage(sprache) && TranslateBDB() ? sprache : ProgrammSprache();
}

int Frage(wxWindow* parent, const wxString& text, long style)
{
    wxMessageDialog box(parent, text, "Pelko2", style | wxICON_WARNING);
    return box.ShowModal();
}

// The tool tip of a standard row: its long text where it says more.
wxString Hilfe(const r700BezList& liste, size_t j)
{
    const wxArrayString& kurz = liste.GetBezShortList();
    const wxArrayString& lang = liste.GetBezLongList();
    if (lang.size() != kurz.size() || j == 0 || lang[j].empty() || lang[j] == kurz[j])
        return wxString();
    return lang[j];
}

// The search words: split at blanks, lower case, no empty ones.
wxArrayString Woerter(const wxString& text)
{
    wxArrayString woerter;
    for (const wxString& teil : wxSplit(text, ' ', '\0'))
        if (!teil.empty())
            woerter.Add(teil.Lower());
    return woerter;
}

wxBitmapBundle PlusBitmap()
{
    const wxString art = TheGeneralGlobal->d2aGetArtRoot(true, true);
    const wxString datei = art + "resources/Plus.svg";
    if (!art.empty() && wxFileName::FileExists(datei))
        return d2aMenuIdItem::LoadSvg(datei, wxSize(16, 16));
    return wxArtProvider::GetBitmapBundle(wxART_PLUS, wxART_BUTTON);
}

} // namespace

r700BezDlg::r700BezDlg() = default;

r700BezDlg::r700BezDlg(wxWindow* parent)
    : ZODialog(parent, ID_R700_BEZDLG, ZOTr("Bezeichnungen verwalten"), true, true),
      m_LastBez(std::make_unique<Uebersetzungsspeicher>())
{
    m_LastBez->Load(true);
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    Bind(wxEVT_TEXT, &r700BezDlg::OnSearchText, this, ID_R700_BEZDLG_SEARCH);
    Bind(wxEVT_TEXT_ENTER, &r700BezDlg::OnSearchEnter, this, ID_R700_BEZDLG_SEARCH);
    Bind(wxEVT_BUTTON, &r700BezDlg::OnAddButton, this, ID_R700_BEZDLG_ADD);
    Bind(wxEVT_PG_SELECTED, &r700BezDlg::OnGridSelected, this, ID_R700_BEZDLG_GRID);
    Bind(wxEVT_PG_DOUBLE_CLICK, &r700BezDlg::OnGridDoubleClick, this, ID_R700_BEZDLG_GRID);
    Bind(wxEVT_BUTTON, &r700BezDlg::OnButton, this, wxID_OK);
    Bind(wxEVT_BUTTON, &r700BezDlg::OnButton, this, wxID_NO);
    m_Grid->Bind(wxEVT_LEFT_DOWN, &r700BezDlg::OnGridLeftDown, this);
    m_Grid->Bind(wxEVT_KEY_DOWN, &r700BezDlg::OnGridKeyDown, this);
}

r700BezDlg::~r700BezDlg()
{
    if (m_Grid) {
        m_Grid->Unbind(wxEVT_LEFT_DOWN, &r700BezDlg::OnGridLeftDown, this);
        m_Grid->Unbind(wxEVT_KEY_DOWN, &r700BezDlg::OnGridKeyDown, this);
    }
    if (m_LastBez)
        m_LastBez->SaveLastDesignations();
}

void r700BezDlg::CreateControls()
{
    const int b = FromDIP(5);
    auto* suche = new wxBoxSizer(wxHORIZONTAL);
    m_mainSizer->Add(suche, 0, wxEXPAND | wxALL, b);
    suche->Add(new wxStaticText(this, wxID_STATIC, _("Suchen nach:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_SearchText = new wxTextCtrl(this, ID_R700_BEZDLG_SEARCH, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxTE_PROCESS_ENTER);
    m_SearchText->SetMinSize(wxSize(FromDIP(300), -1));
    suche->Add(m_SearchText, 1, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_AddButton = new wxBitmapButton(this, ID_R700_BEZDLG_ADD, PlusBitmap());
    m_AddButton->SetToolTip(ZOTr("Als benutzerdefinierte Bezeichnung hinzufügen"));
    suche->Add(m_AddButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);

    m_Grid = new wxPropertyGrid(this, ID_R700_BEZDLG_GRID, wxDefaultPosition, FromDIP(wxSize(200, 300)),
                                wxPG_DEFAULT_STYLE | wxPG_TOOLTIPS);
    m_Grid->SetExtraStyle(wxPG_EX_HELP_AS_TOOLTIPS);
    ZOThemeGridText(*m_Grid);
    // Escape in a designation being typed ends the typing, not the dialog.
    ZOEndTypingOnEscape(*m_Grid);
    m_mainSizer->Add(m_Grid, 1, wxEXPAND | wxALL, b);

    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);
    m_initialFocus = m_SearchText;
}

// ---------------------------------------------------------------- filling

void r700BezDlg::AppendCategory(const wxString& label, const wxString& name)
{
    m_Categories.push_back(m_Grid->Append(new wxPropertyCategory(label, name)));
    m_Rows.emplace_back();
}

void r700BezDlg::AppendStandardRows(const wxArrayString& gruppen, const std::vector<r700BezList>& listen)
{
    for (size_t g = 0; g + 1 < gruppen.size(); ++g) {
        AppendCategory(gruppen[g], gruppen[g]);
        const wxArrayString leer;
        const wxArrayString& kurz = g < listen.size() ? listen[g].GetBezShortList() : leer;
        for (size_t j = 0; j < kurz.size(); ++j) {
            auto* row = new wxStringProperty(wxString(), wxString::Format("%02d%03d", int(g), int(j)));
            m_Grid->Append(row);
            row->SetEditor(ZOGetPGTextCtrlEditor());
            row->SetValueFromString(kurz[j]);
            row->SetHelpString(Hilfe(listen[g], j));
            m_Rows.back().push_back(row);
        }
        m_Grid->SetPropertyReadOnly(m_Categories.back(), true, wxPG_RECURSE);
    }
}

void r700BezDlg::AppendBenDefRows(const r700BenDefBezListe& bdb, const BDBErsatz* ersatz)
{
    AppendCategory(wxString::Format(_("Benutzerdefinierte Bezeichnungen (max. %i Zeichen)"), BDBLaenge),
                   "BDB");
    for (int i = 0; i < bdb.GetAnz(); ++i) {
        auto* row = new wxStringProperty(wxString::Format("%i", i + 1), wxString::Format("BDB%i", i + 1));
        m_Grid->Append(row);
        m_Grid->SetPropertyMaxLength(row, BDBLaenge);
        if (!bdb.IsUsed(i, ersatz)) {
            row->SetTextColour(UnbenutztFarbe);
            row->SetHelpString(_("nicht verwendet"));
        }
        row->SetValueFromString(bdb.GetTextRef(i));
        m_Rows.back().push_back(row);
    }
}

void r700BezDlg::AppendRecentRows(const wxString& sprache)
{
    AppendCategory(_("Zuletzt verwendete benutzerdef. Bezeichnungen"), "BDB DB");
    m_RecentCategory = m_Categories.back();
    m_RecentEntries.clear();
    if (RecentOhneSprache(sprache))
        return;
    const wxString code = RecentSprache(sprache);
    for (int c = 0; c < m_LastBez->GetCount(); ++c) {
        const wxString text = m_LastBez->GetText(c, code);
        if (text.empty())
            continue;
        auto* row = new wxStringProperty(wxString(), wxString::Format("BDB DB%i", c + 1));
        m_Grid->Append(row);
        row->SetEditor(ZOGetPGTextCtrlEditor());
        m_Grid->SetPropertyMaxLength(row, BDBLaenge);
        row->SetValueFromString(text);
        m_Rows.back().push_back(row);
        m_RecentEntries.push_back(c);
    }
}

void r700BezDlg::FillGrid(const wxArrayString& gruppen, const std::vector<r700BezList>& listen,
                          const r700BenDefBezListe& bdb, int grp, int nr, const wxString& sprache,
                          const BDBErsatz* ersatz)
{
    m_Grid->Freeze();
    m_Grid->Clear();
    m_Rows.clear();
    m_Categories.clear();
    if (gruppen.size() > 1)
        AppendStandardRows(gruppen, listen);
    AppendBenDefRows(bdb, ersatz);
    AppendRecentRows(sprache);

    const int benDef = int(gruppen.size()) - 1;
    wxPGProperty* aktuell = RowAt(grp, nr);
    if (aktuell && grp != benDef && nr != 0) {
        m_SearchText->ChangeValue(aktuell->GetValueAsString());
        m_SearchText->SelectAll();
        ApplyFilter(m_SearchText->GetValue());
    }
    SelectRow(aktuell);
    m_Grid->FitColumns();
    m_Grid->Thaw();
    if (grp == benDef)
        ScrollToBenDef(nr);
    m_SearchText->SetFocus();
    UpdateOkButton();
}

// The chosen entry shows a few rows below the top rather than at the bottom.
void r700BezDlg::ScrollToBenDef(int nr)
{
    const std::vector<wxPGProperty*>& rows = m_Rows[size_t(BenDefCat())];
    if (rows.empty())
        return;
    const int rowHeight = std::max(1, m_Grid->GetRowHeight());
    const int n = m_Grid->GetClientSize().GetHeight() / rowHeight - 2;
    const int pos = std::min(std::max(nr, n), int(rows.size()) - 1);
    m_Grid->EnsureVisible(rows[size_t(pos)]);
}

// ---------------------------------------------------------------- rows

bool r700BezDlg::FindRow(const wxPGProperty* row, int& cat, int& pos) const
{
    for (size_t c = 0; c < m_Rows.size(); ++c) {
        const auto it = std::find(m_Rows[c].begin(), m_Rows[c].end(), row);
        if (it != m_Rows[c].end()) {
            cat = int(c);
            pos = int(it - m_Rows[c].begin());
            return true;
        }
    }
    return false;
}

wxPGProperty* r700BezDlg::RowAt(int cat, int pos) const
{
    if (cat < 0 || size_t(cat) >= m_Rows.size() || pos < 0 || size_t(pos) >= m_Rows[size_t(cat)].size())
        return nullptr;
    return m_Rows[size_t(cat)][size_t(pos)];
}

bool r700BezDlg::IsStringRow(const wxPGProperty* row) const
{
    return dynamic_cast<const wxStringProperty*>(row) != nullptr;
}

void r700BezDlg::SelectRow(wxPGProperty* row)
{
    if (row)
        m_Grid->SelectProperty(row);
    else
        m_Grid->ClearSelection();
}

void r700BezDlg::UpdateOkButton()
{
    const wxPGProperty* sel = m_Grid->GetSelection();
    m_okButton->Enable(sel && !sel->IsCategory());
}

wxPGProperty* r700BezDlg::FindSingleVisible(bool& several) const
{
    several = false;
    wxPGProperty* found = nullptr;
    for (const auto& rows : m_Rows)
        for (wxPGProperty* row : rows) {
            if (!m_Grid->IsPropertyShown(row))
                continue;
            if (found) {
                several = true;
                return nullptr;
            }
            found = row;
        }
    return found;
}

void r700BezDlg::ApplyFilter(const wxString& text)
{
    if (!IsFilled())
        return;
    m_Grid->ClearSelection();
    const wxArrayString woerter = Woerter(text);
    std::vector<std::vector<bool>> shown(m_Rows.size());
    for (size_t c = 0; c < m_Rows.size(); ++c)
        for (wxPGProperty* row : m_Rows[c]) {
            const wxString value = row->GetValueAsString().Lower();
            const wxString help = int(c) == BenDefCat() ? wxString() : row->GetHelpString().Lower();
            bool show = true;
            for (const wxString& wort : woerter)
                if (!value.Contains(wort) && !help.Contains(wort))
                    show = false;
            shown[c].push_back(show);
        }
    // A recently used text that also stands in another shown row would be
    // offered twice.
    const size_t recent = size_t(RecentCat());
    if (!text.empty())
        for (size_t r = 0; r < m_Rows[recent].size(); ++r) {
            const wxString value = m_Rows[recent][r]->GetValueAsString();
            for (size_t c = 0; c < recent && shown[recent][r]; ++c)
                for (size_t j = 0; j < m_Rows[c].size(); ++j)
                    if (shown[c][j] && m_Rows[c][j]->GetValueAsString() == value)
                        shown[recent][r] = false;
        }

    wxPGProperty* first = nullptr;
    wxPGProperty* equal = nullptr;
    int anzahl = 0;
    for (size_t c = 0; c < m_Rows.size(); ++c) {
        bool any = false;
        for (size_t j = 0; j < m_Rows[c].size(); ++j) {
            wxPGProperty* row = m_Rows[c][j];
            m_Grid->HideProperty(row, !shown[c][j]);
            if (!shown[c][j])
                continue;
            any = true;
            ++anzahl;
            first = first ? first : row;
            if (!equal && row->GetValueAsString() == text)
                equal = row;
        }
        if (!m_Rows[c].empty())
            m_Grid->HideProperty(m_Categories[c], !any, wxPG_DONT_RECURSE);
        else if (c == recent)
            m_Grid->HideProperty(m_Categories[c], !text.empty(), wxPG_DONT_RECURSE);
    }
    if (anzahl == 1)
        m_Grid->SelectProperty(first);
    else if (equal)
        m_Grid->SelectProperty(equal);
}

// ---------------------------------------------------------------- adding

bool r700BezDlg::CanAddBenDefBez()
{
    if (!IsFilled())
        return false;
    for (const wxPGProperty* row : m_Rows[size_t(BenDefCat())])
        if (row->GetValueAsString().empty())
            return true;
    wxMessageDialog box(this,
                        ZOTr("Das Hinzufügen der Bezeichnung ist nicht möglich.") + "\n" +
                            ZOTr("Die maximale Anzahl der benutzerdefinierten Bezeichnungen ist erreicht."),
                        "Pelko2", wxOK | wxICON_WARNING);
    box.ShowModal();
    return false;
}

int r700BezDlg::AddBenDefBez(const wxString& text, bool quiet)
{
    if (text.empty() || !CanAddBenDefBez())
        return -1;
    const std::vector<wxPGProperty*>& rows = m_Rows[size_t(BenDefCat())];
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->GetValueAsString() != text)
            continue;
        if (quiet)
            return int(i);
        const wxString frage = wxString::Format(
            ZOTr("Die benutzerdefinierte Bezeichnung \"%s\" existiert bereits.\nMöchten Sie \"%s\" ein "
                 "weiteres Mal hinzufügen?"),
            text, text);
        if (Frage(this, frage, wxYES_NO | wxNO_DEFAULT) != wxID_YES)
            return -1;
        break;
    }
    int pos = -1;
    for (size_t i = 0; i < rows.size() && pos < 0; ++i)
        if (rows[i]->GetValueAsString().empty()) {
            rows[i]->SetValueFromString(text);
            pos = int(i);
        }
    ApplyFilter(text);
    m_SearchText->SetFocus();
    UpdateOkButton();
    return pos;
}

bool r700BezDlg::AcceptSelection(wxPGProperty* row)
{
    int cat = -1, pos = -1;
    if (!FindRow(row, cat, pos) || cat != RecentCat())
        return true;
    const int neu = AddBenDefBez(row->GetValueAsString(), true);
    if (neu < 0)
        return false;
    SelectRow(RowAt(BenDefCat(), neu));
    UpdateOkButton();
    return true;
}

// ---------------------------------------------------------------- results

void r700BezDlg::GetResult(r700BenDefBezListe& liste, int& grp, int& nr) const
{
    if (!IsFilled())
        return;
    const std::vector<wxPGProperty*>& rows = m_Rows[size_t(BenDefCat())];
    for (size_t i = 0; i < rows.size() && int(i) < liste.GetAnz(); ++i)
        liste.SetText(int(i), rows[i]->GetValueAsString());
    const wxPGProperty* sel = m_Grid->GetSelection();
    int cat = -1, pos = -1;
    if (IsStringRow(sel) && FindRow(sel, cat, pos)) {
        grp = cat;
        nr = pos;
    }
}

void r700BezDlg::UpdateLastDesignations(const r700BenDefBezListe& alt, const r700BenDefBezListe& neu,
                                        const wxString& sprache)
{
    const wxString code = RecentSprache(sprache);
    // A memory only knows the designation languages.
    if (!IsFilled() || RecentOhneSprache(sprache) || !IsSupportedLanguage(code))
        return;
    for (int i = 0; i < std::min(alt.GetAnz(), neu.GetAnz()); ++i) {
        const wxString& text = neu.GetTextRef(i);
        if (!text.empty() && text != alt.GetTextRef(i))
            m_LastBez->AddBez(text, code);
    }
    const wxPGProperty* sel = m_Grid->GetSelection();
    int cat = -1, pos = -1;
    if (IsStringRow(sel) && FindRow(sel, cat, pos) && cat == BenDefCat() && !sel->GetValueAsString().empty())
        m_LastBez->AddBez(sel->GetValueAsString(), code);
}

// ---------------------------------------------------------------- events

void r700BezDlg::OnSearchText(wxCommandEvent& event)
{
    m_Grid->Freeze();
    ApplyFilter(m_SearchText->GetValue());
    m_Grid->Thaw();
    UpdateOkButton();
    m_AddButton->Enable(m_SearchText->GetValue().length() <= size_t(BDBLaenge));
    event.Skip();
}

void r700BezDlg::OnSearchEnter(wxCommandEvent&)
{
    if (wxPGProperty* sel = m_Grid->GetSelection()) {
        if (AcceptSelection(sel))
            EndModal(wxID_OK);
        return;
    }
    bool several = false;
    FindSingleVisible(several);
    if (several)
        return;
    const wxString text = m_SearchText->GetValue();
    if (!CanAddBenDefBez() || text.length() > size_t(BDBLaenge))
        return;
    const wxString frage =
        wxString::Format(ZOTr("Möchten Sie \"%s\" als benutzerdefinierte Bezeichnung hinzufügen?"), text);
    if (Frage(this, frage, wxYES_NO) != wxID_YES)
        return;
    const int pos = AddBenDefBez(text, false);
    if (pos >= 0 && !m_Grid->GetSelection()) {
        m_Grid->SelectProperty(RowAt(BenDefCat(), pos));
        UpdateOkButton();
    }
}

void r700BezDlg::OnAddButton(wxCommandEvent&)
{
    const int pos = AddBenDefBez(m_SearchText->GetValue(), false);
    if (pos >= 0)
        m_Grid->SelectProperty(RowAt(BenDefCat(), pos));
    UpdateOkButton();
}

void r700BezDlg::OnGridSelected(wxPropertyGridEvent&)
{
    UpdateOkButton();
}

void r700BezDlg::OnGridDoubleClick(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (!row || row->IsCategory())
        return;
    m_Grid->SelectProperty(row);
    if (AcceptSelection(row))
        EndModal(wxID_OK);
}

void r700BezDlg::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == wxID_NO) {
        ConfirmWithoutAssign();
        return;
    }
    wxPGProperty* sel = m_Grid->GetSelection();
    if (IsStringRow(sel) && !AcceptSelection(sel))
        return;
    event.Skip();
}

void r700BezDlg::OnGridLeftDown(wxMouseEvent& event)
{
    m_Grid->SetFocus();
    event.Skip();
}

void r700BezDlg::OnGridKeyDown(wxKeyEvent& event)
{
    wxPGProperty* sel = m_Grid->GetSelection();
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (sel && !sel->IsCategory() && AcceptSelection(sel))
            EndModal(wxID_OK);
        event.Skip();
        return;
    }
    int cat = -1, pos = -1;
    if (key != WXK_DELETE || !FindRow(sel, cat, pos) || cat != RecentCat()) {
        event.Skip();
        return;
    }
    const int entry = m_RecentEntries[size_t(pos)];
    if (m_LastBez->GetEntry(entry).GetTranslationCount() > 1) {
        const wxString frage =
            wxString::Format(ZOTr("Durch das Löschen der Bezeichnung \"%s\" gehen die hinterlegten "
                                  "Übersetzungen verloren."),
                             sel->GetValueAsString()) +
            "\n" + ZOTr("Trotzdem fortfahren?");
        // The translations would be lost: No is the safe answer.
        if (Frage(this, frage, wxYES_NO | wxNO_DEFAULT) != wxID_YES)
            return;
    }
    DeleteRecentRow(pos);
}

void r700BezDlg::DeleteRecentRow(int pos)
{
    std::vector<wxPGProperty*>& rows = m_Rows[size_t(RecentCat())];
    wxPGProperty* row = rows[size_t(pos)];
    const int entry = m_RecentEntries[size_t(pos)];
    m_Grid->Freeze();
    wxPGProperty* next = m_RecentCategory;
    if (size_t(pos) + 1 < rows.size())
        next = rows[size_t(pos) + 1];
    else if (pos > 0)
        next = rows[size_t(pos) - 1];
    m_Grid->SelectProperty(next);
    m_Grid->EnsureVisible(next);
    m_LastBez->RemoveEntry(entry);
    // The entries behind the removed one move up by one in the memory.
    for (int& e : m_RecentEntries)
        if (e > entry)
            --e;
    m_RecentEntries.erase(m_RecentEntries.begin() + pos);
    rows.erase(rows.begin() + pos);
    m_Grid->DeleteProperty(row);
    m_Grid->Thaw();
    UpdateOkButton();
}
