// The paste wizards' navigation, start and result pages.
#include "common/CPWizard.h"

#include "common/ConfigPelko.h"
#include "common/ZOArrayString.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <map>

namespace
{

// The settings, when the program has them.
ConfigPelko* CpwConfig()
{
    // Exists() is asked first, so Get() is called only when there is an object to return. Callers
    // get nullptr otherwise and have to test for it.
    return ConfigPelko::Exists() ? ConfigPelko::Get() : nullptr;
}

} // namespace

const wxDataFormat& CPDnDFormat()
{
    // The format is made on the first call and then shared, so the record written by a drag and
    // the check at the drop compare against the same registered name.
    static const wxDataFormat format("PelkoCPDnDFormat");
    return format;
}

// ------------------------------------------------------------- base page

wxIMPLEMENT_DYNAMIC_CLASS(CPWizardPage, wxWizardPageSimple);

// Makes the page's window, at most once: a set m_wizard means the window is still to be made, and
// it is cleared as soon as the work begins. The controls come later, in Baue().
void CPWizardPage::Erstelle()
{
    if (!m_wizard)
        return;
    // The wizard's window makes the pages it leads through, this one
    // perhaps among them.
    if (auto* cp = dynamic_cast<CPWizard*>(m_wizard); cp && !cp->HatFenster()) {
        cp->ErstelleFenster();
        // ErstelleFenster() calls Erstelle() on pages itself. If this page was among them, its
        // window exists now, and a second Create() must not follow.
        if (!m_wizard)
            return;
    }
    wxWizard* wizard = m_wizard;
    m_wizard = nullptr;
    // Its neighbours as chained, not the ones passed over.
    Create(wizard, wxWizardPageSimple::GetPrev(), wxWizardPageSimple::GetNext());
    // The wizard works out its size from the pages in this sizer, so each page is added once,
    // right after its window is made.
    wizard->GetPageAreaSizer()->Add(this);
}

// Walks back over skipped pages by recursion. With start, kind 0 (skipped) and kind 1 in the
// chain, kind 1 answers with start. The skip marks are read on each call, so a page that is
// finished meanwhile drops out of the path. If nothing but skipped pages lies before, the answer
// is null.
wxWizardPage* CPWizardPage::GetPrev() const
{
    wxWizardPage* prev = wxWizardPageSimple::GetPrev();
    auto* cp = dynamic_cast<CPWizardPage*>(prev);
    return cp && cp->GetSkip() ? cp->GetPrev() : prev;
}

// The mirror of GetPrev(). A null answer means there is no further page, and the wizard then
// offers Finish instead of Next.
wxWizardPage* CPWizardPage::GetNext() const
{
    wxWizardPage* next = wxWizardPageSimple::GetNext();
    auto* cp = dynamic_cast<CPWizardPage*>(next);
    return cp && cp->GetSkip() ? cp->GetNext() : next;
}

// ------------------------------------------------------------ start page

wxIMPLEMENT_DYNAMIC_CLASS(CPWizardPageStart, CPWizardPage);

// clang-format off
wxBEGIN_EVENT_TABLE(CPWizardPageStart, CPWizardPage)
    EVT_CHECKBOX(ID_CP_NICHT_ANZEIGEN, CPWizardPageStart::OnCheckNichtAnzeigen)
    EVT_WIZARD_PAGE_SHOWN(ID_CP_WIZARD, CPWizardPageStart::OnPageShown)
wxEND_EVENT_TABLE();
// clang-format on

CPWizardPageStart::CPWizardPageStart(wxWizard* parent) : CPWizardPage(parent) {}

void CPWizardPageStart::Baue()
{
    // The window has to exist before the controls, since they are made as its children.
    Erstelle();
    if (!IstGebaut())
        CreateControls();
}

void CPWizardPageStart::CreateControls()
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
    // The font is set before Wrap(), because Wrap() measures the text in the current font to find
    // its line breaks.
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
    // Without settings the box starts unticked, and ticking it is not stored anywhere.
    m_check->SetValue(config && config->m_dontShowCPWizStartpage);
    texte->Add(m_check, 0, wxALL, b);
    SetSizer(haupt);
    Layout();
    haupt->Fit(this);
    Layout();
}

void CPWizardPageStart::OnCheckNichtAnzeigen(wxCommandEvent& event)
{
    if (ConfigPelko* config = CpwConfig())
        config->m_dontShowCPWizStartpage = event.IsChecked();
}

// Passes over the start page, if the user asked for that, by queueing a click on Next. The page is
// still reached and left in the normal way, so the wizard's page events run as usual.
void CPWizardPageStart::OnPageShown(wxWizardEvent& event)
{
    event.Skip();
    ConfigPelko* config = CpwConfig();
    auto* wizard = wxDynamicCast(GetParent(), wxWizard);
    // Only a forward move is passed on. Coming back from the next page would otherwise throw the
    // user forward again at once.
    if (!event.GetDirection() || !config || !config->m_dontShowCPWizStartpage || !wizard)
        return;
    wxWindow* next = wizard->FindWindow(wxID_FORWARD);
    wxCommandEvent weiter(wxEVT_BUTTON, wxID_FORWARD);
    // The wizard tells Next from Back by the button that sent the event, so the object must be set
    // and not just the id.
    weiter.SetEventObject(next);
    // Queued instead of processed here, because the wizard is still in the middle of showing this
    // page.
    wizard->GetEventHandler()->AddPendingEvent(weiter);
}

