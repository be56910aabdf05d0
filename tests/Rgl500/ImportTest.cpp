// Importing a function-data file into a drawn RGL500: on a copy of the
// controller, swapped in by the replace command as one undoable step.
#include "ConnSupport.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkAnfHeiz.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "TestSupport.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoDrawing.h"

#include <algorithm>

using r500test::ConnZeichnung;

namespace
{

// Decodes the text explicitly. A plain literal would go through the current locale, and the
// umlauts in the messages could fail to match.
wxString U8(const char* text)
{
    return wxString::FromUTF8(text);
}

// Gives the controller's complete image, which the tests use to compare two controllers byte by
// byte. The buffer starts as zeros, so bytes that are not written are equal in every image.
std::vector<uint8_t> Bild(RGL500& rgl)
{
    DatEeprom bild;
    bild.Alloc(RGL500::EepromGroesse, 0);
    EXPECT_TRUE(rgl.FillEeprom(bild));
    const auto* p = reinterpret_cast<const uint8_t*>(bild.GetData());
    return std::vector<uint8_t>(p, p + RGL500::EepromGroesse);
}

// The controller read back from the file of rgl, for the drawing of ziel.
d2aSmrtPtr<RGL500> Datei(RGL500& rgl, RGL500& ziel)
{
    // Goes through the file format in memory: one controller writes, an empty one reads. The
    // messages are printed if the result is not 0, which stands for success.
    DatDatei dat;
    EXPECT_TRUE(rgl.WriteDatDatei(dat));
    d2aSmrtPtr<RGL500> datei = new RGL500();
    wxString fehler, warnungen;
    EXPECT_EQ(datei->InterpretDatDatei(dat, fehler, warnungen, &ziel), 0) << fehler;
    return datei;
}

// What the import command does: the import on a copy, swapped in when it
// succeeds.
bool Importiere(RGL500& rgl, RGL500& datei)
{
    // The import changes the copy alone. If it is refused, the copy is dropped and the drawing and
    // its undo history are as before.
    d2aSmrtPtr<RGL500> kopie(static_cast<RGL500*>(rgl.Clone(clone_deep)));
    if (!kopie->ImportIntoExisting(&datei))
        return false;
    // From here on the drawing has a new root with the copy's elements. Pointers to blocks fetched
    // earlier belong to the replaced tree, so the tests look everything up again with Auf.
    rgl.GetDrawing()->GetCanvasCommandProcessor()->Submit(
        new d2aCommand_ReglerReplaceProgram(&rgl, kopie.Get()), true);
    return true;
}

// The live children of the drawing's root of a class.
template <class T> std::vector<T*> Auf(RGL500& rgl)
{
    // Goes through the direct children of the root and leaves out those marked as released. The
    // cast accepts derived classes too: asking for r500ZocoAusSchalt also returns an
    // r500ZocoAusAnalog. The result keeps the order of the child list.
    std::vector<T*> liste;
    for (const d2aCanvasObjectPtr& kind : *rgl.GetDrawing()->GetRootObject()->GetChildObjectList())
        if (auto* t = wxDynamicCast(kind.Get(), T); t && !t->GetRelease())
            liste.push_back(t);
    return liste;
}

// Sets up an input as digital and an output as switching, with 0 meaning none. This touches the
// settings only; elements in the drawing are added separately.
void Benutze(RGL500& rgl, int eingang, int ausgang)
{
    if (eingang)
        rgl.GetEingang(eingang)->SetTyp(r500EinTyp::Digital);
    if (ausgang) {
        rgl.GetAusgang(ausgang)->m_AusTyp.SetWert(r500AusTyp::Digital);
        rgl.GetAusgang(ausgang)->m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    }
}

// Files are read with the program's own block classes, whichever test
// blocks other tests registered for their types.
struct R500Import : ::testing::Test {
    // The class table is shared by all tests in the program, and the function tests put their own
    // classes there.
    void SetUp() override { r500RegistriereFunktionen(); }
};

} // namespace

