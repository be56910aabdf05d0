// The RGL500's connection check: what the wiring sets into the controller's
// data, the rules' entries, the limits and the report byte for byte.
#include "ConnSupport.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <wx/msgdlg.h>

#include <functional>

using r500test::ConnZeichnung;
using r500test::Quelle;
using r500test::Ziel;

namespace
{

// Draws small nets on a fresh controller through ConnZeichnung, runs the connection check with
// Pruefe and compares the error and warning counts, the report text and the sources and output
// masks written into the controller's data. Expected texts are put together from Grenzen, the
// limit lines of a controller without blocks, and from Quelle and Ziel, which give the report line
// of a pin. The helpers Eingang, Ausgang and NWEingang change the controller's data directly, so
// they have to run before the check that is to see them. Pruefe without an element checks the
// whole controller; with one it narrows the report to that element's entries. Report holds the
// text of the latest run, so an expectation has to follow its own Pruefe.
const wxString Grenzen = "Funktionen: 0 von 44\n"
                         "Speicherbedarf der Funktionen:\n"
                         "    Variablen: 0 von 384 Bytes\n"
                         "    Parameter: 0 von 832 Bytes\n"
                         "Meldungen: 0 von 8\n";

// Texts with umlauts are converted explicitly as UTF-8; the plain wxString constructor would
// decode the bytes with the conversion of the current locale.
wxString U(const char* text)
{
    return wxString::FromUTF8(text);
}

// The limit lines of a controller with n test blocks of no memory.
wxString GrenzenMit(int n)
{
    // Replace works on a copy, so the shared Grenzen stays at 0. GrenzenMit(2) gives "Funktionen:
    // 2 von 44"; the line "Speicherbedarf der Funktionen:" lacks the searched "0 von" and is left
    // alone.
    wxString text = Grenzen;
    text.Replace("Funktionen: 0 von", wxString::Format("Funktionen: %d von", n));
    return text;
}

// Returns the controller's own input and not a copy, so a caller can go on setting it, as the
// designation tests do with SetBez. The number must be one the controller has, because the result
// of GetEingang is dereferenced at once.
r500Eingang& Eingang(RGL500& rgl, int nr, uint8_t typ = r500EinTyp::Digital)
{
    r500Eingang& e = *rgl.GetEingang(nr);
    e.SetTyp(typ);
    return e;
}

// Makes the output digital and then sets its mode. The mode is one of the r500AusDigTyp values,
// with Unbenutzt taking the output out of use again.
r500Ausgang& Ausgang(RGL500& rgl, int nr, uint8_t modus)
{
    r500Ausgang& a = *rgl.GetAusgang(nr);
    a.m_AusTyp.SetWert(r500AusTyp::Digital);
    a.m_DigTyp.SetWert(modus);
    return a;
}

// Bus, node and output together name the remote value. Two inputs given the same three values read
// the same one, which NetworkInputsReadingOneValue relies on.
r500NWEingang& NWEingang(RGL500& rgl, int nr, uint8_t bus, uint8_t knoten, uint8_t ausgang)
{
    r500NWEingang& e = *rgl.m_Netzwerk.GetEingang(nr);
    e.m_Bus.SetWert(bus);
    e.m_Knoten.SetWert(knoten);
    e.m_Ausgang.SetWert(ausgang);
    return e;
}

} // namespace

// Fixes the frame of the report when there are no entries: the limit lines, a blank line and the
// result line. Other tests put their entries in front of this frame.
TEST(R500Conn, EmptyControllerReportsItsLimits)
{
    ConnZeichnung z;
    EXPECT_EQ(z.Pruefe().fehler, 0);
    EXPECT_EQ(z.Report(), Grenzen + "\nErgebnis: 0 Fehler, 0 Warnungen\n");
}

