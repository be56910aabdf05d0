/*
 * Offers a designation as three linked choices: group, text and index. SetBez takes over the lists
 * of an r500Bezeichnung and works from the group to the text to the index, since each step depends
 * on the one before; GetBez turns the selection back into numbers. The last of several groups is
 * the user-defined one, and the button for managing its texts is enabled just for it. If the box
 * was built without that group's first entry, positions there lie one below the stored numbers.
 */
#include "Rgl500/DataBezBox.h"

#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include <algorithm>

r500BezBox::r500BezBox(wxWindow* parent, const wxArrayString& gruppen, bool benDefOhneErsten)
    : wxFlexGridSizer(5, parent->FromDIP(3), parent->FromDIP(5)), m_OhneErsten(benDefOhneErsten)
{
    const int breite = ZOStdBreiten::Gemeinsam();
    Add(new wxStaticText(parent, wxID_STATIC, wxGetTranslation("Bez.-Gruppe") + PTR_(":")), 0,
        wxALIGN_CENTER_VERTICAL);
    m_Gruppe = new ZOComboBox(parent, IdGruppe, breite, gruppen, wxCB_READONLY);
    Add(m_Gruppe, 0, wxALIGN_CENTER_VERTICAL);
    // Narrow, but never narrower than the toolkit draws a button's frame
    // and its three dots.
    m_BenDef = new wxButton(parent, IdBenDef, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    m_BenDef->SetMinSize(wxSize(std::max(parent->FromDIP(30), m_BenDef->GetBestSize().x), -1));
    m_BenDef->SetToolTip(ZOTr("Benutzerdefinierte Bezeichnungen verwalten") + "...");
    Add(m_BenDef, 0, wxALIGN_CENTER_VERTICAL);
    // The grid has five columns, so filler cells are needed to bring the second label to the start
    // of a new line.
    AddSpacer(0);
    Add(new wxStaticText(parent, wxID_STATIC, "  "));

    Add(new wxStaticText(parent, wxID_STATIC, wxGetTranslation("Bezeichnung") + PTR_(":")), 0,
        wxALIGN_CENTER_VERTICAL);
    m_Bez = new ZOComboBox(parent, IdBez, breite, wxArrayString(), wxCB_READONLY);
    Add(m_Bez, 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString indizes;
    indizes.Add(wxString());
    for (int i = 1; i <= 9; ++i)
        indizes.Add(wxString::Format("%d", i));
    m_Index = new ZOComboBox(parent, IdIndex, ZOStdBreiten::Zahl2(), indizes, wxCB_READONLY);
    Add(m_Index, 0, wxALIGN_CENTER_VERTICAL);
    m_Warnung = new wxStaticBitmap(parent, wxID_ANY, wxArtProvider::GetBitmap(wxART_WARNING, wxART_OTHER,
                                                                             parent->FromDIP(wxSize(16, 16))));
    m_Warnung->SetToolTip(wxGetTranslation("Bezeichnung bereits verwendet"));
    m_Warnung->Hide();
    Add(m_Warnung, 0, wxALIGN_CENTER_VERTICAL);
    AddSpacer(0);
}

bool r500BezBox::IstBenDefGruppe(int grp) const
{
    // With four lists, group 3 is the user-defined one; with a single list there is none, as group
    // 0 is ruled out.
    return grp != 0 && grp + 1 == int(m_Listen.size());
}

bool r500BezBox::BezGewaehlt() const
{
    // Position 0 normally means no designation. In the shortened user-defined list it is a real
    // text and may carry an index.
    return m_Nr != 0 || (m_OhneErsten && IstBenDefGruppe(m_Grp));
}

void r500BezBox::UpdateButton()
{
    m_BenDef->Enable(m_Enabled && IstBenDefGruppe(m_Grp));
}

void r500BezBox::SetzeIndex(int idx)
{
    // The position in the index box equals the index, with 0 for blank. Without a designation the
    // index is cleared and locked, so m_Grp and m_Nr have to be up to date before this call.
    m_Index->SetSelection(BezGewaehlt() && idx >= 0 && idx <= 9 ? idx : 0);
    m_Index->Enable(m_Enabled && BezGewaehlt());
}

void r500BezBox::FuelleBez(int nr)
{
    m_Bez->Clear();
    if (m_Grp >= 0 && size_t(m_Grp) < m_Listen.size() && !m_Listen[size_t(m_Grp)].empty())
        m_Bez->Append(m_Listen[size_t(m_Grp)]);
    // A position the list does not have falls back to the first entry; an empty list selects
    // nothing and leaves m_Nr at 0.
    const bool imBereich = nr >= 0 && unsigned(nr) < m_Bez->GetCount();
    m_Bez->SetSelection(imBereich ? nr : (m_Bez->GetCount() ? 0 : wxNOT_FOUND));
    m_Nr = imBereich ? nr : 0;
}

void r500BezBox::SetBez(RGL500* regler, const r500Bezeichnung& bez)
{
    m_Regler = regler;
    m_Gruppe->Clear();
    m_Gruppe->Append(bez.GetBezGruppen());
    m_Listen = bez.GetBezListen();
    // The entry is removed from the box's own copy; the lists of bez stay whole.
    if (m_OhneErsten && !m_Listen.empty() && m_Listen.size() > 1 && !m_Listen.back().empty())
        m_Listen.back().RemoveAt(0);
    m_Grp = bez.GetBezGrp() < m_Listen.size() ? bez.GetBezGrp() : 0;
    m_Gruppe->SetSelection(m_Grp < int(m_Gruppe->GetCount()) ? m_Grp : wxNOT_FOUND);
    UpdateButton();
    int nr = bez.GetBezNr();
    // Stored number 5 becomes position 4 here, and GetBez adds the 1 back. Number 0 gives -1,
    // which FuelleBez turns into the first entry.
    if (m_OhneErsten && IstBenDefGruppe(m_Grp))
        --nr;
    FuelleBez(nr);
    SetzeIndex(bez.GetBezIdx());
}

void r500BezBox::GetBez(r500Bezeichnung& bez) const
{
    int nr = m_Nr;
    if (m_OhneErsten && IstBenDefGruppe(m_Grp))
        ++nr;
    const int idx = m_Index->GetSelection();
    bez.SetBez(uint8_t(m_Grp), uint8_t(nr), uint8_t(idx > 0 ? idx : 0));
}

wxString r500BezBox::GetText() const
{
    // Same form as r500Bezeichnung::MitIndex: "Pumpe" with index 3 reads "Pumpe3", and a blank
    // index adds nothing.
    return m_Bez->GetValue() + m_Index->GetValue();
}

void r500BezBox::OnGruppe(int selection)
{
    // Choosing the current group again must not reset the text and the index.
    if (selection == m_Grp || selection < 0)
        return;
    m_Grp = selection;
    FuelleBez(0);
    SetzeIndex(0);
    UpdateButton();
}

void r500BezBox::OnBezeichnung(int selection)
{
    if (selection == m_Nr || selection < 0)
        return;
    m_Nr = selection;
    // Passing the current index back in keeps it when moving between designations and clears it
    // when the new position means none.
    SetzeIndex(m_Index->GetSelection());
}

void r500BezBox::OnIndex(int)
{
    // The index is read from its box when the dialog takes the designation.
}

void r500BezBox::Enable(bool on)
{
    m_Enabled = on;
    m_Gruppe->Enable(on);
    m_Bez->Enable(on);
    UpdateButton();
    SetzeIndex(m_Index->GetSelection());
}

void r500BezBox::ShowWarnung(int anzahl)
{
    // A count of 1 leaves the sign hidden. Layout is needed because a hidden item takes no room in
    // the sizer.
    m_Warnung->Show(anzahl > 1);
    Layout();
}

void r500BezBox::UpdateBenDefBez()
{
    if (!m_Regler || m_Listen.size() < 2)
        return;
    // The argument has to match the RemoveAt(0) in SetBez, otherwise m_Nr would point to a
    // neighbouring text after the refresh.
    m_Listen.back() = m_Regler->GetBenDefBezTexte(!m_OhneErsten);
    if (IstBenDefGruppe(m_Grp)) {
        const int idx = m_Index->GetSelection();
        FuelleBez(m_Nr);
        SetzeIndex(idx);
    }
}
