// The switchable socket SKT40: its units before the channel records, the
// kinds each channel allows, the variables by index, and its dialog, whose
// unit rows re-unite only the groups of their values.
#include "Rgl700/devices/VexaGeSkt40.h"
#include "Rgl700/devices/DataVexaUniv.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

using vexatest::Bereich;
using vexatest::Teil;

TEST(VexaGeSkt40, NewDeviceWritesItsUnitsAt50AndTheProtectionAt100)
{
    // Units are single bytes: 0x19 is 25, the current unit a new device holds, and 0x27 is 39 for
    // the power unit behind it.
    d2aSmrtPtr<r700VexaGeSkt40> g(new r700VexaGeSkt40(true));
    const std::vector<uint8_t> b = Bereich(*g);
    EXPECT_EQ(Teil(b, 50, 52), (std::vector<uint8_t>{0x19, 0x27}));
    // The expected bytes come from the protection's own SchreibEeprom, so this check fixes their
    // place, 100 to 114, and not their content.
    std::vector<uint8_t> schutz(15);
    char* pos = reinterpret_cast<char*>(schutz.data());
    g->GetBlockierSchutz()->SchreibEeprom(pos);
    EXPECT_EQ(Teil(b, 100, 115), schutz);
    // The filler value must still stand here; a record that grew would overwrite it.
    EXPECT_EQ(b[252], 0xA5);
    EXPECT_EQ(g->GetEV(1)->GetXmlName(), "A2");
    // An index past the last variable gives null: inputs end at 1, outputs at 9.
    EXPECT_EQ(g->GetEV(2), nullptr);
    EXPECT_EQ(g->GetAV(2)->GetXmlName(), "E2");
    EXPECT_EQ(g->GetAV(9)->GetXmlName(), "Phi");
    EXPECT_EQ(g->GetAV(10), nullptr);
}

TEST(VexaGeSkt40, KindsEachChannelAllows)
{
    d2aSmrtPtr<r700VexaGeSkt40> g(new r700VexaGeSkt40(true));
    // Outputs: bit k allows kind k; inputs: for "Analog" bit 1 is the
    // temperature, bit 3 the voltage, bit 4 the current.
    const struct {
        // Read as bits, 3 is kinds 0 and 1, 51 is 0, 1, 4 and 5, 23 is 0, 1, 2 and 4, and 15 is 0
        // to 3. For analog, 0x12 is temperature and current, 0x0A temperature and voltage.
        size_t nr;
        int32_t ausgang, eingang, analog;
    } faelle[] = {{0, 3, 23, 0x12}, {1, 51, 15, 0x0A}};
    for (const auto& f : faelle) {
        EXPECT_EQ((*g->GetAusgaenge())[f.nr].GetTypMgl(), f.ausgang) << f.nr;
        r700VexaEingang& ein = (*g->GetEingaenge())[f.nr];
        EXPECT_EQ(ein.GetTypMgl(), f.eingang) << f.nr;
        // The type comes first because the expected mask is the one for an analog input.
        ein.SetTyp(r700VexaEingang::Analog);
        EXPECT_EQ(ein.GetMessgrMaske(), f.analog) << f.nr;
    }
}

TEST(VexaGeSkt40, ImageUnitsGiveTheRangesOfTheValuesReadAfterThem)
{
    d2aSmrtPtr<r700VexaGeSkt40> quelle(new r700VexaGeSkt40(true));
    std::vector<uint8_t> b = Bereich(*quelle);
    // Both units lie before the value at 218, so a reader going forward knows the unit when it
    // checks the value.
    b[50] = 33;
    b[51] = 21;
    vexatest::Setze(b, 218, 10000, 4);
    vexatest::BereichImage image(b);
    d2aSmrtPtr<r700VexaGeSkt40> g(new r700VexaGeSkt40(true));
    image.Lies(*g);
    // gtest evaluates the streamed text only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    EXPECT_EQ(g->GetMessung().GetAusgang(r700VexaGeMessung::I).GetWertTimeout().GetWert(), 10000);
    // The power unit 21 at offset 51 reaches the reactive output as unit 10.
    EXPECT_EQ(g->GetMessung().GetAusgang(r700VexaGeMessung::Q).GetWertTimeout().GetEinheit(), Einheit(10));
    vexatest::Setze(b, 218, 10001, 4);
    // 26 is refused and the unit stays at 25. The value is then checked against that unit's range,
    // which gives one error, for the unit, and none for 10001.
    b[50] = 26;
    vexatest::BereichImage falsch(b);
    d2aSmrtPtr<r700VexaGeSkt40> h(new r700VexaGeSkt40(true));
    falsch.Lies(*h);
    EXPECT_EQ(falsch.Errors().size(), 1u) << "the unit kept is mA, whose range takes 10001";
    EXPECT_EQ(h->GetMessung().GetMgI().GetWert(), 25);
    EXPECT_EQ(h->GetMessung().GetAusgang(r700VexaGeMessung::I).GetWertTimeout().GetWert(), 10001);
}

