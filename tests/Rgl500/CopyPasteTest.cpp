// The RGL500's paste model: what is assigned by itself, what the user may
// assign, and the result written into copies of the target's lists with the
// pasted elements renumbered.
#include "Rgl500/CopyPaste.h"
#include "ConnSupport.h"
#include "R500ElementSupport.h"
#include "R500TestBlocks.h"
#include "Rgl500/CopyPasteCmd.h"
#include "Rgl500/CopyPasteWiz.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "TestSupport.h"
#include "common/DVModelZeich.h"

#include <wx/dataobj.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

using K = r500CPTyp;

// Sets up two controllers, rgl as the target and quelle as the source of a paste, and checks the
// assignment between them, the wizard working on it and the command built from it. Data and
// elements come first, then InitZuordnung makes the initial assignment; Zuweisen, Verschieben,
// Zurueck and SetPuState change it, and GetErgebnis writes the outcome into copies of the target's
// lists. Rows count from 0 and element numbers from 1, so row 2 of the inputs is input 3. The
// wizard is given the fixture's cp, so the tests read there what an action on a page has done.
struct CopyPasteFixture : r500test::ElementFixture {
    d2aSmrtPtr<RGL500> quelle = new RGL500(0, 0, "Q", true);
    r500CopyPaste cp;

    template <class T> T* PlatziereQuelle(int nr)
    {
        // Platziere works on the member rgl, so the two controllers trade places for the call.
        // Without the swap back the rest of the test would run with source and target reversed.
        std::swap(rgl, quelle);
        T* e = Platziere<T>(nr);
        std::swap(rgl, quelle);
        return e;
    }
    // Puts an input in use with the given quantity. On the target this makes the row occupied, on
    // the source it gives the paste something to assign.
    static void Analog(r500Eingang& e, uint8_t messgr)
    {
        e.SetTyp(r500EinTyp::Analog);
        e.SetMessgr(messgr);
    }
    // Picks the last of the input's designation groups, the one holding the user's own
    // designations, with nr as the entry in it. The group list must not be empty, since its size
    // less 1 is the index.
    static void BenDef(r500Eingang& e, uint8_t nr) { e.SetBez(uint8_t(e.GetBezGruppen().size() - 1), nr, 0); }
    // The paste's result, written into copies of the target's lists.
    struct Ergebnis {
        std::vector<r500Eingang> ein;
        std::vector<r500Ausgang> aus;
        std::vector<r500NWEingang> nw;
        r500BenDefBezListe bdb;
    };
    // The lists are copied before GetErgebnis writes to them, so those of rgl stay as they were
    // and can serve for comparison. The elements on the source's drawing do get their new numbers
    // by this call.
    Ergebnis Uebernimm()
    {
        Ergebnis e{rgl->m_EingangListe, rgl->m_AusgangListe, rgl->m_Netzwerk.m_Eingaenge, rgl->m_BenDefBez};
        cp.GetErgebnis(e.ein, e.aus, e.nw, e.bdb);
        return e;
    }
    // The bus is fixed at 1, so node and output alone decide whether two network inputs receive
    // the same remote value.
    static void Empfange(r500NWEingang& e, uint8_t knoten, uint8_t ausgang)
    {
        e.m_Bus.SetWert(1);
        e.m_Knoten.SetWert(knoten);
        e.m_Ausgang.SetWert(ausgang);
    }
};

TEST(r500CopyPasteTypes, MixerNumbersAndKindValue)
{
    // Direction 0 leads from a mixer's row to its first output and direction 1 back again, so both
    // in turn must return the row for the four mixers.
    for (int m = 0; m < 4; ++m)
        EXPECT_EQ(r500CopyPaste::MischNrUmrechnen(r500CopyPaste::MischNrUmrechnen(m, 0), 1), m);
    // Row 1 is the mixer on outputs 8 and 9, and its first output stands for it. The second one,
    // 9, is no valid way back and gives -1, as does row 4, one past the last mixer.
    EXPECT_EQ(r500CopyPaste::MischNrUmrechnen(1, 0), 8);
    EXPECT_EQ(r500CopyPaste::MischNrUmrechnen(9, 1), -1);
    EXPECT_EQ(r500CopyPaste::MischNrUmrechnen(4, 0), -1);
    r500CPTyp k;
    k.SetWert(9);
    // Values beyond the last kind are held at 8, by SetWert as well as by the constructor.
    EXPECT_EQ(k.GetWert(), 8);
    EXPECT_EQ(r500CPTyp(200).GetWert(), 8);
}

TEST_F(CopyPasteFixture, NothingPastedNeedsNoWizard)
{
    // Both controllers are new and the source's drawing has no element, so none of the kinds may
    // report an open row.
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    EXPECT_FALSE(cp.IsWizardNoetig());
    for (int k = 0; k < K::Anz; ++k)
        EXPECT_EQ(cp.GetAnzOffen(K(uint8_t(k))), 0) << k;
    wxArrayString offen;
    cp.GetOffeneZeilen(offen);
    EXPECT_TRUE(offen.empty());
}

