/*
 * Checks how a cameleon, the drawing that holds its appearances, and the instances that show one
 * of them stay consistent. Ports in a diagram become pins on each instance, matched by name, and
 * these have to follow when ports move, go or come. Copying decides whether a cameleon is shared
 * or doubled, and saving writes it once and has the other objects refer to it. Some tests read
 * text that was changed after saving. The error list, the cameleon root and the axis switches are
 * global, so tests that touch them clear or reset them.
 */
#include "CanvasTestObjects.h"
#include "ShapeCallRecorder.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aOrigin.h>
#include <derav2a/canvas/d2aParPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aVisibleParameter.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRefMap.h>
#include <derav2a/general/d2aValueUtils.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using canvastest::LoadText;
using canvastest::SaveText;

namespace
{

// A cameleon with a diagram holding ports at the given places.
struct CameleonWithPorts {
    // Makes the diagram through GetDiagram(true) and names the ports p1, p2 and so on in the order
    // of the places. With no places the diagram stays empty.
    explicit CameleonWithPorts(std::vector<wxPoint2DDouble> places, const char* name = "pump")
    {
        cameleon = new d2aCameleon(name);
        diagram = cameleon->GetDiagram(true);
        int n = 0;
        for (const wxPoint2DDouble& at : places) {
            auto* port =
                new d2aPort(diagram->GetDrawing()->GetRootObject(), at.m_x, at.m_y,
                            wxString::Format("p%d", ++n), d2aPinClass::Standard, d2aPinClass::Standard);
            diagram->GetDrawing()->Append(port);
            ports.push_back(port);
        }
    }
    // Owns all the rest: the plain pointers below are good while the cameleon lives and the ports
    // stay in its diagram.
    d2aSmrtPtr<d2aCameleon> cameleon;
    d2aDiagram* diagram = nullptr;
    std::vector<d2aPort*> ports;
};

// Collects the live pins of an instance in list order. Pins flagged as released are skipped, since
// they may still be in the list after their port has gone. An object without children has the
// shared null list, which must not be iterated.
std::vector<d2aParPin*> PinsOf(const d2aCanvasObject& object)
{
    std::vector<d2aParPin*> pins;
    if (object.GetChildObjectList() != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), d2aParPin); pin && !pin->GetRelease())
                pins.push_back(pin);
    return pins;
}

// Finds the direct children of one class, in list order, and does not look into groups. The root's
// list is read without a check for the null list, so the drawing should hold at least one object.
template <class T> std::vector<T*> ChildrenOf(d2aDrawing* drawing)
{
    std::vector<T*> found;
    for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
        if (auto* object = wxDynamicCast(child.Get(), T))
            found.push_back(object);
    return found;
}

// Restores the class-wide switches and the cameleon root a test changed.
struct CameleonGlobals {
    // The work is done in the destructor, so it also happens when a failed ASSERT leaves the test
    // early. It needs a named local, since a temporary would reset the values at once. The values
    // set are the fixed defaults, not those found before.
    ~CameleonGlobals()
    {
        d2aCameleon::YAxisUp = false;
        d2aDiagram::YAxisUp = false;
        d2aCameleon::SetCameleonRoot(nullptr);
    }
};

} // namespace

TEST(Cameleon, NewDrawingFromTheHabitatTemplateOrEmptyAndUnnamed)
{
    d2aHabitat habitat;
    habitat.GetCameleonTemplate()->Append(new d2aRect(0, 0, 5, 5));
    d2aSmrtPtr<d2aCameleon> templated = new d2aCameleon("boiler", 0, 0, &habitat);
    EXPECT_EQ(templated->GetDrawing()->GetName(), "boiler");
    // The rectangle of the template has been taken into the new drawing.
    EXPECT_EQ(templated->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 1u);
    EXPECT_EQ(templated->GetDrawing()->GetParent(), templated.Get());
    EXPECT_EQ(templated->GetDrawing()->GetDrawingId(), d2aDrawingId_appearances());
    EXPECT_EQ(templated->GetCameleonHabitat(), &habitat);
    d2aSmrtPtr<d2aCameleon> plain = new d2aCameleon("boiler");
    EXPECT_EQ(plain->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 0u);
    // Without a habitat the drawing does not take over the name "boiler" but is named after its
    // own id.
    EXPECT_EQ(plain->GetDrawing()->GetName(), d2aIdText(plain->GetDrawing()->GetUniqueId()));
    EXPECT_FALSE(plain->IsTemplate());
    EXPECT_TRUE(plain->IsMultiRef());
}

