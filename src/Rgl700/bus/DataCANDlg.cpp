/*
 * Lets the user edit the CAN inputs or outputs of a controller on a private copy of the bus.
 * SetCAN takes the copy and shows a channel; LoadChannel and StoreChannel carry values between
 * that channel and the rows, and GetCAN hands the copy back. The shown channel is given by m_Typ
 * and m_Index together, while m_MerkNr remembers a number across a change of kind. Edits live in
 * the rows until they are stored, so a channel must be stored before m_Typ or m_Index changes.
 */
#include "Rgl700/bus/DataCANDlg.h"

#include "Rgl700/bus/DataCANSettingsPanel.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/designations/DataBenDefBez.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{

// The node numbers a CAN input may listen to: "unbenutzt" for 0, then 1 to
// 62, so that the index is the node.
wxPGChoices CANDlgKnoten()
{
    wxPGChoices choices;
    choices.Add(_("unbenutzt"), 0);
    for (int i = 1; i <= 62; ++i)
        choices.Add(wxString::Format("%i", i), i);
    return choices;
}

// Room for a text of the given letters in the choice boxes' font.
int CANDlgBreite(const wxWindow& fenster, int buchstaben, int dlu)
{
    // The measured width is used if there is one; otherwise the dialog units given by the caller
    // are converted to pixels.
    const int32_t breite = ZOTextWidth(ZOTextWidthIndexForLetters(buchstaben));
    return breite > 0 ? breite : fenster.ConvertDialogToPixels(wxSize(dlu, 0)).x;
}

} // namespace

// ---------------------------------------------------------------- shared

r700CANDlgBase::r700CANDlgBase(wxWindow* parent, bool eingang) : r700BusDlg(parent, eingang) {}

r700CANDlgBase::r700CANDlgBase(bool eingang) : r700BusDlg(eingang) {}

r700CANDlgBase::~r700CANDlgBase() = default;

wxWindow* r700CANDlgBase::CreateSettingsPage(wxNotebook* notebook, const wxSize& seite)
{
    m_Settings = new r700CANBusSettingsPanel(notebook, seite);
    return m_Settings;
}

void r700CANDlgBase::AddVorNrChoice(wxBoxSizer* zeile)
{
    // The position of an entry is the value of the kind: OnTypChanged takes the selection as the
    // kind and SetCAN selects by it. The order therefore has to stay unused, digital, analog.
    wxArrayString arten;
    for (const wxString& text : {_("unbenutzt"), _("Digital"), _("Analog")})
        arten.Add(text);
    m_TypChoice = new ZOComboBox(this, ID_R700_BUS_TYP, CANDlgBreite(*this, 6, 50), arten, wxCB_READONLY);
    zeile->Add(m_TypChoice, 0, wxEXPAND | wxRIGHT, FromDIP(5));
    SetInitialFocus(m_TypChoice);
    m_TypChoice->Bind(wxEVT_COMBOBOX, &r700CANDlgBase::OnTypChanged, this);
}

int r700CANDlgBase::GetNrChoiceWidth() const
{
    return CANDlgBreite(*this, 17, 120);
}

// Gives the channel of the current kind. For the unused kind, for number 0 and for a number past
// the end it falls back to element 0 of the analog vector, so that vector must not be empty;
// SetCAN and GetCAN check this.
template <class K> K& r700CANDlgBase::Kanal(std::vector<K>& analog, std::vector<K>& digital, int nr) const
{
    std::vector<K>* v = m_Typ == r700NWEinAus::Analog    ? &analog
                        : m_Typ == r700NWEinAus::Digital ? &digital
                                                         : nullptr;
    return v && nr > 0 && size_t(nr) < v->size() ? (*v)[size_t(nr)] : analog[0];
}

// Number of channels of the current kind without element 0: 33 elements give 32. The unused kind
// has 0, which makes loops from 1 to GetAnz() do nothing.
template <class K> int r700CANDlgBase::Anz(const std::vector<K>& analog, const std::vector<K>& digital) const
{
    const std::vector<K>* v = m_Typ == r700NWEinAus::Analog    ? &analog
                              : m_Typ == r700NWEinAus::Digital ? &digital
                                                               : nullptr;
    return v && !v->empty() ? int(v->size()) - 1 : 0;
}

