// The extension modules KX310 and ZBN8: where their records put the
// channels and variables, which kinds their channels may take, the pins a
// new module shows, a project element naming a variable it lacks, and
// their dialogs' groups.
#include "ModulTestSupport.h"
#include "Rgl700/devices/DataVexaBlockierSchutz.h"
#include "Rgl700/devices/DataVexaUniv.h"
#include "Rgl700/devices/VexaGeKx310.h"
#include "Rgl700/devices/VexaGeZbn8.h"
#include "RglTestSupport.h"
#include "TestSupport.h"
#include "codec/DatEeprom.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

// The parameter area as the model writes it into a slot of 0xA5.
std::vector<uint8_t> ErwBereich(const r700VexaGeraet& g)
{
    // Bytes the model does not write keep 0xA5, which lets the tests see where a record ends.
    std::vector<uint8_t> bereich(r700VexaGeraet::VexaGeParEepromSize, 0xA5);
    char* pos = reinterpret_cast<char*>(bereich.data());
    g.SchreibEeprom(pos);
    return bereich;
}

// Bytes at offset, little-endian.
int64_t ErwFeld(const std::vector<uint8_t>& b, size_t offset, size_t breite)
{
    // The bytes are gathered unsigned and the sign is not extended. A four-byte -2 therefore comes
    // back as 0xFFFFFFFE, and comparisons have to expect that.
    uint64_t v = 0;
    for (size_t i = 0; i < breite; ++i)
        v |= uint64_t(b[offset + i]) << (8 * i);
    return int64_t(v);
}

// Gives the positions of the shown pins; a pin counts as shown when its row is not negative.
std::vector<size_t> ErwGezeigt(const std::vector<FPinData>& daten)
{
    std::vector<size_t> gezeigt;
    for (size_t i = 0; i < daten.size(); ++i)
        if (daten[i].m_Row >= 0)
            gezeigt.push_back(i);
    return gezeigt;
}

} // namespace

// Sets one recognisable value in each section and looks for it in the image. A second, untouched
// module serves as the reference for the output records.
TEST(VexaGeKx310, RecordPutsChannelsProtectionAndVariablesAtTheirOffsets)
{
    d2aSmrtPtr<r700VexaGeKx310> kx(new r700VexaGeKx310(true));
    r700VexaUniv& univ = *kx->GetUniv();
    univ.m_BlockierSchutz->GetAz() = 77;
    univ.m_EingAusVars[0]->GetTimeoutVerh() = 1;
    univ.m_EingAusVars[0]->GetWertTimeout() = 0x0102;
    univ.m_EingAusVars[1]->GetWertTimeout() = -2;
    (*kx->GetAusgaenge())[0].SetTyp(r700VexaAusgang::Schaltausgang);
    const std::vector<uint8_t> b = ErwBereich(*kx);
    // The width comes from the value's own type, so the check tests the offset without fixing the
    // size of the field.
    const size_t az = size_t(WertBase::GetBreite(univ.m_BlockierSchutz->GetAz().GetTyp()));
    EXPECT_EQ(ErwFeld(b, 98, az), 77) << "the protection starts at 98";
    // E1 at 905: behaviour 1, then the value 0102 little-endian.
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 905, b.begin() + 910),
              (std::vector<uint8_t>{0x01, 0x02, 0x01, 0x00, 0x00}));
    // E1 fills 905 to 909. E2's behaviour is at 910, its value starts at 911, and the record ends
    // before 915.
    EXPECT_EQ(ErwFeld(b, 911, 4), 0xFFFFFFFE) << "E2 follows";
    EXPECT_EQ(b[915], 0xA5);
    // The output record 1 at 169 changed with its kind, output 2 at 204 not.
    d2aSmrtPtr<r700VexaGeKx310> neu(new r700VexaGeKx310(true));
    const std::vector<uint8_t> n = ErwBereich(*neu);
    // The 16 output records are 35 bytes each, from 169 up to 729. Changing the first one's kind
    // must alter only the bytes 169 to 203.
    EXPECT_NE(std::vector<uint8_t>(b.begin() + 169, b.begin() + 204),
              std::vector<uint8_t>(n.begin() + 169, n.begin() + 204));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 204, b.begin() + 729),
              std::vector<uint8_t>(n.begin() + 204, n.begin() + 729));
}

