// The mixer block: its 68-byte record with the speed before the mode and
// the layout of version 6, older project files without the initialisation
// run's pins, its pins, and the documentation and dialog rows by the
// inputs' sources; the edit as one undo step or none.
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using M = r700FunkMischer;

// Fixture with a model of its own for each test; the functions are registered in SetUp, before a
// test creates or loads a block.
struct FunkMischerTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkMischerTest, NewBlockRecord)
{
    d2aSmrtPtr<M> funk = funktest::Neu<M>(*regler);
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(69); // enabled
    // Inputs take 11 bytes each with the value 7 bytes in, so 22 + 7 is the value of input 2, the
    // set value. It has one decimal: 600 is 60.0.
    funktest::Setze(erwartet, 22 + 7, 600, 4);
    // Behind the five inputs, at 5 * 11 = 55, come the speed as two bytes with the low one first,
    // 0x03E8 = 1000 or 100.0, then mode 0, position 2 and initialisation run 2.
    const uint8_t parameter[] = {0xE8, 0x03, 0x00, 0x02, 0x02};
    std::copy(std::begin(parameter), std::end(parameter), erwartet.begin() + 55);
    // The byte behind the 68-byte record has to keep its fill.
    erwartet[68] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 69), erwartet);
    EXPECT_EQ(funk->GetEV(5), nullptr);
    EXPECT_EQ(funk->GetAV(7), nullptr);
}

TEST_F(FunkMischerTest, VersionSixHasNoInitialisationRun)
{
    d2aSmrtPtr<M> quelle = funktest::Neu<M>(*regler);
    quelle->GetGeschw() = 500;
    quelle->GetPos() = 0;
    quelle->GetAusgang(1).SetAusgang(3, true);
    const std::vector<uint8_t> aktuell = funktest::Record(*quelle, 68);
    std::vector<uint8_t> alt(aktuell.begin(), aktuell.begin() + 44);
    // Builds the older layout by leaving out two pieces: bytes 44 to 54, the input record of IFEV,
    // and byte 59, the initialisation run. Speed, mode and position move up to 44, and the outputs
    // follow them directly.
    alt.insert(alt.end(), aktuell.begin() + 55, aktuell.begin() + 59);
    alt.insert(alt.end(), aktuell.begin() + 60, aktuell.end());
    // 500 is 0x01F4, so its low byte has to stand where the fifth input was. This guards the
    // cutting above before the reader is tested.
    ASSERT_EQ(alt[44], 0xF4);
    for (const int32_t version : {6, 7}) {
        funktest::RecordImage image(version == 6 ? alt : aktuell, version);
        d2aSmrtPtr<M> funk = funktest::Neu<M>(*regler);
        // The reading block starts with values the record does not hold. Version 6 has to leave
        // them as they are, 1 and inverted; version 7 has to overwrite them with 2 and not
        // inverted.
        funk->GetInit() = 1;
        funk->GetEingang(M::IFEV).SetInvers(true);
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << version;
        EXPECT_EQ(funk->GetGeschw().GetWert(), 500) << version;
        EXPECT_EQ(funk->GetPos().GetWert(), 0) << version;
        // The outputs lie behind both gaps, so a reader that skipped too much or too little would
        // miss this bit.
        EXPECT_TRUE(funk->GetAusgang(1).HatAusgang(3)) << version;
        EXPECT_EQ(funk->GetInit().GetWert(), version == 6 ? 1 : 2) << version;
        EXPECT_EQ(funk->GetEingang(M::IFEV).IsInvers(), version == 6) << version;
    }
}

TEST_F(FunkMischerTest, ProjectFileAndOlderFiles)
{
    d2aSmrtPtr<M> funk = funktest::Neu<M>(*regler);
    funk->GetEingang(M::IFEV).SetShowPin(true);
    funk->GetAusgang(M::IFAV).SetShowPin(true);
    // 0 differs from the default 2, so the checks show that the value is read from a file of
    // either version; just the pins' shown state depends on it.
    funk->GetInit() = 0;
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // In the file the speed follows mode and position, unlike in the record, where it comes first.
    const std::vector<std::string> erwartet = {
        "ev Fg",     "ev RegT",  "ev Soll",   "ev Off",    "ev IFEV", "wert Mod",  "wert Pos",  "wert Geschw",
        "wert Init", "av RegST", "av PMisch", "av DMisch", "av Zeit", "av Mischo", "av Mischg", "av IFAV"};
    EXPECT_EQ(kinder, erwartet);
    for (const char* version : {"1.0.7", "1.0.8"}) {
        d2aSmrtPtr<M> gelesen = funktest::Geladen<M>(text, version);
        ASSERT_TRUE(gelesen) << version;
        const bool neu = std::string(version) == "1.0.8";
        EXPECT_EQ(gelesen->GetEingang(M::IFEV).IsShowPin(), neu) << version;
        EXPECT_EQ(gelesen->GetAusgang(M::IFAV).IsShowPin(), neu) << version;
        EXPECT_EQ(gelesen->GetInit().GetWert(), 0) << version;
    }
}

