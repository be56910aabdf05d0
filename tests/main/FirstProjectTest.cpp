// A first project as a new user makes it, in the running program: a new
// project with an RGL700, a comparison block between input 1 and output 1
// placed from the library and wired by mouse, its dialog, the connection
// check, the function-data file, saving, opening again, undo and redo.
#include "ModalDrive.h"
#include "ProgramDriver.h"
#include "ProgramJourney.h"
#include "ShownTexts.h"

#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/DialogErzeug.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/io/DataAusgangDlg.h"
#include "Rgl700/io/DataEingangDlg.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "Rgl700/simulation/ZoSimHyperlinkDlg.h"
#include "TempDir.h"
#include "codec/RGLDatDatei.h"
#include "common/ConfigPelko.h"
#include "common/ZOComboBox.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/BibTreeCtrl.h"
#include "libraries/DialogNewLibrary.h"
#include "libraries/LibraryFile.h"
#include "model/ZoDialogErzeug.h"
#include "model/ZoDocument.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"
#include <derav2a/canvas/d2aCameleon.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>

#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <expat.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stdpaths.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>

using programtest::ProgramDriver;

namespace
{

// Set in the second process of the kill test: the folder it saves in.
constexpr char KilledSaveDir[] = "PELKO_KILLED_SAVE_DIR";
// Set in the second process of the language test, which runs in English:
// its folder.
constexpr char EnglishRunDir[] = "PELKO_ENGLISH_RUN_DIR";

class FirstProject : public programtest::ProgramJourney
{
protected:
    // A property row changed as the user changes it, with the grid's event.
    static void Change(wxPropertyGrid* grid, wxPGProperty* row, const wxVariant& value)
    {
        ASSERT_TRUE(grid && row);
        ASSERT_TRUE(grid->ChangePropertyValue(row, value));
        wxPropertyGridEvent event(wxEVT_PG_CHANGED, grid->GetId());
        event.SetEventObject(grid);
        event.SetProperty(row);
        grid->GetEventHandler()->ProcessEvent(event);
    }
    // The dialog a double click there opens, driven, then OK.
    template <class D> void Edit(const wxPoint2DDouble& at, std::function<void(D&)> drive, const char* what)
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<D>(answers, drive, wxID_OK);
        EXPECT_TRUE(m_drive.DoubleClickAt(at.m_x, at.m_y)) << what;
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        EXPECT_EQ(answers.Shown(), 1u) << "no dialog on a double click on " << what;
    }
    // A choice made in a combo box as the user makes it.
    static void Choose(wxOwnerDrawnComboBox* box, int selection)
    {
        ASSERT_TRUE(box);
        box->SetSelection(selection);
        wxCommandEvent event(wxEVT_COMBOBOX, box->GetId());
        event.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(event);
    }
    // A file dialog answered with a path, as if the user had chosen it.
    static void AnswerFile(pelkotest::ModalAnswers& answers, const wxString& path)
    {
        answers.Then([path](wxDialog* shown) {
            auto* files = dynamic_cast<wxFileDialog*>(shown);
            EXPECT_TRUE(files) << "another dialog came: " << shown->GetTitle();
            if (!files)
                return int(wxID_CANCEL);
            // The toolkit's chooser takes the file only once it has read
            // the folder, which it does from the event loop.
            files->SetPath(path);
            for (int i = 0; i < 300 && files->GetPath() != path; ++i) {
                wxTheApp->Yield(true);
                wxMilliSleep(10);
            }
            EXPECT_EQ(files->GetPath(), path);
            return int(wxID_OK);
        });
    }
    d2aCanvasCommandProcessor* DrawingProcessor()
    {
        RGL700* rgl = Controller();
        return rgl && rgl->GetDrawing() ? rgl->GetDrawing()->GetCanvasCommandProcessor() : nullptr;
    }
    // The edit commands whose tool-bar button shows another state than the
    // menu entry, the menu updated as on opening it.
    std::string ToolsApartFromMenu()
    {
        FrameApp& frame = m_drive.Frame();
        ProgramDriver::Settle();
        frame.GetEditMenu()->UpdateUI(frame.GetEventHandler());
        std::string apart;
        for (const int id : {wxID_UNDO, wxID_REDO, wxID_CUT, wxID_COPY, wxID_PASTE})
            if (frame.GetFileToolBar()->FindTool(id) &&
                frame.GetFileToolBar()->GetToolEnabled(id) != frame.GetEditMenu()->IsEnabled(id))
                apart += wxString::Format("%d ", id).utf8_string();
        return apart;
    }
    // The tool-bar button pressed until it has nothing more to do; the
    // number of presses that did something.
    int PressUntilDone(int id, const std::function<bool()>& more)
    {
        int presses = 0;
        while (more() && presses < 30) {
            m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), id);
            ++presses;
        }
        return presses;
    }

    // The export command (F7) with its dialog: no errors reported, OK, and
    // the file dialog answered with path.
    void WriteFunctionData(const std::string& path)
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<r700DialogErzeug>(
            answers,
            [](r700DialogErzeug& dialog) {
                EXPECT_TRUE(dialog.IsErzeugenErlaubt());
                EXPECT_TRUE(dialog.GetFehlerText()->GetValue().Contains("Ergebnis: 0 Fehler, 0 Warnungen"))
                    << dialog.GetFehlerText()->GetValue();
            },
            wxID_OK);
        AnswerFile(answers, path);
        m_drive.Frame().SetFocus();
        m_drive.Key(WXK_F7);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        EXPECT_EQ(answers.Shown(), 2u) << "the function-data dialog and its file dialog";
        ProgramDriver::Until([&] { return wxFileExists(path); }, 3000);
        ASSERT_TRUE(wxFileExists(path)) << "no function-data file";
    }
    // The file on its own: the binary header, then the image's first 16
    // bytes and one zlib stream whose image has its checksum right; and it
    // loads into a fresh controller without a message.
    void ExpectFunctionDataFile(const std::string& file)
    {
        ASSERT_GT(file.size(), DatHeader::BinaryHeaderSize + 32);
        const uint32_t size = DatHeader::GetEepromSize(RGL700::DevId);
        const std::vector<uint8_t> packed(file.begin() + DatHeader::BinaryHeaderSize, file.end());
        EXPECT_EQ(packed[16], 0x78);
        EXPECT_EQ(packed[17], 0xDA);
        std::vector<uint8_t> image(size, 0);
        std::memcpy(image.data(), packed.data(), 16);
        uLongf unpacked = size - 16;
        ASSERT_EQ(uncompress(image.data() + 16, &unpacked, packed.data() + 16, uLong(packed.size() - 16)),
                  Z_OK);
        const uint32_t crc = uint32_t(image[16]) | uint32_t(image[17]) << 8 | uint32_t(image[18]) << 16 |
                             uint32_t(image[19]) << 24;
        EXPECT_EQ(crc, ~uint32_t(crc32(0, image.data() + 32, size - 32)));
        const std::string path = m_dir.Path("check.dat");
        std::ofstream(path, std::ios::binary) << file;
        DatDatei loaded;
        ASSERT_TRUE(loaded.Load(path));
        const d2aSmrtPtr<RGL700> fresh(static_cast<RGL700*>(Controller()->CreateNewObject()));
        wxString errors, warnings;
        ASSERT_EQ(fresh->InterpretDatDatei(loaded, errors, warnings, Controller()), 0) << errors;
        EXPECT_TRUE(errors.empty()) << errors;
        EXPECT_TRUE(warnings.empty()) << warnings;
        ASSERT_EQ(fresh->GetFunktionen()->GetAnz(), 1);
        auto* block = dynamic_cast<r700FunkVergleich*>(fresh->GetFunktionen()->GetFunk(0));
        ASSERT_TRUE(block);
        EXPECT_EQ(block->GetWertA().GetQTyp(), r700EinVar::QEingang);
        EXPECT_EQ(block->GetWertA().GetQEANr(), 1);
        EXPECT_TRUE(block->GetAV(0)->HatAusgang(1));
        EXPECT_EQ(block->GetWertB().GetWert(), 450);
        EXPECT_EQ((*fresh->GetEingaenge())[1].GetTyp(), 2);
        EXPECT_EQ((*fresh->GetEingaenge())[1].GetMgr().GetWert(), 1);
        EXPECT_EQ((*fresh->GetAusgaenge())[1].GetTyp(), 1);
    }

    // The input chosen in its dialog (a double click beside its pin) as
    // input 1, an analog temperature input.
    void TemperatureInput1(const r700ZocoEingang& input, const ZocoPin* pin)
    {
        Edit<r700EingangDlg>(
            At(input, pin) - wxPoint2DDouble(2000, 0),
            [](r700EingangDlg& dialog) {
                Choose(dialog.GetAuswahl(), 1);
                wxPGProperty* type = dialog.GetRow(r700EingangDlg::ZTyp);
                Change(dialog.GetPGParam(), type, long(type->GetChoices().Index("Analog")));
                wxPGProperty* quantity = dialog.GetRow(r700EingangDlg::ZMgr);
                Change(dialog.GetPGParam(), quantity, long(quantity->GetChoices().Index("Temperatur")));
            },
            "input 1");
    }
    // A block and an input placed, the input wired to the block's input
    // variable wired and made a temperature input, the block's dialog opened by a double click, changed
    // and confirmed: the block has the value (read by value) the dialog
    // gave it, and its wire stays on its pin through the edit, undo, redo
    // and the project saved and opened again.
    template <class F, class D>
    void EditWiredBlock(const wxString& entry, const std::function<const r700EinVar&(F&)>& wired,
                        const std::function<void(D&)>& change, const std::function<int32_t(const F&)>& value,
                        int32_t changed)
    {
        SCOPED_TRACE(entry.utf8_string());
        ASSERT_TRUE(NewProject());
        const wxRect2DDouble seen = ZoomedIn();
        const double row = seen.m_y + seen.m_height / 3;
        F* block = Place<F>(entry, seen.m_x + seen.m_width / 2, row);
        auto* input = Place<r700ZocoEingang>("Eingang", seen.m_x + seen.m_width / 6, row);
        ASSERT_TRUE(block && input);
        const ZocoPin* inputPin = PinOf(*input);
        const ZocoPin* pin = InputPin(*block, wired(*block));
        ASSERT_TRUE(inputPin && pin);
        ASSERT_TRUE(Wire(At(*input, inputPin), At(*block, pin)));
        TemperatureInput1(*input, inputPin);
        const int32_t before = value(*block);
        ASSERT_NE(before, changed);
        const wxPoint2DDouble body = block->GetBbox().GetCentre();
        Edit<D>(body, change, "the block");
        EXPECT_EQ(value(*block), changed) << "OK did not change the block";
        const auto wiredAsBefore = [&](const char* step) {
            EXPECT_EQ(Wires(), 1u) << step;
            ASSERT_EQ(Placed<F>().size(), 1u) << step;
            F* now = Placed<F>().front();
            const ZocoPin* on = InputPin(*now, wired(*now));
            ASSERT_TRUE(on) << step;
            EXPECT_TRUE(on->IsConnectedTo(nullptr)) << "the pin lost its wire: " << step;
            EXPECT_EQ(wired(*now).GetQTyp(), r700EinVar::QEingang) << step;
        };
        wiredAsBefore("after OK");
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
        EXPECT_EQ(value(*block), before) << "undo did not take the change back";
        wiredAsBefore("after undo");
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_REDO);
        EXPECT_EQ(value(*block), changed) << "redo did not bring the change again";
        wiredAsBefore("after redo");
        m_drive.Shot("edited-wired-" + entry.utf8_string());

        const std::string project = m_dir.Path("edited.pdw");
        {
            pelkotest::ModalAnswers answers;
            AnswerFile(answers, project);
            m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileSave().GetId());
            ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(project); }, 3000));
        }
        CloseProject();
        {
            pelkotest::ModalAnswers answers;
            AnswerFile(answers, project);
            m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileOpen().GetId());
            ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; })) << "not opened again";
        }
        wiredAsBefore("opened again");
        ASSERT_FALSE(Placed<F>().empty());
        EXPECT_EQ(value(*Placed<F>().front()), changed) << "opened again";
        CloseProject();
        wxRemoveFile(project);
    }

    // A file dropped on the main window.
    void OpenDropped(const std::string& path) { m_drive.DropFile(path); }
    void CloseProject()
    {
        wxCommandEvent close(wxEVT_MENU, CmdMenu_FileClose().GetId());
        m_drive.Frame().GetEventHandler()->ProcessEvent(close);
        EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }))
            << "the project stayed open";
    }

    // This test binary again, running only the saving side of the kill test
    // in dir.
    static pid_t StartSaver(const std::string& dir)
    {
        return ProgramDriver::StartSelf("FirstProject.KilledWhileSavingLeavesASavedProject", KilledSaveDir,
                                        dir);
    }
    static constexpr int SaverBlocks = 128;
    // The saving side: a project of one controller with many blocks and one
    // input placed by mouse, saved as p.pdw with and without the input (kept
    // as with.pdw and without.pdw), then saved again and again, undoing and
    // redoing the input in between, until the process is killed.
    void SaveUntilKilled(const std::string& dir)
    {
        FrameApp& frame = m_drive.Frame();
        {
            pelkotest::ModalAnswers answers;
            pelkotest::Drive<ZoNewDocumentDialog>(answers, nullptr, wxID_OK);
            m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileNew().GetId());
            ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }));
        }
        RGL700* rgl = Controller();
        for (int b = 0; b < SaverBlocks; ++b) {
            r700Funktion* block = r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ));
            block->SetPosXY(2000 * (b % 16), -3000 * (b / 16 + 1));
            block->SetRegler(rgl);
            rgl->GetDrawing()->GetRootObject()->Append(block);
            rgl->GetFunktionen()->FunkAdded(block, true);
        }
        m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", drawer->GetVisibleMinX() + 5000,
                                           drawer->GetVisibleMinY() + 5000));
        const std::string project = dir + "/p.pdw";
        {
            pelkotest::ModalAnswers answers;
            AnswerFile(answers, project);
            m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileSave().GetId());
            ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(project); }, 10000));
        }
        const auto run = [&](int id) {
            wxCommandEvent event(wxEVT_MENU, id);
            frame.GetEventHandler()->ProcessEvent(event);
        };
        const auto save = [&] { run(CmdMenu_FileSave().GetId()); };
        // Placed, the input is selected, which the file keeps; undone and
        // redone it is not.
        run(wxID_UNDO);
        save();
        ASSERT_TRUE(wxCopyFile(project, dir + "/without.pdw"));
        run(wxID_REDO);
        save();
        ASSERT_TRUE(wxCopyFile(project, dir + "/with.pdw"));
        ASSERT_FALSE(pelkotest::TempDir::Read(project) == pelkotest::TempDir::Read(dir + "/without.pdw"));
        run(wxID_UNDO);
        save();
        ASSERT_TRUE(pelkotest::TempDir::Read(project) == pelkotest::TempDir::Read(dir + "/without.pdw"))
            << "saving the same project twice gave other bytes";
        run(wxID_REDO);
        save();
        std::ofstream(dir + "/ready") << "ready";
        for (const wxLongLong end = wxGetLocalTimeMillis() + 60000; wxGetLocalTimeMillis() < end;) {
            run(wxID_UNDO);
            save();
            run(wxID_REDO);
            save();
        }
        ADD_FAILURE() << "the saving program was not killed";
    }
};

