// The input-variable rows of the module dialogs.
#include "Rgl700/values/DataEinVarPropGroup.h"

#include "PropGroupRows.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>
#include <wx/intl.h>

namespace
{

// The mode and status rows offer the same two choices in every group.
const WertNormInv& NormInv()
{
    static const WertNormInv wert(wxString(), 0, U8);
    return wert;
}

const WertAusEin& AusEin()
{
    static const WertAusEin wert(wxString(), 0, U8);
    return wert;
}

} // namespace

// Until AppendTo runs, these rows belong to no grid and this group owns them. n goes into each
// row's name, which keeps several groups apart in one grid, where properties are found by name.
r700EinVarPropGroupBase::r700EinVarPropGroupBase(int n)
    : m_Head(new wxPropertyCategory(wxString(), r700rows::Name("Head", n))),
      m_ShowPin(new wxBoolProperty(_("Pin anzeigen"), r700rows::Name("ShowPin", n))),
      m_QTyp(r700rows::ReadOnly(_("Quelletyp"), r700rows::Name("QTyp", n))),
      m_Quelle(r700rows::ReadOnly(_("Quelle"), r700rows::Name("Quelle", n))),
      m_VarFix(r700rows::ReadOnly(_("Variable"), r700rows::Name("VarFix", n))),
      m_VarSel(new wxEnumProperty(_("Variable"), r700rows::Name("VarSel", n))),
      m_Modus(new WertEnumProperty(_("Modus"), r700rows::Name("Modus", n))),
      m_Status(new WertEnumProperty(_("Status"), r700rows::Name(PTRNC_("16", "Status"), n)))
{
    m_ShowPin->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    m_Modus->SetWert(NormInv());
    m_Status->SetWert(AusEin());
}

r700EinVarPropGroupBase::~r700EinVarPropGroupBase()
{
    // Appending hands the rows to the grid, which then deletes them, so freeing them here too
    // would delete them twice. The head is tested on behalf of all the rows, so AppendTo has to
    // add them together. Since the head is read here, the group must be destroyed before the grid
    // deletes its rows.
    if (m_Head->GetParentState())
        return;
    r700rows::DeleteFree({m_Head, m_ShowPin, m_QTyp, m_Quelle, m_VarFix, m_VarSel, m_Modus, m_Status});
}

void r700EinVarPropGroupBase::AppendTo(wxPropertyGridInterface& grid)
{
    // The category goes first because wxPropertyGrid places rows appended after a category beneath
    // it.
    grid.Append(m_Head);
    grid.Append(m_ShowPin);
    grid.Append(m_QTyp);
    grid.Append(m_Quelle);
    grid.Append(m_VarFix);
    grid.Append(m_VarSel);
    grid.Append(m_Modus);
    grid.Append(m_Status);
}

void r700EinVarPropGroupBase::ShowEinVar(r700EinVar& v)
{
    // Kept by address, not copied, so v must outlive its display and a later WriteBack. The update
    // methods below dereference it, hence it is set before they run.
    m_EinVar = &v;
    m_Head->SetLabel(v.GetLabel());
    UpdateShowPin();
    UpdateQuelleTyp();
    UpdateQuelle();
    UpdateVariable();
    UpdateModusStatus();
}

bool r700EinVarPropGroupBase::MayShowPin() const
{
    return m_Editable && !m_EinVar->IsPinConnected() && !m_EinVar->IsBenutzt() && !m_EinVar->IsPflicht();
}

void r700EinVarPropGroupBase::UpdateShowPin()
{
    // A variable without a stored own value always has its pin.
    m_bMitShowPin = !m_EinVar->IsOhneWert();
    m_ShowPin->SetValue(m_EinVar->IsShowPin());
    m_ShowPin->Enable(MayShowPin());
    m_ShowPin->Hide(!m_bMitShowPin);
}

void r700EinVarPropGroupBase::UpdateQuelleTyp()
{
    // Order decides the text: a variable that is both multiply used and mandatory reads "Mehrfach
    // verwendet!". If IsBenutzt holds, the text from GetQuelleTypText stays, unless the first test
    // clears it.
    const r700EinVar& v = *m_EinVar;
    wxString text = v.GetQuelleTypText();
    if (v.IsOhneWert() && v.GetTyp().GetWert() == 0)
        text.clear();
    else if (!v.IsBenutzt()) {
        if (v.IsMehrfach())
            text = _("Mehrfach verwendet!");
        else if (v.IsPflicht())
            text = _("Pflicht!");
        else if (v.GetBenTyp().GetWert() == 1)
            text = _("unbenutzt");
    }
    m_QTyp->SetValue(text);
}

void r700EinVarPropGroupBase::UpdateQuelle()
{
    if (m_EinVar->IsBenutzt())
        m_Quelle->SetValue(m_EinVar->GetQuelleText());
    m_Quelle->Hide(!m_EinVar->IsBenutzt());
}

