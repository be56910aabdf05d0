/*
 * Builds and runs a dialog that edits the inputs of a controller in a property grid, one input at
 * a time. A table describes the rows: CreateControls builds them from it, and WertVon finds the
 * value in a record that belongs to a row. Set copies the controller's inputs into m_Eingaenge,
 * SetEingang loads a record into the rows, and GetEingang writes the rows back. UpdateStates
 * derives from the record, not from the rows, what is shown and editable, so edits must be stored
 * before it runs. m_Index is the shown input; index 0 is the "unbenutzt" entry, whose rows are
 * switched off.
 */
#include "Rgl700/io/DataEingangDlg.h"

#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/io/AuswahlZeile.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZOTranslation.h"
#include "common/ZoNotebook.h"

#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

using Z = r700EingangDlg::Zeile;

namespace
{

// Describes one grid row. The texts stay untranslated here and are translated when the row is
// built.
struct EinZeile {
    const char* kategorie; // label of a category starting here
    // Grid names must be unique among categories and top-level rows. The category labelled
    // "Sensorcheck" is therefore named "Sensorkategorie", because a row inside it already has the
    // name "Sensorcheck".
    const char* katName;
    const char* label;
    // Differs from the label where a label repeats: the second "R25" row is named "R25PTC". Rows
    // below a parent row are addressed through that parent, so "Schwellwert" can occur twice.
    const char* name;
    const char* key; // null: type, quantities and sensor
    // Selects the property class and the value class together: true means WertEnumProperty with
    // WertEnum, false WertProperty with Wert. The static_casts below rely on this flag without a
    // check, so a wrong one gives undefined behaviour.
    bool auswahl;
    int eltern; // the row this one hangs under, or -1
};

// The order must match the enumeration Zeile, which indexes this table and m_Rows alike. A parent
// has to stand before its child, because the child looks it up while the rows are being built.
// Each of the four limit and value choices must be directly followed by its number row, since
// UpdateStates reaches that row as z + 1.
constexpr EinZeile EinZeilen[Z::ZAnz] = {
    {"Allgemein", "Allgemein", "Typ", "Typ", nullptr, true, -1},
    {nullptr, nullptr, "Messgröße", "Messgröße", nullptr, true, -1},
    {nullptr, nullptr, "Prozessgröße", "Prozessgröße", nullptr, true, -1},
    {nullptr, nullptr, PTRNC_("22", "Sensor"), PTRNC_("22", "Sensor"), nullptr, true, -1},
    {nullptr, nullptr, "Sensorkorrektur", "Sensorkorrektur", "skorr", false, -1},
    {nullptr, nullptr, PTR_("R25"), PTR_("R25"), "r25", false, -1},
    {nullptr, nullptr, PTR_("Beta"), PTR_("Beta"), "beta", false, -1},
    {nullptr, nullptr, PTR_("R25"), "R25PTC", "r25PTC", false, -1},
    {nullptr, nullptr, PTR_("Alpha (x10^-3)"), "aPTC", "aPTC", false, -1},
    {nullptr, nullptr, PTR_("Beta (x10^-6)"), "bPTC", "bPTC", false, -1},
    {nullptr, nullptr, "Quotient", "Quotient", "quot", false, -1},
    {nullptr, nullptr, "Einheit", "Einheit", "einh", true, -1},
    {nullptr, nullptr, "Zeiteinheit", "Zeiteinheit", "zteh", true, -1},
    {nullptr, nullptr, PTRNC_("22", "Mittelwert"), PTRNC_("22", "Mittelwert"), "mw", false, -1},
    {"Skalierung", "Skalierung", "Eingangswert 1", "Eingangswert 1", "mgrs1", false, -1},
    {nullptr, nullptr, "Zielwert 1", "Zielwert 1", "pgrs1", false, -1},
    {nullptr, nullptr, "Eingangswert 2", "Eingangswert 2", "mgrs2", false, -1},
    {nullptr, nullptr, "Zielwert 2", "Zielwert 2", "pgrs2", false, -1},
    {"Sensorcheck", "Sensorkategorie", "Sensorcheck", "Sensorcheck", "schk", true, -1},
    {nullptr, nullptr, "Kurzschlussschwelle", "Kurzschlussschwelle", "nkss", true, -1},
    {nullptr, nullptr, "Schwellwert", "Schwellwert", "kss", false, Z::ZNkss},
    {nullptr, nullptr, "Kurzschlusswert", "Kurzschlusswert", "nksw", true, -1},
    {nullptr, nullptr, "Ausgabewert", "Ausgabewert", "ksw", false, Z::ZNksw},
    {nullptr, nullptr, "Unterbrechungsschwelle", "Unterbrechungsschwelle", "nubs", true, -1},
    {nullptr, nullptr, "Schwellwert", "Schwellwert", "ubs", false, Z::ZNubs},
    {nullptr, nullptr, "Unterbrechungswert", "Unterbrechungswert", "nubw", true, -1},
    {nullptr, nullptr, "Ausgabewert", "Ausgabewert", "ubw", false, Z::ZNubw},
};

// Measured quantities and sensor types the rules name.
constexpr int32_t EinMgrTemperatur = 1, EinMgrDurchfluss = 6, EinMgrImpuls = 12, EinMgrBenutzerdef = 13;
constexpr int32_t EinStypNTC = 10, EinStypPTC = 11;

// These two sensor types lock the threshold choices in UpdateStates, and selecting one resets
// those choices in OnPropertyChanged.
bool EinRaumfuehler(int32_t styp)
{
    return styp == 2 || styp == 3;
}

bool EinIn(int32_t wert, std::initializer_list<int32_t> liste)
{
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
}

} // namespace