// All 16 input pins exist, but only the first six are shown. Positions count from 0 while names
// count from 1, so position 15 is "A16".
TEST(VexaGeKx310, NewModuleShowsSixOutputsAndItsThreeOutputPins)
{
    d2aSmrtPtr<r700VexaGeKx310> kx(new r700VexaGeKx310(true));
    EXPECT_EQ(ErwGezeigt(kx->GetFipDatas()), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ErwGezeigt(kx->GetFopDatas()), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(kx->GetEV(15)->GetXmlName(), "A16");
    EXPECT_EQ(kx->GetAV(1)->GetIndex(), 1);
    EXPECT_EQ(kx->GetFipDatas()[15].m_Label, "Ausgang 16");
    // Inputs take every kind; outputs only unused and switched.
    const r700VexaEingang& ein = (*kx->GetEingaenge())[0];
    // These are bit masks, not counts: 7 has three kinds set and 3 has two.
    EXPECT_EQ(ein.GetTypMgl(), 7);
    EXPECT_EQ((*kx->GetAusgaenge())[15].GetTypMgl(), 3);
}

// Renaming E2 in the saved text creates a name the module lacks. Loading must report it exactly
// once, leave E2 at 0 instead of 123, and still deliver the module with its 16 input pins.
TEST(VexaGeKx310, ElementWithAnUnknownOutputVariableReportsItAndLoadsTheRest)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r700VexaGeKx310> kx(new r700VexaGeKx310(true));
    kx->GetUniv()->m_EingAusVars[1]->GetWertTimeout() = 123;
    sheet->Append(kx.Get());
    std::string text = pelkotest::SaveText(*sheet);
    text = std::regex_replace(text, std::regex("<av name=\"E2\""), "<av name=\"E3\"");
    pelkotest::ExpectAsserts asserts;
    d2aSmrtPtr<d2aCanvasObject> read = pelkotest::LoadText(text);
    ASSERT_EQ(asserts.Count(), 1u);
    // The line number in the message is matched by pattern, so changes to the layout of the saved
    // text do not break the test.
    EXPECT_TRUE(std::regex_search(asserts.Records()[0].msg,
                                  std::regex("No corresponding object for AusVar 'E3' at line [0-9]+\\.")))
        << asserts.Records()[0].msg;
    ASSERT_EQ(read->GetChildObjectsCount(), 1u);
    auto* gelesen = dynamic_cast<r700VexaGeKx310*>(read->GetChildObjectList()->front().Get());
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetUniv()->m_EingAusVars[1]->GetWertTimeout().GetWert(), 0);
    EXPECT_EQ(gelesen->GetFipDatas().size(), 16u);
}

