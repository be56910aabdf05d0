// The message block's dialog and its node dialog.
#include "Rgl700/FunkMeldung/FunkMeldung.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/checkbox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(r700DlgMeldung, r700DlgFunktion);

namespace
{

// A text row that offers only its button, whose press goes to the dialog.
class MeldKnotenProperty : public wxStringProperty
{
public:
    MeldKnotenProperty(const wxString& label, const wxString& name, r700DlgMeldung& dlg)
        : wxStringProperty(label, name, ZOTr("Hier klicken") + " -->"), m_Dlg(dlg)
    {
        ChangeFlag(wxPG_PROP_NOEDITOR, true);
    }
    const wxPGEditor* DoGetEditorClass() const override { return wxPGEditor_TextCtrlAndButton; }
    bool OnEvent(wxPropertyGrid*, wxWindow*, wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_BUTTON)
            return false;
        m_Dlg.OnKnotenButton(static_cast<wxCommandEvent&>(event));
        return false;
    }

private:
    r700DlgMeldung& m_Dlg;
};

} // namespace

r700DlgMeldung::r700DlgMeldung() = default;

r700DlgMeldung::r700DlgMeldung(wxWindow* parent) : r700DlgFunkTabelle(parent)
{
    CreatePropGrid();
}

void r700DlgMeldung::CreatePropGrid()
{
    BaueSeiten([&](r700ZeilenBau& bau) {
        bau.Wahl("Typ", "WTyp", [](r700Funktion& f) -> WertEnum& { return Block(f).GetMeldungTyp(); });
        bau.Zahl("Priorität", "WPrio", Glied<&r700FunkMeldung::GetPrio>);
        bau.Zahl("Verzögerung", "WVerz", Glied<&r700FunkMeldung::GetVerz>);
        bau.Wahl(PTR_("Pop-up-Fenster"), "WPopUp", Glied<&r700FunkMeldung::GetPopUp>);
        bau.Wahl(PTR_("Display Ein"), "WDisplayEin", Glied<&r700FunkMeldung::GetDiEin>);
        bau.Wahl(PTR_("Status-LED"), "WLed", Glied<&r700FunkMeldung::GetLed>);
        bau.Wahl(PTRNC_("16", "Warnton"), "WWarn", Glied<&r700FunkMeldung::GetWarn>);
        bau.Wahl(PTR_("Dom. autom. rücksetzen"), "WDomAutoReset", Glied<&r700FunkMeldung::GetDARes>);
        wxPGProperty* kategorie = bau.Kategorie("Anzeige auf anderen Geräten");
        bau.Zeile(
            GetPGParam()->AppendIn(kategorie, new MeldKnotenProperty(ZOTr("CAN-Knoten"), "WKn", *this)));
    });
}

bool r700DlgMeldung::FunkToDlg(const r700FunkMeldung& funk)
{
    const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
    m_Kn1_31 = uint32_t(funk.GetKn1_31().GetWert());
    m_Kn32_62 = uint32_t(funk.GetKn32_62().GetWert());
    UpdatePropStates();
    return ok;
}

bool r700DlgMeldung::DlgToFunk(r700FunkMeldung& funk)
{
    const bool ok = r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder());
    // The value holds a mask to its range.
    funk.GetKn1_31() = int32_t(m_Kn1_31 & 0x7FFFFFFF);
    funk.GetKn32_62() = int32_t(m_Kn32_62 & 0x7FFFFFFF);
    return ok;
}

void r700DlgMeldung::OnKnotenButton(wxCommandEvent& event)
{
    if (!GetKnotenZeile() || GetPGParam()->GetSelection() != GetKnotenZeile()) {
        event.Skip();
        return;
    }
    r700MeldKnotenDlg dlg(this, ZOTr("Anzeige auf anderen Geräten"));
    dlg.CreateControls();
    dlg.Fit();
    dlg.Centre();
    dlg.SetMasken(m_Kn1_31, m_Kn32_62);
    if (dlg.ShowModal() == wxID_OK)
        dlg.GetMasken(m_Kn1_31, m_Kn32_62);
    event.Skip();
}

// No row follows another; the designation rows see the event after.
void r700DlgMeldung::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    event.Skip();
}

// ------------------------------------------------------------ node dialog

r700MeldKnotenDlg::r700MeldKnotenDlg(wxWindow* parent, const wxString& title)
    : ZODialog(parent, wxID_ANY, title)
{
}

void r700MeldKnotenDlg::CreateControls()
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    const int rand = FromDIP(5);
    auto* gruppe = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, ZOTr("CAN-Knoten"), wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
        wxVERTICAL);
    auto* raster = new wxFlexGridSizer(0, 8, 0, 0);
    for (int n = 1; n <= r700FunkMeldung::AnzKnoten; ++n) {
        auto* box = new wxCheckBox(gruppe->GetStaticBox(), wxID_ANY, wxString::Format("%d", n),
                                   wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
        auto* zeile = new wxBoxSizer(wxHORIZONTAL);
        zeile->Add(box, 0, wxALL, rand);
        zeile->AddSpacer(FromDIP(10));
        raster->Add(zeile, 1, wxEXPAND);
        m_Check[size_t(n - 1)] = box;
    }
    gruppe->Add(raster, 0, 0);
    m_mainSizer->Add(gruppe, 1, wxEXPAND | wxALL, rand);
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, rand);
}

void r700MeldKnotenDlg::SetMasken(uint32_t kn1_31, uint32_t kn32_62)
{
    for (int n = 1; n <= r700FunkMeldung::AnzKnoten; ++n)
        if (wxCheckBox* box = m_Check[size_t(n - 1)])
            box->SetValue(r700FunkMeldung::HatKnoten(kn1_31, kn32_62, n));
}

void r700MeldKnotenDlg::GetMasken(uint32_t& kn1_31, uint32_t& kn32_62) const
{
    kn1_31 = kn32_62 = 0;
    for (int n = 1; n <= r700FunkMeldung::AnzKnoten; ++n)
        if (const wxCheckBox* box = m_Check[size_t(n - 1)])
            r700FunkMeldung::SetKnoten(kn1_31, kn32_62, n, box->GetValue());
}