r700EingangDlg::r700EingangDlg(wxWindow* parent) : r700DataDlg(parent, true, true)
{
    // The controls must exist before SetSizeHints, which computes the minimum size of the dialog
    // from them.
    CreateControls();
    m_mainSizer->SetSizeHints(this);
    Centre(wxBOTH);
}

r700EingangDlg::~r700EingangDlg() = default;

void r700EingangDlg::CreateControls()
{
    const int b = FromDIP(5);
    m_Auswahl = r700AuswahlZeichnungsobjekt(this, m_mainSizer, b, ID_R700_EINGANG_AUSWAHL);

    auto* book = new ZoNotebook(this, wxID_ANY);
    m_mainSizer->Add(book, 1, wxEXPAND | wxALL, b);
    auto* page = new wxPanel(book, wxID_ANY);
    book->AddPage(page, _("Parameter"), true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(sizer);
    m_PGParam = new ZOPropertyGrid(page, ID_R700_MODUL_PARAM_GRID, wxDefaultPosition,
                                   ConvertDialogToPixels(wxSize(220, 225)), 0, "wxPropertyGrid");
    sizer->Add(m_PGParam, 1, wxEXPAND | wxALL, b);

    // Appended before the table rows, so the designation rows stand at the top of the grid.
    m_BezPropGrp->AppendTo(*m_PGParam);
    // Sized in advance so that rows are stored by their Zeile index and children can fetch their
    // parent from it.
    m_Rows.assign(Z::ZAnz, nullptr);
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        const EinZeile& z = EinZeilen[i];
        if (z.kategorie) {
            // Rows appended afterwards fall under the category added last, so a category entry
            // belongs on the first row of its group.
            wxPGProperty* kat = m_PGParam->Append(new wxPropertyCategory(ZOTr(z.kategorie), z.katName));
            // Remembered so that UpdateStates can hide the whole scaling group at once.
            if (i == Z::ZMgrS1)
                m_CatSkal = kat;
        }
        // The two "R25" rows are shown as they stand.
        const wxString label = wxString(z.label) == PTR_("R25") ? wxString(PTR_("R25")) : ZOTr(z.label);
        // The cast gives both branches a common pointer type; the two property classes do not
        // convert to each other.
        wxPGProperty* row = z.auswahl ? static_cast<wxPGProperty*>(new WertEnumProperty(label, z.name))
                                      : new WertProperty(label, z.name, wxString());
        m_Rows[i] =
            z.eltern < 0 ? m_PGParam->Append(row) : m_PGParam->AppendIn(m_Rows[size_t(z.eltern)], row);
    }
    m_PGParam->FitColumns();

    m_okButton->SetToolTip(_("Parameter übernehmen und Eingang zuweisen"));
    // The button is optional, so it is set up only if the base dialog has created it.
    if (m_noAssignButton) {
        m_noAssignButton->SetToolTip(_("Parameter übernehmen, aber Eingang nicht zuweisen"));
        m_noAssignButton->Bind(wxEVT_BUTTON, &r700EingangDlg::OnOhneZuweisen, this);
    }
    m_mainSizer->Add(m_buttonSizer, 0, wxEXPAND | wxALL, b);

    m_Auswahl->Bind(wxEVT_COMBOBOX, &r700EingangDlg::OnAuswahl, this);
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700EingangDlg::OnPropertyChanged, this);
}