// The file dialogs start in the project's folder, and in the documents
// folder while the project has none; a documentation saved without an
// extension gets the one of its file type.
TEST_F(FirstProject, FileDialogsStartInTheProjectsFolder)
{
    FrameApp& frame = m_drive.Frame();
    ASSERT_TRUE(NewProject());
    // Until a file is opened or saved, the project files' dialogs start in
    // the folder the settings keep and the others in the documents folder;
    // then in the folder used last.
    d2aDocumentTemplate* preferred = d2aDocviewProcessor()->GetPreferredOpenTemplate();
    ASSERT_TRUE(preferred) << "the settings chose no template for the Open dialog";
    EXPECT_EQ(preferred->GetDefaultExtension(), "pdw");
    // A folder that no longer exists (that of an earlier run, removed) is
    // no place to start in: the dialogs then start in the documents folder.
    const auto existing = [](const wxString& folder) {
        return !folder.empty() && wxDirExists(folder) ? folder : wxStandardPaths::Get().GetDocumentsDir();
    };
    const wxString last = d2aDocviewProcessor()->GetLastDirectory();
    const wxString documents = existing(last);
    if (last.empty()) {
        EXPECT_EQ(preferred->GetDirectory(), ConfigPelko::Get()->m_lastOpenDir);
    }
    // The folder each file dialog of the command starts in; the last
    // dialog is answered with path, the others cancelled.
    const auto folders = [&](int id, int dialogs, const std::string& path = std::string()) {
        std::vector<wxString> seen;
        pelkotest::ModalAnswers answers;
        for (int i = 1; i <= dialogs; ++i) {
            const bool last = i == dialogs;
            const auto look = [&seen](wxFileDialog* files) { seen.push_back(files->GetDirectory()); };
            if (last && !path.empty())
                answers.Then(pelkotest::ChooseFile(path, look));
            else
                answers.Then([&, look](wxDialog* shown) {
                    if (auto* generate = dynamic_cast<ZoDialogErzeug*>(shown)) {
                        generate->CallAfter([generate] { generate->EndModal(wxID_OK); });
                        return int(wxID_NONE);
                    }
                    if (auto* files = dynamic_cast<wxFileDialog*>(shown))
                        look(files);
                    return int(wxID_CANCEL);
                });
        }
        wxCommandEvent command(wxEVT_MENU, id);
        frame.GetEventHandler()->ProcessEvent(command);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle();
        return seen;
    };
    using Folders = std::vector<wxString>;
    EXPECT_EQ(folders(ID_EXPORT_FUNKTIONSDATEN, 2), Folders{documents}) << "function data, never saved";
    EXPECT_EQ(folders(ID_IMPORT_FUNKTIONSDATEN, 1), Folders{wxStandardPaths::Get().GetDocumentsDir()})
        << "function data to import";
    const std::string project = m_dir.Path("p.pdw");
    EXPECT_EQ(folders(CmdMenu_FileSave().GetId(), 1, project), Folders{existing(preferred->GetDirectory())})
        << "save, never saved";
    EXPECT_FALSE(preferred->GetDirectory().empty());
    ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(project); }, 3000));
    const wxString folder = wxFileName(project).GetPath();
    EXPECT_EQ(folders(ID_EXPORT_FUNKTIONSDATEN, 2), Folders{folder}) << "function data";
    EXPECT_EQ(folders(ID_DOKUMENTATION, 2, m_dir.Path("doku1")), Folders{folder}) << "documentation";
    EXPECT_TRUE(ProgramDriver::Until([&] { return wxFileExists(m_dir.Path("doku1.txt")); }, 3000))
        << "the documentation was not written as doku1.txt";
    EXPECT_FALSE(wxFileExists(m_dir.Path("doku1")));
    CloseProject();
}

