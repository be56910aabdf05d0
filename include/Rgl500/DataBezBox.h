// The designation editor of the RGL500's data dialogs: group, designation
// and index, a button that opens the user designations and a warning when
// the designation is used more than once.
#pragma once

#include "Rgl500/DataBezeichnung.h"

#include <wx/sizer.h>

#include <vector>

class RGL500;
class ZOComboBox;
class wxButton;
class wxStaticBitmap;
class wxWindow;

class r500BezBox : public wxFlexGridSizer
{
public:
    enum { IdGruppe = 11001, IdBenDef = 11002, IdBez = 11003, IdIndex = 11004 };

    // benDefOhneErsten: the user list is shown without entry 0 (blocks).
    r500BezBox(wxWindow* parent, const wxArrayString& gruppen, bool benDefOhneErsten);

    void SetBez(RGL500* regler, const r500Bezeichnung& bez);
    void GetBez(r500Bezeichnung& bez) const;
    // The designation and index as shown.
    wxString GetText() const;
    void OnGruppe(int selection);
    void OnBezeichnung(int selection);
    void OnIndex(int selection);
    void Enable(bool on);
    // Warns when the designation is used more than once.
    void ShowWarnung(int anzahl);
    // The user group takes the controller's current texts.
    void UpdateBenDefBez();
    // Whether the user list is shown without entry 0 (the message dialog
    // offers it from entry 0).
    void SetBenDefOhneErsten(bool on) { m_OhneErsten = on; }

    ZOComboBox* GetGruppeCombo() const { return m_Gruppe; }
    ZOComboBox* GetBezCombo() const { return m_Bez; }
    ZOComboBox* GetIndexCombo() const { return m_Index; }
    wxButton* GetBenDefButton() const { return m_BenDef; }
    wxStaticBitmap* GetWarnung() const { return m_Warnung; }
    RGL500* GetRegler() const { return m_Regler; }

private:
    bool IstBenDefGruppe(int grp) const;
    bool BezGewaehlt() const;
    void UpdateButton();
    void SetzeIndex(int idx);
    void FuelleBez(int nr);

    RGL500* m_Regler = nullptr;
    std::vector<wxArrayString> m_Listen;
    bool m_OhneErsten;
    int m_Grp = 0;
    int m_Nr = 0;
    bool m_Enabled = true;
    ZOComboBox* m_Gruppe = nullptr;
    wxButton* m_BenDef = nullptr;
    ZOComboBox* m_Bez = nullptr;
    ZOComboBox* m_Index = nullptr;
    wxStaticBitmap* m_Warnung = nullptr;
};