bool r700CANDlgBase::SetCAN(ReglerQ9* regler, int nr, const r700NWTyp& typ)
{
    SetRegler(regler, m_Eingang ? _("CAN-Eingänge") : _("CAN-Ausgänge"));
    // Copies the whole bus, so the controller stays unchanged while the dialog is edited. Without
    // a controller or a CAN bus, m_CAN stays as it was.
    if (regler && regler->GetCANBus())
        m_CAN = *regler->GetCANBus();
    if (m_Eingang) {
        wxASSERT_MSG(m_CAN.m_CanAnaEs.size() == m_CAN.m_CanDigEs.size(),
                     "m_CAN.m_CanAnaEs.size() == m_CAN.m_CanDigEs.size()");
    } else {
        wxASSERT_MSG(m_CAN.m_CanAnaAs.size() == m_CAN.m_CanDigAs.size(),
                     "m_CANBus.m_CanAnaAs.size() == m_CANBus.m_CanDigAs.size()");
    }
    // An empty vector lacks element 0, which Kanal needs as its fallback, so no channel is loaded.
    if (m_Eingang ? m_CAN.m_CanAnaEs.empty() : m_CAN.m_CanAnaAs.empty())
        return false;
    // Has to be set before GetAnz() is asked below, because the count depends on the kind.
    m_Typ = std::clamp<int>(typ.GetWert(), r700NWEinAus::Unbenutzt, r700NWEinAus::Analog);
    m_TypChoice->SetSelection(m_Typ);
    m_MerkNr = std::max(nr, 1);
    // A number past the vector of its kind (a damaged file, or vectors of
    // unequal length) is taken back to the last channel.
    m_Index = m_Typ == r700NWEinAus::Unbenutzt ? 0 : std::clamp(nr, 0, GetAnz());
    // With 32 channels, nr = 40 first gives m_MerkNr 40; then m_Index becomes 32 and m_MerkNr
    // follows. For the unused kind m_Index is 0 and the remembered number stays.
    if (m_Index > 0)
        m_MerkNr = m_Index;
    m_Settings->SetSettings(m_CAN.m_Settings);
    LoadChannel(m_Index);
    m_Notebook->SetSelection(1);
    m_TypChoice->SetFocus();
    return true;
}

// On failure returns false and leaves the three arguments untouched.
bool r700CANDlgBase::GetCAN(r700CANBus& bus, int& nr, r700NWTyp& typ)
{
    if (m_Eingang ? m_CAN.m_CanAnaEs.empty() : m_CAN.m_CanAnaAs.empty())
        return false;
    // The last edits are still in the rows and on the settings page, so both are brought into the
    // copy before it is handed out.
    StoreChannel(m_Index);
    m_Settings->GetSettings(m_CAN.m_Settings);
    bus = m_CAN;
    nr = m_Index;
    typ = m_Typ;
    return true;
}

void r700CANDlgBase::ShowBezDlg(r700BezPropGroup* rows)
{
    // Brings pending edits into the copy first, since the designation dialog is given the channels
    // of this copy.
    StoreChannel(m_Index);
    m_Settings->GetSettings(m_CAN.m_Settings);
    BDBErsatz ersatz;
    const BDBErsatz::Halter analog =
        m_Eingang ? BDBErsatz::HalterVon(m_CAN.m_CanAnaEs) : BDBErsatz::HalterVon(m_CAN.m_CanAnaAs);
    const BDBErsatz::Halter digital =
        m_Eingang ? BDBErsatz::HalterVon(m_CAN.m_CanDigEs) : BDBErsatz::HalterVon(m_CAN.m_CanDigAs);
    // The list entries point to the two local holders above, so they are valid only until this
    // method returns.
    ersatz.m_Listen[m_Eingang ? BDBErsatz::CanEinAnalog : BDBErsatz::CanAusAnalog] = &analog;
    ersatz.m_Listen[m_Eingang ? BDBErsatz::CanEinDigital : BDBErsatz::CanAusDigital] = &digital;
    DoShowBezDlg(&ersatz, rows);
}