TEST_F(FirstProject, MadeByMouseCheckedWrittenSavedAndOpenedAgain)
{
    FrameApp& frame = m_drive.Frame();
    frame.Raise();
    ProgramDriver::Settle(50);

    // 1. The main window with its menus, tool bars and library panel.
    ASSERT_TRUE(frame.IsShownOnScreen());
    ASSERT_TRUE(frame.GetMenuBar());
    EXPECT_EQ(frame.GetMenuBar()->GetMenuCount(), 6u);
    ASSERT_TRUE(frame.GetFileToolBar());
    EXPECT_TRUE(frame.GetNotebookPrjBib() && frame.GetNotebookPrjBib()->IsShownOnScreen());
    m_drive.Shot("step1-started");

    // 2. A new project with an RGL700; its program drawing is shown.
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoNewDocumentDialog>(
            answers, [](ZoNewDocumentDialog& dialog) { dialog.SetSelDevType(1); }, wxID_OK);
        m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileNew().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; })) << "no RGL700 after New";
        EXPECT_EQ(answers.Shown(), 1u);
    }
    ASSERT_TRUE(ProgramDriver::Until([&] {
        return m_drive.Part() && m_drive.Part()->GetDrawing() == Controller()->GetDrawing() &&
               m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
    })) << "the program drawing is not shown";
    m_drive.Shot("step2-new-project");

    // 3. Zoomed in twice, a comparison block, input 1 and output 1 from the
    // library, wired by mouse.
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    const double uppBefore = drawer->GetUppX();
    m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
    m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
    EXPECT_LT(drawer->GetUppX(), uppBefore / 2);
    const double left = drawer->GetVisibleMinX(), width = drawer->GetVisibleMaxX() - left;
    const double top = drawer->GetVisibleMinY(), height = drawer->GetVisibleMaxY() - top;
    const double row = top + height / 2;
    auto* block = Place<r700FunkVergleich>("Vergleichsfunktion", left + width / 2, row);
    auto* input = Place<r700ZocoEingang>("Eingang", left + width / 6, row);
    auto* output = Place<r700ZocoAusgang>("Ausgang", left + width * 5 / 6, row);
    ASSERT_TRUE(block && input && output);
    m_drive.Shot("step3-placed");

    const ZocoPin* inputPin = PinOf(*input);
    const ZocoPin* valueA = InputPin(*block, block->GetWertA());
    const ZocoPin* firstOut = OutputPin(*block, block->GetAV(0));
    const ZocoPin* outputPin = PinOf(*output, OutputPinIn);
    ASSERT_TRUE(inputPin && valueA && firstOut && outputPin);
    EXPECT_TRUE(Wire(At(*input, inputPin), At(*block, valueA))) << "no wire from input 1 to input A";
    EXPECT_TRUE(Wire(At(*block, firstOut), At(*output, outputPin)))
        << "no wire from the first output to output 1";
    ASSERT_EQ(Wires(), 2u);

    // The block dragged: it moves, and both wires stay on its pins.
    const wxPoint2DDouble blockAt = block->GetPosition();
    const double wireEnd = Placed<d2aWirePolylineL>().front()->GetBbox().GetMaxX();
    const wxPoint2DDouble grip = At(*block, valueA) + wxPoint2DDouble(1500, -600);
    EXPECT_TRUE(m_drive.DragFromTo(grip.m_x, grip.m_y, grip.m_x + 2000, grip.m_y - 1000));
    EXPECT_NEAR(block->GetPosition().m_x - blockAt.m_x, 2000, 300);
    EXPECT_NEAR(block->GetPosition().m_y - blockAt.m_y, -1000, 300);
    EXPECT_EQ(Wires(), 2u);
    EXPECT_TRUE(valueA->IsConnectedTo(nullptr) && firstOut->IsConnectedTo(nullptr));
    EXPECT_NEAR(Placed<d2aWirePolylineL>().front()->GetBbox().GetMaxX() - wireEnd, 2000, 300)
        << "the wire to input A did not follow the block";
    m_drive.Shot("step3-wired");

    // 4. Input 1 and output 1 chosen in their dialogs, input 1 an analog
    // temperature input and output 1 a switching output, and the block's
    // value B set in its dialog, each opened by a double click.
    TemperatureInput1(*input, inputPin);
    Edit<r700AusgangDlg>(
        At(*output, outputPin) + wxPoint2DDouble(2000, 0),
        [](r700AusgangDlg& dialog) {
            const std::vector<int>& numbers = dialog.GetAuswahlNr();
            Choose(dialog.GetAuswahl(), int(std::find(numbers.begin(), numbers.end(), 1) - numbers.begin()));
            wxPGProperty* type = dialog.GetRow("Typ");
            Change(dialog.GetPGParam(), type, long(type->GetChoices().Index("Schaltausgang")));
        },
        "output 1");
    const r700Eingang& input1 = (*Controller()->GetEingaenge())[1];
    EXPECT_EQ(input1.GetTyp(), 2);
    EXPECT_EQ(input1.GetMgr().GetWert(), 1);
    EXPECT_EQ((*Controller()->GetAusgaenge())[1].GetTyp(), 1);
    Edit<r700DlgVergleich>(
        At(*block, valueA) + wxPoint2DDouble(2500, -600),
        [](r700DlgVergleich& dialog) { Change(dialog.GetPGParam(), dialog.GetPropWertB(), "45.0"); },
        "the block");
    EXPECT_EQ(block->GetWertB().GetWert(), 450);

    // 7. Undo walks every gesture back to the empty drawing, one step each
    // (three placings, two wires, the drag and three dialogs), redo walks
    // them forward again.
    d2aCanvasCommandProcessor* processor = DrawingProcessor();
    ASSERT_TRUE(processor);
    const int undone = PressUntilDone(wxID_UNDO, [&] { return processor->CanUndo(); });
    EXPECT_EQ(undone, 9);
    EXPECT_TRUE(Placed<r700FunkVergleich>().empty() && Placed<r700ZocoEingang>().empty() &&
                Placed<r700ZocoAusgang>().empty() && Wires() == 0)
        << "undo did not reach the empty drawing";
    EXPECT_EQ((*Controller()->GetEingaenge())[1].GetTyp(), 0);
    m_drive.Shot("step7-undone");
    const int redone = PressUntilDone(wxID_REDO, [&] { return processor->CanRedo(); });
    EXPECT_EQ(redone, 9);
    ASSERT_EQ(Placed<r700FunkVergleich>().size(), 1u);
    block = Placed<r700FunkVergleich>().front();
    EXPECT_EQ(Wires(), 2u);
    EXPECT_EQ(block->GetWertB().GetWert(), 450);
    EXPECT_EQ((*Controller()->GetEingaenge())[1].GetTyp(), 2);
    EXPECT_EQ((*Controller()->GetAusgaenge())[1].GetTyp(), 1);

    // Dragging the block with its two wires: the time one mouse move takes
    // to handle and draw, against one full redraw of the drawing (printed;
    // the goal is under 0.2).
    {
        wxWindow* window = m_drive.Part()->GetDisplayWindow();
        const wxPoint2DDouble from = At(*block, valueA) + wxPoint2DDouble(1500, -600);
        const auto send = [&](wxEventType type, const wxPoint2DDouble& at) {
            wxMouseEvent event(type);
            const wxPoint pixel = m_drive.Part()->WorldToDevice(at.m_x, at.m_y);
            event.m_x = pixel.x;
            event.m_y = pixel.y;
            event.m_leftDown = type != wxEVT_LEFT_UP;
            event.SetEventObject(window);
            window->GetEventHandler()->ProcessEvent(event);
        };
        const double startX = block->GetPosition().m_x;
        send(wxEVT_MOTION, from);
        send(wxEVT_LEFT_DOWN, from);
        constexpr int moves = 60;
        wxStopWatch dragging;
        for (int i = 1; i <= moves; ++i) {
            send(wxEVT_MOTION, from + wxPoint2DDouble(50.0 * i, 20.0 * (i % 7)));
            // What the idle time would draw, drawn now.
            m_drive.Part()->Update(d2aUPD_AREAS | d2aUPD_BLIT);
            window->Update();
        }
        const double perMove = dragging.TimeInMicro().ToDouble() / moves;
        send(wxEVT_LEFT_UP, from + wxPoint2DDouble(50.0 * moves, 0));
        ProgramDriver::Settle();
        EXPECT_NEAR(block->GetPosition().m_x - startX, 50.0 * moves, 300)
            << "the measured drag did not move the block";
        constexpr int redraws = 20;
        wxStopWatch drawing;
        for (int i = 0; i < redraws; ++i) {
            const wxSize size = window->GetClientSize();
            m_drive.Part()->AddPendingUpdateArea(0, 0, size.x, size.y);
            m_drive.Part()->Update(d2aUPD_ALL | d2aUPD_AREAS | d2aUPD_BLIT);
            window->Update();
        }
        const double perRedraw = drawing.TimeInMicro().ToDouble() / redraws;
        RecordProperty("drag_move_us", int(perMove));
        RecordProperty("full_redraw_us", int(perRedraw));
        std::printf("drag: %.0f us per mouse move, %.0f us per full redraw, ratio %.2f (goal < 0.2)\n",
                    perMove, perRedraw, perMove / perRedraw);
        EXPECT_EQ(Wires(), 2u);
    }

    // 5. and 6. The function-data dialog runs the connection check, which
    // reports nothing, and writes the file the user chooses.
    const std::string dat = m_dir.Path("first.dat");
    WriteFunctionData(dat);
    m_drive.Shot("step5-checked-and-written");
    const std::string written = pelkotest::TempDir::Read(dat);
    ExpectFunctionDataFile(written);

    // The project saved, closed, and opened again from its file.
    const std::string project = m_dir.Path("first.pdw");
    {
        pelkotest::ModalAnswers answers;
        AnswerFile(answers, project);
        m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileSave().GetId());
        ProgramDriver::Until([&] { return wxFileExists(project); }, 3000);
        EXPECT_EQ(answers.Shown(), 1u);
    }
    ASSERT_TRUE(wxFileExists(project)) << "the project was not saved";
    m_drive.Shot("step6-saved");
    {
        wxCommandEvent close(wxEVT_MENU, CmdMenu_FileClose().GetId());
        frame.GetEventHandler()->ProcessEvent(close);
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }))
            << "the project stayed open";
    }
    {
        pelkotest::ModalAnswers answers;
        AnswerFile(answers, project);
        m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileOpen().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }))
            << "the project did not open";
    }
    ASSERT_EQ(Placed<r700FunkVergleich>().size(), 1u);
    EXPECT_EQ(Placed<r700ZocoEingang>().size(), 1u);
    EXPECT_EQ(Placed<r700ZocoAusgang>().size(), 1u);
    EXPECT_EQ(Wires(), 2u);
    EXPECT_EQ(Placed<r700FunkVergleich>().front()->GetWertB().GetWert(), 450);
    EXPECT_EQ((*Controller()->GetEingaenge())[1].GetTyp(), 2);
    EXPECT_EQ((*Controller()->GetAusgaenge())[1].GetTyp(), 1);
    const std::string again = m_dir.Path("again.dat");
    WriteFunctionData(again);
    EXPECT_TRUE(pelkotest::TempDir::Read(again) == written) << "the file written again differs";
    m_drive.Shot("step6-opened-again");

    CloseProject();
}