// ---------------------------------------------------------------- Set and rows

bool r700EingangDlg::Set(ReglerQ9& regler, int nr)
{
    SetRegler(&regler, _("Eingänge"));
    m_Eingaenge = *regler.GetEingaenge();
    // Slot 0 is left out because it is not a real input. With an empty list, or with slot 0 alone,
    // the range is empty and all_of yields true, so the rows for fixed inputs are hidden then too.
    m_AlleFix = std::all_of(m_Eingaenge.begin() + (m_Eingaenge.empty() ? 0 : 1), m_Eingaenge.end(),
                            [](const r700Eingang& ein) { return ein.IsMessFix(); });
    // A negative or too large number falls back to the "unbenutzt" entry.
    m_Index = nr >= 0 && size_t(nr) < m_Eingaenge.size() ? nr : 0;
    SetEingang(Gezeigt());
    FillAuswahl();
    m_Auswahl->SetFocus();
    SetInitialFocus(m_Auswahl);
    return true;
}

// Returns a pointer into the record itself, so writing through it changes the input. SetEingang
// and GetEingang skip a row for which it is null.
WertBase* r700EingangDlg::WertVon(r700Eingang& ein, size_t zeile)
{
    switch (zeile) {
    case Z::ZTyp:
        return &ein.GetTyp();
    case Z::ZMgr:
        return &ein.GetMgr();
    case Z::ZPgr:
        return &ein.GetPgr();
    case Z::ZSensor:
        // The sensor row serves two values: with quantity 6 it edits "styph", otherwise "styp".
        // The key follows the quantity the record holds at the time of the call.
        return ein.GetWert(ein.GetMgr().GetWert() == EinMgrDurchfluss ? "styph" : "styp");
    default:
        return ein.GetWert(EinZeilen[zeile].key);
    }
}

// Reloads a single row from the shown record, without touching edits in the other rows.
void r700EingangDlg::Neu(Zeile zeile)
{
    WertBase* wert = WertVon(Gezeigt(), size_t(zeile));
    wxCHECK_RET(wert, "row without value");
    if (EinZeilen[zeile].auswahl)
        static_cast<WertEnumProperty*>(GetRow(zeile))->SetWert(*static_cast<WertEnum*>(wert));
    else
        static_cast<WertProperty*>(GetRow(zeile))->SetWert(*static_cast<Wert*>(wert));
}

void r700EingangDlg::SetEingang(r700Eingang& ein)
{
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        WertBase* wert = WertVon(ein, i);
        if (!wert)
            continue;
        if (EinZeilen[i].auswahl)
            static_cast<WertEnumProperty*>(m_Rows[i])->SetWert(*static_cast<WertEnum*>(wert));
        else
            static_cast<WertProperty*>(m_Rows[i])->SetWert(*static_cast<Wert*>(wert));
    }
    // The designation must be loaded before UpdateTitle, which reads its text back from
    // m_BezPropGrp.
    m_BezPropGrp->LoadBez(ein.GetRegler(), ein);
    UpdateTitle();
    UpdateStates();
}

// Counterpart of SetEingang. Hidden and disabled rows are not skipped here; the one test is
// whether the record has a value for the row.
void r700EingangDlg::GetEingang(r700Eingang& ein)
{
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        WertBase* wert = WertVon(ein, i);
        if (!wert)
            continue;
        if (EinZeilen[i].auswahl)
            static_cast<WertEnumProperty*>(m_Rows[i])->GetWert(*static_cast<WertEnum*>(wert));
        else
            static_cast<WertProperty*>(m_Rows[i])->GetWert(*static_cast<Wert*>(wert));
    }
    m_BezPropGrp->SaveBez(ein);
}

