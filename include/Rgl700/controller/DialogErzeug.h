// The dialog that generates the function-data file (mode 0) or the parameter
// documentation (mode 1) of a device of the current generation. Binding it
// to a device runs the connection check: with errors nothing can be
// generated and the error log is shown; without, the dialog shows what the
// drawn program requires of the device and, for the documentation, the
// options as check boxes. After OK the caller takes the options over and
// saves: each save asks for the target and then writes to the chosen path.
#pragma once

#include "Rgl700/controller/DokuOpt.h"
#include "Rgl700/controller/ErzInfo.h"
#include "model/ZoDialogErzeug.h"

#include <memory>
#include <vector>

class ReglerQ9;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;

class r700DialogErzeug : public ZoDialogErzeug
{
public:
    static constexpr int IdOptionen = 11005;

    r700DialogErzeug(wxWindow* parent, int modus);
    ~r700DialogErzeug() override;

    // What the main window's two commands run: bind, show, and after OK
    // take the options over and save. False after cancel or a failed save.
    static bool Erzeuge(wxWindow* parent, int modus, ReglerQ9* regler, const wxString& fileName);

    // Binds the dialog to the device, runs its connection check and fills
    // the pages; fileName (the project's) presets both save dialogs.
    void SetRegler(ReglerQ9* regler, const wxString& fileName);
    // The check boxes into the checked flags of opt's offered rows.
    void GetDokuOpt(r700DokuOptBase& opt) const;
    // The check boxes into the dialog's copy; the device takes it over.
    void TransferDokuOpt(ReglerQ9* regler);

    // Ask for the target, write it, and show a failure in a message box.
    bool SaveAsDoku() override;
    // The writing part of the documentation; false with the failure shown.
    bool SchreibDoku(const wxString& path, int32_t format);

    wxPropertyGrid* GetOptionen() const { return m_Optionen; }
    const r700DokuOptBase* GetOptionenKopie() const { return m_Opt.get(); }

private:
    ReglerQ9* Q9() const;
    void ZeigeAnforderungen(const ConnErgebnis& ergebnis, int ramBytes, int parBytes) override;
    void BindeOptionen() override;
    void UebernimmDokuOpt() override;
    // The grid's option rows in grid order: each main row, then its
    // sub-options.
    std::vector<wxPGProperty*> OptionRows() const;
    void FillGrid();
    // The label column as wide as the widest label.
    void FitLabels();
    // Sub-options are enabled while their main row is checked.
    void UpdateSubOptions();

    void OnPropertyChanged(wxPropertyGridEvent& event);

    wxPropertyGrid* m_Optionen = nullptr;
    std::unique_ptr<r700DokuOptBase> m_Opt;
    r700ErzInfo::Zeilen m_AnfKurz;
    r700ErzInfo::Zeilen m_AnfLang;

    wxDECLARE_EVENT_TABLE();
};
