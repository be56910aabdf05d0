// The paste wizard of a current controller: an explanation page, a page per
// element kind on which the user places what the paste model could not
// place itself, and a result page. Every decision goes straight into the
// model; the caller applies its result only when the wizard finishes.
#pragma once

#include "Rgl700/CopyPaste.h"

#include <wx/dataview.h>
#include <wx/wizard.h>

#include <array>
#include <memory>
#include <vector>

class d2aCommand;
class wxCheckBox;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class wxButton;
class DVModelZeich;
class PURenderer;

// Fixed window ids of the wizard.
enum : int {
    ID_CP_WIZARD = 10050,
    ID_CP_ZUWEISEN = 10165,
    ID_CP_ZURUECK = 10166,
    ID_CP_RESULT_TEXT = 10160,
    ID_CP_NICHT_ANZEIGEN = 10200
};

// The drag data format of the kind pages.
const wxDataFormat& r700CPDnDFormat();

class r700WizardPageCP : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(r700WizardPageCP);

public:
    r700WizardPageCP() = default;
    explicit r700WizardPageCP(wxWizard* parent);

    // Skipped neighbours are passed over.
    wxWizardPage* GetPrev() const override;
    wxWizardPage* GetNext() const override;
    virtual bool GetSkip() const { return m_skip; }
    virtual void SetSkip(bool skip) { m_skip = skip; }
    void SetCopyPaste(r700CopyPaste* model) { m_model = model; }
    r700CopyPaste* GetCopyPaste() const { return m_model; }

protected:
    bool m_skip = false;
    r700CopyPaste* m_model = nullptr;
};

class r700WizardPageCPStart : public r700WizardPageCP
{
    wxDECLARE_DYNAMIC_CLASS(r700WizardPageCPStart);
    wxDECLARE_EVENT_TABLE();

public:
    r700WizardPageCPStart() = default;
    explicit r700WizardPageCPStart(wxWizard* parent);

    void OnCheckNichtAnzeigen(wxCommandEvent& event);
    void OnPageShown(wxWizardEvent& event);
    wxCheckBox* GetCheck() const { return m_check; }

private:
    void CreateControls();
    wxCheckBox* m_check = nullptr;
};

class r700WizardPageCPResult : public r700WizardPageCP
{
    wxDECLARE_DYNAMIC_CLASS(r700WizardPageCPResult);
    wxDECLARE_EVENT_TABLE();

public:
    r700WizardPageCPResult() = default;
    explicit r700WizardPageCPResult(wxWizard* parent);

    void SetOffen(bool offen) { m_offen = offen; }
    void OnPageChanged(wxWizardEvent& event);
    // What OnPageChanged shows, from the model.
    void Aktualisiere();

    wxStaticBitmap* GetIcon() const { return m_icon; }
    wxStaticText* GetCaption() const { return m_caption; }
    wxTextCtrl* GetReport() const { return m_report; }

private:
    void CreateControls();
    wxStaticBitmap* m_icon = nullptr;
    wxStaticText* m_caption = nullptr;
    wxTextCtrl* m_report = nullptr;
    bool m_offen = false;
};

class r700WizardPageCPTyp : public r700WizardPageCP
{
    wxDECLARE_DYNAMIC_CLASS(r700WizardPageCPTyp);
    wxDECLARE_EVENT_TABLE();

public:
    r700WizardPageCPTyp() = default;
    r700WizardPageCPTyp(wxWizard* parent, int kind);
    ~r700WizardPageCPTyp() override;

    // Fills both lists from the model.
    void Fuelle(r700CopyPaste* model);

    void DoZuweisen(int quellListenZeile, int zielZeile);
    void DoZurueck(int zielZeile);
    void DoVerschieben(int von, int nach);
    void DoZeiVerschieben(int von, int nach);
    int AddQuellZei(int quellZeile);
    void RemoveQuellZei(int position);
    void UpdateAnzOffen();
    void RefreshPuStates();
    void RefreshZeichnung();
    void RefreshTyp();

