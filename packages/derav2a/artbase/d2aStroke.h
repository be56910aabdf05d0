// How lines and outlines are drawn: a value over shared, reference-counted
// data (one colour or bitmap), copied before any change.
#pragma once

#include <derav2a/artbase/d2aStyleText.h>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/object.h>
#include <wx/pen.h>

#include <cstdint>

class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

// The numbers index the name table and are compared as ranges (1 to 12 one-colour, 13 to 15
// bitmap), so a new style must fit both. Files may also give a style as a number.
enum d2aStrokeStyle : int32_t {
    d2aSTROKE_TRANSPARENT = 0,
    d2aSTROKE_SOLID,
    d2aSTROKE_DOT,
    d2aSTROKE_LONG_DASH,
    d2aSTROKE_SHORT_DASH,
    d2aSTROKE_DOT_DASH,
    d2aSTROKE_USER_DASH,
    d2aSTROKE_BDIAGONAL_HATCH,
    d2aSTROKE_CROSSDIAG_HATCH,
    d2aSTROKE_FDIAGONAL_HATCH,
    d2aSTROKE_CROSS_HATCH,
    d2aSTROKE_HORIZONTAL_HATCH,
    d2aSTROKE_VERTICAL_HATCH,
    d2aSTROKE_STIPPLE,
    d2aSTROKE_STIPPLE_MASK_OPAQUE,
    d2aSTROKE_STIPPLE_MASK_OPAQUE_TRANSPARENT,
    d2aSTROKE_INHERIT = 17,
    d2aSTROKE_LAYER,
    d2aSTROKE_NULLSTROKE
};

// No data class returns d2aSTROKE_NULL; it is the answer for a stroke without data.
enum d2aStrokeType : int32_t { d2aSTROKE_NULL = 0, d2aSTROKE_ONE_COLOUR = 3, d2aSTROKE_BITMAP = 4 };

// A number outside the table, such as 20, is reported and gives "d2aSTROKE_NULLSTROKE".
wxString d2aStrokeStyleToText(int32_t style);
// "d2aSTROKE_DOT" gives 2 and "5" gives 5, while unknown text without leading digits gives 0,
// which is transparent.
int32_t d2aTextToStrokeStyle(const wxString& text);

class d2aStrokeRefData : public wxObjectRefData
{
public:
    ~d2aStrokeRefData() override = default;
    virtual d2aStrokeType GetType() const = 0;
    // Not const, because saving a pattern may give it a file name.
    virtual void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) = 0;
    virtual void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) = 0;
};

// Base of the pattern data as well. d2aStroke casts whatever data it holds to this class, so a new
// kind must derive from it.
class d2aOneColourStrokeData : public d2aStrokeRefData
{
public:
    d2aOneColourStrokeData(const wxColour& colour = *wxBLACK, int32_t style = d2aSTROKE_SOLID);
    d2aStrokeType GetType() const override { return d2aSTROKE_ONE_COLOUR; }
    // Not virtual: a call through this class skips the pattern's check and mask, so
    // d2aStroke::SetStyle casts to the right class first.
    void SetStyle(int32_t style);
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;
    float GetWidth() const { return m_width; }

    wxColour m_colour;
    // In device pixels when m_pixelwidth is set, else in world units.
    float m_width = 0;
    bool m_pixelwidth = false;
    int32_t m_join = wxJOIN_ROUND;
    int32_t m_cap = wxCAP_ROUND;
    int32_t m_style = d2aSTROKE_SOLID;
};

class d2aPatternStrokeData : public d2aOneColourStrokeData
{
public:
    // check is off only for the data that loading fills in afterwards.
    d2aPatternStrokeData(const wxBitmap& bitmap, int32_t style, bool check = true);
    d2aStrokeType GetType() const override { return d2aSTROKE_BITMAP; }
    void SetStyle(int32_t style);
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;

    wxBitmap m_stipple;
    // Empty until a load or save sets it; a save with an empty name generates one.
    wxString m_filename;
};

class d2aStroke : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aStroke);

public:
    d2aStroke() = default;
    d2aStroke(const d2aStroke& other) : wxObject(other) {}
    // Shares the other stroke's data and releases its own; nothing is copied until one of them is
    // changed.
    d2aStroke& operator=(const d2aStroke& other)
    {
        Ref(other);
        return *this;
    }
    d2aStroke(const wxColour& colour, int32_t style);
    // An integer width counts device pixels, a double one world units.
    d2aStroke(const wxColour& colour, int width, int32_t style);
    d2aStroke(const wxColour& colour, double width, int32_t style);
    d2aStroke(const wxBitmap& bitmap, int32_t style);

    virtual d2aStrokeType GetType() const;
    int32_t GetStyle() const;
    wxColour GetColour() const;
    unsigned char GetAlpha() const;
    float GetWidth() const;
    bool GetPixelStroke() const;
    int32_t GetCap() const;
    int32_t GetJoin() const;
    const wxBitmap& GetStipple() const;
    d2aStrokeType GetTypeForStyle(int32_t style) const;

    void SetStyle(int32_t style);
    void SetColour(const wxColour& colour);
    void SetWidth(float width);
    void SetPixelStroke(bool pixel);
    void SetCap(int32_t cap);
    void SetJoin(int32_t join);

    // Neither Load nor Save uses parent.
    void Load(wxObject* parent, d2aIOHandlerXMLPull& in);
    void Save(wxObject* parent, d2aIOHandlerXMLWrite& out) const;

    // Null for an empty stroke. Writing through this pointer changes every stroke that shares the
    // data; Exclusive avoids that.
    d2aStrokeRefData* GetData() const { return static_cast<d2aStrokeRefData*>(m_refData); }

protected:
    wxObjectRefData* CreateRefData() const override;
    wxObjectRefData* CloneRefData(const wxObjectRefData* data) const override;

private:
    // Both kinds share the one-colour fields.
    d2aOneColourStrokeData* OneColour() const { return static_cast<d2aOneColourStrokeData*>(GetData()); }
    d2aOneColourStrokeData* Exclusive();
    // Expects newly created data or null, not data another stroke holds, because it adds no
    // reference.
    void SetData(d2aStrokeRefData* data);
};
