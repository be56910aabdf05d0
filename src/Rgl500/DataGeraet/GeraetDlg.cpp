/*
 * Edits a controller's device settings on three pages: operation, network and greeting. Set copies
 * the controller's values into the controls and the greeting lines into the working copy m_Bgs;
 * Get writes the result into the caller's objects and leaves the controller alone. Each accepted
 * change of a line goes into m_Bgs at once, and the text fields only display what it holds.
 * UpdateStates derives what is enabled and shown from the check boxes and this copy.
 */
#include "Rgl500/DataGeraet/GeraetDlg.h"

#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500GeraetDlg, ZODialog);

// The text range covers one id per greeting line, from which OnTextZeile works out the line.
wxBEGIN_EVENT_TABLE(r500GeraetDlg, ZODialog) EVT_CHECKBOX(r500GeraetDlg::IdDunkel, r500GeraetDlg::OnCheck)
    EVT_CHECKBOX(r500GeraetDlg::IdIndiv, r500GeraetDlg::OnCheck)
        EVT_COMMAND_RANGE(r500GeraetDlg::IdZeile0, r500GeraetDlg::IdZeile0 + r500GeraetDlg::AnzZeilen - 1,
                          wxEVT_TEXT, r500GeraetDlg::OnTextZeile)
            EVT_BUTTON(r500GeraetDlg::IdVorlageLaden, r500GeraetDlg::OnVorlageLaden)
                EVT_BUTTON(r500GeraetDlg::IdVorlageSpeichern, r500GeraetDlg::OnVorlageSpeichern)
                    wxEND_EVENT_TABLE()

                        namespace
{

    // text is looked up without its colon, which is joined on after translation.
    wxString r500GdLabel(const char* text)
    {
        return ZOTr(text) + PTR_(":");
    }

} // namespace

// m_Bgs exists before the controls, whose handlers read it. The fitted size becomes the smallest
// one, so Fit has to run before GetSize is read.
r500GeraetDlg::r500GeraetDlg(wxWindow* parent)
    : ZODialog(parent, IdDlg, ZOTr("Geräteeinstellungen")), m_Bgs(std::make_unique<r500Begruessung>(1))
{
    CreateControls();
    GetSizer()->Fit(this);
    SetMinSize(GetSize());
    Centre(wxBOTH);
}

r500GeraetDlg::~r500GeraetDlg() = default;

void r500GeraetDlg::CreateControls()
{
    const int b = FromDIP(5);
    m_Notebook = new ZoNotebook(this, wxID_ANY);
    // Each page gets its vertical sizer here, because the Create methods fetch it with GetSizer to
    // add their parts. The order of the calls is the order of the tabs.
    const auto seite = [this](const char* titel) {
        auto* panel = new wxPanel(m_Notebook, wxID_ANY);
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_Notebook->AddPage(panel, ZOTr(titel));
        return panel;
    };
    CreateBedienung(seite(PTR_("Bedienung")));
    CreateNetzwerk(seite(PTRNC_("22", "Netzwerk")));
    CreateBegruessung(seite(PTR_("Begrüßung")));
    GetMainSizer()->Add(m_Notebook, 1, wxEXPAND | wxALL, b);
    GetMainSizer()->Add(GetButtonSizer(), 0, wxEXPAND | wxALL, b);
}

