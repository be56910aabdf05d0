// The output dialog of the RGL500: it edits copies of all outputs and of
// the anti-blocking protection, offers the outputs of one kind (digital,
// analog or mixer pairs) and lists what drives the shown output.
#pragma once

#include "Rgl500/DataAusgang.h"
#include "Rgl500/DataDlg.h"
#include "common/ZOTranslation.h"

#include <array>
#include <vector>

class ZOComboBox;
class r500AusSchaltBox;
class r500WertJitBox;
class r500WertRadioBox;
class wxBookCtrlEvent;
class wxCheckBox;
class wxListCtrl;
class wxNotebook;

class r500AusgangDlg : public r500DataDlg
{
public:
    enum {
        IdNotebook = 11370,
        IdAusgang = 11371,
        IdRglE = 11372,
        IdModus = 11380,
        IdAnaModus = 11390,
        IdMgrs1 = 11127,
        IdMgrs2 = 11128
    };

    r500AusgangDlg() = default;
    explicit r500AusgangDlg(wxWindow* parent);

    bool Set(RGL500* regler, int nr, uint8_t gruppe);
    bool Get(std::vector<r500Ausgang>& liste, r500AntiBlockierSchutz& abs, int& nr);

    void CreateControls() override;
    void UpdateStates() override;
    void UpdateTitle() override;

    void OnSeite(wxBookCtrlEvent& event);
    void OnAusgangWahl(wxCommandEvent& event);
    void OnModus(wxCommandEvent& event);
    void OnAnaModus(wxCommandEvent& event);
    void OnSkalierung(wxCommandEvent& event);
    void OnRglE(wxCommandEvent& event);

    ZOComboBox* GetAusgangWahl() const { return m_Wahl; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    wxListCtrl* GetVerknuepfungen() const { return m_Liste; }
    r500WertRadioBox* GetTypBox() const { return m_Typ; }
    r500WertJitBox* GetZeile(const char* name) const;
    r500AusSchaltBox* GetAbsBox() const { return m_AbsBox; }
    wxCheckBox* GetTag(int t) const { return m_Tage[size_t(t)]; }
    const r500Ausgang& GetAktuell() const { return m_Ausgaenge[size_t(m_Aktuell)]; }
    int GetAktuellNr() const { return m_Aktuell; }

private:
    void ZeigeAusgang(const r500Ausgang& a);
    void LiesAusgang(r500Ausgang& a);
    void SetzePartner(int nr);
    void UpdateVerknuepfungen();
    bool Editierbar() const;

    std::vector<r500Ausgang> m_Ausgaenge;
    r500AntiBlockierSchutz m_Abs;
    r500Wert m_Zeit{PTR_("abs"), 0, 15, 4, 0, 143};
    r500AusGruppe m_Gruppe;
    std::vector<int> m_Nummern;
    int m_Aktuell = 0;

    ZOComboBox* m_Wahl = nullptr;
    wxNotebook* m_Notebook = nullptr;
    wxListCtrl* m_Liste = nullptr;
    wxSizer* m_DigitalBlock = nullptr;
    wxSizer* m_AnalogBlock = nullptr;
    wxSizer* m_ParameterSizer = nullptr;
    r500WertRadioBox* m_Typ = nullptr;
    r500WertJitBox* m_WellePhase = nullptr;
    r500WertJitBox* m_Verz = nullptr;
    r500WertJitBox* m_Nachlauf = nullptr;
    r500WertJitBox* m_Laufzeit = nullptr;
    r500WertJitBox* m_RglE = nullptr;
    r500WertJitBox* m_NetzwSx = nullptr;
    r500WertJitBox* m_AnaModus = nullptr;
    r500WertJitBox* m_Spg = nullptr;
    r500WertJitBox* m_Mgrs1 = nullptr;
    r500WertJitBox* m_Mgrs2 = nullptr;
    r500WertJitBox* m_Pgrs1 = nullptr;
    r500WertJitBox* m_Pgrs2 = nullptr;
    std::array<wxCheckBox*, 7> m_Tage{};
    r500WertJitBox* m_Um = nullptr;
    r500AusSchaltBox* m_AbsBox = nullptr;

    wxDECLARE_DYNAMIC_CLASS(r500AusgangDlg);
    wxDECLARE_EVENT_TABLE();
};