// Content is a separate switch from hiding and from EnableProperty: a row can have its content on
// and still be locked, as happens for room sensors.
void r700EingangDlg::Inhalt(Zeile zeile, bool an)
{
    if (EinZeilen[zeile].auswahl)
        static_cast<WertEnumProperty*>(GetRow(zeile))->EnableContent(an);
    else
        static_cast<WertProperty*>(GetRow(zeile))->EnableContent(an);
}

void r700EingangDlg::Verstecke(Zeile zeile, bool weg)
{
    m_PGParam->HideProperty(GetRow(zeile), weg);
}

void r700EingangDlg::UpdateStates()
{
    const bool fix = m_AlleFix;
    for (Z z : {Z::ZTyp, Z::ZMgr, Z::ZPgr, Z::ZSensor, Z::ZZteh})
        Verstecke(z, fix);
    // Hiding a category hides the rows inside it as well, so the four scaling rows need no call of
    // their own.
    m_PGParam->HideProperty(m_CatSkal, fix);
    // Lifts locks left by a previously shown room sensor. The branch for index 0 returns early and
    // would otherwise keep them.
    for (Z z : {Z::ZNkss, Z::ZNksw, Z::ZNubs, Z::ZNubw})
        m_PGParam->EnableProperty(GetRow(z), true);

    r700Eingang& ein = Gezeigt();
    if (m_Index == 0) {
        m_BezPropGrp->Enable(false);
        for (size_t i = 0; i < m_Rows.size(); ++i)
            Inhalt(Z(i), false);
        for (Z z : {Z::ZR25, Z::ZBeta, Z::ZR25PTC, Z::ZAPTC, Z::ZBPTC})
            Verstecke(z, true);
        Verstecke(Z::ZQuot, fix);
        Verstecke(Z::ZEinh, fix);
        return;
    }
    const int32_t t = ein.GetTyp().GetWert();
    const int32_t m = ein.GetMgr().GetWert();
    const int32_t s = ein.GetWert("styp")->GetWert();
    const bool ntc = ein.HatSensortyp() && s == EinStypNTC;
    const bool ptc = ein.HatSensortyp() && s == EinStypPTC;
    const bool check = t == r700Eingang::Analog && ein.GetWert("schk")->GetWert() == 1;
    const bool raum = t == r700Eingang::Analog && m == EinMgrTemperatur && EinRaumfuehler(s);

    Neu(Z::ZTyp);
    Inhalt(Z::ZTyp, true);
    Inhalt(Z::ZMgr, t != r700Eingang::TypUnbenutzt);
    Inhalt(Z::ZPgr, ein.HatSkalierung());
    if (ein.HatSensortyp())
        Neu(Z::ZSensor);
    Inhalt(Z::ZSensor, ein.HatSensortyp());
    // Characteristic rows appear for the matching sensor type only. With type 10 and inputs that
    // are not all fixed, R25 and Beta are shown, while the three PTC rows, the quotient and the
    // unit are hidden.
    for (Z z : {Z::ZR25, Z::ZBeta})
        Verstecke(z, !(ntc && !fix));
    for (Z z : {Z::ZR25PTC, Z::ZAPTC, Z::ZBPTC})
        Verstecke(z, !(ptc && !fix));
    Verstecke(Z::ZQuot, fix || ntc || ptc);
    Verstecke(Z::ZEinh, fix || ntc || ptc);
    const bool ohneDurchfluss = !(ein.GetTypMaske() & r700Eingang::NurDurchfluss);
    // Quantities 3, 4 and 5 get the correction in any case. The others need an input without the
    // NurDurchfluss bit: quantity 2 has it there, but loses it when the bit is set.
    Inhalt(Z::ZSkorr, EinIn(m, {3, 4, 5}) || (ohneDurchfluss && (ein.HatSensortyp() || EinIn(m, {2, 8, 9}))));
    Inhalt(Z::ZSchk, t == r700Eingang::Analog);
    Inhalt(Z::ZQuot, EinIn(m, {10, 11, EinMgrBenutzerdef}));
    Inhalt(Z::ZEinh, m == EinMgrBenutzerdef);
    // The time unit needs the user-defined quantity 13 and a unit other than 10.
    Inhalt(Z::ZZteh, m == EinMgrBenutzerdef && ein.GetEinh().GetWert() != 10);
    Inhalt(Z::ZMw, t == r700Eingang::Analog || (t == r700Eingang::Impuls && m != EinMgrImpuls));
    for (Z z : {Z::ZMgrS1, Z::ZPgrS1, Z::ZMgrS2, Z::ZPgrS2})
        Inhalt(z, ein.HatSkalierung());
    for (Z z : {Z::ZNkss, Z::ZNksw, Z::ZNubs, Z::ZNubw}) {
        Inhalt(z, check);
        // Room sensors fix their thresholds: the choices stay visible,
        // read-only.
        m_PGParam->EnableProperty(GetRow(z), !(check && raum));
        // The number row lies directly below its choice, for example ZKss below ZNkss. It is
        // editable only if the check is on, the choice is 1 and no room sensor is selected.
        const Z wertZeile = Z(z + 1);
        const bool benutzerdef = WertVon(ein, size_t(z))->GetWert() == 1;
        Inhalt(wertZeile, check && !raum && benutzerdef);
    }
    m_BezPropGrp->Enable(t != r700Eingang::TypUnbenutzt);
}

