// A wire starts at a free pin that another wire runs over: the user clicks
// the centre of the pin in the selection or the edit mode, and the pin under
// the pointer wins over the wire passing it.
#include "ProgramDriver.h"
#include "ProgramJourney.h"

#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace
{

using programtest::ProgramDriver;

// The master tool the user wires with: the selection mode, the edit mode.
class PinUnderWire : public programtest::ProgramJourney, public ::testing::WithParamInterface<int (*)()>
{
protected:
    // A point in the middle of the longest horizontal stretch of the wire.
    static std::optional<wxPoint2DDouble> OnHorizontalStretch(const d2aWirePolylineL& wire)
    {
        const d2aVertexList* points = wire.GetSegments();
        std::optional<wxPoint2DDouble> best;
        double longest = 0;
        for (size_t i = 0; points && i + 1 < points->size(); ++i) {
            wxPoint2DDouble a = points->Item(i)->GetPoint(), b = points->Item(i + 1)->GetPoint();
            wire.GetTransformMatrix().TransformPoint(a);
            wire.GetTransformMatrix().TransformPoint(b);
            if (std::abs(a.m_y - b.m_y) > 1e-6 || std::abs(b.m_x - a.m_x) <= longest)
                continue;
            longest = std::abs(b.m_x - a.m_x);
            best = wxPoint2DDouble((a.m_x + b.m_x) / 2, a.m_y);
        }
        return best;
    }
};

TEST_P(PinUnderWire, AClickOnTheCentreOfAFreePinUnderAWireStartsAWire)
{
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    WiredRow row;
    ASSERT_TRUE(PlaceWiredRow(view, row));
    const std::vector<d2aWirePolylineL*> wires = Placed<d2aWirePolylineL>();
    ASSERT_EQ(wires.size(), 2u);
    d2aWirePolylineL* passing = nullptr;
    std::optional<wxPoint2DDouble> over;
    for (d2aWirePolylineL* wire : wires)
        if (!passing)
            if ((over = OnHorizontalStretch(*wire)))
                passing = wire;
    ASSERT_TRUE(over) << "no wire with a horizontal stretch";

    // A second input whose pin lies on the wire, under it: placed where its
    // pin comes to lie there, as the first input's pin lies to its click.
    const double y = view.m_y + view.m_height / 2;
    const wxPoint2DDouble firstPin = At(*row.input, PinOf(*row.input));
    const wxPoint2DDouble offset(firstPin.m_x - view.m_x - view.m_width / 6, firstPin.m_y - y);
    r700ZocoEingang* input = Place<r700ZocoEingang>("Eingang", over->m_x - offset.m_x, over->m_y - offset.m_y);
    ASSERT_TRUE(input);
    ZocoPin* pin = PinOf(*input);
    ASSERT_TRUE(pin);
    const wxPoint2DDouble centre = At(*input, pin);
    m_drive.Shot("pin-under-wire");
    ASSERT_NEAR(centre.m_y, over->m_y, 1e-6) << "the pin does not lie on the wire";
    ASSERT_FALSE(pin->IsConnectedTo(nullptr)) << "placing connected the pin";
    // Sent to the back, under the wire, as the placed input is selected.
    ASSERT_TRUE(input->GetSelected());
    m_drive.ClickTool(CmdMenu_Selected_ToBack().GetId());
    ASSERT_EQ(Root()->GetChildObjectList()->front().Get(), input) << "the input is not at the back";

    // From the centre of that pin to value B of the block.
    m_drive.ClickTool(GetParam()());
    r700FunkVergleich& block = *row.block;
    m_drive.AwaitClickOfItsOwn();
    EXPECT_TRUE(Wire(centre, At(block, InputPin(block, block.GetWertB()))))
        << "a click on the centre of the pin under the wire started no wire";
    EXPECT_TRUE(pin->IsConnectedTo(nullptr)) << "the pin under the wire got no wire";
    m_drive.Shot("pin-under-wire-wired");
    CloseProjectUnsaved();
}

int SelectionMode()
{
    return CmdMenu_PushTool_Ma1().GetId();
}

int EditMode()
{
    return CmdMenu_PushTool_Ma3().GetId();
}

INSTANTIATE_TEST_SUITE_P(Masters, PinUnderWire, ::testing::Values(&SelectionMode, &EditMode),
                         [](const ::testing::TestParamInfo<int (*)()>& info) {
                             return info.param == &SelectionMode ? "Selektionsmodus" : "Editiermodus";
                         });

} // namespace
