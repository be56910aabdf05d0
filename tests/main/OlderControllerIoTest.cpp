// The older controller's input and output dialogs as a user goes through
// them: another input or output chosen in "Zeichnungsobjekt", a type
// clicked, OK, and the dialog opened again. The radio boxes show the
// record's own choices whenever they are enabled, and OK keeps them.
#include "GestureJourney.h"
#include "LayoutCheck.h"
#include "ModalDrive.h"

#include "Rgl500/DataAusgangDlg.h"
#include "Rgl500/DataEingangDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkWMZ.h"
#include "Rgl500/FunkWMZDlg.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoEingang.h"
#include "codec/RGLDatDatei.h"
#include "common/ZOComboBox.h"
#include "model/ZoDialogErzeug.h"
#include "model/ZoPin.h"

#include <derav2a/docview/d2aDocCommands.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using programtest::ProgramDriver;

namespace
{

// Type 0 of the new-project dialog is the older controller.
constexpr int OlderControllerType = 0;

class OlderControllerIo : public programtest::GestureJourney
{
protected:
    RGL500* Older() { return wxDynamicCast(Device(), RGL500); }

    // The entry chosen as a user chooses it: a click opens the list, the
    // arrow keys walk to the entry and Enter takes it.
    void Choose(wxOwnerDrawnComboBox& box, const wxString& entry)
    {
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(box.GetScreenRect().GetPosition() + box.GetSize() / 2);
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick();
        ASSERT_TRUE(ProgramDriver::Until([&] { return box.IsPopupShown(); }, 2000))
            << "the list did not open";
        // A list filled only when it opens has its entries now.
        const int target = box.FindString(entry);
        if (target == wxNOT_FOUND) {
            m_drive.Key(WXK_ESCAPE);
            FAIL() << "the list has no " << entry;
        }
        const int from = box.GetSelection() < 0 ? 0 : box.GetSelection();
        for (int i = from; i != target; i += target > from ? 1 : -1)
            m_drive.Key(target > from ? WXK_DOWN : WXK_UP);
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Until([&] { return !box.IsPopupShown(); }, 2000);
        ProgramDriver::Settle(10);
        ASSERT_EQ(box.GetValue(), entry);
    }
    // A click on the button of the radio box that shows the text.
    void Click(r500WertRadioBox& box, const wxString& text)
    {
        for (size_t i = 0; i < box.GetButtonCount(); ++i)
            if (wxRadioButton* button = box.GetButton(i); button->GetLabel() == text) {
                ASSERT_TRUE(button->IsEnabled()) << text << " is disabled";
                const wxRect rect = button->GetScreenRect();
                m_drive.ClickScreen(wxPoint(rect.x + rect.height / 2, rect.y + rect.height / 2));
                ProgramDriver::Settle(10);
                ASSERT_TRUE(button->GetValue()) << "a click did not check " << text;
                return;
            }
        FAIL() << "no button " << text;
    }
    // The label of the checked button, empty when none is checked.
    static std::string Checked(r500WertRadioBox& box)
    {
        for (size_t i = 0; i < box.GetButtonCount(); ++i)
            if (box.GetButton(i)->GetValue())
                return box.GetButton(i)->GetLabel().utf8_string();
        return {};
    }
    // Where the block's input pin of that variable lies in the drawing.
    static wxPoint2DDouble InputAt(const d2aCanvasObject& block, int variable)
    {
        for (const d2aCanvasObjectPtr& child : *block.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), FunkInPin); pin && pin->GetVarIndex() == variable) {
                wxPoint2DDouble point = pin->GetPosition();
                block.GetTransformMatrix().TransformPoint(point);
                return point;
            }
        ADD_FAILURE() << "no input pin " << variable;
        return {};
    }
    // A wire by mouse from the input element's pin to the block's input.
    bool WireInput(const d2aCanvasObject& input, const d2aCanvasObject& block, int variable)
    {
        wxPoint2DDouble from;
        for (const d2aCanvasObjectPtr& child : *input.GetChildObjectList())
            if (auto* pin = wxDynamicCast(child.Get(), ZocoPin)) {
                from = pin->GetPosition();
                input.GetTransformMatrix().TransformPoint(from);
                break;
            }
        const wxPoint2DDouble to = InputAt(block, variable);
        m_drive.MoveTo(from.m_x - 300, from.m_y - 300);
        if (!m_drive.ClickAt(from.m_x, from.m_y))
            return false;
        m_drive.MoveTo((from.m_x + to.m_x) / 2, (from.m_y + to.m_y) / 2);
        return m_drive.ClickAt(to.m_x, to.m_y);
    }
    // Input number of the controller placed left of the block at y, and
    // wired by mouse to the block's input variable.
    bool WiredInput(d2aCanvasObject& block, int number, double y, int variable)
    {
        d2aCanvasObject* input = PlaceEntry("Eingang", wxPoint2DDouble(block.GetBbox().GetMinX() - 9000, y));
        if (!input)
            return false;
        InDialog<r500EingangDlg>(*input, [&](r500EingangDlg& dialog) {
            Choose(*dialog.GetZeichnungsobjekt(), wxString::Format("Eingang %d", number));
            EndDialogBy(dialog, Ending::Ok);
        });
        return WireInput(*input, block, variable);
    }
    // The heat meter of the drawing.
    r500FunkWMZ* HeatMeter()
    {
        for (d2aCanvasObject* element : Elements())
            if (auto* block = wxDynamicCast(element, r500FunkWMZ))
                return block;
        return nullptr;
    }
    // The file chosen in the file dialog that the command opens; the answers
    // given before it come first.
    void ChoosingFile(int command, const std::string& path, pelkotest::ModalAnswers& answers)
    {
        answers.Then(pelkotest::ChooseFile(path));
        Menu(command);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 10000);
        ProgramDriver::Settle(30);
    }
    // The project opened from its file with the tool bar, once opened()
    // holds; the warnings and errors the program told meanwhile.
    std::vector<std::string> OpenTelling(const std::string& project, const std::function<bool()>& opened)
    {
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(project));
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileOpen().GetId());
        EXPECT_TRUE(ProgramDriver::Until(opened, 10000)) << "not opened";
        ProgramDriver::Settle(30);
        std::vector<std::string> told;
        for (const pelkotest::LogCapture::Entry& entry : log.Entries())
            if (entry.level <= wxLOG_Warning)
                told.push_back(entry.text);
        return told;
    }
    // The function data F7 writes, the file chosen as dat.
    void WriteByF7(const std::string& dat)
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoDialogErzeug>(
            answers, [](ZoDialogErzeug&) {}, wxID_OK);
        answers.Then(pelkotest::ChooseFile(dat));
        m_drive.Frame().SetFocus();
        m_drive.Key(WXK_F7);
        EXPECT_TRUE(
            ProgramDriver::Until([&] { return answers.Remaining() == 0 && wxFileExists(dat); }, 10000))
            << "F7 wrote no function data";
    }
    template <class D> void InDialog(d2aCanvasObject& element, std::function<void(D&)> drive)
    {
        EXPECT_EQ(DriveDialog(element,
                              [this, drive](wxDialog& shown) {
                                  auto* dialog = dynamic_cast<D*>(&shown);
                                  EXPECT_TRUE(dialog) << "another dialog came: " << shown.GetTitle();
                                  if (dialog)
                                      drive(*dialog);
                                  if (shown.IsModal() && testing::Test::HasFatalFailure())
                                      EndDialogBy(shown, Ending::Cancel);
                              }),
                  1u);
        ProgramDriver::Until([&] { return !wxDynamicCast(wxTheApp->GetTopWindow(), D); }, 3000);
        ProgramDriver::Settle(20);
    }
};