TEST(Cameleon, CopiesForDraggingShareTheDrawingOthersAreNamedAfterTheirId)
{
    CameleonWithPorts source({{0, 0}});
    // With this flag the copy is named "drag" and shares the drawing with its source.
    d2aSmrtPtr<d2aCameleon> drag = static_cast<d2aCameleon*>(source.cameleon->Clone(0x100));
    EXPECT_EQ(drag->GetName(), "drag");
    EXPECT_EQ(drag->GetDrawing(), source.cameleon->GetDrawing());
    d2aSmrtPtr<d2aCameleon> shallow = static_cast<d2aCameleon*>(source.cameleon->Clone(0));
    EXPECT_EQ(shallow->GetName(), d2aIdText(shallow->GetUniqueId()));
    EXPECT_EQ(shallow->GetDrawing(), source.cameleon->GetDrawing());
    // Two cameleons now share the drawing, but its parent is still the source. Sharing must not
    // take the drawing away from its owner.
    EXPECT_EQ(source.cameleon->GetDrawing()->GetParent(), source.cameleon.Get());
    d2aSmrtPtr<d2aCameleon> deep = static_cast<d2aCameleon*>(source.cameleon->Clone(clone_deep));
    ASSERT_NE(deep->GetDrawing(), source.cameleon->GetDrawing());
    EXPECT_EQ(deep->GetDrawing()->GetParent(), deep.Get());
    ASSERT_TRUE(deep->GetDiagram());
    EXPECT_NE(deep->GetDiagram(), source.diagram);
    // The copied diagram has to point back to the copy. Were it still to name the source, edits
    // through the copy would reach the wrong cameleon.
    EXPECT_EQ(deep->GetDiagram()->GetCameleon(), deep.Get());
    EXPECT_EQ(source.diagram->GetCameleon(), source.cameleon.Get());
}

TEST(Cameleon, NewAppearancesGoBelowOrAboveWhatTheDrawingHolds)
{
    const CameleonGlobals restore;
    for (const bool up : {false, true}) {
        d2aCameleon::YAxisUp = up;
        d2aSmrtPtr<d2aCameleon> cameleon = new d2aCameleon("c");
        // Asking with false makes nothing, which the empty drawing in the next check confirms.
        EXPECT_EQ(cameleon->GetDiagram(false), nullptr);
        EXPECT_EQ(cameleon->GetDrawing()->GetRootObject()->GetChildObjectsCount(), 0u);
        cameleon->GetDrawing()->Append(new d2aRect(4, 10, 6, 5));
        d2aDiagram* diagram = cameleon->GetDiagram(true);
        ASSERT_TRUE(diagram);
        EXPECT_EQ(diagram->GetCameleon(), cameleon.Get());
        EXPECT_EQ(diagram->GetPosition().m_x, 4) << up;
        // The rectangle covers y from 10 to 15. With the switch off the diagram goes to 9, one
        // less than the low edge, and with it on to 14, one less than the high edge. Its x is the
        // left edge, 4.
        EXPECT_EQ(diagram->GetPosition().m_y, up ? 14 : 9) << up;
        // A second request with true gives the existing diagram instead of adding another.
        EXPECT_EQ(cameleon->GetDiagram(true), diagram);
    }
}

