// Placing pasted or dropped elements into a program drawing: the clones
// follow the mouse, a click drops them as one step owned by the drawing's
// controller, and undo waits until they are down.
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "NumberedIds.h"
#include "ProgramCanvas.h"
#include "TestSupport.h"
#include "editing/ZoMasterTools/ZoWireTool.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aCanvasProperties.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/general/d2aRefMap.h>

#include <derav2a/canvas/src/sttool/d2aZoomTool.h>

#include <wx/image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace
{

class ZoDragMultiNewToolTest : public editingtest::ProgramCanvas
{
protected:
    // The tool as the paste command makes it: one group for the paste.
    ZoDragMultiNewTool* Push(const d2aCanvasObjectList& templates, bool centre = false)
    {
        auto* tool = new ZoDragMultiNewTool(Contr(), templates, &Rgl());
        tool->SetCentreOnMouse(centre);
        tool->SetConnectAfterDrop(false);
        tool->SetOneShot();
        Contr()->PushTool(tool);
        tool->OpenCommandGroupNamed("paste objects and merge IOs");
        return tool;
    }

    void Wire(const d2aPin* from, const d2aPin* to)
    {
        auto* wireTool = new ZoWireTool(Contr());
        wireTool->SetOneShot();
        Contr()->PushTool(wireTool);
        Kit().Move(from->GetAbsXY().m_x, from->GetAbsXY().m_y);
        Kit().Click(from->GetAbsXY().m_x, from->GetAbsXY().m_y);
        Kit().Move(to->GetAbsXY().m_x, to->GetAbsXY().m_y);
        Kit().Click(to->GetAbsXY().m_x, to->GetAbsXY().m_y);
    }

    // Two comparison blocks and an output wired in a row at the three
    // places.
    void PlaceWiredRow(const wxPoint& first, const wxPoint& second, const wxPoint& output)
    {
        r700FunkVergleich* a = PlaceComparison(first.x, first.y);
        r700FunkVergleich* b = PlaceComparison(second.x, second.y);
        r700ZocoAusgang* out = PlaceOutput(2, output.x, output.y);
        Wire(OutputPin(*a), b->GetFipDatas().front().m_Pin);
        Wire(OutputPin(*b), InputPin(*out));
    }

    // Deep copies of everything drawn, referring to each other, as a paste
    // brings them.
    d2aCanvasObjectList CopiesOfDrawn()
    {
        d2aCanvasObjectList templates;
        d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap;
        for (const d2aCanvasObjectPtr& object : *Root()->GetChildObjectList())
            if (!object->GetRelease() && !object->GetToolOwned())
                templates.push_back(wxDynamicCast(object->Clone(clone_deep, refs.Get()), d2aCanvasObject));
        refs->LinkReferences(true);
        return templates;
    }

    // The controller's file with its object ids numbered by their first
    // appearance: the counter they come from runs on from test to test,
    // while which object refers to which stays in the file.
    std::string File() const
    {
        std::ostringstream stream;
        d2aIOHandlerPelkoOut out;
        EXPECT_TRUE(out.SaveController(stream, &Rgl()));
        const std::string text = stream.str();
        static const std::regex id(R"re(((id|resolveid|drawing|rootobject|srcprocid|srcaddr)=")([0-9]+)")re");
        return pelkotest::NumberedIds(text, id);
    }

    wxImage Shown()
    {
        Kit().Idle();
        return static_cast<d2aMemDcDrawer*>(Kit().Part()->GetDrawer2D())->GetBuffer().ConvertToImage();
    }
    // The pixels inside the box that differ between the two images.
    int Changed(const wxImage& a, const wxImage& b, const d2aBoundingBox& box)
    {
        const wxPoint p = Kit().Part()->WorldToDevice(box.GetMinX(), box.GetMinY());
        const wxPoint q = Kit().Part()->WorldToDevice(box.GetMaxX(), box.GetMaxY());
        int changed = 0;
        for (int y = std::max(0, std::min(p.y, q.y)); y <= std::min(a.GetHeight() - 1, std::max(p.y, q.y));
             ++y)
            for (int x = std::max(0, std::min(p.x, q.x)); x <= std::min(a.GetWidth() - 1, std::max(p.x, q.x));
                 ++x)
                changed += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                           a.GetBlue(x, y) != b.GetBlue(x, y);
        return changed;
    }
};

} // namespace

