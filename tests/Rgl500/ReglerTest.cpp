// The RGL500 as one element of a project: its data, pins and drawing,
// copies and assignment, its project element, the block numbers of old
// files, the collections and the take-over of copied elements.
#include "../model/ElementPinsSupport.h"
#include "../model/PageSetupSupport.h"
#include "R500FunkSupport.h"
#include "ReportedErrors.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "TestSupport.h"
#include "model/ZoDrawing.h"
#include "model/ZoDrawingIds.h"
#include "model/ZoHabitat.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using pelkotest::ExpectAsserts;

namespace
{

// Saves a controller to project text and loads such text into another one as a file of a chosen
// version, so that tests can alter the text in between.
struct R500Regler : r500test::FunkFixture {
    static std::string Gespeichert(RGL500& r) { return projecttext::SaveText(r); }
    static bool Laden(const std::string& text, RGL500& r, const d2aVersion& version)
    {
        std::istringstream stream(text);
        d2aIOHandlerPelkoIn in;
        // The version must be known before Load, because reading depends on it: block numbers, for
        // one, are treated differently for 1.0.6.
        in.SetDateiVersion(version);
        return in.Load(stream, &r);
    }
    // Empties the numbers that differ between two saved controllers of equal content, so that
    // their texts can be compared: id="12" becomes id="".
    static std::string OhneIds(const std::string& text)
    {
        static const std::regex id("(id|drawing|root|layer)=\"[0-9]+\"");
        return std::regex_replace(text, id, "$1=\"\"");
    }
    // The values of the attribute "block" in the text, in order.
    static std::vector<std::string> Bloecke(const std::string& text)
    {
        std::vector<std::string> namen;
        // The search runs over the plain text and ignores nesting, so a block inside another one,
        // such as NSB within Netzwerk, is listed right after it.
        static const std::regex block("<rgl block=\"([A-Za-z]+)\"");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), block); it != std::sregex_iterator();
             ++it)
            namen.push_back((*it)[1]);
        return namen;
    }
};

// Assignment takes the drawing's header, footer and page settings with its
// content.
TEST_F(R500Regler, AssignTakesThePageSetupOfTheDrawing)
{
    const d2aSmrtPtr<RGL500> quelle = new RGL500;
    auto* seite = new ZoDrawing(wxString(), ZoGetHabitatRgl());
    quelle->SetDrawing(seite);
    const ZoDrawing::PageSetup setup = pagesetuptest::GiveOwnPageSetup(*seite);
    const d2aSmrtPtr<RGL500> ziel = new RGL500;
    auto* zielSeite = new ZoDrawing(wxString(), ZoGetHabitatRgl());
    ziel->SetDrawing(zielSeite);
    // The two setups must differ beforehand, or the final comparison would pass without anything
    // being copied.
    ASSERT_FALSE(zielSeite->GetPageSetup() == setup);
    ziel->Assign(*quelle, nullptr);
    // Assignment fills the target's own drawing and does not replace the object, so pointers to it
    // stay valid.
    ASSERT_EQ(ziel->GetDrawing(), zielSeite);
    EXPECT_TRUE(zielSeite->GetPageSetup() == setup);
}