TEST(Cameleon, OriginFromAMarkerTheLeftmostPortOrTheContentCentre)
{
    CameleonWithPorts c({{4, 2}, {1, 8}, {1, 6}});
    c.diagram->CalculateOrigin();
    // A new diagram has a fixed origin, and without a marker that is the identity, wherever the
    // ports lie.
    EXPECT_TRUE(c.diagram->GetOrigin().IsIdentity());
    c.diagram->SetFixedOrigin(false);
    c.diagram->CalculateOrigin();
    // Of two ports at the smallest x the one found last.
    EXPECT_EQ(c.diagram->GetOrigin().GetValue(2, 0), -1);
    EXPECT_EQ(c.diagram->GetOrigin().GetValue(2, 1), -6);
    auto* origin = new d2aOrigin;
    origin->SetPosXY(5, 7);
    c.diagram->GetDrawing()->Append(origin);
    c.diagram->SetFixedOrigin(true);
    c.diagram->CalculateOrigin();
    // With a fixed origin the marker at 5, 7 decides, and the ports no longer count.
    EXPECT_EQ(c.diagram->GetOrigin().GetValue(2, 0), -5);
    EXPECT_EQ(c.diagram->GetOrigin().GetValue(2, 1), -7);
    CameleonWithPorts empty({});
    empty.diagram->GetDrawing()->Append(new d2aRect(0, 0, 10, 4));
    empty.diagram->SetFixedOrigin(false);
    empty.diagram->CalculateOrigin();
    // Without ports the centre of the content is taken: the rectangle of 10 by 4 has it at 5, 2.
    EXPECT_EQ(empty.diagram->GetOrigin().GetValue(2, 0), -5);
    EXPECT_EQ(empty.diagram->GetOrigin().GetValue(2, 1), -2);
}

TEST(Cameleon, GenerateSymbolPutsHalfThePortsLeftAndFramesThem)
{
    // Number of ports, how many of them go to the left side, and the height of the frame.
    struct Case {
        int ports;
        int left;
        double rectHeight;
    };
    // An odd port goes to the left, so 3 ports give 2 and 1. The height depends on the total and
    // not on the left side alone: 3 and 4 ports both put 2 on the left, yet the frames are 9 and
    // 12 high. Without ports it is still 6.
    for (const Case& c : {Case{3, 2, 9}, Case{0, 0, 6}, Case{4, 2, 12}}) {
        // All source ports lie on the same spot, so the places in the symbol can come from their
        // order alone.
        CameleonWithPorts source(std::vector<wxPoint2DDouble>(std::size_t(c.ports), {0, 0}));
        d2aSmrtPtr<d2aDrawing> symbol = new d2aDrawing;
        source.diagram->GenerateSymbol(symbol.Get(), 10, 20);
        const std::vector<d2aPort*> ports = ChildrenOf<d2aPort>(symbol.Get());
        ASSERT_EQ(int(ports.size()), c.ports);
        for (int i = 0; i < c.ports; ++i) {
            const bool left = i < c.left;
            // Rows are counted anew on the right side. Of 3 ports the last, i = 2, gets row 0 and
            // lies at 40, 20, level with the first port at 10, 20.
            const int row = left ? i : i - c.left;
            EXPECT_EQ(ports[i]->GetName(), source.ports[i]->GetName());
            EXPECT_EQ(ports[i]->GetPosition().m_x, left ? 10 : 40) << c.ports << " " << i;
            EXPECT_EQ(ports[i]->GetPosition().m_y, 20 + 3 * row) << c.ports << " " << i;
            EXPECT_NEAR(std::fabs(ports[i]->GetTransformMatrix().GetRotation()), left ? 180 : 0, 1e-9);
        }
        const std::vector<d2aRect*> frames = ChildrenOf<d2aRect>(symbol.Get());
        ASSERT_EQ(frames.size(), 1u);
        // The frame starts 3 units before the first row at 20, and its width of 30 spans the two
        // sides at x = 10 and x = 40.
        EXPECT_EQ(frames[0]->GetPosition().m_y, 17);
        EXPECT_EQ(frames[0]->GetHeight(), c.rectHeight) << c.ports;
        EXPECT_EQ(frames[0]->GetWidth(), 30);
    }
}