TEST_F(CopyPasteFixture, InputsIdenticalFreeAndOccupied)
{
    PlatziereQuelle<r500ZocoEingang>(2); // identical: both unused
    Analog(quelle->m_EingangListe[3], r500EinMessgr::Temperatur);
    PlatziereQuelle<r500ZocoEingang>(3); // the target's input 3 is free
    Analog(quelle->m_EingangListe[4], r500EinMessgr::Temperatur);
    Analog(rgl->m_EingangListe[4], r500EinMessgr::Spannung);
    PlatziereQuelle<r500ZocoEingang>(4); // occupied in the target
    cp.InitZuordnung(rgl.Get(), quelle.Get());

    const K ein(K::Eingang);
    EXPECT_EQ(cp.GetZielZei(ein, 1), 1);
    // Input 2 is the same on both sides and settles as Gleich; input 3 is free in the target and
    // settles as Frei. Both keep their own row.
    EXPECT_EQ(cp.GetPuState(ein, 1), r500PuState::Gleich);
    EXPECT_EQ(cp.GetZielZei(ein, 2), 2);
    EXPECT_EQ(cp.GetPuState(ein, 2), r500PuState::Frei);
    // The target uses its input 4 for another quantity, so the source's row 3 is left for the user
    // to decide.
    EXPECT_FALSE(cp.IsZugewiesen(ein, 3));
    EXPECT_EQ(cp.GetAnzOffen(ein), 1);
    // A kind with anything to paste shows its page, settled or not.
    EXPECT_TRUE(cp.IsWizardNoetig());
    wxArrayString offen;
    cp.GetOffeneZeilen(offen);
    // A heading for the kind and one line for its single open row. The assertion protects the two
    // index accesses that follow.
    ASSERT_EQ(offen.size(), 2u);
    EXPECT_EQ(offen[0], "Eingänge: ");
    EXPECT_TRUE(offen[1].StartsWith("    4 - "));

    // Assigning over a held row displaces its source; moving keeps the map
    // consistent and sets the state from the new row.
    EXPECT_EQ(cp.Zuweisen(ein, 3, 2), 2);
    EXPECT_FALSE(cp.IsZugewiesen(ein, 2));
    // The -1 also comes back when a free row is taken, so the next line has to confirm that source
    // 3 still sits on row 2.
    EXPECT_EQ(cp.Zuweisen(ein, 3, 5), -1); // already assigned: nothing
    EXPECT_EQ(cp.GetZielZei(ein, 3), 2);
    // Both arguments are target rows. The state is worked out anew for the row reached: input 4 of
    // the target is in use, so it becomes Ueberschreiben, while the row left behind goes back to
    // Keiner.
    EXPECT_EQ(cp.Verschieben(ein, 2, 3), -1);
    EXPECT_EQ(cp.GetZielZei(ein, 3), 3);
    EXPECT_EQ(cp.GetPuState(ein, 3), r500PuState::Ueberschreiben);
    EXPECT_EQ(cp.GetPuState(ein, 2), r500PuState::Keiner);
    // Gives back the source row that was held, 3, and -1 once the target row is empty.
    EXPECT_EQ(cp.Zurueck(ein, 3), 3);
    EXPECT_EQ(cp.Zurueck(ein, 3), -1);
}

TEST_F(CopyPasteFixture, CompatibilityByTypeMaskQuantityAndCapability)
{
    const std::vector<int> alle = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    struct Fall {
        uint8_t typ, messgr;
        std::vector<int> erlaubt; // target inputs that accept it
    };
    // Current and resistance fit just input 8, and pulses of flow or wind speed fit 15 and 16.
    // Pulse with temperature and digital with voltage fit no input, so their lists are empty. An
    // unused input goes anywhere, whatever quantity is left in it.
    const Fall faelle[] = {
        {r500EinTyp::Analog, r500EinMessgr::Temperatur, alle},
        {r500EinTyp::Analog, r500EinMessgr::Strom, {8}},
        {r500EinTyp::Analog, r500EinMessgr::Widerstand, {8}},
        {r500EinTyp::Impuls, r500EinMessgr::Durchfluss, {15, 16}},
        {r500EinTyp::Impuls, r500EinMessgr::Windgeschw, {15, 16}},
        {r500EinTyp::Impuls, r500EinMessgr::Temperatur, {}},
        {r500EinTyp::Digital, r500EinMessgr::Temperatur, alle},
        {r500EinTyp::Digital, r500EinMessgr::Spannung, {}},
        {r500EinTyp::Unbenutzt, r500EinMessgr::Strom, alle},
    };
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    // Tries source row s against the target rows of kind k and returns the accepted ones as
    // element numbers, hence t + 1.
    const auto erlaubt = [this](int k, int s) {
        std::vector<int> nr;
        for (int t = 0; t < cp.GetAnz(K(uint8_t(k))); ++t)
            if (cp.CanZuweisen(K(uint8_t(k)), s, t))
                nr.push_back(t + 1);
        return nr;
    };
    for (const Fall& f : faelle) {
        // Entry 1 of the list is input 1 and so source row 0. It is altered after InitZuordnung,
        // which works because CanZuweisen looks at the source's present data.
        r500Eingang& q = quelle->m_EingangListe[1];
        q.m_Typ.SetWert(f.typ);
        q.m_Messgr.SetWert(f.messgr);
        EXPECT_EQ(erlaubt(K::Eingang, 0), f.erlaubt) << int(f.typ) << "/" << int(f.messgr);
    }
    // Speed control and data line need the target output's capability.
    for (uint8_t dig : {r500AusDigTyp::Drehzahl, r500AusDigTyp::Datenleitung}) {
        // The expectation is read from the target: bit dig of GetMoeglich tells whether the output
        // is capable of the mode.
        quelle->m_AusgangListe[1].m_DigTyp.SetWert(dig);
        std::vector<int> erwartet;
        for (int nr = 1; nr <= 14; ++nr)
            if ((rgl->m_AusgangListe[size_t(nr)].GetMoeglich() >> dig) & 1u)
                erwartet.push_back(nr);
        EXPECT_EQ(erlaubt(K::Schalt, 0), erwartet) << int(dig);
        // Makes sure that at least one output lacks the capability. With 14 capable outputs the
        // comparison above would pass without any rule.
        EXPECT_LT(erwartet.size(), 14u);
    }
    quelle->m_AusgangListe[1].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    EXPECT_EQ(erlaubt(K::Schalt, 0).size(), 14u);
}