// Entry positions equal indexes into m_Eingaenge, because "unbenutzt" takes position 0 and the
// loop starts at 1. The shown input takes its designation from the property group, where it may be
// newer than in the record.
void r700EingangDlg::FillAuswahl()
{
    wxArrayString texte;
    texte.Add(ZOTr("unbenutzt"));
    const wxString eingang = ZOTr("Eingang");
    for (int n = 1; size_t(n) < m_Eingaenge.size(); ++n) {
        const r700Eingang& ein = m_Eingaenge[size_t(n)];
        if (ein.GetTyp().GetWert() == r700Eingang::TypUnbenutzt)
            texte.Add(eingang + wxString::Format(" %d", n));
        else
            texte.Add(eingang + wxString::Format(" %d - %s", n,
                                                 n == m_Index ? m_BezPropGrp->GetBezText() : ein.GetBez()));
    }
    // Set drops the selection, so it is restored afterwards.
    m_Auswahl->Set(texte);
    m_Auswahl->SetSelection(m_Index);
}

void r700EingangDlg::UpdateTitle()
{
    // The list has to be refilled first, because the title takes its text from the selected entry.
    FillAuswahl();
    const wxString bez = m_BezPropGrp->GetBezText();
    const wxString wahl = m_Auswahl->GetString(unsigned(m_Index));
    const bool unbenutzt = Gezeigt().GetTyp().GetWert() == r700Eingang::TypUnbenutzt;
    // The suffix is left out for index 0, whose entry text already reads "unbenutzt".
    SetTitle(GetTitlePrefix() + wahl + (m_Index != 0 && unbenutzt ? " - " + ZOTr("unbenutzt") : wxString()));
    // Starts at 1 for the shown input itself. If two other used inputs carry the same designation,
    // the result is 3; an unused input stays at 1.
    int anz = 1;
    if (!unbenutzt)
        for (int n = 1; size_t(n) < m_Eingaenge.size(); ++n) {
            const r700Eingang& ein = m_Eingaenge[size_t(n)];
            if (n != m_Index && ein.GetTyp().GetWert() != r700Eingang::TypUnbenutzt && ein.GetBez() == bez)
                ++anz;
        }
    m_BezPropGrp->MarkMultipleUse(anz);
}

// ---------------------------------------------------------------- events

void r700EingangDlg::OnAuswahl(wxCommandEvent&)
{
    const int sel = m_Auswahl->GetSelection();
    if (sel < 0 || sel == m_Index || size_t(sel) >= m_Eingaenge.size())
        return;
    // Must happen before m_Index changes, or the rows would be written into the newly selected
    // input.
    GetEingang(Gezeigt());
    m_Index = sel;
    SetEingang(Gezeigt());
    // Passing false deselects even if the open editor holds an invalid value.
    m_PGParam->ClearSelection(false);
    m_Auswahl->SetFocus();
}

