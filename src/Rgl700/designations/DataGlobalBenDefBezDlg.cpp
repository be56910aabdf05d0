/*
 * Shows and maintains the global translation memory for user-defined designations: progress per
 * language, import, export, and adoption of the drawing's texts. The constructor loads the memory
 * and the destructor saves it, so the handlers in between work on the one m_Speicher. Init must
 * run after a successful load; it notes the source language and collects in m_Offen the drawing's
 * texts that the memory lacks. Refresh then derives the list and the notice from these, and has to
 * be called again after each change to them.
 */
#include "Rgl700/designations/DataGlobalBenDefBezDlg.h"

#include <derav2a/general/d2aFitToText.h>

#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/UebersSpeicherDlg.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aThemeInk.h>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <unordered_set>

namespace
{

// The answer is not returned, so this suits plain messages only; the question in Importiere builds
// its own dialog.
void GlobalMeldung(wxWindow* parent, const wxString& text, long stil = wxOK)
{
    wxMessageDialog(parent, text, "Pelko2", stil | wxICON_EXCLAMATION).ShowModal();
}

// Without a configuration the translation counts as switched off.
bool GlobalTranslateBDB()
{
    return ConfigPelko::Exists() && ConfigPelko::Get()->m_translateBDB;
}

// These columns hold data about an entry, not a language, and would otherwise show up in the list
// with a percentage.
bool GlobalPseudoSpalte(const wxString& code)
{
    return code == "[comment]" || code == "[length]";
}

} // namespace

