// The current sensor AMPX: its record, the units that give the values at
// timeout their ranges, the images and project files before the unit of
// the powers, and its dialog, which re-unites the values as a unit changes.
#include "Rgl700/devices/VexaGeAmpx.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "VexaGeTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

using vexatest::Bereich;
using vexatest::Teil;

// Pins down the record layout of a fresh device through known values. Offset 50 is the transformer
// (0), 51 the current's unit (0x19 = 25), 52 the powers' unit (0x27 = 39). The output records
// follow, each one behaviour byte and four value bytes, so 100000 = 0x000186A0 appears low byte
// first at 54 to 57.
TEST(VexaGeAmpx, NewDeviceWritesTransformerAndUnitsAt50)
{
    d2aSmrtPtr<r700VexaGeAmpx> g(new r700VexaGeAmpx(true));
    g->GetAusgang(1).GetWertTimeout() = 100000;
    const std::vector<uint8_t> b = Bereich(*g);
    EXPECT_EQ(Teil(b, 50, 58), (std::vector<uint8_t>{0x00, 0x19, 0x27, 0x00, 0xA0, 0x86, 0x01, 0x00}));
    // Seven output records of five bytes run from 53 to 87. Byte 88 still holds the filler, so a
    // longer record would show up here.
    EXPECT_EQ(b[88], 0xA5);
    EXPECT_EQ(g->GetAV(8), nullptr);
    EXPECT_EQ(g->GetEV(0), nullptr);
    const Wert& strom = g->GetAusgang(1).GetWertTimeout();
    EXPECT_EQ(strom.GetMax(), 100000) << "the current's own range, not the quantity's";
    EXPECT_EQ(strom.GetEinheit(), Einheit(14));
    EXPECT_EQ(g->GetAusgang(4).GetWertTimeout().GetEinheit(), Einheit(69));
}

// A unit change replaces the range and the unit but does no arithmetic on the number. 50000 lies
// above the new upper limit and is cut to 10000, while 1500 fits and merely reads differently, as
// 15.00 kW.
TEST(VexaGeAmpx, UnitsReRangeTheirValuesWithoutConvertingThem)
{
    d2aSmrtPtr<r700VexaGeAmpx> g(new r700VexaGeAmpx(true));
    r700VexaGeMessung& m = g->GetMessung();
    m.GetAusgang(r700VexaGeMessung::I).GetWertTimeout() = 50000;
    m.GetAusgang(r700VexaGeMessung::P).GetWertTimeout() = 1500;
    // Both quantities start as copies of the device's own ones and then take a new number, as the
    // setters accept only quantities their mask allows.
    r700WertFktGr ampere = m.GetMgI(), kilowatt = m.GetMgL();
    ampere = 33;
    kilowatt = 21;
    m.SetMessgrStrom(ampere);
    m.SetMessgrLeist(kilowatt);
    // This reference is kept for the whole test, so the later reads through it show what each
    // further unit change did to the same value.
    const Wert& strom = m.GetAusgang(r700VexaGeMessung::I).GetWertTimeout();
    EXPECT_EQ(strom.GetWert(), 10000);
    EXPECT_EQ(strom.GetEinheit(), Einheit(63));
    EXPECT_EQ(m.GetAusgang(r700VexaGeMessung::P).GetWertTimeout().GetTextZahlEh(), "15.00 [kW]");
    // The power factor has a unit of its own, which neither the current's nor the powers' unit may
    // touch.
    EXPECT_EQ(m.GetAusgang(r700VexaGeMessung::CosPhi).GetWertTimeout().GetEinheit(), Einheit(24));
    EXPECT_EQ(g->GetMessung().GetMgI().GetWert(), 33);
    // A quantity the mask does not allow cannot arise; set directly it is
    // reported and leaves no range.
    r700WertFktGr fremd("Mgr", 4, U8);
    pelkotest::ExpectAsserts asserts;
    m.SetMessgrStrom(fremd);
    EXPECT_TRUE(asserts.Saw("Assert failure"));
    EXPECT_EQ(strom.GetMax(), 0);
}

