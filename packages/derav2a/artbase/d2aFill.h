// How the inside of a closed shape is painted: a value over shared,
// reference-counted data of one of six kinds, copied before any change.
#pragma once

#include <derav2a/artbase/d2aStyleText.h>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/geometry.h>
#include <wx/object.h>

#include <cstdint>

class d2aIOHandlerXMLPull;
class d2aIOHandlerXMLWrite;

// The numeric order matters: kinds are recognised by ranges, such as 1 to 7 for one colour, 8 to
// 13 for two-colour hatches and 14 to 16 for patterns. The name table in the source file follows
// the same order.
enum d2aFillStyle : int32_t {
    d2aFILL_TRANSPARENT = 0,
    d2aFILL_SOLID,
    d2aFILL_BDIAGONAL_HATCH,
    d2aFILL_CROSSDIAG_HATCH,
    d2aFILL_FDIAGONAL_HATCH,
    d2aFILL_CROSS_HATCH,
    d2aFILL_HORIZONTAL_HATCH,
    d2aFILL_VERTICAL_HATCH,
    d2aFILL_TWOCOL_BDIAGONAL_HATCH,
    d2aFILL_TWOCOL_CROSSDIAG_HATCH,
    d2aFILL_TWOCOL_FDIAGONAL_HATCH,
    d2aFILL_TWOCOL_CROSS_HATCH,
    d2aFILL_TWOCOL_HORIZONTAL_HATCH,
    d2aFILL_TWOCOL_VERTICAL_HATCH,
    d2aFILL_STIPPLE,
    d2aFILL_STIPPLE_MASK_OPAQUE,
    d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT,
    d2aFILL_GRADIENT_FILL_XY_LINEAR,
    d2aFILL_GRADIENT_FILL_XY_RADIAL,
    d2aFILL_GRADIENT_FILL_XY_DROP,
    d2aFILL_INHERIT,
    d2aFILL_LAYER,
    d2aFILL_NULLFILL
};

// The values index the table of type names, and those from the two-colour hatch on must be kinds
// derived from d2aTwoColourFillData.
enum d2aFillType : int32_t {
    d2aFILL_NULL = 0,
    d2aFILL_ONE_COLOUR,
    d2aFILL_HATCH_TWO_COLOUR,
    d2aFILL_GRADIENT_FILL_LINEAR,
    d2aFILL_GRADIENT_FILL_RADIAL,
    d2aFILL_BITMAP
};

// The file names of the fill styles, and back.
wxString d2aFillStyleToText(int32_t style);
int32_t d2aTextToFillStyle(const wxString& text);

// Common base of the data kinds. GetType must tell the true class, because d2aFill casts on its
// answer without a further check.
class d2aFillRefData : public wxObjectRefData
{
public:
    ~d2aFillRefData() override = default;
    virtual d2aFillType GetType() const { return d2aFILL_NULL; }
    virtual void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) = 0;
    virtual void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) = 0;

    // Kept apart from the style, so filling can be switched off without losing style or colours.
    bool m_filled = true;
};

// Serves solid, transparent and the one-colour hatches, which differ only in m_style.
class d2aOneColourFillData : public d2aFillRefData
{
public:
    d2aOneColourFillData(const wxColour& colour = *wxBLACK, int32_t style = d2aFILL_SOLID);
    d2aFillType GetType() const override { return d2aFILL_ONE_COLOUR; }
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;

    int32_t m_style = d2aFILL_SOLID;
    wxColour m_colour;
};

// Shared part of hatches, gradients and patterns. It does not override GetType, so each derived
// kind has to, or it would count as null.
class d2aTwoColourFillData : public d2aFillRefData
{
public:
    d2aTwoColourFillData(const wxColour& colour, const wxColour& colour2, int32_t style);
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;

    wxColour m_colour;
    wxColour m_colour2;
    int32_t m_style;

protected:
    // Writes "style" unless it is the kind's default; reads it back.
    void SaveStyle(d2aIOHandlerXMLWrite& out, int32_t defaultStyle) const;
    void LoadStyle(d2aIOHandlerXMLPull& in, int32_t defaultStyle);
};

class d2aHatchFillData : public d2aTwoColourFillData
{
public:
    d2aHatchFillData(const wxColour& colour = *wxBLACK, const wxColour& colour2 = *wxBLACK,
                     int32_t style = d2aFILL_TWOCOL_BDIAGONAL_HATCH);
    d2aFillType GetType() const override { return d2aFILL_HATCH_TWO_COLOUR; }
    // Checks the range, unlike a direct write to m_style.
    void SetStyle(int32_t style);
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;
};

class d2aLinearGradientFillData : public d2aTwoColourFillData
{
public:
    d2aLinearGradientFillData(const wxColour& colour = *wxBLACK, const wxColour& colour2 = *wxBLACK);
    d2aFillType GetType() const override { return d2aFILL_GRADIENT_FILL_LINEAR; }
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;

