// The dialog "Globale benutzerdefinierte Bezeichnungen": the program-wide
// switch for multilingual user-defined designations, how much of the
// translation memory is translated into each language, export and import
// of the memory, and taking the current controller's designations into it.
#pragma once

#include "Rgl700/designations/Uebersetzungsspeicher.h"

#include <wx/dialog.h>

class ReglerQ9;
class wxButton;
class wxCheckBox;
class wxListCtrl;
class wxPanel;
class wxStaticText;

class r700GlobalBenDefBezDlg : public wxDialog
{
public:
    enum : int {
        ID_EXPORT = 10001,
        ID_IMPORT = 10002,
        ID_MEHRSPRACHIG = 10004,
        ID_UEBERNEHMEN = 10005,
        ID_SCHLIESSEN = 5001
    };

    // Loads the memory from the recently used designations file.
    explicit r700GlobalBenDefBezDlg(wxWindow* parent);
    // Writes the memory back when it changed.
    ~r700GlobalBenDefBezDlg() override;

    // Whether the memory could be loaded; otherwise the dialog is not shown.
    bool IsLoaded() const { return !m_Speicher.GetColumns().empty(); }
    // Prepares the dialog for a controller (or none).
    void Init(ReglerQ9* regler);
    // The list, the count and the notice from the memory.
    void Refresh();

    // The import of the file at path (the file dialog is the caller's).
    void Importiere(const wxString& path);
    void Exportiere();

    Uebersetzungsspeicher& GetSpeicher() { return m_Speicher; }
    wxListCtrl* GetListe() const { return m_Liste; }
    wxStaticText* GetAnzahl() const { return m_Anzahl; }
    wxStaticText* GetQuellSprache() const { return m_QuellSprache; }
    wxPanel* GetHinweis() const { return m_Hinweis; }
    wxStaticText* GetHinweisText() const { return m_HinweisText; }
    wxButton* GetUebernehmen() const { return m_Uebernehmen; }
    wxCheckBox* GetMehrsprachig() const { return m_Mehrsprachig; }
    const wxArrayString& GetOffen() const { return m_Offen; }
    // The row text and the percentage column, in row order.
    std::vector<std::pair<wxString, wxString>> GetZeilen() const;

private:
    void CreateControls();
    void UpdateEnable();
    void OnMehrsprachig(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void Uebernehme();

    Uebersetzungsspeicher m_Speicher;
    wxString m_Quelle;
    wxString m_ZeichnungsSprache;
    wxArrayString m_Offen;
    wxCheckBox* m_Mehrsprachig = nullptr;
    wxStaticText* m_QuellSprache = nullptr;
    wxStaticText* m_Anzahl = nullptr;
    wxPanel* m_Hinweis = nullptr;
    wxStaticText* m_HinweisText = nullptr;
    wxButton* m_Uebernehmen = nullptr;
    wxListCtrl* m_Liste = nullptr;
    wxButton* m_Export = nullptr;
    wxButton* m_Import = nullptr;
    bool m_ErsteFuellung = true;
};

// The main frame's command: the dialog for the controller the frame chose
// (null without a current-generation controller), shown only when the
// memory could be loaded; false when it was not shown.
bool r700ShowGlobalBenDefBezDlg(wxWindow* parent, ReglerQ9* regler);