// The limits are inclusive. The test first fills them exactly, with 44 blocks, 384 and 832 bytes
// and no error, and then goes one past each of the three.
TEST(R500Conn, LimitsAreErrorsOnlyPastThem)
{
    ConnZeichnung z;
    std::vector<r500ConnTestFunk*> funks;
    for (int i = 0; i < 44; ++i) {
        auto* f = new r500ConnTestFunk();
        // The third argument runs from 1 to 44, so the blocks differ in their designation. Equal
        // ones would be reported as used more than once and spoil the expected 0 warnings.
        f->r500Bezeichnung::SetBez(0, 0, uint8_t(i + 1));
        f->SetRegler(&z.Rgl());
        // The blocks are entered in the function list and not appended to the drawing here, so the
        // limits alone are under test.
        z.Rgl().m_Funktionen.FunkAdded(f, true);
        funks.push_back(f);
    }
    // The other 43 blocks add no memory, so the values of the first one are the totals the report
    // shows.
    funks[0]->m_RamA = 384;
    funks[0]->m_RamB = 832;
    ConnErgebnis e = z.Pruefe();
    EXPECT_EQ(e.fehler, 0) << z.Report();
    EXPECT_EQ(z.Report(), wxString("Funktionen: 44 von 44\n"
                                   "Speicherbedarf der Funktionen:\n"
                                   "    Variablen: 384 von 384 Bytes\n"
                                   "    Parameter: 832 von 832 Bytes\n"
                                   "Meldungen: 0 von 8\n"
                                   "\nErgebnis: 0 Fehler, 0 Warnungen\n"));
    // A narrowed check of a block within the limits writes none of them.
    z.Pruefe(funks[3]);
    EXPECT_EQ(z.Report(), "\nErgebnis: 0 Fehler, 0 Warnungen\n");

    auto* mehr = new r500ConnTestFunk();
    // Designation 45 continues the row 1 to 44 of the loop above, so the additional block brings
    // no duplicate with it.
    mehr->r500Bezeichnung::SetBez(0, 0, 45);
    mehr->SetRegler(&z.Rgl());
    z.Rgl().m_Funktionen.FunkAdded(mehr, true);
    // Together with the 45th block this exceeds three limits by one: 45 - 44, 385 - 384 and 833 -
    // 832. Each counts as an error of its own, hence 3.
    funks[0]->m_RamA = 385;
    funks[0]->m_RamB = 833;
    e = z.Pruefe();
    EXPECT_EQ(e.fehler, 3);
    EXPECT_EQ(z.Report(), U("Funktionen: 45 von 44\n"
                            "        Fehler: 1 Funktion(en) mehr als zulässig.\n"
                            "Speicherbedarf der Funktionen:\n"
                            "    Variablen: 385 von 384 Bytes\n"
                            "        Fehler: 1 Bytes mehr als zulässig.\n"
                            "    Parameter: 833 von 832 Bytes\n"
                            "        Fehler: 1 Bytes mehr als zulässig.\n"
                            "Meldungen: 0 von 8\n"
                            "\nErgebnis: 3 Fehler, 0 Warnungen\n"));
    // Any block as focus now writes the function part, never the message
    // part.
    e = z.Pruefe(funks[5]);
    // The block in focus holds no memory itself. The totals count, so the three errors are the
    // same as in the full check.
    EXPECT_EQ(e.fehler, 3);
    EXPECT_FALSE(z.Report().Contains("Meldungen:"));
    EXPECT_TRUE(z.Report().StartsWith("Funktionen: 45 von 44\n"));
}

// Nine messages stand against a limit of eight. With a message as focus the function part is left
// out, the counterpart of the function block focus in the test above.
TEST(R500Conn, MessagesPastEightAreOneError)
{
    ConnZeichnung z;
    std::vector<r500FunkMeldung*> melds;
    for (int i = 0; i < 9; ++i)
        melds.push_back(z.Block<r500FunkMeldung>());
    ConnErgebnis e = z.Pruefe(melds[0]);
    EXPECT_EQ(e.fehler, 1);
    EXPECT_EQ(z.Report(), U("Meldungen: 9 von 8\n"
                            "        Fehler: 1 Meldung(en) mehr als zulässig.\n"
                            "\nErgebnis: 1 Fehler, 0 Warnungen\n"));
    // Taking the ninth message off the drawing lowers the count to 8, which is within the limit,
    // so the narrowed report no longer writes the message part.
    z.Rgl().GetDrawing()->GetCanvasCommandProcessor()->Submit(
        new d2aCommand_ReleaseObject(z.Root(), melds[8]), true);
    e = z.Pruefe(melds[0]);
    EXPECT_EQ(e.fehler, 0);
    EXPECT_EQ(z.Report(), "\nErgebnis: 0 Fehler, 0 Warnungen\n");
}