TEST_F(CopyPasteFixture, NetworkInputsFindWhatTheTargetReceivesOrTheNextFreeRow)
{
    // The target already receives node 5 output 3 as network input 9.
    Empfange(rgl->m_Netzwerk.m_Eingaenge[9], 5, 3);
    Empfange(quelle->m_Netzwerk.m_Eingaenge[2], 5, 3);
    // A new remote value on a row the target holds goes to the next free
    // row, wrapping to the first.
    Empfange(rgl->m_Netzwerk.m_Eingaenge[16], 7, 1);
    // The target's input 16 receives node 7, the source's node 8. The row is held by something
    // else, and 16 is the last of the digital inputs.
    Empfange(quelle->m_Netzwerk.m_Eingaenge[16], 8, 1);
    // Occupies the target's inputs up to 15 except 1, with 9 already filled above. Input 1 is then
    // the only free row, so the search from 16 has to wrap round to reach it.
    for (int pos = 1; pos <= 15; ++pos)
        if (pos != 9 && pos != 1)
            Empfange(rgl->m_Netzwerk.m_Eingaenge[size_t(pos)], 20, uint8_t(pos));
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    const K nw(K::NWEinDig);
    // Found by its value on row 8 and marked Gleich, although the source's own row 1 is held by
    // something different.
    EXPECT_EQ(cp.GetZielZei(nw, 1), 8);
    EXPECT_EQ(cp.GetPuState(nw, 8), r500PuState::Gleich);
    EXPECT_EQ(cp.GetZielZei(nw, 15), 0);
    EXPECT_EQ(cp.GetPuState(nw, 0), r500PuState::Frei);
}

TEST_F(CopyPasteFixture, OnlyASourceOfTheElementItselfHoldsItsRow)
{
    // The target's program reads, through its network output 1, either the
    // element itself (its row is held) or only its status (the row is free).
    struct Fall {
        int32_t quelle;
        int32_t index;
        bool frei;
    };
    // The target's input 3 itself is unused in both cases. Just the reference differs: reading the
    // input holds the row, reading its sensor status does not.
    const Fall ein[] = {{r500QuelleTyp::Eingang, 3, false}, {r500QuelleTyp::SensorStatus, 3, true}};
    Analog(quelle->m_EingangListe[3], r500EinMessgr::Temperatur);
    PlatziereQuelle<r500ZocoEingang>(3);
    for (const Fall& f : ein) {
        rgl->m_Netzwerk.m_Ausgaenge[1].SetQuelle(f.quelle, f.index, 0);
        // The assignment is built anew in each round, so what the round before had settled must
        // not remain.
        cp.InitZuordnung(rgl.Get(), quelle.Get());
        EXPECT_EQ(cp.IsZugewiesen(K(K::Eingang), 2), f.frei) << f.quelle;
    }
    // A network input the program uses sends the new remote value on to
    // the next free row.
    const Fall nw[] = {{r500QuelleTyp::Netzwerk, 2, false}, {r500QuelleTyp::NWStatus, 2, true}};
    Empfange(quelle->m_Netzwerk.m_Eingaenge[2], 5, 3);
    for (const Fall& f : nw) {
        rgl->m_Netzwerk.m_Ausgaenge[1].SetQuelle(f.quelle, f.index, 0);
        cp.InitZuordnung(rgl.Get(), quelle.Get());
        // Row 1 is the element's own row and is taken when free. With the row held, the value
        // moves on to row 2, and since that one is empty the state is Frei in both cases.
        EXPECT_EQ(cp.GetZielZei(K(K::NWEinDig), 1), f.frei ? 1 : 2) << f.quelle;
        EXPECT_EQ(cp.GetPuState(K(K::NWEinDig), f.frei ? 1 : 2), r500PuState::Frei);
    }
}

