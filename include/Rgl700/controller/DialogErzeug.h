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

#include <wx/dialog.h>
#include <wx/filename.h>

#include <memory>
#include <vector>

class ReglerQ9;
class wxButton;
class wxNotebook;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxTextCtrl;

class r700DialogErzeug : public wxDialog
{
public:
    enum Modus : int { ModusFunktionsdaten = 0, ModusDokumentation = 1 };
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
    bool SaveFunktionsdaten();
    bool SaveAsDoku();
    // The writing parts of the two saves; false with the failure shown.
    bool SchreibFunktionsdaten(const wxString& path);
    bool SchreibDoku(const wxString& path, int32_t format);

    bool IsErzeugenErlaubt() const { return m_Erlaubt; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    wxPropertyGrid* GetOptionen() const { return m_Optionen; }
    wxTextCtrl* GetAnfText() const { return m_AnfText; }
    wxTextCtrl* GetFehlerText() const { return m_FehlerText; }
    wxTextCtrl* GetAnfLangText() const { return m_AnfLangText; }
    wxButton* GetOKButton() const { return m_OK; }
    const r700DokuOptBase* GetOptionenKopie() const { return m_Opt.get(); }
    const wxFileName& GetDatName() const { return m_DatName; }
    const wxFileName& GetDokuName() const { return m_DokuName; }

private:
    void ErzeugeSeiten();
    // The grid's option rows in grid order: each main row, then its
    // sub-options.
    std::vector<wxPGProperty*> OptionRows() const;
    void FillGrid();
    // Sub-options are enabled while their main row is checked.
    void UpdateSubOptions();
    // The failure box of a save: path, hint and the writer's message.
    void ZeigeFehler(const wxString& path, const wxString& meldung);

    void OnInitDialog(wxInitDialogEvent& event);
    void OnPropertyChanged(wxPropertyGridEvent& event);

    int m_Modus;
    wxNotebook* m_Notebook = nullptr;
    wxTextCtrl* m_AnfText = nullptr;
    wxPropertyGrid* m_Optionen = nullptr;
    wxTextCtrl* m_FehlerText = nullptr;
    wxTextCtrl* m_AnfLangText = nullptr;
    wxButton* m_OK = nullptr;

    ReglerQ9* m_Regler = nullptr;
    std::unique_ptr<r700DokuOptBase> m_Opt;
    bool m_Erlaubt = false;
    wxString m_FehlerLog;
    r700ErzInfo::Zeilen m_AnfKurz;
    r700ErzInfo::Zeilen m_AnfLang;
    wxFileName m_DatName;
    wxFileName m_DokuName;

    wxDECLARE_EVENT_TABLE();
};
