// The paste wizard of a current controller: its navigation, the start and
// result pages, and the controller side of a paste from another controller.
#include "Rgl700/CopyPasteWiz.h"

#include "Rgl700/CopyPasteCmd.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ConfigPelko.h"
#include "common/ZOArrayString.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{

// The settings, when the program has them.
ConfigPelko* CpwConfig()
{
    return ConfigPelko::Exists() ? ConfigPelko::Get() : nullptr;
}

} // namespace

const wxDataFormat& r700CPDnDFormat()
{
    static const wxDataFormat format("PelkoCPDnDFormat");
    return format;
}

// ------------------------------------------------------------- base page

wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCP, wxWizardPageSimple);

r700WizardPageCP::r700WizardPageCP(wxWizard* parent) : wxWizardPageSimple(parent) {}

wxWizardPage* r700WizardPageCP::GetPrev() const
{
    wxWizardPage* prev = wxWizardPageSimple::GetPrev();
    auto* cp = dynamic_cast<r700WizardPageCP*>(prev);
    return cp && cp->GetSkip() ? cp->GetPrev() : prev;
}

wxWizardPage* r700WizardPageCP::GetNext() const
{
    wxWizardPage* next = wxWizardPageSimple::GetNext();
    auto* cp = dynamic_cast<r700WizardPageCP*>(next);
    return cp && cp->GetSkip() ? cp->GetNext() : next;
}

// ------------------------------------------------------------ start page

wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCPStart, r700WizardPageCP);

// clang-format off
wxBEGIN_EVENT_TABLE(r700WizardPageCPStart, r700WizardPageCP)
    EVT_CHECKBOX(ID_CP_NICHT_ANZEIGEN, r700WizardPageCPStart::OnCheckNichtAnzeigen)
    EVT_WIZARD_PAGE_SHOWN(ID_CP_WIZARD, r700WizardPageCPStart::OnPageShown)
wxEND_EVENT_TABLE()
    // clang-format on

    r700WizardPageCPStart::r700WizardPageCPStart(wxWizard* parent)
    : r700WizardPageCP(parent)
{
    CreateControls();
}

