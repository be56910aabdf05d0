// The dialog of an RGL500 block's time programs: how many programs and
// windows are in use, whether windows carry a set value, and one page per
// program with its weekdays and windows.
#pragma once

#include "Rgl500/DataZeitProg.h"
#include "common/ZODialog.h"

#include <array>

// Between SetZeitProg, which takes the time programs by const reference, and GetZeitProg, which
// gets a writable object from the caller, the values live in the controls: each r500WertJitBox row
// holds its own copy. Check boxes and rows sit in arrays with room for all five programs of three
// windows, whatever number is in use.
class r500WertJitBox;
class wxCheckBox;
class wxCommandEvent;
class wxNotebook;
class wxPanel;

class r500ZeitProgDlg : public ZODialog
{
public:
    enum { IdAnzZP = 11321, IdAnzZF = 11322, IdMitSollwert = 11323 };

    // wxDECLARE_DYNAMIC_CLASS needs this constructor, since wxWidgets creates objects by class
    // name without arguments.
    r500ZeitProgDlg();
    explicit r500ZeitProgDlg(wxWindow* parent);

    virtual void SetZeitProg(const r500ZeitProg& zp);
    virtual bool GetZeitProg(r500ZeitProg& zp);
    virtual void UpdatePages();
    virtual void UpdateStates();

    wxNotebook* GetNotebook() const { return m_Notebook; }
    r500WertJitBox* GetAnzZPRow() const { return m_AnzZP; }
    r500WertJitBox* GetAnzZFRow() const { return m_AnzZF; }
    r500WertJitBox* GetMitSollwertRow() const { return m_MitSollwert; }
    // No index is checked: p must be 0..4 and tag 0..6; a negative value turns into a huge size_t.
    wxCheckBox* GetTag(int p, int tag) const { return m_Tage[size_t(p)][size_t(tag)]; }
    // Here p is 0..4 and f 0..2, so GetEin(4, 2) is the last row.
    r500WertJitBox* GetEin(int p, int f) const { return m_Ein[size_t(p)][size_t(f)]; }
    r500WertJitBox* GetAus(int p, int f) const { return m_Aus[size_t(p)][size_t(f)]; }
    r500WertJitBox* GetSollwert(int p, int f) const { return m_Sw[size_t(p)][size_t(f)]; }

private:
    using Zeilen = std::array<std::array<r500WertJitBox*, r500ZeitProg::AnzFenster>, r500ZeitProg::AnzProgramme>;

    void CreateControls();
    void AddPage(int p);
    void OnAnzZP(wxCommandEvent& event);
    void OnUpdate(wxCommandEvent& event);

    int m_Seiten = 0;
    int m_Fenster = 0;
    bool m_SollwertAn = false;
    r500WertJitBox* m_AnzZP = nullptr;
    r500WertJitBox* m_AnzZF = nullptr;
    r500WertJitBox* m_MitSollwert = nullptr;
    wxNotebook* m_Notebook = nullptr;
    // The braces set every slot to null until a control is assigned.
    std::array<wxPanel*, r500ZeitProg::AnzProgramme> m_Panels{};
    std::array<std::array<wxCheckBox*, 7>, r500ZeitProg::AnzProgramme> m_Tage{};
    Zeilen m_Ein{};
    Zeilen m_Aus{};
    Zeilen m_Sw{};

    wxDECLARE_DYNAMIC_CLASS(r500ZeitProgDlg);
    wxDECLARE_EVENT_TABLE();
};