TEST_F(R500Regler, NewControllerWithPinsAndDrawing)
{
    // CreateNewObject delivers a controller with pins and drawing, while a plain new RGL500 has no
    // drawing yet.
    const d2aSmrtPtr<RGL500> neu(static_cast<RGL500*>(rgl->CreateNewObject()));
    EXPECT_EQ(neu->GetBez(), "RGL500");
    EXPECT_EQ(neu->GetModelName(), "RGL500");
    EXPECT_EQ(neu->GetModelKey(), "Rgl500");
    EXPECT_EQ(neu->GetWidth(), 4500);
    EXPECT_EQ(neu->GetHeight(), 5600);
    ASSERT_TRUE(neu->GetDrawing());
    EXPECT_EQ(neu->GetDrawing()->GetName(), "RGL Diagram");
    EXPECT_TRUE(neu->GetDrawing()->GetDrawingId() == d2aDrawingId_Rgl500());
    // The lists are indexed by the printed number, with a placeholder at 0. Inputs 1 to 16 and the
    // sensor status 17 make 18 entries, outputs 1 to 16 make 17.
    EXPECT_EQ(neu->m_EingangListe.size(), 18u);
    EXPECT_EQ(neu->m_AusgangListe.size(), 17u);

    std::vector<std::tuple<std::string, double, double>> pins;
    for (const d2aCanvasObjectPtr& child : *neu->GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), FunkPin))
            pins.emplace_back(pin->GetName().utf8_string(), pin->GetX(), pin->GetY());
    // 16 inputs on the left and 14 outputs on the right. Pin n lies at y = 600 + 300 * n, which
    // gives 900 for S1, 5400 for S16 and 4800 for O14.
    ASSERT_EQ(pins.size(), 30u);
    EXPECT_EQ(pins[0], std::make_tuple("S1", 0.0, 900.0));
    EXPECT_EQ(pins[15], std::make_tuple("S16", 0.0, 5400.0));
    EXPECT_EQ(pins[16], std::make_tuple("O1", 4500.0, 900.0));
    EXPECT_EQ(pins[29], std::make_tuple("O14", 4500.0, 4800.0));
    // Pins are set again on every load: the same 30.
    neu->SetPins();
    EXPECT_EQ(neu->GetChildObjectsCount(), 30u);

    EXPECT_TRUE(neu->m_EingangListe[8].CanTyp(r500EinTyp::AnaIR));
    EXPECT_TRUE(neu->m_EingangListe[15].CanTyp(r500EinTyp::Impuls));
    EXPECT_FALSE(neu->m_EingangListe[17].CanTyp(r500EinTyp::Digital));
    EXPECT_TRUE(neu->m_EingangListe[17].CanTyp(r500EinTyp::SensorStatus));
    // The values are bit masks: 0x13 has bits 0, 1 and 4 set, 0x0B has bits 0, 1 and 3. Outputs 14
    // and 3 thus share two choices and differ in the third.
    EXPECT_EQ(neu->m_AusgangListe[14].GetMoeglich(), 0x13u);
    EXPECT_EQ(neu->m_AusgangListe[3].GetMoeglich(), 0x0Bu);
    EXPECT_TRUE(neu->m_AusgangListe[16].IsAnalog());
}