TEST_F(ZoDragMultiNewToolTest, ATemplateLandsByTheMousePointAsOneUndoStep)
{
    // Something done before, which undo must not reach while placing.
    d2aCanvasObjectList before;
    before.push_back(new r700ZocoAusgang(true));
    Processor()->Submit(new d2aCommand_AddObjects(Root(), before), true);
    const std::size_t steps = Steps();
    d2aSmrtPtr<r700FunkVergleich> block = Comparison(1000, 600);
    d2aCanvasObjectList templates;
    templates.push_back(block.Get());
    ZoDragMultiNewTool* tool = Push(templates);
    EXPECT_EQ(block->GetRegler(), &Rgl());

    Kit().Move(4000, 2000);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_FALSE(Processor()->CanUndo());
    Kit().Move(6000, 3000);
    Kit().Click(6000, 3000);

    const std::vector<r700FunkVergleich*> placed = Live<r700FunkVergleich>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NE(placed.front(), block.Get());
    EXPECT_DOUBLE_EQ(placed.front()->GetPosition().m_x, 1000 + 6000);
    EXPECT_DOUBLE_EQ(placed.front()->GetPosition().m_y, 600 + 3000);
    EXPECT_EQ(placed.front()->GetRegler(), &Rgl());
    EXPECT_TRUE(placed.front()->GetSelected());
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Processor()->GetRootGroup()->GetCommands().back()->IsCommandGroup()->GetGroupName(),
              "paste objects and merge IOs");
    EXPECT_TRUE(Processor()->CanUndo());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Live<r700FunkVergleich>().empty());
}

TEST_F(ZoDragMultiNewToolTest, AWireAmongTheTemplatesJoinsTheClones)
{
    d2aSmrtPtr<d2aCanvasObject> source = PlaceComparison(0, 0);
    r700ZocoAusgang* target = PlaceOutput(2, 8000, 0);
    const wxPoint2DDouble from = OutputPin(*static_cast<r700ZocoModul*>(source.Get()))->GetAbsXY();
    const wxPoint2DDouble to = InputPin(*target)->GetAbsXY();
    auto* wireTool = new ZoWireTool(Contr());
    wireTool->SetOneShot();
    Contr()->PushTool(wireTool);
    Kit().Move(from.m_x, from.m_y);
    Kit().Click(from.m_x, from.m_y);
    Kit().Move(to.m_x, to.m_y);
    Kit().Click(to.m_x, to.m_y);
    ASSERT_EQ(Wires().size(), 1u);
    d2aSmrtPtr<d2aWirePolylineL> wire = Wires().front();
    ASSERT_TRUE(InputPin(*target)->IsConnectedTo(wire->FindEndPin()));
    // The templates as a copy holds them: a clone of the three.
    d2aCanvasObjectList templates;
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap;
    for (d2aCanvasObject* object :
         {source.Get(), static_cast<d2aCanvasObject*>(target), static_cast<d2aCanvasObject*>(wire.Get())})
        templates.push_back(wxDynamicCast(object->Clone(clone_deep, refs.Get()), d2aCanvasObject));
    refs->LinkReferences(true);

    Push(templates);
    Kit().Move(0, 6000);
    Kit().Click(0, 6000);
    const std::vector<d2aWirePolylineL*> wires = Wires();
    ASSERT_EQ(wires.size(), 2u);
    d2aWirePolylineL* placedWire = wires.back();
    const std::vector<r700FunkVergleich*> blocks = Live<r700FunkVergleich>();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(OutputPin(*blocks.back())->IsConnectedTo(placedWire->FindBeginPin()));
    EXPECT_FALSE(OutputPin(*blocks.front())->IsConnectedTo(placedWire->FindBeginPin()));
}

TEST_F(ZoDragMultiNewToolTest, CentredOnTheMouse)
{
    d2aSmrtPtr<r700FunkVergleich> block = Comparison(1000, 600);
    const d2aBoundingBox box = block->GetBbox();
    d2aCanvasObjectList templates;
    templates.push_back(block.Get());
    Push(templates, true);
    Kit().Move(6000, 3000);
    Kit().Click(6000, 3000);
    ASSERT_EQ(Live<r700FunkVergleich>().size(), 1u);
    const d2aBoundingBox placed = Live<r700FunkVergleich>().front()->GetBbox();
    EXPECT_NEAR(placed.GetMinX() + placed.GetWidth() / 2, 6000, 1e-6);
    EXPECT_NEAR(placed.GetMinY() + placed.GetHeight() / 2, 3000, 1e-6);
    EXPECT_NEAR(placed.GetWidth(), box.GetWidth(), 1e-6);
}

