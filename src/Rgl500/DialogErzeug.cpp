/*
 * Lets the user choose which parts of a controller's documentation are written, shows the
 * requirements per device type and writes the documentation file. Erzeuge creates the dialog,
 * SetRegler copies the controller's options into m_Opt and binds the controller, and the controls
 * are then filled from m_Opt. GetDokuOpt reads the controls back into m_Opt, and TakeOverDokuOpt
 * hands that copy to the controller. Creating, filling and reading the check boxes run over one
 * table, so an index means the same option in each of these steps.
 */
#include "Rgl500/DialogErzeug.h"

#include "Rgl500/RGL500.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

wxIMPLEMENT_CLASS(DialogErzeug, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(DialogErzeug, ZoDialogErzeug)
    EVT_CHOICE(DialogErzeug::IdGeraetetyp, DialogErzeug::OnGeraetetypSelected)
    EVT_COMMAND_RANGE(DialogErzeug::IdHaupt, DialogErzeug::IdHaupt + DialogErzeug::AnzHaupt - 2,
                      wxEVT_CHECKBOX, DialogErzeug::OnOptionClicked)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

// A main check box with its refinement below it; the overview has none.
struct r500ErzOption {
    const char* haupt;
    // A pointer to member: the same table row reads or writes the flag in whatever r500DokuOpt it
    // is applied to with .*.
    bool r500DokuOpt::*hauptFeld;
    const char* fein;
    // Null together with fein. Code that follows this pointer tests fein first.
    bool r500DokuOpt::*feinFeld;
};

// The left column's four, then the right column's.
const r500ErzOption r500ErzOptionen[DialogErzeug::AnzHaupt] = {
    {"Anforderungen", &r500DokuOpt::m_Anforderungen, PTR_("Alle Gerätetypen"),
     &r500DokuOpt::m_AlleGeraeteTypen},
    {"Eingänge", &r500DokuOpt::m_Eingaenge, PTR_("Ohne unbenutzte Eingänge"),
     &r500DokuOpt::m_OhneUnbenutzteEingaenge},
    {"Ausgänge", &r500DokuOpt::m_Ausgaenge, PTR_("Ohne unbenutzte Ausgänge"),
     &r500DokuOpt::m_OhneUnbenutzteAusgaenge},
    {"Funktionen", &r500DokuOpt::m_Funktionen, PTR_("Ohne unbenutzte Eingangsvariablen"),
     &r500DokuOpt::m_OhneUnbenutzteEinVars},
    {PTR_("Meldungen"), &r500DokuOpt::m_Meldungen, PTR_("Ohne unbenutzte Meldungen"),
     &r500DokuOpt::m_OhneUnbenutzteMeldungen},
    {PTRNC_("22", "Netzwerk"), &r500DokuOpt::m_Netzwerk, PTR_("Ohne unbenutzte NW-Variablen"),
     &r500DokuOpt::m_OhneUnbenutzteNWVars},
    {PTR_("CAN-Datenlogging"), &r500DokuOpt::m_CanDatLog, PTR_("Ohne unbenutzte Variablen"),
     &r500DokuOpt::m_OhneUnbenutzteCanVars},
    {"Funktionsübersicht", &r500DokuOpt::m_FunkUeber, nullptr, nullptr},
};

// With eight entries this is 4, so indices 0 to 3 fill the left column and 4 to 7 the right one.
// An odd count would open a third column.
constexpr int r500ErzProSpalte = DialogErzeug::AnzHaupt / 2;

} // namespace