void r700WizardPageCPStart::CreateControls()
{
    const int b = FromDIP(5);
    const int breite = FromDIP(700);
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(zeile, 1, wxEXPAND, 0);
    zeile->Add(
        new wxStaticBitmap(this, wxID_STATIC,
                           wxArtProvider::GetBitmap(wxART_WARNING, wxART_OTHER, FromDIP(wxSize(32, 32))),
                           wxDefaultPosition, wxDefaultSize, 0, "staticBitmap"),
        0, wxALL, 2 * b);
    auto* texte = new wxBoxSizer(wxVERTICAL);
    zeile->Add(texte, 1, wxEXPAND, 0);
    auto* kopf = new wxStaticText(this, wxID_STATIC, _("Einfügen nicht ohne Anpassungen möglich."),
                                  wxDefaultPosition, wxDefaultSize, 0, "staticText");
    kopf->SetFont(wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Tahoma"));
    kopf->Wrap(breite);
    texte->Add(kopf, 0, wxALL, b);
    auto* text1 = new wxStaticText(this, wxID_STATIC,
                                   _("Es können nicht alle Ein-/Ausgänge eingefügt werden, da manche in der "
                                     "Zielzeichnung bereits mit anderen "
                                     "Parametern verwendet werden.") +
                                       "\n\n" +
                                       _("Bitte auf den folgenden Seiten die noch nicht zugeordneten "
                                         "Ein-/Ausgänge von der linken Spalte auf "
                                         "unbenutzte Ein-/Ausgänge in der rechten Spalte ziehen.") +
                                       "\n" +
                                       _("Ein-/Ausgänge, die in der Zielzeichnung noch unbenutzt sind, "
                                         "wurden bereits automatisch zugeordnet."));
    text1->Wrap(breite);
    texte->Add(text1, 0, wxALL, b);
    auto* text2 = new wxStaticText(
        this, wxID_STATIC,
        _("Bei zugeordneten Ein-/Ausgängen kann per Klick auf den Pfeil die Richtung der "
          "Parameterübernahme geändert werden.") +
            "\n" + _("Damit ist es möglich, die Parameter in der Zielzeichnung beizubehalten."));
    text2->Wrap(breite);
    texte->Add(text2, 0, wxALL, b);
    texte->AddStretchSpacer(1);
    m_check = new wxCheckBox(this, ID_CP_NICHT_ANZEIGEN, _("Diese Seite nicht mehr anzeigen"),
                             wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    ConfigPelko* config = CpwConfig();
    m_check->SetValue(config && config->m_dontShowCPWizStartpage);
    texte->Add(m_check, 0, wxALL, b);
    SetSizer(haupt);
    Layout();
    haupt->Fit(this);
    Layout();
}

void r700WizardPageCPStart::OnCheckNichtAnzeigen(wxCommandEvent& event)
{
    if (ConfigPelko* config = CpwConfig())
        config->m_dontShowCPWizStartpage = event.IsChecked();
}

void r700WizardPageCPStart::OnPageShown(wxWizardEvent& event)
{
    event.Skip();
    ConfigPelko* config = CpwConfig();
    auto* wizard = wxDynamicCast(GetParent(), wxWizard);
    if (!event.GetDirection() || !config || !config->m_dontShowCPWizStartpage || !wizard)
        return;
    wxWindow* next = wizard->FindWindow(wxID_FORWARD);
    wxCommandEvent weiter(wxEVT_BUTTON, wxID_FORWARD);
    weiter.SetEventObject(next);
    wizard->GetEventHandler()->AddPendingEvent(weiter);
}

// ----------------------------------------------------------- result page

wxIMPLEMENT_DYNAMIC_CLASS(r700WizardPageCPResult, r700WizardPageCP);

// clang-format off
wxBEGIN_EVENT_TABLE(r700WizardPageCPResult, r700WizardPageCP)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, r700WizardPageCPResult::OnPageChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    r700WizardPageCPResult::r700WizardPageCPResult(wxWizard* parent)
    : r700WizardPageCP(parent)
{
    CreateControls();
}

void r700WizardPageCPResult::CreateControls()
{
    const int b = FromDIP(5);
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(zeile, 0, 0, 0);
    m_icon = new wxStaticBitmap(
        this, wxID_STATIC, wxArtProvider::GetBitmap(wxART_TICK_MARK, wxART_OTHER, FromDIP(wxSize(32, 32))));
    zeile->Add(m_icon, 0, wxALL, 2 * b);
    m_caption = new wxStaticText(this, wxID_STATIC, wxString());
    zeile->Add(m_caption, 0, wxALL | wxALIGN_CENTER_VERTICAL, b);
    m_report = new wxTextCtrl(this, ID_CP_RESULT_TEXT, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "text");
    haupt->Add(m_report, 1, wxEXPAND | wxALL, b);
    SetSizer(haupt);
    haupt->Fit(this);
}

void r700WizardPageCPResult::OnPageChanged(wxWizardEvent& event)
{
    event.Skip();
    if (event.GetPage() == this)
        Aktualisiere();
}

void r700WizardPageCPResult::Aktualisiere()
{
    ZOArrayString offen;
    if (m_model)
        m_model->GetOffeneZeilen(offen);
    if (!offen.empty()) {
        m_icon->Hide();
        m_caption->SetLabel(_("Nicht zugewiesene Objekte werden als unbenutzt eingefügt:"));
        m_report->Show();
        m_report->SetValue(offen.Join());
    } else {
        m_icon->Show();
        m_caption->SetLabel(m_offen ? _("Alle Konflikte gelöst, Einfügen nun möglich.")
                                    : _("Alle Objekte zugewiesen."));
        m_report->Hide();
    }
    Layout();
}

// ---------------------------------------------------------------- wizard

wxIMPLEMENT_DYNAMIC_CLASS(r700CopyPasteWiz, wxWizard);

// clang-format off
wxBEGIN_EVENT_TABLE(r700CopyPasteWiz, wxWizard)
    EVT_WIZARD_BEFORE_PAGE_CHANGED(ID_CP_WIZARD, r700CopyPasteWiz::OnBeforePageChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    r700CopyPasteWiz::r700CopyPasteWiz(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    Create(parent, id, wxString(), wxNullBitmap, pos,
           wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER);
    CreatePages();
}

void r700CopyPasteWiz::CreatePages()
{
    m_start = new r700WizardPageCPStart(this);
    GetPageAreaSizer()->Add(m_start);
    wxWizardPageSimple* vorher = m_start;
    for (int k = 0; k < r700cp::Anz; ++k) {
        auto* seite = new r700WizardPageCPTyp(this, k);
        m_seiten[size_t(k)] = seite;
        GetPageAreaSizer()->Add(seite);
        vorher->SetNext(seite);
        seite->SetPrev(vorher);
        vorher = seite;
    }
    m_result = new r700WizardPageCPResult(this);
    GetPageAreaSizer()->Add(m_result);
    vorher->SetNext(m_result);
    m_result->SetPrev(vorher);
}

r700WizardPageCPTyp* r700CopyPasteWiz::GetSeite(int kind) const
{
    return kind >= 0 && kind < r700cp::Anz ? m_seiten[size_t(kind)] : nullptr;
}

void r700CopyPasteWiz::SetCopyPaste(r700CopyPaste* model)
{
    m_model = model;
    m_result->SetCopyPaste(model);
    for (r700WizardPageCPTyp* seite : m_seiten)
        seite->Fuelle(model);
    ZOArrayString offen;
    model->GetOffeneZeilen(offen);
    if (!offen.empty()) {
        SetTitle(_("Einfügen") + " - " + _("Konflikte lösen"));
        m_result->SetOffen(true);
    } else {
        SetTitle(_("Einfügen"));
        m_start->SetSkip(true);
        m_result->SetOffen(false);
    }
}

bool r700CopyPasteWiz::Run()
{
    r700WizardPageCP* erste = nullptr;
    if (!m_start->GetSkip())
        erste = m_start;
    for (size_t k = 0; !erste && k < m_seiten.size(); ++k)
        if (!m_seiten[k]->GetSkip())
            erste = m_seiten[k];
    if (!erste && !m_result->GetSkip())
        erste = m_result;
    return erste && RunWizard(erste);
}

void r700CopyPasteWiz::OnBeforePageChanged(wxWizardEvent& event)
{
    event.Skip();
    wxWizardPage* verlassen = event.GetPage();
    r700WizardPageCPTyp* bez = GetSeite(r700cp::BenDefBez);
    if (verlassen != bez && verlassen != m_result)
        bez->RefreshTyp();
    if (verlassen == GetSeite(r700cp::Ausgang))
        GetSeite(r700cp::AusPaar)->RefreshTyp();
    else if (verlassen == GetSeite(r700cp::AusPaar))
        GetSeite(r700cp::Ausgang)->RefreshTyp();
}

// ------------------------------------------------------ controller side

std::unique_ptr<d2aCommand> r700PasteIOs(wxWindow* parent, ReglerQ9& target, ReglerQ9& source)
{
    target.ConnUpdateQuiet(false);
    source.ConnUpdateQuiet(false);
    r700CopyPaste model;
    model.InitZuordnung(&target, &source);
    if (model.IsWizardNoetig()) {
        r700CopyPasteWiz wizard(parent, ID_CP_WIZARD);
        wizard.SetCopyPaste(&model);
        if (!wizard.Run())
            return nullptr;
    }
    r700CPDaten kopien = r700CPDaten::Von(target, model.GeaenderteArten());
    r700cp::Map map;
    model.GetErgebnis(kopien, map);
    return std::make_unique<d2aCommand_r700CopyPasteIOs>(&target, std::move(kopien), map);
}
