/*
 * Builds the rows of a block's dialog from a template block and moves values between these rows
 * and a real block. Each row maker creates a control and records which input, value or output it
 * belongs to, by number or index and not by address. Fuellen and Lesen walk these records and look
 * the members up in the block they are given, so template and block must be of the same type with
 * equally ordered tables. Rows have to be made before Fuellen, and Fuellen has to run before
 * Lesen. Time programs are edited in a separate copy that Lesen writes back.
 */
#include "Rgl500/FunkDlgRahmen.h"

#include "Rgl500/DataAusVarBox.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/DataZeitProg.h"
#include "Rgl500/DataZeitProgDlg.h"
#include "Rgl500/FunkRahmen.h"
#include "common/ZOStdBreiten.h"
#include "common/ZOTranslation.h"

#include <wx/button.h>
#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>

r500DlgRahmen::r500DlgRahmen(wxWindow* parent) : r500DlgFunktion(parent) {}

r500DlgRahmen::~r500DlgRahmen() = default;

// The copy made here marks the dialog as having time programs; without it Fuellen and Lesen skip
// them. A block without programs gets no button and the result is null. The click is caught at the
// dialog, which it reaches from the panel because command events travel up to the parents.
wxButton* r500DlgRahmen::NeuerZeitProgKnopf(wxSizer* sizer, const r500FunkRahmen& vorlage, int ausrichtung)
{
    const r500ZeitProg* zp = vorlage.GetZeitProg();
    wxCHECK_MSG(zp, nullptr, "r500DlgRahmen: the block has no time programs");
    m_ZeitProg = std::make_unique<r500ZeitProg>(*zp);
    auto* knopf =
        new wxButton(GetPanel(SeiteParameter), IdZeitProgramme, wxGetTranslation("Zeitprogramme") + "...");
    sizer->Add(knopf, 0, ausrichtung | wxALL, FromDIP(5));
    Bind(wxEVT_BUTTON, &r500DlgRahmen::OnZeitProgramme, this, IdZeitProgramme);
    return knopf;
}

void r500DlgRahmen::OnZeitProgramme(wxCommandEvent&)
{
    if (!m_ZeitProg)
        return;
    r500ZeitProgDlg dlg(this);
    // The subdialog gets the current copy, and its result is taken back on OK alone, so cancelling
    // leaves the copy as it was. The block itself stays unchanged until Lesen.
    dlg.SetZeitProg(*m_ZeitProg);
    if (dlg.ShowModal() == wxID_OK)
        dlg.GetZeitProg(*m_ZeitProg);
    UpdateStates();
    Refresh();
}

// Compares list positions and not values, so both rows must list the same values in the same
// order. Equal positions are allowed. With einGroesser false, ein at 45 and aus at 40 break the
// rule: vonEin true moves aus to 45, vonEin false moves ein to 40.
void r500DlgRahmen::KoppleDiffPaar(r500WertJitBox& ein, r500WertJitBox& aus, bool vonEin, bool einGroesser)
{
    const int a = ein.GetIndex(), b = aus.GetIndex();
    if (einGroesser ? a >= b : a <= b)
        return;
    if (vonEin)
        aus.SetIndex(a);
    else
        ein.SetIndex(b);
}

// Searches by address, so wert must be a member of this very funk; an equal value from another
// block gives -1.
int r500DlgRahmen::WertIndex(const r500FunkRahmen& funk, const r500Wert& wert)
{
    const std::vector<r500Wert*>& werte = funk.Glieder().werte;
    const auto it = std::find(werte.begin(), werte.end(), &wert);
    return it == werte.end() ? -1 : int(it - werte.begin());
}

// The literals are UTF-8 and are converted before the lookup, so that labels with umlauts find
// their translation.
wxString r500DlgRahmen::ZeilenLabel(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text)) + PTR_(":");
}

wxStaticBoxSizer* r500DlgRahmen::NeueGruppe(wxSizer* in, const wxString& titel, int proportion, int flags)
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, GetPanel(SeiteParameter), titel);
    ZOStdBreiten::CaptionFits(*box);
    in->Add(box, proportion, flags | wxALL, FromDIP(5));
    return box;
}

// box is the place in the dialog and nr the number of the block's input; the two may differ. An
// offset must be one of the block's values and is checked before any control is made. Index -1
// stands for no offset.
r500EinVarBox* r500DlgRahmen::NeueEinVarZeile(int box, wxSizer* sizer, const r500FunkRahmen& vorlage, int nr,
                                              const r500Wert* offset)
{
    r500EinVar* ev = const_cast<r500FunkRahmen&>(vorlage).GetEV(nr);
    wxCHECK_MSG(ev, nullptr, "r500DlgRahmen: no input variable of that number");
    const int index = offset ? WertIndex(vorlage, *offset) : -1;
    wxCHECK_MSG(!offset || index >= 0, nullptr, "r500DlgRahmen: the offset is no member of the block");
    r500EinVarBox* zeile = NeueEinVarBox(box, sizer, *ev);
    // Recording only boxes that were created lets Fuellen and Lesen use GetEinVarBox without a
    // test.
    if (zeile)
        m_EvZeilen.push_back({box, nr, index});
    return zeile;
}

void r500DlgRahmen::NeueEinVarSeite(const r500FunkRahmen& vorlage, int spalten, bool fgImGrid)
{
    wxBoxSizer* seite = GetSeitenSizer(SeiteEingaenge);
    if (!fgImGrid)
        NeueEinVarZeile(0, seite, vorlage, 0);
    auto* grid = new wxGridSizer(spalten);
    seite->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    const int anz = int(vorlage.Glieder().ev.size());
    // Input 0 has its own line above the grid unless fgImGrid is set, so the loop then starts at
    // 1. Box and input numbers are equal on such a page.
    for (int nr = fgImGrid ? 0 : 1; nr < anz; ++nr)
        NeueEinVarZeile(nr, grid, vorlage, nr);
}