// Gathering the layers in use enters a cameleon once, however many of its
// instances a page holds, and still sees the layers inside it.
TEST(CameleonInst, LayersInUseEnterTheCameleonOnce)
{
    CameleonWithPorts c({{0, 0}});
    auto* inside = new d2aRect(0, 0, 30, 10);
    inside->SetLayer(7);
    c.diagram->GetDrawing()->Append(inside);
    d2aSmrtPtr<d2aDrawing> page = new d2aDrawing;
    for (int i = 0; i < 3; ++i)
        page->Append(new d2aCameleonInst(40 * i, 0, c.diagram));
    // Counts how often the walk begins at the watched object and then hands the event on to the
    // base class, so that the layers are still gathered as usual.
    struct Counting : d2aWalker_SetAvailable {
        using d2aWalker_SetAvailable::d2aWalker_SetAvailable;
        bool WalkTask(wxObject* parent, wxObject* object, int event) override
        {
            if (object == watched && event == d2aWalkEvent_CanvasObjectBegin)
                ++begun;
            return d2aWalker_SetAvailable::WalkTask(parent, object, event);
        }
        const wxObject* watched = nullptr;
        int begun = 0;
    };
    d2aLayers* layers = page->GetLayerSetup();
    Counting walker(layers);
    // Has to be set before Start(), as a null pointer would match none of the objects and leave
    // the count at 0.
    walker.watched = inside;
    walker.Start(page->GetRootObject());
    // Three instances show the same diagram, so a walk that entered it through each of them would
    // count 3.
    EXPECT_EQ(walker.begun, 1);
    EXPECT_TRUE(layers->GetLayerInfo(7)->GetAvailable());
}

// An origin marker in a diagram is drawn where the diagram is shown
// itself, not where an instance shows it; afterwards markers show again.
TEST(CameleonInst, TheOriginMarkerOfItsDiagramStaysHidden)
{
    CameleonWithPorts c({});
    auto* origin = new d2aOrigin();
    c.diagram->GetDrawing()->Append(origin);
    d2aSmrtPtr<d2aCameleonInst> instance = new d2aCameleonInst(0, 0, c.diagram);
    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    // Render through the instance first: had the hiding outlasted this call, the direct drawing
    // below would note no line either.
    instance->DoRender(ic, 0);
    EXPECT_TRUE(drawer->Noted("line").empty());
    c.diagram->GetDrawing()->GetRootObject()->Render(ic, 1);
    EXPECT_FALSE(drawer->Noted("line").empty());
}

TEST(CameleonInst, PinsNamedLikeThePortsFollowMovedRemovedAndNewPorts)
{
    CameleonWithPorts c({{0, 0}, {0, 3}, {30, 0}});
    d2aSmrtPtr<d2aCameleonInst> instance = new d2aCameleonInst(100, 50, c.diagram);
    std::vector<d2aParPin*> pins = PinsOf(*instance);
    ASSERT_EQ(pins.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pins[i]->GetName(), c.ports[i]->GetName());
        EXPECT_EQ(pins[i]->GetPort(), c.ports[i]);
        // The instance stands at 100, 50, yet its pins have the same positions as the ports,
        // because they are relative to the instance.
        EXPECT_EQ(pins[i]->GetPosition(), c.ports[i]->GetPosition());
    }
    // A wire end outside, joined to the pin of the port that goes.
    d2aSmrtPtr<d2aPin> outside = new d2aPin(nullptr, "w", d2aPinClass::Standard, 0, 0);
    pins[1]->ConnectTo(outside.Get());
    c.ports[0]->SetPosXY(2, 1);
    c.diagram->GetDrawing()->GetRootObject()->ReleaseChild(c.ports[1], false, false, true);
    auto* added = new d2aPort(nullptr, 30, 3, "p4", d2aPinClass::Standard, d2aPinClass::Standard);
    c.diagram->GetDrawing()->Append(added);
    // The three changes to the diagram, a port moved, one released and one added, are made first
    // and reach the pins in this single call.
    instance->UpdatePins(c.diagram->GetDrawing(), c.diagram->GetOrigin(), false);
    EXPECT_EQ(pins[0]->GetPosition(), wxPoint2DDouble(2, 1));
    EXPECT_TRUE(pins[1]->GetRelease());
    // Both ends must let go. A joint left on the outer pin would lead to a pin that is no longer
    // in use.
    EXPECT_EQ(pins[1]->GetConnectedPinsNr(), 0);
    EXPECT_EQ(outside->GetConnectedPinsNr(), 0);
    pins = PinsOf(*instance);
    // Released p2 is skipped, so p1, p3 and p4 remain, and the pin for the new port comes last.
    ASSERT_EQ(pins.size(), 3u);
    EXPECT_EQ(pins[2]->GetPort(), added);
    EXPECT_EQ(pins[2]->GetName(), "p4");
    EXPECT_EQ(pins[2]->GetPosition(), wxPoint2DDouble(30, 3));
}