// Both requirement lists get one entry per device type here, so a device type's number is its
// index in them.
DialogErzeug::DialogErzeug(wxWindow* parent, int modus)
    : ZoDialogErzeug(parent, modus), m_AnfKurz(r500RglTyp::Anzahl), m_AnfLang(r500RglTyp::Anzahl)
{
    auto* kopf = new wxBoxSizer(wxHORIZONTAL);
    kopf->Add(new wxStaticText(this, wxID_ANY, ZOTr("Gerätetyp:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_Geraetetyp = new wxChoice(this, IdGeraetetyp, wxDefaultPosition, wxDefaultSize, GeraetetypNamen());
    kopf->Add(m_Geraetetyp, 0, wxALIGN_CENTER_VERTICAL);
    // The documentation's check boxes stay alive in the function-data mode:
    // they are read back on OK.
    ErzeugeSeiten(
        kopf, [this](wxPanel* seite) { ErzeugeOptionen(seite); }, Entfernte::Behalten);
}

DialogErzeug::~DialogErzeug() = default;

const wxArrayString& DialogErzeug::GeraetetypNamen()
{
    // Built once on the first call. The texts are added in the order of the type numbers, so the
    // index of a choice is the type number that ZeigeTyp and GetDokuOpt work with.
    static const wxArrayString namen = [] {
        wxArrayString texte;
        for (int i = 0; i < r500RglTyp::Anzahl; ++i)
            texte.Add(r500RglTyp::Labels().Get(i));
        return texte;
    }();
    return namen;
}

void DialogErzeug::ErzeugeOptionen(wxPanel* seite)
{
    auto* gruppe = new wxStaticBoxSizer(wxHORIZONTAL, seite, ZOTr("Auszugebende Parameter"));
    wxWindow* box = gruppe->GetStaticBox();
    wxBoxSizer* spalte = nullptr;
    for (int i = 0; i < AnzHaupt; ++i) {
        // True for i = 0 and i = 4. The first pass therefore sets spalte before it is used below.
        if (i % r500ErzProSpalte == 0) {
            spalte = new wxBoxSizer(wxVERTICAL);
            gruppe->Add(spalte, 1, wxALL, 5);
        }
        const r500ErzOption& opt = r500ErzOptionen[i];
        // Only the main boxes with a refinement report their clicks.
        const int id = opt.fein ? IdHaupt + i : wxID_ANY;
        m_Haupt[size_t(i)] = new wxCheckBox(box, id, ZOTr(opt.haupt));
        spalte->Add(m_Haupt[size_t(i)], 0, wxTOP, 5);
        // The entry without a refinement gets no box here, and UpdateStates relies on its m_Fein
        // slot being null.
        if (opt.fein) {
            m_Fein[size_t(i)] = new wxCheckBox(box, wxID_ANY, ZOTr(opt.fein));
            spalte->Add(m_Fein[size_t(i)], 0, wxLEFT, 5);
        }
    }
    seite->GetSizer()->Add(gruppe, 0, wxEXPAND | wxALL, 5);
}

// The cast relies on the bound controller being an RGL500, the type SetRegler accepts.
RGL500* DialogErzeug::Rgl() const
{
    return static_cast<RGL500*>(m_Regler);
}

// ----------------------------------------------------------------- binding

void DialogErzeug::SetRegler(RGL500* regler, const wxString& fileName)
{
    wxCHECK_RET(regler, "regler");
    // Copied before Binde, so that whatever fills the controls from m_Opt finds the options of
    // this controller.
    m_Opt = regler->m_DokuOpt;
    Binde(regler, fileName);
}

void DialogErzeug::ZeigeAnforderungen(const ConnErgebnis&, int ramBytes, int parBytes)
{
    // Empties the lists but keeps the vectors' lengths, so the index by device type stays valid.
    for (ZOArrayString& z : m_AnfKurz)
        z.Clear();
    for (ZOArrayString& z : m_AnfLang)
        z.Clear();
    // Negative sizes count as 0. Converted directly, -1 would become a huge unsigned requirement.
    unsigned ram = unsigned(std::max(ramBytes, 0)), par = unsigned(std::max(parBytes, 0));
    RGL500* regler = Rgl();
    regler->GetMinAnf(m_AnfKurz, m_AnfLang, ram, par);
    regler->m_ErzInfo.Set(true, GetFehlerLog(), m_AnfKurz, m_AnfLang);
    const int typ = m_Opt.m_GeraeteTyp.GetWert();
    // SetSelection sends no event, so the texts for this type have to be shown by the direct call
    // below.
    m_Geraetetyp->SetSelection(typ);
    ZeigeTyp(typ);
}

void DialogErzeug::ZeigeTyp(int n)
{
    const auto text = [n](const std::vector<ZOArrayString>& listen) {
        // An index outside the list, such as wxNOT_FOUND (-1), gives an empty text.
        return n >= 0 && size_t(n) < listen.size() ? listen[size_t(n)].Join() : wxString();
    };
    SetAnfTexte(text(m_AnfKurz), text(m_AnfLang));
}

void DialogErzeug::BindeOptionen()
{
    // With nothing selected, GetDokuOpt leaves the stored device type as it is.
    if (!IsErzeugenErlaubt())
        m_Geraetetyp->SetSelection(wxNOT_FOUND);
    m_Geraetetyp->Enable(IsErzeugenErlaubt());
    for (int i = 0; i < AnzHaupt; ++i) {
        const r500ErzOption& opt = r500ErzOptionen[i];
        m_Haupt[size_t(i)]->SetValue(m_Opt.*opt.hauptFeld);
        if (opt.fein)
            m_Fein[size_t(i)]->SetValue(m_Opt.*opt.feinFeld);
    }
    // Setting the check boxes by code raises no click event, so the refinements are enabled or
    // disabled here.
    UpdateStates();
}

void DialogErzeug::UpdateStates()
{
    // A disabled refinement keeps its tick, so it reappears unchanged when its main box is ticked
    // again.
    for (int i = 0; i < AnzHaupt; ++i)
        if (m_Fein[size_t(i)])
            m_Fein[size_t(i)]->Enable(m_Haupt[size_t(i)]->GetValue());
}

// ----------------------------------------------------------------- options

void DialogErzeug::GetDokuOpt()
{
    // Disabled refinements are read too, so their setting survives while the main option is off.
    for (int i = 0; i < AnzHaupt; ++i) {
        const r500ErzOption& opt = r500ErzOptionen[i];
        m_Opt.*opt.hauptFeld = m_Haupt[size_t(i)]->GetValue();
        if (opt.fein)
            m_Opt.*opt.feinFeld = m_Fein[size_t(i)]->GetValue();
    }
    const int typ = m_Geraetetyp->GetSelection();
    // A selection beyond C is stored as C, and no selection keeps the former type.
    if (typ != wxNOT_FOUND)
        m_Opt.m_GeraeteTyp.SetWert(uint8_t(std::min(typ, int(r500RglTyp::C))));
}

void DialogErzeug::TakeOverDokuOpt(RGL500* regler)
{
    wxCHECK_RET(regler, "regler");
    GetDokuOpt();
    regler->m_DokuOpt = m_Opt;
}

void DialogErzeug::UebernimmDokuOpt()
{
    TakeOverDokuOpt(Rgl());
}

// ------------------------------------------------------------------- saves

bool DialogErzeug::Erzeuge(wxWindow* parent, int modus, RGL500* regler, const wxString& fileName)
{
    DialogErzeug dlg(parent, modus);
    dlg.SetRegler(regler, fileName);
    return dlg.ZeigeUndSpeichere();
}

bool DialogErzeug::SaveAsDoku()
{
    // Saving needs a bound controller and the permission to generate. A false answer from the path
    // query ends the save before any option is touched.
    wxCHECK_MSG(m_Regler && IsErzeugenErlaubt(), false, "m_Regler && m_Erlaubt");
    wxString path;
    int32_t format = 0;
    if (!FrageDokuPfad(Rgl()->m_DokuOpt.m_DateiTyp, path, format))
        return false;
    return SchreibDoku(path, format);
}

bool DialogErzeug::SchreibDoku(const wxString& path, int32_t format)
{
    wxCHECK_MSG(m_Regler, false, "m_Regler");
    DokuTextFile doku(path, format);
    // The options come from the controls as they stand now, so the text matches the screen even
    // before the dialog is confirmed.
    GetDokuOpt();
    // The format goes into both copies. The controller then remembers it even if the other options
    // are never taken over, and a later TakeOverDokuOpt does not bring the old one back.
    m_Opt.m_DateiTyp = format;
    Rgl()->m_DokuOpt.m_DateiTyp = format;
    return SchreibDokuDatei(Rgl()->ZuText(m_Opt, doku), path, doku);
}

// ------------------------------------------------------------------ events

void DialogErzeug::OnGeraetetypSelected(wxCommandEvent& event)
{
    // Changes the shown texts only. The selected type enters m_Opt in GetDokuOpt.
    ZeigeTyp(event.GetSelection());
}

void DialogErzeug::OnOptionClicked(wxCommandEvent& event)
{
    UpdateStates();
    event.Skip();
}