    // Start point (x1, y1) and stop point (x2, y2); both lie at the origin until set or loaded.
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    // Belongs to this data object: fills that share the data report the same stamp, and a cloned
    // object gets another.
    int32_t m_stamp;
};

class d2aRadialGradientFillData : public d2aTwoColourFillData
{
public:
    d2aRadialGradientFillData(const wxColour& colour = *wxBLACK, const wxColour& colour2 = *wxBLACK);
    d2aFillType GetType() const override { return d2aFILL_GRADIENT_FILL_RADIAL; }
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;

    // Radius, centre and focal point, in that order. The focal point does not follow the centre by
    // itself; each is set separately.
    double m_r = 0, m_cx = 0, m_cy = 0, m_fx = 0, m_fy = 0;
    int32_t m_stamp;
};

class d2aPatternFillData : public d2aTwoColourFillData
{
public:
    d2aPatternFillData(const wxBitmap& bitmap = wxNullBitmap, int32_t style = d2aFILL_STIPPLE);
    d2aFillType GetType() const override { return d2aFILL_BITMAP; }
    // Can also add a mask to m_stipple, so it does more than store the style.
    void SetStyle(int32_t style);
    void DoSave(d2aIOHandlerXMLWrite& out, d2aStylePart part) override;
    void DoLoad(d2aIOHandlerXMLPull& in, d2aStylePart part) override;

    // A mask style expects this bitmap to carry a mask.
    wxBitmap m_stipple;
    wxString m_filename;
};

// Copies are cheap, since they share the data until one of them is changed through a setter. Code
// that writes through GetData skips that step and changes each fill sharing the data.
class d2aFill : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(d2aFill);

public:
    // Makes an empty fill: null kind, null style, not filled.
    d2aFill() = default;
    d2aFill(const d2aFill& other) : wxObject(other) {}
    d2aFill& operator=(const d2aFill& other)
    {
        // Drops the old data and shares the other fill's; with a copy b of a, b.SetColour then
        // clones the data and leaves a as it was.
        Ref(other);
        return *this;
    }
    d2aFill(const wxColour& colour, int32_t style);
    d2aFill(const wxColour& colour, const wxColour& colour2, int32_t style);
    d2aFill(const wxBitmap& bitmap, int32_t style);
    d2aFill(const wxColour& colour, const wxColour& colour2, const wxPoint2DDouble& start,
            const wxPoint2DDouble& stop);
    // Radial gradient, with the focal point ahead of the centre.
    d2aFill(const wxColour& colour, const wxColour& colour2, double fx, double fy, double cx, double cy,
            double radius);

    d2aFillType GetType() const;
    int32_t GetStyle() const;
    wxColour GetColour() const;
    wxColour GetColour2() const;
    unsigned char GetAlpha() const;
    bool GetFilled() const;
    wxPoint2DDouble GetStart() const;
    wxPoint2DDouble GetStop() const;
    wxPoint2DDouble GetCenter() const;
    wxPoint2DDouble GetFocal() const;
    double GetRadius() const;
    // For gradients only.
    int32_t GetStamp() const;
    const wxBitmap& GetStipple() const;
    // Depends on the fill as well as the style, since transparent keeps the present kind.
    d2aFillType GetTypeForStyle(int32_t style) const;

    void SetStyle(int32_t style);
    void SetColour(const wxColour& colour);
    void SetColour2(const wxColour& colour);
    void SetStipple(const wxBitmap& bitmap);
    void SetFilled(bool filled);

    // The "o" element of the fill (the reader stands on its start tag and
    // is left after its end tag).
    void Load(wxObject* parent, d2aIOHandlerXMLPull& in);
    void Save(wxObject* parent, d2aIOHandlerXMLWrite& out) const;

    // Null for an empty fill, so test before use.
    d2aFillRefData* GetData() const { return static_cast<d2aFillRefData*>(m_refData); }

protected:
    // These two are the hooks through which AllocExclusive of wxObject gets data: the first for a
    // fill without any, the second for shared data.
    wxObjectRefData* CreateRefData() const override;
    wxObjectRefData* CloneRefData(const wxObjectRefData* data) const override;

private:
    // Data of the kind only when the fill holds that kind.
    template <typename T> T* DataAs(d2aFillType type) const
    {
        // The kind test is what makes the static cast valid, so T and the type passed must belong
        // together; an empty fill gives null unless asked for the null kind, and then the pointer
        // is null too.
        return GetType() == type ? static_cast<T*>(GetData()) : nullptr;
    }
    // Null for empty and one-colour fills.
    d2aTwoColourFillData* TwoColour() const;
    // Takes ownership; the pointer must not be given to a second fill.
    void SetData(d2aFillRefData* data);
};