TEST_F(R500Import, KeepsMatchedBlocksAndDrawsTheFilesLinks)
{
    // A: logic block 0 takes input 1 and switches output 1.
    ConnZeichnung a;
    Benutze(a.Rgl(), 1, 1);
    auto* logikA = a.Block<r500FunkLogik>();
    a.Draht(a.Pin(*a.Element<r500ZocoEingang>(1)), ConnZeichnung::EV(*logikA, 1));
    a.Draht(ConnZeichnung::AV(*logikA, 1), a.Pin(*a.Element<r500ZocoAusSchalt>(1), OutputPinIn));
    // Carries the drawn wires over into the data, that is into the sources of inputs and the
    // outputs driven by a block. The file is written from the data, so without this call it would
    // lack the links.
    a.Rgl().ConnUpdateQuiet(false);

    // B: block 0 elsewhere on input element 3, and a block 1.
    ConnZeichnung b;
    Benutze(b.Rgl(), 3, 0);
    auto* e3 = b.Element<r500ZocoEingang>(3);
    auto* logikB = b.Block<r500FunkLogik>();
    // A position that a newly placed block would hardly have, so a kept block can be told from one
    // created by the import.
    logikB->SetPosXY(12000, 5000);
    b.Draht(b.Pin(*e3), ConnZeichnung::EV(*logikB, 1));
    b.Block<r500FunkLogik>();
    b.Rgl().ConnUpdateQuiet(false);
    ASSERT_EQ(logikA->GetFunkId(), 0);
    ASSERT_EQ(logikB->GetFunkId(), 0);
    // Image, number of children and root are noted to show that undo brings back the former state
    // completely.
    const std::vector<uint8_t> vorher = Bild(b.Rgl());
    const size_t kinderVorher = b.Root()->GetChildObjectList()->size();
    d2aCanvasObject* rootVorher = b.Root();

    const d2aSmrtPtr<RGL500> datei = Datei(a.Rgl(), b.Rgl());
    ASSERT_TRUE(Importiere(b.Rgl(), *datei));
    const std::vector<r500Funktion*> bloecke = Auf<r500Funktion>(b.Rgl());
    // Blocks are matched by id. Block 0 exists on both sides and stays where it was, while B's
    // block 1 is not in the file and goes.
    ASSERT_EQ(bloecke.size(), 1u);
    r500Funktion* block = bloecke.front();
    EXPECT_EQ(block->GetFunkId(), 0);
    EXPECT_EQ(block->GetPosition(), wxPoint2DDouble(12000, 5000));
    EXPECT_EQ(b.Rgl().m_Funktionen.GetAnz(), 1);

    const std::vector<r500ZocoEingang*> eingaenge = Auf<r500ZocoEingang>(b.Rgl());
    ASSERT_EQ(eingaenge.size(), 1u);
    EXPECT_EQ(eingaenge.front()->GetNum(), 1);
    // Pin positions are relative to their block, so the two are added to get the place in the
    // drawing.
    const wxPoint2DDouble ein = block->GetPosition() + ConnZeichnung::EV(*block, 1)->GetPosition();
    // The new input element stands 4000 units to the left of the pin it feeds. Input 3 had no
    // other use and is gone.
    EXPECT_DOUBLE_EQ(eingaenge.front()->GetPosition().m_x, ein.m_x - 4000);
    const std::vector<r500ZocoAusSchalt*> ausgaenge = Auf<r500ZocoAusSchalt>(b.Rgl());
    ASSERT_EQ(ausgaenge.size(), 1u);
    EXPECT_EQ(ausgaenge.front()->GetNum(), 1);
    const wxPoint2DDouble aus = block->GetPosition() + ConnZeichnung::AV(*block, 1)->GetPosition();
    // The output is placed by its right edge, 4200 units to the right of the pin. Its own width is
    // subtracted to get the left edge that the position describes.
    EXPECT_DOUBLE_EQ(ausgaenge.front()->GetPosition().m_x,
                     aus.m_x + 4200 - ZoDrawing::OwnBox(ausgaenge.front()).GetWidth());

    // The data are derived from the imported wires once more. Equal images then show that the
    // wires drawn by the import say the same as the file.
    b.Rgl().ConnUpdateQuiet(false);
    EXPECT_EQ(Bild(b.Rgl()), Bild(a.Rgl()));

    b.Rgl().GetDrawing()->GetCanvasCommandProcessor()->Undo();
    // Undo has to bring back the very same root object, not an equal copy, as older commands may
    // refer to it.
    EXPECT_EQ(b.Root(), rootVorher);
    EXPECT_EQ(b.Root()->GetChildObjectList()->size(), kinderVorher);
    EXPECT_EQ(Bild(b.Rgl()), vorher);
}

