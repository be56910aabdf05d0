// The bases of the controller's parameter dialogs: the data dialog, which
// knows its controller and stops a running simulation when the user
// confirms, and the module dialog of function blocks and peripheral devices
// with its three notebook pages. Also the routines that keep two value rows
// of a grid in order.
#pragma once

#include "Rgl700/simulation/Q9SimulationAccess.h"
#include "common/ZODialog.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>

#include <functional>
#include <memory>
#include <vector>

class d2aCommand;
class d2aCommand_r700Simulation;
class d2aCommandProcessor;
class r700AusVar;
class r700AusVarPropGroup;
class r700BezPropGroup;
class r700EinVar;
class r700EinVarPropGroup;
class r700Funktion;
class r700ZocoModul;
struct BDBErsatz;
class wxPropertyGridEvent;

class r700DataDlg : public ZODialog
{
public:
    // Only for creation by class name.
    r700DataDlg();
    r700DataDlg(wxWindow* parent, bool withNoAssign, bool resizable);
    ~r700DataDlg() override;

    // The title prefix becomes name followed by " - ".
    void SetRegler(ReglerQ9SimAccess* regler, const wxString& name);
    ReglerQ9SimAccess* GetRegler() const { return m_Regler; }
    const wxString& GetTitlePrefix() const { return m_TitlePrefix; }

    // Confirming while the controller is simulated tells the user that the
    // run restarts and stops it; the caller restarts it after its change
    // (SubmitSimRestart). Any other code ends the dialog at once.
    void EndModal(int retCode) override;
    // Submits the restart of the run this dialog stopped, if it stopped one,
    // as an undoable step.
    void SubmitSimRestart(d2aCommandProcessor& processor);
    d2aCommand_r700Simulation* GetSimStopCommand() const;

    wxPropertyGrid* GetPGParam() const { return m_PGParam; }
    // The designation rows of the edited element; the subclass appends them
    // to its parameter grid and fills them.
    r700BezPropGroup* GetBezPropGroup() const { return m_BezPropGrp.get(); }

    // The title: the prefix and the designation the rows have chosen.
    virtual void UpdateTitle();
    // The designation row's button: a dialog that edits a designated element
    // writes its rows into a working copy and opens the designation dialog
    // for it. The base has no working copies and only reports the call.
    virtual void ShowBezDlg(r700BezPropGroup* rows);
    // Opens the designation dialog for the rows while their designation row
    // is the selected row of the parameter grid.
    void DoShowBezDlg(const BDBErsatz* ersatz, r700BezPropGroup* rows);
    // The participating-module rows changed their count; a dialog that
    // follows the count overrides this.
    virtual void OnBetAnzChanged() {}

    // Whether the restart notice is shown; for the rest of the program run
    // once the user ticked its check box.
    static bool& ShowSimRestartNotice();

protected:
    d2aSmrtPtr<d2aCommand_r700Simulation> m_SimStop;
    ReglerQ9SimAccess* m_Regler = nullptr;
    wxPropertyGrid* m_PGParam = nullptr;
    std::unique_ptr<r700BezPropGroup> m_BezPropGrp;
    wxString m_TitlePrefix;

private:
    bool ConfirmSimRestart();
    // A changed designation row updates the rows and the title; other rows
    // are the subclass's.
    void OnBezPropertyChanged(wxPropertyGridEvent& event);

    wxDECLARE_DYNAMIC_CLASS(r700DataDlg);
};

// Control ids of the module dialog.
enum : int {
    ID_R700_MODUL_PARAM_GRID = 11005,
    ID_R700_MODUL_AUSVAR_GRID = 11006,
    ID_R700_MODUL_EV_ALLE = 11007,
    ID_R700_MODUL_EV_KEINE = 11008,
    ID_R700_MODUL_AV_ALLE = 11009,
    ID_R700_MODUL_AV_KEINE = 11010,
};

// The dialog of a function block or peripheral device: pages for the input
// variables, the parameters and the output variables, each a property grid.
// Under the two variable grids a row of buttons ticks or clears every
// show-pin row; it stays hidden until the subclass has such rows. Shown
// while the controller's simulation runs, the dialog is the simulation's
// open module dialog until it is destroyed: the run polls every variable of
// its module and hands it the values after each exchange.
class r700DlgZocoModul : public r700DataDlg
{
public:
    // Only for creation by class name: no controls.
    r700DlgZocoModul();
    explicit r700DlgZocoModul(wxWindow* parent);
    ~r700DlgZocoModul() override;

