/*
 * Lets the user choose an output and edit its parameters together with the blocking protection.
 * Set copies both from the controller, the pages work on these copies, and Get hands them back, so
 * nothing reaches the controller from here before that. m_Index names the output shown: GetAusgang
 * brings its rows into the copy and SetAusgang fills the rows from it, and a change of output or
 * type runs through both in that order. The rows are described by the table AusZeilen, which joins
 * a value, its editor and the rule for enabling it.
 */
#include "Rgl700/io/DataAusgangDlg.h"

#include <derav2a/general/d2aFitToText.h>

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/functions/DataFunktion.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/AuswahlZeile.h"
#include "Rgl700/values/DataAusSchaltBox.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZOFixedColours.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"
#include "common/ZoValidators.h"

#include <wx/intl.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <wx/stattext.h>

namespace
{

// Indices of r700Ausgang::GetWerte.
enum AusWert : int {
    // The order has to match the vector returned by GetWerte exactly. The values are cast by these
    // positions, so a mismatch would treat one value type as another.
    AwTyp = 0,
    AwMgrS1,
    AwMgrS2,
    AwPgrS1,
    AwPgrS2,
    AwAwa,
    AwAwe,
    AwAsb,
    AwAss,
    AwWp,
    AwVerz,
    AwNl,
    AwLz,
    AwLzbgr,
    AwBed,
    AwBetr,
    AwHw,
    AwAnz
};

// When a row is enabled, by the shown output.
enum class AusRegel { Typ, Drehzahl, Schalt, Paar, Analog, Aktiv, Hand };

struct AusZeile {
    const char* kategorie; // starts a category when not null
    const char* label;
    AusWert wert;
    // True for a value that is a WertEnum and gets a choice row, false for a Wert with a number
    // row. The static casts below trust this flag.
    bool auswahl;
    AusRegel regel;
};

// Stands in display order, which differs from the order of AusWert. Each value of the enum occurs
// once, so no entry of m_Rows stays null after CreateControls.
constexpr AusZeile AusZeilen[] = {
    {"Allgemein", "Typ", AwTyp, true, AusRegel::Typ},
    {nullptr, "Modus", AwWp, true, AusRegel::Drehzahl},
    {nullptr, "Verzögerung", AwVerz, false, AusRegel::Schalt},
    {nullptr, "Nachlauf", AwNl, false, AusRegel::Schalt},
    {nullptr, "Laufzeit", AwLz, false, AusRegel::Paar},
    {nullptr, "Laufzeitbegrenzung", AwLzbgr, true, AusRegel::Paar},
    {"Ausgangswert Digital / Handbetrieb", PTRNC_("16", "Dominant Aus"), AwAwa, false, AusRegel::Analog},
    {nullptr, "Digital Ein", AwAwe, false, AusRegel::Analog},
    {"Skalierung", "Eingangswert 1", AwMgrS1, false, AusRegel::Analog},
    {nullptr, "Zielwert 1", AwPgrS1, false, AusRegel::Analog},
    {nullptr, "Eingangswert 2", AwMgrS2, false, AusRegel::Analog},
    {nullptr, "Zielwert 2", AwPgrS2, false, AusRegel::Analog},
    {PTR_("Ausgangsstatus"), "EIN wenn", AwAsb, true, AusRegel::Analog},
    {nullptr, "Schwelle", AwAss, false, AusRegel::Analog},
    {"Handbetrieb", "Änderbar durch", AwBed, true, AusRegel::Aktiv},
    {nullptr, "Betrieb", AwBetr, true, AusRegel::Aktiv},
    {nullptr, "Ausgabewert", AwHw, false, AusRegel::Hand},
};

// Reads the type and mode from the stored output and not from the rows, so changes in the rows
// have to be saved with GetAusgang before the rules are asked.
bool AusRegelGilt(AusRegel regel, const r700Ausgang& aus)
{
    const int32_t typ = aus.GetTyp().GetWert();
    // A pair part is ruled out explicitly: its parameters are those of the first output and are
    // edited there.
    const bool aktiv = typ != r700Ausgang::TypUnbenutzt && !aus.IsPaarTeil();
    const bool analog = typ == r700Ausgang::Analog010 || typ == r700Ausgang::PWM;
    switch (regel) {
    case AusRegel::Typ:
        // Output 0 stands for "unbenutzt" in the choice and has no type of its own.
        return aus.GetNr() > 0;
    case AusRegel::Drehzahl:
        return aktiv && typ == r700Ausgang::Drehzahlregelung;
    case AusRegel::Schalt:
        return aktiv && (typ == r700Ausgang::Schaltausgang || typ == r700Ausgang::Drehzahlregelung);
    case AusRegel::Paar:
        return aktiv && typ == r700Ausgang::Ausgangspaar;
    case AusRegel::Analog:
        return aktiv && analog;
    case AusRegel::Aktiv:
        return aktiv;
    case AusRegel::Hand:
        // Speed control, 0-10V and PWM have a manual value, and it can be edited only while the
        // mode is Hand.
        return aktiv && (analog || typ == r700Ausgang::Drehzahlregelung) &&
               aus.GetBetr().GetWert() == r700Ausgang::Hand;
    }
    return false;
}

bool AusIstAnalog(int32_t typ)
{
    return typ == r700Ausgang::Analog010 || typ == r700Ausgang::PWM;
}

bool AusIstSchalt(int32_t typ)
{
    return typ == r700Ausgang::Schaltausgang || typ == r700Ausgang::Drehzahlregelung;
}

// The designation of an output whose type changes from a to b: the group
// "Steuersignal" that 0-10V and PWM have as their third group moves the
// user-defined group by one.
void AusBezBeiTypwechsel(r700Ausgang& aus, int32_t a, int32_t b)
{
    const int grp = aus.GetBezGrp(), nr = aus.GetBezNr(), idx = aus.GetBezIdx();
    // Unused outputs and pairs number their designations by other lists, so a number would name
    // something else after the change; it is cleared instead.
    const bool fremd = a == r700Ausgang::TypUnbenutzt || a == r700Ausgang::Ausgangspaar;
    if (b == r700Ausgang::TypUnbenutzt || b == r700Ausgang::Ausgangspaar || fremd) {
        aus.ClearBez();
        return;
    }
    // From analog to switching, group 2 disappears with its control signals, and user-defined text
    // 5 of group 3 becomes text 5 of group 2.
    if (AusIstSchalt(b) && AusIstAnalog(a)) {
        if (grp == 2)
            aus.ClearBez();
        else if (grp == 3)
            aus.SetBez(2, nr, idx);
    } else if (AusIstAnalog(b) && AusIstSchalt(a)) {
        // In the other direction the user-defined group moves from 2 to 3. The groups 0 and 1 are
        // the same lists for both kinds and need no change.
        if (grp == 2)
            aus.SetBez(3, nr, idx);
    } else if (b == r700Ausgang::PWM && a == r700Ausgang::Analog010 && grp == 2 && nr >= 12) {
        // The PWM control signals end before the 0-10V ones do.
        aus.ClearBez();
    }
}

// The position is the bit number in the weekday value, so Monday is bit 0 and Sunday bit 6.
constexpr const char* AusWochentage[7] = {PTR_("Mo"), PTR_("Di"), PTR_("Mi"), PTR_("Do"),
                                          PTR_("Fr"), PTR_("Sa"), PTR_("So")};

} // namespace