TEST_F(R500Import, TheDrawingsOwnFileChangesNothing)
{
    ConnZeichnung b;
    Benutze(b.Rgl(), 2, 4);
    auto* logik = b.Block<r500FunkLogik>();
    auto* meld = b.Block<r500FunkMeldung>();
    b.Draht(b.Pin(*b.Element<r500ZocoEingang>(2)), ConnZeichnung::EV(*logik, 1));
    // A link between two blocks, beside those to an input and an output, so each kind has to be
    // recognised as already drawn.
    b.Draht(ConnZeichnung::AV(*meld, 1), ConnZeichnung::EV(*logik, 2));
    b.Draht(ConnZeichnung::AV(*logik, 1), b.Pin(*b.Element<r500ZocoAusSchalt>(4), OutputPinIn));
    b.Rgl().ConnUpdateQuiet(false);
    const std::vector<uint8_t> vorher = Bild(b.Rgl());
    std::vector<wxPoint2DDouble> orte;
    // The positions are kept in child order. Comparing the two lists therefore also shows an
    // element that was added, removed or moved to another place in the order.
    for (const d2aCanvasObjectPtr& kind : *b.Root()->GetChildObjectList())
        orte.push_back(kind->GetPosition());

    const d2aSmrtPtr<RGL500> datei = Datei(b.Rgl(), b.Rgl());
    ASSERT_TRUE(Importiere(b.Rgl(), *datei));
    std::vector<wxPoint2DDouble> nachher;
    // Released elements no longer count as part of the drawing, so they are left out of the
    // comparison.
    for (const d2aCanvasObjectPtr& kind : *b.Root()->GetChildObjectList())
        if (!kind->GetRelease())
            nachher.push_back(kind->GetPosition());
    EXPECT_EQ(nachher, orte);
    b.Rgl().ConnUpdateQuiet(false);
    EXPECT_EQ(Bild(b.Rgl()), vorher);
}

TEST_F(R500Import, MessageSourcesMeetThroughTheirIds)
{
    // A's messages in id order 5, 2, B's in 2, 5; A's input takes its value
    // from A's message 2, the second of its list.
    ConnZeichnung a;
    auto* logikA = a.Block<r500FunkLogik>();
    // The ids are set against the order of creation: id 5 stands first in A's list and id 2
    // second.
    a.Block<r500FunkMeldung>()->SetFunkId(5);
    auto* meld2 = a.Block<r500FunkMeldung>();
    meld2->SetFunkId(2);
    a.Draht(ConnZeichnung::AV(*meld2, 1), ConnZeichnung::EV(*logikA, 1));
    a.Rgl().ConnUpdateQuiet(false);
    ASSERT_EQ(logikA->GetEV(1)->GetQuelleTyp(), r500QuelleTyp::Meldung);
    // The input holds 2 as its index for message 2 of A.
    ASSERT_EQ(logikA->GetEV(1)->GetIndex(), 2);

    ConnZeichnung b;
    b.Block<r500FunkLogik>();
    auto* b2 = b.Block<r500FunkMeldung>();
    // In B, id 2 comes first in the list. An import that took the index as a position in B's own
    // list would wire the input to message 5.
    b2->SetFunkId(2);
    b.Block<r500FunkMeldung>()->SetFunkId(5);
    b.Rgl().ConnUpdateQuiet(false);

    const d2aSmrtPtr<RGL500> datei = Datei(a.Rgl(), b.Rgl());
    ASSERT_TRUE(Importiere(b.Rgl(), *datei));
    r500Funktion* logik = Auf<r500FunkLogik>(b.Rgl()).front();
    r500Funktion* ziel = nullptr;
    for (r500FunkMeldung* meld : Auf<r500FunkMeldung>(b.Rgl()))
        if (meld->GetFunkId() == 2)
            ziel = meld;
    ASSERT_TRUE(ziel);
    d2aCanvasObjectList verbunden;
    // Marks are cleared before and after the search, so none from an earlier walk affects it and
    // none are left for the next.
    ZoConnGraph::ClearMarks(b.Root());
    logik->FindConnectedPins(verbunden, ConnZeichnung::EV(*logik, 1), true);
    ZoConnGraph::ClearMarks(b.Root());
    // The input must have exactly one partner, and that must be B's message with id 2.
    ASSERT_EQ(verbunden.size(), 1u);
    EXPECT_EQ(verbunden.front()->GetParent(), ziel);
}

