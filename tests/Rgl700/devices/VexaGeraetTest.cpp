// The peripheral device base: link kind, header, designation, copying,
// documentation, the model registry and the participating-block list.
#include "Rgl700/devices/BetModulList.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

using rgltest::ModelleRegistriert;
using rgltest::TestVexaGe;
using rgltest::VexaTestRegler;

TEST(VexaGeraet, NewDeviceWithTypeTitleTimeoutOutputAndLinkKind)
{
    d2aSmrtPtr<TestVexaGe> stab(new TestVexaGe(r700VexaGeTyp::Hzr));
    EXPECT_EQ(stab->GetArt(), r700ZocoModul::VexaGeraet);
    EXPECT_EQ(stab->GetTyp().GetWert(), 1);
    // The type name carries a blank at both ends, the long designation does not.
    EXPECT_EQ(stab->GetTypName(), " Heizstab HZR ");
    EXPECT_EQ(stab->GetZocoLongBez(), "Heizstab HZR");
    // Bit 0 of the mask stands for radio. A heating rod has both bits set (3) and starts with
    // radio until a controller asks for something else.
    EXPECT_EQ(stab->GetAnbindungMaske(), 3);
    EXPECT_EQ(stab->GetAnb().GetAnbindung().GetWert(), r700VexaGeAnbindung::Funk);
    EXPECT_EQ(stab->GetAusVarAnz(), 1);
    EXPECT_EQ(stab->GetAusVarBez(0), "Timeout");
    EXPECT_EQ(stab->GetTimeout().GetXmlName(), "To");
    EXPECT_TRUE(stab->GetTimeout().IsShowPin());
    // The index is the number shifted by 127, so number 1 would give index 128.
    EXPECT_EQ(stab->GetIndex(), stab->GetNr() + 127);

    VexaTestRegler regler;
    stab->SetAnbindungSuitableFor(regler);
    EXPECT_EQ(stab->GetAnb().GetAnbindung().GetText(), "VEXA-SX");

    // The socket has no link kind that suits this controller: the call asserts and the radio link
    // stays as it was.
    d2aSmrtPtr<TestVexaGe> steckdose(new TestVexaGe(r700VexaGeTyp::Skt40));
    pelkotest::ExpectAsserts asserts;
    steckdose->SetAnbindungSuitableFor(regler);
    EXPECT_TRUE(asserts.Saw("Assert failure"));
    EXPECT_EQ(steckdose->GetAnb().GetAnbindung().GetText(), "VEXA-Funk");
}

TEST(VexaGeraet, HeaderOfTheParameterArea)
{
    d2aSmrtPtr<TestVexaGe> stab(new TestVexaGe(r700VexaGeTyp::Hzr));
    // The buffer is filled with 0xA5 so that a header byte left unwritten cannot pass for an
    // expected zero.
    std::vector<char> bild(r700VexaGeraet::VexaGeParEepromSize, char(0xA5));
    char* pos = bild.data();
    stab->SchreibEeprom(pos);
    // The position moves past the whole parameter area, however few bytes the device itself
    // writes.
    EXPECT_EQ(pos - bild.data(), r700VexaGeraet::VexaGeParEepromSize);
    std::vector<uint8_t> erwartet(50, 0);
    erwartet[17] = 1;
    EXPECT_EQ(std::vector<uint8_t>(bild.begin(), bild.begin() + 50), erwartet);

    d2aSmrtPtr<TestVexaGe> sensor(new TestVexaGe(r700VexaGeTyp::Vls));
    pos = bild.data();
    sensor->SchreibEeprom(pos);
    // The heating rod wrote 0 to this byte of the same buffer, so the 1 can only come from the
    // sensor.
    EXPECT_EQ(uint8_t(bild[0]), 1) << "a flow sensor is linked over the SX-Bus";
}

