// The layer table as a grid, one row per layer: name, visible, selectable,
// read and outline switches, fill and stroke colours, fill pattern, maps
// and order, all written into the table at once; bulk switches, a new
// layer, layer files, and the backup taken when a table is handed over,
// which "Restore" and "Cancel" bring back.
#pragma once

#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/dialogs/d2aPatternDialog.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/colourdata.h>
#include <wx/dialog.h>

#include <memory>

class wxButton;
class wxColourDialog;
class wxDataViewEvent;
class wxDataViewListCtrl;

class LayerPropertiesDialog : public wxDialog
{
public:
    enum {
        ID_GRID = 6300,
        ID_SORT,
        ID_HIDE_ALL,
        ID_SELECTABLE,
        ID_READ,
        ID_OUTLINE,
        ID_HIDE,
        ID_CANCEL,
        ID_RESTORE,
        ID_SAVE,
        ID_LOAD,
        ID_ADD
    };
    // The grid's columns.
    enum {
        COL_NR,
        COL_NAME,
        COL_AVAILABLE,
        COL_VISIBLE,
        COL_SELECTABLE,
        COL_OUTLINE,
        COL_READ,
        COL_FILL,
        COL_STROKE,
        COL_PATTERN,
        COL_INMAP,
        COL_OUTMAP,
        COL_ORDER
    };

    LayerPropertiesDialog(wxWindow* parent, d2aLayers* layers, const wxString& title,
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                          const wxString& name = "Layer_Properties_Dialog");
    ~LayerPropertiesDialog() override;

    // Edits the table from now on, with a deep copy of it as the backup.
    void Init(d2aLayers* layers);
    // The table as it was handed over, again (from a fresh copy of the
    // backup, so that a later restore still takes later edits back). Not
    // named Restore: that is the window's own, which brings it back from
    // being minimised.
    void RestoreBackup();
    // The layers of a layer file, given to the active drawing and edited,
    // only when the file was read whole; false otherwise.
    bool ApplyLayerFile(const wxString& path);
    void Refill();

    d2aLayers* GetLayers() const { return m_layers.Get(); }
    wxDataViewListCtrl* GetGrid() const { return m_grid; }
    wxButton* GetButton(int id) const;
    bool GetSortByOrder() const { return m_sortByOrder; }

private:
    d2aLayerInfo* RowLayer(int row) const;
    void WriteCell(int row, int column, bool refillOnOrder);
    void DrawPattern(int row, d2aLayerInfo& layer);
    void ChooseColour(int row, bool fill);
    void ChoosePattern(int row);

    void OnValueChanged(wxDataViewEvent& event);
    void OnActivated(wxDataViewEvent& event);
    void OnHeaderClick(wxDataViewEvent& event);
    void OnSort(wxCommandEvent& event);
    void OnBulk(wxCommandEvent& event);
    void OnHide(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnRestore(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnLoad(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    d2aSmrtPtr<d2aLayers> m_layers;
    d2aSmrtPtr<d2aLayers> m_backup;
    wxDataViewListCtrl* m_grid = nullptr;
    wxColourData m_colourData;
    std::unique_ptr<wxColourDialog> m_colourDialog;
    std::unique_ptr<PatternList> m_patterns;
    bool m_sortByOrder = false;

    wxDECLARE_EVENT_TABLE();
};