// Runs seven kinds of source through the check. Each one is wired both to a block's input and to a
// network output, and both targets must end up with the same source type, number and block id.
TEST(R500Conn, WiresSetSourcesOfEveryKind)
{
    ConnZeichnung z;
    // Input 3, output 4 and network input 6 are put in use first, so that the source elements made
    // below with these numbers stand for data in use.
    Eingang(z.Rgl(), 3);
    Ausgang(z.Rgl(), 4, r500AusDigTyp::Schalt);
    NWEingang(z.Rgl(), 6, 1, 2, 3);
    // One row of the table: quelle puts the source on the drawing when called and returns its pin,
    // while typ and nr are what the targets must hold after the check.
    struct Fall {
        std::function<ZocoPin*(ConnZeichnung&)> quelle;
        int32_t typ, nr;
        // True just for the function row: such a source is named by the block's id together with
        // the number, here 2. The other rows expect an id of 0.
        bool funkId;
    };
    // Both blocks have to exist before the table is built, because its lambdas copy their pointers
    // and the last row reads the message's number right away.
    auto* logik = z.Block<r500FunkLogik>();
    auto* meld = z.Block<r500FunkMeldung>();
    const std::vector<Fall> faelle = {
        {[](ConnZeichnung& c) { return c.Pin(*c.Element<r500ZocoEingang>(3)); }, r500QuelleTyp::Eingang, 3,
         false},
        {[](ConnZeichnung& c) { return c.Pin(*c.Element<r500ZocoAusSchalt>(4), OutputPinOut); },
         r500QuelleTyp::Ausgang, 4, false},
        {[](ConnZeichnung& c) { return c.Pin(*c.Element<r500ZocoNWStatus>(6)); }, r500QuelleTyp::NWStatus, 6,
         false},
        {[](ConnZeichnung& c) { return c.Pin(*c.Element<r500ZocoSensorStatus>(3)); },
         r500QuelleTyp::SensorStatus, 3, false},
        {[](ConnZeichnung& c) { return c.Pin(*c.Element<r500ZocoNWEingang>(6)); }, r500QuelleTyp::Netzwerk, 6,
         false},
        {[logik](ConnZeichnung&) { return ConnZeichnung::AV(*logik, 2); }, r500QuelleTyp::Funktion, 2, true},
        {[meld](ConnZeichnung&) { return ConnZeichnung::AV(*meld, 1); }, r500QuelleTyp::Meldung,
         meld->GetNr(), false},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(i);
        auto* ziel = z.Block();
        // The rounds use network outputs 1 to 7, one each. A number placed twice would lose its
        // source, as DuplicatedNetworkOutputsLoseTheirSource shows.
        auto* nwa = z.Element<r500ZocoNWAusgang>(int(i) + 1);
        // Called once per round and its pin kept, since a further call would place a second
        // element for the rows that create one. Both wires then start at the same pin and form one
        // net with two targets.
        ZocoPin* quelle = faelle[i].quelle(z);
        z.Draht(quelle, ConnZeichnung::EV(*ziel, 1));
        z.Draht(quelle, z.Pin(*nwa));
        // The counts are not looked at: the sources have to be set even while blocks elsewhere on
        // the drawing have open inputs.
        z.Pruefe();
        // The network output list is indexed by number, so the element made with number i + 1 is
        // found at index i + 1.
        const std::vector<const r500EinVar*> ziele = {&ziel->m_Wahl, &z.Rgl().m_Netzwerk.m_Ausgaenge[i + 1]};
        for (const r500EinVar* ev : ziele) {
            EXPECT_EQ(ev->GetQuelleTyp(), faelle[i].typ);
            EXPECT_EQ(ev->GetIndex(), faelle[i].nr);
            EXPECT_EQ(ev->GetFunkId(), faelle[i].funkId ? logik->GetFunkId() : 0);
        }
    }
    // An input element without a number gives its targets no source; the
    // mandatory input left open is the one error of every block.
    auto* ziel = z.Block();
    // A source is entered by hand first, so that the expected Benutzer shows the check clearing it
    // and not just a value that was there from the start.
    ziel->m_Wahl.SetQuelle(r500QuelleTyp::Eingang, 9, 0);
    z.Draht(z.Pin(*z.Element<r500ZocoEingang>(0)), ConnZeichnung::EV(*ziel, 1));
    z.Pruefe();
    EXPECT_EQ(ziel->m_Wahl.GetQuelleTyp(), r500QuelleTyp::Benutzer);
}