TEST(CameleonInst, APortMovedInTheDiagramIsFollowedInTheNextUpdatePass)
{
    CameleonWithPorts c({{0, 0}});
    d2aSmrtPtr<d2aDrawing> page = new d2aDrawing;
    auto* instance = new d2aCameleonInst(0, 0, c.diagram);
    page->Append(instance);
    // Both drawings are brought up to date first, so that the stamp taken below changes through
    // the move of the port alone.
    page->UpdatePendingObjects();
    c.diagram->GetDrawing()->UpdatePendingObjects();
    const std::uint64_t before = c.cameleon->GetLastModification();
    c.ports[0]->SetPosXY(7, 2);
    c.diagram->GetDrawing()->UpdatePendingObjects();
    EXPECT_GT(c.cameleon->GetLastModification(), before);
    // The diagram has been updated but the page has not, so the instance is still behind its
    // cameleon. This gap is what tells it that its pins are out of date.
    EXPECT_LT(instance->GetLastUpdate(), c.cameleon->GetLastModification());
    // Nothing on the page itself has changed, so its root is marked by hand to have the pass go
    // through it.
    page->GetRootObject()->SetPending(true);
    page->UpdatePendingObjects();
    EXPECT_EQ(PinsOf(*instance)[0]->GetPosition(), wxPoint2DDouble(7, 2));
    // Equal stamps mean that the instance has caught up.
    EXPECT_EQ(instance->GetLastUpdate(), c.cameleon->GetLastModification());
}

TEST(CameleonInst, CopiesWithMembersGetTheirOwnCameleonOthersShareIt)
{
    CameleonWithPorts c({{0, 0}, {0, 3}});
    d2aSmrtPtr<d2aCameleonInst> instance = new d2aCameleonInst(0, 0, c.diagram);
    d2aSmrtPtr<d2aCameleonInst> shared = static_cast<d2aCameleonInst*>(instance->Clone(0));
    EXPECT_EQ(shared->GetCameleon(), c.cameleon.Get());
    EXPECT_EQ(shared->GetAppearance(), c.diagram);
    // The map is handed to the deep copy, whose pins must end up with the ports of the copied
    // diagram and not with those of the source.
    d2aRefMap refs;
    d2aSmrtPtr<d2aCameleonInst> deep = static_cast<d2aCameleonInst*>(instance->Clone(clone_deep, &refs));
    ASSERT_TRUE(deep->GetCameleon());
    EXPECT_NE(deep->GetCameleon(), c.cameleon.Get());
    d2aDiagram* copied = deep->GetCameleon()->GetDiagram();
    ASSERT_TRUE(copied);
    EXPECT_EQ(deep->GetAppearance(), copied);
    const std::vector<d2aParPin*> pins = PinsOf(*deep);
    ASSERT_EQ(pins.size(), 2u);
    const std::vector<d2aPort*> copiedPorts = ChildrenOf<d2aPort>(copied->GetDrawing());
    // The pins of the copy lead to the copied ports, in the same order.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(pins[i]->GetPort(), copiedPorts[i]) << i;
    // Editing the copy leaves the source alone.
    copiedPorts[0]->SetPosXY(9, 9);
    EXPECT_EQ(c.ports[0]->GetPosition(), wxPoint2DDouble(0, 0));
}

