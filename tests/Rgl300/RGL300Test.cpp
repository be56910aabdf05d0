// The RGL300 in both variants: what the variant fixes, the records and pins
// it creates, copies, and its project-file members.
#include "Rgl300/RGL300.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "TestSupport.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aSmrtPtr.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace
{

// A failed save marks the test as failed but does not end it. The text written so far is still
// returned.
std::string Saved(Regler& controller)
{
    d2aWalker_SetCheck clear(false);
    clear.Start(&controller);
    std::ostringstream stream;
    d2aIOHandlerPelkoOut out;
    EXPECT_TRUE(out.Save(stream, &controller));
    return stream.str();
}

// The version decides how the attributes are read: from 1.0.12 on, rglModel must be present. It is
// therefore set before loading, and the default stands for a file that carries the attribute.
bool Load(const std::string& text, Regler& controller, const d2aVersion& version = d2aVersion(1, 0, 20))
{
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(version);
    return in.Load(stream, &controller);
}

// Saved text without the objects' unique ids, which every object has anew.
std::string OhneIds(const std::string& text)
{
    // Only the number is dropped and the attribute name stays, so layer="17" becomes layer="". A
    // missing attribute still shows as a difference.
    static const std::regex id("(id|drawing|root|layer)=\"[0-9]+\"");
    return std::regex_replace(text, id, "$1=\"\"");
}

// The element's pins S1..S6 and O1..O10, each found once.
bool HatEinAusPins(const d2aCanvasObject& element)
{
    // The names show that each pin exists, and the count of 6 + 10 = 16 that there are no more. A
    // pin added twice would be found by name but make the count 17.
    for (int nr = 1; nr <= 10; ++nr) {
        if (nr <= 6 && !element.Find(wxString::Format("S%d", nr)))
            return false;
        if (!element.Find(wxString::Format("O%d", nr)))
            return false;
    }
    return element.GetPinCount() == 16 && !element.Find("S7") && !element.Find("O11");
}

} // namespace

// One row for each variant. The bus objects, their counts, the flags, the key and the drawing id
// all follow from the variant number, so a change to a variant needs its row here changed as well.
TEST(RGL300, TheVariantFixesBusesCountsAndFlags)
{
    struct Case {
        int variante;
        bool mbus;
        int mbusGeraete, mbusEin, modbusEin, modbusAus;
        uint32_t flags;
        const char* key;
        const d2aDrawingId& drawingId;
        const char* name;
    };
    const Case cases[] = {
        {0, true, 4, 32, 0, 0, 0xDFB3, "Rgl300", d2aDrawingId_Rgl300(), "RGL300"},
        {1, false, 0, 0, 64, 64, 0x65FB3, "Rgl300Modb", d2aDrawingId_Rgl300Modb(), "RGL300-MODB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variante);
        d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "", false, c.variante);
        EXPECT_EQ(rgl->GetMBus() != nullptr, c.mbus);
        // Together with the line above, this shows that exactly one of the two buses exists.
        EXPECT_EQ(rgl->GetModbus() == nullptr, c.mbus);
        EXPECT_EQ(rgl->GetAnzMBusGeraete(), c.mbusGeraete);
        EXPECT_EQ(rgl->GetAnzMBusEin(), c.mbusEin);
        EXPECT_EQ(rgl->GetAnzModbusEin(), c.modbusEin);
        EXPECT_EQ(rgl->GetAnzModbusAus(), c.modbusAus);
        if (c.mbus) {
            EXPECT_EQ(rgl->GetMBus()->GetAnzEingaenge(), 32u);
            EXPECT_EQ(rgl->GetMBus()->m_Settings.m_MBGer.size(), 4u);
        } else {
            // There is one record more than the 64 channels, because the records are reached by
            // channel number from 1 and index 0 comes on top. The M-Bus sizes above have no such
            // extra entry.
            EXPECT_EQ(rgl->GetModbus()->m_Eingaenge.size(), 65u);
            EXPECT_EQ(rgl->GetModbus()->m_Ausgaenge.size(), 65u);
        }
        EXPECT_EQ(rgl->GetModelFlags(), c.flags);
        EXPECT_EQ(rgl->GetModelKey(), c.key);
        EXPECT_EQ(rgl->GetDrawingId(), c.drawingId);
        // With 1 the name includes the variant, with 0 it is the same for both. The two differ
        // only for the Modbus variant.
        EXPECT_EQ(rgl->GetModelName(1), c.name);
        EXPECT_EQ(rgl->GetModelName(0), "RGL300");
        EXPECT_EQ(rgl->GetSimModell(), c.variante);

        // The source has neither a name nor a drawing requested. The new object takes over just
        // its variant and gets the default name and a drawing of its own, which must carry the id
        // belonging to that variant.
        d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
        auto* neu300 = dynamic_cast<RGL300*>(neu.Get());
        ASSERT_TRUE(neu300);
        EXPECT_EQ(neu300->GetVariante(), c.variante);
        EXPECT_EQ(neu300->GetName(), "RGL300");
        ASSERT_TRUE(neu300->GetDrawing());
        EXPECT_EQ(neu300->GetDrawing()->GetDrawingId(), c.drawingId);
        EXPECT_EQ(neu300->GetDrawing()->GetName(), "RGL Diagram");
    }
}