// Each case draws a small net on a fresh controller and names the entry it
// must give, as heading and the pins it lists, and the outputs the test
// block's variables then drive.
TEST(R500Conn, RulesOfOneNet)
{
    // What a case hands back for comparison. The pins are those the entry must list, which can be
    // fewer than the net has: a target that is allowed is left out.
    struct Netz {
        wxString heading; // empty: sound
        std::vector<ZocoPin*> quellen, ziele;
        // Output n is bit n - 1 of the mask, so output 15 is 1u << 14. A mask of 0 states that the
        // variable drives no output.
        std::vector<std::pair<int, uint32_t>> ausgaenge; // variable, output mask
        bool warnung = false;
    };
    struct Fall {
        const char* name;
        // Draws the case on the given drawing, starting from the given test block, and returns
        // what is expected. It does not run the check; the loop below does that.
        std::function<Netz(ConnZeichnung&, r500ConnTestFunk&)> zeichne;
    };
    const auto av = [](r500ConnTestFunk& f, int n) { return ConnZeichnung::AV(f, n); };
    // Takes any of the output element types through auto*. OutputPinIn is the pin at which the
    // output is a target; the source table in the test above uses OutputPinOut for the other
    // direction.
    const auto aus = [](ConnZeichnung& z, auto* element) { return z.Pin(*element, OutputPinIn); };
    // The lambdas refer to av and aus by reference, so the table can be used only inside this test
    // body.
    const std::vector<Fall> faelle = {
        {"type 1 on A16 and A15",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             // Just the wire to A16 is refused. The one to A15 in the same net still counts, which
             // leaves bit 14 as the mask.
             auto* a16 = z.Element<r500ZocoAusAnalog>(16);
             z.Draht(av(f, 1), aus(z, a16));
             z.Draht(av(f, 1), aus(z, z.Element<r500ZocoAusAnalog>(15)));
             return Netz{U("Ausgangsvariable darf nicht mit Ausgang A16 verbunden werden:\n"),
                         {av(f, 1)},
                         {aus(z, a16)},
                         {{1, 1u << 14}}};
         }},
        {"type 2 on A16",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             // The same output as in the case before with another variable: the ban on A16 depends
             // on the variable's type. The empty heading marks the net as sound, and bit 15 is
             // output 16.
             z.Draht(av(f, 2), aus(z, z.Element<r500ZocoAusAnalog>(16)));
             return Netz{{}, {}, {}, {{2, 1u << 15}}};
         }},
        {"mixer on two mixers",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             // With two mixers in the net neither is taken: both are listed and the mask stays 0,
             // so the check does not pick one of them.
             auto* m3 = z.Element<r500ZocoAusMischer>(3);
             auto* m8 = z.Element<r500ZocoAusMischer>(8);
             z.Draht(av(f, 4), aus(z, m3));
             z.Draht(av(f, 4), aus(z, m8));
             return Netz{U("Ausgangsvariable darf nur mit maximal einem Mischer-Ausgang verbunden werden:\n"),
                         {av(f, 4)},
                         {aus(z, m3), aus(z, m8)},
                         {{4, 0}}};
         }},
        {"mixer on a mixer and a switch output",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             // Here the mixer stays and the switch output is the fault. Output 10 remains as bit
             // 9, and just output 5 is listed.
             auto* s5 = z.Element<r500ZocoAusSchalt>(5);
             z.Draht(av(f, 4), aus(z, z.Element<r500ZocoAusMischer>(10)));
             z.Draht(av(f, 4), aus(z, s5));
             return Netz{U("Ausgangsvariable darf nur mit einem Mischer-Ausgang verbunden werden:\n"),
                         {av(f, 4)},
                         {aus(z, s5)},
                         {{4, 1u << 9}}};
         }},
        {"speed on outputs 1 and 3",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             auto* s3 = z.Element<r500ZocoAusSchalt>(3);
             z.Draht(av(f, 3), aus(z, z.Element<r500ZocoAusSchalt>(1)));
             z.Draht(av(f, 3), aus(z, s3));
             // An element with number 0 shows no output. It adds neither a line to the entry nor a
             // bit to the mask, so output 1, put into speed mode by the loop below, remains as 1u.
             z.Draht(av(f, 3), aus(z, z.Element<r500ZocoAusSchalt>(0)));
             return Netz{
                 U("Ausgangsvariable darf nur mit drehzahlregelungsfähigen Ausgängen verbunden werden:\n"),
                 {av(f, 3)},
                 {aus(z, s3)},
                 {{3, 1u}}};
         }},
        {"type 5 on an output",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             auto* s2 = z.Element<r500ZocoAusSchalt>(2);
             z.Draht(av(f, 5), aus(z, s2));
             return Netz{U("Ausgangsvariable darf mit gar keinem Ausgang verbunden werden:\n"),
                         {av(f, 5)},
                         {aus(z, s2)},
                         {{5, 0}}};
         }},
        {"switching type on a mixer",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             // Variable 2 is fine on A16 above, but a mixer is refused for it. Its net also
             // contains the second block's input from the loop below, and that sound target is not
             // listed.
             auto* m3 = z.Element<r500ZocoAusMischer>(3);
             z.Draht(av(f, 2), aus(z, m3));
             return Netz{U("Ausgangsvariable darf nicht mit einem Mischer-Ausgang verbunden werden:\n"),
                         {av(f, 2)},
                         {aus(z, m3)},
                         {{2, 0}}};
         }},
        {"network input on a network output",
         [&](ConnZeichnung& z, r500ConnTestFunk&) {
             // The network input gets a remote value first, so that it counts as used and the
             // forbidden connection is the one thing left to find.
             NWEingang(z.Rgl(), 2, 1, 4, 4);
             auto* nwe = z.Element<r500ZocoNWEingang>(2);
             auto* nwa = z.Element<r500ZocoNWAusgang>(1);
             z.Draht(z.Pin(*nwe), z.Pin(*nwa));
             return Netz{
                 U("NW-Eingänge oder Mischer-Funktionsausgangsvariablen dürfen nicht mit NW-Ausgängen "
                   "verbunden werden:\n"),
                 {z.Pin(*nwe)},
                 {z.Pin(*nwa)},
                 {}};
         }},
        {"network status on a network output",
         [&](ConnZeichnung& z, r500ConnTestFunk&) {
             // The counterpart of the case before: the status of the same network input may go to
             // a network output, although its value may not. The returned Netz is empty, so the
             // net has to be sound.
             NWEingang(z.Rgl(), 2, 1, 4, 4);
             z.Draht(z.Pin(*z.Element<r500ZocoNWStatus>(2)), z.Pin(*z.Element<r500ZocoNWAusgang>(1)));
             return Netz{};
         }},
        {"input straight to an output",
         [&](ConnZeichnung& z, r500ConnTestFunk&) {
             // Input 1 is in use and output 1 is set up by the loop, so the direct wire between
             // them is the only fault.
             Eingang(z.Rgl(), 1);
             auto* e1 = z.Element<r500ZocoEingang>(1);
             auto* s1 = z.Element<r500ZocoAusSchalt>(1);
             z.Draht(z.Pin(*e1), aus(z, s1));
             return Netz{
                 U("Eingänge, NW-Eingänge und Ausgänge von Ausgängen dürfen nicht direkt mit Ausgängen "
                   "verbunden werden:\n"),
                 {z.Pin(*e1)},
                 {aus(z, s1)},
                 {}};
         }},
        {"two sources and a target",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             Eingang(z.Rgl(), 1);
             auto* e1 = z.Element<r500ZocoEingang>(1);
             // Both wires meet at the pin of e1, which joins three pins into one net: two sources
             // and the block's input as target.
             z.Draht(av(f, 1), z.Pin(*e1));
             z.Draht(z.Pin(*e1), ConnZeichnung::EV(f, 1));
             return Netz{U("Ziele dürfen nicht mehr als eine Quelle haben:\n"),
                         {z.Pin(*e1), av(f, 1)},
                         {ConnZeichnung::EV(f, 1)},
                         {}};
         }},
        {"two sources alone",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             Eingang(z.Rgl(), 1);
             auto* e1 = z.Element<r500ZocoEingang>(1);
             // The same two sources as in the case before, without the target. The check then uses
             // a heading about sources joined to each other.
             z.Draht(av(f, 1), z.Pin(*e1));
             return Netz{
                 U("Quellen dürfen nicht miteinander verbunden werden:\n"), {z.Pin(*e1), av(f, 1)}, {}, {}};
         }},
        {"an unused input",
         [&](ConnZeichnung& z, r500ConnTestFunk& f) {
             // Input 4 is left unused on purpose. The result is a warning that lists source and
             // target, and the error count stays 0.
             auto* e4 = z.Element<r500ZocoEingang>(4);
             z.Draht(z.Pin(*e4), ConnZeichnung::EV(f, 1));
             return Netz{U("Quelle ist unbenutzt:\n"), {z.Pin(*e4)}, {ConnZeichnung::EV(f, 1)}, {}, true};
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ConnZeichnung z;
        // The mandatory input is fed, so that the net under test is the
        // only finding.
        auto* f = z.Block();
        auto* speiser = z.Block();
        z.Draht(av(*speiser, 2), ConnZeichnung::EV(*f, 2));
        // The feeding block has a mandatory input too, so the two blocks supply each other. With
        // the first wire alone, the feeder's own input 2 would be open and add a second error.
        z.Draht(av(*f, 2), ConnZeichnung::EV(*speiser, 2));
        // Needed by the speed case, where output 1 has to be capable of what output 3 is not. It
        // has to be set before Pruefe runs.
        Ausgang(z.Rgl(), 1, r500AusDigTyp::Drehzahl);
        const Netz netz = fall.zeichne(z, *f);
        const ConnErgebnis e = z.Pruefe();
        // The heading opens the report; the lines follow in net order.
        if (!netz.heading.empty()) {
            const wxString kopf = wxString(netz.warnung ? "Warnung: " : "Fehler: ") + netz.heading;
            EXPECT_TRUE(z.Report().StartsWith(kopf)) << z.Report();
            // Adds 1 for each expected pin whose line is found in the report. The case with two
            // mixers must reach 3: one source and two targets.
            size_t zeilen = 0;
            for (ZocoPin* pin : netz.quellen)
                zeilen += z.Report().Contains(Quelle(pin));
            for (ZocoPin* pin : netz.ziele)
                zeilen += z.Report().Contains(Ziel(pin));
            EXPECT_EQ(zeilen, netz.quellen.size() + netz.ziele.size()) << z.Report();
        } else {
            EXPECT_FALSE(z.Report().StartsWith("Fehler: ")) << z.Report();
        }
        // The condition covers both halves of the or: a sound net and a mere warning give 0
        // errors, any other case exactly 1.
        EXPECT_EQ(e.fehler, netz.heading.empty() || netz.warnung ? 0 : 1) << z.Report();
        // The table numbers the variables from 1 and the array starts at 0, hence var - 1.
        for (const auto& [var, maske] : netz.ausgaenge)
            EXPECT_EQ(f->m_AV[size_t(var - 1)].GetAlle(), maske) << var;
        if (netz.warnung) {
            // Warnings belong to the full check only.
            z.Pruefe(f);
            EXPECT_EQ(z.Report(), "\nErgebnis: 0 Fehler, 0 Warnungen\n");
        }
    }
}