// A wired block edited in its dialog keeps its wire and the value through
// undo, redo, saving and opening again: a comparison block and a heating
// circuit, each fed by an input.
TEST_F(FirstProject, AnEditedWiredBlockKeepsItsWire)
{
    m_drive.Frame().Raise();
    EditWiredBlock<r700FunkVergleich, r700DlgVergleich>(
        "Vergleichsfunktion", [](r700FunkVergleich& f) -> const r700EinVar& { return f.GetWertA(); },
        [](r700DlgVergleich& dialog) { Change(dialog.GetPGParam(), dialog.GetPropWertB(), "45.0"); },
        [](const r700FunkVergleich& f) { return f.GetWertB().GetWert().GetWert(); }, 450);
    using H = r700FunkHeizkreis;
    EditWiredBlock<H, r700DlgHeizkreis>(
        "Heizkreisregelung", [](H& f) -> const r700EinVar& { return f.GetEingang(H::RT); },
        [](r700DlgHeizkreis& dialog) { Change(dialog.GetPGParam(), dialog.GetZeile(16), "70.0"); },
        [](const H& f) { return f.GetPar().plus10.GetWert(); }, 700);
}

// Copy, paste, delete, undo and redo of a wired block, each as a user does
// it: the copies follow the pointer and land where the user clicks, in sight;
// a block deleted from the menu or with the Delete key (after a click in the
// catalogue) goes, its wire stays; a Delete with nothing selected leaves the
// history alone; undo and redo walk every step.
TEST_F(FirstProject, CopyPasteDeleteUndoAndRedoAsTheUserSeesThem)
{
    FrameApp& frame = m_drive.Frame();
    frame.Raise();
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    const double left = view.m_x, width = view.m_width, top = view.m_y, height = view.m_height;
    const auto inSight = [&](d2aCanvasObject& object) {
        const d2aBoundingBox& box = object.GetBbox();
        return box.GetMinX() >= drawer->GetVisibleMinX() && box.GetMaxX() <= drawer->GetVisibleMaxX() &&
               box.GetMinY() >= drawer->GetVisibleMinY() && box.GetMaxY() <= drawer->GetVisibleMaxY();
    };
    auto* block = Place<r700FunkVergleich>("Vergleichsfunktion", left + width / 2, top + height / 3);
    auto* input = Place<r700ZocoEingang>("Eingang", left + width / 6, top + height / 3);
    ASSERT_TRUE(block && input);
    ASSERT_TRUE(Wire(At(*input, PinOf(*input)), At(*block, InputPin(*block, block->GetWertA()))));
    const wxPoint2DDouble grip =
        At(*block, InputPin(*block, block->GetWertA())) + wxPoint2DDouble(1500, -600);
    d2aCanvasCommandProcessor* processor = DrawingProcessor();
    ASSERT_TRUE(processor);
    // The tool bar and the menu show every edit command alike.
    const auto agree = [&](const char* when) { EXPECT_EQ(ToolsApartFromMenu(), "") << when; };
    agree("placed and wired");

    // Copied with Ctrl+C, pasted with Ctrl+V over the drawing and with the
    // menu: each copy follows the pointer and lands where the user clicks.
    ASSERT_TRUE(m_drive.ClickAt(grip.m_x, grip.m_y));
    ASSERT_TRUE(block->GetSelected());
    m_drive.Key('C', wxMOD_CONTROL);
    agree("copied");
    const auto pasteAt = [&](const wxPoint2DDouble& start, const wxPoint2DDouble& drop, bool fromMenu) {
        const size_t before = Placed<r700FunkVergleich>().size();
        if (fromMenu) {
            m_drive.LeaveDrawing();
            wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
            frame.GetEventHandler()->ProcessEvent(paste);
        } else {
            m_drive.MoveTo(start.m_x, start.m_y);
            m_drive.Key('V', wxMOD_CONTROL);
        }
        for (int i = 1; i <= 5; ++i)
            m_drive.MoveTo(start.m_x + (drop.m_x - start.m_x) * i / 5,
                           start.m_y + (drop.m_y - start.m_y) * i / 5);
        m_drive.Simulator().MouseClick();
        ProgramDriver::Until([&] { return Placed<r700FunkVergleich>().size() > before; }, 2000);
        const std::vector<r700FunkVergleich*> now = Placed<r700FunkVergleich>();
        EXPECT_EQ(now.size(), before + 1) << "no copy was pasted";
        if (now.size() <= before)
            return static_cast<r700FunkVergleich*>(nullptr);
        r700FunkVergleich* copy = now.back();
        EXPECT_TRUE(inSight(*copy)) << "the copy landed out of sight at " << copy->GetPosition().m_x << ", "
                                    << copy->GetPosition().m_y;
        const d2aBoundingBox& box = copy->GetBbox();
        EXPECT_NEAR((box.GetMinX() + box.GetMaxX()) / 2, drop.m_x, box.GetWidth() / 2);
        EXPECT_NEAR((box.GetMinY() + box.GetMaxY()) / 2, drop.m_y, box.GetHeight() / 2);
        return copy;
    };
    const d2aCommand* beforePastes = processor->GetCurrentCommand();
    r700FunkVergleich* byKey =
        pasteAt({left + width / 2, top + height / 2}, {left + width / 4, top + height * 2 / 3}, false);
    r700FunkVergleich* byMenu =
        pasteAt({left + width / 2, top + height * 0.9}, {left + width * 3 / 4, top + height * 2 / 3}, true);
    ASSERT_TRUE(byKey && byMenu);
    m_drive.Shot("edit1-pasted");
    agree("pasted");

    // Each paste is one step back and forth.
    m_drive.Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 2u);
    m_drive.Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 1u);
    EXPECT_EQ(processor->GetCurrentCommand(), beforePastes);
    agree("pastes undone");
    m_drive.Key('Y', wxMOD_CONTROL);
    m_drive.Key('Y', wxMOD_CONTROL);
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 3u);

    // Deleted from the menu: the block goes, the wire to it stays drawn;
    // undo brings the block back on its wire.
    ASSERT_TRUE(m_drive.ClickAt(grip.m_x, grip.m_y));
    ASSERT_TRUE(block->GetSelected());
    {
        wxCommandEvent remove(wxEVT_MENU, CmdMenu_Selected_Delete().GetId());
        frame.GetEventHandler()->ProcessEvent(remove);
        ProgramDriver::Settle();
    }
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 2u) << "the menu did not delete the block";
    agree("deleted from the menu");
    EXPECT_EQ(Wires(), 1u);
    m_drive.Shot("edit2-deleted-from-menu");
    m_drive.Key('Z', wxMOD_CONTROL);
    ASSERT_EQ(Placed<r700FunkVergleich>().size(), 3u);
    EXPECT_TRUE(InputPin(*block, block->GetWertA())->IsConnectedTo(nullptr)) << "undo left the block unwired";

    // After a click in the catalogue, an input placed and the block
    // clicked: the Delete key deletes it.
    ASSERT_TRUE(m_drive.ClickTreeItem("Eingang"));
    agree("clicked in the catalogue");
    m_drive.LeaveDrawing();
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", left + width / 6, top + height * 0.8));
    ASSERT_TRUE(m_drive.ClickAt(grip.m_x, grip.m_y));
    ASSERT_TRUE(block->GetSelected());
    m_drive.Key(WXK_DELETE);
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 2u) << "the Delete key did not delete the block";
    EXPECT_EQ(Wires(), 1u);
    const d2aCommand* deleted = processor->GetCurrentCommand();

    // Delete with nothing selected: nothing to undo.
    m_drive.ClickAt(left + width * 0.95, top + height * 0.05);
    m_drive.Key(WXK_DELETE);
    EXPECT_EQ(processor->GetCurrentCommand(), deleted) << "an empty delete became an undo step";
    agree("nothing selected");
    {
        wxMenuItem* entry = frame.GetMenuBar()->FindItem(CmdMenu_Selected_Delete().GetId());
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->IsEnabled()) << "Löschen offered with nothing selected";
    }
    m_drive.Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 3u) << "undo did not bring the block back";
    m_drive.Key('Y', wxMOD_CONTROL);
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 2u);
    m_drive.Shot("edit3-deleted-by-key");

    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    CloseProject();
}