r700GlobalBenDefBezDlg::r700GlobalBenDefBezDlg(wxWindow* parent)
    : wxDialog(parent, 11100, ZOTr("Globale benutzerdefinierte Bezeichnungen"), wxDefaultPosition,
               wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CreateControls();
    // Escape and the title bar's close box now act like the Close button and so pass through
    // OnButton.
    SetEscapeId(ID_SCHLIESSEN);
    // A failed load does not stop the construction. The caller has to ask IsLoaded before Init.
    m_Speicher.Load(true);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

r700GlobalBenDefBezDlg::~r700GlobalBenDefBezDlg()
{
    // Saving hangs on the end of the dialog object, so no way of closing it needs a call of its
    // own.
    m_Speicher.SaveLastDesignations();
}

void r700GlobalBenDefBezDlg::CreateControls()
{
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_Mehrsprachig = new wxCheckBox(this, ID_MEHRSPRACHIG,
                                    ZOTr("Benutzerdefinierte Bezeichnungen mehrsprachig verwenden"));
    top->Add(m_Mehrsprachig, 0, wxALL, b);

    auto* gruppe = new wxStaticBoxSizer(wxVERTICAL, this, ZOTr("Übersetzungsspeicher"));
    top->Add(gruppe, 1, wxEXPAND | wxALL, b);
    // Controls inside the frame are made children of the static box, as wxWidgets expects for a
    // wxStaticBoxSizer.
    wxWindow* box = gruppe->GetStaticBox();
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    gruppe->Add(zeile, 0, wxALL, b);
    zeile->Add(new wxStaticText(box, wxID_STATIC, ZOTr("Ausgangssprache:")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    m_QuellSprache = new wxStaticText(box, wxID_STATIC, ZOTr("Sprache"));
    zeile->Add(m_QuellSprache, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    m_Anzahl = new wxStaticText(box, wxID_STATIC, wxString());
    zeile->Add(m_Anzahl, 0, wxALIGN_CENTER_VERTICAL);

    m_Hinweis = new wxPanel(box, wxID_ANY);
    m_Hinweis->SetBackgroundColour(wxColour(255, 255, 225));
    // The background is a fixed light yellow, so the text colour is derived from it. A theme's own
    // light text could be unreadable here.
    m_Hinweis->SetForegroundColour(d2aTextOn(m_Hinweis->GetBackgroundColour()));
    auto* hinweis = new wxBoxSizer(wxHORIZONTAL);
    m_Hinweis->SetSizer(hinweis);
    hinweis->Add(
        new wxStaticBitmap(m_Hinweis, 5105,
                           wxArtProvider::GetBitmap(wxART_WARNING, wxART_OTHER, FromDIP(wxSize(16, 16)))),
        0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_HinweisText = new wxStaticText(m_Hinweis, wxID_STATIC, wxString());
    hinweis->Add(m_HinweisText, 1, wxALIGN_CENTER_VERTICAL | wxALL, b);
    m_Uebernehmen = new wxButton(m_Hinweis, ID_UEBERNEHMEN, ZOTr("Übernehmen"));
    hinweis->Add(m_Uebernehmen, 0, wxALIGN_CENTER_VERTICAL | wxALL, b);
    gruppe->Add(m_Hinweis, 0, wxEXPAND | wxALL, b);

    m_Liste = new wxListCtrl(box, wxID_ANY, wxDefaultPosition,
                             wxSize(-1, ConvertDialogToPixels(wxSize(0, 135)).y), wxLC_REPORT);
    for (const wxString& heading : {ZOTr("Sprache"), ZOTr("Übersetzt")})
        m_Liste->AppendColumn(heading, wxLIST_FORMAT_LEFT,
                              d2aHeadingWidth(*m_Liste, heading, wxLIST_DEFAULT_COL_WIDTH));
    gruppe->Add(m_Liste, 1, wxEXPAND | wxALL, b);

    auto* knoepfe = new wxGridSizer(1, 2, 0, b);
    gruppe->Add(knoepfe, 0, wxEXPAND | wxALL, b);
    m_Export = new wxButton(box, ID_EXPORT, ZOTr("Exportieren") + "...");
    m_Import = new wxButton(box, ID_IMPORT, ZOTr("Importieren") + "...");
    knoepfe->Add(m_Export, 1, wxEXPAND);
    knoepfe->Add(m_Import, 1, wxEXPAND);

    auto* schliessen = new wxButton(this, ID_SCHLIESSEN, ZOTr("Schließen"));
    // Enter closes the dialog, wherever the keyboard is (the check box
    // first of all), as Escape does.
    schliessen->SetDefault();
    top->Add(schliessen, 0, wxALIGN_RIGHT | wxALL, b);
    // The notice starts hidden; Refresh decides whether it is needed.
    m_Hinweis->Hide();

    m_Mehrsprachig->Bind(wxEVT_CHECKBOX, &r700GlobalBenDefBezDlg::OnMehrsprachig, this);
    // Button events travel up through the parents, so this one binding also serves the buttons in
    // the frame and on the notice panel.
    Bind(wxEVT_BUTTON, &r700GlobalBenDefBezDlg::OnButton, this);
}

// Takes over the state of configuration and drawing. A null controller is allowed: no text is
// collected and no notice appears.
void r700GlobalBenDefBezDlg::Init(ReglerQ9* regler)
{
    m_Mehrsprachig->SetValue(GlobalTranslateBDB());
    m_Quelle = ConfigPelko::Exists() ? ConfigPelko::Get()->GetLanguageIso639() : wxString();
    m_ZeichnungsSprache.clear();
    m_Offen.clear();
    const r700GeraeteEinst* einst = regler ? regler->GetGeraeteEinst() : nullptr;
    if (einst) {
        m_ZeichnungsSprache = einst->GetSpracheBDB();
        // "none" marks a drawing whose language is undefined, while an empty m_ZeichnungsSprache
        // means there is no drawing. Refresh shows a notice only for the first.
        if (m_ZeichnungsSprache.empty())
            m_ZeichnungsSprache = "none";
        const r700BenDefBezListe* liste = regler->GetBenDefBezListe();
        // Without a known language the texts could not be matched with a column of the memory, so
        // none are collected.
        if (m_ZeichnungsSprache != "none" && liste) {
            // One pass over the memory, then a lookup per designation.
            std::unordered_set<std::wstring> bekannt;
            for (int32_t i = 0; i < m_Speicher.GetCount(); ++i)
                bekannt.insert(m_Speicher.GetText(i, m_ZeichnungsSprache).ToStdWstring());
            for (int32_t n = 0; n < liste->GetAnz(); ++n) {
                const wxString& text = liste->GetTextRef(n);
                // Empty designations have nothing to translate and are passed over.
                if (!text.empty() && !bekannt.count(text.ToStdWstring()))
                    m_Offen.Add(text);
            }
        }
    }
    const BDBSprachListe sprachen;
    const int32_t k = sprachen.FindCode(m_Quelle);
    // For an unknown code the label keeps its previous text.
    if (k >= 0)
        m_QuellSprache->SetLabel(sprachen.GetNamen()[size_t(k)]);
    UpdateEnable();
    Refresh();
}

// List, export and import follow the check box. The notice depends on it too, but is handled in
// Refresh.
void r700GlobalBenDefBezDlg::UpdateEnable()
{
    const bool an = m_Mehrsprachig->GetValue();
    m_Liste->Enable(an);
    m_Export->Enable(an);
    m_Import->Enable(an);
}

// Rebuilds the contents and hides wxWindow::Refresh, which only repaints: a plain Refresh() in
// this class means this one.
void r700GlobalBenDefBezDlg::Refresh()
{
    const BDBSprachListe sprachen;
    m_Liste->DeleteAllItems();
    // The counts of every column in one pass over the entries.
    std::vector<wxString> codes;
    for (const wxString& code : m_Speicher.GetColumns())
        if (code != m_Quelle && !GlobalPseudoSpalte(code))
            codes.push_back(code);
    std::vector<int64_t> uebersetzt(codes.size(), 0);
    int64_t quelle = 0;
    for (int32_t i = 0; i < m_Speicher.GetCount(); ++i) {
        // Entries without a source text count neither in the total nor as translated, so no
        // percentage can exceed 100.
        if (m_Speicher.GetText(i, m_Quelle).empty())
            continue;
        ++quelle;
        for (size_t c = 0; c < codes.size(); ++c)
            if (!m_Speicher.GetText(i, codes[c]).empty())
                ++uebersetzt[c];
    }
    for (size_t c = 0; c < codes.size(); ++c) {
        const int32_t k = sprachen.FindCode(codes[c]);
        const long row =
            m_Liste->InsertItem(m_Liste->GetItemCount(), k >= 0 ? sprachen.GetNamen()[size_t(k)] : codes[c]);
        if (quelle > 0) {
            // The division rounds down, so 299 of 300 gives 99 and 100 means complete. 2 of 300
            // would give 0 and is raised to 1, to differ from a language without any translation.
            int64_t prozent = uebersetzt[c] * 100 / quelle;
            if (prozent == 0 && uebersetzt[c] > 0)
                prozent = 1;
            m_Liste->SetItem(row, 1, wxString::Format("%d%%", int(prozent)));
            // SortItems hands its callback the item data and not the row, so the percentage is
            // stored there as well.
            m_Liste->SetItemData(row, long(prozent));
        } else {
            // Without source texts there is nothing to divide by; a dash stands for the
            // percentage.
            m_Liste->SetItem(row, 1, PTR_("-"));
            m_Liste->SetItemData(row, 0);
        }
    }
    m_Liste->SetColumnWidth(0, wxLIST_AUTOSIZE);
    m_Liste->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    // Sorts downwards, so 80 comes before 20. Row numbers obtained while inserting no longer hold
    // after this.
    m_Liste->SortItems([](wxIntPtr a, wxIntPtr b, wxIntPtr) { return a > b ? -1 : (a < b ? 1 : 0); }, 0);
    if (m_ErsteFuellung) {
        // The width of a vertical scroll bar is added so that its appearance does not take space
        // from the columns. This is fixed at the first filling only, and later ones keep the size.
        m_Liste->SetMinSize(m_Liste->GetBestSize() +
                            wxSize(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), 0));
        Layout();
        // On Windows a last column sized this way takes the remaining width, which has changed
        // with the layout.
        m_Liste->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    }
    m_Anzahl->SetLabel(
        "( " +
        wxString::Format(wxPLURAL("%i Bezeichnung", "%i Bezeichnungen", unsigned(quelle)), int(quelle)) +
        " )");

    const bool an = m_Mehrsprachig->GetValue();
    // Texts are collected only for a drawing with a defined language, so this case and the next
    // exclude each other.
    if (an && !m_Offen.empty()) {
        m_HinweisText->SetLabel(wxString::Format(
            wxPLURAL("%i benutzerdefinierte Bezeichnung der Zeichnung wurde noch nicht in den "
                     "Übersetzungsspeicher aufgenommen.",
                     "%i benutzerdefinierte Bezeichnungen der Zeichnung wurden noch nicht in den "
                     "Übersetzungsspeicher aufgenommen.",
                     unsigned(m_Offen.size())),
            int(m_Offen.size())));
        // Wrap puts line breaks into the current label, so it has to follow every SetLabel.
        m_HinweisText->Wrap(FromDIP(400));
        m_Uebernehmen->Show();
        m_Hinweis->Show();
    } else if (an && m_ZeichnungsSprache == "none") {
        m_HinweisText->SetLabel(
            ZOTr("Die Sprache der benutzerdefinierten Bezeichnungen in der Zeichnung ist undefiniert.") +
            "\n" +
            ZOTr("Die Übernahme von Bezeichnungen in den Übersetzungsspeicher ist erst möglich, wenn die "
                 "Sprache in den Geräteeinstellungen festgelegt wurde."));
        m_HinweisText->Wrap(FromDIP(480));
        // With the language undefined there is nothing to adopt, so the button goes and only the
        // explanation stays.
        m_Uebernehmen->Hide();
        m_Hinweis->Show();
    } else {
        m_Hinweis->Hide();
    }
    // The panel is laid out first, as its text and button may have changed. Then the dialog's size
    // is fitted to it.
    m_Hinweis->Layout();
    GetSizer()->SetSizeHints(this);
    Layout();
    // Centred only the first time, so that a dialog the user has moved stays where it is.
    if (m_ErsteFuellung)
        Centre(wxBOTH);
    m_ErsteFuellung = false;
}

// Returns the rows as displayed, in sorted order, with name and percentage as text.
std::vector<std::pair<wxString, wxString>> r700GlobalBenDefBezDlg::GetZeilen() const
{
    std::vector<std::pair<wxString, wxString>> zeilen;
    for (long row = 0; row < m_Liste->GetItemCount(); ++row)
        zeilen.emplace_back(m_Liste->GetItemText(row, 0), m_Liste->GetItemText(row, 1));
    return zeilen;
}

void r700GlobalBenDefBezDlg::OnMehrsprachig(wxCommandEvent&)
{
    // The setting takes effect at once and not on closing. Without a configuration the check box
    // changes only this dialog.
    if (ConfigPelko::Exists())
        ConfigPelko::Get()->m_translateBDB = m_Mehrsprachig->GetValue();
    UpdateEnable();
    Refresh();
}

void r700GlobalBenDefBezDlg::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_SCHLIESSEN:
        // A failed validation keeps the dialog open, for Escape as well.
        if (Validate() && TransferDataFromWindow())
            EndModal(ID_SCHLIESSEN);
        break;
    case ID_EXPORT:
        Exportiere();
        break;
    case ID_IMPORT: {
        d2aFileChoice choice;
        choice.parent = this;
        choice.title = ZOTr("Datei importieren");
        choice.folder = d2aProjectFolder();
        choice.wildcard = ZOTr("CSV Unicode (Tabulator-getrennt)") + " (*.csv)|*.csv";
        // An empty path means the choice was cancelled.
        if (const wxString path = d2aChooseFileToOpen(choice); !path.empty())
            Importiere(path);
        break;
    }
    case ID_UEBERNEHMEN:
        Uebernehme();
        break;
    default:
        // Skipping passes unknown buttons on to the default handling.
        event.Skip();
    }
}

void r700GlobalBenDefBezDlg::Uebernehme()
{
    for (const wxString& text : m_Offen)
        m_Speicher.AddBez(text, m_ZeichnungsSprache);
    // The list must be empty before Refresh, or the notice would go on counting the adopted texts.
    m_Offen.clear();
    Refresh();
}

// Mode 0 saves the memory itself; any other mode writes an export from the source language to the
// language selected in the dialog.
void r700GlobalBenDefBezDlg::Exportiere()
{
    UebersSpeicherExpDlg dlg(this);
    dlg.Prepare();
    if (dlg.ShowModal() != wxID_OK)
        return;
    int mode = 0;
    bool inklusive = false;
    BDBSprachListe sprachen;
    dlg.GetResult(mode, sprachen, inklusive);
    if (mode == 0)
        m_Speicher.SaveAs();
    else
        m_Speicher.ExportForTranslator(m_Quelle, sprachen.GetCode(sprachen.m_selected), inklusive);
}

// Works in two stages: first replace or merge, if chosen, then import translations or comments, if
// chosen. The file's type is determined beforehand, because it decides what the dialog offers.
void r700GlobalBenDefBezDlg::Importiere(const wxString& path)
{
    bool speicherDatei = false, uebersetzerDatei = false;
    {
        // The probe is only needed for the type, and its block ends its life before the dialog
        // opens.
        Uebersetzungsspeicher probe;
        probe.GetFileType(path, speicherDatei, uebersetzerDatei);
    }
    if (!speicherDatei && !uebersetzerDatei) {
        GlobalMeldung(this,
                      ZOTr("Import nicht möglich!") + "\n" + ZOTr("Das Dateiformat wird nicht unterstützt."));
        return;
    }
    UebersSpeicherImpDlg dlg(this);
    dlg.ZeigeFuer(speicherDatei);
    if (dlg.ShowModal() != wxID_OK)
        return;
    if (UebersSpeicherImpDlg::Gewaehlt(dlg.GetErsetzen())) {
        wxMessageDialog frage(
            this,
            ZOTr("Alle Bezeichnungen und Übersetzungen, die nicht in der importierten Datei enthalten "
                 "sind, gehen verloren.") +
                " " + ZOTr("Trotzdem fortfahren?"),
            "Pelko2", wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
        // No is the default answer. Declining ends the whole import, including the second stage.
        if (frage.ShowModal() != wxID_YES)
            return;
        Uebersetzungsspeicher neu;
        // The file is tried out in a separate object first. If loading or the length check fails,
        // m_Speicher has not been touched.
        if (!neu.Load(false, path) || !neu.CheckLength(nullptr, false))
            return;
        m_Speicher.ReplaceLastDesignations(path);
        Refresh();
    } else if (UebersSpeicherImpDlg::Gewaehlt(dlg.GetZusammenfuehren())) {
        Uebersetzungsspeicher neu;
        // Merging also starts from a separate object, so a file that does not load changes nothing
        // here.
        if (neu.Load(false, path)) {
            m_Speicher.Merge(neu, m_Quelle);
            Refresh();
        }
    }
    const bool uebersetzungen = UebersSpeicherImpDlg::Gewaehlt(dlg.GetUebersetzungen());
    const bool kommentare = UebersSpeicherImpDlg::Gewaehlt(dlg.GetKommentare());
    // Both choices go into one call, and one of them is enough. This stage reads the file again by
    // its path.
    if (uebersetzungen || kommentare) {
        m_Speicher.ImportTranslation(path, uebersetzungen, kommentare);
        Refresh();
    }
}

// Returns false only if the memory could not be loaded; closing the dialog without a change still
// gives true. The check must precede Init, which already searches the memory.
bool r700ShowGlobalBenDefBezDlg(wxWindow* parent, ReglerQ9* regler)
{
    r700GlobalBenDefBezDlg dlg(parent);
    // The memory reported why it could not be loaded.
    if (!dlg.IsLoaded())
        return false;
    dlg.Init(regler);
    dlg.ShowModal();
    return true;
}