TEST_F(R500Import, DecliningToStackLeavesTheControllerAsItWas)
{
    // A's second block is new to B, whose last page is full to its end.
    ConnZeichnung a;
    // Two blocks get the ids 0 and 1. Block 0 finds its partner in B; block 1 has none and needs a
    // free place.
    a.Block<r500FunkLogik>();
    a.Block<r500FunkLogik>();
    ConnZeichnung b;
    b.Block<r500FunkLogik>();
    auto* zd = wxDynamicCast(b.Rgl().GetDrawing(), ZoDrawing);
    ASSERT_TRUE(zd);
    // With the highest number of pages in both directions the drawing cannot grow to make room.
    zd->SetPagesX(ZoDrawing::MaxPages);
    zd->SetPagesY(ZoDrawing::MaxPages);
    auto* ende = b.Element<r500ZocoEingang>(2);
    // Puts an element close to the lower right corner of the last page, 3000 units from its right
    // end and 1500 from its lower end, so nothing fits behind it.
    ende->SetPosXY(ZoDrawing::MaxPages * zd->GetCellWidth() - 3000,
                   ZoDrawing::MaxPages * zd->GetCellHeight() - 1500);
    const std::vector<uint8_t> vorher = Bild(b.Rgl());
    const size_t kinder = b.Root()->GetChildObjectList()->size();

    const d2aSmrtPtr<RGL500> datei = Datei(a.Rgl(), b.Rgl());
    pelkotest::ModalAnswers antworten;
    // Has to be set before the import, which asks its question while it runs. Cancel stands for
    // declining to stack the new block on others.
    antworten.Then(wxID_CANCEL);
    EXPECT_FALSE(Importiere(b.Rgl(), *datei));
    EXPECT_EQ(antworten.Shown(), 1u);
    EXPECT_EQ(b.Root()->GetChildObjectList()->size(), kinder);
    EXPECT_EQ(Bild(b.Rgl()), vorher);
    // The import failed before a command was submitted, so there is no empty step in the history.
    // The setup above does not create undo steps either.
    EXPECT_FALSE(b.Rgl().GetDrawing()->GetCanvasCommandProcessor()->CanUndo());
}