TEST_F(OlderControllerIo, AnotherInputShowsAndKeepsItsOwnQuantityAndSensor)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    d2aCanvasObject* element = PlaceEntry("Eingang", Middle());
    ASSERT_TRUE(element) << "not placed";
    RGL500& rgl = *Older();
    const auto analogPt1000 = [&](r500EingangDlg& dialog, const char* when) {
        EXPECT_EQ(Checked(*dialog.GetTypBox()), "Analog") << when;
        EXPECT_EQ(Checked(*dialog.GetMessgrBox()), "Temperatur") << when;
        EXPECT_EQ(Checked(*dialog.GetSensorBox()), "Pt1000") << when;
    };

    // Input 1 digital, input 2 analog, both in one go from "unbenutzt".
    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 1");
        Click(*dialog.GetTypBox(), "Digital");
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 2");
        Click(*dialog.GetTypBox(), "Analog");
        analogPt1000(dialog, "after Analog");
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 1");
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_EQ(rgl.m_EingangListe[1].m_Typ.GetWert(), r500EinTyp::Digital);
    EXPECT_EQ(rgl.m_EingangListe[2].m_SensorTyp.GetWert(), 2) << "Pt1000";

    // Opened on the digital input, switched to the analog one.
    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        EXPECT_EQ(Checked(*dialog.GetTypBox()), "Digital");
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 2");
        analogPt1000(dialog, "switched from the digital input");
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_EQ(rgl.m_EingangListe[2].m_Messgr.GetWert(), r500EinMessgr::Temperatur);
    EXPECT_EQ(rgl.m_EingangListe[2].m_SensorTyp.GetWert(), 2) << "OK stored another sensor";

    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        analogPt1000(dialog, "opened again");
        m_drive.Shot("r500-input-dialog-kept", &dialog);
        EndDialogBy(dialog, Ending::Cancel);
    });
    CloseDeviceProject();
}

