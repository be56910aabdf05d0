// Objects for the pin tests: blocks that carry pins and wires that join
// them, built on the framework's stock pin class.
#pragma once

#include "CanvasTestObjects.h"

#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>

namespace pintest
{

// A 10 x 10 box at (x, y) with pins at the given points of its own.
inline d2aSmrtPtr<canvastest::Box>
Block(const wxString& name, double x, double y,
      std::initializer_list<std::pair<const char*, wxPoint2DDouble>> pins = {})
{
    d2aSmrtPtr<canvastest::Box> block = new canvastest::Box(name, x, y);
    for (const auto& [pinName, at] : pins)
        block->AddPin(pinName, at.m_x, at.m_y, 0, d2aPinClass::Standard);
    return block;
}

inline d2aPin* PinOf(const d2aCanvasObject* object, const wxString& name)
{
    return const_cast<d2aCanvasObject*>(object)->HasPinNamed(name);
}

// A straight connection with pins "begin" and "end"; it answers as a wire.
class Wire : public canvastest::Box
{
    wxDECLARE_DYNAMIC_CLASS(Wire);

public:
    Wire() = default;
    Wire(const wxString& name, wxPoint2DDouble from, wxPoint2DDouble to) : canvastest::Box(name, 0, 0, 0, 0)
    {
        AddPin("begin", from.m_x, from.m_y, 0, d2aPinClass::Standard);
        AddPin("end", to.m_x, to.m_y, 0, d2aPinClass::Standard);
    }
    Wire(const Wire& other, d2aCloneOptions options, d2aRefMap* refs) : canvastest::Box(other, options, refs)
    {
    }

    bool IsConnect() const override { return true; }
    bool IsWireLike() const override { return true; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Wire(*this, options, refs);
    }
};

// A 10 x 10 box that makes a temporary pin "made" wherever it is asked for
// one (it needs its GeneratePins flag for the generator's walks).
class PinMaker : public canvastest::Box
{
public:
    using canvastest::Box::Box;

    // Anywhere on its box (in its own coordinates).
    bool DoIsHitWorld(d2aIterC&, d2aHitEvent& hit) override
    {
        return hit.x >= 0 && hit.y >= 0 && hit.x <= 10 && hit.y <= 10;
    }

    // (x, y) in the parent's coordinates.
    bool GeneratePins(d2aPinClass* pinClass, int, double x, double y, double) override
    {
        d2aAffineMatrix inverse = GetTransformMatrix();
        inverse.Invert();
        inverse.TransformPoint(x, y, x, y);
        AddPin("made", x, y, d2aPin::FlagTemporary, pinClass);
        return true;
    }
};

} // namespace pintest
