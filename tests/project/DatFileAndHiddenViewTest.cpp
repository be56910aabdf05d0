// The "# DAT file" handlers, and a running simulation held while the view
// of its controller is hidden.
#include "TempDir.h"
#include "TestSupport.h"
#include "project/ZoDrawingPart.h"
#include "project/d2aIOHandlerDat.h"

#include "Rgl700/simulation/Q9SimulationAccess.h"

#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

#include <sstream>

// CanLoad only looks: it compares the first line with the mark and leaves the stream ready for the
// real load.
TEST(DatFileReader, KnowsItsStreamsByTheFirstLineExactly)
{
    const struct {
        const char* name;
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"marked", "# DAT file\nanything", true},
        {"only the mark", "# DAT file", true},
        {"short", "# DAT", false},
        {"letter case", "# dat file\n", false},
        {"byte-order mark", "\xEF\xBB\xBF# DAT file\n", false},
        {"empty", "", false},
    };
    d2aIOHandlerDatIn reader;
    for (const auto& c : cases) {
        std::istringstream stream(c.bytes);
        EXPECT_EQ(reader.CanLoad(stream), c.accepted) << c.name;
        // tellg gives -1 on a failed stream, so 0 also shows that the error state is cleared after
        // a read that met the end, as with the 5 characters of "# DAT".
        EXPECT_EQ(stream.tellg(), 0) << c.name;
    }
    // Only canvas documents are read.
    std::istringstream stream("# DAT file\n");
    // The mark fits here, so the refusal comes from the target alone, given as an object or,
    // below, as a class.
    d2aSmrtPtr<d2aLayers> other = new d2aLayers;
    EXPECT_FALSE(reader.CanLoad(stream, other.Get()));
    EXPECT_FALSE(reader.CanLoad(stream, nullptr, wxCLASSINFO(d2aObject)));
}

// The layer file is found by the document's name: plant.dat takes plant.cvg from the same folder.
TEST(DatFileReader, TakesTheLayersOfTheCvgFileBesideItAndTheWriterRefuses)
{
    const pelkotest::TempDir dir;
    d2aSmrtPtr<d2aCanvasDocument> source = new d2aCanvasDocument;
    source->GetLayerSetup()->SetName("plant layers");
    ASSERT_TRUE(source->GetLayerSetup()->SaveLayers(dir.Path("plant.cvg")));

    d2aIOHandlerDatIn reader;
    d2aSmrtPtr<d2aCanvasDocument> document = new d2aCanvasDocument;
    // Held by a smart pointer so that the old setup stays alive; a new one could otherwise get its
    // address and compare equal.
    const d2aSmrtPtr<d2aLayers> before = document->GetLayerSetup();
    // No other.cvg exists: the load still succeeds and the document keeps its layers.
    document->SetFilename(wxFileName(dir.Path("other.dat")));
    std::istringstream lonely("# DAT file\n");
    EXPECT_TRUE(reader.Load(lonely, document.Get()));
    EXPECT_EQ(document->GetLayerSetup(), before);
    document->SetFilename(wxFileName(dir.Path("plant.dat")));
    std::istringstream beside("# DAT file\n");
    EXPECT_TRUE(reader.Load(beside, document.Get()));
    EXPECT_NE(document->GetLayerSetup(), before);

    // Nothing is written, and the save says so.
    TheGeneralGlobal->ClearErrors();
    // The error list is shared by the program and was emptied just before, so its last entry comes
    // from this save.
    d2aIOHandlerDatOut writer;
    std::ostringstream out;
    document->SaveToStream(out, &writer);
    EXPECT_TRUE(out.str().empty());
    ASSERT_FALSE(d2aGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().back().GetRawMessage(),
              "template I/O handler not capable of saving in this format.");
    TheGeneralGlobal->ClearErrors();
}

namespace
{

// A simulation that does nothing but keep its state and count calls. IsHeld reports what Hold and
// Resume set, so the caller can tell a repeated request from a new one.
class HeldRun : public Q9SimulationAccess
{
public:
    int GetState() const override { return state; }
    bool IsWithGui() const override { return false; }
    bool Start(bool, int) override { return true; }
    void Stop(int) override { state = Halted; }
    void SetOpenModuleDialog(wxDialog*) override {}
    bool IsHeld() const override { return held; }
    void Hold() override
    {
        held = true;
        ++holds;
    }
    void Resume() override
    {
        held = false;
        ++resumes;
    }

    int state = Running;
    bool held = false;
    int holds = 0, resumes = 0;
};

} // namespace

TEST(ZoDrawingPartSimulation, ARunningSimulationWaitsWhileItsViewIsHidden)
{
    HeldRun run;
    ZoDrawingPart::HoldWhileHidden(&run, true);
    // Hiding twice holds once, and showing twice resumes once: holds and resumes both end at 1.
    ZoDrawingPart::HoldWhileHidden(&run, true);
    EXPECT_TRUE(run.held);
    EXPECT_EQ(run.holds, 1);
    ZoDrawingPart::HoldWhileHidden(&run, false);
    ZoDrawingPart::HoldWhileHidden(&run, false);
    EXPECT_FALSE(run.held);
    EXPECT_EQ(run.resumes, 1);
    // A stopped run is left alone.
    run.state = Q9SimulationAccess::Halted;
    // The run is halted and not held, so a further Hold would raise the count to 2.
    ZoDrawingPart::HoldWhileHidden(&run, true);
    EXPECT_EQ(run.holds, 1);
    // A view without a simulation passes null; the call just has to return.
    ZoDrawingPart::HoldWhileHidden(nullptr, true);
}