TEST(CameleonInst, ACameleonWrittenInsideOneInstanceIsSharedByAllAfterReading)
{
    CameleonWithPorts c({{0, 0}, {0, 3}});
    d2aSmrtPtr<d2aCanvasObject> page = new d2aCanvasObject;
    page->Append(new d2aCameleonInst(0, 0, c.diagram));
    page->Append(new d2aCameleonInst(50, 0, c.diagram));
    const std::string text = SaveText(*page);
    // The first and the last place of the tag are the same, so the cameleon is written inside one
    // instance, and the other has to refer to it.
    EXPECT_EQ(text.find("<cameleon>"), text.rfind("<cameleon>")) << text;
    // The error list is global and may hold entries from earlier tests, so it is emptied before
    // the reading that is judged by it.
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(text);
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
    ASSERT_EQ(read->GetChildObjectsCount(), 2u);
    auto* first = wxDynamicCast(read->GetChildObjectList()->front().Get(), d2aCameleonInst);
    auto* second = wxDynamicCast(read->GetChildObjectList()->back().Get(), d2aCameleonInst);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->GetCameleon());
    EXPECT_EQ(first->GetCameleon(), second->GetCameleon());
    EXPECT_EQ(first->GetCameleon()->GetName(), "pump");
    // The diagram was given no name in this test, and its appearance goes by the class name.
    EXPECT_EQ(first->GetAppearanceName(), "d2aDiagram");
    d2aDiagram* diagram = first->GetCameleon()->GetDiagram();
    ASSERT_TRUE(diagram);
    EXPECT_EQ(first->GetAppearance(), diagram);
    EXPECT_EQ(diagram->GetCameleon(), first->GetCameleon());
    // Ports keep their names through the file, and the pins their ports.
    const std::vector<d2aPort*> ports = ChildrenOf<d2aPort>(diagram->GetDrawing());
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[1]->GetName(), "p2");
    const std::vector<d2aParPin*> pins = PinsOf(*second);
    ASSERT_EQ(pins.size(), 2u);
    // Checked on the second instance, which did not contain the cameleon in the text and must find
    // it through the reference.
    EXPECT_EQ(pins[1]->GetPort(), ports[1]);
}

TEST(Cameleon, ReadWhileARootIsSetItBecomesAChildOfTheRootOnce)
{
    const CameleonGlobals restore;
    CameleonWithPorts c({{0, 0}});
    const std::string text = SaveText(*c.cameleon);
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    // From here on a cameleon that is read is put under this root, where FindCameleon then finds
    // it by name.
    d2aCameleon::SetCameleonRoot(root.Get());
    d2aSmrtPtr<d2aCameleon> read = LoadText<d2aCameleon>(text);
    // One child, so reading did not add the cameleon a second time.
    ASSERT_EQ(root->GetChildObjectsCount(), 1u);
    EXPECT_EQ(root->GetChildObjectList()->front().Get(), read.Get());
    EXPECT_EQ(d2aCameleon::FindCameleon("pump"), read.Get());
    EXPECT_EQ(d2aCameleon::FindCameleon("none"), nullptr);
    ASSERT_TRUE(read->GetDiagram());
    EXPECT_EQ(read->GetDiagram()->GetCameleon(), read.Get());
    root = nullptr;
    // The class-wide root does not keep the object alive: once the test drops its pointer the root
    // is destroyed, and the getter gives null instead of a dangling pointer.
    EXPECT_EQ(d2aCameleon::GetCameleonRoot(), nullptr);
}

TEST(CameleonInst, AnInstanceInsideItsOwnCameleonIsWalkedUpdatedAndCopiedOnce)
{
    // A hostile file can make a diagram show itself; nothing may run away.
    CameleonWithPorts c({{0, 0}});
    auto* self = new d2aCameleonInst(5, 5, c.diagram);
    c.diagram->GetDrawing()->Append(self);
    d2aSmrtPtr<d2aCameleonInst> outer = new d2aCameleonInst(0, 0, c.diagram);
    // Updating, walking and saving each go from the instance into the diagram and meet the
    // instance again. Each of them has to notice this and stop, or the test would never end.
    outer->Update(d2aCanvasObject::UpdateAll);
    EXPECT_TRUE(outer->GetBbox().GetValid());
    d2aWalker_SetCheck clear(false);
    clear.Start(outer.Get());
    EXPECT_FALSE(SaveText(*outer).empty());
    // Takes the instance out again, so that the cameleon no longer contains itself when the
    // pointers of the test go.
    c.diagram->GetDrawing()->GetRootObject()->ReleaseChild(self, false, false, true);
}