void r700CANDlgBase::FillNrChoice()
{
    wxArrayString eintraege;
    // Entry i stands at position i - 1. A channel in use shows its designation behind the number,
    // a free one the number alone.
    for (int i = 1; i <= GetAnz(); ++i) {
        if (IsBenutzt(i, true))
            eintraege.Add(wxString::Format("%d - %s", i, BezVon(i)));
        else
            eintraege.Add(wxString::Format("%d", i));
    }
    // The unused kind has no entries; the old list then stays in place, and UpdateNrChoice clears
    // the selection and disables the box.
    if (eintraege.empty())
        return;
    m_NrChoice->Set(eintraege);
    // The remembered number is limited to the list: 40 with 32 entries selects position 31, which
    // is channel 32.
    m_NrChoice->SetSelection(std::min(m_MerkNr, int(eintraege.size())) - 1);
}

void r700CANDlgBase::UpdateNrChoice()
{
    const bool benutzt = m_Typ != r700NWEinAus::Unbenutzt;
    m_NrChoice->SetSelection(benutzt && m_Index > 0 ? m_Index - 1 : wxNOT_FOUND);
    m_NrChoice->Enable(benutzt);
}

void r700CANDlgBase::OnTypChanged(wxCommandEvent&)
{
    const int typ = m_TypChoice->GetSelection();
    if (typ < r700NWEinAus::Unbenutzt || typ > r700NWEinAus::Analog || typ == m_Typ)
        return;
    // Must come before m_Typ changes, because StoreChannel finds the channel by the current kind
    // and would otherwise write the rows into a channel of the new one.
    StoreChannel(m_Index);
    // Going through the unused kind forgets the number: digital 5 to analog shows analog 5, but
    // digital 5 to unused to analog shows analog 1.
    if (typ == r700NWEinAus::Unbenutzt)
        m_MerkNr = 1;
    m_Typ = typ;
    // The remembered number, as far as the new kind's vector reaches.
    m_Index = typ == r700NWEinAus::Unbenutzt ? 0 : std::min(m_MerkNr, GetAnz());
    FillNrChoice();
    LoadChannel(m_Index);
}

void r700CANDlgBase::OnNrChanged(wxCommandEvent&)
{
    // No selection is -1 and gives 0 here, which the next check turns away.
    const int n = m_NrChoice->GetSelection() + 1;
    if (m_Typ == r700NWEinAus::Unbenutzt || n < 1 || n > GetAnz() || n == m_MerkNr)
        return;
    m_MerkNr = n;
    ShowNr(n);
}

// ---------------------------------------------------------------- sides

template <class K, bool E> K& r700CANKanalDlgT<K, E>::Gezeigt(int nr)
{
    // The branch not taken is dropped at compile time; it has to be, since its vectors hold
    // another type than K.
    if constexpr (E)
        return Kanal(m_CAN.m_CanAnaEs, m_CAN.m_CanDigEs, nr);
    else
        return Kanal(m_CAN.m_CanAnaAs, m_CAN.m_CanDigAs, nr);
}

template <class K, bool E> int r700CANKanalDlgT<K, E>::GetAnz() const
{
    if constexpr (E)
        return Anz(m_CAN.m_CanAnaEs, m_CAN.m_CanDigEs);
    else
        return Anz(m_CAN.m_CanAnaAs, m_CAN.m_CanDigAs);
}

// An input knows by itself whether it is in use. For an output its input variable counts too, and
// inChoice is passed on only there.
template <class K, bool E> bool r700CANKanalDlgT<K, E>::IsBenutzt(int nr, bool inChoice) const
{
    const K& k = Gezeigt(nr);
    if constexpr (E)
        return !k.IsUnbenutzt();
    else
        return IsAusgangBenutzt(k, k.GetEinVar(), inChoice);
}

// The template's methods are defined in this source file, so both forms have to be instantiated
// here for other files to link against them.
template class r700CANKanalDlgT<r700CANEingang, true>;
template class r700CANKanalDlgT<r700CANAusgang, false>;

// ---------------------------------------------------------------- input

wxIMPLEMENT_DYNAMIC_CLASS(r700CANEinDlg, r700DataDlg);

r700CANEinDlg::r700CANEinDlg(wxWindow* parent) : r700CANKanalDlgT(parent)
{
    CreateControls(wxSize(250, 260));
}

// Needed by the dynamic class macro, which creates objects without arguments. It builds no
// controls.
r700CANEinDlg::r700CANEinDlg() = default;

// The designation belongs in the title only if the input listens to a node; node 0 means unused.
bool r700CANEinDlg::IsTitelMitBez() const
{
    return m_Typ != r700NWEinAus::Unbenutzt && Gezeigt(m_Index).m_Knoten.GetWert() != 0;
}

