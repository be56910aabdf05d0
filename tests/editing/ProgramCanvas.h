// A real RGL700 whose program drawing is shown in a canvas with a standard
// tool controller, at 20 world units (0.2 mm) a pixel, and gestures given
// at world points through the canvas gesture kit.
#pragma once

#include "CanvasGestureKit.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoModul.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace editingtest
{

// A snapping engine that counts the points it is asked to snap and the
// features asked for, and snaps nothing.
class CountingEngine : public d2aRestrictionEngine
{
public:
    bool RestrictPoint(double&, double&, std::uint32_t features, bool) override
    {
        asked.push_back(features);
        return false;
    }
    std::vector<std::uint32_t> asked;
};

// Puts a counting engine into a habitat while it lives.
class EngineInstalled
{
public:
    explicit EngineInstalled(d2aHabitat* habitat)
        : m_habitat(habitat), m_before(habitat->GetRestrictionEngine()), m_engine(new CountingEngine)
    {
        m_habitat->SetRestrictionEngine(m_engine.Get());
    }
    ~EngineInstalled() { m_habitat->SetRestrictionEngine(m_before.Get()); }
    CountingEngine& Engine() const { return *m_engine; }

private:
    d2aHabitat* m_habitat;
    d2aSmrtPtr<d2aRestrictionEngine> m_before;
    d2aSmrtPtr<CountingEngine> m_engine;
};

class ProgramCanvas : public ::testing::Test
{
protected:
    static constexpr double UnitsPerPixel = 20;

    ProgramCanvas()
        : m_rgl(static_cast<RGL700*>(RGL700().CreateNewObject())),
          m_kit(canvastest::CanvasGestureKit::Options{false, wxSize(600, 400)})
    {
        m_kit.Canvas()->SetDrawing(m_rgl->GetDrawing());
        m_kit.Canvas()->SetMappingUpp(0, 0, UnitsPerPixel, UnitsPerPixel);
        m_contr = new d2aStToolContr(m_kit.Part());
        m_wireMode = m_rgl->GetDrawing()->GetHabitat()->GetWireMode();
    }
    ~ProgramCanvas() override
    {
        m_contr->StopAllTools(true);
        // The habitat is the program's: the wire mode a test chose stays
        // with the test.
        m_rgl->GetDrawing()->GetHabitat()->SetWireMode(m_wireMode);
        Processor()->ClearCommands();
    }

    canvastest::CanvasGestureKit& Kit() { return m_kit; }
    d2aStToolContr* Contr() const { return m_contr.Get(); }
    RGL700& Rgl() const { return *m_rgl; }
    d2aCanvasObject* Root() const { return m_rgl->GetDrawing()->GetRootObject(); }
    d2aCanvasCommandProcessor* Processor() const { return m_rgl->GetDrawing()->GetCanvasCommandProcessor(); }
    std::size_t Steps() const { return Processor()->GetRootGroup()->GetCommands().size(); }

    // A comparison block at (x, y), not in the drawing, with its pins.
    static d2aSmrtPtr<r700FunkVergleich> Comparison(double x, double y)
    {
        d2aSmrtPtr<r700FunkVergleich> block = new r700FunkVergleich(true);
        block->SetPosXY(x, y);
        block->Update(d2aCanvasObject::UpdateAll);
        return block;
    }
    // A block of the drawing as the library places it.
    r700FunkVergleich* PlaceComparison(double x, double y)
    {
        d2aSmrtPtr<r700FunkVergleich> block = Comparison(x, y);
        block->SetRegler(m_rgl.Get());
        Root()->Append(block.Get());
        m_rgl->GetFunktionen()->FunkAdded(block.Get(), true);
        block->Update(d2aCanvasObject::UpdateAll);
        Kit().Idle();
        return block.Get();
    }
    // Drags the block by its middle past the right edge of the visible
    // area and releases it there: the drag is taken back, the block stays
    // in the drawing where it was and no step is recorded.
    void ExpectADropPastTheRightEdgeTakenBack(r700FunkVergleich& block)
    {
        const wxPoint2DDouble at = block.GetPosition();
        const std::size_t steps = Steps();
        const d2aBoundingBox box = block.GetBbox();
        const double x = OnWholePixel(box.GetMinX() + box.GetWidth() / 2);
        const double y = OnWholePixel(box.GetMinY() + box.GetHeight() / 2);
        const double outside =
            OnWholePixel(Kit().Part()->GetDrawer2D()->GetVisibleMaxX() + 20 * UnitsPerPixel);
        Kit().Move(x, y);
        Kit().Drag(x, y, outside, y, 8);
        Kit().Idle();
        ASSERT_EQ(Live<r700FunkVergleich>().size(), 1u);
        EXPECT_FALSE(block.GetRelease());
        EXPECT_EQ(block.GetPosition(), at);
        EXPECT_EQ(Steps(), steps);
    }
    static double OnWholePixel(double v) { return UnitsPerPixel * std::round(v / UnitsPerPixel); }
    r700ZocoAusgang* PlaceOutput(int number, double x, double y)
    {
        auto* element = new r700ZocoAusgang(true);
        element->SetRegler(m_rgl.Get());
        element->SetNum(number);
        element->SetPosXY(x, y);
        Root()->Append(element);
        element->SetModified();
        element->Update(d2aCanvasObject::UpdateAll);
        Kit().Idle();
        return element;
    }
    static d2aPin* OutputPin(const r700ZocoModul& block) { return block.GetFopDatas().front().m_Pin; }
    // An output element's input pin.
    static d2aPin* InputPin(const d2aCanvasObject& element)
    {
        for (const d2aCanvasObjectPtr& child : *element.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), d2aPin); pin && pin->GetPinClass() == OutputPinIn)
                return pin;
        return nullptr;
    }
    // Draws a wire as the user does: a click on one pin, a click on the other.
    void ClickWire(const wxPoint2DDouble& from, const wxPoint2DDouble& to)
    {
        Kit().Move(from.m_x, from.m_y);
        Kit().Click(from.m_x, from.m_y);
        Kit().Move(to.m_x, to.m_y);
        Kit().Click(to.m_x, to.m_y);
        Kit().Idle();
    }
    // A wire drawn from a comparison block's output to an output element,
    // unselected; where it begins (on the block's pin) and a point in the
    // middle of its first segment, on whole pixels.
    struct PlacedWire {
        d2aWirePolylineL* wire = nullptr;
        wxPoint2DDouble begin;
        wxPoint2DDouble middle;
    };
    PlacedWire PlaceWire()
    {
        r700FunkVergleich* block = PlaceComparison(2000, 2000);
        r700ZocoAusgang* output = PlaceOutput(1, 12000, 2000);
        ClickWire(OutputPin(*block)->GetAbsXY(), InputPin(*output)->GetAbsXY());
        PlacedWire placed;
        const std::vector<d2aWirePolylineL*> wires = Wires();
        if (wires.size() != 1 || wires.front()->GetSegments()->size() < 2)
            return placed;
        placed.wire = wires.front();
        placed.wire->SetSelected(false);
        placed.begin = placed.wire->GetSegments()->front()->GetPoint();
        const wxPoint2DDouble next = (*std::next(placed.wire->GetSegments()->begin()))->GetPoint();
        placed.middle = wxPoint2DDouble(OnWholePixel((placed.begin.m_x + next.m_x) / 2),
                                        OnWholePixel((placed.begin.m_y + next.m_y) / 2));
        return placed;
    }
    // Ctrl held over the wire: on its stroke the point snaps (all but the
    // angles) and becomes the reference point; where it begins its pin is
    // hit, not the wire, and nothing snaps.
    void ExpectCtrlSnapsOnlyOnTheWire(const PlacedWire& placed, CountingEngine& engine)
    {
        engine.asked.clear();
        Kit().Move(placed.middle.m_x, placed.middle.m_y, wxMOD_CONTROL);
        EXPECT_EQ(engine.asked, std::vector<std::uint32_t>{0xfe3fffff});
        EXPECT_EQ(engine.GetPointToRestrictTo(), placed.middle);
        engine.asked.clear();
        Kit().Move(placed.begin.m_x, placed.begin.m_y, wxMOD_CONTROL);
        EXPECT_TRUE(engine.asked.empty());
    }
    std::vector<d2aWirePolylineL*> Wires() const
    {
        std::vector<d2aWirePolylineL*> wires;
        for (const d2aCanvasObjectPtr& child : *Root()->GetChildObjectList())
            if (auto* wire = wxDynamicCast(child.Get(), d2aWirePolylineL);
                wire && !wire->GetRelease() && !wire->GetToolOwned())
                wires.push_back(wire);
        return wires;
    }
    template <class T> std::vector<T*> Live() const
    {
        std::vector<T*> found;
        for (const d2aCanvasObjectPtr& child : *Root()->GetChildObjectList())
            if (auto* object = wxDynamicCast(child.Get(), T);
                object && !object->GetRelease() && !object->GetToolOwned())
                found.push_back(object);
        return found;
    }

private:
    d2aSmrtPtr<RGL700> m_rgl;
    canvastest::CanvasGestureKit m_kit;
    d2aSmrtPtr<d2aStToolContr> m_contr;
    int m_wireMode = 0;
};

} // namespace editingtest
