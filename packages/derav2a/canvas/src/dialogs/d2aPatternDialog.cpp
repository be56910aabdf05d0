/*
 * Loads a fixed set of stipple bitmaps and offers them as a scrolling grid of buttons in a modal
 * dialog. The pattern list owns the bitmaps and lends out plain pointers; the dialog paints each
 * button's picture from them while it is being built. A click ends the modal loop with the
 * zero-based pattern index as its return code, so callers compare that with an index and not with
 * wxID_OK.
 */
#include <derav2a/canvas/src/dialogs/d2aPatternDialog.h>

#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/bmpbuttn.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

namespace
{

constexpr int patternRaster = 40;
constexpr int patternColumns = 6;

// All black, so that with its mask it paints nothing.
wxBitmap BlankPattern()
{
    wxImage image(32, 32);
    image.SetRGB(wxRect(0, 0, 32, 32), 0, 0, 0);
    return wxBitmap(image);
}

} // namespace

PatternList::PatternList()
{
    for (int i = 1; i <= count; ++i) {
        // The precision pads with a zero: i = 7 asks for pat07.bmp, which ends up at index 6.
        const wxString path = d2aImagePath().FindValidPath(wxString::Format("pat%-2.2d.bmp", i), true);
        wxImage image;
        const bool loaded = !path.empty() && image.LoadFile(path, wxBITMAP_TYPE_BMP, -1);
        if (!loaded && TheGeneralGlobal)
            TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen, _("CVG : invalid bitmap %s"), path);
        // A failed load still fills its slot, so GetPattern never returns null.
        auto bitmap = std::make_unique<wxBitmap>(loaded ? wxBitmap(image) : BlankPattern());
        // The bitmap takes ownership of the mask.
        bitmap->SetMask(new wxMask(*bitmap, *wxBLACK));
        m_patterns[size_t(i - 1)] = std::move(bitmap);
    }
}

wxBitmap* PatternList::GetPattern(short index) const
{
    // Both -1 and 72 fall back to entry 0. The pointer stays owned by the list and must not be
    // deleted or outlive it.
    return m_patterns[index >= 0 && index < count ? size_t(index) : 0].get();
}

// clang-format off
wxBEGIN_EVENT_TABLE(PatternDialog, wxDialog)
    EVT_COMMAND_RANGE(PatternDialog::ID_FIRST, PatternDialog::ID_FIRST + PatternList::count, wxEVT_BUTTON, PatternDialog::OnButton)
    EVT_CLOSE(PatternDialog::OnClose)
    EVT_ACTIVATE(PatternDialog::OnActivate)
wxEND_EVENT_TABLE()
    // clang-format on

    PatternDialog::PatternDialog(wxWindow* parent, PatternList* patterns, const wxString& title, long style,
                                 const wxString& name)
    : wxDialog(parent, wxID_ANY, title, wxPoint(0, 0), wxSize(260, 240), style, name)
{
    auto* panel = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(260, 240),
                              wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    auto* scrolled =
        new wxScrolledWindow(panel, wxID_ANY, wxPoint(0, 0), wxSize(260, 240), wxVSCROLL, "scrolledWindow");
    // One scroll unit is one cell, and 72 / 6 gives 12 rows, so the scrolled area is 240 by 480
    // pixels.
    scrolled->SetScrollbars(patternRaster, patternRaster, patternColumns, PatternList::count / patternColumns,
                            0, 0);
    for (int i = 0; i < PatternList::count; ++i) {
        wxBitmap picture(32, 32);
        {
            // The inner scope ends the DC, which releases the picture before the button uses it.
            wxMemoryDC dc(picture);
            dc.SetBrush(wxBrush(*patterns->GetPattern(short(i))));
            dc.SetTextForeground(*wxWHITE);
            dc.SetTextBackground(*wxBLACK);
            dc.DrawRectangle(0, 0, 32, 32);
        }
        // Button 8 lands in column 2, row 1, at (80, 40). Its id less ID_FIRST is the index that
        // OnButton returns.
        m_buttons[size_t(i)] = new wxBitmapButton(
            scrolled, ID_FIRST + i, picture,
            wxPoint(i % patternColumns * patternRaster, i / patternColumns * patternRaster), wxDefaultSize, 0,
            wxDefaultValidator, "button");
    }
    Fit();
    Centre(wxBOTH);
}

void PatternDialog::OnButton(wxCommandEvent& event)
{
    m_chosen = event.GetId() - ID_FIRST;
    EndModal(m_chosen);
}

// Only a pattern ends the choice: the close box and the system menu do not.
void PatternDialog::OnClose(wxCloseEvent&) {}

// Without Skip() the activation event ends here and the base class handlers do not see it.
void PatternDialog::OnActivate(wxActivateEvent&) {}