TEST(R500Conn, ReportNamesBlockPinsAndNarrowsToTheElement)
{
    ConnZeichnung z;
    auto* logik = z.Block<r500FunkLogik>();
    // Gives the logic block a designation of its own; the source line expected below contains its
    // name, LOGIK, between the kind of block and the pin.
    logik->r500Bezeichnung::SetBez(0, 1, 0);
    logik->SetModified();
    logik->Update(d2aCanvasObject::UpdateAll);
    // Two blocks with an open mandatory input give two errors of the same heading. Together with
    // the net of two sources that makes 3, and narrowing has to keep the two blocks apart.
    auto* offen = z.Block();
    auto* fremd = z.Block();
    Eingang(z.Rgl(), 1);
    auto* e1 = z.Element<r500ZocoEingang>(1);
    z.Draht(ConnZeichnung::AV(*logik, 1), z.Pin(*e1));
    EXPECT_EQ(Quelle(ConnZeichnung::AV(*logik, 1)), "    Quelle: Logikfunktion - LOGIK - Ergebnis\n");

    const wxString pflicht =
        U("Pflicht-Eingangsvariablen müssen mit genau einer parametrierten Quelle verbunden "
          "werden:\n");
    // Within an entry the input element comes before the logic block's pin, although the wire was
    // drawn starting at the block. This text is reused for the full and for the narrowed report.
    const wxString quellen = U("Quellen dürfen nicht miteinander verbunden werden:\n") + Quelle(z.Pin(*e1)) +
                             Quelle(ConnZeichnung::AV(*logik, 1));
    ConnErgebnis e = z.Pruefe();
    EXPECT_EQ(e.fehler, 3);
    // In the order of the nets: the logic block stands first on the drawing.
    EXPECT_TRUE(z.Report().StartsWith("Fehler: " + quellen + "Fehler: " + pflicht +
                                      Ziel(ConnZeichnung::EV(*offen, 2)) + "Fehler: " + pflicht +
                                      Ziel(ConnZeichnung::EV(*fremd, 2)) + "\n"))
        << z.Report();

    // Narrowed to the open block: its entry without prefix, none of the
    // others; the block limits hold and are not written.
    e = z.Pruefe(offen);
    EXPECT_EQ(e.fehler, 1);
    EXPECT_EQ(z.Report(),
              pflicht + Ziel(ConnZeichnung::EV(*offen, 2)) + "\n\nErgebnis: 1 Fehler, 0 Warnungen\n");
    // Narrowing to one pin of the faulty net still gives the full entry, with the line of the
    // logic block's source as well.
    e = z.Pruefe(e1);
    EXPECT_EQ(z.Report(), quellen + "\n\nErgebnis: 1 Fehler, 0 Warnungen\n");

    // The same check twice gives the same report.
    z.Pruefe();
    // Guards against anything a run leaves behind in the controller, such as a source or an entry,
    // showing up in the next one.
    const wxString erst = z.Report();
    z.Pruefe();
    EXPECT_EQ(z.Report(), erst);
}

