// What the generation dialogs of every controller generation share: the
// notebook with the requirements, documentation options, error log and long
// requirement pages (one of the first two removed by the mode), the OK and
// cancel buttons, binding to a controller through its connection check, the
// file names proposed from the project's, and the two saves split into the
// file dialog and the writing to a given path. A generation shows its own
// requirement lists and options through the binding's hooks.
#pragma once

#include "model/RGLGeneric.h"

#include <wx/dialog.h>
#include <wx/filename.h>

#include <functional>

class wxButton;
class wxNotebook;
class wxPanel;
class wxSizer;
class wxTextCtrl;

class DokuTextFile;

class ZoDialogErzeug : public wxDialog
{
public:
    enum Modus : int { ModusFunktionsdaten = 0, ModusDokumentation = 1 };

    ~ZoDialogErzeug() override;

    // What the main window's two commands run on a bound dialog: show it,
    // and after OK store the options in the controller and save by the
    // mode. The options are stored also when the file dialog is then
    // cancelled. False after cancel or a failed save.
    bool ZeigeUndSpeichere();

    // Asks for the function-data file and writes it; false after cancel or
    // a failed write.
    bool SaveFunktionsdaten();
    // The writing part: the controller fills the file, which is saved to
    // path; a failure shows its box.
    bool SchreibFunktionsdaten(const wxString& path);
    // Asks for the documentation file and its type and writes it.
    virtual bool SaveAsDoku() = 0;

    int GetModus() const { return m_Modus; }
    bool IsErzeugenErlaubt() const { return m_Erlaubt; }
    wxNotebook* GetNotebook() const { return m_Notebook; }
    // The short requirement list; none in the documentation mode.
    wxTextCtrl* GetAnfText() const { return m_AnfText; }
    wxTextCtrl* GetFehlerText() const { return m_FehlerText; }
    wxTextCtrl* GetAnfLangText() const { return m_AnfLangText; }
    wxButton* GetOKButton() const { return m_OK; }
    const wxString& GetFehlerLog() const { return m_FehlerLog; }
    const wxFileName& GetDatName() const { return m_DatName; }
    const wxFileName& GetDokuName() const { return m_DokuName; }

protected:
    ZoDialogErzeug(wxWindow* parent, int modus);

    // What becomes of the page the mode does not use: deleted with its
    // controls, or taken out of the notebook with its controls kept.
    enum class Entfernte { Loeschen, Behalten };
    // Builds the controls: kopf (may be null) above the notebook, the
    // documentation page's content from dokuSeite, which adds its controls
    // to the page's sizer; then the unused page goes.
    void ErzeugeSeiten(wxSizer* kopf, const std::function<void(wxPanel*)>& dokuSeite, Entfernte entfernte);

    // Runs the controller's connection check and shows its result: the
    // requirements through ZeigeAnforderungen when there are no errors, the
    // hint when there are; then the page to show, what is enabled, the log,
    // the proposed names and the focus. BindeOptionen comes last.
    void Binde(Regler* regler, const wxString& fileName);
    // Without errors: fill the requirement lists (ramBytes and parBytes as
    // the check counted them) and show them.
    virtual void ZeigeAnforderungen(const ConnErgebnis& ergebnis, int ramBytes, int parBytes) = 0;
    // After the check in both cases: options into their controls.
    virtual void BindeOptionen() = 0;
    // The controls into the dialog's options, which the controller takes.
    virtual void UebernimmDokuOpt() = 0;
    // The two requirement pages show these texts.
    void SetAnfTexte(const wxString& kurz, const wxString& lang);

    // The documentation's file dialog: preselects format (0..3), and gives
    // the path and the chosen format; false when cancelled.
    bool FrageDokuPfad(int32_t format, wxString& path, int32_t& gewaehlt);
    // The failure box of a save: path, hint and the writer's message.
    void ZeigeFehler(const wxString& path, const wxString& meldung);
    // Writes the documentation the controller filled (gefuellt) and tells
    // what went wrong: the failure box, or once the characters the file's
    // encoding could not hold and what stands for them.
    bool SchreibDokuDatei(bool gefuellt, const wxString& path, DokuTextFile& doku);

    Regler* m_Regler = nullptr;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    // Wide enough for the widest line of the logs, as far as the screen
    // allows.
    void PasseBreiteAn();

    int m_Modus;
    wxNotebook* m_Notebook = nullptr;
    wxTextCtrl* m_AnfText = nullptr;
    wxTextCtrl* m_FehlerText = nullptr;
    wxTextCtrl* m_AnfLangText = nullptr;
    wxButton* m_OK = nullptr;
    bool m_Erlaubt = false;
    wxString m_FehlerLog;
    wxFileName m_DatName;
    wxFileName m_DokuName;

    wxDECLARE_EVENT_TABLE();
};
