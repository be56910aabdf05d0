#include "Rgl500/DataFunkUeberDlg.h"

#include "Rgl500/RGL500.h"
#include "common/ZOTranslation.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(r500FunkUeberDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(r500FunkUeberDlg, wxDialog)
    EVT_BUTTON(r500FunkUeberDlg::IdAdd, r500FunkUeberDlg::OnAdd)
    EVT_BUTTON(r500FunkUeberDlg::IdRemove, r500FunkUeberDlg::OnRemove)
    EVT_TREE_ITEM_MENU(r500FunkUeberDlg::IdUeberTree, r500FunkUeberDlg::OnTreeItemMenu)
    EVT_TREE_KEY_DOWN(r500FunkUeberDlg::IdUeberTree, r500FunkUeberDlg::OnTreeKeyDown)
    EVT_TREE_KEY_DOWN(r500FunkUeberDlg::IdParaTree, r500FunkUeberDlg::OnTreeKeyDown)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{

// The record holds 128 lines.
constexpr size_t r500FuDlgMax = r500FunkUeber::MaxZeilen;

bool r500FuDlgIstWert(const r500FUZeile& z)
{
    return z.m_Typ != r500FUZeilenTyp::FU_QUELLE;
}

// The icon of a line type; none for an empty line.
int r500FuDlgIcon(int32_t typ)
{
    if (typ == r500FUZeilenTyp::FU_QUELLE)
        return r500FunkUeberDlg::IconQuelle;
    return r500FUZeilenTyp::StufeVonTyp(typ);
}

void r500FuDlgMeldeVoll(wxWindow* parent)
{
    wxMessageBox(ZOTr("Das Hinzufügen des gewählten Parameter ist nicht möglich.\nDie maximale Anzahl der "
                      "Anzeigeparameter in der Funktionsübersicht ist erreicht."),
                 "Pelko2", wxOK, parent);
}

} // namespace

wxBitmap r500FunkUeberIcon(int icon, int size)
{
    // Drawn on red, which the mask then takes out.
    wxBitmap bitmap(size, size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        const double f = size / 16.0;
        const wxColour blau(49, 97, 160);
        dc.SetPen(wxPen(blau));
        dc.SetBrush(wxBrush(blau));
        dc.DrawRoundedRectangle(int(f), int(f), int(14 * f), int(14 * f), f);
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        if (icon == r500FunkUeberDlg::IconEnde) {
            dc.DrawRectangle(int(3 * f), int(7 * f), int(10 * f), int(2 * f));
        } else {
            const int32_t typ =
                icon == r500FunkUeberDlg::IconQuelle ? r500FUZeilenTyp::FU_QUELLE : r500FUZeilenTyp::TypVonStufe(icon);
            dc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).FaceName("Liberation Sans").Bold()));
            dc.SetTextForeground(*wxWHITE);
            const wxString buchstabe = r500FUZeilenTyp::Buchstabe(typ);
            const wxSize ext = dc.GetTextExtent(buchstabe);
            dc.DrawText(buchstabe, (size - ext.x) / 2, (size - ext.y) / 2);
        }
    }
    bitmap.SetMask(new wxMask(bitmap, *wxRED));
    return bitmap;
}

r500FunkUeberDlg::r500FunkUeberDlg(wxWindow* parent, wxWindowID id, const wxString& title)
    : wxDialog(parent, id, title, wxDefaultPosition, wxSize(400, 300),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER)
{
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
}

r500FunkUeberDlg::~r500FunkUeberDlg() = default;