// ----------------------------------------------------------- result page

wxIMPLEMENT_DYNAMIC_CLASS(CPWizardPageResult, CPWizardPage);

// clang-format off
wxBEGIN_EVENT_TABLE(CPWizardPageResult, CPWizardPage)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, CPWizardPageResult::OnPageChanged)
wxEND_EVENT_TABLE();
// clang-format on

CPWizardPageResult::CPWizardPageResult(wxWizard* parent) : CPWizardPage(parent) {}

void CPWizardPageResult::Baue()
{
    Erstelle();
    if (!IstGebaut())
        CreateControls();
}

void CPWizardPageResult::CreateControls()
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

void CPWizardPageResult::OnPageChanged(wxWizardEvent& event)
{
    event.Skip();
    // The event names the page now reached. The report is made anew on each arrival, since the
    // user may have gone back and changed assignments.
    if (event.GetPage() == this)
        Aktualisiere();
}

void CPWizardPageResult::Aktualisiere()
{
    Baue();
    ZOArrayString offen;
    if (auto* wizard = dynamic_cast<CPWizard*>(GetParent()))
        wizard->GetOffeneZeilen(offen);
    // Open rows do not stop the paste: they are listed, and the caption says that they are
    // inserted as unused.
    if (!offen.empty()) {
        m_icon->Hide();
        m_caption->SetLabel(_("Nicht zugewiesene Objekte werden als unbenutzt eingefügt:"));
        m_report->Show();
        m_report->SetValue(offen.Join());
    } else {
        m_icon->Show();
        // m_offen holds what SetTitel() found. If rows were open then and none are now, the text
        // speaks of solved conflicts; if none were open then, it only says that all is assigned.
        m_caption->SetLabel(m_offen ? _("Alle Konflikte gelöst, Einfügen nun möglich.")
                                    : _("Alle Objekte zugewiesen."));
        m_report->Hide();
    }
    // Hiding or showing the icon and the report moves the rest, so the sizers must run again.
    Layout();
}

// ---------------------------------------------------------------- wizard

wxIMPLEMENT_ABSTRACT_CLASS(CPWizard, wxWizard);

// clang-format off
wxBEGIN_EVENT_TABLE(CPWizard, wxWizard)
    EVT_WIZARD_BEFORE_PAGE_CHANGED(ID_CP_WIZARD, CPWizard::OnBeforePageChanged)
wxEND_EVENT_TABLE();
// clang-format on

void CPWizard::Erzeuge(wxWindow* parent, wxWindowID id, const wxPoint& pos, long stil)
{
    // Only stores the values. The window itself is made from them in ErstelleFenster().
    m_parent = parent;
    m_id = id;
    m_pos = pos;
    m_stil = stil;
}

// Builds the chain start, kind 0 to anz - 1, result; with anz = 0 the start page leads straight to
// the result. Page k lies at index k of m_typSeiten, which Seite() relies on. neueSeite must
// return a page made with new, because the destructor deletes those that never got a window.
void CPWizard::CreatePages(int anz, const std::function<CPWizardPageTyp*(int)>& neueSeite,
                           Abhaengig abhaengig)
{
    m_abhaengig = abhaengig;
    m_start = new CPWizardPageStart(this);
    wxWizardPageSimple* vorher = m_start;
    for (int k = 0; k < anz; ++k) {
        CPWizardPageTyp* seite = neueSeite(k);
        m_typSeiten.push_back(seite);
        wxWizardPageSimple::Chain(vorher, seite);
        vorher = seite;
    }
    m_result = new CPWizardPageResult(this);
    wxWizardPageSimple::Chain(vorher, m_result);
}

void CPWizard::ErstelleFenster()
{
    if (m_fenster)
        return;
    // Set first: the pages made below ask for it.
    m_fenster = true;
    // Keeps command events from the wizard's controls from travelling on to the parent window's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    Create(m_parent.get(), m_id, m_titel, wxNullBitmap, m_pos, m_stil);
    m_start->Erstelle();
    m_result->Erstelle();
    // The kind pages have one layout: every page takes the size of one made
    // for it, so the wizard is as large as with all made.
    if (!m_typSeiten.empty()) {
        const wxSize groesse = TypSeitenGroesse();
        for (CPWizardPageTyp* seite : m_typSeiten)
            seite->SetMinSize(groesse);
    }
    // ErstelleOffeneSeiten() was called before there was a window and left only this mark, so its
    // work is done now.
    if (m_offeneSeiten)
        ErstelleOffeneSeiten();
}