TEST(VexaGeraet, DesignationFromTheTypesListOrTheUserDefinedOnes)
{
    VexaTestRegler regler;
    d2aSmrtPtr<TestVexaGe> sensor(new TestVexaGe(r700VexaGeTyp::Vls));
    sensor->SetRegler(&regler);
    // The arguments are group, number and index. In group 0 the number picks a text from the
    // type's own list and a nonzero index is appended to it: number 3 with index 2 gives "VLS
    // Kühlkreis 2".
    sensor->r700Bezeichnung::SetBez(0, 3, 2);
    EXPECT_EQ(sensor->GetBez().utf8_string(), "VLS Kühlkreis 2");
    // Number 0 means no designation: dashes are shown and the list index is -1.
    sensor->r700Bezeichnung::SetBez(0, 0, 0);
    EXPECT_EQ(sensor->GetBez(), "------------");
    EXPECT_EQ(sensor->GetBezListIdx(), -1);

    regler.m_BDB.SetText(4, "Keller");
    // Group 1 takes its text from the controller's user-defined designations, here number 4.
    sensor->r700Bezeichnung::SetBez(1, 4, 0);
    EXPECT_EQ(sensor->GetBez(), "Keller");
    EXPECT_EQ(sensor->GetBezListIdx(), 4);
    const std::vector<r700BezList>& listen = sensor->GetBezListe();
    ASSERT_EQ(listen.size(), 2u);
    EXPECT_EQ(listen[0].GetBezShortList().size(), 7u);
    // Group 0 has seven texts for this type and group 1 has room for 250. A group that does not
    // exist is answered with -1.
    EXPECT_EQ(sensor->GetBezListLaenge(0), 7);
    EXPECT_EQ(sensor->GetBezListLaenge(1), 250);
    EXPECT_EQ(sensor->GetBezListLaenge(2), -1);

    // Number 9 is past the seven texts of group 0, so the call asserts and returns an error text
    // instead of reading outside the list.
    sensor->r700Bezeichnung::SetBez(0, 9, 0);
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(sensor->GetBez(), "Fehler");
    EXPECT_TRUE(asserts.Saw("m_BezNr <= GMBezAnz[m_Typ]"));

    // User-defined texts are held by the controller; a device without one returns an empty text.
    d2aSmrtPtr<TestVexaGe> ohneRegler(new TestVexaGe(r700VexaGeTyp::Vls));
    ohneRegler->r700Bezeichnung::SetBez(1, 4, 0);
    EXPECT_EQ(ohneRegler->GetBez(), "");
}

TEST(VexaGeraet, AssignCopiesLinkDataAndKeepsTheTimeoutOutputsOwner)
{
    d2aSmrtPtr<TestVexaGe> a(new TestVexaGe(r700VexaGeTyp::Tmk));
    d2aSmrtPtr<TestVexaGe> b(new TestVexaGe(r700VexaGeTyp::Tmk));
    b->GetAnb().GetFuGeId() = 77;
    b->GetAnb().GetHopId(2) = 5;
    b->GetAnb().GetAutoVerb() = 0;
    b->GetTimeout().GetTimeoutVerh() = 1;
    b->SetId(3);
    b->r700Bezeichnung::SetBez(0, 2, 1);
    b->m_Wert = 12;
    // The id is copied along with the link data, the timeout setting, the designation and the
    // model's own value, so both devices carry id 3 afterwards.
    a->AssignGeraet(*b);
    EXPECT_EQ(a->GetAnb().GetFuGeId().GetWert(), 77);
    EXPECT_EQ(a->GetAnb().GetHopId(2).GetWert(), 5);
    EXPECT_EQ(a->GetAnb().GetAutoVerb().GetWert(), 0);
    EXPECT_EQ(a->GetTimeout().GetTimeoutVerh().GetWert(), 1);
    // The timeout output points back to its device. If that pointer were copied too, a's output
    // would refer to b.
    EXPECT_EQ(a->GetTimeout().GetVexaGe(), a.Get());
    EXPECT_EQ(a->GetId(), 3);
    EXPECT_EQ(a->GetBezNr(), 2);
    EXPECT_EQ(a->m_Wert.GetWert(), 12);

    d2aSmrtPtr<TestVexaGe> kopie(wxStaticCast(b->Clone(clone_deep), TestVexaGe));
    EXPECT_EQ(kopie->GetAnb().GetFuGeId().GetWert(), 77);
    // Cloning has to keep the same rule as AssignGeraet: the timeout output belongs to the copy.
    EXPECT_EQ(kopie->GetTimeout().GetVexaGe(), kopie.Get());
}

TEST(VexaGeraet, DocumentationOfDefinitionAndLink)
{
    VexaTestRegler regler;
    d2aSmrtPtr<TestVexaGe> sensor(new TestVexaGe(r700VexaGeTyp::Vls));
    sensor->SetRegler(&regler);
    sensor->r700Bezeichnung::SetBez(0, 1, 0);
    const std::string doku = pelkotest::Doku([&](DokuTextFile& doc) {
        sensor->ZuTextDef(doc);
        sensor->ZuText(doc);
    });
    for (const char* teil : {"Gerätetyp", "Sensor VLS", "Bez.-Gruppe", "Allgemein", "VLS Solar", "Anbindung",
                             "VEXA-SX", "VEXA ID"})
        EXPECT_NE(doku.find(teil), std::string::npos) << teil << " in\n" << doku;
    // This sensor is linked over the SX bus, and its documentation has no entry for a radio hop.
    EXPECT_EQ(doku.find("HOP1"), std::string::npos) << doku;
}

