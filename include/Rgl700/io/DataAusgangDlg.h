// The dialog an output or output-pair element opens: which output the
// element stands for, the parameters and designation of that output and of
// every other output reached through the choice, the blocks that switch it,
// and the anti-blocking protection. It works on copies of all outputs and of
// the protection; the caller takes them back with Get.
#pragma once

#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/io/DataBlockierSchutz.h"

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <array>
#include <vector>

class r700AusSchaltBox;
class ReglerQ9;
class WertBitfeldProperty;
class WertEnumProperty;
class ZOComboBox;

enum : int { ID_R700_AUSGANG_BOOK = 11370, ID_R700_AUSGANG_AUSWAHL = 11371 };

class r700AusgangDlg : public r700DataDlg
{
public:
    // The controller sizes the outputs box and the joint-switching rows.
    r700AusgangDlg(wxWindow* parent, ReglerQ9& regler);
    ~r700AusgangDlg() override;

    // Copies the controller's outputs and protection and shows output nr;
    // gruppe is r700AusGruppe 1 (output element) or 2 (pair element).
    bool Set(ReglerQ9& regler, int nr, int32_t gruppe);
    // All outputs, the protection and the output shown last.
    bool Get(std::vector<r700Ausgang>& ausgaenge, r700BlockierSchutz& schutz, int& nr);

    void ShowBezDlg(r700BezPropGroup* rows) override;
    void UpdateTitle() override;

    // Rows of the parameter page by their German label ("Typ", "Betrieb").
    wxPGProperty* GetRow(const wxString& label) const;
    ZOComboBox* GetAuswahl() const { return m_Auswahl; }
    const std::vector<int>& GetAuswahlNr() const { return m_AuswahlNr; }
    wxNotebook* GetNotebook() const { return m_Book; }
    wxListCtrl* GetVerknuepfungen() const { return m_Links; }
    wxTextCtrl* GetZeitFeld() const { return m_ZeitFeld; }
    const std::array<wxCheckBox*, 7>& GetWochentage() const { return m_Tage; }
    r700AusSchaltBox* GetSchaltBox() const { return m_SchaltBox; }
    const std::vector<WertBitfeldProperty*>& GetPropGemeinsam() const { return m_PropGemeinsam; }
    int GetIndex() const { return m_Index; }
    const std::vector<r700Ausgang>& GetAusgaenge() const { return m_Ausgaenge; }

private:
    void CreateControls(ReglerQ9& regler);
    wxPanel* NeueSeite(const wxString& titel, wxBoxSizer*& sizer);
    void SetAusgang(r700Ausgang& aus);
    void GetAusgang(r700Ausgang& aus);
    void UpdateStates();
    void FillAuswahl();
    void FillVerknuepfungen();
    // Output n becomes a pair part when output n - 1 is a pair.
    void PaarTeilRegel(int n);
    r700Ausgang& Gezeigt() { return m_Ausgaenge[size_t(m_Index)]; }
    wxString BezVon(int n) const;

    void OnAuswahl(wxCommandEvent& event);
    void OnPropertyChanged(wxPropertyGridEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnTypChanged(r700Ausgang& aus);

    std::vector<r700Ausgang> m_Ausgaenge;
    r700BlockierSchutz m_BlockierSchutz;
    int32_t m_Zeit = 0;
    int m_Index = 0;
    int32_t m_Gruppe = 0;
    std::vector<int> m_AuswahlNr;
    std::vector<WertBitfeldProperty*> m_PropGemeinsam;
    // The parameter rows, in the order of r700Ausgang::GetWerte.
    std::vector<wxPGProperty*> m_Rows;

    ZOComboBox* m_Auswahl = nullptr;
    wxNotebook* m_Book = nullptr;
    wxListCtrl* m_Links = nullptr;
    std::array<wxCheckBox*, 7> m_Tage{};
    wxTextCtrl* m_ZeitFeld = nullptr;
    r700AusSchaltBox* m_SchaltBox = nullptr;
    wxPropertyGrid* m_PGGemeinsam = nullptr;
};