TEST_F(ZoDragMultiNewToolTest, AnotherToolDropsTheClonesAZoomKeepsThem)
{
    d2aCanvasObjectList templates;
    templates.push_back(Comparison(0, 0).Get());
    ZoDragMultiNewTool* tool = Push(templates);
    Kit().Move(2000, 2000);
    ASSERT_TRUE(tool->GetBusy());
    d2aSmrtPtr<d2aZoomTool> zoom = new d2aZoomTool(Contr());
    Contr()->PushTool(zoom.Get());
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_TRUE(tool->GetHalted());
    EXPECT_TRUE(Live<r700FunkVergleich>().empty());
    d2aSmrtPtr<d2aBaseTool> popped;
    Contr()->PopTool(popped, true);

    d2aSmrtPtr<ZoDragMultiNewTool> keep(tool);
    auto* other = new ZoDragMultiNewTool(Contr(), d2aCanvasObjectList(), nullptr);
    Contr()->PushTool(other);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(Live<r700FunkVergleich>().size(), 1u);
}

// A paste of two wired blocks and an output dropped, undone and redone:
// the file after the drop is the one kept in the tests' data (object ids
// numbered), undo gives back the file before the drop and redo the one
// after it.
TEST_F(ZoDragMultiNewToolTest, ADroppedPasteOfWiredBlocksSavesAsKeptAndUndoesExactly)
{
    PlaceWiredRow({0, 0}, {9000, 0}, {18000, 0});
    ASSERT_EQ(Wires().size(), 2u);
    const d2aCanvasObjectList templates = CopiesOfDrawn();
    Kit().Idle();
    const std::string before = File();

    Push(templates);
    Kit().Move(0, 6000);
    Kit().Click(0, 6000);
    ASSERT_EQ(Live<r700FunkVergleich>().size(), 4u);
    Kit().Idle();
    const std::string after = File();
    std::ifstream kept(pelkotest::DataDir() + "/editing/drop-paste.xml", std::ios::binary);
    std::ostringstream keptText;
    keptText << kept.rdbuf();
    EXPECT_TRUE(after == keptText.str());
    // The program writes a drawing after the idle pass that lets go of
    // what undo took out.
    ASSERT_TRUE(Processor()->Undo());
    Kit().Idle();
    EXPECT_TRUE(File() == before);
    // Redo brings the objects back as they were dropped, only not selected.
    ASSERT_TRUE(Processor()->Redo());
    Kit().Idle();
    EXPECT_TRUE(File() == std::regex_replace(after, std::regex(" selected "), " "));
}