void r700EingangDlg::OnOhneZuweisen(wxCommandEvent&)
{
    ConfirmWithoutAssign();
}

void r700EingangDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    // Translates the property into its row index. Designation rows are not in m_Rows and end here.
    const auto it = std::find(m_Rows.begin(), m_Rows.end(), row);
    if (it == m_Rows.end() || m_Index == 0)
        return;
    const Z zeile = Z(it - m_Rows.begin());
    r700Eingang& ein = Gezeigt();
    // A choice whose new value has setters behind it: the record is made
    // consistent and the rows shown again.
    auto auswahlNeu = [&](const std::function<void(int32_t)>& setter) {
        // Points into the record, so reading it before and after GetEingang gives the old and the
        // new value.
        WertBase* wert = WertVon(ein, size_t(zeile));
        const int32_t alt = wert->GetWert();
        // Stores the whole grid rather than the changed row, because SetEingang reloads everything
        // below and pending edits would be lost.
        GetEingang(ein);
        const int32_t neu = wert->GetWert();
        if (neu == alt)
            return;
        // The record already holds the new value when the setter runs.
        setter(neu);
        SetEingang(ein);
        m_PGParam->SelectProperty(row, true);
    };
    switch (zeile) {
    case Z::ZTyp:
        auswahlNeu([&](int32_t v) {
            ein.SetTyp(v);
            ein.ClearBez();
        });
        break;
    case Z::ZMgr:
        auswahlNeu([&](int32_t v) {
            ein.SetMessgr(v);
            // Digital inputs keep their designation when the quantity changes.
            if (ein.GetTyp().GetWert() != r700Eingang::Digital)
                ein.ClearBez();
        });
        break;
    case Z::ZPgr:
        auswahlNeu([&](int32_t v) {
            ein.SetFktGr(v);
            ein.ClearBez();
        });
        break;
    case Z::ZEinh:
        auswahlNeu([&](int32_t v) {
            ein.SetEinh(v);
            ein.ClearBez();
        });
        break;
    case Z::ZSensor:
        // With this quantity the row edits "styph", to which the room sensor types do not apply.
        if (ein.GetMgr().GetWert() == EinMgrDurchfluss)
            break;
        auswahlNeu([&](int32_t v) {
            if (EinRaumfuehler(v))
                for (const char* key : {"nkss", "nksw", "nubs", "nubw"})
                    *ein.GetWert(key) = 0;
        });
        break;
    case Z::ZQuot:
    case Z::ZZteh:
        GetEingang(ein);
        break;
    case Z::ZNkss:
        // Runs before GetEingang, so that anything it changes in the two threshold rows is stored
        // in the same pass.
        r700EnsurePropLess(GetRow(Z::ZKss), GetRow(Z::ZUbs), GetRow(Z::ZUbs));
        GetEingang(ein);
        UpdateStates();
        break;
    case Z::ZNubs:
        r700EnsurePropLess(GetRow(Z::ZKss), GetRow(Z::ZUbs), GetRow(Z::ZKss));
        GetEingang(ein);
        UpdateStates();
        break;
    case Z::ZSchk:
    case Z::ZNksw:
    case Z::ZNubw:
        GetEingang(ein);
        UpdateStates();
        break;
    // Threshold numbers affect no other row's state, so they stay in the grid until a later
    // GetEingang.
    case Z::ZKss:
    case Z::ZUbs:
        r700EnsurePropLess(GetRow(Z::ZKss), GetRow(Z::ZUbs), row);
        break;
    case Z::ZMgrS1:
    case Z::ZMgrS2:
        r700EnsurePropLess(GetRow(Z::ZMgrS1), GetRow(Z::ZMgrS2), row);
        break;
    default:
        break;
    }
}

void r700EingangDlg::ShowBezDlg(r700BezPropGroup* rows)
{
    // Stores the edits first, so that the list handed over below includes them.
    GetEingang(Gezeigt());
    BDBErsatz ersatz;
    const BDBErsatz::Halter halter = BDBErsatz::HalterVon(m_Eingaenge);
    // Keeps the address of a local object, which therefore has to live until DoShowBezDlg returns.
    ersatz.m_Listen[BDBErsatz::Eingaenge] = &halter;
    DoShowBezDlg(&ersatz, rows);
}
