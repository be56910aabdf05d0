// The two layer groups A and B, the target layer and the three flags the
// habitat keeps for operations between layer groups, chosen from the
// layers of the active drawing and written into the habitat on OK.
#pragma once

#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>

#include <cstdint>
#include <vector>

class d2aHabitat;
class wxCheckBox;
class wxListCtrl;
class wxTextCtrl;

class d2aGroupDlg : public wxDialog
{
public:
    enum {
        ID_ADD_A = 6400,
        ID_REMOVE_A,
        ID_CLEAR_A,
        ID_ADD_B,
        ID_REMOVE_B,
        ID_CLEAR_B,
        ID_SET_TARGET,
        ID_OK,
        ID_CANCEL
    };

    d2aGroupDlg(d2aHabitat* habitat, wxWindow* parent, const wxString& title,
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, const wxString& name = "frame");
    ~d2aGroupDlg() override;

    wxListCtrl* GetLayersList() const { return m_layersList; }
    wxListCtrl* GetGroupList(bool b) const { return b ? m_groupB : m_groupA; }
    std::uint16_t GetTarget() const { return m_target; }

    // The layer numbers of a list, top to bottom.
    static std::vector<std::uint16_t> Numbers(wxListCtrl& list);

private:
    void Fill();
    void Add(wxListCtrl& group);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxListCtrl* m_layersList = nullptr;
    wxListCtrl* m_groupA = nullptr;
    wxListCtrl* m_groupB = nullptr;
    wxCheckBox* m_selectedA = nullptr;
    wxCheckBox* m_selectedB = nullptr;
    wxTextCtrl* m_targetText = nullptr;
    wxCheckBox* m_clear = nullptr;
    std::uint16_t m_target = 0;
    d2aSmrtPtr<d2aLayers> m_layers;
    d2aHabitat* m_habitat;

    wxDECLARE_EVENT_TABLE();
};