    void OnUpdateButtons(wxUpdateUIEvent& event);
    void OnZuweisen(wxCommandEvent& event);
    void OnZurueck(wxCommandEvent& event);
    void OnBeginDragQuelle(wxDataViewEvent& event);
    void OnDropPossibleQuelle(wxDataViewEvent& event);
    void OnDropQuelle(wxDataViewEvent& event);
    void OnBeginDragZiel(wxDataViewEvent& event);
    void OnDropPossibleZiel(wxDataViewEvent& event);
    void OnDropZiel(wxDataViewEvent& event);
    void OnSelectionChangedZiel(wxDataViewEvent& event);
    void OnValueChangedZiel(wxDataViewEvent& event);

    int GetKind() const { return m_kind; }
    wxStaticText* GetTitel() const { return m_titel; }
    wxStaticText* GetStatus() const { return m_status; }
    wxDataViewListCtrl* GetQuellListe() const { return m_quelle; }
    wxDataViewListCtrl* GetZielListe() const { return m_ziel; }
    DVModelZeich* GetZielModel() const { return m_zielModel; }
    const std::vector<int>& GetQuellZeilen() const { return m_quellZeilen; }
    // Which cell of the selected target row is highlighted: 1 "Zugewiesen"
    // or 3 "Zeichnung".
    int GetHellSpalte() const;
    void SetHellSpalte(int spalte);

private:
    struct DragInfo {
        const wxDataViewListCtrl* liste = nullptr;
        int zeile = -1;
        int spalte = -1;
    };

    void CreateControls();
    void SetZielZeile(int t);
    int QuellZeileVon(int position) const;
    int AusgewaehltZiel() const;
    int AusgewaehltQuelle() const;
    static void ZelleUnterMaus(const wxDataViewListCtrl* liste, int& row, int& column);
    // The record of a drop or drop test; false for foreign data.
    bool LiesDaten(const wxDataViewEvent& event, DragInfo& info) const;
    void StarteDrag(wxDataViewEvent& event, const wxDataViewListCtrl* liste, int zeile, int spalte);

    int m_kind = 0;
    wxStaticText* m_titel = nullptr;
    wxStaticText* m_status = nullptr;
    wxButton* m_zuweisen = nullptr;
    wxButton* m_zurueck = nullptr;
    wxDataViewListCtrl* m_quelle = nullptr;
    wxDataViewListCtrl* m_ziel = nullptr;
    PURenderer* m_renderer = nullptr;
    DVModelZeich* m_zielModel = nullptr;
    // The source row of each source-list row, rising.
    std::vector<int> m_quellZeilen;
    DragInfo m_drag;
};

class r700CopyPasteWiz : public wxWizard
{
    wxDECLARE_DYNAMIC_CLASS(r700CopyPasteWiz);
    wxDECLARE_EVENT_TABLE();

public:
    r700CopyPasteWiz() = default;
    r700CopyPasteWiz(wxWindow* parent, wxWindowID id = ID_CP_WIZARD, const wxPoint& pos = wxDefaultPosition);

    void SetCopyPaste(r700CopyPaste* model);
    bool Run();

    r700WizardPageCPStart* GetStart() const { return m_start; }
    r700WizardPageCPTyp* GetSeite(int kind) const;
    r700WizardPageCPResult* GetResult() const { return m_result; }

    void OnBeforePageChanged(wxWizardEvent& event);

private:
    void CreatePages();

    r700WizardPageCPStart* m_start = nullptr;
    std::array<r700WizardPageCPTyp*, r700cp::Anz> m_seiten{};
    r700WizardPageCPResult* m_result = nullptr;
    r700CopyPaste* m_model = nullptr;
};

// The controller side of pasting source's elements into target: the quiet
// checks on both, the paste model, the wizard when the model needs one, and
// the result as the paste command (not yet submitted). None when the user
// cancelled the wizard: then nothing may be pasted.
std::unique_ptr<d2aCommand> r700PasteIOs(wxWindow* parent, ReglerQ9& target, ReglerQ9& source);
