/*
 * Draws single pins into a small image and probes a few pixels, then checks row pins and ports by
 * their values. The fixture calls UseConnectionRules before a test makes its pins, and the drawing
 * tests put the pin at Middle, so that pixel (50, 50) is its centre. The colour there tells which
 * look the pin chose from its partner, its parent, its mode and the object being shown. Pixels
 * further out tell the shape and size.
 */
#include "ElementPinsSupport.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <gtest/gtest.h>

#include <cmath>

using elementtest::At;
using elementtest::Draw;
using elementtest::Like;

namespace
{

// 0.2 pixels per unit: a pin of 185 units is 37 pixels, at the centre of
// a 100-pixel image when it stands at (250, 250).
constexpr double Scale = 0.2;
constexpr int Size = 100;
constexpr double Middle = 250;

struct ZoPinLooks : ::testing::Test {
    ZoPinLooks() { elementtest::UseConnectionRules(); }

    wxImage DrawPin(d2aPin* pin, d2aCanvasObject* shown = nullptr) { return Draw(pin, Size, Scale, shown); }
    // The corner pixel stands for the background, so the check needs no fixed background colour
    // but relies on nothing being drawn at (0, 0).
    static bool Blank(const wxImage& image, int x, int y) { return At(image, x, y) == At(image, 0, 0); }
};

} // namespace

TEST_F(ZoPinLooks, UnconnectedElementPinIsARedCrossOfTheFullSize)
{
    // The block is only the pin's parent at first; passed as the shown object further down, it
    // changes the cross from red to blue.
    d2aSmrtPtr<d2aCanvasObject> block = new d2aCanvasObject;
    d2aSmrtPtr<ZoPin> pin = new ZoPin(block.Get(), "in", FunctionPinIn, Middle, Middle);
    const wxImage image = DrawPin(pin.Get());
    EXPECT_TRUE(Like(At(image, 50, 50), wxColour(255, 0, 0)));
    // The arms reach 18 pixels along the diagonals, not beyond.
    EXPECT_TRUE(Like(At(image, 50 + 17, 50 + 17), wxColour(255, 0, 0)));
    // 21 pixels are 105 units, past the half size of 92.5; the 17 pixels above are 85 units and
    // still on the arm.
    EXPECT_TRUE(Blank(image, 50 + 21, 50 + 21));
    // Straight below the centre lies between the arms, so a filled square would fail here.
    EXPECT_TRUE(Blank(image, 50, 60));
    // On the object the view shows, the cross is blue.
    EXPECT_TRUE(Like(At(DrawPin(pin.Get(), block.Get()), 50, 50), wxColour(0, 0, 255)));
}

TEST_F(ZoPinLooks, ConnectedPinIsAGreenDotAndADisplacedOneARing)
{
    d2aSmrtPtr<ZoPin> pin = new ZoPin(nullptr, "in", FunctionPinIn, Middle, Middle);
    d2aSmrtPtr<ZoPin> end = new ZoPin(nullptr, "end", ZoWirePin, Middle, Middle);
    pin->ConnectTo(end.Get());
    wxImage image = DrawPin(pin.Get());
    // A dot 92.5 units (18.5 pixels) across.
    EXPECT_TRUE(Like(At(image, 50, 50), wxColour(0, 128, 0)));
    EXPECT_TRUE(Like(At(image, 50 + 7, 50), wxColour(0, 128, 0)));
    // The radius is 9.25 pixels: 7 to the side is still in the dot, 12 is outside.
    EXPECT_TRUE(Blank(image, 50 + 12, 50));

    // The partner moved away without the connection being updated: a ring,
    // empty inside, in place of the dot.
    end->SetPosXY(Middle + 1000, Middle);
    // Only the partner moved, so the same pixels can be compared with the ones the dot had filled.
    image = DrawPin(pin.Get());
    EXPECT_TRUE(Blank(image, 50, 50));
    EXPECT_TRUE(Blank(image, 50 + 7, 50));
}

TEST_F(ZoPinLooks, WaterDotsOnlyWhereWiresMeetWires)
{
    d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL;
    d2aSmrtPtr<d2aWirePolylineL> other = new d2aWirePolylineL;
    d2aSmrtPtr<d2aCanvasObject> symbol = new d2aCanvasObject;
    // Both pins have a wire as parent, which is what brings out the dot; the symbol's pin below
    // differs from begin in its parent.
    d2aSmrtPtr<ZoPin> end = new ZoPin(wire.Get(), "end", WaterPin, Middle, Middle);
    d2aSmrtPtr<ZoPin> begin = new ZoPin(other.Get(), "begin", WaterPin, Middle, Middle);
    end->ConnectTo(begin.Get());
    EXPECT_TRUE(Like(At(DrawPin(end.Get()), 50, 50), *wxBLACK));

    d2aSmrtPtr<ZoPin> symbolPin = new ZoPin(symbol.Get(), "1", WaterPin, Middle, Middle);
    // The old partner has to go first, or the pin would still be joined to another wire when it is
    // drawn again.
    end->Disconnect(begin.Get());
    end->ConnectTo(symbolPin.Get());
    EXPECT_TRUE(Blank(DrawPin(end.Get()), 50, 50));
    // A symbol's own water pin shows its dot.
    EXPECT_TRUE(Like(At(DrawPin(symbolPin.Get()), 50, 50), *wxBLACK));
}

