// The RGL500's function-data (mode 0) and documentation (mode 1) dialog.
// Binding it to a controller runs the connection check: with errors
// nothing can be generated and the error log is shown; without, the dialog
// shows per device type what the drawn program requires, and the sections
// of the documentation as check boxes, which it reads also in the
// function-data mode, where their page is not shown. The device type
// chooses the requirements shown and documented; the function data are the
// same for all three.
#pragma once

#include "Rgl500/RGL500Helfer.h"
#include "model/ZoDialogErzeug.h"

#include <array>
#include <vector>

class RGL500;
class wxCheckBox;
class wxChoice;

class DialogErzeug : public ZoDialogErzeug
{
    wxDECLARE_CLASS(DialogErzeug);

public:
    // The main check boxes that have a refinement, then the overview's.
    static constexpr int IdHaupt = 11100;
    static constexpr int AnzHaupt = 8;
    static constexpr int IdGeraetetyp = 11120;

    DialogErzeug(wxWindow* parent, int modus);
    ~DialogErzeug() override;

    // The main window's two commands: bind, show, and after OK take the
    // options over and save.
    static bool Erzeuge(wxWindow* parent, int modus, RGL500* regler, const wxString& fileName);

    // Binds the dialog to the controller, runs its check and fills every
    // control; fileName (the project's) presets both save dialogs.
    void SetRegler(RGL500* regler, const wxString& fileName);
    // The controls into the dialog's copy of the options.
    void GetDokuOpt();
    // GetDokuOpt, then the controller's options become the copy.
    void TakeOverDokuOpt(RGL500* regler);
    // Each refinement is enabled while its main check box is checked.
    void UpdateStates();

    bool SaveAsDat() { return SaveFunktionsdaten(); }
    bool SaveAsDoku() override;
    // The writing part of the documentation: the chosen format is kept as
    // the controller's, so the next run offers it first.
    bool SchreibDoku(const wxString& path, int32_t format);

    wxChoice* GetGeraetetyp() const { return m_Geraetetyp; }
    // Main check box n (0..7) and its refinement (none for n = 7).
    wxCheckBox* GetHaupt(int n) const { return m_Haupt[size_t(n)]; }
    wxCheckBox* GetFein(int n) const { return m_Fein[size_t(n)]; }
    const r500DokuOpt& GetOptionenKopie() const { return m_Opt; }

    // The device types' names in the order of r500RglTyp, translated once.
    static const wxArrayString& GeraetetypNamen();

private:
    RGL500* Rgl() const;
    void ZeigeAnforderungen(const ConnErgebnis& ergebnis, int ramBytes, int parBytes) override;
    void BindeOptionen() override;
    void UebernimmDokuOpt() override;
    void ErzeugeOptionen(wxPanel* seite);
    // The requirement texts of device type n.
    void ZeigeTyp(int n);

    void OnGeraetetypSelected(wxCommandEvent& event);
    void OnOptionClicked(wxCommandEvent& event);

    wxChoice* m_Geraetetyp = nullptr;
    std::array<wxCheckBox*, AnzHaupt> m_Haupt{};
    std::array<wxCheckBox*, AnzHaupt> m_Fein{};
    r500DokuOpt m_Opt;
    std::vector<ZOArrayString> m_AnfKurz;
    std::vector<ZOArrayString> m_AnfLang;

    wxDECLARE_EVENT_TABLE();
};