void r500GeraetDlg::CreateBedienung(wxWindow* page)
{
    const int b = FromDIP(5);
    const int breite = ZOStdBreiten::WertEinheit();
    wxSizer* sizer = page->GetSizer();

    auto* anzeige = new wxStaticBoxSizer(wxVERTICAL, page, ZOTr("Anzeige"));
    // The static box is the parent of the controls inside its frame, here and in the groups below.
    wxWindow* box = anzeige->GetStaticBox();
    auto* zeile1 = new wxBoxSizer(wxHORIZONTAL);
    m_Kontrast =
        new r500WertJitBox(box, wxID_ANY, r500GdLabel(PTR_("Kontrast")), ZOStdBreiten::Zahl2(), wxString());
    m_Hell =
        new r500WertJitBox(box, wxID_ANY, r500GdLabel(PTR_("Helligkeit")), ZOStdBreiten::Zahl2(), wxString());
    zeile1->Add(m_Kontrast, 0, wxRIGHT, 4 * b);
    zeile1->Add(m_Hell);
    anzeige->Add(zeile1, 0, wxALL, b);
    auto* zeile2 = new wxBoxSizer(wxHORIZONTAL);
    m_Dunkel = new wxCheckBox(box, IdDunkel, ZOTr("Beleuchtung aus nach:"));
    m_DZeit = new r500WertJitBox(box, wxID_ANY, wxString(), breite, wxString());
    zeile2->Add(m_Dunkel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    zeile2->Add(m_DZeit, 0, wxALIGN_CENTER_VERTICAL);
    anzeige->Add(zeile2, 0, wxALL, b);
    m_AutoFV = new wxCheckBox(box, wxID_ANY, ZOTr("Automatisch umschalten auf Funktionsübersicht"));
    anzeige->Add(m_AutoFV, 0, wxALL, b);
    sizer->Add(anzeige, 0, wxEXPAND | wxALL, b);

    auto* datum = new wxStaticBoxSizer(wxVERTICAL, page, ZOTr("Datum/Uhrzeit"));
    m_AutoZU =
        new wxCheckBox(datum->GetStaticBox(), wxID_ANY, ZOTr("Automatische Normal-/Sommerzeit Umschaltung"));
    datum->Add(m_AutoZU, 0, wxALL, b);
    sizer->Add(datum, 0, wxEXPAND | wxALL, b);

    auto* sperre = new wxStaticBoxSizer(wxHORIZONTAL, page, ZOTr("Anwendersperre"));
    // The order has to match Set and Get, which tie index 0 to m_ULP, 1 to m_ULA and 2 to m_ULM.
    const char* const sperren[] = {PTR_("Parameter"), PTR_("Ausgänge"), PTR_("Menü")};
    for (size_t i = 0; i < m_Sperren.size(); ++i) {
        m_Sperren[i] = new wxCheckBox(sperre->GetStaticBox(), wxID_ANY, ZOTr(sperren[i]));
        sperre->Add(m_Sperren[i], 0, wxALL, b);
    }
    sizer->Add(sperre, 0, wxEXPAND | wxALL, b);

    // C4 C3 C2 C1 from left to right: the code reads as one number.
    auto* code = new wxStaticBoxSizer(wxHORIZONTAL, page, ZOTr("Experten-Kennzahl"));
    code->AddStretchSpacer(1);
    // The loop variable is a reference to the pointer, so each new control lands in m_Ziffern; Set
    // and Get pair the digits in the same order.
    for (r500WertJitBox*& ziffer : m_Ziffern) {
        ziffer =
            new r500WertJitBox(code->GetStaticBox(), wxID_ANY, wxString(), ZOStdBreiten::Zahl2(), wxString());
        code->Add(ziffer, 0, wxALL, b);
    }
    code->AddStretchSpacer(1);
    sizer->Add(code, 0, wxEXPAND | wxALL, b);
}

void r500GeraetDlg::CreateNetzwerk(wxWindow* page)
{
    const int b = FromDIP(5);
    const int breite = ZOStdBreiten::WertEinheit();
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    m_Knoten = new r500WertJitBox(page, wxID_ANY, r500GdLabel("Knoten-Nr."), breite, wxString());
    m_Freigabe =
        new r500WertJitBox(page, wxID_ANY, r500GdLabel(PTRNC_("22", "Freigabe")), breite, wxString());
    m_Auto = new r500WertJitBox(page, wxID_ANY, r500GdLabel("Autooperat."), breite, wxString());
    // Expanding the rows gives the three boxes one common width, while the column as a whole is
    // centred on the page.
    for (r500WertJitBox* row : {m_Knoten, m_Freigabe, m_Auto})
        spalte->Add(row, 0, wxEXPAND | wxALL, b);
    page->GetSizer()->Add(spalte, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
}

void r500GeraetDlg::CreateBegruessung(wxWindow* page)
{
    const int b = FromDIP(5);
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    m_Indiv = new wxCheckBox(page, IdIndiv, ZOTr("Benutzerdefiniert"));
    spalte->Add(m_Indiv, 0, wxALL, b);
    auto* grid = new wxFlexGridSizer(2, b, b);
    const char* const labels[] = {PTR_("Kopf:"), PTR_("Zeile 1:"), PTR_("Zeile 2:"), PTR_("Zeile 3:")};
    // The controller's display has a fixed pitch; a Linux desktop has no
    // "Courier New", so the fixed-width family stands for it.
    const wxFont font(wxFontInfo(8).Family(wxFONTFAMILY_TELETYPE));
    // Dialog units let the width grow with the dialog's font: at four units to an average
    // character, 93 are about 23 characters, against the 22 a line may have.
    const int breite = ConvertDialogToPixels(wxSize(93, -1)).x;
    for (int n = 0; n < AnzZeilen; ++n) {
        grid->Add(new wxStaticText(page, wxID_STATIC, ZOTr(labels[n])), 0, wxALIGN_CENTER_VERTICAL);
        auto* feld = new wxTextCtrl(page, IdZeile0 + n, wxString(), wxDefaultPosition, wxSize(breite, -1));
        feld->SetFont(font);
        feld->SetMaxLength(22);
        grid->Add(feld, 0, wxALIGN_CENTER_VERTICAL);
        m_Zeilen[size_t(n)] = feld;
    }
    spalte->Add(grid, 0, wxALL, b);
    // The greeting's templates: load lines from a file, save them to one.
    auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
    knoepfe->Add(new wxButton(page, IdVorlageLaden, ZOTr("Vorlage laden")), 0, wxRIGHT, b);
    knoepfe->Add(new wxButton(page, IdVorlageSpeichern, ZOTr("Vorlage speichern")));
    spalte->Add(knoepfe, 0, wxALL, b);
    page->GetSizer()->Add(spalte, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
}

// Fills m_Bgs and the check boxes before UpdateStates, which reads both and blanks the lines again
// if the greeting is not user-defined.
bool r500GeraetDlg::Set(const RGL500& regler)
{
    const r500KontrollFunk& kf = regler.m_KontrollFunk;
    m_Kontrast->SetWert(kf.m_Kontrast);
    m_Hell->SetWert(kf.m_Hell);
    m_Dunkel->SetValue(kf.m_Dunkel.GetWert() != 0);
    m_DZeit->SetWert(kf.m_DZeit);
    m_AutoFV->SetValue(kf.m_AutoFV.GetWert() != 0);
    m_AutoZU->SetValue(kf.m_AutoZU.GetWert() != 0);
    m_Sperren[0]->SetValue(kf.m_ULP.GetWert() != 0);
    m_Sperren[1]->SetValue(kf.m_ULA.GetWert() != 0);
    m_Sperren[2]->SetValue(kf.m_ULM.GetWert() != 0);
    const r500Wert* ziffern[] = {&kf.m_C4, &kf.m_C3, &kf.m_C2, &kf.m_C1};
    for (size_t i = 0; i < m_Ziffern.size(); ++i)
        m_Ziffern[i]->SetWert(*ziffern[i]);
    m_Knoten->SetWert(regler.m_Netzwerk.m_Knoten);
    m_Freigabe->SetWert(regler.m_Netzwerk.m_Freigabe);
    m_Auto->SetWert(regler.m_Netzwerk.m_Auto);
    m_Indiv->SetValue(regler.m_Begruessung.m_Indiv);
    // A line the controller holds but the set refuses keeps the copy's.
    for (int n = 0; n < AnzZeilen && n < regler.m_Begruessung.GetAnz(); ++n)
        m_Bgs->SetZeile(n, regler.m_Begruessung.GetZeile(n));
    // ChangeValue sends no text event, so filling the fields does not run OnTextZeile.
    for (int n = 0; n < AnzZeilen; ++n)
        m_Zeilen[size_t(n)]->ChangeValue(m_Bgs->GetZeile(n));
    UpdateStates();
    return true;
}

bool r500GeraetDlg::Get(r500KontrollFunk& kf, r500Wert& knot, r500Wert& fgnw, r500Wert& autoOp,
                        r500Begruessung& bgs) const
{
    m_Kontrast->GetWert(kf.m_Kontrast);
    m_Hell->GetWert(kf.m_Hell);
    kf.m_Dunkel.SetWert(m_Dunkel->GetValue() ? 1 : 0);
    // Read even while the control is disabled, so the delay is kept when the backlight stays on.
    m_DZeit->GetWert(kf.m_DZeit);
    kf.m_AutoFV.SetWert(m_AutoFV->GetValue() ? 1 : 0);
    kf.m_AutoZU.SetWert(m_AutoZU->GetValue() ? 1 : 0);
    kf.m_ULP.SetWert(m_Sperren[0]->GetValue() ? 1 : 0);
    kf.m_ULA.SetWert(m_Sperren[1]->GetValue() ? 1 : 0);
    kf.m_ULM.SetWert(m_Sperren[2]->GetValue() ? 1 : 0);
    r500Wert* ziffern[] = {&kf.m_C4, &kf.m_C3, &kf.m_C2, &kf.m_C1};
    for (size_t i = 0; i < m_Ziffern.size(); ++i)
        m_Ziffern[i]->GetWert(*ziffern[i]);
    m_Knoten->GetWert(knot);
    m_Freigabe->GetWert(fgnw);
    m_Auto->GetWert(autoOp);
    bgs.m_Indiv = m_Indiv->GetValue();
    // The lines come from m_Bgs because the fields are empty while the greeting is not
    // user-defined; they are handed over in that state too, so the text is not lost.
    for (int n = 0; n < AnzZeilen && n < bgs.GetAnz(); ++n)
        bgs.SetZeile(n, m_Bgs->GetZeile(n));
    return true;
}

// Shows line n or, without a user-defined greeting, an empty disabled field; the text itself stays
// in m_Bgs and returns when the box is ticked.
void r500GeraetDlg::ZeigeZeile(int n)
{
    wxTextCtrl* feld = m_Zeilen[size_t(n)];
    const bool indiv = m_Indiv->GetValue();
    feld->Enable(indiv);
    const wxString text = indiv ? m_Bgs->GetZeile(n) : wxString();
    // SetValue would send a text event here, and OnTextZeile would then store the blank in m_Bgs.
    // Equal text is left alone, which spares the caret.
    if (feld->GetValue() != text)
        feld->ChangeValue(text);
}

void r500GeraetDlg::UpdateStates()
{
    // The delay keeps its value while the backlight stays on.
    m_DZeit->Enable(m_Dunkel->GetValue());
    for (int n = 0; n < AnzZeilen; ++n)
        ZeigeZeile(n);
}

// One handler serves both check boxes, since UpdateStates works everything out anew from their
// present state.
void r500GeraetDlg::OnCheck(wxCommandEvent&)
{
    UpdateStates();
}

// Offers the whole text of the line to m_Bgs on each change. If SetZeile refuses it, the copy's
// text is put back into the field.
void r500GeraetDlg::OnTextZeile(wxCommandEvent& event)
{
    const int n = event.GetId() - IdZeile0;
    if (n < 0 || n >= AnzZeilen || !m_Bgs)
        return;
    wxTextCtrl* feld = m_Zeilen[size_t(n)];
    if (m_Bgs->SetZeile(n, feld->GetValue()))
        return;
    // A character outside the controller's set: the line goes back and the
    // caret stays where the character was typed.
    const long p = feld->GetInsertionPoint();
    // The caret is read before this call because ChangeValue moves it. After typing at 4 it stands
    // at 5, so one less brings it back to 4; at 0 it stays.
    feld->ChangeValue(m_Bgs->GetZeile(n));
    feld->SetInsertionPoint(p > 0 ? p - 1 : 0);
    wxBell();
}

// The template's lines go into m_Bgs, and UpdateStates brings them to the fields, which stay blank
// without a user-defined greeting. The controller is not touched until the caller takes the values
// over.
void r500GeraetDlg::OnVorlageLaden(wxCommandEvent&)
{
    if (m_Bgs && m_Bgs->LadeVorlage(this))
        UpdateStates();
}

// Saves the lines as edited so far, since m_Bgs already has each accepted change.
void r500GeraetDlg::OnVorlageSpeichern(wxCommandEvent&)
{
    if (m_Bgs)
        m_Bgs->SpeichereVorlage(this);
}
