// What the wire tests share: a drawing with a command processor, blocks
// with pins and wires between them, and the vertices of a wire as text.
#pragma once

#include "CommandTestSupport.h"
#include "PinTestObjects.h"
#include "PolylineTestSupport.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <initializer_list>
#include <string>

namespace wiretest
{

// A wire through the points, with its "begin" and "end" pins, classes
// Standard.
inline d2aSmrtPtr<d2aWirePolylineL> Wire(std::initializer_list<wxPoint2DDouble> points,
                                         const wxString& name = "w")
{
    d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL();
    wire->SetName(name);
    wire->SetWireBeginPinClass(d2aPinClass::Standard);
    wire->SetWireEndPinClass(d2aPinClass::Standard);
    for (const wxPoint2DDouble& p : points)
        wire->AddPoint(p.m_x, p.m_y);
    if (wire->GetSegments()->empty())
        return wire;
    const d2aLineSegment* first = wire->GetSegments()->front();
    const d2aLineSegment* last = wire->GetSegments()->back();
    wire->AddPin("begin", first->m_x, first->m_y, 0, d2aPinClass::Standard);
    wire->AddPin("end", last->m_x, last->m_y, 0, d2aPinClass::Standard);
    return wire;
}

using pintest::PinOf;

class WireFixture : public canvastest::CommandFixture
{
protected:
    // The stock classes' generator, as the program's tools use it, with
    // the program's route method; put back as it was afterwards.
    WireFixture() : m_generator(d2aPinClass::Standard->GetConnectionGenerator())
    {
        m_method = m_generator->GetRouteMethod();
        m_whileDragging = m_generator->GetRerouteWhileDragging();
        m_generator->SetRouteMethod(d2aConnectionGenerator::StraightEndSegment);
        // The drawing's tools and commands use the same one.
        m_habitatGenerator = Drawing()->GetHabitat()->GetConnectionGenerator();
        Drawing()->GetHabitat()->SetConnectionGenerator(m_generator.Get());
    }
    ~WireFixture() override
    {
        m_generator->SetRouteMethod(m_method);
        m_generator->SetRerouteWhileDragging(m_whileDragging);
        m_generator->SetInPlace(false);
        Drawing()->GetHabitat()->SetConnectionGenerator(m_habitatGenerator.Get());
    }

    // A 10 x 10 block at (x, y) with pins at its own points, in the drawing.
    canvastest::Box* AddBlock(const wxString& name, double x, double y,
                              std::initializer_list<std::pair<const char*, wxPoint2DDouble>> pins)
    {
        d2aSmrtPtr<canvastest::Box> block = pintest::Block(name, x, y, pins);
        Drawing()->Append(block.Get());
        return block.Get();
    }
    d2aWirePolylineL* AddWire(std::initializer_list<wxPoint2DDouble> points, const wxString& name = "w")
    {
        d2aSmrtPtr<d2aWirePolylineL> wire = Wire(points, name);
        Drawing()->Append(wire.Get());
        return wire.Get();
    }
    // Selected blocks "M0", "M1", ... 40 apart, each wired ("w0", ...) from
    // its pin "out" to the pin "in" of a fixed block ("F0", ...) 60 below,
    // inX to the right of that block's left side; each also has a pin
    // "side", not joined.
    void AddWiredBlocks(int count, double inX = 10)
    {
        for (int i = 0; i < count; ++i) {
            const double x = 40.0 * i;
            canvastest::Box* moved =
                AddBlock(wxString::Format("M%d", i), x, 0, {{"out", {10, 5}}, {"side", {0, 5}}});
            canvastest::Box* fixed = AddBlock(wxString::Format("F%d", i), x, 60, {{"in", {inX, 0}}});
            d2aWirePolylineL* wire =
                AddWire({{x + 10, 5}, {x + 20, 30}, {x + inX, 60}}, wxString::Format("w%d", i));
            PinOf(moved, "out")->ConnectTo(wire->FindBeginPin());
            PinOf(fixed, "in")->ConnectTo(wire->FindEndPin());
            moved->SetSelected(true);
        }
    }
    // The live wires among the root's children.
    std::vector<d2aWirePolylineL*> Wires() const
    {
        std::vector<d2aWirePolylineL*> wires;
        for (const d2aCanvasObjectPtr& child : *Parent()->GetChildObjectList())
            if (auto* wire = wxDynamicCast(child.Get(), d2aWirePolylineL); wire && !wire->GetRelease())
                wires.push_back(wire);
        return wires;
    }

    d2aSmrtPtr<d2aConnectionGenerator> m_generator;
    d2aSmrtPtr<d2aConnectionGenerator> m_habitatGenerator;
    int m_method = 0;
    bool m_whileDragging = true;
};

using polylinetest::Points;

} // namespace wiretest