TEST(VexaGeraet, RegistryCreatesRegisteredModelsOnly)
{
    ModelleRegistriert modelle({1});
    d2aSmrtPtr<r700VexaGeraet> stab(r700VexaGeraet::ErzeugeVexaGeraet(1));
    ASSERT_TRUE(stab);
    EXPECT_EQ(stab->GetTyp().GetWert(), 1);
    // Every type of the table has a model: take one away.
    r700VexaGeraet::UnregisterVexaGeraet(2);
    pelkotest::ExpectAsserts asserts;
    // Zero, the type just taken away, one past the table and a negative type each give a null
    // pointer and one assert, four in total.
    for (int typ : {0, 2, 12, -1})
        EXPECT_EQ(r700VexaGeraet::ErzeugeVexaGeraet(typ), nullptr) << typ;
    EXPECT_EQ(asserts.Count(), 4u);
    // The registry is shared by the whole process, so the removed model is put back for the tests
    // that follow.
    r700RegistriereVexaGeraete();
}

TEST(VexaGeraet, BasePlaceholdersReportThemselves)
{
    d2aSmrtPtr<r700VexaGeraet> basis(new r700VexaGeraet(1));
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(basis->Clone(clone_deep), nullptr);
    basis->RemoveBetFunk(1);
    basis->MapBetFunk(1, 2);
    EXPECT_EQ(basis->GetTypMglMaskeAusgang(1), 0);
    EXPECT_FALSE(basis->HatBetFunk(1));
    EXPECT_FALSE(basis->IsInBetrieb());
    // Six calls are made but four asserts are counted, so at least two of these placeholders
    // return quietly.
    EXPECT_EQ(asserts.Count(), 4u);
}

namespace
{

class TestRmf : public r700VexaGeMitBetFunk
{
public:
    TestRmf() : r700VexaGeMitBetFunk(r700VexaGeTyp::RmfK9, "BetF", 0, 6)
    {
        // No input pin and one output pin, matching GetAV, which knows index 0 only. The copy
        // constructor repeats these steps so that a clone has the same layout.
        SetPinAnz(0, 1);
        SetFop(0, 0, "To", "Timeout");
        Relayout();
    }
    TestRmf(const TestRmf& o, d2aCloneOptions options, d2aRefMap* refs)
        : r700VexaGeMitBetFunk(o, options, refs)
    {
        SetPinAnz(0, 1);
        SetFop(0, 0, "To", "Timeout");
        Relayout();
    }
    // Every index but 0 gives a null pointer, which marks the end of the variables. The cast is
    // needed because a const method hands out a changeable variable.
    r700AusVar* GetAV(int32_t index) const override
    {
        return index == 0 ? const_cast<r700AusVarVexaGe*>(&m_To) : nullptr;
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TestRmf(*this, options, refs);
    }
};

} // namespace

TEST(VexaGeMitBetFunk, ParticipatingBlocksAndTheirRows)
{
    d2aSmrtPtr<TestRmf> rmf(new TestRmf);
    // The row count before any block is entered; each of the three list entries then adds one row.
    const int32_t ohne = rmf->GetRowAnz();
    rmf->GetBetFunks().GetAnz() = 3;
    rmf->GetBetFunks().SetId(0, 4);
    // Block 4 is entered twice. RemoveBetFunk must clear both places, or HatBetFunk(4) would still
    // find the second one.
    rmf->GetBetFunks().SetId(2, 4);
    rmf->GetBetFunks().SetId(1, 7);
    EXPECT_TRUE(rmf->Relayout());
    EXPECT_EQ(rmf->GetRowAnz(), ohne + 3);
    EXPECT_TRUE(rmf->HatBetFunk(4));
    // The entry keeps its place in the list; only the block id changes from 7 to 8.
    rmf->MapBetFunk(7, 8);
    EXPECT_EQ(rmf->GetBetFunks().GetId(1), 8);
    rmf->RemoveBetFunk(4);
    EXPECT_FALSE(rmf->HatBetFunk(4));

    d2aSmrtPtr<TestRmf> kopie(new TestRmf);
    kopie->AssignGeraet(*rmf);
    EXPECT_TRUE(kopie->HatBetFunk(8));
    EXPECT_EQ(kopie->GetBetFunks().GetOwner(), kopie.Get());

    // This device has the same type number but another class. The class decides: the cast asserts
    // and the copy keeps its entry for block 8.
    d2aSmrtPtr<TestVexaGe> anderer(new TestVexaGe(r700VexaGeTyp::RmfK9));
    pelkotest::ExpectAsserts asserts;
    kopie->AssignGeraet(*anderer);
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
    EXPECT_TRUE(kopie->HatBetFunk(8)) << "no list is copied";
}
