#include "Rgl700/controller/DialogErzeug.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"

#include <wx/panel.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

// clang-format off
wxBEGIN_EVENT_TABLE(r700DialogErzeug, ZoDialogErzeug)
    EVT_PG_CHANGED(r700DialogErzeug::IdOptionen, r700DialogErzeug::OnPropertyChanged)
wxEND_EVENT_TABLE();
// clang-format on

r700DialogErzeug::r700DialogErzeug(wxWindow* parent, int modus)
    : ZoDialogErzeug(parent, modus), m_AnfKurz(1), m_AnfLang(1)
{
    ErzeugeSeiten(
        nullptr,
        [this](wxPanel* seite) {
            // The grid's own best size would make the dialog as large as its
            // rows; it grows with the page instead.
            m_Optionen = new ZOPropertyGrid(seite, IdOptionen, wxDefaultPosition, FromDIP(wxSize(300, 200)));
            // The grid shares its width between the columns anew whenever
            // it is sized; the labels must stay whole.
            m_Optionen->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
                event.Skip();
                CallAfter([this] { FitLabels(); });
            });
            seite->GetSizer()->Add(m_Optionen, 1, wxEXPAND | wxALL, 5);
        },
        Entfernte::Loeschen);
    if (modus != ModusDokumentation)
        m_Optionen = nullptr;
}

r700DialogErzeug::~r700DialogErzeug() = default;

ReglerQ9* r700DialogErzeug::Q9() const
{
    return static_cast<ReglerQ9*>(m_Regler);
}

void r700DialogErzeug::SetRegler(ReglerQ9* regler, const wxString& fileName)
{
    wxCHECK_RET(regler && regler->GetDokuOpt(), "regler && regler->GetDokuOpt()");
    m_Opt = regler->GetDokuOpt()->Clone();
    Binde(regler, fileName);
}

void r700DialogErzeug::ZeigeAnforderungen(const ConnErgebnis& ergebnis, int, int)
{
    int fehler = ergebnis.fehler, warnungen = ergebnis.warnungen;
    for (ZOArrayString& z : m_AnfKurz)
        z.Clear();
    for (ZOArrayString& z : m_AnfLang)
        z.Clear();
    ReglerQ9* regler = Q9();
    regler->GetMinAnf(m_AnfKurz, m_AnfLang, fehler, warnungen);
    if (r700ErzInfo* info = regler->GetErzInfo())
        info->Set(true, GetFehlerLog(), m_AnfKurz, m_AnfLang);
    SetAnfTexte(m_AnfKurz.empty() ? wxString() : m_AnfKurz[0].Join(),
                m_AnfLang.empty() ? wxString() : m_AnfLang[0].Join());
}

void r700DialogErzeug::BindeOptionen()
{
    FillGrid();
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
    FitLabels();
}

void r700DialogErzeug::FitLabels()
{
    // The labels are long and the check boxes narrow: every label whole,
    // the sub-options' too, with the room after it that a cell has.
    if (!m_Optionen)
        return;
    m_Optionen->SetSplitterLeft(true);
    m_Optionen->SetSplitterPosition(m_Optionen->GetSplitterPosition() + 2 * wxPG_XBEFORETEXT);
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

void r700DialogErzeug::OnPropertyChanged(wxPropertyGridEvent& event)
{
    UpdateSubOptions();
    event.Skip();
}
