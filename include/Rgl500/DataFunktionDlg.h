// The base of the RGL500's block dialogs: three pages (input variables,
// parameters with the designation, output variables), the block's title
// and designation with the warning when another block of the controller
// has the same designation, the input-variable boxes and the events of the
// participating-function box. Each block dialog adds its own rows.
#pragma once

#include <vector>

#include "Rgl500/DataDlg.h"

class r500BetFunkBox;
class r500EinVar;
class r500EinVarBox;
class r500Funktion;
class wxBoxSizer;
class wxNotebook;
class wxPanel;
class wxSizer;

class r500DlgFunktion : public r500DataDlg
{
public:
    enum Seite { SeiteEingaenge = 0, SeiteParameter = 1, SeiteAusgaenge = 2 };
    static constexpr int IdBetFunkAnzahl = 11300;
    static constexpr int IdBetFunk = 11310;

    r500DlgFunktion() = default;
    explicit r500DlgFunktion(wxWindow* parent);

    void CreateControls() override;
    void UpdateTitle() override;
    // After the number of participating functions changed.
    virtual void BetFunkAnzUpdate() {}

    // Title, designation; opens on the "Parameter" page.
    bool SetFunktion(r500Funktion* funk);
    // The chosen designation into the block.
    bool TakeOverFunktion(r500Funktion* funk);
    // Shows the "Parameter" page and runs the validators of felder there;
    // false (the validator told why) keeps the dialog open.
    bool PruefeFelder(const std::vector<wxWindow*>& felder);
    // A box for input variable var on the input page, at index 0..8.
    r500EinVarBox* NeueEinVarBox(int index, wxSizer* sizer, const r500EinVar& var);

    void OnBetFunkAnzahl(wxCommandEvent& event);
    void OnBetFunk(wxCommandEvent& event);

    r500Funktion* GetFunktion() const { return m_Funktion; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    wxPanel* GetPanel(Seite seite) const { return m_Panels[seite]; }
    wxBoxSizer* GetSeitenSizer(Seite seite) const { return m_Sizer[seite]; }
    r500BetFunkBox* GetBetFunkBox() const { return m_BetFunkBox; }

protected:
    r500Funktion* m_Funktion = nullptr;
    r500BetFunkBox* m_BetFunkBox = nullptr;
    wxNotebook* m_Notebook = nullptr;
    wxPanel* m_Panels[3] = {};
    wxBoxSizer* m_Sizer[3] = {};

    wxDECLARE_DYNAMIC_CLASS(r500DlgFunktion);
    wxDECLARE_EVENT_TABLE();
};