TEST(CameleonInst, TheInstanceFinderSeesInstancesInGroupsAndInsideOtherCameleons)
{
    CameleonWithPorts pump({{0, 0}}, "pump"), valve({{0, 0}}, "valve"), unused({{0, 0}}, "unused");
    // The valve is used only inside the pump's diagram.
    pump.diagram->GetDrawing()->Append(new d2aCameleonInst(5, 5, valve.diagram));
    d2aSmrtPtr<d2aCanvasObject> tree = new d2aCanvasObject;
    auto* group = new d2aCanvasObject;
    group->Append(new d2aCameleonInst(0, 0, pump.diagram));
    tree->Append(group);
    // The way to the valve leads from the tree through the group to the pump's instance and from
    // there into the pump's diagram, so the finder has to enter cameleons as well as groups.
    d2aWalker_FindCameleonInst find(valve.cameleon.Get());
    EXPECT_TRUE(find.Start(tree.Get()));
    // Uses() is asked after Start(). The pump counts as using the valve because its diagram holds
    // an instance of it.
    EXPECT_TRUE(find.Uses(pump.cameleon.Get()));
    EXPECT_FALSE(find.Uses(unused.cameleon.Get()));
    d2aWalker_FindCameleonInst none(unused.cameleon.Get());
    EXPECT_FALSE(none.Start(tree.Get()));
    // A null start is allowed and finds nothing.
    EXPECT_FALSE(none.Start(nullptr));
}

TEST(VisibleParameter, ShowsNameAndValueOfItsParentsParameter)
{
    // Flagged as an instance parameter, gain is handed on to each instance, while note, with 0 for
    // its flags, stays with the cameleon.
    d2aSmrtPtr<d2aPropertyId> gain = new d2aPropertyIdInt32("gain", d2aHasParameters::InstanceParameter);
    d2aSmrtPtr<d2aPropertyId> note = new d2aPropertyIdInt32("note", 0);
    CameleonWithPorts c({{0, 0}});
    c.cameleon->SetParameter(gain.Get(), new d2aInt32Property(gain.Get(), 5));
    c.cameleon->SetParameter(note.Get(), new d2aInt32Property(note.Get(), 7));
    d2aSymbol* symbol = c.cameleon->GetSymbol(true);
    auto* shown = new d2aVisibleParameter;
    shown->SetParameterId(gain.Get());
    symbol->GetDrawing()->Append(shown);
    d2aSmrtPtr<d2aCameleonInst> instance = new d2aCameleonInst(0, 0, symbol);
    ASSERT_TRUE(instance->GetParameter(gain.Get()));
    EXPECT_EQ(instance->GetParameter(note.Get()), nullptr);
    // The instance has a property object of its own, so a value changed there leaves the
    // cameleon's value alone.
    EXPECT_NE(instance->GetParameter(gain.Get()), c.cameleon->GetParameter(gain.Get()));
    // The text in the symbol is not shown itself. The instance gets its own copy as a child, and
    // the copy reads the parameter of that parent.
    d2aVisibleParameter* copy = nullptr;
    for (const d2aCanvasObjectPtr& child : *instance->GetChildObjectList())
        if (auto* text = wxDynamicCast(child.Get(), d2aVisibleParameter))
            copy = text;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetParent(), instance.Get());
    copy->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(copy->GetText(), "gain = 5");
    // The editable part starts behind the 7 characters of "gain = ". Without the name it starts at
    // 0.
    EXPECT_EQ(copy->GetFirstEditable(), 7);
    copy->SetShowName(false);
    // The text is built anew in Update(), so it has to follow the change of the switch before the
    // text is read.
    copy->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(copy->GetText(), "5");
    EXPECT_EQ(copy->GetFirstEditable(), 0);
    // Read without "showname": no name, though a new one shows it.
    std::string text = SaveText(*copy);
    const std::string::size_type at = text.find(" showname=\"false\"");
    ASSERT_NE(at, std::string::npos) << text;
    // Removes exactly the 17 characters found above, the leading space included, so the rest of
    // the text stays well formed.
    text.erase(at, 17);
    copy->SetShowName(true);
    d2aSmrtPtr<d2aVisibleParameter> read = LoadText<d2aVisibleParameter>(text);
    EXPECT_FALSE(read->GetShowName());
    // A new object shows the name, so the false read above comes from the missing attribute and
    // not from the constructor.
    EXPECT_TRUE(d2aSmrtPtr<d2aVisibleParameter>(new d2aVisibleParameter)->GetShowName());
}