// An input, a block, an output and their two wires, chosen by a rubber
// band, become a new element of an own library: the library keeps all five,
// and no warning comes, neither while the element is made nor when the
// catalogue shows it.
TEST_F(FirstProject, AWiredSelectionBecomesALibraryElement)
{
    FrameApp& frame = m_drive.Frame();
    frame.Raise();
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    const double left = view.m_x, width = view.m_width, top = view.m_y, height = view.m_height;
    WiredRow row;
    ASSERT_TRUE(PlaceWiredRow(view, row));
    m_drive.DragFromTo(left + width * 0.02, top + height * 0.1, left + width * 0.98, top + height * 0.9);
    size_t selected = 0;
    for (const d2aCanvasObjectPtr& child : *Root()->GetChildObjectList())
        selected += child->GetSelected() && !child->GetRelease();
    ASSERT_EQ(selected, 5u) << "the rubber band did not choose all five";

    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(panel && panel->GetUserLibDir());
    LibrariesDirectory* dir = panel->GetUserLibDir();
    const LibraryFilePtr file = panel->NewLibrary(dir, "Auswahl");
    ASSERT_TRUE(file);
    BibTreeCtrl* tree = panel->GetBibTree();
    const wxTreeItemId item = tree->FindLibFileItem(tree->FindLibDirItem(dir), file.get());
    ASSERT_TRUE(item.IsOk());
    tree->SelectItem(item);
    {
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<wxTextEntryDialog>(
            answers, [](wxTextEntryDialog& prompt) { prompt.SetValue("Vergleich"); }, wxID_OK);
        m_drive.ClickTool(panel->GetToolBar(), ID_BIB_NEW_ELEMENT);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        ProgramDriver::Settle();
        EXPECT_EQ(answers.Shown(), 1u) << "the name was not asked for";
        EXPECT_EQ(log.CountAt(wxLOG_Warning), 0u)
            << (log.Entries().empty() ? "" : log.Entries().front().text);
    }
    m_drive.Shot("library-element-from-selection");
    LibraryFile reread(file->GetFileName(), true);
    ASSERT_TRUE(reread.Load());
    ASSERT_EQ(reread.GetElements().size(), 1u);
    d2aCanvasObject* diagram = reread.GetElements().front()->GetDiagram(false)->GetDrawing()->GetRootObject();
    ASSERT_EQ(diagram->GetChildObjectsCount(), 1u);
    auto* copy = wxDynamicCast(diagram->GetChildObjectList()->front().Get(), Regler);
    ASSERT_TRUE(copy);
    std::multiset<std::string> kept;
    for (const d2aCanvasObjectPtr& child : *copy->GetDrawing()->GetRootObject()->GetChildObjectList())
        kept.insert(wxString(child->GetClassInfo()->GetClassName()).utf8_string());
    EXPECT_EQ(kept, (std::multiset<std::string>{"d2aWirePolylineL", "d2aWirePolylineL", "r700FunkVergleich",
                                                "r700ZocoAusgang", "r700ZocoEingang"}));
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    CloseProject();
}