TEST_F(CopyPasteFixture, ResultRenumbersElementsAndTakesOverDataButNotWhereTheTargetKeepsIt)
{
    Analog(quelle->m_EingangListe[3], r500EinMessgr::Temperatur);
    BenDef(quelle->m_EingangListe[3], 5);
    quelle->m_BenDefBez.SetText(5, "Kessel");
    auto* e3 = PlatziereQuelle<r500ZocoEingang>(3);
    Analog(quelle->m_EingangListe[4], r500EinMessgr::Solarstr);
    auto* e4 = PlatziereQuelle<r500ZocoEingang>(4);
    // Input 6 is in use on both sides with different quantities. It stays open to the end, to show
    // what happens to an element without a target row.
    Analog(quelle->m_EingangListe[6], r500EinMessgr::Temperatur);
    Analog(rgl->m_EingangListe[6], r500EinMessgr::Spannung);
    auto* e6 = PlatziereQuelle<r500ZocoEingang>(6);
    // The target's entry 5 is edited and in use: designation 5 moves.
    rgl->m_BenDefBez.SetText(5, "Eigen");
    Analog(rgl->m_EingangListe[2], r500EinMessgr::Temperatur);
    BenDef(rgl->m_EingangListe[2], 5);
    Analog(rgl->m_EingangListe[7], r500EinMessgr::Spannung);
    Analog(rgl->m_EingangListe[8], r500EinMessgr::Spannung);

    cp.InitZuordnung(rgl.Get(), quelle.Get());
    const K ein(K::Eingang);
    ASSERT_EQ(cp.GetZielZei(ein, 2), 2);
    ASSERT_FALSE(cp.IsZugewiesen(ein, 5));
    // Source input 4 goes onto the held row 8 and keeps the target's data.
    cp.Zurueck(ein, 3);
    EXPECT_EQ(cp.Zuweisen(ein, 3, 7), -1);
    EXPECT_EQ(cp.GetPuState(ein, 7), r500PuState::Ueberschreiben);
    // Behalten separates element and data: the pasted element gets the number 8, while the
    // target's input 8 keeps its own settings.
    cp.SetPuState(ein, 7, r500PuState(r500PuState::Behalten));
    // Row 4 is designation 5. The target uses its own entry 5, so the pasted one must have found
    // another row.
    const int bdbZiel = cp.GetZielZei(K(K::BenDefBez), 4);
    ASSERT_NE(bdbZiel, -1);
    EXPECT_NE(bdbZiel, 4);

    std::vector<r500Eingang> ein2 = rgl->m_EingangListe;
    std::vector<r500Ausgang> aus2 = rgl->m_AusgangListe;
    std::vector<r500NWEingang> nw2 = rgl->m_Netzwerk.m_Eingaenge;
    auto bdb2 = std::make_unique<r500BenDefBezListe>(rgl->m_BenDefBez);
    cp.GetErgebnis(ein2, aus2, nw2, *bdb2);

    // Three outcomes: e3 keeps its number, e4 follows its assignment to row 7 and becomes 8, and
    // the open e6 becomes 0, an element without an input.
    EXPECT_EQ(e3->GetNum(), 3);
    EXPECT_EQ(e4->GetNum(), 8);
    EXPECT_EQ(e6->GetNum(), 0);
    EXPECT_EQ(ein2[3].m_Messgr.GetWert(), r500EinMessgr::Temperatur);
    // The input has to refer to the entry its designation moved to. With the old number 5 it would
    // show the target's "Eigen".
    EXPECT_EQ(ein2[3].GetBenDefBezNr(), bdbZiel + 1);
    EXPECT_EQ(bdb2->GetText(bdbZiel + 1), "Kessel");
    EXPECT_EQ(bdb2->GetText(5), "Eigen");
    EXPECT_TRUE(ein2[8] == rgl->m_EingangListe[8]);
    EXPECT_TRUE(ein2[6] == rgl->m_EingangListe[6]);
    EXPECT_TRUE(ein2[2] == rgl->m_EingangListe[2]);

    // The command installs it and one undo brings the target back.
    const std::vector<r500Eingang> vorher = rgl->m_EingangListe;
    // The command takes over the designation list, so bdb2 is empty from here on and its text is
    // checked through the controller.
    Processor()->Submit(new d2aCommand_r500CopyPasteIOs(rgl.Get(), ein2, aus2, nw2, std::move(bdb2)));
    EXPECT_EQ(rgl->m_BenDefBez.GetText(bdbZiel + 1), "Kessel");
    Processor()->Undo();
    for (size_t i = 0; i < vorher.size(); ++i)
        EXPECT_TRUE(rgl->m_EingangListe[i] == vorher[i]) << i;
    // The entry taken by the paste shows its placeholder again, a text made from the entry's own
    // number.
    EXPECT_EQ(rgl->m_BenDefBez.GetText(bdbZiel + 1), " " + std::to_string(bdbZiel + 1) + " - - - - -");
}

TEST_F(CopyPasteFixture, MixerOverSwitchingOutputsColoursBothKindsAndOverwritesTheFirstOutput)
{
    r500Ausgang& mischer = quelle->m_AusgangListe[3];
    mischer.m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    // A mixer occupies two outputs. The mode stands on the first, 3, and the second, 4, carries
    // just the partner mark, so a test has to set both.
    quelle->m_AusgangListe[4].SetMischPartner(true);
    auto* mischElement = PlatziereQuelle<r500ZocoAusMischer>(3);
    quelle->m_AusgangListe[8].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    auto* schaltElement = PlatziereQuelle<r500ZocoAusSchalt>(8);
    cp.InitZuordnung(rgl.Get(), quelle.Get());

    const K sch(K::Schalt), mi(K::Mischer);
    // Mixer row 0 is the pair 3/4 and switch row 7 is output 8. Both settle on their own rows
    // before the mixer is moved.
    ASSERT_EQ(cp.GetZielZei(mi, 0), 0);
    ASSERT_EQ(cp.GetZielZei(sch, 7), 7);
    const wxColour magenta(255, 50, 255), gruen(0, 159, 0);
    EXPECT_EQ(cp.GetZeiFarbe(sch, 7), gruen);
    // Mixer row 1 is the pair 8/9, where the pasted switching output sits. The result is -1, since
    // no other mixer is displaced; the overlap lies between two kinds and shows in the colours.
    EXPECT_EQ(cp.Verschieben(mi, 0, 1), -1);
    // The two output kinds depend on each other, so both report a change after the move, while the
    // inputs have nothing to refresh.
    EXPECT_TRUE(cp.UpdateTyp(sch));
    EXPECT_TRUE(cp.UpdateTyp(mi));
    EXPECT_FALSE(cp.UpdateTyp(K(K::Eingang)));
    // The mixer covers outputs 8 and 9, so both switch rows turn magenta, row 8 too, although no
    // switching output was pasted there.
    EXPECT_EQ(cp.GetZeiFarbe(sch, 7), magenta);
    EXPECT_EQ(cp.GetZeiFarbe(sch, 8), magenta);
    EXPECT_EQ(cp.GetZeiFarbe(mi, 1), magenta);
    EXPECT_EQ(cp.GetZeiFarbe(mi, 0), gruen);
    // Both covered rows show the mixer's designation, as this is what the outputs will hold after
    // the paste.
    EXPECT_EQ(cp.GetZeiText(sch, 4, 7), mischer.GetBez());
    EXPECT_EQ(cp.GetZeiText(sch, 4, 8), mischer.GetBez());
    EXPECT_EQ(cp.GetZeiText(mi, 0, 1), "8/9");
    EXPECT_EQ(cp.GetZeiText(mi, 9, 1), "???");

    const Ergebnis e2 = Uebernimm();
    const std::vector<r500Ausgang>& aus2 = e2.aus;
    // On output 8 the mixer's data prevail over those of the switching output, and output 9 gets
    // the partner mark. Output 3 stays as in the target, because the mixer has left it.
    EXPECT_EQ(aus2[8].m_DigTyp.GetWert(), r500AusDigTyp::Mischer);
    EXPECT_TRUE(aus2[9].IsMischPartner());
    EXPECT_TRUE(aus2[3] == rgl->m_AusgangListe[3]);
    EXPECT_EQ(mischElement->GetNum(), 8);
    EXPECT_EQ(schaltElement->GetNum(), 8);
}