void r700CANEinDlg::AppendRows()
{
    Kategorie(_("Allgemein"), "Allgemein");
    // Created without choices, which LoadChannel fills in once a kind is chosen. The rows have to
    // be added in the order of ZKnot, ZAusg and ZTmot, as they are fetched by these indices later.
    AddZeile(new wxEnumProperty(_("Knotennummer"), _("Knotennummer")));
    AddWert(_("Ausgangsnummer"));
    AddWert(_("CAN-Bus Timeout"));
    AppendWerte();
    m_PGParam->Bind(wxEVT_PG_CHANGED, &r700CANEinDlg::OnPropertyChanged, this);
}

// Expects nr to equal m_Index: the values come from channel nr, but UpdatePropStates at the end
// looks at m_Index.
void r700CANEinDlg::LoadChannel(int nr)
{
    r700CANEingang& e = Gezeigt(nr);
    auto* knoten = static_cast<wxEnumProperty*>(GetRow(ZKnot));
    if (m_Typ != r700NWEinAus::Unbenutzt) {
        // The list is built only when it is empty, that is at the first channel or after the
        // unused kind has cleared it.
        if (knoten->GetChoices().GetCount() == 0)
            knoten->SetChoices(CANDlgKnoten());
        // The index in the list is the node number, so the value is limited to the 63 entries; a
        // stored 70 would be shown as 62.
        knoten->SetChoiceSelection(std::clamp(int(e.m_Knoten.GetWert()), 0, 62));
    } else {
        knoten->SetChoices(wxPGChoices());
    }
    SetRowWert(ZAusg, e.m_Ausgang);
    SetRowWert(ZTmot, e.m_Timeout);
    LoadWerte(e.m_Werte, m_Typ);
    m_BezPropGrp->LoadBez(e.GetRegler(), e);
    UpdateTitle();
    UpdateNrChoice();
    UpdatePropStates();
}

void r700CANEinDlg::StoreChannel(int nr)
{
    // Without a kind the dialog shows no channel: nothing of it is edited.
    if (m_Typ == r700NWEinAus::Unbenutzt || nr == 0)
        return;
    r700CANEingang& e = Gezeigt(nr);
    const int knoten = static_cast<wxEnumProperty*>(GetRow(ZKnot))->GetChoiceSelection();
    // Without a selection the index is negative, and the node in the channel is kept.
    if (knoten >= 0)
        e.m_Knoten = knoten;
    GetRowWert(ZAusg, e.m_Ausgang);
    GetRowWert(ZTmot, e.m_Timeout);
    StoreWerte(e.m_Werte, m_Typ);
    m_BezPropGrp->SaveBez(e);
}

void r700CANEinDlg::UpdatePropStates()
{
    const r700CANEingang& e = Gezeigt(m_Index);
    // The node row needs only a kind, whereas the other rows also need a node other than 0. So the
    // user picks the node first and the rest opens up.
    const bool k = m_Typ != r700NWEinAus::Unbenutzt, n = e.m_Knoten.GetWert() != 0;
    const bool a = e.GetNWTyp() == r700NWEinAus::Analog;
    m_BezPropGrp->Enable(k && n);
    Inhalt(ZKnot, k);
    Inhalt(ZAusg, k && n);
    Inhalt(ZTmot, k && n);
    WerteStates(e.m_Werte, k && n, true, a, a);

    // Looks for another input of the same kind with the same node and output number, and marks
    // both rows if there is one. Inputs 2 and 5 both listening to node 3, output 7 are such a
    // pair. Inputs without a node are not compared.
    bool doppelt = false;
    if (e.GetNWTyp() != r700NWEinAus::Unbenutzt && n)
        for (int i = 1; i <= GetAnz() && !doppelt; ++i) {
            const r700CANEingang& o = Gezeigt(i);
            doppelt = i != m_Index && o.m_Knoten.GetWert() == e.m_Knoten.GetWert() &&
                      o.m_Ausgang.GetWert() == e.m_Ausgang.GetWert();
        }
    MarkRows({ZKnot, ZAusg}, doppelt);
}