TEST_F(R500Import, AKeptBlockFollowsTheFilesSourcesAndOutputs)
{
    // A: input 5 on the logic block, which drives outputs 2 and 16; B: input
    // 3 on it, output 2 only.
    ConnZeichnung a;
    // Output 16 is driven through its analog element without any setup here; Benutze prepares
    // output 2 alone.
    Benutze(a.Rgl(), 5, 2);
    auto* logikA = a.Block<r500FunkLogik>();
    a.Draht(a.Pin(*a.Element<r500ZocoEingang>(5)), ConnZeichnung::EV(*logikA, 1));
    a.Draht(ConnZeichnung::AV(*logikA, 1), a.Pin(*a.Element<r500ZocoAusSchalt>(2), OutputPinIn));
    a.Draht(ConnZeichnung::AV(*logikA, 1), a.Pin(*a.Element<r500ZocoAusAnalog>(16), OutputPinIn));
    a.Rgl().ConnUpdateQuiet(false);
    // Output n is bit n-1 of the mask, so outputs 2 and 16 give 0x0002 and 0x8000, together
    // 0x8002.
    ASSERT_EQ(logikA->GetAV(1)->GetAlle(), (1u << 1) | (1u << 15));

    ConnZeichnung b;
    Benutze(b.Rgl(), 3, 2);
    auto* logikB = b.Block<r500FunkLogik>();
    b.Draht(b.Pin(*b.Element<r500ZocoEingang>(3)), ConnZeichnung::EV(*logikB, 1));
    auto* s2 = b.Element<r500ZocoAusSchalt>(2);
    b.Draht(ConnZeichnung::AV(*logikB, 1), b.Pin(*s2, OutputPinIn));
    b.Rgl().ConnUpdateQuiet(false);

    const d2aSmrtPtr<RGL500> datei = Datei(a.Rgl(), b.Rgl());
    ASSERT_TRUE(Importiere(b.Rgl(), *datei));
    std::vector<int> eingaenge;
    for (r500ZocoEingang* e : Auf<r500ZocoEingang>(b.Rgl()))
        eingaenge.push_back(e->GetNum());
    // Input 3 fed nothing but the block, which now takes input 5. Its element goes and a new one
    // for input 5 is drawn.
    EXPECT_EQ(eingaenge, std::vector<int>{5});
    std::vector<std::pair<wxString, int>> ausgaenge;
    // The list also contains the analog element because its class derives from the switching one.
    // The class name is noted to tell the two apart.
    for (r500ZocoAusSchalt* o : Auf<r500ZocoAusSchalt>(b.Rgl()))
        ausgaenge.emplace_back(o->GetClassInfo()->GetClassName(), o->GetNum());
    EXPECT_EQ(ausgaenge.size(), 2u);
    // The output kept from B comes first, and the one added by the import follows at the end of
    // the child list.
    EXPECT_EQ(ausgaenge[0], std::make_pair(wxString("r500ZocoAusSchalt"), 2));
    EXPECT_EQ(ausgaenge[1], std::make_pair(wxString("r500ZocoAusAnalog"), 16));
    b.Rgl().ConnUpdateQuiet(false);
    EXPECT_EQ(Bild(b.Rgl()), Bild(a.Rgl()));
}

TEST_F(R500Import, AFileLinkingAnInputToARequestOffIsRefusedOnReading)
{
    ConnZeichnung a;
    auto* anf = a.Block<r500FunkAnfHeiz>();
    auto* logik = a.Block<r500FunkLogik>();
    // The second output variable of a new heat request is unused. The link set next therefore
    // points at an output that exists but gives no value.
    ASSERT_EQ(anf->GetAV(2)->GetTyp(), r500AusVarTyp::Unbenutzt);
    // Sets the source straight in the data, with no wire drawn: output variable 2 of the block
    // with that id.
    logik->GetEV(1)->SetQuelle(r500QuelleTyp::Funktion, 2, anf->GetFunkId());
    DatDatei dat;
    // Writing does not object to the link; the check takes place on reading, before any import
    // into B starts.
    ASSERT_TRUE(a.Rgl().WriteDatDatei(dat));
    ConnZeichnung b;
    d2aSmrtPtr<RGL500> datei = new RGL500();
    wxString fehler, warnungen;
    // A result other than 0 means the file was refused, and the reason is in the error text.
    EXPECT_EQ(datei->InterpretDatDatei(dat, fehler, warnungen, &b.Rgl()), 4);
    EXPECT_TRUE(fehler.StartsWith(U8("- Inkompatible Verknüpfung: Bei Eingangsvariable \""))) << fehler;
}

