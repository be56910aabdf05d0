// The displays of a run beyond a single pin: the displays of one wire net
// keeping clear of each other, a module's button symbol and the heating
// rod's variant, and what they look like drawn into memory.
#include "ConnTestSupport.h"
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/simulation/SimDisplayObj.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>

#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdlib>

using rgltest::ConnZeichnung;

namespace
{

// Every element's displays, as the start of a run makes them.
void SimGroupDisplays(d2aCanvasObject& root)
{
    std::vector<d2aCanvasObject*> elemente;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        elemente.push_back(child.Get());
    for (d2aCanvasObject* element : elemente)
        r700CreateSimDisplayObjects(root, *element);
}

// The element moved by (dx, dy), and what stands on the drawing brought up
// to date with it.
void SimGroupMove(d2aCanvasObject& root, d2aCanvasObject& element, double dx, double dy)
{
    element.Translate(dx, dy);
    element.SetPending(true);
    root.Update(d2aCanvasObject::UpdateAll);
}

// The element moved so that its pin lies on the other pin, then every
// element's displays made: theirs stand on top of each other.
void SimGroupPinOnPin(d2aCanvasObject& root, d2aCanvasObject& element, const d2aPin& pin, const d2aPin& onto)
{
    SimGroupMove(root, element, onto.GetAbsX() - pin.GetAbsX(), onto.GetAbsY() - pin.GetAbsY());
    SimGroupDisplays(root);
}

template <class T> std::vector<T*> SimGroupAll(d2aCanvasObject& root)
{
    std::vector<T*> found;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        if (auto* d = wxDynamicCast(child.Get(), T))
            found.push_back(d);
    return found;
}

r700SimDisplayObjCan* SimGroupAt(d2aCanvasObject& root, const d2aPin* pin)
{
    for (r700SimDisplayObjCan* d : SimGroupAll<r700SimDisplayObjCan>(root))
        if (d->GetRelatedPin() == pin)
            return d;
    return nullptr;
}

// The object drawn on white at 1/10 pixel per unit, the world's point
// (x0, y0) at the image's top left.
wxImage SimGroupDraw(d2aCanvasObject& object, double x0, double y0)
{
    constexpr int size = 120;
    auto* drawer = new d2aAggDrawer(size, size);
    drawer->SetMappingUpp(x0, y0, 10, 10);
    drawer->DestroyClippingRegion();
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(size, size, drawer);
    drawer->BeginDraw();
    drawer->SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer->SetDrawerFill(*d2aStockFillWhite);
    drawer->DrawRoundedRectangle(x0 - 100, y0 - 100, size * 10 + 200, size * 10 + 200, 0);
    d2aIterC ic(part);
    object.Update(d2aCanvasObject::UpdateAll);
    {
        const d2aIterCU level(ic, &object);
        drawer->SetDrawerStroke(object.GetStroke());
        drawer->SetDrawerFill(object.GetFill());
        object.DoRender(ic, 1);
    }
    drawer->EndDraw();
    return drawer->GetImageBuffer().Copy();
}

int SimGroupCount(const wxImage& image, const wxColour& colour)
{
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += std::abs(image.GetRed(x, y) - colour.Red()) < 24 &&
                 std::abs(image.GetGreen(x, y) - colour.Green()) < 24 &&
                 std::abs(image.GetBlue(x, y) - colour.Blue()) < 24;
    return n;
}

} // namespace

