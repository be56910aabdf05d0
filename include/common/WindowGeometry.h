// Window places kept from one run to the next: the record read from and
// written to the settings store, taken from a window at exit and fitted to
// the displays that are connected at the next start. Stored values do not
// depend on the display's scaling, and a place outside every display (a
// monitor was removed) is moved back onto one.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

class wxConfigBase;
class wxTopLevelWindow;
class wxWindow;

// One display as the geometry code sees it; the list is injectable so that
// the fitting rules can be checked against any arrangement of monitors.
struct DisplayInfo {
    wxRect geometry;   // the whole display
    wxRect clientArea; // without task bars and panels
    double scale = 1.0;
    bool primary = false;
};
using DisplayList = std::vector<DisplayInfo>;

// The displays connected now.
DisplayList SystemDisplays();

// The display whose whole geometry overlaps rect most (lower index on a tie),
// -1 when none overlaps.
int DisplayIndexOfRect(const wxRect& rect, const DisplayList& displays);
// True when the four corners and the centre each lie in some client area.
bool IsRectVisible(const wxRect& rect, const DisplayList& displays);
// A stored, scale-independent rectangle in pixels of the display it lies on.
wxRect ScaleRectToDisplay(const wxRect& rect, const DisplayList& displays);

class WindowGeometry
{
public:
    // Which fields the record reads and writes.
    enum Present : uint32_t {
        PresentX = 1,
        PresentY = 2,
        PresentWidth = 4,
        PresentHeight = 8,
        PresentAll = 15,
    };

    explicit WindowGeometry(uint32_t present = PresentAll) : m_present(present) {}
    virtual ~WindowGeometry() = default;

    // Reads the present fields from the store's current group; a missing or
    // unreadable key leaves its field.
    void Read(const wxConfigBase& config);
    void Write(wxConfigBase& config) const;

    // Position and size of the window in device-independent pixels.
    void CaptureFromWindow(const wxWindow& window);
    // The stored width and height in pixels of the window (-1 stays -1).
    wxSize GetSizeFromDIP(const wxWindow& window) const;

    // The rectangle in pixels at which a frame is to open.
    wxRect FitToDisplays() const { return FitToDisplays(SystemDisplays()); }
    wxRect FitToDisplays(const DisplayList& displays) const;
    int GetDisplayIndex() const { return GetDisplayIndex(SystemDisplays()); }
    int GetDisplayIndex(const DisplayList& displays) const;

    wxRect GetRect() const { return wxRect(m_x, m_y, m_width, m_height); }
    void SetRect(const wxRect& r);
    bool HasSize() const { return !(m_width == -1 && m_height == -1); }

    uint32_t m_present;
    int32_t m_x = -1;
    int32_t m_y = -1;
    int32_t m_width = -1;
    int32_t m_height = -1;
};

class FrameGeometry : public WindowGeometry
{
public:
    FrameGeometry() : WindowGeometry(PresentAll) {}

    // Maximised state, and position and size unless the frame is maximised or
    // minimised (then the size to restore to stays).
    void CaptureFromFrame(const wxTopLevelWindow& frame) { CaptureFromFrame(frame, SystemDisplays()); }
    void CaptureFromFrame(const wxTopLevelWindow& frame, const DisplayList& displays);
    // The same from the frame's state and rectangle in pixels.
    void Capture(bool maximised, bool minimised, const wxRect& frameRect, const DisplayList& displays);

    bool m_maximised = false;
};