    wxNotebook* GetNotebook() const { return m_Notebook; }
    wxPropertyGrid* GetPGEinVar() const { return m_PGEinVar; }
    wxPropertyGrid* GetPGAusVar() const { return m_PGAusVar; }
    wxBoxSizer* GetEinVarPinRow() const { return m_EinVarPinRow; }
    wxBoxSizer* GetAusVarPinRow() const { return m_AusVarPinRow; }

    // The block or device the dialog edits; none before it is bound.
    virtual const r700ZocoModul* GetModul() const { return nullptr; }
    // Registers with a running simulation, then runs the modal loop.
    int ShowModal() override;
    // The simulated values of the module's output variables after an
    // exchange.
    virtual void UpdateSimValues() {}
    // Each dialog enables its rows by the current state of its rows.
    virtual void UpdatePropStates() {}

protected:
    virtual void CreateControls();
    // The show-pin buttons: every group of the input variables (eingaenge)
    // or of the output variables ticked or cleared.
    virtual void SetShowPins(bool /*eingaenge*/, bool /*on*/) {}
    template <class G> static void SetShowPin(const std::vector<std::unique_ptr<G>>& groups, bool on)
    {
        for (const auto& group : groups)
            group->SetShowPin(on);
    }
    // Before the group number idx of the input (output) variables is made:
    // false when it is not the next number (count groups exist); the first
    // group shows the page's show-pin buttons.
    bool NeueVarGruppe(int idx, size_t count, bool eingaenge);
    Q9SimulationAccess* Simulation() const;

    wxNotebook* m_Notebook = nullptr;
    wxPanel* m_EinVarPage = nullptr;
    wxBoxSizer* m_EinVarSizer = nullptr;
    wxPropertyGrid* m_PGEinVar = nullptr;
    wxBoxSizer* m_EinVarPinRow = nullptr;
    wxPanel* m_ParamPage = nullptr;
    wxBoxSizer* m_ParamSizer = nullptr;
    wxPanel* m_AusVarPage = nullptr;
    wxBoxSizer* m_AusVarSizer = nullptr;
    wxPropertyGrid* m_PGAusVar = nullptr;
    wxBoxSizer* m_AusVarPinRow = nullptr;

private:
    bool m_SimRegistriert = false;
    // A variable page: its grid and the hidden show-pin button row.
    wxPanel* CreateVarPage(const wxString& title, wxWindowID gridId, wxWindowID keineId, wxWindowID alleId,
                           wxBoxSizer*& sizer, wxPropertyGrid*& grid, wxBoxSizer*& pinRow);

    wxDECLARE_DYNAMIC_CLASS(r700DlgZocoModul);
};

// The dialog of a function block: one group of rows per input and output
// variable, the buttons that tick or clear every show-pin row, the block's
// designation (with the marking of a text other blocks use too) and the
// registration as the simulation's open dialog while a run goes on. Each
// block class derives its own dialog and fills it through these.
class r700DlgFunktion : public r700DlgZocoModul
{
public:
    // Only for creation by class name: no controls.
    r700DlgFunktion();
    explicit r700DlgFunktion(wxWindow* parent);
    ~r700DlgFunktion() override;

    // Binds the block: controller and title, and the designation rows from
    // the block's designation (their result is returned); the parameter
    // page is shown.
    bool SetFunktion(r700Funktion* funk);
    r700Funktion* GetFunktion() const { return m_Funktion; }
    const r700ZocoModul* GetModul() const override;
    // A group for the variable with index idx (one after the other) on grid;
    // it shows a working copy of var.
    r700EinVarPropGroup* NeueEinVarPropGrp(int idx, wxPropertyGridInterface& grid, const r700EinVar& var);
    r700AusVarPropGroup* NeueAusVarPropGrp(int idx, wxPropertyGridInterface& grid, const r700AusVar& var);
    const std::vector<std::unique_ptr<r700EinVarPropGroup>>& GetEVP() const { return m_EVP; }
    const std::vector<std::unique_ptr<r700AusVarPropGroup>>& GetAVP() const { return m_AVP; }
    // The rows' designation into the block (the edited copy).
    bool ApplyBez(r700Funktion& funk) const;