// "Neue Bibliothek hinzufügen" with "Gemeinsame Bibliotheken" selected
// while that folder has no place on disk: the dialog offers the user's own
// folder, and the name typed and Enter make the library there.
TEST_F(FirstProject, ANewLibraryOverTheSharedFolderWithoutAPlace)
{
    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(panel && panel->GetUserLibDir() && panel->GetSharedLibDir());
    ASSERT_TRUE(panel->GetSharedLibDir()->GetPath().empty()) << "the shared folder has a place already";
    ASSERT_TRUE(NewProject());
    ASSERT_TRUE(m_drive.ClickTreeItem(pelkotest::U("Gemeinsame Bibliotheken")));
    wxString offered;
    {
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            auto* dialog = dynamic_cast<DialogNewLibrary*>(shown);
            EXPECT_TRUE(dialog) << "another dialog came: " << shown->GetTitle();
            if (!dialog)
                return int(wxID_CANCEL);
            offered = dialog->GetFolderChoice()->GetStringSelection();
            ProgramDriver::Until([&] { return dialog->GetNameField()->HasFocus(); }, 1000);
            m_drive.Simulator().Text("Neue");
            ProgramDriver::Until([&] { return dialog->GetNameField()->GetValue() == "Neue"; }, 2000);
            m_drive.Key(WXK_RETURN);
            ProgramDriver::Until([&] { return !dialog->IsModal(); }, 2000);
            if (!dialog->IsModal())
                return int(wxID_NONE);
            m_drive.Shot("new-library-stays-open", dialog);
            ADD_FAILURE() << "OK did not end the dialog";
            return int(wxID_CANCEL);
        });
        m_drive.ClickTool(panel->GetToolBar(), ID_BIB_NEW_LIB);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_EQ(offered, pelkotest::U("Eigene Bibliotheken"));
    const LibraryFilePtr made = panel->GetUserLibDir()->FindLibFile("Neue");
    ASSERT_TRUE(made) << "no library was made";
    EXPECT_TRUE(made->GetFileName().FileExists());
    BibTreeCtrl* tree = panel->GetBibTree();
    EXPECT_EQ(tree->GetSelection(),
              tree->FindLibFileItem(tree->FindLibDirItem(panel->GetUserLibDir()), made.get()));
    m_drive.Shot("new-library-in-own-folder");
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    CloseProject();
}

