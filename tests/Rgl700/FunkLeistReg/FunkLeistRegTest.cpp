// The power control: its 94-byte record with the heating rod's id, the
// layouts before the cycle time and the fixed cycle of older images and
// files, the element "bg", pins and documentation, the rod dropped with
// its deletion in the same undo step; the dialog offering only heating
// rods, "E.V." for the powers inputs supply, and the edit as one undo step
// or none.
#include "Rgl700/FunkLeistReg/FunkLeistReg.h"
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "VexaTestModelle.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

#include <regex>

namespace
{

using Lr = r700FunkLeistReg;
using rgltest::TestVexaGe;

// A controller with blocks, devices and a drawing holding both.
class LrRegler : public rgltest::DlgTestModell
{
public:
    // Both overloads must hand out the same container, or const and non-const callers would see
    // different devices.
    r700VexaGeraete* GetVexaGeraete() override { return &m_Vexa; }
    const r700VexaGeraete* GetVexaGeraete() const override { return &m_Vexa; }
    bool HatVexaGeraete() const override { return true; }
    // The qualified calls pick ReglerQ9's own answers, whatever the test model in between
    // overrides.
    bool HasVexaGeId(int id) const override { return ReglerQ9::HasVexaGeId(id); }
    int GetVexaGeNr(int id) const override { return ReglerQ9::GetVexaGeNr(id); }
    wxString GetVexaGeBez(int id) const override { return ReglerQ9::GetVexaGeBez(id); }
    wxArrayString GetVexaGeAusVarBez(int id) const override { return ReglerQ9::GetVexaGeAusVarBez(id); }

    // Makes a device, a heating rod unless another type is given, and enters it both in the
    // drawing and in the container. The drawing lets a command delete it; the container lets
    // blocks and dialogs find it by id. Tests use the returned pointer but do not delete it, and
    // read the id from the device instead of assuming one.
    TestVexaGe* NeuGeraet(int32_t typ = r700VexaGeTyp::Hzr)
    {
        auto* g = new TestVexaGe(typ);
        g->SetRegler(this);
        GetDrawing()->Append(g);
        m_Vexa.AddVexaGe(*g, true);
        return g;
    }

    // Built after the base classes and destroyed before them, so the controller it refers to still
    // has its base part throughout.
    r700VexaGeraete m_Vexa{*this, 16};
};

struct FunkLeistRegTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    // Runs after the test body, when its local smart pointers and dialogs are gone. What is still
    // holding on to the controller by then is not a leftover local variable.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    // The block is placed in the controller and handed out as a plain pointer, unlike
    // funktest::Neu, whose result the test holds itself.
    Lr* Neu() { return funktest::ImRegler<Lr>(*regler); }

    d2aSmrtPtr<LrRegler> regler{new LrRegler};
};

TEST_F(FunkLeistRegTest, NewBlockRecord)
{
    Lr* funk = Neu();
    // One byte more than the 94 of the record, so the filler at 94 shows that nothing is written
    // past the end.
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(95); // enabled
    // The input entries are 11 bytes apart with the own value 7 bytes in, so input 1 has its value
    // at 18. The minimum power's 1 and the maximum's 100 are hundredths: the documentation prints
    // 0.01 and 1.00 kW.
    erwartet[11 + 7] = 1;
    erwartet[22 + 7] = 100;
    erwartet[33 + 7] = 2;
    // Four bytes of 0xFF are -1, the id for "no device". The cycle time follows at 82 with 20
    // tenths, which the dialog shows as 00:00:02.0.
    std::fill(erwartet.begin() + 78, erwartet.begin() + 82, 0xFF);
    erwartet[82] = 0x14;
    erwartet[94] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 95), erwartet);
    // The valid numbers are 0 to 5 for inputs and 0 to 6 for outputs; the first one beyond gives
    // null.
    EXPECT_EQ(funk->GetEV(6), nullptr);
    EXPECT_EQ(funk->GetAV(7), nullptr);
    funktest::ErwarteRam(*funk, 9, 13);
}