// Switching outputs pasted with overwrite over the target's mixer 3/4 take
// the source's second-output mark with their data: output 4 is no longer the
// mixer's partner and shows its own pasted designation.
TEST_F(CopyPasteFixture, SwitchingOutputsOverATargetMixerTakeTheSourcesSecondOutputMark)
{
    rgl->m_AusgangListe[3].m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    rgl->m_AusgangListe[3].SetBez(0, 1, 0);
    rgl->m_AusgangListe[4].SetMischPartner(true);
    for (int nr : {3, 4}) {
        quelle->m_AusgangListe[size_t(nr)].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
        PlatziereQuelle<r500ZocoAusSchalt>(nr);
    }
    quelle->m_AusgangListe[3].SetBez(0, 1, 0);
    quelle->m_AusgangListe[4].SetBez(0, 2, 0);
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    const K sch(K::Schalt);
    for (int row : {2, 3}) {
        // The row number serves as source and as target row. Any assignment made by InitZuordnung
        // is taken back first, as Zuweisen does not move an assigned source.
        cp.Zurueck(sch, cp.GetZielZei(sch, row));
        cp.Zuweisen(sch, row, row);
        // Overwriting is chosen explicitly for both rows, since the target's mixer occupies them.
        cp.SetPuState(sch, row, r500PuState(r500PuState::Ueberschreiben));
    }

    const Ergebnis e2 = Uebernimm();
    const std::vector<r500Ausgang>& aus2 = e2.aus;
    EXPECT_EQ(aus2[3].m_DigTyp.GetWert(), r500AusDigTyp::Schalt);
    EXPECT_FALSE(aus2[4].IsMischPartner());
    EXPECT_EQ(aus2[4].m_DigTyp.GetWert(), r500AusDigTyp::Schalt);
    EXPECT_EQ(aus2[4].GetBez(), "Pumpe-Solar");
    // Number and capability belong to the target's output and stay, while designation, mode and
    // partner mark come from the source.
    EXPECT_EQ(aus2[4].GetNr(), 4);
    EXPECT_EQ(aus2[4].GetMoeglich(), rgl->m_AusgangListe[4].GetMoeglich());
}

// Elements numbered 17 and 33 have no row that could be assigned. The renumbering has to pass them
// by and must not set them to 0, as it does with an open element.
TEST_F(CopyPasteFixture, ForeignElementNumbersKeepTheirNumbers)
{
    auto* e = PlatziereQuelle<r500ZocoEingang>(17);
    auto* nw = PlatziereQuelle<r500ZocoNWEingang>(33);
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    Uebernimm();
    EXPECT_EQ(e->GetNum(), 17);
    EXPECT_EQ(nw->GetNum(), 33);
}

TEST_F(CopyPasteFixture, PasteOfBlocksAloneBuildsTheCommandAndAnOpenDecisionPastesNothing)
{
    quelle->SetTransfer(true);
    // Puts a block on the target first, so that the pasted block, number 1 in the source, has to
    // move behind it and become 2.
    r500test::Platziere(*rgl);
    auto* funk = new r500TestFunk(1, true);
    funk->SetRegler(quelle.Get());
    funk->SetNr(1);
    quelle->GetDrawing()->GetRootObject()->Append(funk);
    // With nothing to decide, the command is built without a dialog, so no answer is prepared
    // here.
    std::unique_ptr<d2aCommand> cmd = r500PasteIOs(nullptr, *rgl, *quelle);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(funk->GetNr(), 2) << "numbered behind the target's blocks";
    EXPECT_TRUE(cmd->CanUndo());

    // An input the user would have to place: cancelling the wizard pastes
    // nothing and the target keeps its data.
    Analog(quelle->m_EingangListe[4], r500EinMessgr::Temperatur);
    Analog(rgl->m_EingangListe[4], r500EinMessgr::Spannung);
    PlatziereQuelle<r500ZocoEingang>(4);
    // Taken before the call, to show afterwards that the cancelled paste left the occupied input
    // as it was.
    const std::vector<r500Eingang> vorher = rgl->m_EingangListe;
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_CANCEL);
    EXPECT_EQ(r500PasteIOs(nullptr, *rgl, *quelle), nullptr);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(rgl->m_EingangListe[4] == vorher[4]);
}

// Source input 5 meets an occupied target input 5; target input 7 is
// occupied too, target input 8 is free.
struct CopyPasteWizFixture : CopyPasteFixture {
    CopyPasteWizFixture()
    {
        Analog(quelle->m_EingangListe[5], r500EinMessgr::Temperatur);
        BenDef(quelle->m_EingangListe[5], 5);
        // A degree sign and an umlaut, so that the tests notice a designation damaged by an
        // encoding on its way into the target.
        quelle->m_BenDefBez.SetText(5, "Kessel°ü");
        Analog(rgl->m_EingangListe[5], r500EinMessgr::Spannung);
        Analog(rgl->m_EingangListe[7], r500EinMessgr::Spannung);
        // The target's entry 5 is edited and in use.
        rgl->m_BenDefBez.SetText(5, "Eigen");
        Analog(rgl->m_EingangListe[3], r500EinMessgr::Temperatur);
        BenDef(rgl->m_EingangListe[3], 5);
        element = PlatziereQuelle<r500ZocoEingang>(5);
    }
    // Calls the page's handler directly with an event made for the button and reads the state it
    // left in it, so no event loop has to run.
    static bool Aktiv(r500WizardPageCPTyp* seite, int id)
    {
        wxUpdateUIEvent event(id);
        seite->OnUpdateButtons(event);
        return event.GetEnabled();
    }
    // Does what a click on the arrow does: the cell in column 2 gets the new state, then the page
    // is told that the row's value has changed. Whether the model accepts the state is up to the
    // handler.
    static void Pfeil(r500WizardPageCPTyp* seite, int t, long state)
    {
        wxDataViewListCtrl* liste = seite->GetZielListe();
        liste->SetValue(wxVariant(state), unsigned(t), 2);
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_VALUE_CHANGED, liste, liste->GetColumn(2),
                              liste->RowToItem(t));
        seite->OnValueChangedZiel(event);
    }
    // Presses the wizard's next button.
    static void Weiter(wxWizard* wizard)
    {
        wxCommandEvent weiter(wxEVT_BUTTON, wxID_FORWARD);
        weiter.SetEventObject(wizard->FindWindow(wxID_FORWARD));
        // The event is handled before the call returns, so the wizard already shows the next page
        // when Weiter ends.
        wizard->GetEventHandler()->ProcessEvent(weiter);
    }

    r500ZocoEingang* element = nullptr;
};