// The simulation button of the tool bar, with no simulator installed: the
// user is told so, no run starts, and the history stays as it was: the
// placing just undone can still be redone.
TEST_F(FirstProject, TheSimulationButtonWithoutASimulatorSaysSo)
{
    ASSERT_TRUE(NewProject());
    ASSERT_TRUE(Controller()->GetSimulation().GetToolbar())
        << "the programming page has no simulation tool bar";
    const wxPoint2DDouble middle = Middle();
    ASSERT_TRUE(Place<r700FunkVergleich>("Vergleichsfunktion", middle.m_x, middle.m_y));
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
    ProgramDriver::Settle();
    d2aCommandProcessor* history = Controller()->GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_TRUE(history->CanRedo()) << "the placing was not undone";
    const d2aCommand* current = history->GetCurrentCommand();
    const size_t steps = history->GetRootGroup()->GetCount();
    std::string told;
    {
        pelkotest::ModalAnswers answers;
        answers.Then([&told](wxDialog* shown) {
            EXPECT_TRUE(dynamic_cast<ZoSimHyperlinkDlg*>(shown))
                << "another dialog came: " << shown->GetTitle();
            told = shown->GetTitle().utf8_string();
            return int(wxID_CANCEL);
        });
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), ID_SIMULATION);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        EXPECT_EQ(answers.Shown(), 1u) << "the user was not told that the simulator is missing";
    }
    EXPECT_FALSE(Controller()->GetSimulation().IsRunning());
    EXPECT_EQ(history->GetRootGroup()->GetCount(), steps) << "the failed start took a step of the history";
    EXPECT_EQ(history->GetCurrentCommand(), current);
    EXPECT_TRUE(history->CanRedo()) << "the failed start dropped the redo step";
    m_drive.Shot("simulation-without-simulator");
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    CloseProject();
}

// A file handed again to the running program while another project is in
// front: its tab comes to the front, with no second copy of it.
TEST_F(FirstProject, AnOpenFileHandedOverAgainComesToTheFront)
{
    wxAuiNotebook* tabs = m_drive.Frame().GetNotebookRegelungen();
    std::vector<std::string> files;
    for (const char* name : {"vorn.pdw", "hinten.pdw"}) {
        ASSERT_TRUE(NewProject());
        files.push_back(m_dir.Path(name));
        pelkotest::ModalAnswers answers;
        AnswerFile(answers, files.back());
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(files.back()); }, 3000));
    }
    ASSERT_EQ(tabs->GetPageCount(), 2u);
    ASSERT_EQ(tabs->GetPageText(size_t(tabs->GetSelection())), "hinten");
    OpenDropped(files.front());
    EXPECT_TRUE(
        ProgramDriver::Until([&] { return tabs->GetPageText(size_t(tabs->GetSelection())) == "vorn"; }, 3000))
        << "the tab of the file handed over stayed behind";
    EXPECT_EQ(tabs->GetPageCount(), 2u);
    EXPECT_EQ(d2aDocviewProcessor()->GetCurrentDocument()->GetFilename().GetFullPath(),
              wxString::FromUTF8(files.front()));
    m_drive.Shot("handed-over-again");
    Menu(CmdMenu_FileCloseAll().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return tabs->GetPageCount() == 0; })) << "a project stayed open";
}

// What a user is told: the texts of the message boxes shown and of the
// errors logged while it lives.
class Told
{
public:
    explicit Told(int boxes = 3)
    {
        for (int i = 0; i < boxes; ++i)
            m_answers.Then([this](wxDialog* shown) {
                if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                    m_texts.push_back((box->GetMessage() + " " + box->GetExtendedMessage()).utf8_string());
                else
                    m_texts.push_back(shown->GetTitle().utf8_string());
                return int(wxID_OK);
            });
    }
    // True when a box or an error line names the file.
    bool Names(const std::string& path) const
    {
        for (const std::string& text : m_texts)
            if (text.find(path) != std::string::npos)
                return true;
        for (const auto& entry : m_log.Entries())
            if (entry.level <= wxLOG_Warning && entry.text.find(path) != std::string::npos)
                return true;
        return false;
    }
    std::string All() const
    {
        std::string all;
        for (const std::string& text : m_texts)
            all += text + "\n";
        for (const auto& entry : m_log.Entries())
            all += entry.text + "\n";
        return all;
    }

private:
    pelkotest::LogCapture m_log;
    pelkotest::ModalAnswers m_answers;
    std::vector<std::string> m_texts;
};

// A damaged project, a project that is a folder and a disk that fills up
// while the project is saved: each time a message names the file, nothing
// half-read is opened, and the file on disk stays as it was.
TEST_F(FirstProject, BrokenFilesAndAFullDiskGiveAMessageAndLoseNothing)
{
    FrameApp& frame = m_drive.Frame();
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoNewDocumentDialog>(answers, nullptr, wxID_OK);
        m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileNew().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }));
    }
    m_drive.ClickTool(CmdMenu_ZoomIn2CondSelected().GetId());
    const auto place = [&] {
        d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
        return Place<r700ZocoEingang>(
            "Eingang", drawer->GetVisibleMinX() + 5000 + 3000 * double(Placed<r700ZocoEingang>().size()),
            drawer->GetVisibleMinY() + 5000);
    };
    ASSERT_TRUE(place());
    const std::string good = m_dir.Path("good.pdw");
    {
        pelkotest::ModalAnswers answers;
        AnswerFile(answers, good);
        m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileSave().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(good); }, 3000));
    }
    const std::string saved = pelkotest::TempDir::Read(good);
    CloseProject();

    // Cut in half.
    const std::string broken = m_dir.Path("broken.pdw");
    std::ofstream(broken, std::ios::binary) << saved.substr(0, saved.size() / 2);
    {
        Told told;
        OpenDropped(broken);
        ProgramDriver::Settle(100);
        EXPECT_TRUE(told.Names(broken)) << told.All();
        EXPECT_EQ(Controller(), nullptr) << "a half-read project was opened";
    }
    EXPECT_EQ(pelkotest::TempDir::Read(broken), saved.substr(0, saved.size() / 2));

    // A folder named like a project.
    const std::string folder = m_dir.Path("folder.pdw");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    {
        Told told;
        OpenDropped(folder);
        ProgramDriver::Settle(100);
        EXPECT_TRUE(told.Names(folder)) << told.All();
        EXPECT_EQ(Controller(), nullptr);
    }
    EXPECT_TRUE(wxFileName::DirExists(folder));

    // The disk full while the changed project is saved over the good one.
    // Opening the saved project until its drawing shows, against parsing
    // the same file with a bare XML parser (printed; the goal is within 3).
    {
        wxStopWatch opening;
        OpenDropped(good);
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr && m_drive.Part(); }, 5000))
            << "the good project did not open";
        const double openUs = opening.TimeInMicro().ToDouble();
        constexpr int parses = 50;
        wxStopWatch parsing;
        for (int i = 0; i < parses; ++i) {
            XML_Parser parser = XML_ParserCreate(nullptr);
            XML_Parse(parser, saved.data(), int(saved.size()), 1);
            XML_ParserFree(parser);
        }
        const double parseUs = parsing.TimeInMicro().ToDouble() / parses;
        RecordProperty("open_us", int(openUs));
        RecordProperty("expat_parse_us", int(parseUs));
        std::printf(
            "open: %.0f us to open and show, %.0f us to parse with expat, ratio %.1f (goal within 3)\n",
            openUs, parseUs, openUs / parseUs);
    }

    ASSERT_TRUE(place());
    {
        Told told;
        const programtest::FileSizeLimit full(saved.size() / 2);
        m_drive.ClickTool(frame.GetFileToolBar(), CmdMenu_FileSave().GetId());
        ProgramDriver::Settle(100);
        EXPECT_TRUE(told.Names(good)) << told.All();
    }
    EXPECT_TRUE(pelkotest::TempDir::Read(good) == saved) << "the project file was changed by the failed save";
    wxArrayString left;
    wxDir::GetAllFiles(m_dir.Path(""), &left, wxEmptyString, wxDIR_FILES);
    EXPECT_EQ(left.size(), 2u) << "a temporary file was left: " << wxJoin(left, ' ').utf8_string();
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        CloseProject();
    }
}