TEST_F(FunkMischerTest, PinsShowTheMainVariables)
{
    d2aSmrtPtr<M> funk = funktest::Neu<M>(*regler);
    const auto& fip = funk->GetFipDatas();
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fip.size(), 5u);
    ASSERT_EQ(fop.size(), 7u);
    // The expected rows of the pins; -1 marks a pin without a row in the image.
    const int ein[] = {0, 1, 2, 3, -1}, aus[] = {0, 1, 2, -1, -1, -1, -1};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(fip[i].m_Row, ein[i]) << i;
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(fop[i].m_Row, aus[i]) << i;
    EXPECT_EQ(fip[4].m_Label, "Init.-Fahrt");
    EXPECT_EQ(fop[5].m_Label, "Mischer geschl.");
    EXPECT_EQ(fop[6].m_Label, "Init.-Fahrt");
}

TEST_F(FunkMischerTest, DocumentationBySources)
{
    d2aSmrtPtr<M> funk = funktest::Neu<M>(*regler);
    std::string doku = funktest::Doku(*funk);
    // The line break in front makes the search match a line that starts with the word, not a
    // mention further in.
    EXPECT_NE(doku.find("\nInitialisierungsfahrt:"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Regelgeschw."), std::string::npos);
    EXPECT_NE(doku.find("Regelsollwert:"), std::string::npos);
    // The inputs and outputs section comes into play here: a shown output is listed before the
    // mode, while the hidden ones checked next are left out.
    EXPECT_LT(doku.find("Mischer 0 - 100%"), doku.find("Modus"));
    for (const char* aus : {"Restlaufzeit", "Mischer offen", "Mischer geschl"})
        EXPECT_EQ(doku.find(aus), std::string::npos) << aus;

    // With these inputs fed, the set value drops out of the text and the speed takes the place of
    // the initialisation run. The raw speed 1000 is printed as 100.0.
    for (int32_t ev : {M::RegT, M::Soll, M::Off})
        funk->GetEingang(ev).SetQuelle(r700EinVar::QEingang, ev, 0, 0);
    doku = funktest::Doku(*funk);
    EXPECT_EQ(doku.find("Regelsollwert:"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Regelgeschw.: 100.0"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("\nInitialisierungsfahrt:"), std::string::npos);
}

struct FunkMischerDlg : funktest::DlgTest<M, r700DlgMischer> {
};

TEST_F(FunkMischerDlg, RowsFollowTheSources)
{
    struct Case {
        std::initializer_list<int32_t> gespeist;
        const char* aktiv; // rows 2, 4, 5, 7, 9, 11
        // One digit per row, 1 for active. Row 9, the speed, is active when RegT is fed, and row
        // 11, the initialisation run, when it is not. Feeding Soll and Off turns off rows 4, 5 and
        // 7, and row 4 shows "E.V." for its value.
        const char* soll;
    } cases[] = {
        {{}, "111101", "60.0"},
        {{M::RegT}, "111110", "60.0"},
        {{M::Soll, M::Off}, "100101", "E.V."},
    };
    for (const Case& c : cases) {
        std::unique_ptr<r700DlgMischer> dlg = Dlg(Neu(c.gespeist));
        EXPECT_EQ(funktest::Aktiv(*dlg, {2, 4, 5, 7, 9, 11}), c.aktiv) << c.gespeist.size();
        EXPECT_EQ(dlg->GetWertZeile(4)->GetValueAsString().utf8_string(), c.soll);
    }
    std::unique_ptr<r700DlgMischer> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 5u);
    EXPECT_EQ(dlg->GetAVP().size(), 7u);
    EXPECT_EQ(dlg->GetPGParam()->GetPropertyByName("InitFahrt"), dlg->GetZeile(11));
    EXPECT_EQ(dlg->GetEnumZeile(7)->GetValueAsString(), "Unverändert");
    // wxWidgets creates the dialog from its class name alone, which needs the class registered
    // with a default constructor. An unknown name gives null, and the cast below then fails the
    // test. The pointer owns the new object.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgMischer"));
    EXPECT_TRUE(dynamic_cast<r700DlgMischer*>(byName.get()));
}

TEST_F(FunkMischerDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    // RegT is fed because row 9, the speed, is active only with that source.
    M* funk = Neu({M::RegT});
    const auto aendern = [](wxDialog* shown) {
        // A cast to a reference throws if another dialog is shown. The ASSERTs leave just this
        // lambda, so the checks on the block still run after a failure.
        auto& dlg = dynamic_cast<r700DlgMischer&>(*shown);
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeile(9), "50.0"));
        ASSERT_TRUE(dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeile(2), 1L));
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetGeschw().GetWert(), 500);
    EXPECT_EQ(funk->GetMod().GetWert(), 1);
    // Speed and mode changed together; after this one Undo the speed is back at 1000 and nothing
    // more can be undone.
    ASSERT_TRUE(regler->Processor()->Undo());
    EXPECT_EQ(funk->GetGeschw().GetWert(), 1000);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    // Runs after the Undo, so the undo list is empty and any step left by Cancel would show.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetGeschw().GetWert(), 1000);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

} // namespace
