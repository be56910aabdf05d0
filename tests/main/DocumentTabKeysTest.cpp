// The keys of the drawing after a change of tab: a project's block chosen,
// then another project shown and the first one's tab clicked again, or the
// project's Hydraulik page shown and its Programmierung tab clicked again.
// Each key of the drawing then acts on the drawing shown, as its menu entry
// does, without a click into the drawing first; and Ctrl+C after a click
// on the block still chosen offers other programs the block.
#include "GestureJourney.h"
#include "UserKeys.h"

#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "platform/ZoClipboardOffers.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using programtest::ProgramDriver;

namespace
{

class DocumentTabKeys;
struct TabKeyCase {
    const char* name;
    int key;
    int modifiers;
    // A copy of the block on the clipboard before the tab changes; else
    // another program's text.
    bool copied;
    // What the key did in the drawing shown (blocks before the key given).
    std::function<bool(DocumentTabKeys&, size_t blocks)> done;
    const char* fault;
};

// Projects with a block each, shown by their tabs; each journey ends with
// every project closed.
class TabJourney : public programtest::GestureJourney
{
public:
    size_t Blocks() { return Placed<r700FunkVergleich>().size(); }

protected:
    void TearDown() override { CloseAll(); }
    void CloseAll()
    {
        m_drive.Key(WXK_ESCAPE);
        wxAuiNotebook* tabs = m_drive.Frame().GetNotebookRegelungen();
        for (int i = 0; i < 4 && tabs->GetPageCount() > 0; ++i) {
            pelkotest::ModalAnswers answers;
            answers.Then(wxID_NO);
            Menu(CmdMenu_FileClose().GetId());
            ProgramDriver::Settle();
        }
    }
    // A new project with a block, chosen by a click.
    r700FunkVergleich* ProjectWithAChosenBlock()
    {
        EXPECT_TRUE(NewProject());
        const wxPoint2DDouble middle = Middle();
        r700FunkVergleich* block = Place<r700FunkVergleich>("Vergleichsfunktion", middle.m_x, middle.m_y);
        if (!block)
            return nullptr;
        const wxPoint2DDouble at = CentreOf(*block);
        m_drive.AwaitClickOfItsOwn();
        ClickEmptyPaper();
        m_drive.AwaitClickOfItsOwn();
        EXPECT_TRUE(m_drive.ClickAt(at.m_x, at.m_y));
        EXPECT_TRUE(block->GetSelected()) << "the click did not choose the block";
        return block;
    }
    // The project of that tab shown by a click on its tab.
    bool ShowProject(size_t tab, RGL700* controller)
    {
        wxAuiNotebook* tabs = m_drive.Frame().GetNotebookRegelungen();
        return tab < tabs->GetPageCount() && m_drive.ClickTab(*tabs, tabs->GetPageText(tab)) &&
               ProgramDriver::Until([&] { return Controller() == controller; });
    }
};

class DocumentTabKeys : public TabJourney, public ::testing::WithParamInterface<TabKeyCase>
{
public:
    static bool ClipboardHoldsTheBlock()
    {
        ZoClipboardOffers& offers = ZoClipboardOffers::Get();
        return ProgramDriver::Until([&] { return offers.Offers(wxString(r700DnDInfoObject::FormatName)); },
                                    2000);
    }
    bool Placing()
    {
        auto* tools = wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr);
        return tools && wxDynamicCast(tools->GetFirstTool(), d2aDragMultiNewTool);
    }

protected:
    // A new project with a block, chosen; the clipboard as the case has it.
    r700FunkVergleich* ProjectWithTheClipboard()
    {
        r700FunkVergleich* block = ProjectWithAChosenBlock();
        if (!block)
            return nullptr;
        if (GetParam().copied)
            Menu(wxID_COPY);
        else
            EXPECT_TRUE(pelkotest::UserKeys::Offer(pelkotest::UserKeys::Selection::Clipboard, "Kessel"));
        ProgramDriver::Settle();
        return block;
    }
};

const TabKeyCase tabKeyCases[] = {
    {"CtrlC", 'C', wxMOD_CONTROL, false,
     [](DocumentTabKeys&, size_t) { return DocumentTabKeys::ClipboardHoldsTheBlock(); },
     "the clipboard does not hold the block"},
    {"CtrlX", 'X', wxMOD_CONTROL, false,
     [](DocumentTabKeys& j, size_t blocks) {
         return DocumentTabKeys::ClipboardHoldsTheBlock() && j.Blocks() + 1 == blocks;
     },
     "the block was not cut"},
    {"CtrlV", 'V', wxMOD_CONTROL, true, [](DocumentTabKeys& j, size_t) { return j.Placing(); },
     "no copy follows the pointer"},
    {"Delete", WXK_DELETE, 0, false,
     [](DocumentTabKeys& j, size_t blocks) { return j.Blocks() + 1 == blocks; }, "the block was not deleted"},
    {"CtrlZ", 'Z', wxMOD_CONTROL, false,
     [](DocumentTabKeys& j, size_t blocks) { return j.Blocks() + 1 == blocks; },
     "the placing of the block was not undone"},
};

} // namespace

