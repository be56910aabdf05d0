// Temporary passwords for a device in the field: the row of the device
// settings dialog and the dialog it opens, where the serial number, the
// internal code number and the access level give the password.
#pragma once

#include <wx/dialog.h>
#include <wx/propgrid/props.h>

#include <functional>
#include <optional>

class wxStaticText;
class wxTextCtrl;
class wxRadioButton;

// The levels in the order of the dialog's choices.
enum class r700TempZugang { Fachmann, FachmannAenderbar, Experte, ExperteAenderbar };

// Derives the password; none when it cannot be given for these inputs.
using r700TempKennwortErzeuger = std::function<std::optional<wxString>(
    const wxString& seriennr, const wxString& kennzahl, r700TempZugang)>;

class r700TemporaryUserCodeDlg : public wxDialog
{
public:
    enum : int {
        ID_KENNZAHL = 6000,
        ID_SERIENNR = 6001,
        ID_FACHMANN = 6002,
        ID_FACHMANN_AENDERBAR = 6003,
        ID_EXPERTE = 6004,
        ID_EXPERTE_AENDERBAR = 6005,
        ID_GENERIEREN = 6006
    };

    explicit r700TemporaryUserCodeDlg(wxWindow* parent);

    // The derivation the maker gives its devices is not part of this
    // program: until one is installed, generating says so.
    static void SetErzeuger(r700TempKennwortErzeuger erzeuger);

    void SetKennwort(const wxString& kennwort);
    wxString GetErgebnis() const;
    r700TempZugang GetZugang() const;
    wxTextCtrl* GetSeriennr() const { return m_Seriennr; }
    wxTextCtrl* GetKennzahl() const { return m_Kennzahl; }

private:
    void Generiere();
    static r700TempKennwortErzeuger& Erzeuger();

    wxTextCtrl* m_Seriennr;
    wxTextCtrl* m_Kennzahl;
    wxRadioButton* m_Zugang[4];
    wxStaticText* m_Ergebnis;
};

// The row "Temporäre Kennwörter": only its button, which opens the dialog.
class r700TemporaryUserCodeProperty : public wxStringProperty
{
public:
    r700TemporaryUserCodeProperty(const wxString& label, const wxString& name);
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;
};
