// What the tests of the editing tools share: the standard tool fixture with
// the stock pin classes' connection generator in its habitat, rectangles
// with pins, wires joining them, and the live objects of the drawing.
#pragma once

#include "StToolTestSupport.h"
#include "WireTestSupport.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace mouseedit
{

class EditToolFixture : public sttooltest::StToolFixture
{
protected:
    EditToolFixture() : m_generator(d2aPinClass::Standard->GetConnectionGenerator())
    {
        m_method = m_generator->GetRouteMethod();
        m_generator->SetRouteMethod(d2aConnectionGenerator::StraightEndSegment);
        Habitat()->SetConnectionGenerator(m_generator.Get());
    }
    ~EditToolFixture() override { m_generator->SetRouteMethod(m_method); }

    // A rectangle in the drawing with pins at its own points.
    d2aRect* AddRect(const wxString& name, double x, double y, double w = 20, double h = 20,
                     std::initializer_list<std::pair<const char*, wxPoint2DDouble>> pins = {})
    {
        d2aSmrtPtr<d2aRect> rect = new d2aRect(x, y, w, h);
        rect->SetName(name);
        for (const auto& [pinName, at] : pins)
            rect->AddPin(pinName, at.m_x, at.m_y, 0, d2aPinClass::Standard);
        Drawing()->Append(rect.Get());
        // Hit tests see the object once the view has taken its box.
        Kit().Idle();
        return rect.Get();
    }
    // A wire through the points whose ends are connected to the pins.
    d2aWirePolylineL* AddWire(d2aPin* from, d2aPin* to, std::initializer_list<wxPoint2DDouble> points)
    {
        d2aSmrtPtr<d2aWirePolylineL> wire = wiretest::Wire(points);
        Drawing()->Append(wire.Get());
        if (from)
            from->ConnectTo(wire->FindBeginPin());
        if (to)
            to->ConnectTo(wire->FindEndPin());
        Kit().Idle();
        return wire.Get();
    }
    std::vector<d2aWirePolylineL*> Wires() const
    {
        std::vector<d2aWirePolylineL*> wires;
        for (d2aCanvasObject* shape : Shapes())
            if (auto* wire = wxDynamicCast(shape, d2aWirePolylineL))
                wires.push_back(wire);
        return wires;
    }

    d2aSmrtPtr<d2aConnectionGenerator> m_generator;
    int m_method = 0;
};

using pintest::PinOf;
using polylinetest::Points;

} // namespace mouseedit