void r500FunkUeberDlg::CreateControls()
{
    const int b = FromDIP(5);
    auto* haupt = new wxBoxSizer(wxVERTICAL);
    auto* zeile = new wxBoxSizer(wxHORIZONTAL);
    haupt->Add(zeile, 1, wxEXPAND | wxALL, b);

    auto* links = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Verfügbare Anzeigeparameter"));
    const long stil = wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE;
    m_ParaTree = new wxTreeCtrl(links->GetStaticBox(), IdParaTree, wxDefaultPosition, FromDIP(wxSize(200, 250)), stil);
    links->Add(m_ParaTree, 1, wxEXPAND | wxALL, b);
    zeile->Add(links, 1, wxEXPAND | wxALL, b);

    auto* mitte = new wxBoxSizer(wxVERTICAL);
    mitte->AddStretchSpacer(1);
    m_Add = new wxButton(this, IdAdd, "=>");
    mitte->Add(m_Add, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    m_Zugang = new wxRadioBox(this, wxID_ANY, wxGetTranslation("veränderbar durch"), wxDefaultPosition,
                              wxDefaultSize, r500FUZeilenTyp::StufenTexte(), 1, wxRA_SPECIFY_COLS);
    m_Zugang->SetSelection(0);
    mitte->Add(m_Zugang, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    m_Remove = new wxButton(this, IdRemove, PTR_("<="));
    mitte->Add(m_Remove, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, b);
    mitte->AddStretchSpacer(1);
    mitte->AddSpacer(FromDIP(30));
    zeile->Add(mitte, 0, wxEXPAND);

    auto* rechts = new wxStaticBoxSizer(wxVERTICAL, this, wxGetTranslation("Funktionsübersicht"));
    m_UeberTree = new wxTreeCtrl(rechts->GetStaticBox(), IdUeberTree, wxDefaultPosition, FromDIP(wxSize(200, 250)),
                                 stil);
    rechts->Add(m_UeberTree, 1, wxEXPAND | wxALL, b);
    zeile->Add(rechts, 1, wxEXPAND | wxALL, b);

    const int groesse = FromDIP(16);
    m_Icons = std::make_unique<wxImageList>(groesse, groesse, true, 7);
    for (int icon = 0; icon <= IconEnde; ++icon)
        m_Icons->Add(r500FunkUeberIcon(icon, groesse));
    m_UeberTree->SetImageList(m_Icons.get());

    haupt->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, b);
    SetSizer(haupt);
}

// ---------------------------------------------------------------- filling

bool r500FunkUeberDlg::Set(const r500FunkUeber& ueber)
{
    m_Arbeit = std::make_unique<r500FunkUeber>(ueber);
    FillParaTree();
    // The groups start collapsed.
    FillUeberTree(-1);
    return true;
}

bool r500FunkUeberDlg::Get(r500FunkUeber& ueber) const
{
    if (m_Arbeit)
        ueber.m_Zeilen = m_Arbeit->m_Zeilen;
    return true;
}

void r500FunkUeberDlg::FillParaTree()
{
    // One redraw for the whole tree: a full controller lists over a
    // thousand values.
    const wxWindowUpdateLocker sperre(m_ParaTree);
    m_ParaTree->DeleteAllItems();
    const wxTreeItemId root = m_ParaTree->AddRoot(wxGetTranslation("Alle Elemente"));
    const RGL500* regler = m_Arbeit->GetRegler();
    const auto gruppe = [this, root](const wxString& text, int32_t quelle) {
        return m_ParaTree->AppendItem(root, text, -1, -1,
                                      new r500FunkUeberTreeItemData({r500FUZeilenTyp::FU_QUELLE, quelle, 0}));
    };
    const auto wert = [this](const wxTreeItemId& parent, const wxString& text, int32_t quelle, int32_t textId) {
        m_ParaTree->AppendItem(parent, text, -1, -1, new r500FunkUeberTreeItemData({0, quelle, textId}));
    };
    const wxTreeItemId benutzer = gruppe(r500QuelleTyp::Text(0), 0);
    for (int32_t id = 1; id <= 2; ++id)
        wert(benutzer, m_Arbeit->GetFUText(1, 0, id), 0, id);
    if (!regler)
        return;
    const wxTreeItemId eingang = gruppe(r500QuelleTyp::Text(1), 1);
    for (int nr = 1; nr <= RGL500::AnzEingaenge; ++nr)
        wert(eingang, wxString::Format("%i: %s", nr, regler->m_EingangListe[size_t(nr)].GetBez()), 1, nr);
    const wxTreeItemId ausgang = gruppe(r500QuelleTyp::Text(2), 2);
    for (int nr = 1; nr <= RGL500::AnzAusgaenge; ++nr)
        wert(ausgang, wxString::Format("%i: %s", nr, regler->m_AusgangListe[size_t(nr)].GetBez()), 2, nr);
    for (const d2aSmrtPtr<r500Funktion>& funk : regler->m_Funktionen.GetListe()) {
        if (funk->GetFunkTyp() == r500FunkTyp::Unbenutzt)
            continue;
        const int32_t quelle = funk->GetFunkId() + 3;
        const wxTreeItemId block = gruppe(funk->GetBez(), quelle);
        for (int n = 0; n < r500FuFuTextAnz(funk->GetFunkTyp()); ++n)
            wert(block, GetFUFuText(funk->GetFunkTyp(), n), quelle, n + 1);
    }
}

void r500FunkUeberDlg::FillUeberTree(int selection, const std::vector<bool>& offen)
{
    m_UeberTree->Freeze();
    m_UeberTree->DeleteAllItems();
    const wxTreeItemId root = m_UeberTree->AddRoot(wxGetTranslation("Alle Elemente"));
    wxTreeItemId kopf = root;
    wxTreeItemId gewaehlt;
    std::vector<wxTreeItemId> aufklappen;
    const std::vector<r500FUZeile>& zeilen = m_Arbeit->m_Zeilen;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const bool istKopf = zeilen[i].m_Typ == r500FUZeilenTyp::FU_QUELLE;
        const int icon = r500FuDlgIcon(zeilen[i].m_Typ);
        const wxTreeItemId item = m_UeberTree->AppendItem(istKopf ? root : kopf, m_Arbeit->GetText(i), icon, icon,
                                                          new r500FunkUeberTreeItemIndex(int(i)));
        if (istKopf)
            kopf = item;
        if (istKopf && i < offen.size() && offen[i])
            aufklappen.push_back(item);
        if (int(i) == selection)
            gewaehlt = item;
    }
    const wxTreeItemId ende =
        m_UeberTree->AppendItem(root, wxString::Format("<%s>", wxGetTranslation("Ende")), IconEnde, IconEnde,
                                new r500FunkUeberTreeItemIndex(int(zeilen.size())));
    // Only the groups that were open, or that a value just went into; a
    // heading opens once its lines are there.
    for (const wxTreeItemId& k : aufklappen)
        if (m_UeberTree->HasChildren(k))
            m_UeberTree->Expand(k);
    if (!gewaehlt.IsOk())
        gewaehlt = ende;
    m_UeberTree->SelectItem(gewaehlt);
    m_UeberTree->Thaw();
    if (!m_UeberTree->IsVisible(gewaehlt))
        m_UeberTree->EnsureVisible(gewaehlt);
}