TEST(VexaGeSkt40, DocumentationListsUnitsThenChannels)
{
    rgltest::VexaTestRegler regler;
    d2aSmrtPtr<r700VexaGeSkt40> g(new r700VexaGeSkt40(true));
    g->SetRegler(&regler);
    const std::string doku = vexatest::Doku(*g);
    const size_t einheit = doku.find("Einheit Strom"), leistung = doku.find("Leistung W");
    ASSERT_NE(einheit, std::string::npos) << doku;
    EXPECT_LT(einheit, leistung) << doku;
    // The text runs "Ausgang 1", "Einheit Strom", "Leistung W". A missing "Ausgang 1" fails here
    // too, as npos is the largest size_t.
    EXPECT_LT(doku.find("Ausgang 1"), einheit) << doku;
}

namespace
{

struct Skt40Dlg : vexatest::DlgTest {
    // The base's regler is constructed before this initialiser runs, so it can be used here.
    r700VexaGeSkt40* g = regler->Platziere<r700VexaGeSkt40>();
};

// Each output group's unit.
std::vector<int32_t> Einheiten(r700DlgVexaGeraet& dlg)
{
    std::vector<int32_t> eh;
    for (size_t i = 0; i < dlg.GetAVP().size(); ++i) {
        // The rows are read into a local copy, which leaves the variable of the dialog's device as
        // it was.
        r700AusVarVexaGe var(*static_cast<r700AusVarVexaGe*>(dlg.GetGeraet()->GetAV(int32_t(i))));
        EXPECT_TRUE(dlg.GetAVP()[i]->GetAusVar(var)) << i;
        eh.push_back(var.GetWertTimeout().GetEinheit());
    }
    return eh;
}

} // namespace

TEST_F(Skt40Dlg, UnitRowsReUniteOnlyTheirGroups)
{
    vexatest::Edit<r700DlgVexaGeSkt40>(*g, wxID_OK, [](r700DlgVexaGeSkt40& dlg) {
        // A failed ASSERT leaves this lambda but not the test, so the checks after the dialog
        // still run.
        ASSERT_EQ(dlg.GetEVP().size(), 2u);
        ASSERT_EQ(dlg.GetAVP().size(), 10u);
        EXPECT_EQ(dlg.GetEingGrps().size(), 2u);
        EXPECT_EQ(dlg.GetAusgGrps().size(), 2u);
        EXPECT_TRUE(dlg.GetBlockierSchutzGrp());
        EXPECT_EQ(dlg.GetClientSize().GetHeight(), dlg.ConvertDialogToPixels(wxSize(0, 300)).GetHeight());
        std::vector<int32_t> eh = Einheiten(dlg);
        // 1L is the position in the row's list, not the stored unit: after OK the device holds 33.
        // The whole vector is compared, so a change in a group other than 3 fails as well.
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WMessgrStrom"), 1L);
        eh[3] = 63;
        EXPECT_EQ(Einheiten(dlg), eh);
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WMessgrLeist"), 1L);
        // eh still holds 63 for group 3, so this also shows that the power row leaves the
        // current's unit alone.
        eh[5] = eh[6] = eh[7] = 10;
        EXPECT_EQ(Einheiten(dlg), eh);
    });
    EXPECT_EQ(g->GetMessung().GetMgI().GetWert(), 33);
    EXPECT_EQ(g->GetMessung().GetAusgang(r700VexaGeMessung::S).GetWertTimeout().GetEinheit(), Einheit(10));
    // One undo takes back both unit rows, and nothing is left to undo after it.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(g->GetMessung().GetMgI().GetWert(), 25);
    EXPECT_FALSE(Processor()->CanUndo());
}
