// Function data imported into a project as a user imports it, on the
// devices of each generation: a project built by hand is written by F7, a
// new project imports the file (Datei > Importieren > Funktionsdaten), undo
// and redo go over the import, an output is placed and wired to the
// imported block, and the project is saved under a new name, changed, saved
// again, closed and opened again, then changed, saved and opened once more.
// Each time the drawing shows what it showed before the save and opening
// says nothing; closing and Alt+X ask to save after the import.
#include "GestureJourney.h"
#include "ModalDrive.h"

#include "common/ZOComboBox.h"
#include "model/RGLGeneric.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDialogErzeug.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using programtest::ProgramDriver;

namespace
{

// The element classes of a drawing with their counts.
using Classes = std::map<std::string, int>;

std::string Named(const Classes& classes)
{
    std::string text;
    for (const auto& [name, count] : classes)
        text += name + " x" + std::to_string(count) + " ";
    return text;
}

class ImportSave : public programtest::GestureJourney, public ::testing::WithParamInterface<int>
{
protected:
    wxRect2DDouble Visible()
    {
        const d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        return wxRect2DDouble(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(),
                              drawer->GetVisibleMaxX() - drawer->GetVisibleMinX(),
                              drawer->GetVisibleMaxY() - drawer->GetVisibleMinY());
    }
    static std::string ClassOf(const d2aCanvasObject& element)
    {
        return wxString(element.GetClassInfo()->GetClassName()).utf8_string();
    }
    static bool IsBlock(const std::string& className) { return className.find("Funk") != std::string::npos; }
    // The function blocks among them.
    static Classes Blocks(const Classes& classes)
    {
        Classes blocks;
        for (const auto& [name, count] : classes)
            if (IsBlock(name))
                blocks[name] = count;
        return blocks;
    }
    Classes Shown()
    {
        Classes classes;
        for (d2aCanvasObject* element : Elements())
            ++classes[ClassOf(*element)];
        return classes;
    }
    // The first of the labels the catalogue has, else its first entry of
    // the first of the kinds it has.
    wxString EntryOf(std::initializer_list<const char*> labels, std::initializer_list<const char*> kinds)
    {
        const std::vector<programtest::CatalogueEntry> entries =
            programtest::CatalogueEntries(*m_drive.CatalogueTree());
        for (const char* label : labels)
            for (const programtest::CatalogueEntry& entry : entries)
                if (entry.label == label)
                    return entry.label;
        for (const char* kind : kinds)
            for (const programtest::CatalogueEntry& entry : entries)
                if (entry.kind == kind)
                    return entry.label;
        return {};
    }
    // An output, or on a device without outputs of its own an output to a
    // bus.
    wxString Placeable() { return EntryOf({"Ausgang", "CAN-Ausgang"}, {"output"}); }
    // The first pin of that class without a wire.
    static ZocoPin* PinOf(d2aCanvasObject& element, d2aPinClass* pinClass)
    {
        for (const d2aCanvasObjectPtr& child : *element.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), ZocoPin);
                pin && pin->GetPinClass() == pinClass && !pin->IsConnectedTo(nullptr))
                return pin;
        return nullptr;
    }
    // The pin through which an output takes its value.
    static ZocoPin* InPinOf(d2aCanvasObject& output)
    {
        ZocoPin* pin = PinOf(output, OutputPinIn);
        return pin ? pin : PinOf(output, NetworkPinIn);
    }
    // A wire from the pin of one element to the pin of the other: a click
    // on one starts it, a click on the other ends it.
    bool WireBy(d2aCanvasObject& from, ZocoPin* out, d2aCanvasObject& to, ZocoPin* in)
    {
        if (!out || !in)
            return false;
        const wxPoint2DDouble start = At(from, out), end = At(to, in);
        const size_t before = Elements().size();
        m_drive.MoveTo(start.m_x - 300, start.m_y - 300);
        if (!m_drive.ClickAt(start.m_x, start.m_y))
            return false;
        m_drive.MoveTo((start.m_x + end.m_x) / 2, (start.m_y + end.m_y) / 2);
        if (!m_drive.ClickAt(end.m_x, end.m_y))
            return false;
        return ProgramDriver::Until([&] { return Elements().size() == before + 1; }, 2000);
    }
    // The output's dialog opened by a double click, the next entry of its
    // drawing-object list chosen (an output of a number), and OK clicked.
    void NumberOutput(d2aCanvasObject& output)
    {
        EXPECT_EQ(DriveDialog(output,
                              [this](wxDialog& dialog) {
                                  ZOComboBox* list = nullptr;
                                  for (wxWindow* window : DescendantsOf(&dialog))
                                      if (auto* box = dynamic_cast<ZOComboBox*>(window); box && !list)
                                          list = box;
                                  EXPECT_TRUE(list) << "no list of outputs in " << dialog.GetTitle();
                                  if (list && int(list->GetCount()) > list->GetSelection() + 1)
                                      pelkotest::Choose(list, wxEVT_COMBOBOX, list->GetSelection() + 1);
                                  EndDialogBy(dialog, Ending::Ok);
                              }),
                  1u);
    }
    // A time switch of the device's catalogue wired from its first output
    // to an output of a number.
    void BuildByHand(const wxRect2DDouble& view)
    {
        const double y = view.m_y + view.m_height / 2;
        const wxString block = EntryOf({"Schaltuhr"}, {"block"}), output = Placeable();
        ASSERT_FALSE(output.empty() || block.empty()) << "no output or no block in the catalogue";
        d2aCanvasObject* placedBlock = PlaceEntry(block, {view.m_x + view.m_width / 3, y});
        d2aCanvasObject* placedOutput = PlaceEntry(output, {view.m_x + view.m_width * 5 / 6, y});
        ASSERT_TRUE(placedBlock && placedOutput) << block << " or " << output << " was not placed";
        ASSERT_TRUE(
            WireBy(*placedBlock, PinOf(*placedBlock, FunctionPinOut), *placedOutput, InPinOf(*placedOutput)))
            << "no wire from " << block << " to " << output;
        NumberOutput(*placedOutput);
    }
    // F7 with its dialog confirmed and the file dialog answered with path.
    void WriteFunctionData(const std::string& path)
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoDialogErzeug>(
            answers,
            [](ZoDialogErzeug& dialog) {
                EXPECT_TRUE(dialog.IsErzeugenErlaubt()) << dialog.GetFehlerText()->GetValue();
            },
            wxID_OK);
        answers.Then(pelkotest::ChooseFile(path));
        m_drive.Frame().SetFocus();
        m_drive.Key(WXK_F7);
        ProgramDriver::Until([&] { return answers.Remaining() == 0 && wxFileExists(path); }, 10000);
        ASSERT_TRUE(wxFileExists(path)) << "F7 wrote no function data";
    }
    // A new project of the device built by hand, written by F7 to path and
    // closed; what its drawing showed.
    Classes WrittenByHand(int device, const std::string& path)
    {
        Classes shown;
        [&] {
            ASSERT_TRUE(NewProjectWith(device));
            BuildByHand(ZoomedIn());
            if (HasFatalFailure())
                return;
            shown = Shown();
            WriteFunctionData(path);
            CloseDeviceProject();
        }();
        return shown;
    }
    void Import(const std::string& path)
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(ID_IMPORT_FUNKTIONSDATEN);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle(20);
    }
    void SaveAs(const std::string& path)
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); }, 10000)) << "not saved";
        ProgramDriver::Settle(10);
    }
    // Closed (nothing asked: it was saved) and opened from its file with
    // the tool bar; opening says nothing.
    void CloseAndOpen(const std::string& path)
    {
        {
            pelkotest::ModalAnswers none;
            Menu(CmdMenu_FileClose().GetId());
            ASSERT_TRUE(ProgramDriver::Until([&] { return Device() == nullptr; }))
                << "the project stayed open";
        }
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileOpen().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Device() && DeviceRoot(); }, 10000)) << "not opened";
        ProgramDriver::Settle(30);
        EXPECT_EQ(answers.Shown(), 1u) << "opening showed a message";
        for (const pelkotest::LogCapture::Entry& entry : log.Entries())
            EXPECT_GT(entry.level, wxLOG_Warning) << "opening said: " << entry.text;
    }
    // Datei > Schließen asks whether to save; Abbrechen keeps the project.
    void ClosingAsks(const char* step)
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        Menu(CmdMenu_FileClose().GetId());
        ProgramDriver::Settle(20);
        EXPECT_EQ(answers.Shown(), 1u) << "closing asked nothing " << step;
        ASSERT_TRUE(Device()) << "the project closed " << step;
    }
};