void r700CANEinDlg::OnPropertyChanged(wxPropertyGridEvent& event)
{
    event.Skip();
    wxPGProperty* row = event.GetProperty();
    if (m_Typ == r700NWEinAus::Unbenutzt || !row)
        return;
    r700CANEingang& e = Gezeigt(m_Index);
    if (row == GetRow(ZKnot)) {
        // Has to be read before StoreChannel overwrites it, as it is the only way to tell whether
        // the node really changed.
        const int vorher = e.m_Knoten.GetWert();
        StoreChannel(m_Index);
        if (e.m_Knoten.GetWert() == vorher)
            return;
        // An input without a node is unused and loses its designation. This must precede the two
        // calls below, which show the designation in the list and in the rows.
        if (e.m_Knoten.GetWert() == 0)
            e.ClearBez();
        FillNrChoice();
        LoadChannel(m_Index);
        SelectAgain(row);
    } else if (row == GetRow(ZAusg)) {
        // The output number affects no other row, but it may create or remove a duplicate, so the
        // states and marks are worked out again.
        StoreChannel(m_Index);
        UpdatePropStates();
        SelectAgain(row);
    } else {
        OnWerteChanged(row, e.m_Werte, m_Typ);
    }
}

// ---------------------------------------------------------------- output

wxIMPLEMENT_DYNAMIC_CLASS(r700CANAusDlg, r700DataDlg);

// The variable rows are created in the initialiser list because AppendRows dereferences them when
// the controls are built.
r700CANAusDlg::r700CANAusDlg(wxWindow* parent)
    : r700CANKanalDlgT(parent), m_EinVarRows(std::make_unique<r700EinVarPropGroup>(0))
{
    CreateControls(wxSize(250, 125));
}

r700CANAusDlg::r700CANAusDlg() : m_EinVarRows(std::make_unique<r700EinVarPropGroup>(0)) {}

r700CANAusDlg::~r700CANAusDlg() = default;

void r700CANAusDlg::AppendRows()
{
    m_EinVarRows->AppendTo(*m_PGParam);
    Kategorie(_("Sendebedingung"), "Sendebedingung");
    // Both send conditions get a row for good; UpdatePropStates hides the one that does not fit
    // the kind.
    AddWert(_("bei Änderung >"));
    AddWahl(_("bei Änderung"));
    AddWert(_("Blockierzeit"));
    AddWert(_("Intervallzeit"));
}

void r700CANAusDlg::LoadChannel(int nr)
{
    r700CANAusgang& a = Gezeigt(nr);
    m_EinVarRows->SetEinVar(a.GetEinVar());
    // Both conditions are loaded, though only one row is visible, so the hidden row does not keep
    // the value of the previous channel.
    SetRowWert(ZSendAna, a.m_SendAna);
    SetRowWert(ZSendDig, a.m_SendDig);
    SetRowWert(ZBlo, a.m_Blockier);
    SetRowWert(ZInt, a.m_Intervall);
    m_BezPropGrp->LoadBez(a.GetRegler(), a);
    UpdateTitle();
    UpdatePropStates();
}

void r700CANAusDlg::StoreChannel(int nr)
{
    if (m_Typ == r700NWEinAus::Unbenutzt || nr == 0)
        return;
    r700CANAusgang& a = Gezeigt(nr);
    m_EinVarRows->GetEinVar(a.GetEinVar());
    // Only the condition of the current kind is read back; the other keeps its value in the
    // channel. The cast gives both branches the common type WertBase.
    GetRowWert(m_Typ == r700NWEinAus::Analog ? ZSendAna : ZSendDig,
               m_Typ == r700NWEinAus::Analog ? static_cast<WertBase&>(a.m_SendAna) : a.m_SendDig);
    GetRowWert(ZBlo, a.m_Blockier);
    GetRowWert(ZInt, a.m_Intervall);
    m_BezPropGrp->SaveBez(a);
}

void r700CANAusDlg::UpdatePropStates()
{
    const bool k = m_Typ != r700NWEinAus::Unbenutzt, analog = m_Typ == r700NWEinAus::Analog;
    // For outputs the number box is updated here and thus on every LoadChannel, which ends with
    // this method.
    UpdateNrChoice();
    m_BezPropGrp->Enable(k);
    m_EinVarRows->SetEditable(k);
    // The unused kind counts as not analog, so it shows the digital row, which is then switched
    // off like the others.
    HideRow(ZSendDig, analog);
    HideRow(ZSendAna, !analog);
    Inhalt(ZSendAna, k);
    Inhalt(ZSendDig, k);
    Inhalt(ZBlo, k);
    Inhalt(ZInt, k);
}