TEST(R500Conn, CleanUpRemovesTheWiresOfFaultyNetsUndoably)
{
    ConnZeichnung z;
    Eingang(z.Rgl(), 1);
    auto* f = z.Block();
    auto* speiser = z.Block();
    auto* e1 = z.Element<r500ZocoEingang>(1);
    z.Draht(ConnZeichnung::AV(*speiser, 2), ConnZeichnung::EV(*f, 2));
    z.Draht(ConnZeichnung::AV(*f, 2), ConnZeichnung::EV(*speiser, 2));
    // Two sources on one input: the faulty net.
    z.Draht(z.Pin(*e1), ConnZeichnung::EV(*f, 1));
    z.Draht(ConnZeichnung::AV(*f, 1), ConnZeichnung::EV(*f, 1));
    // Targets only: sound, its wire stays.
    z.Draht(z.Pin(*z.Element<r500ZocoAusSchalt>(7), OutputPinIn),
            z.Pin(*z.Element<r500ZocoAusSchalt>(8), OutputPinIn));
    const int vorher = z.Draehte();
    // The second argument asks for the cleaning. With false the same faults are found and the
    // drawing stays untouched.
    z.Pruefe(nullptr, false);
    EXPECT_EQ(z.Draehte(), vorher);
    z.Pruefe(nullptr, true);
    // Of the five wires drawn above, the two at input 1 of block f belong to the faulty net and
    // are removed; the other three stay.
    EXPECT_EQ(z.Draehte(), vorher - 2);
    z.Pruefe();
    // GrenzenMit(2) stands for the two blocks. Input 1 is left without a wire, which is not
    // reported.
    EXPECT_EQ(z.Report(), GrenzenMit(2) + "\nErgebnis: 0 Fehler, 0 Warnungen\n");
    d2aCanvasCommandProcessor* cp = z.Rgl().GetDrawing()->GetCanvasCommandProcessor();
    // Two undo steps bring both wires back, and the next check must then find the same fault
    // again.
    cp->Undo();
    cp->Undo();
    EXPECT_EQ(z.Draehte(), vorher);
    z.Pruefe();
    EXPECT_TRUE(z.Report().StartsWith(U("Fehler: Ziele dürfen nicht mehr als eine Quelle haben:\n")));
}

TEST(R500Conn, DuplicatedNetworkOutputsLoseTheirSource)
{
    ConnZeichnung z;
    Eingang(z.Rgl(), 1);
    auto* e1 = z.Element<r500ZocoEingang>(1);
    auto* a = z.Element<r500ZocoNWAusgang>(5);
    // A second element with the number 5 already on the drawing. Just the first one is wired, and
    // the pair is still an error.
    auto* b = z.Element<r500ZocoNWAusgang>(5);
    z.Draht(z.Pin(*e1), z.Pin(*a));
    const ConnErgebnis e = z.Pruefe();
    EXPECT_EQ(e.fehler, 1);
    // Kept without the prefix, because the full report puts "Fehler: " in front of an entry and
    // the narrowed one does not.
    const wxString text =
        U("NW-Ausgänge dürfen nicht mehrfach vorkommen\n") + "    2x " + a->GetZocoLongBez() + "\n";
    EXPECT_EQ(z.Report(), "Fehler: " + text + "\n" + Grenzen + "\nErgebnis: 1 Fehler, 0 Warnungen\n");
    // The wire from input 1 to a is not enough: while the number occurs twice, the network output
    // is left without a wired source.
    EXPECT_EQ(z.Rgl().m_Netzwerk.m_Ausgaenge[5].GetQuelleTyp(), r500QuelleTyp::Benutzer);
    z.Pruefe(b);
    EXPECT_EQ(z.Report(), text + "\n\nErgebnis: 1 Fehler, 0 Warnungen\n");
    // An element with another number has no part in the duplicate, so its narrowed report is empty
    // apart from the result line.
    z.Pruefe(z.Element<r500ZocoNWAusgang>(6));
    EXPECT_EQ(z.Report(), "\nErgebnis: 0 Fehler, 0 Warnungen\n");
}

