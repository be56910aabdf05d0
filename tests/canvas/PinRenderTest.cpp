#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using pintest::Block;
using pintest::PinOf;

namespace
{

// Draws the object on a white 60 x 60 device, 1 pixel per unit.
wxImage Draw(d2aCanvasObject* object, d2aCanvasObject* parent = nullptr)
{
    auto* drawer = new d2aAggDrawer(60, 60);
    drawer->SetMappingUpp(0, 0, 1, 1);
    drawer->DestroyClippingRegion();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(60, 60, drawer);
    drawer->BeginDraw();
    d2aIterC ic(part);
    object->Update(d2aCanvasObject::UpdateAll);
    {
        std::optional<d2aIterCU> parentLevel;
        if (parent)
            parentLevel.emplace(ic, parent);
        const d2aIterCU level(ic, object);
        object->DoRender(ic, 1);
    }
    drawer->EndDraw();
    return drawer->GetImageBuffer().Copy();
}

wxColour PinRenderAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Anti-aliased edges give way: a colour within 16 of each channel.
bool Like(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) < 16 && std::abs(a.Green() - b.Green()) < 16 &&
           std::abs(a.Blue() - b.Blue()) < 16;
}

// The untouched corner.
wxColour Background(const wxImage& image)
{
    return PinRenderAt(image, 0, 0);
}

} // namespace

TEST(PinRender, LooksFollowTheConnectionState)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    d2aSmrtPtr<d2aPin> pin = new d2aPin(nullptr, "p", d2aPinClass::Standard, 30, 30, 0, 10, 10);
    // Unconnected: a blue cross, nothing at the centre's side.
    wxImage image = Draw(pin.Get());
    EXPECT_TRUE(Like(PinRenderAt(image, 30, 30), wxColour(0, 0, 255)));
    EXPECT_GT(PinRenderAt(image, 26, 26).Blue(), 200);
    EXPECT_EQ(PinRenderAt(image, 30, 33), Background(image));

    // Joined at the same place: a filled circle in the template's colours.
    d2aSmrtPtr<d2aPin> peer = new d2aPin(nullptr, "q", d2aPinClass::Standard, 30, 30, 0, 10, 10);
    pin->ConnectTo(peer.Get());
    image = Draw(pin.Get());
    EXPECT_TRUE(Like(PinRenderAt(image, 30, 30), wxColour(0, 255, 0)));

    // Peer elsewhere: an outline circle, its inside left alone.
    peer->SetPosXY(50, 50);
    image = Draw(pin.Get());
    EXPECT_EQ(PinRenderAt(image, 30, 30), Background(image));
    peer->SetPosXY(30, 30);
    pin->SetRenderConnected(true);
    image = Draw(pin.Get());
    EXPECT_EQ(PinRenderAt(image, 30, 30), Background(image));

    d2aPin::ShowPins = false;
    image = Draw(pin.Get());
    d2aPin::ShowPins = true;
    EXPECT_EQ(PinRenderAt(image, 30, 30), Background(image));
}

TEST(PinRender, CandidateLooksUseTheClassTemplates)
{
    d2aSmrtPtr<d2aPin> pin = new d2aPin(nullptr, "p", d2aPinClass::Standard, 30, 30, 0, 10, 10);
    pin->SetMode(d2aPin::PinCannotConnect);
    EXPECT_TRUE(Like(PinRenderAt(Draw(pin.Get()), 30, 30), wxColour(255, 128, 128)));
    pin->SetMode(d2aPin::PinConnectTarget);
    EXPECT_TRUE(Like(PinRenderAt(Draw(pin.Get()), 30, 30), wxColour(128, 255, 128)));
}

TEST(PinRender, SizesInWorldUnitsScaleWithTheParent)
{
    // A pin 10 units wide in a parent scaled by 2 is 20 pixels wide at one
    // pixel a unit: its cross reaches 10 pixels to each side.
    d2aPin::PinSizeInWorld = true;
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject;
    parent->SetTransformMatrix(d2aAffineMatrix(0, 0, 2, 2));
    d2aSmrtPtr<d2aPin> pin = new d2aPin(nullptr, "p", d2aPinClass::Standard, 15, 15, 0, 10, 10);
    const wxImage scaled = Draw(pin.Get(), parent.Get());
    const wxImage plain = Draw(pin.Get(), nullptr);
    d2aPin::PinSizeInWorld = false;
    EXPECT_GT(PinRenderAt(scaled, 38, 38).Blue(), 200);
    EXPECT_GT(PinRenderAt(scaled, 22, 22).Blue(), 200);
    EXPECT_EQ(PinRenderAt(scaled, 42, 42), Background(scaled));
    // Without the parent it stands at (15, 15), 10 pixels wide.
    EXPECT_GT(PinRenderAt(plain, 19, 19).Blue(), 200);
    EXPECT_EQ(PinRenderAt(plain, 22, 22), Background(plain));
}

TEST(PinHit, PixelSizesScaleWithTheView)
{
    d2aSmrtPtr<d2aPin> pin = new d2aPin(nullptr, "p", d2aPinClass::Standard, 30, 30, 0, 10, 10);
    struct Case {
        double scale;
        double x;
        bool hit;
    };
    // 10 pixels wide: 5 world units at scale 1 either side, 2.5 at scale 2.
    for (const Case& c :
         {Case{1, 34.9, true}, Case{1, 35.1, false}, Case{2, 32.4, true}, Case{2, 32.6, false}}) {
        auto* drawer = new d2aAggDrawer(100, 100);
        d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, drawer);
        drawer->SetMappingUpp(0, 0, 1 / c.scale, 1 / c.scale);
        d2aIterC ic(part);
        d2aHitEvent hit(c.x, 30);
        const d2aIterCU level(ic, pin.Get());
        EXPECT_EQ(pin->DoIsHitWorld(ic, hit), c.hit) << c.scale << " " << c.x;
    }
    // In a parent scaled by 2 it is still drawn 10 pixels wide, and hit so.
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject;
    parent->SetTransformMatrix(d2aAffineMatrix(0, 0, 2, 2));
    d2aSmrtPtr<d2aPin> inside = new d2aPin(nullptr, "p", d2aPinClass::Standard, 15, 15, 0, 10, 10);
    for (const Case& c : {Case{1, 34.9, true}, Case{1, 35.1, false}}) {
        auto* drawer = new d2aAggDrawer(100, 100);
        d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, drawer);
        drawer->SetMappingUpp(0, 0, 1, 1);
        d2aIterC ic(part);
        d2aHitEvent hit(c.x, 30);
        const d2aIterCU parentLevel(ic, parent.Get());
        const d2aIterCU level(ic, inside.Get());
        EXPECT_EQ(inside->DoIsHitWorld(ic, hit), c.hit) << c.x;
    }
}

TEST(PinUpdate, BoxIsThePointAndTheExtensionHalfTheSize)
{
    d2aSmrtPtr<d2aPin> pin = new d2aPin(nullptr, "p", d2aPinClass::Standard, 3, 4, 0, 10, 6);
    d2aSmrtPtr<d2aPin> peer = new d2aPin(nullptr, "q", d2aPinClass::Standard, 3, 4);
    pin->ConnectTo(peer.Get());
    pin->Disconnect(peer.Get(), false);
    pin->Update(d2aCanvasObject::UpdateAll);
    EXPECT_TRUE(canvastest::SameBox(pin->GetBbox(), 3, 4, 3, 4));
    EXPECT_EQ(pin->GetPixelExtend(), 5);
    EXPECT_TRUE(pin->GetConnections().empty());
}