// Reads one record under three format versions. From 18 on, the powers' unit stands at 52 and
// outputs follow the current; at 17 the current's record directly follows its own unit, and
// whatever is not in the image must keep the value of a new device.
TEST(VexaGeAmpx, ImagesBeforeVersion18KnowOnlyTheCurrent)
{
    d2aSmrtPtr<r700VexaGeAmpx> quelle(new r700VexaGeAmpx(true));
    std::vector<uint8_t> b = Bereich(*quelle);
    b[50] = 3;
    b[51] = 33;
    b[52] = 21;
    vexatest::Setze(b, 54, 9000, 4);
    b[58] = 1; // "U" keeps its value at timeout
    const struct {
        int32_t version;
        int32_t mgL;
        int32_t uVerh;
    } faelle[] = {{21, 21, 1}, {18, 21, 1}, {17, 39, 0}};
    // The cases differ just in what the image can supply. Version 17 expects 39 for the powers'
    // unit and 0 for the behaviour of "U", although byte 58 of its image still holds 1.
    for (const auto& f : faelle) {
        std::vector<uint8_t> bild = b;
        if (f.version < 18) {
            // "I" follows the current's unit at 52.
            bild[52] = 0;
            vexatest::Setze(bild, 53, 9000, 4);
        }
        vexatest::BereichImage image(bild, f.version);
        d2aSmrtPtr<r700VexaGeAmpx> g(new r700VexaGeAmpx(true));
        image.Lies(*g);
        // The message after the check is built only when the check fails, so front() is not called
        // on an empty error list.
        EXPECT_TRUE(image.Errors().empty()) << f.version << ": " << image.Errors().front();
        EXPECT_EQ(g->GetWa().GetWert(), 3) << f.version;
        EXPECT_EQ(g->GetMessung().GetMgL().GetWert(), f.mgL) << f.version;
        EXPECT_EQ(g->GetAusgang(1).GetWertTimeout().GetWert(), 9000) << f.version;
        EXPECT_EQ(g->GetAusgang(1).GetWertTimeout().GetEinheit(), Einheit(63)) << f.version;
        EXPECT_EQ(g->GetAusgang(2).GetTimeoutVerh().GetWert(), f.uVerh) << f.version;
    }
    // A current above the range its unit just read gives, and a unit the
    // mask does not allow.
    std::vector<uint8_t> zuViel = b;
    // 10001 is one above the ampere limit of 10000, which applies because byte 51 selects unit 33.
    // The unit has to be read before the value for this check to work.
    vexatest::Setze(zuViel, 54, 10001, 4);
    zuViel[52] = 22;
    vexatest::BereichImage image(zuViel);
    d2aSmrtPtr<r700VexaGeAmpx> g(new r700VexaGeAmpx(true));
    image.Lies(*g);
    // Each bad field gives one error and leaves its default, 0 for the value and 39 for the unit.
    // The bad unit at 52 does not stop the value at 54 from being examined.
    EXPECT_EQ(image.Errors().size(), 2u);
    EXPECT_EQ(g->GetAusgang(1).GetWertTimeout().GetWert(), 0);
    EXPECT_EQ(g->GetMessung().GetMgL().GetWert(), 39);
}

// Saves one device and loads the text under two project versions. The pins are switched on by hand
// first, so that the older version's shorter pin list can be told from the default one.
TEST(VexaGeAmpx, ProjectFileBefore1017HasNoUnitOfThePowers)
{
    d2aSmrtPtr<r700VexaGeAmpx> g(new r700VexaGeAmpx(true));
    r700WertFktGr kilowatt = g->GetMessung().GetMgL();
    kilowatt = 21;
    g->GetMessung().SetMessgrLeist(kilowatt);
    for (int32_t k = 2; k <= 7; ++k)
        g->GetAusgang(k).SetShowPin(true);
    const std::string text = vexatest::Gespeichert(*g);
    d2aSmrtPtr<r700VexaGeAmpx> neu = vexatest::Geladen<r700VexaGeAmpx>(text, "1.0.17");
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->GetMessung().GetMgL().GetWert(), 21);
    EXPECT_EQ(neu->GetAusgang(3).GetWertTimeout().GetEinheit(), Einheit(10));
    // The eight pins are the timeout pin and the seven outputs.
    EXPECT_EQ(vexatest::GezeigtePins(neu->GetFopDatas()).size(), 8u);

    // The pattern stays inside a single tag, so just the powers' unit disappears and the rest of
    // the saved text is left as it was.
    const std::string alt = std::regex_replace(text, std::regex("<wert name=\"MgL\"[^>]*/>"), "");
    d2aSmrtPtr<r700VexaGeAmpx> g16 = vexatest::Geladen<r700VexaGeAmpx>(alt, "1.0.16");
    ASSERT_TRUE(g16);
    EXPECT_EQ(g16->GetMessung().GetMgL().GetWert(), 39);
    EXPECT_EQ(g16->GetAusgang(3).GetWertTimeout().GetEinheit(), Einheit(69));
    // The text still contains the other outputs as shown, yet a 1.0.16 file brings back only these
    // two pins.
    EXPECT_EQ(vexatest::GezeigtePins(g16->GetFopDatas()), (std::vector<std::string>{"Timeout", "Strom"}));
}