TEST(R500Conn, NetworkInputsReadingOneValue)
{
    ConnZeichnung z;
    // Two pairs that share a remote value. Inputs 3 and 7 lie in the digital range and 20 and 32
    // in the analog one, which is what the two expected headings tell apart.
    NWEingang(z.Rgl(), 3, 1, 5, 2);
    NWEingang(z.Rgl(), 7, 1, 5, 2);
    NWEingang(z.Rgl(), 20, 2, 9, 1);
    NWEingang(z.Rgl(), 32, 2, 9, 1);
    // e3 is placed like the others, but no check below is narrowed to it.
    auto* e3 = z.Element<r500ZocoNWEingang>(3);
    auto* e7 = z.Element<r500ZocoNWEingang>(7);
    auto* e20 = z.Element<r500ZocoNWEingang>(20);
    auto* e32 = z.Element<r500ZocoNWEingang>(32);
    const r500Netzwerk& nw = z.Rgl().m_Netzwerk;
    const auto name = [&](int nr) { return "    " + nw.GetEingangName(nr) + "\n"; };
    const wxString digital =
        U("Mehrere NW-Eingänge lesen denselben Parameter (NW.Knoten 5, Digital Ausg. 2):\n");
    const wxString analog =
        U("Mehrere NW-Eingänge lesen denselben Parameter (NW.Knoten 9, Analog Ausg. 1):\n");
    ConnErgebnis e = z.Pruefe();
    // One error per shared value and not per input: four inputs in two pairs give 2.
    EXPECT_EQ(e.fehler, 2);
    EXPECT_TRUE(z.Report().StartsWith("Fehler: " + digital + name(3) + name(7) + "Fehler: " + analog +
                                      name(20) + name(32) + "\n"))
        << z.Report();
    // The element in focus comes first, then the others reading its value. The full report lists
    // the same pair by number, 3 before 7.
    z.Pruefe(e7);
    EXPECT_EQ(z.Report(), digital + name(7) + name(3) + "\n\nErgebnis: 1 Fehler, 0 Warnungen\n");
    z.Pruefe(e20);
    EXPECT_EQ(z.Report(), analog + name(20) + name(32) + "\n\nErgebnis: 1 Fehler, 0 Warnungen\n");
    z.Pruefe(e32);
    EXPECT_EQ(z.Report(), "\nErgebnis: 0 Fehler, 0 Warnungen\n");
    (void)e3;
}

TEST(R500Conn, UsedInputsAndOutputsMissingFromTheDrawing)
{
    ConnZeichnung z;
    // Input 5, outputs 2 and 8 and network input 17 are in use without a matching element. Output
    // 3 gets one below and so must not be listed.
    Eingang(z.Rgl(), 5, r500EinTyp::Analog);
    Ausgang(z.Rgl(), 8, r500AusDigTyp::Mischer);
    Ausgang(z.Rgl(), 2, r500AusDigTyp::Schalt);
    Ausgang(z.Rgl(), 3, r500AusDigTyp::Schalt);
    NWEingang(z.Rgl(), 17, 1, 1, 1);
    z.Element<r500ZocoSensorStatus>(5); // shows no input
    z.Element<r500ZocoAusSchalt>(3);
    z.Element<r500ZocoAusAnalog>(2); // shows no digital output
    wxArrayString list;
    z.Rgl().CheckForUnusedIOs(list);
    // One entry per kind and not per missing element: outputs 2 and 8 share the second one. The
    // assertion has to stop the test here, because the entries are read by index.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], U("Eingang ist verwendet, aber nicht in Zeichnung vorhanden:\n    Eingang 5 - ") +
                           z.Rgl().GetEingang(5)->GetBez() + "\n");
    // Listed by number, though output 8 was set up first. A mixer is named with both of its
    // outputs, 8/9, and with two outputs missing the heading is in the plural.
    EXPECT_EQ(list[1], U("Ausgänge sind verwendet, aber nicht in Zeichnung vorhanden:\n    Ausgang 2 - ") +
                           z.Rgl().GetAusgang(2)->GetBez() + "\n    Mischer 8/9 - " +
                           z.Rgl().GetAusgang(8)->GetBez() + "\n");
    EXPECT_EQ(list[2], "Netzwerk-Eingang ist verwendet, aber nicht in Zeichnung vorhanden:\n    " +
                           z.Rgl().m_Netzwerk.GetEingangName(17) + "\n");
}

TEST(R500Conn, DesignationsUsedMoreThanOnce)
{
    ConnZeichnung z;
    // Used inputs get designations of their own, three share one.
    for (int nr = 1; nr <= 12; ++nr)
        Eingang(z.Rgl(), nr, r500EinTyp::Analog).SetBez(0, 1, uint8_t(nr + 1));
    // The loop before hands out 2 to 13 as third argument, so the 0 given to these three cannot
    // meet any of the other inputs.
    for (int nr : {2, 5, 9})
        z.Rgl().GetEingang(nr)->SetBez(0, 1, 0);
    // Input 11 gets the shared designation as well, but as a sensor status input. The expected
    // entry does not list it, so this type is left out of the comparison.
    z.Rgl().GetEingang(11)->m_Typ.SetWert(r500EinTyp::SensorStatus);
    z.Rgl().GetEingang(11)->SetBez(0, 1, 0);
    wxArrayString list;
    z.Rgl().CheckDuplicateBez(list);
    const wxString d = z.Rgl().GetEingang(2)->GetBez();
    ASSERT_EQ(list.size(), 1u) << list[1];
    EXPECT_EQ(list[0], "Bezeichnung mehrfach verwendet:\n    Eingang 2 - " + d + "\n    Eingang 5 - " + d +
                           "\n    Eingang 9 - " + d + "\n");
    const ConnErgebnis e = z.Pruefe();
    EXPECT_EQ(e.warnungen, 2); // and the inputs missing from the drawing
    EXPECT_TRUE(z.Report().Contains("Warnung: " + list[0] + "\n" + Grenzen)) << z.Report();
}

