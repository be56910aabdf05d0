// Copy and paste through the main window and the display's clipboard, kept
// as the program gives them: for each paste the target controller's file
// once the paste is ready to be placed, the objects the placing tool holds
// (with the numbers and ids of the pasted blocks), the step it opens in the
// target's history, and the target's file once the placing is left.
#include "../Rgl700/ConnTestSupport.h"
#include "../Rgl700/ControllerFileSupport.h"
#include "../Rgl700/PasteTestSupport.h"
#include "FrameAppFixture.h"
#include "TestSupport.h"

#include "Rgl500/FunkSolReg.h"
#include "Rgl500/FunkStart.h"
#include "Rgl500/RGL500.h"
#include "Rgl700/CopyPasteWiz.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDocument.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/general/d2aRefMap.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

using pelkotest::ModalAnswers;

namespace
{

using rgltest::ReglerDateiOhneIds;

// The placing tool's objects, cloned together into a new controller of the
// target's model.
class KpTemplates : public d2aDragMultiNewTool
{
public:
    static std::string File(const d2aDragMultiNewTool& tool, const Regler& target)
    {
        d2aSmrtPtr<Regler> holder = target.CreateNewObject();
        d2aDrawing* drawing = holder->GetDrawing();
        drawing->RemoveCommandProcessor();
        d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
        for (const d2aCanvasObjectPtr& object : (tool.*(&KpTemplates::GetTemplates))())
            drawing->Append(wxDynamicCast(object->Clone(clone_deep, refs.Get()), d2aCanvasObject));
        refs->LinkReferences(true);
        return ReglerDateiOhneIds(*holder);
    }
};

std::string KpKeptFile(const std::string& name)
{
    const std::string file = pelkotest::DataDir() + "/shell/paste-kept-" + name + ".txt";
    std::ifstream kept(file, std::ios::binary);
    EXPECT_TRUE(kept) << file;
    return std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
}

// The wizard of a paste between two RGL700 puts the source's input 2 on
// input 7; any other dialog is taken as shown.
int KpPlaceOnSeven(wxDialog* shown)
{
    if (auto* wizard = dynamic_cast<r700CopyPasteWiz*>(shown))
        wizard->GetSeite(r700cp::Eingang)->DoZuweisen(0, 6);
    return int(wxID_OK);
}

void KpSelectAll(Regler& rgl)
{
    for (const d2aCanvasObjectPtr& object : *rgl.GetDrawing()->GetRootObject()->GetChildObjectList())
        object->SetSelected(true);
}

class FramePasteKeptTest : public FrameAppFixture
{
protected:
    void SetUp() override
    {
        FrameAppFixture::SetUp();
        ZoInitConnectionRules();
        // A project makes the drawings of controllers project drawings, as
        // in the program, whichever test ran before.
        m_document = new ZoDocument;
        Frame();
    }
    void TearDown() override
    {
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        m_part = nullptr;
        m_blank = nullptr;
        FrameAppFixture::TearDown();
    }

public:
    void Show(d2aDrawing* drawing)
    {
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        m_part = new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80));
        m_part->SetShowObject(drawing->GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(m_part.Get());
        new d2aStToolContr(m_part.Get()); // the part holds its tool controller
    }
    // An empty drawing, kept until the next one is shown: nothing else
    // holds it.
    void ShowBlank()
    {
        d2aSmrtPtr<d2aDrawing> blank = new d2aDrawing;
        Show(blank.Get());
        m_blank = blank;
    }
    void Send(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        Frame().ProcessWindowEvent(event);
    }
    void Copy(Regler& source)
    {
        Show(source.GetDrawing());
        Send(wxID_COPY);
    }
    // Pastes into target and records what the paste gives, then leaves the
    // placing tool and records the target again.
    std::string Paste(Regler& target)
    {
        Show(target.GetDrawing());
        const std::string before = ReglerDateiOhneIds(target);
        d2aCommandProcessor* processor = target.GetDrawing()->GetCanvasCommandProcessor();
        ModalAnswers answers;
        answers.Then(KpPlaceOnSeven).Then(KpPlaceOnSeven);
        Send(wxID_PASTE);
        auto* placing = wxDynamicCast(m_part->GetCanvasToolContr()->GetFirstTool(), d2aDragMultiNewTool);
        EXPECT_NE(placing, nullptr);
        if (!placing)
            return {};
        std::string record = "wizards " + std::to_string(answers.Shown()) + "\n";
        const d2aCommand* current = processor->GetCurrentCommand();
        // Command names end in a number counted through the whole program.
        static const std::regex counted("_[0-9]+$");
        const std::string step = current ? current->GetName().utf8_string() : std::string("none");
        record += "step " + std::regex_replace(step, counted, "") + "\n";
        const d2aCommandGroup* group = processor->GetCurrentGroup();
        record += "group " + (group ? group->GetGroupName().utf8_string() : std::string("none")) + "\n";
        record += "target\n" + ReglerDateiOhneIds(target) + "placed\n" + KpTemplates::File(*placing, target);
        m_part->GetCanvasToolContr()->StopAllTools(true);
        record += ReglerDateiOhneIds(target) == before ? "left as before\n" : "changed when left\n";
        ShowBlank();
        return record;
    }

protected:
    d2aSmrtPtr<ZoDocument> m_document;
    d2aSmrtPtr<d2aDrawingPart> m_part;
    d2aSmrtPtr<d2aDrawing> m_blank;
};

