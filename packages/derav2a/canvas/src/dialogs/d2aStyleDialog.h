// The style dialog: one fill and one stroke edited with colour sliders,
// style choices, a pattern picker and two previews. The shared form (one
// per run, shown and hidden) edits the habitat's current style and writes
// every change back to it while the user works, following the habitat and
// the active drawing; the modal form edits a style for its caller only.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/src/dialogs/d2aPatternDialog.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/colourdata.h>
#include <wx/dialog.h>

#include <array>
#include <memory>

class d2aComEvent;
class d2aDrawing;
class d2aDrawingPart;
class d2aHabitat;
class wxBitmapButton;
class wxCheckBox;
class wxChoice;
class wxColourDialog;
class wxRadioBox;
class wxScrollEvent;
class wxSlider;
class wxSpinCtrl;
class wxSpinEvent;

class d2aStyleDialog : public wxDialog
{
public:
    enum {
        ID_BLUE_SPIN = 10002,
        ID_RED_SPIN = 10004,
        ID_GREEN_SPIN,
        ID_FILL_PREVIEW,
        ID_RED_SLIDER,
        ID_GREEN_SLIDER,
        ID_BLUE_SLIDER,
        ID_LABEL,
        ID_STROKE_WIDTH,
        ID_PIXEL_STROKE,
        ID_STIPPLE,
        ID_FILL_STYLE = 10015,
        ID_STROKE_STYLE,
        ID_COLOURS,
        ID_OK,
        ID_STROKE_PREVIEW,
        ID_ALPHA_SPIN,
        ID_ALPHA_SLIDER
    };
    // Which colour the sliders edit (the items of the colour radio box).
    enum { EditStroke, EditFill1, EditFill2 };

    // withOk: the modal form, which ends with its "Ok" button or the close
    // box and leaves the habitat alone; else the shared form, which writes
    // back to the habitat when applyToHabitat is set.
    d2aStyleDialog(d2aHabitat* habitat, wxWindow* parent, long style, bool withOk, bool applyToHabitat);
    ~d2aStyleDialog() override;

    void SetFill(const d2aFill& fill);
    void SetStroke(const d2aStroke& stroke);
    const d2aFill& GetFill() const { return m_fill; }
    const d2aStroke& GetStroke() const { return m_stroke; }
    // The colour the sliders edit.
    const wxColour& EditedColour() const;
    int GetEdited() const { return m_edited; }
    // The drawing whose events the dialog follows (null for none).
    d2aDrawing* GetFollowedDrawing() const { return m_followed.Get(); }

    // The pending refresh and habitat write-back, as the idle pass runs them.
    void RunIdle();

    wxSlider* GetSlider(int channel) const { return m_sliders[size_t(channel)]; }
    wxSpinCtrl* GetChannelSpin(int channel) const { return m_spins[size_t(channel)]; }
    wxChoice* GetFillStyleChoice() const { return m_fillStyle; }
    wxChoice* GetStrokeStyleChoice() const { return m_strokeStyle; }
    wxBitmapButton* GetStippleButton() const { return m_stippleButton; }
    wxRadioBox* GetColourChoice() const { return m_colours; }

private:
    void CreateControls(bool withOk);
    wxColour& Edited();
    void SetChannel(int channel, int value);
    void ApplyColours(bool fillChanged, bool strokeChanged);
    void ApplyEdited();
    void RefreshControls();
    void RebuildFill();
    void PaintStipple(wxBitmap& bitmap) const;
    void DrawPreviews();
    void Follow(d2aDrawing* drawing);

    void OnSpin(wxSpinEvent& event);
    void OnSpinText(wxCommandEvent& event);
    void OnColourChoice(wxCommandEvent& event);
    void OnSlider(wxScrollEvent& event);
    void OnPreviewButton(wxCommandEvent& event);
    void OnPatternButton(wxCommandEvent& event);
    void OnFillStyle(wxCommandEvent& event);
    void OnStrokeStyle(wxCommandEvent& event);
    void OnStrokeWidth(wxCommandEvent& event);
    void OnStrokeWidthSpin(wxSpinEvent& event);
    void OnPixelStroke(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void OnComEvent(d2aComEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);

    d2aFill m_fill;
    d2aFill m_solidFill, m_hatchFill, m_patternFill, m_linearFill, m_radialFill, m_dropFill;
    d2aStroke m_stroke;
    d2aStroke m_oneColourStroke, m_patternStroke;
    wxColour m_fillColour1{0, 255, 255}, m_fillColour2{0, 255, 0}, m_strokeColour{0, 0, 255};
    int m_edited = EditFill1;
    wxBitmap m_stipple{34, 34};

    wxBitmapButton* m_fillPreview = nullptr;
    wxBitmapButton* m_strokePreview = nullptr;
    wxBitmapButton* m_stippleButton = nullptr;
    std::array<wxSlider*, 4> m_sliders{};
    std::array<wxSpinCtrl*, 4> m_spins{};
    wxRadioBox* m_colours = nullptr;
    wxChoice* m_fillStyle = nullptr;
    wxSpinCtrl* m_width = nullptr;
    wxCheckBox* m_pixelStroke = nullptr;
    wxChoice* m_strokeStyle = nullptr;

    wxColourData m_colourData;
    std::unique_ptr<wxColourDialog> m_colourDialog;
    PatternList m_patterns;
    wxBitmap m_currentPattern;

    bool m_ignoreSpinText = false;
    bool m_outsideEvent = true;
    bool m_withOk;
    bool m_applyToHabitat;
    bool m_needsRefresh = true;
    bool m_fillChanged = false;
    bool m_strokeChanged = false;
    d2aHabitat* m_habitat;
    // The one drawing followed besides the canvas globals: moved to the
    // drawing of each newly active part and let go of at destruction.
    d2aSmrtPtr<d2aDrawing> m_followed;

    wxDECLARE_EVENT_TABLE();
};

// The background fill of the drawing part edited in the modal form; true
// when the dialog was confirmed (its close box confirms too).
bool d2aEditBackgroundStyle(d2aDrawingPart* part);