TEST(R500Conn, DesignationsOfOutputsBlocksAndMessagesUsedMoreThanOnce)
{
    ConnZeichnung z;
    // Mixers 3 and 9 share a designation, switch outputs 4 and 5 another,
    // switch outputs 12, 13 and 15 a third. The mixers' match moves the
    // scan past output 4, so the switch outputs' group starts at 5.
    for (int nr : {3, 9})
        Ausgang(z.Rgl(), nr, r500AusDigTyp::Mischer).SetBez(0, 1, 0);
    Ausgang(z.Rgl(), 4, r500AusDigTyp::Schalt).SetBez(0, 1, 0);
    Ausgang(z.Rgl(), 5, r500AusDigTyp::Schalt).SetBez(0, 1, 0);
    for (int nr : {12, 13, 15})
        Ausgang(z.Rgl(), nr, r500AusDigTyp::Schalt).SetBez(0, 1, 1);
    // Output 14 carries the designation of the third group but is unused, so it has to be missing
    // from that group's entry.
    Ausgang(z.Rgl(), 14, r500AusDigTyp::Unbenutzt).SetBez(0, 1, 1);
    const wxString d = z.Rgl().GetAusgang(3)->GetBez();
    const wxString s = z.Rgl().GetAusgang(4)->GetBez();
    const wxString e = z.Rgl().GetAusgang(12)->GetBez();
    // If both texts were equal, outputs 4, 5, 12, 13 and 15 would form one group and the entries
    // expected below could not come about.
    ASSERT_NE(s, e);

    // Blocks by list position; the second and fourth share a designation.
    z.Block();
    // The first and third block just take up positions in the list, so that the pair is reported
    // as functions 2 and 4.
    auto* f2 = z.Block();
    z.Block();
    auto* f4 = z.Block();
    // Gives the fourth block the designation the second one already has; the expected entry
    // therefore uses the text of f2 on both lines.
    f4->r500Bezeichnung::SetBez(0, 0, 2);
    // Messages 1 and 3 in use with one designation, 2 unused with it too.
    std::vector<r500FunkMeldung*> melds;
    for (int i = 0; i < 3; ++i) {
        melds.push_back(z.Block<r500FunkMeldung>());
        melds.back()->r500Bezeichnung::SetBez(0, 0, 9);
    }
    // A type puts messages 1 and 3 in use. The second message keeps its initial type and is
    // therefore not compared.
    melds[0]->GetMeldTyp().SetWert(2);
    melds[2]->GetMeldTyp().SetWert(2);
    const wxString m = melds[0]->GetBez();

    wxArrayString list;
    z.Rgl().CheckDuplicateBez(list);
    const wxString h = "Bezeichnung mehrfach verwendet:\n    ";
    // The order is part of the expectation: mixers, switch outputs, functions and then messages,
    // with one entry per group of equal designations.
    const wxString erwartet[] = {
        h + "Mischer 3/4 - " + d + "\n    Mischer 9/10 - " + d + "\n",
        h + "Ausgang 5 - " + s + "\n    Ausgang 4 - " + s + "\n",
        h + "Ausgang 12 - " + e + "\n    Ausgang 13 - " + e + "\n    Ausgang 15 - " + e + "\n",
        h + "Funktion 2 - " + f2->GetBez() + "\n    Funktion 4 - " + f2->GetBez() + "\n",
        h + "Meldung 1 - " + m + "\n    Meldung 3 - " + m + "\n",
    };
    ASSERT_EQ(list.size(), std::size(erwartet)) << wxJoin(list, '|');
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].utf8_string(), erwartet[i].utf8_string()) << i;
}

TEST(R500Conn, ConfirmAsksOnlyOnErrors)
{
    ConnZeichnung z;
    Eingang(z.Rgl(), 1);
    auto* e1 = z.Element<r500ZocoEingang>(1);
    auto* offen = z.Block();
    {
        // No answer is prepared, and the count must stay 0. The block ends the object's life
        // before the second half sets up its own dialog handling.
        pelkotest::ModalAnswers keine;
        // The drawing does contain an error, the open input of the other block. The check is
        // narrowed to e1, so the error does not lead to a question here.
        EXPECT_TRUE(z.Rgl().ConnUpdateConfirm(e1));
        EXPECT_EQ(keine.Shown(), 0u);
    }
    // The narrowed report is fetched first, because the question has to show exactly this text.
    z.Pruefe(offen);
    const wxString frage = z.Report();
    conntest::ExpectConfirmAsks([&] { return z.Rgl().ConnUpdateConfirm(offen); }, frage);
}