TEST_F(FunkLeistRegTest, RodCheckedAndCycleOfOlderImages)
{
    TestVexaGe* stab = regler->NeuGeraet();
    TestVexaGe* sensor = regler->NeuGeraet(r700VexaGeTyp::Vls);
    Lr* quelle = Neu();
    // None of these is a default the reading could leave behind unnoticed: a cycle of 50 differs
    // from the fixed 20, and the pause lies behind the cycle time, so it shows whether the reader
    // is still in step.
    quelle->GetZykl() = 50;
    quelle->GetPause() = 33;
    quelle->GetAusgang(0).SetAusgang(2, true);
    struct Case {
        int32_t version;
        int32_t id;
        int32_t gehalten, zykl;
        // The cases turn on two limits. From version 15 the cycle is read from the image; before
        // that a block with a rod gets the fixed 20, while one without keeps what it had. An id
        // must belong to a heating rod: the sensor's id and the unknown 9 are reported and become
        // -1, whereas a negative id passes without a message.
        bool meldung;
    } cases[] = {
        {21, stab->GetId(), stab->GetId(), 50, false},
        {15, stab->GetId(), stab->GetId(), 50, false},
        {14, stab->GetId(), stab->GetId(), 20, false},
        {14, -1, -1, 50, false},
        {10, stab->GetId(), stab->GetId(), 20, false},
        {21, sensor->GetId(), -1, 50, true},
        {21, 9, -1, 50, true},
        {21, -5, -5, 50, false},
    };
    for (const Case& c : cases) {
        quelle->SetGeraet(c.id);
        std::vector<uint8_t> satz = funktest::Record(*quelle, Lr::RecordSize);
        // Older images have no cycle time, so its four bytes are cut out and the pause and outputs
        // move forward.
        if (c.version < Lr::VersionZykl)
            satz.erase(satz.begin() + 82, satz.begin() + 86);
        funktest::RecordImage image(satz, c.version);
        d2aSmrtPtr<Lr> funk = funktest::Neu<Lr>(*regler);
        // The target starts with 50 instead of its default 20. A 20 afterwards was set by the
        // reading, and a 50 in the case without a rod means the cycle was left alone.
        if (c.version < Lr::VersionZykl)
            funk->GetZykl() = 50;
        image.Lies(*funk);
        EXPECT_EQ(funk->GetGeraet(), c.gehalten) << c.version << " " << c.id;
        EXPECT_EQ(funk->GetZykl().GetWert(), c.zykl) << c.version << " " << c.id;
        EXPECT_EQ(funk->GetPause().GetWert(), 33) << c.version;
        EXPECT_TRUE(funk->GetAusgang(0).HatAusgang(2)) << c.version;
        if (!c.meldung) {
            EXPECT_TRUE(image.Errors().empty()) << c.version << " " << c.id;
            continue;
        }
        ASSERT_EQ(image.Errors().size(), 1u) << c.id;
        // The reported address is that of the id field, 78 bytes into the record, and the message
        // carries the id as stored, not the -1 that replaces it.
        EXPECT_EQ(image.Errors()[0],
                  wxString::Format("Adresse 0x%04X: %s, Beteiligtes Gerät Nr. 1, ungültige ID %d",
                                   unsigned(funktest::Bereich + funktest::Def + 78), funk->GetBez(), c.id)
                      .utf8_string());
    }
    // A negative id is stored as read, and written back as it was.
    quelle->SetGeraet(-5);
    const std::vector<uint8_t> satz = funktest::Record(*quelle, Lr::RecordSize);
    funktest::RecordImage image(satz);
    d2aSmrtPtr<Lr> funk = funktest::Neu<Lr>(*regler);
    image.Lies(*funk);
    const std::vector<uint8_t> neu = funktest::Record(*funk, Lr::RecordSize);
    // -5 as a 32-bit little-endian number is FB FF FF FF. Turning it into -1 on reading would
    // change the bytes of an image that was merely read and written.
    EXPECT_EQ(std::vector<uint8_t>(neu.begin() + 78, neu.begin() + 82),
              (std::vector<uint8_t>{0xFB, 0xFF, 0xFF, 0xFF}));
}