    // The designation dialog for a copy of the block with the rows'
    // designation.
    void ShowBezDlg(r700BezPropGroup* rows) override;
    // Also marks the rows when other blocks of the controller have the same
    // designation text.
    void UpdateTitle() override;
    void UpdateSimValues() override;

protected:
    void SetShowPins(bool eingaenge, bool on) override;
    // A row of the parameter grid changed: each block's dialog keeps its own
    // rows in order there. The event goes on to the designation rows.
    virtual void OnPropertyGridChanged(wxPropertyGridEvent& event);

private:
    r700Funktion* m_Funktion = nullptr;
    std::vector<std::unique_ptr<r700EinVarPropGroup>> m_EVP;
    std::vector<std::unique_ptr<r700AusVarPropGroup>> m_AVP;

    wxDECLARE_DYNAMIC_CLASS(r700DlgFunktion);
    wxDECLARE_EVENT_TABLE();
};

// The edit of a block from its edit copy (whose Original is the block), in
// the order every block's edit follows: a command group named after the
// block class with " edit"; the dialog built, bound to the edit copy
// (SetFunktion) and, when that succeeded, filled from it; the row states;
// the dialog shown. After OK the designation and the rows go back into the
// edit copy, with the block's number as it was when the edit began, and the
// copy's data replaces the block's as one undoable step with the restart of
// a stopped run.
// False, and no trace in the history, on Cancel, on a failed write-back and
// for an edit copy without its block.
struct r700FunkEditSchritte {
    std::function<std::unique_ptr<r700DlgFunktion>()> create;
    std::function<void(r700DlgFunktion&, const r700Funktion&)> fill;
    std::function<bool(r700DlgFunktion&, r700Funktion&)> writeBack;
    // OK changes the block even when the write-back reported a failure:
    // the copy then holds every row read before the one that failed, and
    // the user, who confirmed the dialog, keeps those rather than losing
    // the whole edit without a word. The dialogs whose rows are read in one
    // chain that stops at its first failure take it (the hot-water
    // request, the solar control, priority and start, the cooling circuit,
    // the heat meter, the counter, the conservatory, and every peripheral
    // device);
    // no row of theirs can fail to give its value today.
    bool immerUebernehmen = false;
};
bool r700EditFunktion(r700Funktion& editCopy, const r700FunkEditSchritte& schritte);

// Keep two value rows of a grid in order after the user changed one of them:
// when the order is broken, one row is corrected and written back, and the
// result is true. The rows are value rows (WertProperty).
bool r700EnsurePropGreaterEqual(wxPGProperty* first, wxPGProperty* second, wxPGProperty* changed);
bool r700EnsurePropLessEqual(wxPGProperty* first, wxPGProperty* second, wxPGProperty* changed);
bool r700EnsurePropLess(wxPGProperty* first, wxPGProperty* second, wxPGProperty* changed);

// The steps of a module's edit that differ between modules; the edit flow
// itself (r700EditModul) is the same for all.
struct r700EditSchritte {
    // Builds the dialog (its rows included); none when it cannot be made.
    std::function<std::unique_ptr<r700DataDlg>()> create;
    // Fills the rows from the module and sets the rows' states.
    std::function<void(r700DataDlg&)> fill;
    // After OK or "OK, ohne Zuweisen": writes the rows back into the edited
    // copy; false when some value could not be taken. The dialog's return
    // code tells the two apart (wxID_NO for "OK, ohne Zuweisen").
    std::function<bool(r700DataDlg&)> writeBack;
    // The command that puts the edited copy in place of the module.
    std::function<d2aCommand*()> change;
};

// Runs a module's parameter dialog as one step of the history: the group
// named groupName is opened first; after OK (or "OK, ohne Zuweisen", where
// the dialog has it) and a complete write-back the
// change command and the restart of a stopped simulation are submitted into
// it and it is closed. Cancel, or a write-back that failed, abandons the
// group so that the history is as before (a simulation stopped on the way
// starts again). True when the change was submitted.
bool r700EditModul(d2aCommandProcessor& processor, const wxString& groupName,
                   const r700EditSchritte& schritte);