TEST(VexaGeAmpx, DocumentationNamesTransformerAndUnits)
{
    // The controller is declared before the device that points to it, so it is destroyed after the
    // device.
    rgltest::VexaTestRegler regler;
    d2aSmrtPtr<r700VexaGeAmpx> g(new r700VexaGeAmpx(true));
    g->SetRegler(&regler);
    const std::string doku = vexatest::Doku(*g);
    for (const char* teil : {"16 A (intern)", "Stromstärke mA", "Leistung W", "Einheit Leistung"})
        EXPECT_NE(doku.find(teil), std::string::npos) << teil << " in\n" << doku;
}

namespace
{

struct AmpxDlg : vexatest::DlgTest {
    r700VexaGeAmpx* g = regler->Platziere<r700VexaGeAmpx>();
};

// Returns the value at timeout as the dialog's group currently holds it, not as the device on the
// sheet does. The result refers to a static variable that the next call overwrites, so use it
// before calling again.
const Wert& GruppenWert(r700DlgVexaGeraet& dlg, size_t gruppe)
{
    static r700AusVarVexaGe var(nullptr, 0, r700AusVarTyp::KeinAusgang, "x", "x", false,
                                r700VexaGeBenTyp(wxString(), 1), Wert());
    // The dialog's own device variable is the starting point, and the group then writes its
    // current entries over it.
    var = *static_cast<r700AusVarVexaGe*>(dlg.GetGeraet()->GetAV(int32_t(gruppe)));
    EXPECT_TRUE(dlg.GetAVP()[gruppe]->GetAusVar(var));
    return var.GetWertTimeout();
}

} // namespace

// Follows a current of 50000 through a change to ampere and back. The first change cuts it to
// 10000, the second restores the wider range but not the lost amount. OK then carries the units
// and values to the device as one undo step.
TEST_F(AmpxDlg, UnitRowsReUniteTheirGroupsOnly)
{
    g->GetAusgang(1).GetWertTimeout() = 50000;
    g->GetAusgang(4).GetWertTimeout() = 1500;
    vexatest::Edit<r700DlgVexaGeAmpx>(*g, wxID_OK, [](r700DlgVexaGeAmpx& dlg) {
        EXPECT_EQ(dlg.GetEnumZeile("WStromwandler")->GetChoices().GetLabel(0), "16 A (intern)");
        WertEnumProperty* strom = dlg.GetEnumZeile("WMessgrStrom");
        ASSERT_EQ(strom->GetChoices().GetCount(), 2u);
        EXPECT_EQ(strom->GetChoices().GetLabel(1), "Stromstärke A");
        // The number passed is the position in the choice list, not the quantity. Position 1 of
        // the powers' row, for instance, ends up as quantity 21.
        vexatest::Aendere(dlg, strom, 1L);
        EXPECT_EQ(GruppenWert(dlg, 1).GetWert(), 10000);
        EXPECT_EQ(GruppenWert(dlg, 1).GetEinheit(), Einheit(63));
        vexatest::Aendere(dlg, strom, 0L);
        EXPECT_EQ(GruppenWert(dlg, 1).GetWert(), 10000) << "not converted back";
        EXPECT_EQ(GruppenWert(dlg, 1).GetEinheit(), Einheit(14));
        vexatest::Aendere(dlg, dlg.GetEnumZeile("WMessgrLeist"), 1L);
        // The powers are groups 3 to 5 and change together; group 6, the power factor, must keep
        // unit 24.
        for (size_t k : {3u, 4u, 5u})
            EXPECT_EQ(GruppenWert(dlg, k).GetEinheit(), Einheit(10)) << k;
        EXPECT_EQ(GruppenWert(dlg, 4).GetTextZahlEh(), "15.00 [kW]");
        EXPECT_EQ(GruppenWert(dlg, 6).GetEinheit(), Einheit(24));
    });
    EXPECT_EQ(g->GetMessung().GetMgL().GetWert(), 21);
    EXPECT_EQ(g->GetAusgang(1).GetWertTimeout().GetWert(), 10000);
    EXPECT_EQ(g->GetAusgang(5).GetWertTimeout().GetEinheit(), Einheit(10));
    // A single undo has to bring back both the unit and the value that was cut, with nothing left
    // to undo afterwards.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(g->GetMessung().GetMgL().GetWert(), 39);
    EXPECT_EQ(g->GetAusgang(1).GetWertTimeout().GetWert(), 50000);
    EXPECT_FALSE(Processor()->CanUndo());
}