TEST(RGL300, LimitsRecordsAndTheirTypeMasks)
{
    d2aSmrtPtr<RGL300> rgl = new RGL300;
    EXPECT_TRUE(rgl->IsKindOf(wxCLASSINFO(ReglerQ9)));
    EXPECT_EQ(wxString(wxCLASSINFO(RGL300)->GetBaseClassName1()), "ReglerQ9");
    EXPECT_EQ(rgl->GetVariante(), 0);
    EXPECT_EQ(rgl->GetMaxFunkId(), 128);
    EXPECT_EQ(rgl->GetMaxVexaGeId(), 16);
    EXPECT_TRUE(rgl->HasVexaFunk());
    EXPECT_TRUE(rgl->HasDatLog());
    EXPECT_EQ(rgl->GetVexaAnbindungen(), 7);
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_Knoten.GetWert(), 32);
    EXPECT_EQ(rgl->GetCANBus()->m_Settings.m_CANBez, "RGL300");
    EXPECT_EQ(rgl->GetGeraeteEinst()->GetDisplayTyp(), r700GeraeteEinst::DisplayKontrast);
    EXPECT_EQ(rgl->GetBenDefBezListe()->GetAnz(), 250);
    EXPECT_EQ(rgl->GetFixwerte()->size(), 65u);
    EXPECT_EQ(rgl->GetWidth(), 4500);
    EXPECT_EQ(rgl->GetHeight(), 3800);
    EXPECT_EQ(rgl->GetBez(), "RGL300");
    EXPECT_FALSE(rgl->GetDrawing());

    // Six inputs and the extra record at index 0, whose mask 1 allows less than the 31 of the real
    // ones. Loops over the inputs therefore start at 1.
    ASSERT_EQ(rgl->GetEingaenge()->size(), 7u);
    EXPECT_EQ((*rgl->GetEingaenge())[0].GetTypMaske(), 1);
    for (int nr = 1; nr <= 6; ++nr)
        EXPECT_EQ((*rgl->GetEingaenge())[size_t(nr)].GetTypMaske(), 31) << nr;
    // No output offers speed control (bit 2).
    const int32_t ausgaenge[] = {1, 11, 3, 11, 3, 11, 3, 59, 51, 59, 51};
    // The masks are sums of bits: 11 = 8 + 2 + 1, 3 = 2 + 1, 59 = 32 + 16 + 11 and 51 = 32 + 16 +
    // 3. Odd outputs have the 8 and even ones do not, and outputs 7 to 10 add 32 and 16.
    ASSERT_EQ(rgl->GetAusgaenge()->size(), 11u);
    for (size_t nr = 0; nr < 11; ++nr)
        EXPECT_EQ((*rgl->GetAusgaenge())[nr].GetTypMaske(), ausgaenge[nr]) << nr;
}

TEST(RGL300, TheElementHasSixInputAndTenOutputPins)
{
    d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "R", true, 1);
    EXPECT_TRUE(HatEinAusPins(*rgl));
    ASSERT_TRUE(rgl->GetDrawing());
    // The drawing must point back to the controller that owns it, as its events go to its parent.
    EXPECT_EQ(rgl->GetDrawing()->GetParent(), rgl.Get());
    // Rebuilt pins are found again by name, not added twice.
    rgl->SetPins();
    EXPECT_TRUE(HatEinAusPins(*rgl));
}