// A project file whose input 1 is analog with the quantity "Strom", which
// input 1 cannot measure (as another writer or a controller's own data left
// it): opened, the program says so once and the quantity stays; the input's
// dialog shows it, OK keeps it, and F7 sends it as it came (0x42 in the
// input's record, never the 0x12 of "Temperatur").
TEST_F(OlderControllerIo, AnInputKeepsTheQuantityItsFileGives)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    d2aCanvasObject* element = PlaceEntry("Eingang", Middle());
    ASSERT_TRUE(element) << "not placed";
    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        Choose(*dialog.GetZeichnungsobjekt(), "Eingang 1");
        Click(*dialog.GetTypBox(), "Analog");
        Click(*dialog.GetMessgrBox(), "Spannung");
        EndDialogBy(dialog, Ending::Ok);
    });
    ASSERT_EQ(Older()->m_EingangListe[1].m_Messgr.GetWert(), r500EinMessgr::Spannung);
    const std::string project = m_dir.Path("strom.pdw");
    {
        pelkotest::ModalAnswers answers;
        ChoosingFile(CmdMenu_FileSaveAs().GetId(), project, answers);
    }
    CloseDeviceProject();
    std::string text = pelkotest::TempDir::Read(project);
    const size_t input = text.find("<ein nr=\"1\"");
    const size_t quantity = text.find("mgr=\"3\"", input);
    ASSERT_TRUE(input != std::string::npos && quantity != std::string::npos)
        << "input 1 was not saved as Spannung";
    text.replace(quantity, 7, "mgr=\"4\"");
    std::ofstream(project, std::ios::binary) << text;

    EXPECT_EQ(OpenTelling(project, [&] { return Older() != nullptr; }),
              std::vector<std::string>{"Eingang 1 hat Messgröße 4"});
    ASSERT_TRUE(Older());
    EXPECT_EQ(Older()->m_EingangListe[1].m_Messgr.GetWert(), r500EinMessgr::Strom);
    element = nullptr;
    for (d2aCanvasObject* shown : Elements())
        if (wxDynamicCast(shown, r500ZocoEingang))
            element = shown;
    ASSERT_TRUE(element) << "the input element is gone";
    InDialog<r500EingangDlg>(*element, [&](r500EingangDlg& dialog) {
        EXPECT_EQ(Checked(*dialog.GetTypBox()), "Analog");
        EXPECT_EQ(Checked(*dialog.GetMessgrBox()), "Strom");
        EXPECT_TRUE(dialog.GetMgrs(2)->GetCombo()->IsEnabled()) << "the scaling of Strom";
        m_drive.Shot("r500-input-quantity-from-file", &dialog);
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_EQ(Older()->m_EingangListe[1].m_Messgr.GetWert(), r500EinMessgr::Strom) << "OK";
    const std::string dat = m_dir.Path("strom.dat");
    WriteByF7(dat);
    DatDatei written;
    ASSERT_TRUE(written.Load(dat));
    // Input 1's record starts at 0x1B00.
    EXPECT_EQ(int(uint8_t(written.GetEeprom().GetData()[0x1B00])), 0x42) << "F7";
    CloseDeviceProject();
}

TEST_F(OlderControllerIo, AnOutputChosenFromUnbenutztKeepsItsType)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    d2aCanvasObject* first = PlaceEntry("Ausgang", Middle());
    d2aCanvasObject* second = PlaceEntry("Ausgang", Middle() + wxPoint2DDouble(0, 8000));
    ASSERT_TRUE(first && second) << "not placed";
    RGL500& rgl = *Older();

    InDialog<r500AusgangDlg>(*first, [&](r500AusgangDlg& dialog) {
        Choose(*dialog.GetAusgangWahl(), "Ausgang 1");
        Click(*dialog.GetTypBox(), "Schaltausgang");
        EndDialogBy(dialog, Ending::Ok);
    });
    ASSERT_EQ(rgl.m_AusgangListe[1].m_DigTyp.GetWert(), r500AusDigTyp::Schalt);

    // The second element, still without an output, chooses output 1.
    InDialog<r500AusgangDlg>(*second, [&](r500AusgangDlg& dialog) {
        Choose(*dialog.GetAusgangWahl(), "Ausgang 1");
        EXPECT_EQ(Checked(*dialog.GetTypBox()), "Schaltausgang");
        m_drive.Shot("r500-output-dialog-kept", &dialog);
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_EQ(rgl.m_AusgangListe[1].m_DigTyp.GetWert(), r500AusDigTyp::Schalt)
        << "OK made output 1 unbenutzt";
    CloseDeviceProject();
}

// A heat meter with only its flow temperature wired counts energy: its
// dialog shows the factor and no calibration, the factor chosen is what the
// block keeps and what its record carries, and the calibration stays as it
// was. With the return temperature wired as well it is a heat meter.
TEST_F(OlderControllerIo, AHeatMeterWithOneTemperatureWiredCountsEnergyByItsFactor)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    const wxPoint2DDouble middle = Middle();
    d2aCanvasObject* element = PlaceEntry("Wärmemengenzähler", middle);
    auto* block = wxDynamicCast(element, r500FunkWMZ);
    ASSERT_TRUE(block) << "not placed";
    const d2aBoundingBox box = block->GetBbox();
    // Inputs 1 and 2 of the controller, placed and wired by mouse.
    const auto wiredInput = [&](int number, double y, int variable) {
        return WiredInput(*block, number, y, variable);
    };
    ASSERT_TRUE(wiredInput(1, box.GetMinY(), 1));
    const r500FunkWMZ::Kalibrierung before = block->GetKal();

    InDialog<r500DlgWMZ>(*block, [&](r500DlgWMZ& dialog) {
        ASSERT_TRUE(ShowPageOf(*dialog.GetMWhFeld()));
        EXPECT_TRUE(dialog.GetFaktorZeile()->GetCombo()->IsShownOnScreen()) << "no factor";
        EXPECT_FALSE(dialog.GetFrostZeile()->GetCombo()->IsShownOnScreen());
        EXPECT_FALSE(dialog.GetKalibrierung()->IsShownOnScreen());
        m_drive.Shot("r500-heat-meter-one-temperature", &dialog);
        if (dialog.GetFaktorZeile()->GetCombo()->IsShownOnScreen())
            Choose(*dialog.GetFaktorZeile()->GetCombo(), "7");
        EndDialogBy(dialog, Ending::Ok);
    });
    EXPECT_TRUE(block->GetVL().HatQuelle()) << "the wire gave Vorlauftemperatur no source";
    EXPECT_FALSE(block->GetRL().HatQuelle());
    EXPECT_EQ(block->GetFaktor().GetWert(), 7);
    EXPECT_EQ(block->GetKal().calStat, before.calStat);
    EXPECT_EQ(block->GetKal().tMax, before.tMax);
    EXPECT_EQ(block->GetKal().tMin, before.tMin);
    std::vector<char> record(size_t(block->SatzGroesse()));
    char* pos = record.data();
    block->SchreibEeprom(pos);
    EXPECT_EQ(record[0], 7) << "the record carries another value than the factor";
    // The calibration words of a new block: 50.00, 0, 24.99, 0, no marker.
    const std::vector<unsigned char> calibration{0x88, 0x93, 0, 0, 0xC3, 0x09, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(record.begin() + 64, record.begin() + 73), calibration);

    ASSERT_TRUE(wiredInput(2, box.GetMaxY(), 2));
    InDialog<r500DlgWMZ>(*block, [&](r500DlgWMZ& dialog) {
        ASSERT_TRUE(ShowPageOf(*dialog.GetMWhFeld()));
        EXPECT_FALSE(dialog.GetFaktorZeile()->GetCombo()->IsShownOnScreen());
        EXPECT_TRUE(dialog.GetFrostZeile()->GetCombo()->IsShownOnScreen());
        EXPECT_TRUE(dialog.GetKalibrierung()->IsShownOnScreen());
        // The calibration of an older version: every field shows the widest
        // value it takes whole.
        if (dialog.GetKalibrierung()->IsShownOnScreen()) {
            const wxRect box = dialog.GetKalibrierung()->GetScreenRect();
            m_drive.ClickScreen(box.GetPosition() + wxPoint(box.height / 2, box.height / 2));
            EXPECT_TRUE(dialog.GetKalibrierung()->GetValue()) << "the click did not set the calibration";
            pelkotest::Choose(dialog.GetVersion(), wxEVT_CHOICE, 1);
            ProgramDriver::Settle(5);
            m_drive.Shot("r500-heat-meter-older-version", &dialog);
            for (const std::string& fault : programtest::LayoutFaults(dialog))
                ADD_FAILURE() << "heat meter, older version: " << fault;
        }
        EndDialogBy(dialog, Ending::Cancel);
    });
    EXPECT_TRUE(block->GetRL().HatQuelle());
    CloseDeviceProject();
}

} // namespace

