// Process-wide stock fills, strokes and fonts, recognised by shared data,
// and the style masks that collect what many objects' styles have in
// common and apply only the changed parts back.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>

// The stock values live from d2aCreateStockStyles to d2aDeleteStockStyles
// (the canvas-base module's start and end); null outside.
extern d2aFill* d2aStockFillBlack;
extern d2aFill* d2aStockFillWhite;
extern d2aFill* d2aStockFillTransparent;
extern d2aFill* d2aStockFillNull;
extern d2aFill* d2aStockFillInherit;
extern d2aStroke* d2aStockStrokeBlack;
extern d2aStroke* d2aStockStrokeWhite;
extern d2aStroke* d2aStockStrokeTransparent;
extern d2aStroke* d2aStockStrokeNull;
extern d2aStroke* d2aStockStrokeInherit;
extern d2aFill* d2aStockFillBlackTransparent;
extern d2aStroke* d2aStockStrokeYellow;
extern d2aFont* d2aStockFontNull;
extern d2aFont* d2aStockFontDefault;

void d2aCreateStockStyles();
void d2aDeleteStockStyles();

class d2aExtFill
{
public:
    void Set(const d2aFill& fill);
    void Mix(const d2aFill& fill);
    d2aFill Get(const d2aFill& fill) const;
    bool IsSet() const { return m_set; }
    const d2aFill& GetFill() const { return m_fill; }

private:
    d2aFill m_fill;
    bool m_set = false;
};

class d2aExtStroke
{
public:
    void Set(const d2aStroke& stroke);
    void SetAll(const d2aStroke& stroke);
    void Mix(const d2aStroke& stroke);
    d2aStroke Get(const d2aStroke& stroke) const;

    void SetStyle(int32_t style);
    void SetColour(const wxColour& colour);
    void SetWidth(float width);
    void SetCap(int32_t cap);
    void SetJoin(int32_t join);

    // The stroke whose attributes fill in when the record switches a line
    // on for objects that had none.
    void SetBaseStroke(const d2aStroke& stroke) { m_stroke = stroke; }
    const d2aStroke& GetBaseStroke() const { return m_stroke; }
    // The style draws a line (any but transparent, inherit, layer and null);
    // of several strokes, when any of them does.
    bool IsLine() const { return m_line; }
    // Colour, width, cap and join were taken from a drawn stroke.
    bool HasLineAttributes() const { return m_collected; }

    bool IsStyleSet() const { return m_styleSet; }
    bool IsColourSet() const { return m_colourSet; }
    bool IsWidthSet() const { return m_widthSet; }
    bool IsCapSet() const { return m_capSet; }
    bool IsJoinSet() const { return m_joinSet; }
    int32_t GetStyle() const { return m_style; }
    const wxColour& GetColour() const { return m_colour; }
    float GetWidth() const { return m_width; }
    int32_t GetCap() const { return m_cap; }
    int32_t GetJoin() const { return m_join; }

    // Any style but transparent, inherit, layer and null, on data.
    static bool IsDrawable(const d2aStroke& stroke);

private:
    d2aStroke m_stroke;
    int32_t m_style = 0;
    wxColour m_colour;
    float m_width = 0;
    int32_t m_cap = 0;
    int32_t m_join = 0;
    bool m_styleSet = false;
    bool m_line = false;
    bool m_collected = false;
    bool m_colourSet = false;
    bool m_widthSet = false;
    // The width was given with SetWidth, not taken from a stroke.
    bool m_widthChosen = false;
    bool m_capSet = false;
    bool m_joinSet = false;
};