void r700EinVarPropGroupBase::UpdateVariable()
{
    // Cleared before the switch so that the early returns leave WriteBack with no selection to
    // store.
    m_VarSelAktiv = false;
    switch (m_EinVar->GetQTyp()) {
    case r700EinVar::QFunktion:
    case r700EinVar::QSystemwert:
    case r700EinVar::QVexaGe:
        // A module's or group's value is chosen by the wire, not here.
        m_VarFix->SetValue(m_EinVar->GetQuelleAvBez());
        m_VarFix->Hide(false);
        m_VarSel->Hide(true);
        return;
    case r700EinVar::QKeine:
    case r700EinVar::QFixwert:
        m_VarFix->Hide(true);
        m_VarSel->Hide(true);
        return;
    default:
        break;
    }
    wxArrayString labels;
    m_EinVar->GetQuelleAvListe(labels);
    wxPGChoices choices;
    // Each choice's value is its list index, so picking the third label hands 2 to SetQAvIndex in
    // WriteBack. The choices must be set before the selection that refers to them.
    for (size_t i = 0; i < labels.size(); ++i)
        choices.Add(labels[i], static_cast<int>(i));
    m_VarSel->SetChoices(choices);
    m_VarSel->SetChoiceSelection(m_EinVar->GetQAvIndex());
    m_VarSelAktiv = true;
    m_VarSel->Hide(false);
    m_VarFix->Hide(true);
}

void r700EinVarPropGroupBase::UpdateModusStatus()
{
    // At most one of the two flags ends up true, since Modus needs IsBenutzt and Status needs its
    // opposite. WriteBack relies on this with its else-if.
    m_ModusAktiv = false;
    m_StatusAktiv = false;
    const r700EinVar& v = *m_EinVar;
    if (!v.IsOhneWert()) {
        if (v.IsBenutzt() && v.GetTyp().GetWert() == 1) {
            m_Modus->SetWert(WertNormInv(wxString(), v.IsInvers() ? 1 : 0, U8));
            m_ModusAktiv = true;
        } else if (!v.IsBenutzt() && v.GetBenTyp().GetWert() == 2 && !v.IsMehrfach()) {
            WertAusEin status(wxString(), 0, U8);
            status = v.GetWert().GetWert();
            m_Status->SetWert(status);
            m_StatusAktiv = true;
        }
    }
    m_Modus->Hide(!m_ModusAktiv);
    m_Status->Hide(!m_StatusAktiv);
}

void r700EinVarPropGroupBase::WriteBack()
{
    // The flags from the last update decide what is stored, so hidden rows with leftover values
    // are not written.
    r700EinVar& v = *m_EinVar;
    if (m_bMitShowPin)
        v.SetShowPin(m_ShowPin->GetValue().GetBool());
    if (m_VarSelAktiv)
        v.SetQAvIndex(m_VarSel->GetChoiceSelection());
    if (m_ModusAktiv)
        v.SetInvers(m_Modus->GetSelection() != 0);
    else if (m_StatusAktiv)
        v.GetWert() = m_Status->GetSelection();
}

void r700EinVarPropGroupBase::SetEditable(bool editable)
{
    m_Editable = editable;
    // This reloads the tick from the variable, dropping one not yet written back. The pin row is
    // missing from the loop below because MayShowPin sets further conditions than m_Editable.
    if (m_EinVar)
        UpdateShowPin();
    for (wxPGProperty* row :
         std::initializer_list<wxPGProperty*>{m_QTyp, m_Quelle, m_VarFix, m_VarSel, m_Modus, m_Status})
        row->Enable(editable);
}

void r700EinVarPropGroupBase::SetShowPin(bool on)
{
    wxCHECK_RET(m_bMitShowPin, "\"m_bMitShowPin\"");
    // Changes the row alone; the variable follows at WriteBack. The request is silently ignored
    // while MayShowPin forbids it.
    if (m_EinVar && MayShowPin())
        m_ShowPin->SetValue(on);
}

void r700EinVarPropGroupBase::SetLabel(const wxString& label)
{
    // Lasts until the next ShowEinVar, which puts the variable's own label back.
    m_Head->SetLabel(label);
}

// ---------------------------------------------------------------- working copies

r700EinVarPropGroup::~r700EinVarPropGroup() = default;

bool r700EinVarPropGroup::SetEinVar(const r700EinVar& v)
{
    // A copy for no new owner keeps the block's.
    if (!m_Kopie)
        m_Kopie = std::make_unique<r700EinVar>(v, nullptr, nullptr);
    return ShowKopie(*m_Kopie, v);
}

bool r700EinVarPropGroup::GetEinVar(r700EinVar& v)
{
    // Before the first SetEinVar there is no copy, and TakeKopie receives null.
    return TakeKopie(m_Kopie.get(), v);
}

r700EinVarVexaGePropGroup::~r700EinVarVexaGePropGroup() = default;

bool r700EinVarVexaGePropGroup::SetEinVar(const r700EinVarVexaGe& v)
{
    if (!m_Kopie)
        m_Kopie = std::make_unique<r700EinVarVexaGe>(v, v.GetVexaGe());
    return ShowKopie(*m_Kopie, v);
}

bool r700EinVarVexaGePropGroup::GetEinVar(r700EinVarVexaGe& v)
{
    return TakeKopie(m_Kopie.get(), v);
}

void r700EinVarPropGroup::SetBenTyp(int32_t benTyp)
{
    if (!m_Kopie || m_Kopie->GetBenTyp().GetWert() == benTyp)
        return;
    // Going from 1 to 2 on an unused variable that has its own value and is neither multiple nor
    // mandatory removes "unbenutzt" and brings up the Status row. That row is refilled from the
    // variable, so a choice not yet written back is lost.
    m_Kopie->SetBenTyp(benTyp);
    // The source type row reads "unbenutzt" for an unfed variable not in use.
    UpdateQuelleTyp();
    UpdateModusStatus();
}