// The lower three bits are common to all masks; bit 8 adds voltage and bit 16 adds current. So 15
// = 7 + 8 measures voltage, 23 = 7 + 16 current, and 31 both, which only input 3 may do.
TEST(VexaGeZbn8, MasksPerInputAndAllFivePinsShown)
{
    d2aSmrtPtr<r700VexaGeZbn8> z(new r700VexaGeZbn8(true));
    const struct {
        int32_t nr, maske;
        bool spannung, strom;
    } faelle[] = {{1, 15, true, false}, {2, 15, true, false}, {3, 31, true, true},
                  {4, 23, false, true}, {5, 23, false, true}, {6, 23, false, true}};
    for (const auto& f : faelle) {
        EXPECT_EQ(z->GetTypMglMaskeEingang(f.nr), f.maske) << f.nr;
        EXPECT_EQ((f.maske & r700VexaEingang::KannSpannung) != 0, f.spannung) << f.nr;
        EXPECT_EQ((f.maske & r700VexaEingang::KannStrom) != 0, f.strom) << f.nr;
    }
    EXPECT_EQ((*z->GetEingaenge())[2].GetTypMgl(), 31);
    EXPECT_EQ(ErwGezeigt(z->GetFopDatas()), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(z->GetFipDatas().empty());
    // Five input records from 50, the five variables from 170.
    z->GetUniv()->m_EingAusVars[4]->GetTimeoutVerh() = 1;
    // Five variables of five bytes start at 170, so E5 begins at 170 + 4 * 5 = 190 and byte 195 is
    // the first one past the record.
    const std::vector<uint8_t> b = ErwBereich(*z);
    EXPECT_EQ(b[190], 1) << "E5's behaviour";
    EXPECT_EQ(b[195], 0xA5);
}

// The value at timeout of an input not yet in use, as a new module holds it:
// its image, its project element and a copy give it back unchanged.
TEST(VexaGeZbn8, TimeoutValueOfAnUnusedInputReadsBackAsWritten)
{
    d2aSmrtPtr<r700VexaGeZbn8> z(new r700VexaGeZbn8(true));
    r700AusVarVexaGe& e1 = *z->GetUniv()->m_EingAusVars[0];
    ASSERT_EQ(e1.GetXmlName(), "E1");
    // The rest of the test depends on this: an input in use could have a different range and would
    // not cover the case.
    ASSERT_TRUE((*z->GetEingaenge())[0].IsUnbenutzt());
    e1.GetWertTimeout() = 123;
    // Makes sure 123 was accepted as it is, so a later difference must come from writing, reading
    // or copying.
    ASSERT_EQ(e1.GetWertTimeout().GetWert(), 123);

    const std::vector<uint8_t> bild = ErwBereich(*z);
    DatEeprom image;
    image.Alloc(uint32_t(bild.size()), 0);
    std::copy(bild.begin(), bild.end(), image.GetData());
    // The version selects the record form, so it is set before the module reads the image.
    image.SetDataFormatVersion(21);
    const char* lies = image.GetData();
    d2aSmrtPtr<r700VexaGeZbn8> gelesen(new r700VexaGeZbn8(true));
    gelesen->LiesEeprom(image, lies);
    EXPECT_TRUE(image.GetErrors().empty()) << image.GetErrors()[0];
    EXPECT_EQ(gelesen->GetUniv()->m_EingAusVars[0]->GetWertTimeout().GetWert(), 123) << "image";
    // Writing the read module again compares the whole area, not just the one value under test.
    EXPECT_EQ(ErwBereich(*gelesen), bild);

    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    sheet->Append(z.Get());
    pelkotest::ExpectAsserts asserts;
    d2aSmrtPtr<d2aCanvasObject> geladen = pelkotest::LoadText(pelkotest::SaveText(*sheet));
    // Loading must also run without any assertion, since a value could be right although another
    // part was reported.
    EXPECT_EQ(asserts.Count(), 0u);
    ASSERT_EQ(geladen->GetChildObjectsCount(), 1u);
    auto* datei = dynamic_cast<r700VexaGeZbn8*>(geladen->GetChildObjectList()->front().Get());
    ASSERT_TRUE(datei);
    EXPECT_EQ(datei->GetUniv()->m_EingAusVars[0]->GetWertTimeout().GetWert(), 123) << "project file";

    d2aSmrtPtr<r700VexaGeZbn8> kopie(wxStaticCast(z->Clone(clone_deep), r700VexaGeZbn8));
    EXPECT_EQ(kopie->GetUniv()->m_EingAusVars[0]->GetWertTimeout().GetWert(), 123) << "copy";
}

// The group counts mirror the modules. KX310 has 16 input pins, 2 inputs, 16 outputs and the
// protection group, while ZBN8 has just 5 inputs and its output variables, the timeout one
// included.
TEST(VexaGeErweiterungDlg, GroupsOfBothModules)
{
    r700DlgVexaGeKx310 kx(nullptr);
    EXPECT_EQ(kx.GetEVP().size(), 16u);
    EXPECT_EQ(kx.GetEingGrps().size(), 2u);
    EXPECT_EQ(kx.GetAusgGrps().size(), 16u);
    EXPECT_NE(kx.GetBlockierSchutzGrp(), nullptr);
    EXPECT_EQ(kx.GetAVP().size(), 3u);
    r700DlgVexaGeZbn8 z(nullptr);
    EXPECT_TRUE(z.GetEVP().empty());
    EXPECT_EQ(z.GetEingGrps().size(), 5u);
    EXPECT_TRUE(z.GetAusgGrps().empty());
    EXPECT_EQ(z.GetAVP().size(), 6u);
}