TEST_P(ImportSave, TheImportedDrawingIsSavedAndOpensAgain)
{
    const int device = GetParam();
    const std::string dat = m_dir.Path("by-hand.dat");
    const Classes byHand = WrittenByHand(device, dat);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(NewProjectWith(device));
    Import(dat);
    // An output without a number is not in the function data.
    EXPECT_EQ(Named(Blocks(Shown())), Named(Blocks(byHand)))
        << "the import does not show the blocks built by hand";
    const Classes imported = Shown();
    m_drive.Shot("import-save-imported-" + std::to_string(device));
    ClosingAsks("after the import");
    {
        // Alt+X: the program's end asks too, and Abbrechen keeps it.
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        m_drive.Frame().SetFocus();
        m_drive.Key('X', wxMOD_ALT);
        ProgramDriver::Settle(20);
        EXPECT_EQ(answers.Shown(), 1u) << "Alt+X asked nothing after the import";
        ASSERT_TRUE(Device()) << "the program closed the project";
    }
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
    EXPECT_TRUE(Shown().empty()) << "undo left " << Named(Shown());
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_REDO);
    EXPECT_EQ(Named(Shown()), Named(imported)) << "redo";

    // An output placed after the import, saved under a new name; one more
    // placed after the save, saved again.
    const wxString output = Placeable();
    const wxRect2DDouble seen = Visible();
    d2aCanvasObject* placed = PlaceEntry(output, {seen.m_x + seen.m_width / 2, seen.m_y + seen.m_height / 8});
    ASSERT_TRUE(placed);
    d2aCanvasObject* block = nullptr;
    for (d2aCanvasObject* element : Elements())
        if (IsBlock(ClassOf(*element)))
            block = element;
    ASSERT_TRUE(block) << "no block after the import";
    EXPECT_TRUE(WireBy(*block, PinOf(*block, FunctionPinOut), *placed, InPinOf(*placed)))
        << "no wire from the imported block to the output";
    const std::string project = m_dir.Path("imported.pdw");
    SaveAs(project);
    ASSERT_TRUE(PlaceEntry(output, {seen.m_x + seen.m_width * 5 / 6, seen.m_y + seen.m_height * 7 / 8}));
    ClosingAsks("after a change following the save");
    const Classes saved = Shown();
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileSave().GetId());
    ProgramDriver::Settle(20);
    CloseAndOpen(project);
    EXPECT_EQ(Named(Shown()), Named(saved)) << "opened again";
    m_drive.Shot("import-save-reopened-" + std::to_string(device));

    // Opened again, changed and saved once more.
    const wxRect2DDouble now = Visible();
    ASSERT_TRUE(PlaceEntry(output, {now.m_x + now.m_width / 6, now.m_y + now.m_height * 7 / 8}));
    const Classes changed = Shown();
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileSave().GetId());
    ProgramDriver::Settle(20);
    CloseAndOpen(project);
    EXPECT_EQ(Named(Shown()), Named(changed)) << "opened after the save of the opened project";
    CloseDeviceProject();
}

