// The group A-B operations: what each does to the objects of the group-A
// layers, the options taken from the habitat, the report file, the refused
// target layer, and undo that stops at them.
#include "CommandTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/src/drawing/d2aGroupABCommand.h>

#include <gtest/gtest.h>

#include <wx/filename.h>

using GroupAB = d2aCommand_GroupAB;

namespace
{

d2aVertexList* GroupSquare(double size)
{
    auto* list = new d2aVertexList();
    list->AddPoint(0, 0);
    list->AddPoint(size, 0);
    list->AddPoint(size, size);
    list->AddPoint(0, size);
    return list;
}

// A big and a small polygon on layer 1 and a box on layer 2; group A is
// layer 1 and the habitat's target layer 5.
class GroupABTest : public canvastest::CommandFixture
{
protected:
    GroupABTest()
    {
        Fill();
        Habitat().SetTarget(5);
        Habitat().GetGroupALayers() = {1};
        Habitat().SetSmallSize(d2aUnitValue(2));
        Habitat().SetPointDistance(d2aUnitValue(2.5));
    }
    ~GroupABTest() override { Habitat().GetGroupALayers().clear(); }

    d2aHabitat& Habitat() const { return *Drawing()->GetHabitat(); }
    void Fill()
    {
        m_big = new d2aPolygonL(GroupSquare(10));
        m_big->SetLayer(1);
        m_small = new d2aPolygonL(GroupSquare(1));
        m_small->SetLayer(1);
        Drawing()->Append(m_big);
        Drawing()->Append(m_small);
        Add("box")->SetLayer(2);
    }
    // The operations cannot be undone: a new start takes new objects.
    void Refill()
    {
        Parent()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        Fill();
    }
    bool Run(std::int32_t operation, GroupAB::Args args = {})
    {
        args.operation = operation;
        return Processor()->Submit(new GroupAB(Parent(), args));
    }
    // Per live child its layer, in list order.
    std::string Layers() const
    {
        std::string text;
        for (const d2aCanvasObjectPtr& child : *Parent()->GetChildObjectList())
            if (!child->GetRelease())
                text += std::to_string(child->GetLayer());
        return text;
    }

    d2aPolygonL* m_big;
    d2aPolygonL* m_small;
};

} // namespace

TEST_F(GroupABTest, OperationsOnTheGroupALayersAreNotUndone)
{
    struct Case {
        std::int32_t operation;
        const char* layers;
    } cases[] = {
        {GroupAB::Delete, "2"},
        {GroupAB::Move, "552"},
        {GroupAB::Copy, "112"
                  "55"},
        {GroupAB::ToPolygons, "112"
                        "55"},
        {GroupAB::DetectSmall, "112"
                         "5"},
        {GroupAB::PointsAtDistance, "55"
                              "112"},
    };
    for (const Case& c : cases) {
        Refill();
        const std::int32_t modifications = Drawing()->GetModificationCount();
        ASSERT_TRUE(Run(c.operation)) << c.operation;
        EXPECT_EQ(Layers(), c.layers) << c.operation;
        EXPECT_GT(Drawing()->GetModificationCount(), modifications) << c.operation;
        EXPECT_FALSE(Processor()->CanUndo()) << c.operation;
        EXPECT_FALSE(Processor()->Undo()) << c.operation;
        EXPECT_EQ(Layers(), c.layers) << c.operation;
    }
}

// An operation that found nothing to change stays in the history. Were it
// undoable, its undo would take back a modification it never counted, and
// a drawing with an earlier change would report itself unmodified.
TEST_F(GroupABTest, UndoStopsAtAnOperationAndTheEarlierChangeStaysCounted)
{
    Drawing()->Modify(true);
    const std::int32_t modifications = Drawing()->GetModificationCount();
    Habitat().GetGroupALayers() = {7};
    Run(GroupAB::Delete);
    EXPECT_FALSE(Processor()->Undo());
    EXPECT_EQ(Drawing()->GetModificationCount(), modifications);
    EXPECT_EQ(Layers(), "112");
}

TEST_F(GroupABTest, AnEmptyGroupAOrABooleanOperationChangesNothing)
{
    Habitat().GetGroupALayers().clear();
    for (std::int32_t operation = 0; operation <= 23; ++operation) {
        const std::int32_t modifications = Drawing()->GetModificationCount();
        Run(operation);
        EXPECT_EQ(Layers(), "112") << operation;
        EXPECT_EQ(Drawing()->GetModificationCount(), modifications) << operation;
    }
    Habitat().GetGroupALayers() = {1};
    for (std::int32_t operation = GroupAB::Or; operation <= GroupAB::SurfaceToPolygon; ++operation) {
        Run(operation);
        EXPECT_EQ(Layers(), "112") << operation;
    }
}

TEST_F(GroupABTest, OptionsComeFromTheHabitatUnlessTheCommandHasItsOwn)
{
    GroupAB::Args args;
    args.target = 9;
    Run(GroupAB::Move, args);
    EXPECT_EQ(Layers(), "552");
    Refill();
    args.useOwnTarget = true;
    Habitat().SetGroupASelectedOnly(true);
    Run(GroupAB::Move, args);
    EXPECT_EQ(Layers(), "992");
    EXPECT_TRUE(static_cast<GroupAB*>(Processor()->GetCurrentCommand())->GetArgs().selectedA);
}

TEST_F(GroupABTest, CopyingTwiceCopiesOncePerRun)
{
    Run(GroupAB::Copy);
    Run(GroupAB::Copy);
    EXPECT_EQ(Layers(), "112"
                        "55"
                        "55");
}

TEST_F(GroupABTest, ATargetLayerOutOfRangeIsRefusedBeforeAnyWalk)
{
    Habitat().SetTarget(32766);
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    EXPECT_FALSE(Run(GroupAB::Copy));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(Layers(), "112");
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(GroupABTest, TheSmallObjectReportGoesToItsFileOrIsReported)
{
    const wxString folder = wxFileName::CreateTempFileName("groupab");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxMkdir(folder));
    GroupAB::Args args;
    args.writeReport = true;
    args.fileName = folder + "/small.cvg";
    Run(GroupAB::DetectSmall, args);
    wxString report;
    ASSERT_TRUE(wxFileExists(args.fileName));
    wxRemoveFile(args.fileName);
    wxRmdir(folder);

    pelkotest::LogCapture log;
    args.fileName = folder + "/missing/small.cvg";
    EXPECT_TRUE(Run(GroupAB::DetectSmall, args));
    EXPECT_EQ(Layers(), "112"
                        "5"
                        "5");
    EXPECT_TRUE(log.Contains(args.fileName.utf8_string()));
}