TEST_F(CopyPasteWizFixture, KindPageMirrorsAssignTakeBackAndTheArrow)
{
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    r500CopyPasteWiz wizard(nullptr);
    wizard.SetCopyPaste(&cp);
    EXPECT_EQ(wizard.GetTitle(), wxString("Einfügen - Konflikte lösen"));
    r500WizardPageCPTyp* ein = wizard.GetSeite(K::Eingang);
    EXPECT_EQ(ein->GetTitel()->GetLabel(), wxString("Eingänge"));
    EXPECT_EQ(wizard.GetStart()->GetNext(), ein) << "settled kinds are passed over";
    EXPECT_EQ(wizard.GetResult()->GetPrev(), ein);
    EXPECT_TRUE(wizard.GetSeite(K::BenDefBez)->GetSkip()) << "designation 5 is used by no placed input";
    EXPECT_EQ(ein->GetZielListe()->GetItemCount(), 16);
    // The source list shows just the rows still open. Its position 0 therefore stands for row 4,
    // which is input 5.
    EXPECT_EQ(ein->GetQuellZeilen(), std::vector<int>{4});
    EXPECT_EQ(ein->GetStatus()->GetLabel(), "(1 nicht zugewiesen)");
    // The list has its own column order: column 3 of the control shows text column 4 of the model,
    // and column 1 shows text column 2.
    EXPECT_EQ(ein->GetZielListe()->GetTextValue(2, 3), cp.GetZeiText(K(K::Eingang), 4, 2));
    EXPECT_EQ(*ein->GetZielModel()->m_farben[7], wxColour(0, 159, 0)) << "free in the target";

    // The result page is brought up to date by this call, so it has to follow a change in the
    // assignment before its texts are read.
    wizard.GetResult()->Aktualisiere();
    EXPECT_EQ(wizard.GetResult()->GetCaption()->GetLabel(),
              wxString("Nicht zugewiesene Objekte werden als unbenutzt eingefügt:"));
    EXPECT_TRUE(wizard.GetResult()->GetReport()->GetValue().StartsWith(wxString("Eingänge: \n    5 - ")));

    EXPECT_FALSE(Aktiv(ein, ID_CP_ZUWEISEN)) << "nothing selected";
    EXPECT_FALSE(Aktiv(ein, ID_CP_ZURUECK));
    ein->GetQuellListe()->SelectRow(0);
    EXPECT_FALSE(Aktiv(ein, ID_CP_ZUWEISEN)) << "no target row";
    // Row 6, input 7, is in use in the target. That does not keep the user from assigning onto it,
    // but there is nothing pasted on it to take back yet.
    ein->GetZielListe()->SelectRow(6);
    EXPECT_TRUE(Aktiv(ein, ID_CP_ZUWEISEN));
    EXPECT_FALSE(Aktiv(ein, ID_CP_ZURUECK)) << "row 7 holds nothing pasted";
    wxCommandEvent klick(wxEVT_BUTTON, ID_CP_ZUWEISEN);
    ein->OnZuweisen(klick);
    EXPECT_TRUE(ein->GetQuellZeilen().empty());
    EXPECT_EQ(ein->GetStatus()->GetLabel(), "") << "a count of 0 is never shown";
    EXPECT_EQ(cp.GetZielZei(K(K::Eingang), 4), 6);
    EXPECT_EQ(ein->GetZielListe()->GetSelectedRow(), 6);
    EXPECT_EQ(ein->GetZielListe()->GetTextValue(6, 1), cp.GetZeiText(K(K::Eingang), 2, 6));
    EXPECT_TRUE(Aktiv(ein, ID_CP_ZURUECK));

    // The arrow writes only the two directions into the model.
    Pfeil(ein, 6, r500PuState::Behalten);
    EXPECT_EQ(cp.GetPuState(K(K::Eingang), 6), r500PuState::Behalten);
    // Frei is a state the program sets by itself. The arrow may switch just between overwriting
    // and keeping, so the Behalten chosen before has to remain.
    Pfeil(ein, 6, r500PuState::Frei);
    EXPECT_EQ(cp.GetPuState(K(K::Eingang), 6), r500PuState::Behalten);
    EXPECT_EQ(ein->GetStatus()->GetLabel(), "");

    wizard.GetResult()->Aktualisiere();
    EXPECT_EQ(wizard.GetResult()->GetCaption()->GetLabel(),
              wxString("Alle Konflikte gelöst, Einfügen nun möglich."));
    EXPECT_FALSE(wizard.GetResult()->GetReport()->IsShown());

    // Assigning onto the held row gives its source back; taking back
    // selects the returned source.
    ein->DoZurueck(6);
    EXPECT_EQ(ein->GetQuellZeilen(), std::vector<int>{4});
    EXPECT_EQ(ein->GetQuellListe()->GetSelectedRow(), 0);
    EXPECT_EQ(ein->GetZielListe()->GetTextValue(6, 1), "");
    EXPECT_EQ(ein->GetStatus()->GetLabel(), "(1 nicht zugewiesen)");
}