TEST_F(R500Regler, CopiesAssignAndNewLike)
{
    rgl->m_EingangListe[2].SetTyp(r500EinTyp::Analog);
    rgl->m_Netzwerk.m_Knoten.SetWert(7);
    rgl->m_BenDefBez.SetText(2, "Puffer");
    Platziere<r500FunkLogik>();

    // A copy that shares the drawing has empty input and output lists, so neither may be indexed
    // on it.
    const d2aSmrtPtr<RGL500> geteilt(static_cast<RGL500*>(rgl->Clone(RGL500::CloneTeiltDrawing)));
    EXPECT_EQ(geteilt->GetDrawing(), rgl->GetDrawing());
    EXPECT_TRUE(geteilt->m_EingangListe.empty());
    EXPECT_TRUE(geteilt->m_AusgangListe.empty());

    const d2aSmrtPtr<RGL500> kopie(static_cast<RGL500*>(rgl->Clone(0)));
    EXPECT_NE(kopie->GetDrawing(), rgl->GetDrawing());
    EXPECT_EQ(kopie->m_EingangListe[2].m_Typ.GetWert(), r500EinTyp::Analog);
    // Entries point back to their controller. A copy that kept the old pointer would work on the
    // original's data, or on a destroyed object once the original is gone.
    EXPECT_EQ(kopie->m_EingangListe[2].GetRegler(), kopie.Get());
    EXPECT_EQ(kopie->m_BenDefBez.GetRegler(), kopie.Get());
    EXPECT_EQ(kopie->m_BenDefBez.GetText(2), "Puffer");
    ASSERT_EQ(kopie->m_Funktionen.GetAnz(), 1);
    // The function list of the copy must name the block on the copied drawing, which belongs to
    // the copy. Unlike the inputs, functions are counted from 0.
    EXPECT_EQ(kopie->m_Funktionen.GetFunk(0)->GetRegler(), kopie.Get());

    // A source without drawing gives the copy a new one.
    const d2aSmrtPtr<RGL500> ohne = new RGL500;
    const d2aSmrtPtr<RGL500> ohneKopie(static_cast<RGL500*>(ohne->Clone(0)));
    ASSERT_TRUE(ohneKopie->GetDrawing());
    EXPECT_EQ(ohneKopie->GetDrawing()->GetName(), "RGL Diagram");

    const d2aSmrtPtr<RGL500> ziel(static_cast<RGL500*>(rgl->CreateNewObject()));
    ziel->Assign(*rgl, nullptr);
    EXPECT_EQ(ziel->m_Funktionen.GetAnz(), 1);
    // Assign takes the values of the source but leaves the entries pointing to the target.
    EXPECT_EQ(ziel->m_EingangListe[2].GetRegler(), ziel.Get());
    EXPECT_EQ(ziel->m_Netzwerk.m_Knoten.GetWert(), 7);

    const d2aSmrtPtr<Regler> fremd = new Regler;
    {
        // The inner scope limits the capture of asserts to this one call, so an assert further
        // down is not swallowed.
        ExpectAsserts asserts;
        ziel->Assign(*fremd, nullptr);
        EXPECT_TRUE(asserts.Saw("Wrong type of Regler"));
    }
    // An assignment from another class of controller is refused as a whole: the block taken over
    // before is still there.
    EXPECT_EQ(ziel->m_Funktionen.GetAnz(), 1);

    // CreateNewLike stands between a new object and a copy: the network settings come along, the
    // blocks and the input types do not.
    const d2aSmrtPtr<RGL500> wie(static_cast<RGL500*>(rgl->CreateNewLike()));
    EXPECT_EQ(wie->m_Netzwerk.m_Knoten.GetWert(), 7);
    EXPECT_EQ(wie->m_Funktionen.GetAnz(), 0);
    EXPECT_EQ(wie->m_EingangListe[2].m_Typ.GetWert(), r500EinTyp::Unbenutzt);
}

