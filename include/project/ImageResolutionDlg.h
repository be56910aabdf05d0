// Asks the pixel size of an exported image. Width and height keep the
// proportion of the exported area; the side set last is remembered for the
// next export of the program run.
#pragma once

#include <wx/dialog.h>
#include <wx/spinctrl.h>

#include <cstdint>

class wxCommandEvent;

class ImageResolutionDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(ImageResolutionDlg);
    wxDECLARE_EVENT_TABLE();

public:
    // Which side the user set last.
    enum : std::int32_t { WidthSetLast = 4, HeightSetLast = 8 };
    static constexpr int WidthId = 10001;
    static constexpr int HeightId = 10002;

    ImageResolutionDlg() = default;
    ImageResolutionDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);

    // The area in drawing units: the limits of both sides and the size
    // shown from the last entry.
    void SetAreaSize(double width, double height);

    int GetImageWidth() const;
    int GetImageHeight() const;
    int GetMinWidth() const { return m_minWidth; }
    int GetMinHeight() const { return m_minHeight; }
    wxSpinCtrl* GetWidthControl() const { return m_width; }
    wxSpinCtrl* GetHeightControl() const { return m_height; }

    // What the next dialog of the run starts from.
    static void ResetLastEntry();

    void OnSizeChange(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event) { OnSizeChange(event); }
    void OnOK(wxCommandEvent& event);
    // OK with a side below the least image.
    void OnLeastSize(wxCommandEvent& event);

private:
    static int Rounded(double value) { return int(value + 0.5); }
    // Whether the side shows a whole number below its least.
    static bool IsBelowLeast(const wxSpinCtrl& side);

    wxSpinCtrl* m_width = nullptr;
    wxSpinCtrl* m_height = nullptr;
    double m_areaWidth = 0;
    double m_areaHeight = 0;
    std::int32_t m_minWidth = 0;
    std::int32_t m_minHeight = 0;
    std::int32_t m_enteredWidth = 0;
    std::int32_t m_enteredHeight = 0;
    std::int32_t m_lastEntry = WidthSetLast;
    bool m_updating = false;
};