TEST_F(CopyPasteFixture, LeavingTheMixerPageRefreshesTheSwitchingOutputs)
{
    r500Ausgang& mischer = quelle->m_AusgangListe[3];
    mischer.m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    quelle->m_AusgangListe[4].SetMischPartner(true);
    PlatziereQuelle<r500ZocoAusMischer>(3);
    quelle->m_AusgangListe[8].m_DigTyp.SetWert(r500AusDigTyp::Schalt);
    PlatziereQuelle<r500ZocoAusSchalt>(8);
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    r500CopyPasteWiz wizard(nullptr);
    wizard.SetCopyPaste(&cp);
    r500WizardPageCPTyp* schalt = wizard.GetSeite(K::Schalt);
    r500WizardPageCPTyp* misch = wizard.GetSeite(K::Mischer);
    const wxString vorher = schalt->GetZielListe()->GetTextValue(7, 3);
    // Without a difference beforehand, the refresh could not be told from a list that was never
    // updated.
    ASSERT_NE(vorher, mischer.GetBez());
    // The mixer moves onto outputs 8/9, where a switching output goes too.
    misch->DoVerschieben(0, 1);
    EXPECT_EQ(misch->GetZielListe()->GetSelectedRow(), 1);
    EXPECT_EQ(schalt->GetZielListe()->GetTextValue(7, 3), vorher) << "refreshed when the page is left";
    // The event names the page being left and the direction forward. The wizard's handler is
    // called with it directly, without showing the wizard.
    wxWizardEvent verlassen(wxEVT_WIZARD_BEFORE_PAGE_CHANGED, ID_CP_WIZARD, true, misch);
    wizard.OnBeforePageChanged(verlassen);
    EXPECT_EQ(schalt->GetZielListe()->GetTextValue(7, 3), mischer.GetBez());
    EXPECT_EQ(schalt->GetZielListe()->GetTextValue(8, 3), mischer.GetBez());
    EXPECT_EQ(*schalt->GetZielModel()->m_farben[7], wxColour(255, 50, 255));
}

TEST_F(CopyPasteWizFixture, DropsAreTakenOnlyFromThePagesOwnDrag)
{
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    r500CopyPasteWiz wizard(nullptr);
    wizard.SetCopyPaste(&cp);
    r500WizardPageCPTyp* ein = wizard.GetSeite(K::Eingang);
    // Sends a drop with a made-up record to a list and tells whether it was accepted. Such an
    // event starts out as allowed, so false means the page has vetoed it.
    const auto drop = [](wxDataViewListCtrl* liste, const std::vector<int32_t>& daten) {
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_DROP, liste, liste->RowToItem(0));
        event.SetDataFormat(CPDnDFormat());
        event.SetDataSize(daten.size() * sizeof(int32_t));
        // The event takes a pointer to non-const data, though the record is handed in as const.
        event.SetDataBuffer(const_cast<int32_t*>(daten.data()));
        liste->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    };
    // A record as this page would give it, but from no drag of its own.
    EXPECT_FALSE(drop(ein->GetZielListe(), {1, 0, -1}));
    EXPECT_FALSE(drop(ein->GetQuellListe(), {2, 4, -1}));
    // This one has the two values of a genuine record, and it is still refused, because no drag
    // was started on the page.
    EXPECT_FALSE(drop(ein->GetZielListe(), {1, 0}));
    EXPECT_EQ(cp.GetZielZei(K(K::Eingang), 4), -1);
    EXPECT_EQ(ein->GetQuellZeilen(), std::vector<int>{4});

    // A drag of the source row, refused while it cannot be placed.
    wxDataViewEvent start(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, ein->GetQuellListe(),
                          ein->GetQuellListe()->RowToItem(0));
    ein->OnBeginDragQuelle(start);
    EXPECT_TRUE(start.IsAllowed());
    // Outside a real drag nobody takes over the data object the handler has made, so the test has
    // to delete it.
    delete start.GetDataObject();
    wxDataViewEvent zurueck(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, ein->GetZielListe(),
                            ein->GetZielListe()->RowToItem(6));
    ein->OnBeginDragZiel(zurueck);
    EXPECT_FALSE(zurueck.IsAllowed()) << "row 7 holds nothing to take back";
    // The drag started on the source list: dropped back onto it, refused.
    EXPECT_FALSE(drop(ein->GetQuellListe(), {1, 0, -1}));
    EXPECT_EQ(ein->GetQuellZeilen(), std::vector<int>{4});
}