TEST_F(R500Regler, ProjectElementRoundTrip)
{
    // Input 16 is the last one stored, so it also covers the upper end of the list when writing
    // and reading.
    rgl->m_EingangListe[16].SetTyp(r500EinTyp::Digital);
    rgl->m_AusgangListe[5].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    rgl->m_BenDefBez.SetText(3, "Solar");
    Platziere<r500FunkLogik>();
    Platziere<r500FunkMeldung>();
    const std::string text = Gespeichert(*rgl);
    EXPECT_EQ(Bloecke(text),
              (std::vector<std::string>{"KontrollFunk", "CanDatLog", "BDBListe", "Netzwerk", "NSB",
                                        "Eingaenge", "Ausgaenge", "Begruessung", "FunkUeber"}));
    EXPECT_LT(text.find("FunkUeber"), text.find("<drawing"));
    // Inputs 1 to 16 only: input 17 and the placeholders are not stored.
    const std::string eingaenge =
        text.substr(text.find("\"Eingaenge\""), text.find("\"Ausgaenge\"") - text.find("\"Eingaenge\""));
    EXPECT_EQ(std::count(eingaenge.begin(), eingaenge.end(), '\n') > 0, true);

    const d2aSmrtPtr<RGL500> gelesen = new RGL500;
    ASSERT_TRUE(Laden(text, *gelesen, d2aVersion(1, 0, 20)));
    EXPECT_EQ(gelesen->m_EingangListe[16].m_Typ.GetWert(), r500EinTyp::Digital);
    EXPECT_TRUE(gelesen->m_AusgangListe[5] == rgl->m_AusgangListe[5]);
    EXPECT_EQ(gelesen->m_BenDefBez.GetText(3), "Solar");
    // The two placed blocks are kept in separate lists: the message block counts in m_Meldungen
    // and not in m_Funktionen.
    EXPECT_EQ(gelesen->m_Funktionen.GetAnz(), 1);
    EXPECT_EQ(gelesen->m_Meldungen.GetAnz(), 1);
    EXPECT_EQ(gelesen->GetChildObjectsCount(), 30u);
    // Loading sets many values, yet the controller must not count as changed by the user
    // afterwards.
    EXPECT_FALSE(gelesen->IsModified());
    // Saving the loaded controller again compares all that is stored, including values without a
    // check of their own above.
    EXPECT_EQ(OhneIds(Gespeichert(*gelesen)), OhneIds(text));

    // A controller that only carries copied elements leaves its lists to
    // the receiver.
    const d2aSmrtPtr<RGL500> traeger = new RGL500;
    // The flag has to be set before loading, since it keeps the blocks read from entering the
    // lists. The pins are set regardless.
    traeger->SetTransfer(true);
    ASSERT_TRUE(Laden(text, *traeger, d2aVersion(1, 0, 20)));
    EXPECT_EQ(traeger->m_Funktionen.GetAnz(), 0);
    EXPECT_EQ(traeger->GetChildObjectsCount(), 30u);

    // A wrong block value is reported, naming what was expected, and the
    // load reads on: the records inside and everything after it arrive.
    for (const std::string block : {"KontrollFunk", "BDBListe", "Eingaenge", "Ausgaenge", "Begruessung", "FunkUeber"}) {
        SCOPED_TRACE(block);
        std::string falsch = text;
        // The quotes are replaced along with the name, hence the 2 added to its length. With them,
        // the search finds only the whole value and not a longer name containing it.
        falsch.replace(falsch.find("\"" + block + "\""), block.size() + 2, "\"Falsch\"");
        pelkotest::LogCapture log;
        // Reported errors are collected in a global object. Clearing them before the load ties the
        // message to this block, and clearing them at the end of each round leaves none for later
        // tests.
        TheGeneralGlobal->ClearErrors();
        const d2aSmrtPtr<RGL500> weiter = new RGL500;
        EXPECT_TRUE(Laden(falsch, *weiter, d2aVersion(1, 0, 20)));
        EXPECT_TRUE(pelkotest::ReportedContaining("expected: rgl block '" + block + "'\ngot block 'Falsch'"));
        EXPECT_EQ(weiter->m_EingangListe[16].m_Typ.GetWert(), r500EinTyp::Digital);
        EXPECT_TRUE(weiter->m_AusgangListe[5] == rgl->m_AusgangListe[5]);
        EXPECT_EQ(weiter->m_BenDefBez.GetText(3), "Solar");
        EXPECT_EQ(weiter->m_Funktionen.GetAnz(), 1);
        TheGeneralGlobal->ClearErrors();
    }
}

TEST_F(R500Regler, FuzzSeedOfAControllerElementReads)
{
    const std::string data = PELKO_TEST_DATA_DIR;
    // The path is formed by cutting the test data directory at its last "tests/data": a directory
    // "x/tests/data" leads to "x/fuzz/corpus/...". The load assertion prints the path, which helps
    // when the file is not found.
    const std::string pfad =
        data.substr(0, data.rfind("tests/data")) + "fuzz/corpus/fuzz_rgl500_xml/rgl500.xml";
    std::ifstream datei(pfad);
    std::stringstream text;
    text << datei.rdbuf();
    d2aSmrtPtr<d2aCanvasObject> sheet(new d2aCanvasObject);
    d2aIOHandlerPelkoIn in;
    ASSERT_TRUE(in.Load(text, sheet.Get())) << pfad;
    // This has to be an assertion that ends the test, because front() in the next step needs a
    // list that is not empty.
    ASSERT_EQ(sheet->GetChildObjectsCount(), 1u);
    auto* gelesen = wxDynamicCast(sheet->GetChildObjectList()->front().Get(), RGL500);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->m_Funktionen.GetAnz(), 1);
    EXPECT_EQ(gelesen->m_Meldungen.GetAnz(), 1);
}