// Needs at least one kind page, since it takes the front one; the caller checks that.
wxSize CPWizard::TypSeitenGroesse()
{
    // Making a page costs as much as the rest of the wizard: its size is
    // measured once for each screen scale, title and button labels (the
    // language), on the first kind page.
    static std::map<wxString, wxSize> gemessen;
    CPWizardPageTyp* erste = m_typSeiten.front();
    const wxString schluessel = wxString::Format("%g\n", GetDPIScaleFactor()) + erste->GetTitelText() + "\n" +
                                _("Zuweisen >") + "\n" + _("< Zurück");
    // On a hit no page is built at all. The map outlives the wizard, so later wizards with the
    // same key profit from it too.
    const auto it = gemessen.find(schluessel);
    if (it != gemessen.end())
        return it->second;
    return gemessen[schluessel] = erste->GroesseOhneZeilen();
}

// Pages with a window are its children and go with it. Those without one have no parent to delete
// them, so that is done here. The null tests cover a wizard whose CreatePages() never ran.
CPWizard::~CPWizard()
{
    if (m_start && !m_start->IstErstellt())
        delete m_start;
    for (CPWizardPageTyp* seite : m_typSeiten)
        if (!seite->IstErstellt())
            delete seite;
    if (m_result && !m_result->IstErstellt())
        delete m_result;
}

void CPWizard::ErstelleOffeneSeiten()
{
    if (!m_fenster) {
        m_offeneSeiten = true;
        return;
    }
    // Makes only the windows; the controls wait for Baue(). A skipped page that is needed later
    // gets its window from there as well.
    for (CPWizardPageTyp* seite : m_typSeiten)
        if (!seite->GetSkip())
            seite->Erstelle();
}

bool CPWizard::ShowPage(wxWizardPage* page, bool goingForward)
{
    // Controls are built at the last moment, just before the page appears. At the end of the
    // wizard page is null; the cast then gives null and nothing is built.
    if (auto* seite = dynamic_cast<CPWizardPage*>(page))
        seite->Baue();
    return wxWizard::ShowPage(page, goingForward);
}

CPWizardPageTyp* CPWizard::Seite(int kind) const
{
    // Any number outside the list gives nullptr, so callers can pass an unset dependency and
    // simply test the result.
    return kind >= 0 && size_t(kind) < m_typSeiten.size() ? m_typSeiten[size_t(kind)] : nullptr;
}

// Needs the pages from CreatePages(). With nothing open the start page, which explains the
// conflicts, is passed over.
void CPWizard::SetTitel()
{
    ZOArrayString offen;
    GetOffeneZeilen(offen);
    if (!offen.empty()) {
        m_titel = _("Einfügen") + " - " + _("Konflikte lösen");
        m_result->SetOffen(true);
    } else {
        m_titel = _("Einfügen");
        m_start->SetSkip(true);
        m_result->SetOffen(false);
    }
    if (m_fenster)
        SetTitle(m_titel);
}

bool CPWizard::Run()
{
    // The first page not skipped is taken in chain order: start, kind pages, result. If all are
    // skipped, the wizard is not shown and the answer is false.
    CPWizardPage* erste = nullptr;
    if (!m_start->GetSkip())
        erste = m_start;
    for (size_t k = 0; !erste && k < m_typSeiten.size(); ++k)
        if (!m_typSeiten[k]->GetSkip())
            erste = m_typSeiten[k];
    if (!erste && !m_result->GetSkip())
        erste = m_result;
    if (!erste)
        return false;
    // Asked here as the dialog would ask them: an answer given before the
    // wizard shows needs neither its window nor its pages. Hooks that let
    // it show hear of it a second time from the dialog itself; the test
    // hooks take that as the same showing.
    const int antwort = wxModalDialogHook::CallEnter(this);
    // wxID_NONE means that no hook gave an answer. Any other value replaces the dialog, and only
    // wxID_OK counts as finished.
    if (antwort != wxID_NONE)
        return antwort == wxID_OK;
    ErstelleFenster();
    // The wizard takes the size of its largest page.
    m_start->Baue();
    m_result->Baue();
    return RunWizard(erste);
}

// Runs before the wizard asks the page for its neighbour, so a skip mark changed by a refresh
// already counts for this step.
void CPWizard::OnBeforePageChanged(wxWizardEvent& event)
{
    event.Skip();
    wxWizardPage* verlassen = event.GetPage();
    CPWizardPageTyp* bez = Seite(m_abhaengig.bezeichnungen);
    if (bez && verlassen != bez && verlassen != m_result)
        bez->RefreshTyp();
    // The pair works both ways: with paarA = 1 and paarB = 2, leaving page 1 refreshes page 2 and
    // leaving page 2 refreshes page 1. If either number has no page, nothing happens.
    CPWizardPageTyp* a = Seite(m_abhaengig.paarA);
    CPWizardPageTyp* b = Seite(m_abhaengig.paarB);
    if (a && b && verlassen == a)
        b->RefreshTyp();
    else if (a && b && verlassen == b)
        a->RefreshTyp();
}