TEST_F(CopyPasteWizFixture, ADragCarriesTheListAndTheRowInEightBytes)
{
    cp.InitZuordnung(rgl.Get(), quelle.Get());
    r500CopyPasteWiz wizard(nullptr);
    wizard.SetCopyPaste(&cp);
    r500WizardPageCPTyp* ein = wizard.GetSeite(K::Eingang);
    // The first argument is the position in the source list and the second the target row:
    // position 0 is source row 4, which goes onto input 7.
    ein->DoZuweisen(0, 6);
    ASSERT_TRUE(ein->GetQuellZeilen().empty());
    // The assigned row dragged back: its record is the list, then the row.
    const auto start = [ein] {
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, ein->GetZielListe(),
                              ein->GetZielListe()->RowToItem(6));
        ein->OnBeginDragZiel(event);
        EXPECT_TRUE(event.IsAllowed());
        std::unique_ptr<wxDataObject> data(event.GetDataObject());
        auto* custom = dynamic_cast<wxCustomDataObject*>(data.get());
        std::vector<int32_t> record(custom ? custom->GetSize() / sizeof(int32_t) : 0);
        if (custom)
            std::memcpy(record.data(), custom->GetData(), record.size() * sizeof(int32_t));
        return record;
    };
    const auto drop = [ein](std::vector<int32_t> record) {
        // The empty item stands for a drop beside the rows. The source list has none at this
        // point, so there is no row that could be named.
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_DROP, ein->GetQuellListe(), wxDataViewItem());
        event.SetDataFormat(CPDnDFormat());
        event.SetDataSize(record.size() * sizeof(int32_t));
        event.SetDataBuffer(record.data());
        ein->GetQuellListe()->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    };
    std::vector<int32_t> record = start();
    ASSERT_EQ(record.size(), 2u);
    // The second value is the row in the target list, the same 6 that was assigned above.
    EXPECT_EQ(record[1], 6);
    // A record of another size is no record of this page.
    std::vector<int32_t> longer = record;
    // Twelve bytes instead of eight. The first two values are genuine and come from a running
    // drag, so the size alone is the reason for the refusal.
    longer.push_back(-1);
    EXPECT_FALSE(drop(longer));
    EXPECT_TRUE(ein->GetQuellZeilen().empty());
    // Dragged anew, so that the accepted drop does not depend on what the refused one has left
    // behind.
    record = start();
    EXPECT_TRUE(drop(record));
    // The accepted drop takes the assignment back: source row 4 is open again and has no target
    // row.
    EXPECT_EQ(ein->GetQuellZeilen(), std::vector<int>{4});
    EXPECT_EQ(cp.GetZielZei(K(K::Eingang), 4), -1);
}

TEST_F(CopyPasteWizFixture, PasteThroughTheWizardKeepsTheWireAndIsOneUndoStep)
{
    // The source's block takes its mandatory input from input element 5.
    d2aCanvasObject* root = quelle->GetDrawing()->GetRootObject();
    auto* funk = new r500ConnTestFunk(true);
    funk->SetRegler(quelle.Get());
    funk->SetPosXY(6000, 0);
    root->Append(funk);
    quelle->FunkAdded(funk, true);
    funk->Update(d2aCanvasObject::UpdateAll);
    // Connects the pin of input element 5 to the block's mandatory input. The wire hangs on the
    // element and not on its number, so renumbering the element leaves it intact.
    quelle->ConnectZocoPins(root, r500test::ConnZeichnung::Pin(*element),
                            r500test::ConnZeichnung::EV(*funk, 2), root);
    quelle->SetTransfer(true);
    const std::vector<r500Eingang> vorher = rgl->m_EingangListe;
    const wxString bez5 = rgl->m_BenDefBez.GetText(5);

    pelkotest::ModalAnswers answers;
    // Runs in place of the user while the wizard is shown modally. The cast relies on the wizard
    // being the first dialog the paste opens.
    answers.Then([this](wxDialog* shown) {
        auto* wizard = static_cast<r500CopyPasteWiz*>(shown);
        EXPECT_EQ(wizard->GetId(), ID_CP_WIZARD);
        EXPECT_EQ(wizard->GetCurrentPage(), wizard->GetStart());
        Weiter(wizard);
        r500WizardPageCPTyp* ein = wizard->GetSeite(K::Eingang);
        EXPECT_EQ(wizard->GetCurrentPage(), ein);
        // Puts source input 5 onto the target's occupied input 7. From then on its user
        // designation is needed too, and the target's entry 5 is in use.
        ein->DoZuweisen(0, 6);
        // Leaving the page brings the designation back, on a free entry.
        Weiter(wizard);
        return int(wxID_OK);
    });
    std::unique_ptr<d2aCommand> cmd = r500PasteIOs(nullptr, *rgl, *quelle);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(funk->m_Pflicht.GetQuelleTyp(), r500QuelleTyp::Eingang) << "checked before the analysis";
    // The stored source still names input 5, as the paste analysed the wiring before it gave the
    // element its new number.
    EXPECT_EQ(funk->m_Pflicht.GetIndex(), 5);
    // The pasted element carries its target number, its wire unchanged.
    EXPECT_EQ(element->GetNum(), 7);
    // Evaluates the wires again. The block's source follows the element from 5 to 7, though the
    // wire itself was not touched.
    quelle->ConnUpdateQuiet(false);
    EXPECT_EQ(funk->m_Pflicht.GetIndex(), 7);
    // The processor takes over the command, so the unique pointer has to let go of it, or it would
    // be deleted twice.
    Processor()->Submit(cmd.release());
    EXPECT_EQ(rgl->m_EingangListe[7].m_Messgr.GetWert(), r500EinMessgr::Temperatur);
    const int bez = rgl->m_EingangListe[7].GetBenDefBezNr();
    // Entry 5 belongs to the target's input 3. The pasted designation has to sit on another entry,
    // and the text of 5 stays as it was.
    EXPECT_NE(bez, 5);
    EXPECT_EQ(rgl->m_BenDefBez.GetText(bez), "Kessel°ü");
    EXPECT_EQ(rgl->m_BenDefBez.GetText(5), bez5);
    // Inputs 5 and 3 were not chosen as targets and must be the same as before the paste, even
    // though the source's element carried the number 5.
    EXPECT_TRUE(rgl->m_EingangListe[5] == vorher[5]);
    EXPECT_TRUE(rgl->m_EingangListe[3] == vorher[3]);

    // One undo has to restore the inputs completely, and one redo brings the designation back, so
    // inputs and designations belong to the same step.
    Processor()->Undo();
    for (size_t i = 0; i < vorher.size(); ++i)
        EXPECT_TRUE(rgl->m_EingangListe[i] == vorher[i]) << i;
    Processor()->Redo();
    EXPECT_EQ(rgl->m_BenDefBez.GetText(bez), "Kessel°ü");
}

} // namespace