TEST_F(ZoPinLooks, CandidateLooksAndHiddenPins)
{
    d2aSmrtPtr<ZoPin> pin = new ZoPin(nullptr, "in", FunctionPinIn, Middle, Middle);
    // The pin has neither parent nor partner here, so the change of colour comes from the mode
    // alone.
    pin->SetMode(d2aPin::PinCannotConnect);
    EXPECT_TRUE(Like(At(DrawPin(pin.Get()), 50, 50), wxColour(255, 2, 2)));
    pin->SetMode(d2aPin::PinCanConnect);
    EXPECT_TRUE(Like(At(DrawPin(pin.Get()), 50, 50), wxColour(0, 128, 0)));
    pin->SetMode(d2aPin::PinUnconnected);
    // The flag is static and shared by all pins, so it is set back right after the drawing, before
    // the check, and later tests draw their pins again.
    d2aPin::ShowPins = false;
    const wxImage hidden = DrawPin(pin.Get());
    d2aPin::ShowPins = true;
    EXPECT_TRUE(Blank(hidden, 50, 50));
}

TEST_F(ZoPinLooks, ParallelPinCrossIsAlwaysRed)
{
    d2aSmrtPtr<d2aCanvasObject> instance = new d2aCanvasObject;
    d2aSmrtPtr<ZoParPin> pin = new ZoParPin(FunctionPinIn, 185, 185);
    instance->Append(pin.Get());
    pin->SetPosXY(Middle, Middle);
    // The pin's own parent is the shown object, the case in which a ZoPin's cross turns blue.
    EXPECT_TRUE(Like(At(DrawPin(pin.Get(), instance.Get()), 50, 50), wxColour(255, 0, 0)));
}

TEST(ZoPins, RowPinsPointOutwardsAndKeepTheirRowData)
{
    elementtest::UseConnectionRules();
    d2aSmrtPtr<FunkInPin> in = new FunkInPin(nullptr, "E1");
    d2aSmrtPtr<FunkOutPin> out = new FunkOutPin(nullptr, "A1");
    // A half turn can be reported as 180 or as -180, hence the absolute value.
    EXPECT_NEAR(std::fabs(in->GetTransformMatrix().GetRotation()), 180, 1e-9);
    EXPECT_NEAR(out->GetTransformMatrix().GetRotation(), 0, 1e-9);
    // Set beforehand so that the empty text after Init shows that Init clears it.
    in->SetSourceText(" (old)");
    in->Init(FunctionPinIn, 0, 1200, 3, "Vorlauf", d2aStroke(), 1, 2);
    EXPECT_EQ(in->GetPinClass(), FunctionPinIn);
    // The label stands 200 units inward from the pin: 0 + 200 for an input, 4000 - 200 = 3800 for
    // the output below.
    EXPECT_EQ(in->GetLabelX(), 200);
    EXPECT_EQ(in->GetSourceText(), "");
    EXPECT_EQ(in->GetVarIndex(), 3);
    EXPECT_NEAR(std::fabs(in->GetTransformMatrix().GetRotation()), 180, 1e-9);
    out->Init(FunctionPinOut, 4000, 900, 0, "Pumpe", d2aStroke(), 2, 1);
    EXPECT_EQ(out->GetLabelX(), 3800);
    EXPECT_EQ(out->GetAbsX(), 4000);
    EXPECT_EQ(out->GetOutputKind(), 2);
    d2aSmrtPtr<FunkOutPin> copy = wxDynamicCast(out->Clone(clone_deep), FunkOutPin);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetLabel(), "Pumpe");
    EXPECT_EQ(copy->GetPinNumber(), 1);
}

TEST(ZoPorts, ColouredByTheirClass)
{
    elementtest::UseConnectionRules();
    struct Case {
        // The address of the global is kept, and the class is read through it when the port is
        // made.
        d2aPinClass** pinClass;
        wxColour fill;
    };
    for (const Case& c : {Case{&WaterPin, wxColour(0, 145, 255)}, Case{&ElectricPin, wxColour(206, 135, 255)},
                          Case{&FunctionPinIn, wxColour(25, 250, 0)}}) {
        d2aSmrtPtr<ZoPort> port = new ZoPort(nullptr, 10, 20, "p", *c.pinClass, *c.pinClass);
        EXPECT_EQ(port->GetFill().GetColour(), c.fill);
        EXPECT_EQ(port->GetStroke().GetColour(), wxColour(0, 0, 255));
        EXPECT_TRUE(port->GetFixedStyle());
        ASSERT_TRUE(port->GetPin());
        EXPECT_EQ(port->GetPin()->GetName(), "1");
    }
    // Made by class name it is a water port, not yet coloured.
    d2aSmrtPtr<ZoPort> read = new ZoPort;
    // The default constructor picks the water class but leaves the style unfixed, unlike the ports
    // above.
    EXPECT_EQ(read->GetPinClass(), WaterPin);
    EXPECT_FALSE(read->GetFixedStyle());
}