TEST_F(R500Import, NetworkOutputsFedByAnInputAndMissingElementsAreAdded)
{
    // A: network output 4 takes input 2; output 6 is used but not drawn,
    // mixer 8 too.
    ConnZeichnung a;
    Benutze(a.Rgl(), 2, 6);
    // The mixer type is set by hand, since Benutze makes every output a switching one.
    a.Rgl().GetAusgang(8)->m_AusTyp.SetWert(r500AusTyp::Digital);
    a.Rgl().GetAusgang(8)->m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    // The input goes directly to the network output without a block between them, so no block's
    // links lead the import to this pair.
    a.Draht(a.Pin(*a.Element<r500ZocoEingang>(2)), a.Pin(*a.Element<r500ZocoNWAusgang>(4)));
    a.Rgl().ConnUpdateQuiet(false);
    ASSERT_EQ(a.Rgl().m_Netzwerk.m_Ausgaenge[4].GetQuelleTyp(), r500QuelleTyp::Eingang);

    ConnZeichnung b;
    // B is empty, so whatever is found there afterwards was drawn by the import.
    const d2aSmrtPtr<RGL500> datei = Datei(a.Rgl(), b.Rgl());
    ASSERT_TRUE(Importiere(b.Rgl(), *datei));
    const std::vector<r500ZocoNWAusgang*> nwas = Auf<r500ZocoNWAusgang>(b.Rgl());
    ASSERT_EQ(nwas.size(), 1u);
    EXPECT_EQ(nwas.front()->GetNum(), 4);
    std::vector<std::pair<wxString, int>> elemente;
    for (ZocoEinAus* e : Auf<ZocoEinAus>(b.Rgl()))
        elemente.emplace_back(e->GetClassInfo()->GetClassName(), e->GetNum());
    // The order in which the import adds the elements does not matter here, so both lists are
    // sorted by class name and then number.
    std::sort(elemente.begin(), elemente.end());
    const std::vector<std::pair<wxString, int>> erwartet = {{"r500ZocoAusMischer", 8},
                                                            {"r500ZocoAusSchalt", 6},
                                                            {"r500ZocoEingang", 2},
                                                            {"r500ZocoNWAusgang", 4}};
    EXPECT_EQ(elemente, erwartet);
    b.Rgl().ConnUpdateQuiet(false);
    // Read back after the wires were turned into data again: network output 4 has input 2 as its
    // source in B as it had in A.
    EXPECT_EQ(b.Rgl().m_Netzwerk.m_Ausgaenge[4].GetQuelleTyp(), r500QuelleTyp::Eingang);
    EXPECT_EQ(b.Rgl().m_Netzwerk.m_Ausgaenge[4].GetIndex(), 2);
}

TEST_F(R500Import, ABlockOfAnotherTypeMakesWayForTheFilesBlock)
{
    // A: logic block 0. B: a heat-request block 0 fed by input 3, and a
    // free-standing analog element 15.
    ConnZeichnung a;
    a.Block<r500FunkLogik>();
    ConnZeichnung b;
    Benutze(b.Rgl(), 3, 0);
    auto* anf = b.Block<r500FunkAnfHeiz>();
    ZocoPin* anfEingang = nullptr;
    // Takes the first input pin among the block's children and ignores later ones; which of the
    // inputs it is makes no difference to this test.
    for (const d2aCanvasObjectPtr& kind : *anf->GetChildObjectList())
        if (!anfEingang)
            anfEingang = wxDynamicCast(kind.Get(), FunkInPin);
    ASSERT_TRUE(anfEingang);
    b.Draht(b.Pin(*b.Element<r500ZocoEingang>(3)), anfEingang);
    // This element has no wire at all, in contrast to input 3, which feeds the request block.
    b.Element<r500ZocoAusAnalog>(15);
    b.Rgl().ConnUpdateQuiet(false);
    // Both blocks have id 0, but their types differ. The id alone must not make them a match.
    ASSERT_EQ(anf->GetFunkId(), 0);

    const d2aSmrtPtr<RGL500> datei = Datei(a.Rgl(), b.Rgl());
    ASSERT_TRUE(Importiere(b.Rgl(), *datei));
    // The request block is gone, and the logic block from the file takes over its id 0. One block
    // is left in the list.
    EXPECT_TRUE(Auf<r500FunkAnfHeiz>(b.Rgl()).empty());
    const std::vector<r500FunkLogik*> logik = Auf<r500FunkLogik>(b.Rgl());
    ASSERT_EQ(logik.size(), 1u);
    EXPECT_EQ(logik.front()->GetFunkId(), 0);
    EXPECT_EQ(b.Rgl().m_Funktionen.GetAnz(), 1);
    // The input served only the block that went; the analog element stood
    // free before and stays.
    std::vector<std::pair<wxString, int>> elemente;
    for (ZocoEinAus* e : Auf<ZocoEinAus>(b.Rgl()))
        elemente.emplace_back(e->GetClassInfo()->GetClassName(), e->GetNum());
    std::sort(elemente.begin(), elemente.end());
    // Losing its last partner through the import removes an element, while having had none from
    // the start does not.
    const std::vector<std::pair<wxString, int>> erwartet = {{"r500ZocoAusAnalog", 15}};
    EXPECT_EQ(elemente, erwartet);
}