namespace
{

// A project file of an earlier version: a heat meter with only
// Vorlauftemperatur wired kept its antifreeze share, 25, which the
// controller got as byte 0 and counts energy by. Opened, the program says
// once that the share is now the factor; F7 sends 25, Speichern writes it
// as the factor, the file opens again without a word, and its function data
// imported into a new project give the factor 25 without a word.
TEST_F(OlderControllerIo, AHeatMeterFileOfAnEarlierVersionKeepsWhatTheControllerGot)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    auto* block = wxDynamicCast(PlaceEntry("Wärmemengenzähler", Middle()), r500FunkWMZ);
    ASSERT_TRUE(block) << "not placed";
    ASSERT_TRUE(WiredInput(*block, 1, block->GetBbox().GetMinY(), 1));
    // The block's dialog confirmed, as the user checks the factor.
    InDialog<r500DlgWMZ>(*block, [&](r500DlgWMZ& dialog) { EndDialogBy(dialog, Ending::Ok); });
    ASSERT_TRUE(block->GetVL().HatQuelle()) << "the wire gave Vorlauftemperatur no source";
    const std::string project = m_dir.Path("frueher.pdw");
    {
        pelkotest::ModalAnswers answers;
        ChoosingFile(CmdMenu_FileSaveAs().GetId(), project, answers);
    }
    CloseDeviceProject();
    // The value element as earlier versions wrote it.
    std::string text = pelkotest::TempDir::Read(project);
    const std::string factor = "<wert name=\"Faktor\" val=\"1\"/>";
    ASSERT_NE(text.find(factor), std::string::npos) << "the block wrote no factor";
    text.replace(text.find(factor), factor.size(), "<wert name=\"Frost\" val=\"25\"/>");
    std::ofstream(project, std::ios::binary) << text;