TEST_F(FunkLeistRegTest, ProjectFileAndOlderFiles)
{
    Lr* funk = Neu();
    // No device with id 5 exists. A project file's id is taken without the check that an image's
    // id goes through.
    funk->SetGeraet(5);
    funk->GetZykl() = 50;
    funk->GetAusgang(Lr::ZyzZ).SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    EXPECT_NE(text.find("<bg g1=\"5\"/>"), std::string::npos) << text;
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // The first six children are the inputs; the values follow, with "BetG" last, and then the
    // outputs begin.
    const std::vector<std::string> werte(kinder.begin() + 6, kinder.begin() + 12);
    EXPECT_EQ(werte, (std::vector<std::string>{"wert Zykl", "wert MinLf", "wert Nachl", "wert Pause",
                                               "wert BetG", "av StGr"}));
    EXPECT_LT(text.find("<bg "), text.find("<av "));
    struct Case {
        const char* version;
        int32_t zykl;
        bool zyzZ;
    } cases[] = {{"1.0.20", 50, true}, {"1.0.14", 50, true}, {"1.0.13", 20, true}, {"1.0.10", 20, false}};
    for (const Case& c : cases) {
        d2aSmrtPtr<Lr> gelesen = funktest::Geladen<Lr>(text, c.version);
        ASSERT_TRUE(gelesen) << c.version;
        EXPECT_EQ(gelesen->GetGeraet(), 5) << c.version;
        EXPECT_EQ(gelesen->GetZykl().GetWert(), c.zykl) << c.version;
        EXPECT_EQ(gelesen->GetAusgang(Lr::ZyzZ).IsShowPin(), c.zyzZ) << c.version;
    }
    std::string negativ = text;
    // Six characters, g1="5", are replaced; the count must match the searched text.
    negativ.replace(negativ.find("g1=\"5\""), 6, "g1=\"-5\"");
    d2aSmrtPtr<Lr> gelesen = funktest::Geladen<Lr>(negativ);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetGeraet(), -5) << "taken as it stands";
    // Without "bg" the element does not load.
    EXPECT_FALSE(funktest::LaedtOhne(text, "<bg "));
}

TEST_F(FunkLeistRegTest, PinsAndDocumentation)
{
    Lr* funk = Neu();
    const auto& fip = funk->GetFipDatas();
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fip.size(), 6u);
    ASSERT_EQ(fop.size(), 7u);
    EXPECT_EQ(fip[5].m_Label, "Leistung Zwangsbetr.");
    EXPECT_EQ(fip[4].m_Row, -1);
    EXPECT_EQ(fop[3].m_Label, "Mindestlaufzeitz.");
    EXPECT_EQ(fop[2].m_Row, 2);
    EXPECT_EQ(fop[6].m_Row, -1);
    EXPECT_TRUE(funk->GetSimButtons().empty());

    std::string doku = funktest::Doku(*funk);
    const size_t geraet = doku.find("Beteiligtes VEXA-Gerät:");
    ASSERT_NE(geraet, std::string::npos) << doku;
    EXPECT_NE(doku.find("- - - - - - -", geraet), std::string::npos) << doku;
    EXPECT_NE(doku.find("Ausgangsvariable"), std::string::npos);
    // The pin says "Mindestlaufzeitz.", the documentation would use the long label, so that is the
    // one to search for.
    EXPECT_EQ(doku.find("Mindestlaufzeitzähler"), std::string::npos) << "only the switching outputs";
    // The leading line break ties the match to the start of a line, and the blanks are the padding
    // before the value.
    EXPECT_TRUE(std::regex_search(doku, std::regex("\nMindestleistung: +0\\.01 \\[kW\\]"))) << doku;
    EXPECT_NE(doku.find("Zykluszeit: "), std::string::npos) << doku;

    TestVexaGe* stab = regler->NeuGeraet();
    funk->SetGeraet(stab->GetId());
    // Feeding the minimum power takes its line out, while the maximum, still unfed, keeps its own.
    funk->GetEingang(Lr::MinL).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    doku = funktest::Doku(*funk);
    // The name is looked for behind the device heading and without its surrounding blanks. A
    // missing heading gives npos as the start, and the search then fails too.
    EXPECT_NE(
        doku.find(stab->GetBez().Strip(wxString::both).utf8_string(), doku.find("Beteiligtes VEXA-Gerät:")),
        std::string::npos)
        << doku;
    EXPECT_FALSE(std::regex_search(doku, std::regex("\nMindestleistung: "))) << doku;
    EXPECT_TRUE(std::regex_search(doku, std::regex("\nMaximalleistung: +1\\.00 \\[kW\\]"))) << doku;
}