namespace
{

// What the update pass leaves on each object of the drawing: its class, its
// box, every flag and its properties by name, with the old area a property
// may keep. Numbers are written exactly.
std::string BoxesAndFlags(d2aCanvasObject* root)
{
    std::ostringstream out;
    std::function<void(d2aCanvasObject*, int)> visit = [&](d2aCanvasObject* object, int depth) {
        char line[256];
        const d2aBoundingBox& box = object->GetBbox();
        std::snprintf(line, sizeof line, "%*s%s valid=%d box=%a %a %a %a extend=%a/%u flags=%016llx",
                      depth * 2, "", wxString(object->GetClassInfo()->GetClassName()).utf8_str().data(),
                      box.GetValid(), box.GetMinX(), box.GetMinY(), box.GetMaxX(), box.GetMaxY(),
                      static_cast<double>(object->GetWorldExtend()), unsigned(object->GetPixelExtend()),
                      static_cast<unsigned long long>(object->GetFlags().GetBits()));
        out << line;
        for (const d2aNamedPropertyPtr& property : object->GetPropertyList()) {
            out << ' ' << property->GetName().utf8_str().data();
            if (property->GetId() == d2aCanvasObject::PropIdBoundingBox)
                if (const auto* kept = dynamic_cast<const d2aBoudingBoxProperty*>(property.Get())) {
                    const d2aBoundingBox& old = kept->GetValue();
                    std::snprintf(line, sizeof line, "=%a %a %a %a", old.GetMinX(), old.GetMinY(),
                                  old.GetMaxX(), old.GetMaxY());
                    out << line;
                }
        }
        out << '\n';
        if (object->HasChildren())
            for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
                if (child)
                    visit(child.Get(), depth + 1);
    };
    visit(root, 0);
    return out.str();
}

// A golden file of the tests' data, or written instead of compared when
// PELKO_WRITE_IMAGES is set.
void ExpectAsKept(const std::string& name, const std::string& text)
{
    const std::string file = pelkotest::DataDir() + "/editing/" + name;
    if (std::getenv("PELKO_WRITE_IMAGES")) {
        std::ofstream(file, std::ios::binary) << text;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_TRUE(kept.str() == text) << file;
}

void ExpectAsKept(const std::string& name, const wxImage& shown)
{
    ASSERT_TRUE(shown.IsOk());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxString file = pelkotest::DataDir() + "/editing/" + name;
    if (std::getenv("PELKO_WRITE_IMAGES")) {
        ASSERT_TRUE(shown.SaveFile(file, wxBITMAP_TYPE_PNG));
        return;
    }
    wxImage kept;
    ASSERT_TRUE(kept.LoadFile(file, wxBITMAP_TYPE_PNG)) << file;
    ASSERT_EQ(kept.GetSize(), shown.GetSize());
    int differ = 0;
    for (int y = 0; y < kept.GetHeight(); ++y)
        for (int x = 0; x < kept.GetWidth(); ++x)
            differ += std::memcmp(kept.GetData() + (size_t(y) * kept.GetWidth() + x) * 3,
                                  shown.GetData() + (size_t(y) * shown.GetWidth() + x) * 3, 3) != 0;
    EXPECT_EQ(differ, 0) << "pixels that differ from " << name;
}

} // namespace

// A paste of wired blocks followed across the view and dropped partly over
// what is drawn: the view after the idle pass that follows, pixel for
// pixel, and what that pass leaves on every object, as kept in the tests'
// data (tests/data/editing/drop-paste-shown.png and -boxes.txt). A second
// idle pass changes neither.
TEST_F(ZoDragMultiNewToolTest, ADroppedPasteIsDrawnAndBoxedAsKept)
{
    PlaceWiredRow({0, 0}, {6000, 1000}, {9000, 5000});
    ASSERT_EQ(Wires().size(), 2u);
    const d2aCanvasObjectList templates = CopiesOfDrawn();
    Kit().Idle();

    Push(templates);
    Kit().Move(4000, 5000);
    Kit().Idle();
    Kit().Move(2000, 3000);
    Kit().Click(2000, 3000);
    ASSERT_EQ(Live<r700FunkVergleich>().size(), 4u);
    const wxImage shown = Shown();
    ExpectAsKept("drop-paste-shown.png", shown);
    const std::string boxes = BoxesAndFlags(Root());
    ExpectAsKept("drop-paste-boxes.txt", boxes);
    ExpectAsKept("drop-paste-shown.png", Shown());
    EXPECT_TRUE(BoxesAndFlags(Root()) == boxes);
    // Undone and redone, the paste lies where it was dropped, not where the
    // following started.
    const std::string after = File();
    ASSERT_TRUE(Processor()->Undo());
    Kit().Idle();
    ASSERT_TRUE(Processor()->Redo());
    Kit().Idle();
    EXPECT_TRUE(File() == std::regex_replace(after, std::regex(" selected "), " "));
}

// While the paste follows the mouse it is drawn where it would land, as the
// tool's own objects only; released past the edge of the view it is taken
// back: nothing stays drawn, in the drawing or in its history.
TEST_F(ZoDragMultiNewToolTest, AFollowingPasteIsDrawnAndAReleasePastTheEdgeLeavesNothing)
{
    d2aSmrtPtr<r700FunkVergleich> block = Comparison(1000, 600);
    d2aCanvasObjectList templates;
    templates.push_back(block.Get());
    const wxImage empty = Shown();
    const std::string before = File();
    const std::size_t steps = Steps();

    Push(templates);
    Kit().Move(2000, 2000);
    const wxImage following = Shown();
    std::vector<d2aCanvasObject*> shown;
    for (const d2aCanvasObjectPtr& child : *Root()->GetChildObjectList())
        if (!child->GetRelease())
            shown.push_back(child.Get());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front()->GetToolOwned());
    EXPECT_TRUE(shown.front()->GetVisible());
    EXPECT_EQ(shown.front()->GetPosition(), wxPoint2DDouble(3000, 2600));
    const d2aBoundingBox box = shown.front()->GetBbox();
    EXPECT_GT(Changed(empty, following, box), 100);
    EXPECT_TRUE(Live<r700FunkVergleich>().empty());

    const double outside = Kit().Part()->GetDrawer2D()->GetVisibleMaxX() + 20 * UnitsPerPixel;
    Kit().Move(outside, 2000);
    Kit().Click(outside, 2000);
    EXPECT_EQ(Changed(empty, Shown(), box), 0);
    EXPECT_TRUE(Live<r700FunkVergleich>().empty());
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(File() == before);
}