    const auto open = [&](size_t toldExpected) {
        size_t told = 0;
        for (const std::string& text : OpenTelling(project, [&] { return HeatMeter() != nullptr; }))
            told += text.find("nur eine Temperatur mit Quelle") != std::string::npos ? 1 : 100;
        EXPECT_EQ(told, toldExpected);
        ASSERT_TRUE(HeatMeter());
        EXPECT_EQ(HeatMeter()->GetFaktor().GetWert(), 25);
    };
    open(1);
    const std::string dat = m_dir.Path("frueher.dat");
    WriteByF7(dat);
    {
        DatDatei written;
        ASSERT_TRUE(written.Load(dat));
        // The one block's record starts at 0x100.
        EXPECT_EQ(int(uint8_t(written.GetEeprom().GetData()[0x100])), 25) << "F7";
    }
    // A change of the user's own, then Speichern.
    ASSERT_TRUE(PlaceEntry("Eingang", Middle() + wxPoint2DDouble(0, 9000)));
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileSave().GetId());
    ProgramDriver::Settle(20);
    EXPECT_NE(pelkotest::TempDir::Read(project).find("<wert name=\"Faktor\" val=\"25\"/>"), std::string::npos)
        << "Speichern did not write the factor";
    CloseDeviceProject();
    open(0);
    CloseDeviceProject();

    ASSERT_TRUE(NewProjectWith(OlderControllerType));
    {
        pelkotest::ModalAnswers answers;
        ChoosingFile(ID_IMPORT_FUNKTIONSDATEN, dat, answers);
        EXPECT_EQ(answers.Shown(), 1u) << "the import said something";
    }
    ASSERT_TRUE(HeatMeter()) << "the import brought no heat meter";
    EXPECT_EQ(HeatMeter()->GetFaktor().GetWert(), 25);
    EXPECT_TRUE(HeatMeter()->GetVL().HatQuelle());
    CloseDeviceProject();
}

} // namespace