TEST_P(DocumentTabKeys, AKeyActsOnTheDrawingShown)
{
    const TabKeyCase& key = GetParam();
    for (const std::string tab : {"project", "page"}) {
        SCOPED_TRACE("after a change of " + tab + " tab");
        r700FunkVergleich* block = ProjectWithTheClipboard();
        ASSERT_TRUE(block);
        RGL700* shown = Controller();
        if (tab == "project") {
            ASSERT_TRUE(NewProject());
            ASSERT_EQ(m_drive.Frame().GetNotebookRegelungen()->GetPageCount(), 2u);
            ASSERT_TRUE(ShowProject(0, shown));
        } else {
            ASSERT_TRUE(ShowProjectPage("Hydraulik", ZoGetOutsideWorldDrawing(ZoDocument::GetCurrent())));
            ASSERT_TRUE(ShowProjectPage("Programmierung", shown->GetDrawing()));
        }
        ProgramDriver::Settle();
        ASSERT_TRUE(block->GetSelected()) << "the change of tab let go of the block";
        const size_t blocks = Blocks();
        m_drive.Key(key.key, key.modifiers);
        ProgramDriver::Settle();
        EXPECT_TRUE(key.done(*this, blocks)) << key.fault;
        m_drive.Shot("tab-keys-" + tab + "-" + key.name);
        CloseAll();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, DocumentTabKeys, ::testing::ValuesIn(tabKeyCases),
                         [](const ::testing::TestParamInfo<TabKeyCase>& info) {
                             return std::string(info.param.name);
                         });

// Ctrl+C after a change of project tab and a click on the block that is
// still chosen there, while the clipboard holds another program's text:
// other programs are then offered the block exactly when it is chosen. The
// drawing's tool lets go of a chosen block at a plain click (as a second
// click on a block does), so a further click chooses it again, and then
// Ctrl+C copies it. The first click comes at once after the tab's, and once
// more after the double-click time.
TEST_F(TabJourney, CtrlCCopiesTheBlockClickedAfterAChangeOfTab)
{
    const auto blockOffered = [] {
        const std::vector<std::string> formats = ProgramDriver::ClipboardFormatsSeenOutside();
        std::string seen;
        for (const std::string& format : formats)
            seen += format + " ";
        const bool offered =
            std::find(formats.begin(), formats.end(), r700DnDInfoObject::FormatName) != formats.end();
        return ::testing::AssertionResult(offered) << "other programs are offered: " << seen;
    };
    for (const bool waited : {false, true}) {
        SCOPED_TRACE(waited ? "click after the double-click time" : "click at once");
        ASSERT_TRUE(ProjectWithAChosenBlock());
        RGL700* first = Controller();
        r700FunkVergleich* block = ProjectWithAChosenBlock();
        ASSERT_TRUE(block);
        RGL700* second = Controller();
        ASSERT_TRUE(pelkotest::UserKeys::Offer(pelkotest::UserKeys::Selection::Clipboard, "Kessel"));
        ASSERT_TRUE(ShowProject(0, first));
        ASSERT_TRUE(ShowProject(1, second));
        ASSERT_TRUE(block->GetSelected()) << "the change of tab let go of the block";
        const wxPoint2DDouble at = CentreOf(*block);
        if (waited)
            m_drive.AwaitClickOfItsOwn();
        ASSERT_TRUE(m_drive.ClickAt(at.m_x, at.m_y));
        const bool chosen = block->GetSelected();
        pelkotest::UserKeys::Press('C', wxMOD_CONTROL);
        ProgramDriver::Settle();
        EXPECT_EQ(bool(blockOffered()), chosen)
            << (chosen ? "Ctrl+C copied nothing" : "a block not chosen was copied");
        if (!chosen) {
            m_drive.AwaitClickOfItsOwn();
            ASSERT_TRUE(m_drive.ClickAt(at.m_x, at.m_y));
            ASSERT_TRUE(block->GetSelected()) << "the second click did not choose the block";
            pelkotest::UserKeys::Press('C', wxMOD_CONTROL);
            ProgramDriver::Settle();
            EXPECT_TRUE(blockOffered()) << "Ctrl+C copied nothing";
        }
        m_drive.Shot(std::string("tab-click-copy-") + (waited ? "waited" : "at-once"));
        CloseAll();
    }
}