TEST(RGL300, AVariantOutsideTheTwoIsThePlainOne)
{
    // The variant's value class keeps only its own values, so the model
    // never makes a controller of an unknown variant.
    d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "", false, 2);
    EXPECT_EQ(rgl->GetVariante(), 0);
    // The M-Bus shows that the whole setup falls back to variant 0 and not just the stored number.
    EXPECT_TRUE(rgl->GetMBus());
    d2aSmrtPtr<Regler> neu = rgl->CreateNewObject();
    ASSERT_TRUE(neu);
    EXPECT_EQ(static_cast<RGL300*>(neu.Get())->GetVariante(), 0);
}

// There are two kinds of copies: a deep one with its own drawing and records, and one that shares
// the source's drawing and has no input records.
TEST(RGL300, ClonesCopyTheDataOrShareTheDrawing)
{
    d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "R", true, 0);
    (*rgl->GetEingaenge())[3].SetTyp(2);
    rgl->GetMBus()->m_Settings.m_Intzt = 600;

    d2aSmrtPtr<RGL300> kopie = static_cast<RGL300*>(rgl->Clone(clone_deep));
    ASSERT_TRUE(kopie->GetDrawing());
    EXPECT_NE(kopie->GetDrawing(), rgl->GetDrawing());
    EXPECT_EQ(kopie->GetDrawing()->GetParent(), kopie.Get());
    EXPECT_EQ((*kopie->GetEingaenge())[3].GetTyp().GetWert(), 2);
    // The copied records must refer to the copy. If they still pointed to the source, they would
    // work on the wrong controller and could outlive it.
    EXPECT_EQ((*kopie->GetEingaenge())[3].GetRegler(), static_cast<ReglerQ9Access*>(kopie.Get()));
    EXPECT_EQ(kopie->GetMBus()->m_Settings.m_Intzt.GetWert(), 600);

    d2aSmrtPtr<RGL300> geteilt = static_cast<RGL300*>(rgl->Clone(RGL300::CloneTeiltDrawing));
    EXPECT_EQ(geteilt->GetDrawing(), rgl->GetDrawing());
    // The drawing stays its source's: its events go there.
    EXPECT_EQ(rgl->GetDrawing()->GetParent(), rgl.Get());
    // The list is empty, without even index 0, so the inputs of such a clone must not be reached
    // by number.
    EXPECT_TRUE(geteilt->GetEingaenge()->empty());
}

TEST(RGL300, ProjectFilesKeepVariantAndData)
{
    for (int variante : {0, 1}) {
        SCOPED_TRACE(variante);
        d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "R", true, variante);
        (*rgl->GetAusgaenge())[7].SetTyp(4);
        rgl->GetCANBus()->m_Settings.m_Knoten = 12;
        if (variante == 0)
            rgl->GetMBus()->m_Settings.m_Intzt = 600;
        else
            rgl->GetModbus()->m_Settings.m_Geraet = 17;
        const std::string text = Saved(*rgl);
        EXPECT_NE(text.find(wxString::Format("rglModel=\"%d\"", variante).utf8_string()), std::string::npos);
        const size_t fixwerte = text.find("block=\"Fixwerte\"");
        // Once this position is known to exist, the two comparisons below also prove that the
        // other blocks were found: npos is the largest value and can never be the smaller side.
        ASSERT_NE(fixwerte, std::string::npos);
        EXPECT_LT(text.find("block=\"Eingaenge\""), text.find("block=\"Ausgaenge\""));
        EXPECT_LT(text.find("block=\"Ausgaenge\""), fixwerte);

        // The target starts as variant 0. For the Modbus file, loading must change the variant and
        // also replace the M-Bus by the Modbus, together with flags and drawing id.
        d2aSmrtPtr<RGL300> gelesen = new RGL300;
        ASSERT_TRUE(Load(text, *gelesen));
        EXPECT_EQ(gelesen->GetVariante(), variante);
        EXPECT_EQ(gelesen->GetModelFlags(), rgl->GetModelFlags());
        EXPECT_EQ((*gelesen->GetAusgaenge())[7].GetTyp().GetWert(), 4);
        EXPECT_EQ(gelesen->GetCANBus()->m_Settings.m_Knoten.GetWert(), 12);
        if (variante == 0) {
            ASSERT_TRUE(gelesen->GetMBus());
            EXPECT_FALSE(gelesen->GetModbus());
            EXPECT_EQ(gelesen->GetMBus()->m_Settings.m_Intzt.GetWert(), 600);
        } else {
            ASSERT_TRUE(gelesen->GetModbus());
            EXPECT_FALSE(gelesen->GetMBus());
            EXPECT_EQ(gelesen->GetModbus()->m_Settings.m_Geraet.GetWert(), 17);
        }
        ASSERT_TRUE(gelesen->GetDrawing());
        EXPECT_EQ(gelesen->GetDrawing()->GetDrawingId(), rgl->GetDrawingId());
        EXPECT_TRUE(HatEinAusPins(*gelesen));
        // Saving once more covers the members without a check above. The ids are blanked because
        // the loaded objects have new ones.
        EXPECT_EQ(OhneIds(Saved(*gelesen)), OhneIds(text));
    }
}