// Undo of the import back to the empty drawing shows it as it was shown
// before the import, as a new project shows it; redo shows the imported
// drawing as the import showed it, whole.
class ImportView : public ImportSave
{
protected:
    // The view as the user sees it: the area in sight and the area the
    // bars scroll over, to a tenth of a pixel.
    std::string View()
    {
        ProgramDriver::Settle();
        const d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        const d2aCanvas* canvas = m_drive.Part()->GetCanvas();
        const double pixel = drawer->GetUppX() / 10;
        const auto at = [pixel](double value) { return std::to_string(std::lround(value / pixel)) + " "; };
        std::string text = "in sight " + at(drawer->GetVisibleMinX()) + at(drawer->GetVisibleMinY()) +
                           at(drawer->GetVisibleMaxX()) + at(drawer->GetVisibleMaxY());
        if (canvas)
            text += "scrolled over " + at(canvas->GetScrollMinX()) + at(canvas->GetScrollMinY()) +
                    at(canvas->GetScrollMaxX()) + at(canvas->GetScrollMaxY());
        return text;
    }
    void ExpectAllInSight(const char* step)
    {
        const wxRect2DDouble seen = Visible();
        for (d2aCanvasObject* element : Elements()) {
            const d2aBoundingBox& box = element->GetBbox();
            EXPECT_TRUE(seen.Contains(wxPoint2DDouble(box.GetMinX(), box.GetMinY())) &&
                        seen.Contains(wxPoint2DDouble(box.GetMaxX(), box.GetMaxY())))
                << ClassOf(*element) << " out of sight " << step;
        }
    }
};

TEST_P(ImportView, UndoBackToTheEmptyDrawingKeepsItsView)
{
    const int device = GetParam();
    const std::string dat = m_dir.Path("view.dat");
    WrittenByHand(device, dat);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(NewProjectWith(device));
    ProgramDriver::Settle();
    const std::string before = View();
    Import(dat);
    ASSERT_FALSE(Shown().empty()) << "nothing imported";
    ExpectAllInSight("after the import");
    const std::string imported = View();
    for (const char* round : {"first", "second"}) {
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
        ASSERT_TRUE(Shown().empty()) << "undo left " << Named(Shown());
        m_drive.Shot(std::string("import-undone-") + round + "-" + std::to_string(device));
        EXPECT_EQ(View(), before) << "the undo shows the empty drawing otherwise than before the import";
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_REDO);
        ASSERT_FALSE(Shown().empty()) << "redo brought nothing back";
        ExpectAllInSight("after redo");
        EXPECT_EQ(View(), imported) << "the redo shows the import otherwise than the import did";
    }
    CloseDeviceProject();
}

// RGL500, RGL700 and MOZA5.
INSTANTIATE_TEST_SUITE_P(Devices, ImportView, ::testing::Values(0, 1, 5), programtest::DeviceTestName);

// A device of each family, by its label in the new-project dialog.
std::vector<int> ImportDevices()
{
    std::vector<int> types;
    for (const char* label : {"RGL500", "RGL700", "HVB30", "KORI70", "BRIX4-MODB", "MOZA6"})
        for (const ZoNewDocumentDialog::DeviceType& type : ZoNewDocumentDialog::DeviceTypes())
            if (std::string(type.label) == label)
                types.push_back(type.type);
    return types;
}

INSTANTIATE_TEST_SUITE_P(Devices, ImportSave, ::testing::ValuesIn(ImportDevices()),
                         programtest::DeviceTestName);

} // namespace