TEST_F(FunkLeistRegTest, DeletingTheRodEmptiesTheSlotInTheSameUndoStep)
{
    TestVexaGe* stab = regler->NeuGeraet();
    Lr* funk = Neu();
    // Set directly and not through the processor, so it leaves no undo step that would disturb the
    // last check.
    funk->SetGeraet(stab->GetId());
    d2aCanvasCommandProcessor* p = regler->Processor();
    // The group ties the deletion and the block's own change together. After one undo the rod's id
    // is back in the block and the list is empty; a separate step for the block would leave
    // something to undo.
    d2aCommandGroup* group = p->CommandGroupStart("Delete");
    p->Submit(new d2aCommand_ReleaseObject(regler->GetDrawing()->GetRootObject(), stab), true);
    p->CommandGroupEnd(group);
    EXPECT_EQ(funk->GetGeraet(), -1);
    ASSERT_TRUE(p->Undo());
    EXPECT_EQ(funk->GetGeraet(), stab->GetId());
    EXPECT_FALSE(p->CanUndo());
}

struct FunkLeistRegDlg : FunkLeistRegTest {
    // Fills a dialog without showing it: the block is set first, then its values are copied into
    // the rows. The caller owns the dialog, which is thus gone before TearDown checks the
    // controller.
    std::unique_ptr<r700DlgLeistReg> Dlg(Lr* funk)
    {
        auto dlg = std::make_unique<r700DlgLeistReg>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        EXPECT_TRUE(dlg->FunkToDlg(*funk));
        return dlg;
    }
};

TEST_F(FunkLeistRegDlg, OnlyHeatingRodsAreOffered)
{
    Lr* funk = Neu();
    std::unique_ptr<r700DlgLeistReg> dlg = Dlg(funk);
    EXPECT_EQ(pelkotest::Utf8(dlg->GetBetGroup().GetSelector(0)->GetChoices().GetLabels()),
              std::vector<std::string>{"-------"});

    TestVexaGe* stab = regler->NeuGeraet();
    // The sensor is created between the two rods, so a list that merely took the first devices
    // would show it.
    regler->NeuGeraet(r700VexaGeTyp::Vls);
    TestVexaGe* zweiter = regler->NeuGeraet();
    funk->SetGeraet(zweiter->GetId());
    funk->GetEingang(Lr::EinD).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    dlg = Dlg(funk);
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    EXPECT_EQ(
        pelkotest::Utf8(bet.GetSelector(0)->GetChoices().GetLabels()),
        (std::vector<std::string>{"-------", stab->GetBez().utf8_string(), zweiter->GetBez().utf8_string()}));
    // Entry 0 is the empty choice, so the second rod is entry 2.
    EXPECT_EQ(bet.GetSelector(0)->GetChoiceSelection(), 2);
    // The group has room for more devices than this block uses; the second selector stays hidden.
    EXPECT_FALSE(bet.GetSelector(1)->IsVisible());
    // One digit for each row asked for: 2 and 3 can be edited, 4 cannot because an input supplies
    // it.
    EXPECT_EQ(funktest::Aktiv(*dlg, {2, 3, 4}), "110");
    EXPECT_EQ(dlg->GetWertZeile(4)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetWertZeile(6)->GetValueAsString(), "00:00:02.0");
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgLeistReg"));
    EXPECT_TRUE(dynamic_cast<r700DlgLeistReg*>(byName.get()));
}

TEST_F(FunkLeistRegDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    TestVexaGe* stab = regler->NeuGeraet();
    Lr* funk = Neu();
    const auto aendern = [](wxDialog* shown) {
        // The cast to a reference throws if some other dialog is shown, so the edit cannot go on
        // with the wrong one.
        auto& dlg = dynamic_cast<r700DlgLeistReg&>(*shown);
        // Choice 1 is the rod, since 0 is the empty entry.
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetBetGroup().GetSelector(0), 1L));
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetWertZeile(9), "00:01:00"));
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetGeraet(), -1);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetGeraet(), stab->GetId());
    // The pause counts whole seconds, so one minute is 60; the cycle time counts tenths.
    EXPECT_EQ(funk->GetPause().GetWert(), 60);
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(funk->GetGeraet(), -1);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

} // namespace
