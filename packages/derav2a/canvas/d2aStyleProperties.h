// Fill, stroke and font held as named properties of an object. The value is
// a handle on shared style data: storing, copying and reading share it, and
// a later change through the style's own setters copies the data first.
#pragma once

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aFont.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

// The common part of the three classes: the value, its sharing copies and
// the text forms, which a style does not have.
template <class Derived, class T> class d2aStylePropertyT : public d2aValuePropertyT<Derived, T>
{
public:
    wxString StringRepresentation() const override { return "VOID"; }
    wxString StringValueRepresentation() const override { return "VOID"; }
    // A copy of the same id sharing the style; the options change nothing.
    virtual Derived* CloneStyle(uint32_t) const { return new Derived(static_cast<const Derived&>(*this)); }

protected:
    using Base = d2aValuePropertyT<Derived, T>;
    d2aStylePropertyT() : Base(T()) {}
    d2aStylePropertyT(const d2aPropertyId* id, const T& value) : Base(id, value) {}
    d2aStylePropertyT(const d2aStylePropertyT& other) = default;
};

// The constructors every style property has: by class name, from id and
// value, and the sharing copy.
#define D2A_STYLE_PROPERTY_CTORS(Class, T)                                                                   \
    Class() = default;                                                                                       \
    Class(const d2aPropertyId* id, const T& value) : d2aStylePropertyT<Class, T>(id, value) {}               \
    Class(const Class& other) = default;

class d2aFillProperty : public d2aStylePropertyT<d2aFillProperty, d2aFill>
{
    wxDECLARE_DYNAMIC_CLASS(d2aFillProperty);

public:
    D2A_STYLE_PROPERTY_CTORS(d2aFillProperty, d2aFill)
    // The null fill is not written, nor the inherit fill: a canvas object
    // carries that in its "fill" attribute.
    bool CanSave() const override;

    // Written as the bytes kept from an equal one where the save has met
    // one: every layer of every drawing holds one.
    void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) override;

protected:
    D2A_DECLARE_XML()
};

class d2aStrokeProperty : public d2aStylePropertyT<d2aStrokeProperty, d2aStroke>
{
    wxDECLARE_DYNAMIC_CLASS(d2aStrokeProperty);

public:
    D2A_STYLE_PROPERTY_CTORS(d2aStrokeProperty, d2aStroke)
    bool CanSave() const override;

    // Written as the bytes kept from an equal one where the save has met
    // one: every layer of every drawing holds one.
    void Save(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aObjectList* towrite) override;

protected:
    D2A_DECLARE_XML()
};

// Written with its class and name only; read back it holds the null font.
class d2aFontProperty : public d2aStylePropertyT<d2aFontProperty, d2aFont>
{
    wxDECLARE_DYNAMIC_CLASS(d2aFontProperty);

public:
    D2A_STYLE_PROPERTY_CTORS(d2aFontProperty, d2aFont)
};

// A stroke and a fill together.
class d2aStyleProperty : public d2aNamedProperty
{
    wxDECLARE_DYNAMIC_CLASS(d2aStyleProperty);

public:
    d2aStyleProperty() = default;
    d2aStyleProperty(const d2aPropertyId* id, const d2aStroke& stroke, const d2aFill& fill)
        : d2aNamedProperty(id), m_stroke(stroke), m_fill(fill)
    {
    }
    d2aStyleProperty(const d2aStyleProperty& other) = default;

    const d2aStroke& GetStroke() const { return m_stroke; }
    const d2aFill& GetFill() const { return m_fill; }
    void SetStroke(const d2aStroke& stroke) { m_stroke = stroke; }
    void SetFill(const d2aFill& fill) { m_fill = fill; }
    void Assign(const d2aNamedProperty& other) override;
    wxString StringRepresentation() const override { return GetName() + " = " + StringValueRepresentation(); }
    wxString StringValueRepresentation() const override { return "fill stroke "; }

protected:
    d2aNamedProperty* DoClone(uint32_t, d2aRefMap*) const override { return new d2aStyleProperty(*this); }
    // The fill's and then the stroke's element, each only when it holds a
    // style.
    D2A_DECLARE_XML()

private:
    d2aStroke m_stroke;
    d2aFill m_fill;
};

// The style of an object's shadow, offset by depth along angle.
class d2aShadowStyleProperty : public d2aStyleProperty
{
    wxDECLARE_DYNAMIC_CLASS(d2aShadowStyleProperty);

public:
    d2aShadowStyleProperty() = default;
    d2aShadowStyleProperty(const d2aPropertyId* id, const d2aStroke& stroke, const d2aFill& fill,
                           double depth, double angle)
        : d2aStyleProperty(id, stroke, fill), m_depth(depth), m_angle(angle)
    {
    }
    d2aShadowStyleProperty(const d2aShadowStyleProperty& other) = default;

    double GetDepth() const { return m_depth; }
    double GetAngle() const { return m_angle; }
    void Assign(const d2aNamedProperty& other) override;

protected:
    d2aNamedProperty* DoClone(uint32_t, d2aRefMap*) const override
    {
        return new d2aShadowStyleProperty(*this);
    }
    // Depth and angle as attributes before the style's elements.
    D2A_DECLARE_XML()

private:
    double m_depth = 0.0;
    double m_angle = 30.0;
};

using d2aPropertyIdFill = d2aPropertyIdTyped<d2aFill, d2aFillProperty>;
using d2aPropertyIdStroke = d2aPropertyIdTyped<d2aStroke, d2aStrokeProperty>;
using d2aPropertyIdFont = d2aPropertyIdTyped<d2aFont, d2aFontProperty>;
