// The dialog "Ein-/Ausgänge ordnen": a page per element kind in a list
// book, each listing the numbers of that kind with the designation that
// sits there; the user drags a designation onto another number. The dialog
// works on its own row model; the caller turns the final order into the
// rearranging command.
#pragma once

#include "Rgl700/RearrangeIOs.h"

#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/panel.h>

#include <array>
#include <vector>

class wxListbook;
class wxBookCtrlEvent;
class r700RearrangeIosDlg;

// The drag data format of the dialog's rows.
const wxDataFormat& r700RearrangeIOFormat();

// A list store whose designation column takes a colour per row.
class r700RearrangeIOsDVModel : public wxDataViewListStore
{
public:
    bool GetAttrByRow(unsigned row, unsigned col, wxDataViewItemAttr& attr) const override;

    std::vector<const wxColour*> m_farben;
};

// One page: the numbers of a kind and what each now carries.
class r700RearrangeIOsCtrl : public wxPanel
{
public:
    r700RearrangeIOsCtrl() = default;
    ~r700RearrangeIOsCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "panel");
    void Fuelle(r700RearrangeIOs* model, int kind);
    void UpdateZeilen();
    void UpdateSeite();

    void OnBeginDrag(wxDataViewEvent& event);
    void OnDropPossible(wxDataViewEvent& event);
    void DoZeiVerschieben(wxDataViewEvent& event);

    wxDataViewListCtrl* GetListe() const { return m_liste; }
    r700RearrangeIOsDVModel* GetDVModel() const { return m_dvModel; }
    int GetKind() const { return m_kind; }

private:
    // Row and model column under the mouse pointer (-1 for none).
    void ZelleUnterMaus(int& row, int& column) const;

    wxDataViewListCtrl* m_liste = nullptr;
    r700RearrangeIOsDVModel* m_dvModel = nullptr;
    r700RearrangeIOs* m_model = nullptr;
    int m_kind = 0;
    int m_dragZeile = -1;
};

// The pages of the dialog, one per kind, none where a kind has none.
class r700RearrangeIOsCtrlList
{
public:
    virtual ~r700RearrangeIOsCtrlList();
    void ErzeugeSeiten(r700RearrangeIosDlg& dialog);
    void FuelleSeiten();

    r700RearrangeIOs* m_model = nullptr;
    std::array<r700RearrangeIOsCtrl*, r700cp::Anz> m_seiten{};
};

class r700RearrangeIosDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(r700RearrangeIosDlg);
    wxDECLARE_EVENT_TABLE();

public:
    r700RearrangeIosDlg();
    r700RearrangeIosDlg(wxWindow* parent, ReglerQ9* regler);

    virtual void AddPage(const wxString& text, wxWindow* page);

    wxListbook* GetListbook() const { return m_listbook; }
    r700RearrangeIOs& GetModel() { return m_model; }
    r700RearrangeIOsCtrl* GetSeite(int kind) const;

    void OnPageChanged(wxBookCtrlEvent& event);

private:
    r700RearrangeIOsCtrlList m_seiten;
    wxListbook* m_listbook = nullptr;
    r700RearrangeIOs m_model;
};

// The main window's command: the quiet connection check, the dialog, and on
// OK the rearranging command in the history of the controller's drawing.
// False when nothing was submitted.
bool r700EinAusOrdnen(wxWindow* parent, ReglerQ9& regler);