r500WertJitBox* r500DlgRahmen::NeueEigenwertZeile(wxWindow* parent, wxSizer* sizer, int nr, int id,
                                                  const wxString& label, int breite, const wxString& inaktiv)
{
    auto* zeile = new r500WertJitBox(parent, id, label, breite, inaktiv);
    sizer->Add(zeile, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(5));
    // Index -1 tells ZeilenWert to take the own value of input nr. Of the two control pointers in
    // a record exactly one is set, and the loops below choose by the radio pointer.
    m_WertZeilen.push_back({-1, nr, nullptr, zeile});
    return zeile;
}

r500Wert& r500DlgRahmen::ZeilenWert(r500FunkRahmen& funk, const WertZeile& zeile) const
{
    return zeile.index >= 0 ? *funk.Glieder().werte[size_t(zeile.index)] : funk.GetEV(zeile.ev)->GetWert();
}

r500WertRadioBox* r500DlgRahmen::NeueRadioZeile(wxSizer* sizer, const r500FunkRahmen& vorlage,
                                                const r500Wert& wert, int firstId, const wxString& titel)
{
    const int index = WertIndex(vorlage, wert);
    wxCHECK_MSG(index >= 0, nullptr, "r500DlgRahmen: the value is no member of the block");
    auto* zeile = new r500WertRadioBox(GetPanel(SeiteParameter), firstId, wert, titel);
    sizer->Add(zeile, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, FromDIP(5));
    m_WertZeilen.push_back({index, -1, zeile, nullptr});
    return zeile;
}

r500WertJitBox* r500DlgRahmen::NeueJitZeile(wxSizer* sizer, const r500FunkRahmen& vorlage,
                                            const r500Wert& wert, int id, const wxString& label, int breite,
                                            const wxString& inaktiv)
{
    const int index = WertIndex(vorlage, wert);
    wxCHECK_MSG(index >= 0, nullptr, "r500DlgRahmen: the value is no member of the block");
    auto* zeile = new r500WertJitBox(GetPanel(SeiteParameter), id, label, breite, inaktiv);
    sizer->Add(zeile, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(5));
    m_WertZeilen.push_back({index, -1, nullptr, zeile});
    return zeile;
}

// zurueck decides whether Lesen writes the output back; without it the row is only filled.
r500AusSchaltBox* r500DlgRahmen::NeueSchaltZeile(wxSizer* sizer, const r500FunkRahmen& vorlage, int nr,
                                                 const wxString& titel, bool zurueck)
{
    const r500AusVar* av = const_cast<r500FunkRahmen&>(vorlage).GetAV(nr);
    wxCHECK_MSG(av, nullptr, "r500DlgRahmen: no output variable of that number");
    auto* zeile = new r500AusSchaltBox(GetPanel(SeiteAusgaenge), *av, titel);
    sizer->Add(zeile, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, FromDIP(5));
    m_AusZeilen.push_back({nr, zeile, zurueck});
    return zeile;
}

// After the first failure the remaining input and value rows are left as they are, but the outputs
// are still set. UpdateStates comes last because it looks at the inputs the boxes now hold.
bool r500DlgRahmen::Fuellen(r500FunkRahmen& funk)
{
    bool ok = SetFunktion(&funk);
    if (m_ZeitProg && funk.GetZeitProg())
        *m_ZeitProg = *funk.GetZeitProg();
    const r500FunkGlieder& g = funk.Glieder();
    for (const EvZeile& zeile : m_EvZeilen)
        ok = ok && GetEinVarBox(zeile.box)->SetEinVar(
                       *funk.GetEV(zeile.nr), zeile.offset >= 0 ? g.werte[size_t(zeile.offset)] : nullptr);
    for (const WertZeile& zeile : m_WertZeilen) {
        const r500Wert& wert = ZeilenWert(funk, zeile);
        ok = ok && (zeile.radio ? zeile.radio->SetWert(wert) : zeile.jit->SetWert(wert));
    }
    for (const AusZeile& zeile : m_AusZeilen)
        zeile.schalt->SetAusVar(*funk.GetAV(zeile.nr));
    UpdateStates();
    return ok;
}

// Inputs go before values, since own-value rows write into the inputs just taken over. On false,
// funk may already hold part of the new data, so the caller must not go on with it as a complete
// result.
bool r500DlgRahmen::Lesen(r500FunkRahmen& funk)
{
    bool ok = TakeOverFunktion(&funk);
    // A refused take-over submits nothing, so the programs may go in first.
    if (m_ZeitProg && funk.GetZeitProg())
        *funk.GetZeitProg() = *m_ZeitProg;
    const r500FunkGlieder& g = funk.Glieder();
    for (const EvZeile& zeile : m_EvZeilen)
        ok = ok && GetEinVarBox(zeile.box)->GetEinVar(
                       *funk.GetEV(zeile.nr), zeile.offset >= 0 ? g.werte[size_t(zeile.offset)] : nullptr);
    funk.NachEinVarUebernahme();
    for (const WertZeile& zeile : m_WertZeilen) {
        r500Wert& wert = ZeilenWert(funk, zeile);
        ok = ok && (zeile.radio ? zeile.radio->GetWert(wert) : zeile.jit->GetWert(wert));
    }
    for (const AusZeile& zeile : m_AusZeilen)
        if (ok && zeile.zurueck)
            zeile.schalt->GetAusVar(*funk.GetAV(zeile.nr));
    return ok;
}