TEST_F(R500Import, AnOutputWhoseStateFeedsABlockStaysAndADoubledNetworkOutputGoes)
{
    // Both: logic blocks 0 and 1, output 2 whose state feeds block 1, and
    // network output 4 fed by block 0. Only B's block 0 drives output 2, and
    // B has network output 4 twice at it.
    ConnZeichnung a;
    Benutze(a.Rgl(), 0, 2);
    auto* a0 = a.Block<r500FunkLogik>();
    auto* a1 = a.Block<r500FunkLogik>();
    // Uses the output element's second pin, which gives the state of the output, as a source for
    // block 1. No block drives output 2 in A.
    a.Draht(a.Pin(*a.Element<r500ZocoAusSchalt>(2), OutputPinOut), ConnZeichnung::EV(*a1, 1));
    a.Draht(ConnZeichnung::AV(*a0, 1), a.Pin(*a.Element<r500ZocoNWAusgang>(4)));
    a.Rgl().ConnUpdateQuiet(false);

    ConnZeichnung b;
    Benutze(b.Rgl(), 0, 2);
    auto* b0 = b.Block<r500FunkLogik>();
    auto* b1 = b.Block<r500FunkLogik>();
    auto* s2 = b.Element<r500ZocoAusSchalt>(2);
    b.Draht(ConnZeichnung::AV(*b0, 1), b.Pin(*s2, OutputPinIn));
    b.Draht(b.Pin(*s2, OutputPinOut), ConnZeichnung::EV(*b1, 1));
    b.Draht(ConnZeichnung::AV(*b0, 1), b.Pin(*b.Element<r500ZocoNWAusgang>(4)));
    // Each call of Element adds a new element, so B now has two of them for network output 4, both
    // fed by the same pin of block 0.
    b.Draht(ConnZeichnung::AV(*b0, 1), b.Pin(*b.Element<r500ZocoNWAusgang>(4)));
    b.Rgl().ConnUpdateQuiet(false);

    const d2aSmrtPtr<RGL500> datei = Datei(a.Rgl(), b.Rgl());
    ASSERT_TRUE(Importiere(b.Rgl(), *datei));
    // Names the classes at the other ends of a pin's wires, sorted. A partner that is wired twice
    // appears twice, so a remaining double would show.
    auto owners = [&b](ZocoPin* pin) {
        d2aCanvasObjectList verbunden;
        ZoConnGraph::ClearMarks(b.Root());
        static_cast<d2aCanvasObject*>(pin->GetParent())->FindConnectedPins(verbunden, pin, true);
        ZoConnGraph::ClearMarks(b.Root());
        std::vector<wxString> namen;
        for (const d2aCanvasObjectPtr& q : verbunden)
            namen.push_back(q->GetParent()->GetClassInfo()->GetClassName());
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    const std::vector<r500ZocoAusSchalt*> ausgaenge = Auf<r500ZocoAusSchalt>(b.Rgl());
    ASSERT_EQ(ausgaenge.size(), 1u);
    // The wire from block 0 is not in the file and goes. The element itself stays because its
    // state still feeds block 1.
    EXPECT_EQ(owners(b.Pin(*ausgaenge.front(), OutputPinIn)), std::vector<wxString>{});
    EXPECT_EQ(owners(b.Pin(*ausgaenge.front(), OutputPinOut)), std::vector<wxString>{"r500FunkLogik"});
    ASSERT_EQ(Auf<r500ZocoNWAusgang>(b.Rgl()).size(), 1u);
    r500FunkLogik* block0 = nullptr;
    // Finds the block by its id, as its place among the children may differ after the import.
    for (r500FunkLogik* l : Auf<r500FunkLogik>(b.Rgl()))
        if (l->GetFunkId() == 0)
            block0 = l;
    ASSERT_TRUE(block0);
    // One entry means that of the two network outputs one was removed together with its wire, and
    // the other is still connected.
    EXPECT_EQ(owners(ConnZeichnung::AV(*block0, 1)), std::vector<wxString>{"r500ZocoNWAusgang"});
    b.Rgl().ConnUpdateQuiet(false);
    EXPECT_EQ(Bild(b.Rgl()), Bild(a.Rgl()));
}