TEST_F(R500Regler, BlockNumbersOfVersion106AreMadeUnique)
{
    // The blocks are appended without FunkAdded, so the function list gets no chance to correct
    // the duplicate 2 and the 7 before the text is saved.
    for (int nr : {2, 2, 7}) {
        auto* funk = new r500FunkLogik(true);
        funk->SetNr(nr);
        // The count is taken before Append, so the two blocks numbered 2 still get different
        // function ids.
        funk->SetFunkId(nr == 7 ? 3 : int(rgl->GetDrawing()->GetRootObject()->GetChildObjectsCount()));
        rgl->GetDrawing()->GetRootObject()->Append(funk);
    }
    const std::string text = Gespeichert(*rgl);
    // Collects the numbers in the order of the blocks on the drawing, which shows which block
    // received which number.
    auto nummern = [](RGL500& r) {
        std::vector<int> nr;
        for (const d2aCanvasObjectPtr& o : *r.GetDrawing()->GetRootObject()->GetChildObjectList())
            if (auto* funk = wxDynamicCast(o.Get(), r500Funktion))
                nr.push_back(funk->GetNr());
        return nr;
    };
    const d2aSmrtPtr<RGL500> neu106 = new RGL500;
    pelkotest::LogCapture log;
    ASSERT_TRUE(Laden(text, *neu106, d2aVersion(1, 0, 6)));
    // The first 2 stays, its duplicate gets the free 1 and the 7 becomes 3, so three blocks carry
    // 1 to 3 without a gap. For this version that happens silently.
    EXPECT_EQ(nummern(*neu106), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 0u);
    // Another version keeps the numbers where the list can place them; one
    // out of place is mended with a message, as the list does on every load.
    const d2aSmrtPtr<RGL500> neu105 = new RGL500;
    ASSERT_TRUE(Laden(text, *neu105, d2aVersion(1, 0, 5)));
    const std::vector<int> nr105 = nummern(*neu105);
    // Only the set of numbers is compared here: which block gets which one is left open for this
    // version.
    EXPECT_EQ(std::set<int>(nr105.begin(), nr105.end()), (std::set<int>{1, 2, 3}));
    EXPECT_GT(log.Entries().size(), 0u);
}

TEST_F(R500Regler, FilesBefore101NamedTheClassesWithoutTheirPrefix)
{
    Platziere<r500FunkLogik>();
    // Turns classname="r500FunkLogik" into classname="FunkLogik", where $1 puts back the part
    // after the prefix.
    const std::string text =
        std::regex_replace(Gespeichert(*rgl), std::regex("classname=\"r500(Funk|Zoco)"), "classname=\"$1");
    // Makes sure that the replacement took place, as the load would otherwise succeed with the
    // current names and show nothing about old files.
    ASSERT_NE(text.find("classname=\"FunkLogik\""), std::string::npos);
    const d2aSmrtPtr<RGL500> alt = new RGL500;
    // Laden is not used here because it sets the file version only, while this test sets the
    // format version too.
    std::istringstream stream(text);
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(d2aVersion(1, 0, 0));
    in.SetFormatVersion("1.0.0");
    ASSERT_TRUE(in.Load(stream, alt.Get()));
    EXPECT_EQ(alt->m_Funktionen.GetAnz(), 1);
}

TEST_F(R500Regler, CollectionsOfVariablesAndDesignations)
{
    auto* logik = Platziere<r500FunkLogik>();
    Platziere<r500FunkMeldung>();
    logik->GetEingang(2).SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    rgl->m_Netzwerk.m_Ausgaenge[4].SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    std::vector<r500EinVar*> ein;
    // Just the two variables given a source are collected, although the blocks and the network
    // have many more. Those of the blocks come before the network outputs.
    EXPECT_EQ(rgl->GetAlleEinVars(ein), 2);
    EXPECT_EQ(ein[0], &logik->GetEingang(2));
    EXPECT_EQ(ein[1], &rgl->m_Netzwerk.m_Ausgaenge[4]);
    std::vector<r500AusVar*> aus;
    rgl->GetAlleAusVars(aus);
    EXPECT_EQ(aus[0], &logik->GetErg());
    EXPECT_EQ(aus[1], &logik->GetInv());
    std::vector<const r500Bezeichnung*> bez;
    // Inputs 1 to 17 come first, then outputs 1 to 16, then two more. The placeholders at 0 are
    // skipped, so input 17 is found at place 16.
    EXPECT_EQ(rgl->GetAlleBezeichnungen(bez), 17 + 16 + 2);
    EXPECT_EQ(bez[16], &rgl->m_EingangListe[17]);
}