// An RGL700 source with more than the wired input of the paste drawings:
// an output and a fixed value.
void KpWiden(rgltest::ConnZeichnung& quelle)
{
    quelle.Element<r700ZocoAusgang>(3);
    quelle.Element<r700ZocoFixwert>(1);
    KpSelectAll(quelle.Rgl());
}

} // namespace

// Every paste gives the controller, the objects and the step kept for it:
// within one controller, into another, and after the source was changed or
// closed after the copy.
TEST_F(FramePasteKeptTest, PastesBetweenRgl700GiveWhatIsKept)
{
    struct Case {
        const char* name;
        std::function<std::string(FramePasteKeptTest&)> run;
    };
    const Case cases[] = {
        {"same",
         [](FramePasteKeptTest& t) {
             rgltest::PasteZeichnungen f;
             KpWiden(f.quelle);
             t.Copy(f.quelle.Rgl());
             return t.Paste(f.quelle.Rgl());
         }},
        {"other",
         [](FramePasteKeptTest& t) {
             rgltest::PasteZeichnungen f;
             KpWiden(f.quelle);
             t.Copy(f.quelle.Rgl());
             return t.Paste(f.ziel.Rgl());
         }},
        {"changed",
         [](FramePasteKeptTest& t) {
             rgltest::PasteZeichnungen f;
             KpWiden(f.quelle);
             t.Copy(f.quelle.Rgl());
             rgltest::PasteZeichnungen::Eingang(f.quelle, 2).SetMessgr(3);
             f.element->SetPosXY(-7000, 900);
             for (const d2aCanvasObjectPtr& object : *f.quelle.Root()->GetChildObjectList())
                 if (auto* block = wxDynamicCast(object.Get(), r700FunkVergleich))
                     block->SetPosXY(123, 456);
             return t.Paste(f.ziel.Rgl());
         }},
        {"closed",
         [](FramePasteKeptTest& t) {
             rgltest::PasteZeichnungen f;
             {
                 std::optional<rgltest::PasteZeichnungen> g(std::in_place);
                 KpWiden(g->quelle);
                 t.Copy(g->quelle.Rgl());
                 t.ShowBlank();
             }
             return t.Paste(f.ziel.Rgl());
         }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.run(*this) == KpKeptFile(c.name)) << c.name;
}

// The older generation pastes among its own controllers: into the one it
// came from, and into another.
TEST_F(FramePasteKeptTest, PastesBetweenRgl500GiveWhatIsKept)
{
    for (const bool same : {true, false}) {
        d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
        d2aSmrtPtr<RGL500> other = new RGL500(0, 0, "S", true);
        Show(rgl->GetDrawing());
        auto add = [&](r500Funktion* funk) {
            funk->SetRegler(rgl.Get());
            EXPECT_TRUE(rgl->GetDrawing()->GetCanvasCommandProcessor()->Submit(
                new d2aCommand_AddObject(rgl->GetDrawing()->GetRootObject(), funk)));
            funk->SetSelected(true);
            return funk;
        };
        r500Funktion* solar = add(new r500FunkSolReg(true));
        auto* start = static_cast<r500FunkStart*>(add(new r500FunkStart(true)));
        start->GetBetFunks()[0] = solar->GetFunkId();
        Copy(*rgl);
        const std::string record = Paste(same ? *rgl : *other);
        EXPECT_TRUE(record == KpKeptFile(same ? "r500-same" : "r500-other")) << same;
    }
}
