#include "Rgl700/controller/DialogErzeug.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// clang-format off
wxBEGIN_EVENT_TABLE(r700DialogErzeug, wxDialog)
    EVT_INIT_DIALOG(r700DialogErzeug::OnInitDialog)
    EVT_PG_CHANGED(r700DialogErzeug::IdOptionen, r700DialogErzeug::OnPropertyChanged)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

wxString Titel(int modus)
{
    return modus == r700DialogErzeug::ModusDokumentation ? ZOTr("Dokumentation erzeugen")
                                                         : ZOTr("Funktionsdaten erzeugen");
}

// A page holding one control that grows with it, below an optional label.
wxPanel* Seite(wxNotebook* notebook, wxStaticText** label, const wxString& text)
{
    auto* seite = new wxPanel(notebook);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (label) {
        *label = new wxStaticText(seite, wxID_ANY, text);
        sizer->Add(*label, 0, wxALL, 5);
    }
    seite->SetSizer(sizer);
    return seite;
}

wxTextCtrl* Protokoll(wxWindow* seite)
{
    auto* text = new wxTextCtrl(seite, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    seite->GetSizer()->Add(text, 1, wxEXPAND | wxALL, 5);
    return text;
}

} // namespace

r700DialogErzeug::r700DialogErzeug(wxWindow* parent, int modus)
    : wxDialog(parent, wxID_ANY, Titel(modus), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_Modus(modus), m_AnfKurz(1), m_AnfLang(1)
{
    ErzeugeSeiten();
    Centre();
}

r700DialogErzeug::~r700DialogErzeug() = default;

void r700DialogErzeug::ErzeugeSeiten()
{
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    m_Notebook = new wxNotebook(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(297, 160)));
    haupt->Add(m_Notebook, 1, wxEXPAND | wxALL, 5);

    wxStaticText* label = nullptr;
    wxPanel* funktionsdaten = Seite(m_Notebook, &label, ZOTr("Anforderungen:"));
    m_AnfText = Protokoll(funktionsdaten);
    m_Notebook->AddPage(funktionsdaten, ZOTr("Funktionsdaten"));

    wxPanel* dokumentation = Seite(m_Notebook, nullptr, wxString());
    // The grid's own best size would make the dialog as large as its rows;
    // it grows with the page instead.
    m_Optionen = new ZOPropertyGrid(dokumentation, IdOptionen, wxDefaultPosition, FromDIP(wxSize(300, 200)));
    dokumentation->GetSizer()->Add(m_Optionen, 1, wxEXPAND | wxALL, 5);
    m_Notebook->AddPage(dokumentation, ZOTr("Dokumentation"));

    wxPanel* fehler = Seite(m_Notebook, nullptr, wxString());
    m_FehlerText = Protokoll(fehler);
    m_Notebook->AddPage(fehler, ZOTr("Fehlerprotokoll"));

    wxPanel* anforderungen = Seite(m_Notebook, nullptr, wxString());
    m_AnfLangText = Protokoll(anforderungen);
    m_Notebook->AddPage(anforderungen, ZOTr("Anforderungen"));

    auto* knoepfe = new wxStdDialogButtonSizer;
    m_OK = new wxButton(this, wxID_OK, ZOTr("OK"));
    knoepfe->AddButton(m_OK);
    knoepfe->AddButton(new wxButton(this, wxID_CANCEL, ZOTr("Abbrechen")));
    knoepfe->Realize();
    haupt->Add(knoepfe, 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(haupt);

    // Each mode keeps its own page at index 0.
    if (m_Modus == ModusDokumentation) {
        m_Notebook->DeletePage(0);
        m_AnfText = nullptr;
    } else {
        m_Notebook->DeletePage(1);
        m_Optionen = nullptr;
    }
}

void r700DialogErzeug::SetRegler(ReglerQ9* regler, const wxString& fileName)
{
    wxCHECK_RET(regler && regler->GetDokuOpt(), "regler && regler->GetDokuOpt()");
    m_Regler = regler;
    m_Opt = regler->GetDokuOpt()->Clone();

    int ramA = 0, ramB = 0;
    m_FehlerLog.clear();
    const ConnErgebnis ergebnis = regler->ConnUpdateReport(m_FehlerLog, ramA, ramB);
    m_Erlaubt = ergebnis.fehler == 0;

    const bool zeigeProtokoll = !m_Erlaubt || ergebnis.warnungen > 0;
    if (!m_Erlaubt) {
        const wxString hinweis = ZOTr("Bitte erst Fehler beseitigen!");
        if (m_AnfText)
            m_AnfText->SetValue(hinweis);
        m_AnfLangText->SetValue(hinweis);
    } else {
        int fehler = ergebnis.fehler, warnungen = ergebnis.warnungen;
        for (ZOArrayString& z : m_AnfKurz)
            z.Clear();
        for (ZOArrayString& z : m_AnfLang)
            z.Clear();
        regler->GetMinAnf(m_AnfKurz, m_AnfLang, fehler, warnungen);
        if (r700ErzInfo* info = regler->GetErzInfo())
            info->Set(m_Erlaubt, m_FehlerLog, m_AnfKurz, m_AnfLang);
        const wxString kurz = m_AnfKurz.empty() ? wxString() : m_AnfKurz[0].Join();
        if (m_AnfText)
            m_AnfText->SetValue(kurz);
        m_AnfLangText->SetValue(m_AnfLang.empty() ? wxString() : m_AnfLang[0].Join());
    }
    // No page-change event: nothing listens for one while binding.
    m_Notebook->ChangeSelection(zeigeProtokoll ? 1 : 0);

    m_Notebook->GetPage(0)->Enable(m_Erlaubt);
    m_Notebook->GetPage(2)->Enable(m_Erlaubt);
    m_OK->Enable(m_Erlaubt);
    m_FehlerText->SetValue(m_FehlerLog);

    FillGrid();

    m_DatName = wxFileName(fileName);
    m_DatName.SetExt("dat");
    m_DokuName = wxFileName(fileName);
    m_DokuName.SetExt("txt");

    if (zeigeProtokoll)
        m_Notebook->GetCurrentPage()->SetFocus();
    else
        m_OK->SetFocus();
    UpdateSubOptions();
}

// ----------------------------------------------------------------- options

void r700DialogErzeug::FillGrid()
{
    if (!m_Optionen)
        return;
    m_Optionen->Clear();
    wxPGProperty* kategorie = m_Optionen->Append(new wxPropertyCategory(ZOTr("Auszugebende Parameter")));
    wxPGProperty* haupt = nullptr;
    for (int32_t i = 0; i < m_Opt->GetAnzAngeboten(); ++i) {
        const r700DokuOptRow& row = m_Opt->GetAngeboten(i);
        // Labels repeat ("Ohne unbenutzte Variablen"); names must not.
        auto* prop = new wxBoolProperty(row.label, wxString::Format("opt%d", int(i)), row.checked);
        prop->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
        if (row.subOption && haupt) {
            m_Optionen->AppendIn(haupt, prop);
        } else {
            m_Optionen->AppendIn(kategorie, prop);
            haupt = prop;
        }
    }
}

std::vector<wxPGProperty*> r700DialogErzeug::OptionRows() const
{
    std::vector<wxPGProperty*> rows;
    if (!m_Optionen || m_Optionen->GetRoot()->GetChildCount() == 0)
        return rows;
    const wxPGProperty* kategorie = m_Optionen->GetRoot()->Item(0);
    for (unsigned int i = 0; i < kategorie->GetChildCount(); ++i) {
        wxPGProperty* haupt = kategorie->Item(i);
        rows.push_back(haupt);
        for (unsigned int k = 0; k < haupt->GetChildCount(); ++k)
            rows.push_back(haupt->Item(k));
    }
    return rows;
}

void r700DialogErzeug::UpdateSubOptions()
{
    if (!m_Optionen || m_Optionen->GetRoot()->GetChildCount() == 0)
        return;
    const wxPGProperty* kategorie = m_Optionen->GetRoot()->Item(0);
    for (unsigned int i = 0; i < kategorie->GetChildCount(); ++i) {
        wxPGProperty* haupt = kategorie->Item(i);
        const bool an = haupt->GetValue().GetBool();
        for (unsigned int k = 0; k < haupt->GetChildCount(); ++k)
            m_Optionen->EnableProperty(haupt->Item(k), an);
    }
}

void r700DialogErzeug::GetDokuOpt(r700DokuOptBase& opt) const
{
    // The function-data mode shows no options: there is nothing to read,
    // and the options stay as they are.
    if (!m_Optionen)
        return;
    const std::vector<wxPGProperty*> rows = OptionRows();
    const int32_t anz = opt.GetAnzAngeboten();
    wxASSERT_MSG(int32_t(rows.size()) == anz, "i == AnzOpt && PGiter.AtEnd()");
    for (int32_t i = 0; i < anz && i < int32_t(rows.size()); ++i)
        opt.SetAngebotenChecked(i, rows[i]->GetValue().GetBool());
}

void r700DialogErzeug::TransferDokuOpt(ReglerQ9* regler)
{
    wxCHECK_RET(m_Opt && regler && regler->GetDokuOpt(), "m_Opt && regler->GetDokuOpt()");
    GetDokuOpt(*m_Opt);
    regler->GetDokuOpt()->Assign(*m_Opt);
}

// ------------------------------------------------------------------ events

void r700DialogErzeug::OnInitDialog(wxInitDialogEvent& event)
{
    if (!m_FehlerText->IsEmpty()) {
        m_FehlerText->SetInsertionPointEnd();
        m_FehlerText->ShowPosition(m_FehlerText->GetLastPosition());
    }
    event.Skip();
}

void r700DialogErzeug::OnPropertyChanged(wxPropertyGridEvent& event)
{
    UpdateSubOptions();
    event.Skip();
}