std::vector<bool> r500FunkUeberDlg::OffeneKoepfe() const
{
    std::vector<bool> offen(m_Arbeit->m_Zeilen.size(), false);
    const wxTreeItemId root = m_UeberTree->GetRootItem();
    if (!root.IsOk())
        return offen;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId k = m_UeberTree->GetFirstChild(root, cookie); k.IsOk();
         k = m_UeberTree->GetNextChild(root, cookie)) {
        const auto* index = dynamic_cast<r500FunkUeberTreeItemIndex*>(m_UeberTree->GetItemData(k));
        if (index && index->m_Index >= 0 && size_t(index->m_Index) < offen.size())
            offen[size_t(index->m_Index)] = m_UeberTree->IsExpanded(k);
    }
    return offen;
}

int r500FunkUeberDlg::GetSelIndex() const
{
    const wxTreeItemId item = m_UeberTree->GetSelection();
    if (!item.IsOk())
        return -1;
    const auto* index = dynamic_cast<r500FunkUeberTreeItemIndex*>(m_UeberTree->GetItemData(item));
    return index ? index->m_Index : -1;
}

// ---------------------------------------------------------------- editing

bool r500FunkUeberDlg::AddSelected()
{
    const wxTreeItemId links = m_ParaTree->GetSelection();
    const auto* daten =
        links.IsOk() ? dynamic_cast<r500FunkUeberTreeItemData*>(m_ParaTree->GetItemData(links)) : nullptr;
    const int s = GetSelIndex();
    if (!daten || s < 0)
        return true;
    std::vector<r500FUZeile>& zeilen = m_Arbeit->m_Zeilen;
    const int n = int(zeilen.size());
    r500FUZeile c = daten->m_Zeile;
    const bool wert = r500FuDlgIstWert(c);
    if (wert)
        c.m_Typ = r500FUZeilenTyp::TypVonStufe(m_Zugang->GetSelection());
    const r500FUZeile* p = s > 0 && s <= n ? &zeilen[size_t(s - 1)] : nullptr;

    std::vector<r500FUZeile> neu;
    int auswahl = s;
    // The headings that the new lines open: the group a value joins, the
    // heading a value comes with and the heading copy of a split.
    std::vector<bool> offen = OffeneKoepfe();
    int offenerKopf = -1;
    std::vector<bool> neuOffen;
    if (p && p->m_Quelle == c.m_Quelle && (!r500FuDlgIstWert(*p) || wert)) {
        neu.push_back(c);
        neuOffen.push_back(false);
        auswahl = s + 1;
        for (int k = s - 1; wert && k >= 0 && offenerKopf < 0; --k)
            if (!r500FuDlgIstWert(zeilen[size_t(k)]))
                offenerKopf = k;
    } else {
        if (wert) {
            neu.push_back({r500FUZeilenTyp::FU_QUELLE, c.m_Quelle, 0});
            neuOffen.push_back(true);
        }
        neu.push_back(c);
        neuOffen.push_back(false);
        const bool teilt = p && s < n && r500FuDlgIstWert(zeilen[size_t(s)]);
        if (teilt) {
            neu.push_back({r500FUZeilenTyp::FU_QUELLE, p->m_Quelle, 0});
            neuOffen.push_back(true);
            // A value before a group's first value is selected; after any
            // other split the copy of the group's heading.
            auswahl = wert && !r500FuDlgIstWert(*p) ? s + 1 : s + int(neu.size()) - 1;
        } else {
            auswahl = s + int(neu.size());
        }
    }
    if (size_t(n) + neu.size() > r500FuDlgMax)
        return false;
    zeilen.insert(zeilen.begin() + s, neu.begin(), neu.end());
    offen.insert(offen.begin() + s, neuOffen.begin(), neuOffen.end());
    if (offenerKopf >= 0)
        offen[size_t(offenerKopf)] = true;
    FillUeberTree(auswahl, offen);
    return true;
}