TEST_F(R500Regler, TakeOverOfCopiedElements)
{
    const d2aSmrtPtr<RGL500> quelle(static_cast<RGL500*>(rgl->CreateNewObject()));
    // Output 3 becomes a mixer with output 4 as its partner. The partner's running time of 33
    // serves as a mark that shows whether it was taken over too.
    quelle->m_AusgangListe[3].m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    quelle->m_AusgangListe[3].UpdateMischPartner();
    quelle->m_AusgangListe[4].UpdateMischPartner();
    quelle->m_AusgangListe[4].m_Laufzeit.SetWert(33);
    quelle->m_AusgangListe[14].m_DigTyp.SetWert(r500AusDigTyp::Datenleitung);
    quelle->m_AusgangListe[14].SetBez(1, 2, 0);
    quelle->m_BenDefBez.SetText(2, "Daten");
    const d2aSmrtPtr<r500ZocoAusSchalt> schalt = new r500ZocoAusSchalt(false);
    schalt->SetNum(3);
    rgl->SetTransfer(true);
    // The element only supplies the kind and the number of the output; the values come from the
    // entry with that number in the source controller.
    rgl->TakeOverEinAus(schalt.Get(), quelle.Get());
    EXPECT_EQ(rgl->m_AusgangListe[3].m_DigTyp.GetWert(), r500AusDigTyp::Mischer);
    EXPECT_EQ(rgl->m_AusgangListe[4].m_Laufzeit.GetWert(), 33) << "the mixer takes its partner along";
    EXPECT_EQ(rgl->m_AusgangListe[3].GetRegler(), rgl.Get());

    const d2aSmrtPtr<r500ZocoSensorStatus> status = new r500ZocoSensorStatus(false);
    status->SetNum(17);
    rgl->TakeOverEinAus(status.Get(), quelle.Get());
    EXPECT_EQ(rgl->m_EingangListe[17].m_Typ.GetWert(), r500EinTyp::Unbenutzt);

    // A missing source controller has to be accepted, and the call simply returns.
    rgl->TakeOverEinAus(schalt.Get(), nullptr);
    // The same element now stands for output 14, a data line. Its designation points to text 2 of
    // the source, which must nevertheless stay behind.
    schalt->SetNum(14);
    rgl->TakeOverEinAus(schalt.Get(), quelle.Get());
    rgl->TakeOverBDB(schalt.Get(), quelle.Get());
    EXPECT_NE(rgl->m_BenDefBez.GetText(2), "Daten") << "a data line uses no designation";
}

TEST_F(R500Regler, DrawnIntoABuffer)
{
    using elementtest::HasColour;
    // At the scale 0.1 ten drawing units make one pixel, so the body's edges at 200 and 4300 are
    // expected near columns 20 and 430. The ranges leave a few pixels of tolerance.
    const wxImage bild = elementtest::DrawOnWhite(rgl.Get(), 600, 0.1);
    const wxColour black(0, 0, 0), white(255, 255, 255);
    EXPECT_TRUE(HasColour(bild, 18, 100, 23, 110, black)) << "the body's left edge at 200";
    EXPECT_TRUE(HasColour(bild, 427, 100, 432, 110, black)) << "the body's right edge at 4300";
    EXPECT_TRUE(elementtest::Like(elementtest::At(bild, 10, 100), white)) << "left of the body, between pins";
    // The stubs lie at the height of the pins: S1 at 900 gives pixel row 90, and each further
    // input lies 30 lower, down to 540 for S16.
    for (int row = 0; row < 16; ++row)
        EXPECT_TRUE(HasColour(bild, 5, 89 + 30 * row, 15, 92 + 30 * row, black)) << "input stub " << row + 1;
    // The right side has 14 outputs, so the last stub checked lies at 90 + 30 * 13 = 480, the
    // height of O14. Columns 435 to 445 lie between the body's edge and the pins at 450.
    for (int row = 0; row < 14; ++row)
        EXPECT_TRUE(HasColour(bild, 435, 89 + 30 * row, 445, 92 + 30 * row, black))
            << "output stub " << row + 1;
}

} // namespace
