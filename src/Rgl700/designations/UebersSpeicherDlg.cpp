/*
 * Builds the two dialogs that ask how a translation memory is exported and imported, and reads the
 * choices made in them. Each constructor lays out its options and ends in a shared helper that
 * adds the button row and fits the window to its contents. The export dialog gets its language
 * list from Prepare and hands its choices back through GetResult. The import dialog shows one of
 * two pairs of options, picked by ZeigeFuer, and Gewaehlt counts an option only while it is shown.
 */
#include "Rgl700/designations/UebersSpeicherDlg.h"

#include "Rgl700/designations/BDBSprachen.h"
#include "common/ConfigPelko.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aNoChoiceButton.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{

constexpr long UebersDlgStil = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

// The standard button row, right at the bottom after a spacer.
void UebersDlgKnoepfe(wxDialog& dlg, wxBoxSizer& top, int b)
{
    top.AddSpacer(10);
    auto* knoepfe = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(&dlg, wxID_OK);
    // Enter in a field confirms the dialog as OK does.
    ok->SetDefault();
    knoepfe->AddButton(ok);
    knoepfe->AddButton(new wxButton(&dlg, wxID_CANCEL));
    knoepfe->Realize();
    top.Add(knoepfe, 0, wxALIGN_RIGHT | wxALL, b);
    // Must follow the last control: the window is fitted to what the sizer holds at this moment,
    // and Centre then works with the final size.
    top.SetSizeHints(&dlg);
    dlg.Centre(wxBOTH);
}

} // namespace

UebersSpeicherExpDlg::UebersSpeicherExpDlg(wxWindow* parent)
    : wxDialog(parent, 11100, ZOTr("Exportieren"), wxDefaultPosition, wxDefaultSize, UebersDlgStil)
{
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // wxRB_GROUP opens the group. m_Gesamt is created later without the flag and so joins it,
    // which makes selecting one clear the other.
    m_Einzeln = new wxRadioButton(this, ID_EINZELN, ZOTr("einzelne Sprache für Übersetzer"),
                                  wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    top->Add(m_Einzeln, 0, wxALL, b);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    top->Add(zeile, 0, wxALL, b);
    zeile->AddSpacer(30);
    m_SpracheLabel = new wxStaticText(this, wxID_STATIC, ZOTr("Sprache:"));
    zeile->Add(m_SpracheLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    m_Sprache = new wxChoice(this, wxID_ANY);
    zeile->Add(m_Sprache, 0, wxALIGN_CENTER_VERTICAL);
    auto* inklusive = new wxBoxSizer(wxHORIZONTAL);
    top->Add(inklusive, 0, wxALL, b);
    inklusive->AddSpacer(30);
    m_Inklusive = new wxCheckBox(this, wxID_ANY, ZOTr("inkl. bereits übersetzten Bezeichnungen"));
    inklusive->Add(m_Inklusive, 0);
    m_Gesamt = new wxRadioButton(this, ID_GESAMT, ZOTr("gesamter Übersetzungsspeicher"));
    top->Add(m_Gesamt, 0, wxALL, b);
    m_Einzeln->SetValue(true);
    UebersDlgKnoepfe(*this, *top, b);
    for (wxRadioButton* r : {m_Einzeln, m_Gesamt})
        r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateStates(); });
    // SetValue sends no wxEVT_RADIOBUTTON, so the controls below the first option get their
    // initial state from this direct call.
    UpdateStates();
}

// Clearing first keeps a second call from listing the languages twice.
void UebersSpeicherExpDlg::Prepare()
{
    const BDBSprachListe sprachen;
    const wxString eigene = ConfigPelko::Exists() ? ConfigPelko::Get()->GetLanguageIso639() : wxString();
    m_Sprache->Clear();
    // The program's own language is left out, so a position in the choice is not an index into the
    // list. With languages A, B and C and B skipped, C stands at position 1 here but has index 2
    // there; GetResult therefore searches by name.
    for (int32_t i = 0; i < sprachen.GetAnz(); ++i)
        if (sprachen.GetCode(i) != eigene)
            m_Sprache->Append(sprachen.GetNamen()[size_t(i)]);
    m_Sprache->SetSelection(0);
}

void UebersSpeicherExpDlg::UpdateStates()
{
    const bool einzeln = !m_Gesamt->GetValue() && m_Einzeln->GetValue();
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_SpracheLabel, m_Sprache, m_Inklusive})
        w->Enable(einzeln);
}

// Mode is 0 for the whole memory and 1 for a single language. When the selected name is not found,
// languages keeps the selection it came with.
void UebersSpeicherExpDlg::GetResult(int& mode, BDBSprachListe& languages, bool& includeTranslated) const
{
    mode = m_Gesamt->GetValue() ? 0 : 1;
    const wxString name = m_Sprache->GetStringSelection();
    const int index = languages.GetNamen().Index(name, true);
    if (index != wxNOT_FOUND)
        languages.m_selected = index;
    includeTranslated = m_Inklusive->GetValue();
}

// ---------------------------------------------------------------- import

UebersSpeicherImpDlg::UebersSpeicherImpDlg(wxWindow* parent)
    : wxDialog(parent, 11100, ZOTr("Importieren"), wxDefaultPosition, wxDefaultSize, UebersDlgStil)
{
    const int b = FromDIP(5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_Uebersetzungen = new wxCheckBox(this, wxID_ANY, ZOTr("Übersetzungen einfügen"));
    m_Kommentare = new wxCheckBox(this, wxID_ANY, ZOTr("Kommentare einfügen"));
    d2aNoChoiceButton(this);
    m_Zusammenfuehren = new wxRadioButton(this, wxID_ANY, ZOTr("Übersetzungsspeicher zusammenführen"));
    m_Zusammenfuehren->SetToolTip(
        ZOTr("Vorhandene Bezeichnungen werden übersetzt und neue Bezeichnungen werden hinzugefügt."));
    m_Ersetzen = new wxRadioButton(this, wxID_ANY, ZOTr("Übersetzungsspeicher ersetzen"));
    for (wxWindow* w :
         std::initializer_list<wxWindow*>{m_Uebersetzungen, m_Kommentare, m_Zusammenfuehren, m_Ersetzen})
        top->Add(w, 0, wxALL, b);
    UebersDlgKnoepfe(*this, *top, b);
}

void UebersSpeicherImpDlg::ZeigeFuer(bool speicherDatei)
{
    m_Uebersetzungen->Show(!speicherDatei);
    m_Kommentare->Show(!speicherDatei);
    m_Zusammenfuehren->Show(speicherDatei);
    m_Ersetzen->Show(speicherDatei);
    if (!speicherDatei)
        m_Uebersetzungen->SetValue(true);
    // The minimum size set by the constructor had room for all four options. It is dropped before
    // the sizer, which skips hidden controls, fits the window to the two that remain.
    SetMinSize(wxSize(0, 0));
    Layout();
    GetSizer()->SetSizeHints(this);
}

// A hidden option counts as not chosen whatever its value: m_Uebersetzungen can still be ticked
// from an earlier ZeigeFuer(false). IsShown looks at the control's own flag and not at its
// parent's, so the answer also holds once the dialog itself is hidden.
bool UebersSpeicherImpDlg::Gewaehlt(const wxWindow* option)
{
    if (!option || !option->IsShown())
        return false;
    if (const auto* box = dynamic_cast<const wxCheckBox*>(option))
        return box->GetValue();
    if (const auto* radio = dynamic_cast<const wxRadioButton*>(option))
        return radio->GetValue();
    return false;
}