void r500FunkUeberDlg::RemoveSelected()
{
    std::vector<r500FUZeile>& zeilen = m_Arbeit->m_Zeilen;
    const int s = GetSelIndex();
    if (s < 0 || size_t(s) >= zeilen.size())
        return;
    size_t ende = size_t(s) + 1;
    if (!r500FuDlgIstWert(zeilen[size_t(s)]))
        while (ende < zeilen.size() && r500FuDlgIstWert(zeilen[ende]))
            ++ende;
    std::vector<bool> offen = OffeneKoepfe();
    offen.erase(offen.begin() + s, offen.begin() + long(ende));
    zeilen.erase(zeilen.begin() + s, zeilen.begin() + long(ende));
    FillUeberTree(s, offen);
}

void r500FunkUeberDlg::SetZugang(int stufe)
{
    const int s = GetSelIndex();
    if (s < 0 || size_t(s) >= m_Arbeit->m_Zeilen.size() || stufe < 0 || stufe >= r500FUZeilenTyp::AnzStufen)
        return;
    r500FUZeile& z = m_Arbeit->m_Zeilen[size_t(s)];
    if (r500FUZeilenTyp::StufeVonTyp(z.m_Typ) < 0)
        return;
    z.m_Typ = r500FUZeilenTyp::TypVonStufe(stufe);
    const wxTreeItemId item = m_UeberTree->GetSelection();
    m_UeberTree->SetItemImage(item, stufe, wxTreeItemIcon_Normal);
    m_UeberTree->SetItemImage(item, stufe, wxTreeItemIcon_Selected);
}

// ---------------------------------------------------------------- events

void r500FunkUeberDlg::OnAdd(wxCommandEvent&)
{
    if (!AddSelected())
        r500FuDlgMeldeVoll(this);
}

void r500FunkUeberDlg::OnRemove(wxCommandEvent&)
{
    m_UeberTree->Freeze();
    RemoveSelected();
    m_Remove->SetFocus();
    m_UeberTree->Thaw();
}

void r500FunkUeberDlg::OnTreeKeyDown(wxTreeEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_DELETE && event.GetId() == IdUeberTree)
        RemoveSelected();
    else if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && event.GetId() == IdParaTree && !AddSelected())
        r500FuDlgMeldeVoll(this);
    event.Skip();
}

void r500FunkUeberDlg::OnTreeItemMenu(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    m_UeberTree->SelectItem(item);
    const int s = GetSelIndex();
    if (s < 0 || size_t(s) >= m_Arbeit->m_Zeilen.size())
        return;
    const int stufe = r500FUZeilenTyp::StufeVonTyp(m_Arbeit->m_Zeilen[size_t(s)].m_Typ);
    if (stufe < 0)
        return;
    wxMenu menu;
    const wxArrayString& texte = r500FUZeilenTyp::StufenTexte();
    for (int i = 0; i < r500FUZeilenTyp::AnzStufen; ++i)
        menu.AppendRadioItem(IdZugang + i, texte[size_t(i)]);
    menu.Check(IdZugang + stufe, true);
    menu.Bind(wxEVT_MENU, &r500FunkUeberDlg::OnZugangMenu, this, IdZugang, IdZugang + r500FUZeilenTyp::AnzStufen - 1);
    PopupMenu(&menu);
}

void r500FunkUeberDlg::OnZugangMenu(wxCommandEvent& event)
{
    SetZugang(event.GetId() - IdZugang);
}