TEST(r700SimDisplayGroup, DisplaysOfOneNetKeepClearOfEachOther)
{
    ConnZeichnung z;
    auto* funk = z.Block<r700FunkVergleich>();
    auto* e1 = z.Element<r700ZocoEingang>(1);
    auto* e2 = z.Element<r700ZocoEingang>(2);
    (*z.Rgl().GetEingaenge())[1].SetTyp(r700Eingang::Analog);
    (*z.Rgl().GetEingaenge())[2].SetTyp(r700Eingang::Analog);
    ZocoPin* a = ConnZeichnung::Pin(*funk, funk->GetWertA());
    ZocoPin* out1 = ConnZeichnung::Pin(*e1);
    z.Draht(out1, a);
    z.Pruefe();
    // The input's pin right on the block's input pin: its display, on the
    // right of its pin, would cover the block's, left of the pin.
    d2aCanvasObject& root = *z.Root();
    SimGroupPinOnPin(root, *e1, *out1, *a);
    const r700SimDisplayGruppen gruppen = r700FindSimDisplayGroups(root);
    ASSERT_EQ(gruppen.size(), 1u);
    r700SimDisplayObjCan* ein = SimGroupAt(root, out1);
    r700SimDisplayObjCan* block = SimGroupAt(root, a);
    ASSERT_TRUE(ein && block);
    EXPECT_EQ(gruppen[0]->size(), 2u);
    EXPECT_EQ(ein->GetGruppe(), gruppen[0]);
    // The unwired input's display forms no group.
    r700SimDisplayObjCan* allein = SimGroupAt(root, ConnZeichnung::Pin(*e2));
    ASSERT_NE(allein, nullptr);
    EXPECT_EQ(allein->GetGruppe(), nullptr);

    (*z.Rgl().GetEingaenge())[1].GetSimWert().GetCanValue().SetValue(215, 1);
    root.Update(d2aCanvasObject::UpdateAll);
    EXPECT_TRUE(ein->IsShifted());
    EXPECT_EQ(ein->GetAlignment(), wxMAXX | wxMAXY);
    EXPECT_DOUBLE_EQ(ein->GetPosition().m_x, out1->GetAbsX() - 230);
    EXPECT_DOUBLE_EQ(ein->GetPosition().m_y, out1->GetAbsY() + 85);
    // The block's display stays where it is, and two displays on one side
    // never cover each other.
    EXPECT_TRUE(block->GetVisible());
    EXPECT_FALSE(block->IsShifted());
    EXPECT_FALSE(block->Overlaps(*block));
    EXPECT_FALSE(ein->Overlaps(*allein));

    // Moved away, the input's display goes back beside its pin.
    SimGroupMove(root, *e1, 0, 5000);
    EXPECT_FALSE(ein->IsShifted());
    EXPECT_EQ(ein->GetAlignment(), wxMINX | wxMAXY);
    EXPECT_DOUBLE_EQ(ein->GetPosition().m_x, out1->GetAbsX() - 170);
    EXPECT_DOUBLE_EQ(ein->GetPosition().m_y, out1->GetAbsY() - 30);
    EXPECT_FALSE(allein->IsShifted());
}

// An output right beside the block that drives it: the output's value at
// its input pin gives way to the block's value instead of printing over
// it, and comes back once the wire is long again.
TEST(r700SimDisplayGroup, AnOutputOnAShortWireHidesItsValueBehindTheBlocks)
{
    ConnZeichnung z;
    auto* funk = z.Block<r700FunkVergleich>();
    (*z.Rgl().GetAusgaenge())[1].SetTyp(r700Ausgang::Schaltausgang);
    auto* aus = z.Element<r700ZocoAusgang>(1);
    ZocoPin* av = ConnZeichnung::Pin(*funk, funk->GetAV(0));
    ZocoPin* in = ConnZeichnung::Pin(*aus, OutputPinIn);
    ASSERT_TRUE(av && in);
    z.Draht(av, in);
    z.Pruefe();
    d2aCanvasObject& root = *z.Root();
    SimGroupPinOnPin(root, *aus, *in, *av);
    r700SimDisplayObjCan* ausgang = SimGroupAt(root, in);
    r700SimDisplayObjCan* block = SimGroupAt(root, av);
    ASSERT_TRUE(ausgang && block);
    ASSERT_TRUE(r700FindSimDisplayGroups(root).size() >= 1u);
    ASSERT_EQ(ausgang->GetGruppe(), block->GetGruppe());
    ASSERT_TRUE(ausgang->GetGruppe());

    (*z.Rgl().GetAusgaenge())[1].GetSimWert1().GetCanValue().SetValue(1, 1);
    root.Update(d2aCanvasObject::UpdateAll);
    ASSERT_TRUE(ausgang->Overlaps(*block));
    EXPECT_FALSE(ausgang->GetVisible()) << "the output's value prints over the block's";
    EXPECT_TRUE(block->GetVisible());

    SimGroupMove(root, *aus, 6000, 0);
    EXPECT_TRUE(ausgang->GetVisible());
}