// The program killed while it saves: the project file is always one of the
// projects saved before, never a cut one, and the program opens it. The
// program is this test binary started again in a second process, where the
// test makes a large project and saves it over and over, undoing and redoing
// one placed input between the saves, until it is killed.
//
// The saving process is stopped again and again until the moment asked for
// comes: a temporary file beside the project (a save under way) of at least
// a share of the project's size, or none (between two saves); then killed.
TEST_F(FirstProject, KilledWhileSavingLeavesASavedProject)
{
    if (const char* dir = std::getenv(KilledSaveDir)) {
        SaveUntilKilled(dir);
        return;
    }
    // The least share of the file written when killed, in thirds; -1: no
    // save under way.
    const int moments[] = {0, 1, 2, -1};
    std::string survivor;
    for (const int thirds : moments) {
        const std::string dir = m_dir.Path("kill" + std::to_string(thirds + 1));
        ASSERT_TRUE(wxFileName::Mkdir(dir));
        const pid_t child = StartSaver(dir);
        ASSERT_GT(child, 0);
        bool ended = false;
        const bool ready = ProgramDriver::Until(
            [&] {
                ended = ::waitpid(child, nullptr, WNOHANG) == child;
                return ended || wxFileExists(dir + "/ready");
            },
            90000);
        if (!ready || ended) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ASSERT_TRUE(ready && !ended) << "the saving program did not get ready";
        const std::string with = pelkotest::TempDir::Read(dir + "/with.pdw");
        const std::string without = pelkotest::TempDir::Read(dir + "/without.pdw");

        bool caught = false;
        for (int attempt = 0; attempt < 20000 && !caught; ++attempt) {
            ::kill(child, SIGSTOP);
            ::waitpid(child, nullptr, WUNTRACED);
            wxArrayString temporary;
            wxDir::GetAllFiles(dir, &temporary, ".p.pdw.*", wxDIR_FILES | wxDIR_HIDDEN);
            if (thirds < 0)
                caught = temporary.empty();
            else
                for (const wxString& each : temporary)
                    caught = caught || wxFileName::GetSize(each) >= wxULongLong(with.size() * thirds / 3);
            if (caught)
                ::kill(child, SIGKILL);
            ::kill(child, SIGCONT);
            if (!caught)
                std::this_thread::sleep_for(std::chrono::microseconds(200 + 37 * (attempt % 50)));
        }
        if (!caught)
            ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(caught) << "the moment " << thirds << " never came";
        EXPECT_TRUE(WIFSIGNALED(status)) << "the saving program ended by itself";

        const std::string project = pelkotest::TempDir::Read(dir + "/p.pdw");
        EXPECT_TRUE(project == with || project == without)
            << "killed at " << thirds << ": the project file is no saved project (" << project.size()
            << " bytes)";
        survivor = dir + "/p.pdw";
    }

    // The program opens what is left.
    OpenDropped(survivor);
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }, 10000))
        << "the project left by the kill did not open";
    EXPECT_EQ(Controller()->GetFunktionen()->GetAnz(), SaverBlocks);
    CloseProject();
}

} // namespace

// The main window, a block's dialog and the save question speak one
// language: in German, as the program starts first, and in a second run of
// the program whose settings choose English, no label is a text of the
// other language, and each shows texts of its own.
TEST_F(FirstProject, ShowsEveryTextInTheChosenLanguage)
{
    const char* englishDir = std::getenv(EnglishRunDir);
    const bool english = englishDir != nullptr;
    const programtest::CatalogLanguages catalogs(PELKO_PO_DIR);
    ASSERT_TRUE(catalogs.Loaded());
    // The languages of Extras > Sprache are named in their own language.
    std::set<wxString> nativeNames;
    for (const FrameAppLanguageEntry& entry : FrameAppLanguages())
        nativeNames.insert(wxString::FromUTF8(entry.label));
    const auto check = [&](const std::vector<wxString>& labels, const char* where, size_t least) {
        EXPECT_GE(catalogs.Own(labels, english), least) << where << " shows too few texts of its language";
        for (const wxString& text : catalogs.Foreign(labels, english))
            if (!nativeNames.count(text))
                ADD_FAILURE() << where << " shows \"" << text.utf8_string() << "\" of the other language";
    };
    const std::string language = english ? "en" : "de";
    FrameApp& frame = m_drive.Frame();
    frame.Raise();
    ProgramDriver::Settle(50);
    check(programtest::ShownLabels(&frame), "the main window", 20);
    m_drive.Shot("language-" + language + "-main");

    // A comparison block placed from the catalogue into a new project, and
    // its dialog opened by a double click.
    ASSERT_TRUE(NewProject()) << "no RGL700 after New";
    const wxRect2DDouble sight = ZoomedIn();
    const double x = sight.m_x + sight.m_width / 2, y = sight.m_y + sight.m_height / 2;
    auto* block = Place<r700FunkVergleich>(wxGetTranslation("Vergleichsfunktion", wxString(), "22"), x, y);
    ASSERT_TRUE(block);
    check(programtest::ShownLabels(&frame), "the main window with a project", 20);
    // The placed block is chosen: the status bar tells its place and size.
    ASSERT_TRUE(frame.GetStatusBar());
    const std::vector<wxString> status = programtest::ShownStatusTexts(*frame.GetStatusBar());
    check(status, "the status bar", 1);
    m_drive.Shot("language-" + language + "-project");
    // The block's required input is open: the connection check says so
    // first, then the dialog opens.
    std::vector<wxString> checkLabels, dialogLabels;
    {
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                checkLabels = programtest::ShownLabels(box);
            return int(wxID_OK);
        });
        pelkotest::Drive<r700DlgVergleich>(
            answers, [&](r700DlgVergleich& dialog) { dialogLabels = programtest::ShownLabels(&dialog); },
            wxID_OK);
        const wxPoint2DDouble at =
            At(*block, InputPin(*block, block->GetWertA())) + wxPoint2DDouble(2500, -600);
        EXPECT_TRUE(m_drive.DoubleClickAt(at.m_x, at.m_y));
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        EXPECT_EQ(answers.Shown(), 2u) << "no check and dialog on a double click on the block";
    }
    ASSERT_FALSE(checkLabels.empty()) << "the connection check said nothing";
    check(checkLabels, "the connection check", 0);
    check(dialogLabels, "the block's dialog", 5);

    // Closing the project asks whether to save it; the answer is no.
    std::vector<wxString> question;
    {
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                question = programtest::ShownLabels(box);
            return int(wxID_NO);
        });
        CloseProject();
    }
    ASSERT_GE(question.size(), 2u) << "no save question";
    const wxString asked = catalogs.Framework("Do you want to save changes to document %s?", english);
    const wxString other = catalogs.Framework("Do you want to save changes to document %s?", !english);
    EXPECT_TRUE(question[1].StartsWith(asked.BeforeFirst('%'))) << question[1].utf8_string();
    EXPECT_FALSE(question[1].StartsWith(other.BeforeFirst('%'))) << question[1].utf8_string();
    check(question, "the save question", 0);
    if (english)
        return;

    // The same in English, in a program whose settings choose English.
    RunAgainInEnglish("FirstProject.ShowsEveryTextInTheChosenLanguage", EnglishRunDir);
}