r700AusgangDlg::r700AusgangDlg(wxWindow* parent, ReglerQ9& regler) : r700DataDlg(parent, true, true)
{
    CreateControls(regler);
}

r700AusgangDlg::~r700AusgangDlg() = default;

// Pages are numbered in the order of these calls: 0 links, 1 parameters, 2 blocking protection.
// Other methods use these numbers directly, so a page inserted between them would shift what they
// mean.
wxPanel* r700AusgangDlg::NeueSeite(const wxString& titel, wxBoxSizer*& sizer)
{
    auto* page = new wxPanel(m_Book, wxID_ANY);
    m_Book->AddPage(page, titel, false);
    sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    return page;
}

void r700AusgangDlg::CreateControls(ReglerQ9& regler)
{
    const int b = FromDIP(5);
    m_Auswahl = r700AuswahlZeichnungsobjekt(this, m_mainSizer, b, ID_R700_AUSGANG_AUSWAHL);

    m_Book = new ZoNotebook(this, ID_R700_AUSGANG_BOOK);
    m_mainSizer->Add(m_Book, 1, wxEXPAND | wxALL, b);
    const int breiteW = GetTextExtent("WWWWWWWW").x;

    wxBoxSizer* sizer = nullptr;
    wxPanel* page = NeueSeite(_("Verknüpfungen"), sizer);
    m_Links = new wxListCtrl(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxBORDER_THEME);
    m_Links->SetBackgroundColour(*wxWHITE);
    m_Links->SetForegroundColour(*wxBLACK);
    // As wide as eight letters W, or as the heading where that is wider.
    for (const wxString& heading : {_("Funktion"), _("Ausgangsvariable")})
        m_Links->AppendColumn(heading, wxLIST_FORMAT_LEFT, d2aHeadingWidth(*m_Links, heading, breiteW));
    sizer->Add(m_Links, 1, wxEXPAND | wxALL, b);

    page = NeueSeite(_("Parameter"), sizer);
    // 260 dialog units high, as the bus dialogs' pages: at 280 the dialog
    // is taller than a screen of 768 lines leaves it.
    m_PGParam = new ZOPropertyGrid(page, ID_R700_MODUL_PARAM_GRID, wxDefaultPosition,
                                   ConvertDialogToPixels(wxSize(240, 260)), 0, "wxPropertyGrid");
    sizer->Add(m_PGParam, 1, wxEXPAND | wxALL, b);
    m_BezPropGrp->AppendTo(*m_PGParam);
    // Rows are kept by value and not by display position: "Modus" is the second row shown but lies
    // at AwWp, which is 9.
    m_Rows.assign(AwAnz, nullptr);
    for (const AusZeile& z : AusZeilen) {
        if (z.kategorie)
            m_PGParam->Append(new wxPropertyCategory(ZOTr(z.kategorie), z.kategorie));
        const wxString label = ZOTr(z.label);
        // The untranslated label becomes the property's name, so GetRow finds a row by the same
        // key in every language.
        wxPGProperty* row = z.auswahl ? static_cast<wxPGProperty*>(new WertEnumProperty(label, z.label))
                                      : new WertProperty(label, z.label, wxString());
        m_Rows[z.wert] = m_PGParam->Append(row);
    }
    m_PGParam->FitColumns();

    page = NeueSeite(_("Blockierschutz"), sizer);
    auto* innen = new wxBoxSizer(wxVERTICAL);
    sizer->Add(innen, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    auto* tage = new wxGridSizer(1, 7, 0, 0);
    innen->Add(tage, 0, wxALL, b);
    for (size_t i = 0; i < m_Tage.size(); ++i) {
        m_Tage[i] =
            new wxCheckBox(page, wxID_ANY, wxString::Format("%2s", wxGetTranslation(AusWochentage[i])));
        tage->Add(m_Tage[i], 0, wxALL, b);
    }
    auto* um = new wxBoxSizer(wxHORIZONTAL);
    innen->Add(um, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    um->Add(new wxStaticText(page, wxID_STATIC, _("Um:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    // The text field keeps its own clone of this validator, so the local one may go out of scope.
    // The clone still points to m_Zeit, which has to live as long as the field.
    ZOUhrValidator uhr(wxFILTER_INCLUDE_CHAR_LIST, &m_Zeit);
    uhr.SetCharIncludes("0123456789:");
    // The limits are minutes of the day, from 00:00 to 24:00.
    uhr.SetRange(0, 1440);
    m_ZeitFeld = new wxTextCtrl(page, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, uhr);
    // The toolkit measures a field's frame smaller before it is shown: a
    // little room more keeps the time whole.
    m_ZeitFeld->SetInitialSize(
        m_ZeitFeld->GetSizeFromTextSize(m_ZeitFeld->GetTextExtent("00:00").x + FromDIP(10)));
    um->Add(m_ZeitFeld, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, b);
    um->Add(new wxStaticText(page, wxID_STATIC, _("Uhr")), 0, wxALIGN_CENTER_VERTICAL);

    // Serves to find out how many outputs the box and the grid below must offer; the values shown
    // later come from Set.
    r700BlockierSchutz vorlage(&regler);
    m_SchaltBox = new r700AusSchaltBox(page, vorlage.GetSch(), _("Ausgänge"));
    innen->Add(m_SchaltBox, 0, wxEXPAND | wxALL, b);
    m_PGGemeinsam = new ZOPropertyGrid(page, wxID_ANY, wxDefaultPosition,
                                       ConvertDialogToPixels(wxSize(60, 20)), 0, "wxPropertyGrid");
    innen->Add(m_PGGemeinsam, 1, wxEXPAND | wxALL, b);
    m_PGGemeinsam->Append(new wxPropertyCategory(_("Gemeinsames Schalten")));
    // Row n is labelled from 1 but stored at position n - 1, the same position that Set and Get
    // use in the list of the blocking protection.
    for (size_t n = 1; n <= vorlage.GetGs().size(); ++n) {
        auto* row =
            new WertBitfeldProperty(wxString::Format(_("A%d"), int(n)), wxString::Format("A%d", int(n)));
        m_PGGemeinsam->Append(row);
        row->SetAttribute("DialogTitle", wxString::Format(_("Gemeinsam mit A%d"), int(n)));
        m_PropGemeinsam.push_back(row);
    }
    m_PGGemeinsam->FitColumns();

    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);
    m_okButton->SetToolTip(_("Parameter übernehmen und Ausgang zuweisen"));
    if (m_noAssignButton)
        m_noAssignButton->SetToolTip(_("Parameter übernehmen, aber Ausgang nicht zuweisen"));
    m_mainSizer->SetSizeHints(this);
    Centre(wxBOTH);

    // The handlers are bound after all controls exist, so events raised while the dialog is built
    // do not reach them.
    m_Auswahl->Bind(wxEVT_COMBOBOX, &r700AusgangDlg::OnAuswahl, this);
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700AusgangDlg::OnPropertyChanged, this);
    m_Book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &r700AusgangDlg::OnPageChanged, this);
    m_okButton->Bind(wxEVT_BUTTON, &r700AusgangDlg::OnOK, this);
    if (m_noAssignButton)
        m_noAssignButton->Bind(wxEVT_BUTTON, &r700AusgangDlg::OnOK, this);
}

wxPGProperty* r700AusgangDlg::GetRow(const wxString& label) const
{
    return m_PGParam->GetPropertyByName(label);
}

// ---------------------------------------------------------------- Set and Get

bool r700AusgangDlg::Set(ReglerQ9& regler, int nr, int32_t gruppe)
{
    SetRegler(&regler, _("Ausgänge"));
    // Copies of the controller's data. Edits to several outputs gather here until Get is called,
    // and closing the dialog without it drops them.
    m_Ausgaenge = *regler.GetAusgaenge();
    m_BlockierSchutz = *regler.GetBlockierSchutz();
    wxASSERT_MSG(gruppe != 0, "grp != r700AusGruppe::Unbenutzt");
    m_Gruppe = gruppe;
    // A number outside the list selects entry 0, which stands for no output.
    m_Index = nr >= 0 && size_t(nr) < m_Ausgaenge.size() ? nr : 0;
    PaarTeilRegel(m_Index);
    SetAusgang(Gezeigt());

    const int32_t wt = m_BlockierSchutz.GetWt().GetWert();
    // Bit i belongs to day i: a value of 5 ticks Monday and Wednesday.
    for (size_t i = 0; i < m_Tage.size(); ++i)
        m_Tage[i]->SetValue((wt >> i) & 1);
    m_Zeit = m_BlockierSchutz.GetAz().GetWert();
    // The validator copies m_Zeit into the field, so m_Zeit has to be assigned first.
    m_ZeitFeld->GetValidator()->TransferToWindow();
    m_SchaltBox->SetAusVar(m_BlockierSchutz.GetSch());
    std::vector<WertAusgaenge>& gs = m_BlockierSchutz.GetGs();
    for (size_t n = 0; n < m_PropGemeinsam.size() && n < gs.size(); ++n)
        m_PropGemeinsam[n]->SetWert(gs[n]);
    // ChangeSelection raises no page event, unlike SetSelection, so the links are not filled here
    // but when their page is opened.
    m_Book->ChangeSelection(1);
    m_Auswahl->SetFocus();
    SetInitialFocus(m_Auswahl);
    return true;
}

bool r700AusgangDlg::Get(std::vector<r700Ausgang>& ausgaenge, r700BlockierSchutz& schutz, int& nr)
{
    // The rows of the output shown are not yet in its copy; without this call its last edits would
    // be lost.
    GetAusgang(Gezeigt());
    // Runs upwards on purpose. If output 3 has become a pair while 4 was one as well, 4 is reset
    // first and 5 then sees an unused output. In the other direction 5 would still see a pair and
    // be reset.
    for (size_t n = 1; n < m_Ausgaenge.size(); ++n)
        PaarTeilRegel(int(n));
    ausgaenge = m_Ausgaenge;
    nr = m_Index;
    int32_t wt = 0;
    // Collects the ticks into bits, the reverse of Set: Monday and Wednesday give 1 + 4 = 5.
    for (size_t i = 0; i < m_Tage.size(); ++i)
        if (m_Tage[i]->GetValue())
            wt |= 1 << i;
    m_BlockierSchutz.GetWt() = wt;
    // Brings the text of the field into m_Zeit, which the next statement stores.
    m_ZeitFeld->GetValidator()->TransferFromWindow();
    m_BlockierSchutz.GetAz() = m_Zeit;
    m_SchaltBox->GetAusVar(m_BlockierSchutz.GetSch());
    std::vector<WertAusgaenge>& gs = m_BlockierSchutz.GetGs();
    for (size_t n = 0; n < m_PropGemeinsam.size() && n < gs.size(); ++n)
        m_PropGemeinsam[n]->GetWert(gs[n]);
    schutz = m_BlockierSchutz;
    return true;
}

void r700AusgangDlg::PaarTeilRegel(int n)
{
    if (n < 0 || size_t(n) >= m_Ausgaenge.size())
        return;
    // Passes the predecessor from the dialog's own list. The form without an argument would ask
    // the controller, which does not know the edits made here.
    m_Ausgaenge[size_t(n)].PruefePaarTeil(n >= 1 ? &m_Ausgaenge[size_t(n) - 1] : nullptr);
}

// ---------------------------------------------------------------- one output

void r700AusgangDlg::SetAusgang(r700Ausgang& aus)
{
    std::vector<WertBase*> werte = aus.GetWerte();
    for (const AusZeile& z : AusZeilen) {
        // The type row is filled separately below, because it may have to show something other
        // than the stored type.
        if (z.wert == AwTyp)
            continue;
        if (z.auswahl)
            static_cast<WertEnumProperty*>(m_Rows[z.wert])->SetWert(*static_cast<WertEnum*>(werte[z.wert]));
        else
            static_cast<WertProperty*>(m_Rows[z.wert])->SetWert(*static_cast<Wert*>(werte[z.wert]));
    }
    r700AusDigTyp typ = aus.GetTyp();
    // A pair part is stored as unused but shown as a pair. This happens on a local copy with all
    // six types allowed, since the output's own mask may not contain the pair.
    if (aus.IsPaarTeil()) {
        typ.SetMask(WertEnumMask{0, 1, 2, 3, 4, 5});
        typ = r700Ausgang::Ausgangspaar;
    }
    static_cast<WertEnumProperty*>(m_Rows[AwTyp])->SetWert(typ);
    // Numbers and positions in the list agree, so output 4 as second half loads the designation of
    // entry 3.
    if (aus.IsPaarTeil() && aus.GetNr() > 1)
        m_BezPropGrp->LoadBez(aus.GetRegler(), m_Ausgaenge[size_t(aus.GetNr()) - 1]);
    else
        m_BezPropGrp->LoadBez(aus.GetRegler(), aus);
    // Needs the designation rows filled above, since title and choice take the text of the shown
    // output from them.
    UpdateTitle();
    UpdateStates();
}

// For a pair part the rows show the pair type and the first output's name, and for output 0 there
// is nothing to keep, so both return without storing.
void r700AusgangDlg::GetAusgang(r700Ausgang& aus)
{
    if (aus.IsPaarTeil() || aus.GetNr() == 0)
        return;
    std::vector<WertBase*> werte = aus.GetWerte();
    for (const AusZeile& z : AusZeilen) {
        if (z.auswahl)
            static_cast<WertEnumProperty*>(m_Rows[z.wert])->GetWert(*static_cast<WertEnum*>(werte[z.wert]));
        else
            static_cast<WertProperty*>(m_Rows[z.wert])->GetWert(*static_cast<Wert*>(werte[z.wert]));
    }
    m_BezPropGrp->SaveBez(aus);
}

void r700AusgangDlg::UpdateStates()
{
    // Rules are checked against the stored copy. Whoever changes the type or mode in a row must
    // bring it into the copy before calling this.
    const r700Ausgang& aus = Gezeigt();
    for (const AusZeile& z : AusZeilen) {
        const bool an = AusRegelGilt(z.regel, aus);
        if (z.auswahl)
            static_cast<WertEnumProperty*>(m_Rows[z.wert])->EnableContent(an);
        else
            static_cast<WertProperty*>(m_Rows[z.wert])->EnableContent(an);
    }
    // A pair part shows "Ausgangspaar", greyed; without an output there is
    // no type to choose either, since OK would drop it.
    m_PGParam->EnableProperty(m_Rows[AwTyp], AusRegelGilt(AusRegel::Typ, aus) && !aus.IsPaarTeil());
    m_BezPropGrp->Enable(aus.GetTyp().GetWert() != r700Ausgang::TypUnbenutzt && !aus.IsPaarTeil());
}

wxString r700AusgangDlg::BezVon(int n) const
{
    // The rows may hold a designation not saved yet, so the output shown is named from them and
    // the others from their copies.
    return n == m_Index ? m_BezPropGrp->GetBezText() : m_Ausgaenge[size_t(n)].GetBez();
}

void r700AusgangDlg::FillAuswahl()
{
    wxArrayString texte;
    // Runs parallel to the entries of the choice, because entries can be left out. If output 2
    // cannot form a pair, the second pair offered may be output 3, and the position alone would
    // not tell.
    m_AuswahlNr.clear();
    texte.Add(ZOTr("unbenutzt"));
    m_AuswahlNr.push_back(0);
    const wxString ausgang = ZOTr("Ausgang");
    // A refused kind (unused, or out of range) offers only "unbenutzt".
    const bool listet = m_Gruppe == 1 || m_Gruppe == 2;
    for (int n = 1; listet && size_t(n) < m_Ausgaenge.size(); ++n) {
        const r700Ausgang& aus = m_Ausgaenge[size_t(n)];
        const bool benutzt = aus.GetTyp().GetWert() != r700Ausgang::TypUnbenutzt;
        wxString text;
        // Group 2 offers pairs, listed by their first output as for example "3/4", and only where
        // the type mask has the pair bit.
        if (m_Gruppe == 2) {
            if (!((aus.GetTypMaske() >> r700Ausgang::Ausgangspaar) & 1))
                continue;
            text = ausgang + wxString::Format(" %d/%d", n, n + 1);
            if (benutzt)
                text += " - " + BezVon(n);
        } else {
            text = ausgang + wxString::Format(" %d", n);
            // The second half of a pair is itself unused, so its text is taken from the output
            // before it.
            if (n > 1 && m_Ausgaenge[size_t(n) - 1].GetTyp().GetWert() == r700Ausgang::Ausgangspaar)
                text += " - " + BezVon(n - 1);
            else if (benutzt)
                text += " - " + BezVon(n);
        }
        texte.Add(text);
        m_AuswahlNr.push_back(n);
    }
    m_Auswahl->Set(texte);
    // A pair element whose number is not a listed pair shows no entry rather
    // than the last one: the rows show output m_Index and "OK" assigns it,
    // so naming another output in the choice would mislead.
    const auto it = std::find(m_AuswahlNr.begin(), m_AuswahlNr.end(), m_Index);
    m_Auswahl->SetSelection(it == m_AuswahlNr.end() ? wxNOT_FOUND : int(it - m_AuswahlNr.begin()));
}

void r700AusgangDlg::UpdateTitle()
{
    // The choice is rebuilt first, since the title is taken from its selected entry.
    FillAuswahl();
    const wxString bez = m_BezPropGrp->GetBezText();
    const int sel = m_Auswahl->GetSelection();
    const wxString wahl = sel == wxNOT_FOUND ? wxString() : m_Auswahl->GetString(unsigned(sel));
    wxString titel = GetTitlePrefix() + wahl;
    // Entry 0 already reads "unbenutzt", so the addition is limited to real outputs and to a
    // missing selection.
    if (sel != 0 && Gezeigt().GetTyp().GetWert() == r700Ausgang::TypUnbenutzt)
        titel += " - " + ZOTr("unbenutzt");
    SetTitle(titel);
    // Counts the output shown as one and adds every other used output with the same text. Pair
    // parts are left out, as they repeat the name of their first output and would make each pair
    // look like a double use.
    int anz = 1;
    if (Gezeigt().GetTyp().GetWert() != r700Ausgang::TypUnbenutzt)
        for (int n = 1; size_t(n) < m_Ausgaenge.size(); ++n) {
            const r700Ausgang& aus = m_Ausgaenge[size_t(n)];
            if (n != m_Index && aus.GetTyp().GetWert() != r700Ausgang::TypUnbenutzt && !aus.IsPaarTeil() &&
                aus.GetBez() == bez)
                ++anz;
        }
    m_BezPropGrp->MarkMultipleUse(anz);
}

void r700AusgangDlg::FillVerknuepfungen()
{
    m_Links->DeleteAllItems();
    if (m_Index == 0)
        return;
    // Suppresses redrawing until the method returns, while rows are added and columns measured.
    wxWindowUpdateLocker freeze(m_Links);
    auto add = [this](const wxString& funktion, const wxString& var) {
        const long row = m_Links->InsertItem(m_Links->GetItemCount(), funktion);
        m_Links->SetItem(row, 1, var);
        ZOColourListLine(*m_Links, row, row % 2 ? wxColour(232, 232, 232) : *wxWHITE);
    };
    if (auto* regler = dynamic_cast<ReglerQ9*>(GetRegler()))
        if (const r700Funktionen* funks = regler->GetFunktionen())
            for (const auto& funk : funks->GetListe())
                for (int32_t i = 0; r700AusVar* var = funk->GetAV(i); ++i)
                    if (var->HatAusgang(m_Index))
                        add(funk->GetBez(), var->GetLabel());
    const auto& boxen = m_SchaltBox->GetCheckBoxes();
    // Reads the check box itself, so a tick not yet taken over by Get is listed already. Box
    // positions count from 0, hence output 3 is box 2.
    if (size_t(m_Index) <= boxen.size() && boxen[size_t(m_Index) - 1]->GetValue())
        add(ZOTr("Blockierschutz"), wxString());
    const int breiteW = GetTextExtent("WWWWWWWW").x;
    for (int spalte = 0; spalte < 2; ++spalte) {
        // Fits the column to its contents, then widens it to eight letters W if it came out
        // narrower, as with an empty list.
        m_Links->SetColumnWidth(spalte, wxLIST_AUTOSIZE);
        if (m_Links->GetColumnWidth(spalte) < breiteW)
            m_Links->SetColumnWidth(spalte, breiteW);
    }
}

// ---------------------------------------------------------------- events

void r700AusgangDlg::OnAuswahl(wxCommandEvent&)
{
    const int sel = m_Auswahl->GetSelection();
    // Choosing the output already shown changes nothing and would only reload its rows.
    if (sel < 0 || size_t(sel) >= m_AuswahlNr.size() || m_AuswahlNr[size_t(sel)] == m_Index)
        return;
    // Has to run while m_Index still names the former output; after the change the rows would be
    // stored in the wrong one.
    GetAusgang(Gezeigt());
    m_Index = m_AuswahlNr[size_t(sel)];
    // The output before may have become a pair, or ceased to be one, since this output was last
    // shown.
    PaarTeilRegel(m_Index);
    SetAusgang(Gezeigt());
    if (m_Book->GetSelection() == 0)
        FillVerknuepfungen();
    m_PGParam->ClearSelection(false);
    m_Auswahl->SetFocus();
}

void r700AusgangDlg::OnTypChanged(r700Ausgang& aus)
{
    // Taken before GetAusgang, which overwrites the type with the one chosen in the row.
    const int32_t a = aus.GetTyp().GetWert();
    GetAusgang(aus);
    const int32_t b = aus.GetTyp().GetWert();
    // GetAusgang stores the type as a plain value; SetTyp then adjusts the modes and the manual
    // range to it.
    aus.SetTyp(b);
    // Works on the designation GetAusgang has just saved, so an edit made before the type change
    // is carried along.
    AusBezBeiTypwechsel(aus, a, b);
    if (AusIstAnalog(b) && a != b)
        aus.SetAnalogBereiche(b);
    // Loads the rows again, since values, units, choices and the designation may all have changed
    // with the type.
    SetAusgang(aus);
    m_PGParam->SelectProperty(m_Rows[AwTyp], true);
}

void r700AusgangDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    r700Ausgang& aus = Gezeigt();
    if (aus.GetNr() == 0 || aus.IsPaarTeil())
        return;
    if (row == m_Rows[AwTyp]) {
        OnTypChanged(aus);
    } else if (row == m_Rows[AwMgrS1] || row == m_Rows[AwMgrS2]) {
        // The changed row is passed along so that the pair of input values can be put in order
        // with regard to it.
        r700EnsurePropLess(m_Rows[AwMgrS1], m_Rows[AwMgrS2], row);
    } else if (row == m_Rows[AwBetr]) {
        // The manual value's row depends on the stored mode, so the mode is saved before the rules
        // are applied.
        GetAusgang(aus);
        UpdateStates();
    }
}

void r700AusgangDlg::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // The links are refilled each time their page opens, which picks up ticks changed on the
    // protection page.
    if (event.GetSelection() == 0 && m_Links)
        FillVerknuepfungen();
}

void r700AusgangDlg::OnOK(wxCommandEvent& event)
{
    // An invalid time keeps the dialog open: its page is brought to the front, and the event is
    // not skipped, so the default handling that would close the dialog does not run.
    if (!m_ZeitFeld->GetValidator()->Validate(this)) {
        if (m_Book->GetSelection() != 2)
            m_Book->SetSelection(2);
        return;
    }
    // Both confirming buttons share this handler and are told apart by their id; the time is
    // checked for either.
    if (event.GetId() == wxID_NO) {
        ConfirmWithoutAssign();
        return;
    }
    event.Skip();
}

void r700AusgangDlg::ShowBezDlg(r700BezPropGroup* rows)
{
    // The designation dialog works with the list of outputs, so the one shown must be up to date
    // in it.
    GetAusgang(Gezeigt());
    BDBErsatz ersatz;
    const BDBErsatz::Halter halter = BDBErsatz::HalterVon(m_Ausgaenge);
    // Puts the dialog's copies in place of the controller's outputs. The entry is a pointer to the
    // local halter, which therefore has to exist until DoShowBezDlg returns.
    ersatz.m_Listen[BDBErsatz::Ausgaenge] = &halter;
    DoShowBezDlg(&ersatz, rows);
}