TEST(RGL300, OlderProjectFilesHaveNoVariantNewerOnesMustCarryIt)
{
    // The controller's start tag alone, read in the attribute stage.
    d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "R", false, 1);
    const std::string text = Saved(*rgl);
    // Searches backwards from the attribute to the start of its own tag, since objects may come
    // before it in the text. The tag is then cut before its '>', and the reader below closes it
    // with "/>" so that it stands alone without children.
    const size_t start = text.rfind("<o ", text.find("rglModel"));
    ASSERT_NE(start, std::string::npos);
    const std::string tag = text.substr(start, text.find('>', start) - start);
    // The order matters: version and stream are set before the load is initialised, and Next must
    // reach the tag before its attributes can be read. The null first argument means that no
    // parent is passed.
    auto attribute = [](const std::string& kopf, const d2aVersion& version, RGL300& into) {
        std::istringstream stream(kopf + "/>");
        d2aIOHandlerPelkoIn in;
        in.SetDateiVersion(version);
        in.SetStream(&stream);
        in.InitializeLoad();
        in.Next();
        into.LoadMembers(nullptr, in, d2aXmlSer_attrib);
        in.ResetLoad();
    };
    struct Case {
        std::string von, nach;
        d2aVersion version;
        int variante; // -1: the load fails
    };
    // Version 1.0.12 is the first that must carry the attribute. Without it 1.0.11 gives the plain
    // variant, while 1.0.12 fails. A value of 2 fails as well, although the constructor turns the
    // same number into 0.
    const Case cases[] = {
        {"", "", d2aVersion(1, 0, 12), 1},
        {" rglModel=\"1\"", "", d2aVersion(1, 0, 11), 0},
        {" rglModel=\"1\"", "", d2aVersion(1, 0, 12), -1},
        {"rglModel=\"1\"", "rglModel=\"2\"", d2aVersion(1, 0, 20), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.von + " " + c.version.ToString().utf8_string());
        std::string kopf = tag;
        // The first case has nothing to replace and reads the tag as saved. In the others the text
        // must occur in the tag, otherwise replace throws for a position of npos.
        if (!c.von.empty())
            kopf.replace(kopf.find(c.von), c.von.size(), c.nach);
        // The target starts with the opposite of the expected variant, so a load that changes
        // nothing cannot pass. For expected variant 0 it starts as 1, otherwise as 0.
        d2aSmrtPtr<RGL300> gelesen = new RGL300(0, 0, "", false, c.variante == 0 ? 1 : 0);
        if (c.variante < 0) {
            EXPECT_THROW(attribute(kopf, c.version, *gelesen), d2aIOHandlerXMLException);
            continue;
        }
        attribute(kopf, c.version, *gelesen);
        EXPECT_EQ(gelesen->GetVariante(), c.variante);
        EXPECT_EQ(gelesen->GetMBus() != nullptr, c.variante == 0);
        EXPECT_EQ(gelesen->GetModbus() != nullptr, c.variante == 1);
        EXPECT_EQ(gelesen->GetModelFlags(), c.variante == 0 ? 0xDFB3u : 0x65FB3u);
    }
}

// Output 3 has no source but an element on the drawing, and so it is saved as A3. Output 4 has
// neither and is left out. Without this rule the output the element shows would be missing from
// the file.
TEST(RGL300, ABusOutputWithoutSourceIsSavedWhileAnElementShowsIt)
{
    d2aSmrtPtr<RGL300> rgl = new RGL300(0, 0, "R", true, 0);
    auto* element = new r700ZocoSXAusgang(true);
    element->SetNum(3);
    element->SetRegler(rgl.Get());
    rgl->GetDrawing()->GetRootObject()->Append(element);
    const std::string text = Saved(*rgl);
    EXPECT_NE(text.find("<sxa name=\"A3\""), std::string::npos) << text;
    EXPECT_EQ(text.find("<sxa name=\"A4\""), std::string::npos);
    // The index lives only while the controller is saved.
    EXPECT_FALSE(rgl->GetElementIndex());
}