TEST(CameleonSymbolicRef, AnAppearanceNameWithoutAppearanceIsReported)
{
    CameleonWithPorts c({{0, 0}});
    c.diagram->SetName("inside");
    d2aSmrtPtr<d2aCameleonSymbolicRef> ref = new d2aCameleonSymbolicRef(0, 0, c.diagram);
    EXPECT_EQ(ref->GetCameleon(), c.cameleon.Get());
    d2aSmrtPtr<d2aCanvasObject> page = new d2aCanvasObject;
    // Placed before the reference, the instance is saved first and can carry the cameleon to which
    // the reference then points.
    page->Append(new d2aCameleonInst(0, 0, c.diagram));
    page->Append(ref.Get());
    std::string text = SaveText(*page);
    const std::string::size_type at = text.find("appearanceName=\"inside\"");
    ASSERT_NE(at, std::string::npos) << text;
    // The 23 characters replaced are the whole attribute. The new name belongs to no appearance in
    // the file.
    text.replace(at, 23, "appearanceName=\"gone\"");
    TheGeneralGlobal->ClearErrors();
    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(text);
    auto* readRef = wxDynamicCast(read->GetChildObjectList()->back().Get(), d2aCameleonSymbolicRef);
    ASSERT_TRUE(readRef);
    // The missing appearance costs the reference just that: its cameleon is still found.
    ASSERT_TRUE(readRef->GetCameleon());
    bool reported = false;
    for (const auto& error : d2aGeneralGlobal::GetErrors())
        reported |= error.GetRawMessage() == "Appearance with name: gone not found in d2aCameleonSymbolicRef";
    EXPECT_TRUE(reported);
    // The error was provoked on purpose, so it is cleared again before other tests look at the
    // global list.
    TheGeneralGlobal->ClearErrors();
}

// A reference made from a cameleon alone keeps it through saving and
// reading: the cameleon is written inside it, or named by its id when
// another object wrote it first.
TEST(CameleonSymbolicRef, OneMadeFromACameleonAloneKeepsItThroughAFile)
{
    for (const bool writtenBefore : {false, true}) {
        SCOPED_TRACE(writtenBefore ? "written by an instance before" : "written by the reference");
        CameleonWithPorts c({{0, 0}}, "Kessel");
        d2aSmrtPtr<d2aCanvasObject> page = new d2aCanvasObject;
        if (writtenBefore)
            page->Append(new d2aCameleonInst(0, 0, c.diagram));
        // Made from the cameleon and not from an appearance, unlike the reference in the test
        // above.
        page->Append(new d2aCameleonSymbolicRef(0, 0, c.cameleon.Get()));
        TheGeneralGlobal->ClearErrors();
        d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(SaveText(*page));
        EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());
        auto* readRef = wxDynamicCast(read->GetChildObjectList()->back().Get(), d2aCameleonSymbolicRef);
        ASSERT_TRUE(readRef);
        d2aCameleon* cameleon = readRef->GetCameleon();
        ASSERT_TRUE(cameleon);
        EXPECT_EQ(cameleon->GetName(), "Kessel");
        // With no appearance to go into, PushInto leads to the root of the cameleon's own drawing.
        EXPECT_EQ(readRef->PushInto(read.Get()), cameleon->GetDrawing()->GetRootObject());
        if (writtenBefore) {
            auto* instance = wxDynamicCast(read->GetChildObjectList()->front().Get(), d2aCameleonInst);
            ASSERT_TRUE(instance);
            // The id must lead to the cameleon already read with the instance, not to a second one
            // with the same name.
            EXPECT_EQ(instance->GetCameleon(), cameleon);
        }
        TheGeneralGlobal->ClearErrors();
    }
}
