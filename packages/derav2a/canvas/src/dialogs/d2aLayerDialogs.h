// Picking a layer and ordering layers: a list box whose lines are moved by
// dragging, the layer chooser (modal, or a palette that sets the current
// layer at a click) and the layer order dialog that writes the order of
// its lines back into the layers.
#pragma once

#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/dialog.h>
#include <wx/listbox.h>

#include <cstdint>

class d2aHabitat;
class wxButton;

enum { d2aID_LAYER_DIALOG = 11106, d2aID_LAYER_LIST = 11107 };

// "%04d  %s", and " <=" for the marked layer.
wxString d2aLayerLine(const d2aLayerInfo& layer, bool marked);
// The layer number a line begins with.
std::uint16_t d2aLayerOfLine(const wxString& line);

class d2aDragListBox : public wxListBox
{
public:
    d2aDragListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, int n = 0, const wxString choices[] = nullptr,
                   long style = 0);

    // The line dragged from is moved onto line to; those between shift by one.
    void MoveLine(int from, int to);
    int GetDragStart() const { return m_dragStart; }

private:
    void OnSelect(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void SwapLines(int a, int b);

    int m_dragStart = 0;

    wxDECLARE_EVENT_TABLE();
};

class d2aLayerDlg : public wxDialog
{
public:
    enum { ID_FIRST = 11100, ID_CANCEL = 11101 };

    d2aLayerDlg(d2aHabitat* habitat, wxWindow* parent, d2aLayers* layers, bool orderSorted, bool modal,
                const wxString& title, const wxString& name = "layer_dlg");

    void Init(d2aLayers* layers);
    std::uint16_t GetSelectedLayer() const { return m_selected; }
    wxListBox* GetList() const { return m_list; }

private:
    const d2aLayerSort& Sorted() const;
    void OnFirst(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelect(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void End(int code);

    wxListBox* m_list = nullptr;
    d2aSmrtPtr<d2aLayers> m_layers;
    std::uint16_t m_selected = 0;
    bool m_orderSorted;
    [[maybe_unused]] bool m_modal;
    d2aHabitat* m_habitat;

    wxDECLARE_EVENT_TABLE();
};

class d2aLayerOrderDlg : public wxDialog
{
public:
    enum { ID_HIDE = 11100, ID_CANCEL = 11101, ID_UP = 11102, ID_DOWN = 11103, ID_APPLY = 11105 };

    d2aLayerOrderDlg(d2aHabitat* habitat, wxWindow* parent, d2aLayers* layers, const wxString& title,
                     long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                     const wxString& name = "layer_order_dlg");

    void Init(d2aLayers* layers);
    // The order of the lines into the layers: 0, 10, 20, ...
    void Apply();
    d2aDragListBox* GetList() const { return m_list; }
    wxButton* GetButton(int id) const;
    d2aLayers* GetLayerSetup() const { return m_layers.Get(); }
    // The caption of its messages: the editor's document dialog has its own.
    void SetMessageCaption(const wxString& caption) { m_messageCaption = caption; }
    // Whether the line of the habitat's current layer ends with " <=".
    void SetMarkCurrentLayer(bool mark) { m_markCurrent = mark; }

private:
    int LayerCount() const;
    void Message(const char* text) const;
    void OnHide(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnSelect(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void Move(int from, int to);

    d2aDragListBox* m_list = nullptr;
    d2aSmrtPtr<d2aLayers> m_layers;
    d2aHabitat* m_habitat;
    wxString m_messageCaption = "d2aLayerOrderDlg";
    bool m_markCurrent = true;

    wxDECLARE_EVENT_TABLE();
};