TEST(r700SimDisplayGroup, ModulesShowTheirButtonsAndTheHeatingRodItsVariant)
{
    ConnZeichnung z;
    auto* vergleich = z.Block<r700FunkVergleich>();
    auto* startStop = z.Block<r700FunkStartStop>();
    d2aCanvasObject& root = *z.Root();
    SimGroupDisplays(root);
    // Only the block with buttons gets them for the run, and its symbol at
    // (width - 425, 490) from its origin.
    EXPECT_TRUE(vergleich->GetSimButtonWerte().empty());
    ASSERT_EQ(startStop->GetSimButtonWerte().size(), 1u);
    const auto buttons = SimGroupAll<r700SimDisplayObjButton>(root);
    ASSERT_EQ(buttons.size(), 1u);
    r700SimDisplayObjButton& button = *buttons[0];
    EXPECT_EQ(button.GetModul(), startStop);
    EXPECT_EQ(button.GetSimWerte(), &startStop->GetSimButtonWerte());
    EXPECT_EQ(button.GetText(), "...");
    const wxPoint2DDouble at = startStop->GetPosition();
    EXPECT_DOUBLE_EQ(button.GetPosition().m_x, at.m_x + startStop->GetWidth() - 425);
    EXPECT_DOUBLE_EQ(button.GetPosition().m_y, at.m_y + 490);
    EXPECT_EQ(button.GetReglerQ9(), &z.Rgl());

    // It follows its block.
    SimGroupMove(root, *startStop, 1000, 2000);
    EXPECT_DOUBLE_EQ(button.GetPosition().m_x, at.m_x + 1000 + startStop->GetWidth() - 425);
    EXPECT_DOUBLE_EQ(button.GetPosition().m_y, at.m_y + 2000 + 490);

    // A blue box of 300 x 300 units: 30 x 30 pixels, less its black frame.
    const wxImage image =
        SimGroupDraw(button, button.GetPosition().m_x - 600, button.GetPosition().m_y - 600);
    EXPECT_GT(SimGroupCount(image, wxColour(25, 154, 239)), 300);

    // The heating rod shows its variant right of itself.
    d2aSmrtPtr<r700VexaGeHzr> hzr = new r700VexaGeHzr(true);
    hzr->SetPosXY(100, 200);
    d2aSmrtPtr<d2aCanvasObject> vexaRootPtr = new d2aCanvasObject();
    d2aCanvasObject& vexaRoot = *vexaRootPtr;
    r700CreateSimDisplayObjects(vexaRoot, *hzr);
    const auto enums = SimGroupAll<r700SimDisplayObjEnum>(vexaRoot);
    ASSERT_EQ(enums.size(), 1u);
    r700SimDisplayObjEnum& variante = *enums[0];
    EXPECT_DOUBLE_EQ(variante.GetPosition().m_x, 100 + 4625);
    EXPECT_DOUBLE_EQ(variante.GetPosition().m_y, 200 + 400);
    variante.Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(variante.GetText(), "HZR-R");
    hzr->GetSimTyp() = 2;
    variante.Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(variante.GetText(), "HZR-6kW");
}

TEST(r700SimDisplayGroup, ADigitalOneShowsOnLightGreen)
{
    rgltest::Q9TestModell rgl({.drawing = true});
    rgl.m_Ausgaenge[5].SetTyp(r700Ausgang::Schaltausgang);
    auto* aus = rgltest::Platziere<r700ZocoAusgang>(rgl, 5, 8000, 2000);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    ASSERT_EQ(r700CreateSimDisplayObjects(root, *aus), 2);
    r700SimDisplayObjCan& display = *SimGroupAll<r700SimDisplayObjCan>(root)[0];
    r700SimCanValue& wert = rgl.m_Ausgaenge[5].GetSimWert1().GetCanValue();
    const double x = display.GetPosition().m_x - 800;
    const double y = display.GetPosition().m_y - 600;
    struct Case {
        int value;
        int green;
    };
    for (const Case c : {Case{1, 20}, Case{0, 0}}) {
        wert.SetValue(c.value, 43);
        display.Update(d2aCanvasObject::UpdateAll);
        const int green = SimGroupCount(SimGroupDraw(display, x, y), r700SimDigitalEinFarbe);
        if (c.green)
            EXPECT_GT(green, c.green) << c.value;
        else
            EXPECT_EQ(green, 0) << c.value;
    }
}
