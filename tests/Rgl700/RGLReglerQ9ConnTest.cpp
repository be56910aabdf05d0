// The connection check of a drawn RGL700: the graphs set sources and
// switched outputs from real wires between real block and element pins,
// and the report reads as the installer sees it.
#include "ConnTestSupport.h"
#include "Rgl700/FunkMischer/FunkMischer.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/io/DataAusgang.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"
#include "model/ZoConnGraph.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include <functional>

using rgltest::ConnZeichnung;

namespace
{

// The comparison is exact, so the blank line before the result and the final line break count too.
// FromUTF8 decodes the umlaut independently of the locale the test runs in.
const wxString Leer =
    wxString::FromUTF8("Funktionen: 0 von 128\nVEXA-Geräte: 0 von 16\n\nErgebnis: 0 Fehler, 0 Warnungen\n");

// The line "    label: type - designation - variable" of a block's pin.
wxString BlockZeile(const char* label, const r700Funktion& f, const wxString& var)
{
    // The first operand has to be a wxString: two plain C strings cannot be joined with +, and a
    // wxString on the left makes each following + a string append.
    return wxString("    ") + label + ": " + f.GetZocoLongBez() + " - " + f.GetBez() + " - " + var + "\n";
}

// An element has no variable, so its line ends after the long designation, unlike a block's line.
wxString Zeile(const char* label, const Zoco& e)
{
    return wxString("    ") + label + ": " + e.GetZocoLongBez() + "\n";
}

// The tail of a report without focus, for drawings that hold no VEXA devices and stay within the
// block limit, because the device count is fixed at 0 and no limit error is written. Only exactly
// one warning takes the singular, so Schluss(1, 1, 0) ends in "1 Fehler, 0 Warnungen".
wxString Schluss(int funks, int fehler, int warnungen)
{
    return wxString::Format(
        wxString::FromUTF8("Funktionen: %d von 128\nVEXA-Geräte: 0 von 16\n\nErgebnis: %d "
                           "Fehler, %d %s\n"),
        funks, fehler, warnungen, warnungen == 1 ? "Warnung" : "Warnungen");
}

} // namespace

TEST(ConnCheck, EmptyDrawingReportsTheLimitsOnly)
{
    ConnZeichnung z;
    // The check has to run before Report() is read, since the text belongs to the latest run.
    const ConnErgebnis e = z.Pruefe();
    EXPECT_EQ(z.Report(), Leer);
    EXPECT_EQ(e.fehler, 0);
    EXPECT_EQ(e.warnungen, 0);
}

TEST(ConnCheck, TwoInputsOnOneBlockInput)
{
    ConnZeichnung z;
    auto* funk = z.Block<r700FunkVergleich>();
    auto* e1 = z.Element<r700ZocoEingang>(1);
    auto* e2 = z.Element<r700ZocoEingang>(2);
    // Both wires end at this one pin, which makes them a single graph with two sources and one
    // target.
    ZocoPin* a = ConnZeichnung::Pin(*funk, funk->GetWertA());
    z.Draht(ConnZeichnung::Pin(*e1), a);
    z.Draht(ConnZeichnung::Pin(*e2), a);

    const ConnErgebnis e = z.Pruefe();
    // One faulty graph is one error however many sources it lists. The entry names the sources
    // first, then the target, and a blank line closes it before the counts.
    EXPECT_EQ(z.Report(), wxString::FromUTF8("Fehler: Ziele dürfen nicht mehr als eine Quelle haben:\n") +
                              Zeile("Quelle", *e1) + Zeile("Quelle", *e2) +
                              BlockZeile("Ziel", *funk, "Wert A") + "\n" + Schluss(1, 1, 0));
    EXPECT_EQ(e.fehler, 1);
    // Neither of the two inputs wins: the variable is left without a source, and IsMehrfach keeps
    // the reason apart from an input that is merely unwired.
    EXPECT_EQ(funk->GetWertA().GetQTyp(), r700EinVar::QKeine);
    EXPECT_TRUE(funk->GetWertA().IsMehrfach());

    // With deleting, the faulty graph's wires go as one undoable step each;
    // undo brings them back.
    ASSERT_EQ(z.Draehte(), 2);
    z.Rgl().ConnUpdateQuiet(true);
    EXPECT_EQ(z.Draehte(), 0);
    d2aCanvasCommandProcessor* cp = z.Rgl().GetDrawing()->GetCanvasCommandProcessor();
    // The loop empties the whole history, so it does not depend on how many steps the deletion
    // took. It can end at two wires only because drawing them left no steps of its own there.
    while (cp->CanUndo())
        cp->Undo();
    EXPECT_EQ(z.Draehte(), 2);
    // The flag comes from the wires, so a fresh check has to find the restored double source
    // again.
    z.Pruefe();
    EXPECT_TRUE(funk->GetWertA().IsMehrfach());
}

TEST(ConnCheck, UnwiredMandatoryInputIsReportedButNothingDeleted)
{
    ConnZeichnung z;
    auto* funk = z.Block<r700FunkVergleich>();
    auto* e1 = z.Element<r700ZocoEingang>(1);
    (*z.Rgl().GetEingaenge())[1].SetTyp(2);
    // B gets the wire and A stays open, which puts a sound graph and a faulty one into the same
    // block.
    z.Draht(ConnZeichnung::Pin(*e1), ConnZeichnung::Pin(*funk, funk->GetWertB()));
    // No focus, and deleting switched on, so that the wire count below really tests that this kind
    // of error costs no wire.
    const ConnErgebnis e = z.Pruefe(nullptr, true);
    EXPECT_EQ(e.fehler, 1);
    // Nothing is wired to A, so the entry has a target line but no source line.
    EXPECT_EQ(z.Report(), wxString::FromUTF8("Fehler: Pflicht-Eingangsvariablen müssen mit genau einer "
                                             "parametrierten Quelle verbunden werden:\n") +
                              BlockZeile("Ziel", *funk, "Wert A") + "\n" + Schluss(1, 1, 0));
    EXPECT_EQ(z.Draehte(), 1);
    // The sound graph gave B its source.
    EXPECT_EQ(funk->GetWertB().GetQTyp(), r700EinVar::QEingang);
    EXPECT_EQ(funk->GetWertB().GetQEANr(), 1);
}

// Small drawings, each with what its report holds and what the model got.
struct GraphFall {
    // Shown by SCOPED_TRACE when an expectation of the case fails.
    const char* name;
    // Draws the case and hands its expectations back through the second parameter, because they
    // need pointers to blocks and elements that exist only once the drawing is made.
    std::function<void(ConnZeichnung&, std::function<void()>&)> zeichne;
};

TEST(ConnCheck, GraphRules)
{
    const GraphFall faelle[] = {
        {"mandatory input on an input numbered 0",
         [](ConnZeichnung& z, std::function<void()>& pruefe) {
             auto* funk = z.Block<r700FunkVergleich>();
             // Number 0 stands for an element without an assigned input: the wire is there, but it
             // does not count as a parameterised source.
             auto* e0 = z.Element<r700ZocoEingang>(0);
             z.Draht(ConnZeichnung::Pin(*e0), ConnZeichnung::Pin(*funk, funk->GetWertA()));
             // The pointers are captured by value because the drawing function's locals are gone
             // when the check runs. The drawing itself is captured by reference and has to outlive
             // the check.
             pruefe = [&z, funk, e0] {
                 EXPECT_EQ(z.Pruefe().fehler, 1);
                 // Unlike an input with no wire at all, this entry also names the source, as the
                 // element numbered 0 is really connected.
                 EXPECT_TRUE(z.Report().StartsWith(
                     wxString::FromUTF8("Fehler: Pflicht-Eingangsvariablen müssen mit genau einer "
                                        "parametrierten Quelle verbunden werden:\n") +
                     Zeile("Quelle", *e0) + BlockZeile("Ziel", *funk, "Wert A")))
                     << z.Report();
                 EXPECT_EQ(funk->GetWertA().GetQTyp(), r700EinVar::QKeine);
             };
         }},
        {"output pair variable on one pair, two pairs, a pair and an output",
         [](ConnZeichnung& z, std::function<void()>& pruefe) {
             // One mixer per rule: m1 on a single pair is correct, m2 is on two pairs, and m3 is
             // on a pair and on a single output.
             auto* m1 = z.Block<r700FunkMischer>();
             auto* m2 = z.Block<r700FunkMischer>();
             auto* m3 = z.Block<r700FunkMischer>();
             auto* p1 = z.Element<r700ZocoAusPaar>(1);
             auto* p3 = z.Element<r700ZocoAusPaar>(3);
             auto* p6 = z.Element<r700ZocoAusPaar>(6);
             auto* p8 = z.Element<r700ZocoAusPaar>(8);
             auto* a5 = z.Element<r700ZocoAusgang>(5);
             z.Draht(ConnZeichnung::Pin(*m1, m1->GetAV(1)), ConnZeichnung::Pin(*p1));
             z.Draht(ConnZeichnung::Pin(*m2, m2->GetAV(1)), ConnZeichnung::Pin(*p3));
             z.Draht(ConnZeichnung::Pin(*m2, m2->GetAV(1)), ConnZeichnung::Pin(*p6));
             z.Draht(ConnZeichnung::Pin(*m3, m3->GetAV(1)), ConnZeichnung::Pin(*p8));
             // An output element is wired at its input side, which has to be named here; the pair
             // elements above do without it.
             z.Draht(ConnZeichnung::Pin(*m3, m3->GetAV(1)), ConnZeichnung::Pin(*a5, OutputPinIn));
             pruefe = [&z, m1, m2, m3, p3, p6, a5] {
                 z.Pruefe();
                 EXPECT_TRUE(m1->GetAV(1)->HatAusgang(1));
                 // With two pairs neither is entered, not even the one wired first.
                 EXPECT_FALSE(m2->GetAV(1)->HatAusgang(3));
                 EXPECT_FALSE(m2->GetAV(1)->HatAusgang(6));
                 // The pair survives its error here: only the additional single output is at
                 // fault, so pair 8 is still entered.
                 EXPECT_TRUE(m3->GetAV(1)->HatAusgang(8));
                 // m3 uses the same variable of the same block class, so this label serves for
                 // both expected entries.
                 const wxString av = m2->GetAV(1)->GetLabel();
                 EXPECT_TRUE(z.Report().Contains(
                     "Ausgangsvariable darf nur mit maximal einem Ausgangspaar verbunden werden:\n" +
                     BlockZeile("Quelle", *m2, av) + Zeile("Ziel", *p3) + Zeile("Ziel", *p6)))
                     << z.Report();
                 // The wording differs from the entry for two pairs, and the target listed is the
                 // single output alone, not pair 8.
                 EXPECT_TRUE(z.Report().Contains(
                     "Ausgangsvariable darf nur mit einem Ausgangspaar verbunden werden:\n" +
                     BlockZeile("Quelle", *m3, av) + Zeile("Ziel", *a5)))
                     << z.Report();
             };
         }},
        {"speed variable on a switching output and on a PWM output",
         [](ConnZeichnung& z, std::function<void()>& pruefe) {
             auto* m1 = z.Block<r700FunkMischer>();
             auto* m2 = z.Block<r700FunkMischer>();
             auto* a4 = z.Element<r700ZocoAusgang>(4);
             auto* a13 = z.Element<r700ZocoAusgang>(13);
             // The same variable goes to both outputs, so the kind of output alone decides between
             // error and entry.
             z.Draht(ConnZeichnung::Pin(*m1, m1->GetAV(2)), ConnZeichnung::Pin(*a4, OutputPinIn));
             z.Draht(ConnZeichnung::Pin(*m2, m2->GetAV(2)), ConnZeichnung::Pin(*a13, OutputPinIn));
             pruefe = [&z, m1, m2, a4] {
                 z.Pruefe();
                 EXPECT_FALSE(m1->GetAV(2)->HatAusgang(4));
                 EXPECT_TRUE(m2->GetAV(2)->HatAusgang(13));
                 // Only this entry is looked for, which leaves open what else the report says
                 // about mixers whose inputs are not wired.
                 EXPECT_TRUE(z.Report().Contains(
                     wxString::FromUTF8("Fehler: Ausgangsvariable darf nur mit drehzahlregelungsfähigen "
                                        "Ausgängen verbunden werden:\n") +
                     BlockZeile("Quelle", *m1, m1->GetAV(2)->GetLabel()) + Zeile("Ziel", *a4)))
                     << z.Report();
             };
         }},
        {"analog CAN input on a block input",
         [](ConnZeichnung& z, std::function<void()>& pruefe) {
             auto* funk = z.Block<r700FunkVergleich>();
             auto* can = z.CAN<r700ZocoCANEingang>(5, r700NWEinAus::Analog);
             z.Draht(ConnZeichnung::Pin(*can), ConnZeichnung::Pin(*funk, funk->GetWertA()));
             pruefe = [&z, funk] {
                 z.Pruefe();
                 // The element's signal kind chooses the source type, and its number is passed on
                 // unchanged: analog input 5 becomes QCANEinAnalog with number 5.
                 EXPECT_EQ(funk->GetWertA().GetQTyp(), r700EinVar::QCANEinAnalog);
                 EXPECT_EQ(funk->GetWertA().GetQEANr(), 5);
             };
         }},
        {"fixed value straight on an output",
         [](ConnZeichnung& z, std::function<void()>& pruefe) {
             auto* fix = z.Element<r700ZocoFixwert>(2);
             auto* a1 = z.Element<r700ZocoAusgang>(1);
             z.Draht(ConnZeichnung::Pin(*fix), ConnZeichnung::Pin(*a1, OutputPinIn));
             pruefe = [&z, fix, a1] {
                 EXPECT_EQ(z.Pruefe().fehler, 1);
                 // Without a block there is no mandatory input that could add an entry, so the
                 // whole report can be compared.
                 EXPECT_EQ(
                     z.Report(),
                     wxString::FromUTF8("Fehler: Eingänge, Bus-Eingänge, Fixwerte, Systemwerte und Ausgänge "
                                        "von Ausgängen dürfen nicht direkt mit Ausgängen verbunden "
                                        "werden:\n") +
                         Zeile("Quelle", *fix) + Zeile("Ziel", *a1) + "\n" + Schluss(0, 1, 0));
             };
         }},
        {"switching variable on an output and on an output numbered 0",
         [](ConnZeichnung& z, std::function<void()>& pruefe) {
             auto* funk = z.Block<r700FunkVergleich>();
             auto* a0 = z.Element<r700ZocoAusgang>(0);
             auto* a7 = z.Element<r700ZocoAusgang>(7);
             // Feeds the mandatory input A, which would otherwise put an error of its own into the
             // report.
             auto* e1 = z.Element<r700ZocoEingang>(1);
             z.Draht(ConnZeichnung::Pin(*e1), ConnZeichnung::Pin(*funk, funk->GetWertA()));
             z.Draht(ConnZeichnung::Pin(*funk, funk->GetAV(0)), ConnZeichnung::Pin(*a0, OutputPinIn));
             z.Draht(ConnZeichnung::Pin(*funk, funk->GetAV(0)), ConnZeichnung::Pin(*a7, OutputPinIn));
             pruefe = [&z, funk] {
                 z.Pruefe();
                 // The colon matters: the result line contains "0 Fehler," even in a report
                 // without errors, so a search for the bare word would match.
                 EXPECT_FALSE(z.Report().Contains("Fehler: ")) << z.Report();
                 EXPECT_TRUE(funk->GetAV(0)->HatAusgang(7));
                 // The output numbered 0 is neither an error nor entered as output 1, which a
                 // mix-up of number and index would cause.
                 EXPECT_FALSE(funk->GetAV(0)->HatAusgang(1));
             };
         }},
    };
    for (const GraphFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ConnZeichnung z;
        // Filled by zeichne and empty until then; calling an empty std::function throws. Drawing
        // and check live for one round only, so no case sees the blocks of another.
        std::function<void()> pruefe;
        fall.zeichne(z, pruefe);
        pruefe();
    }
}

TEST(ConnCheck, ConfirmAsksOnlyForTheFocusErrors)
{
    ConnZeichnung z;
    auto* bad = z.Block<r700FunkVergleich>();
    auto* good = z.Block<r700FunkVergleich>();
    auto* e1 = z.Element<r700ZocoEingang>(1);
    z.Draht(ConnZeichnung::Pin(*e1), ConnZeichnung::Pin(*good, good->GetWertA()));

    {
        // No answer is prepared, and the count proves that no dialog came up. The scope ends this
        // catcher before the question further down is tested.
        pelkotest::ModalAnswers keine;
        // The drawing does contain an error, but it belongs to the other block, so confirming
        // succeeds without a question.
        EXPECT_TRUE(z.Rgl().ConnUpdateConfirm(good));
        EXPECT_EQ(keine.Shown(), 0u);
    }
    // With the focus the entry carries no prefix, and only the block limit
    // line is left out while the limit holds.
    const ConnErgebnis e = z.Pruefe(bad);
    EXPECT_EQ(e.fehler, 1);
    // Two blank lines meet here: one closes the entry, the other precedes the result, and the
    // limit lines that would stand between them are missing.
    EXPECT_EQ(z.Report(),
              wxString::FromUTF8("Pflicht-Eingangsvariablen müssen mit genau einer parametrierten "
                                 "Quelle verbunden werden:\n") +
                  BlockZeile("Ziel", *bad, "Wert A") + "\n\nErgebnis: 1 Fehler, 0 Warnungen\n");
    // An input as focus writes no limit line at all.
    z.Pruefe(e1);
    EXPECT_EQ(z.Report(), "\nErgebnis: 0 Fehler, 0 Warnungen\n");

    // The run with the input as focus has replaced the report, so the block is checked once more
    // to get the text the question should show.
    z.Pruefe(bad);
    const wxString frage = z.Report();
    conntest::ExpectConfirmAsks([&] { return z.Rgl().ConnUpdateConfirm(bad); }, frage);
}

TEST(ConnCheck, TooManyBlocksIsOneErrorAlsoForAnyBlockAsFocus)
{
    ConnZeichnung z;
    // Kept so that a single block can serve as focus later.
    std::vector<r700FunkMischer*> funks;
    for (int i = 0; i < 129; ++i)
        funks.push_back(z.Block<r700FunkMischer>());
    // 129 blocks against a limit of 128 leave an excess of 1, the number in the error line.
    const wxString grenze =
        wxString::FromUTF8("Funktionen: 129 von 128\n        Fehler: 1 Funktion(en) mehr als zulässig.\n");
    z.Pruefe();
    // The text stops before the error count, because the unwired mixers may add errors of their
    // own when there is no focus.
    EXPECT_TRUE(z.Report().Contains(grenze + wxString::FromUTF8("VEXA-Geräte: 0 von 16\n\nErgebnis: ")))
        << z.Report();
    const ConnErgebnis e = z.Pruefe(funks.back());
    // With a block as focus the device line is left out, so the block limit is followed directly
    // by the blank line and the result.
    EXPECT_TRUE(z.Report().EndsWith(grenze + "\nErgebnis: 1 Fehler, 0 Warnungen\n")) << z.Report();
    EXPECT_EQ(e.fehler, 1);
}

TEST(ConnCheck, DevicesOverTheLimitAreOneErrorInTheCountsPluralForm)
{
    // A limit of 1 is exceeded with two devices already, and both the singular and the plural
    // excess stay cheap to build.
    struct KleinerRegler : rgltest::VexaTestRegler {
        int GetMaxVexaGeraete() const override { return 1; }
    };
    struct Fall {
        int anz;
        // Null means the number is within the limit and no error line is expected.
        const char* fehlerZeile;
    };
    // The excess, not the number of devices, chooses the word: 2 of 1 is one "VEXA-Gerät" too
    // many, 3 of 1 is two "VEXA-Geräte".
    const Fall faelle[] = {
        {1, nullptr},
        {2, "        Fehler: 1 VEXA-Gerät mehr als zulässig.\n"},
        {3, "        Fehler: 2 VEXA-Geräte mehr als zulässig.\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.anz);
        KleinerRegler rgl;
        std::vector<rgltest::TestVexaGe*> geraete;
        for (int i = 0; i < fall.anz; ++i) {
            geraete.push_back(rgl.Neu());
            // A link the controller has: the link check stays silent.
            geraete.back()->GetAnb().GetAnbindung() = 1;
        }
        wxString report;
        int a = 0, b = 0;
        // Called directly, because this controller is not the one a ConnZeichnung brings along.
        // The values in a and b are not looked at.
        const ConnErgebnis e = RGLReglerQ9Conn::ConnUpdate(rgl, nullptr, report, a, b, false);
        wxString grenze = wxString::Format(wxString::FromUTF8("VEXA-Geräte: %d von 1\n"), fall.anz);
        if (fall.fehlerZeile)
            grenze << wxString::FromUTF8(fall.fehlerZeile);
        EXPECT_TRUE(report.Contains("Funktionen: 0 von 128\n" + grenze + "\nErgebnis: ")) << report;
        // Two devices too many still count as one error, as the excess is reported in a single
        // line.
        EXPECT_EQ(e.fehler, fall.fehlerZeile ? 1 : 0) << report;

        // With a device as focus the lines stand only over the limit.
        RGLReglerQ9Conn::ConnUpdate(rgl, geraete.front(), report, a, b, false);
        // The same report string is reused, so this also shows that a run starts its text afresh.
        // Otherwise it would still begin with the "Funktionen" line of the run before.
        EXPECT_EQ(report.StartsWith(fall.fehlerZeile ? grenze : wxString("\n")), true) << report;
    }
}

namespace
{

// Counts the marks in an object and everything below it; a set mark adds 1. An object without a
// child list ends the recursion.
size_t Markierte(const d2aCanvasObject& objekt)
{
    size_t n = objekt.GetBin();
    if (const d2aCanvasObjectList* kinder = objekt.GetChildObjectList())
        for (const d2aCanvasObjectPtr& kind : *kinder)
            n += Markierte(*kind);
    return n;
}

} // namespace

// The walk clears every mark of the drawing, those it found as well as
// those it made itself, also when a graph check marks something else.
TEST(ConnCheck, TheWalkLeavesNoMarkBehind)
{
    ConnZeichnung z;
    auto* funk = z.Block<r700FunkVergleich>();
    auto* e1 = z.Element<r700ZocoEingang>(1);
    auto* e2 = z.Element<r700ZocoEingang>(2);
    z.Draht(ConnZeichnung::Pin(*e1), ConnZeichnung::Pin(*funk, funk->GetWertA()));
    z.Draht(ConnZeichnung::Pin(*e2), ConnZeichnung::Pin(*funk, funk->GetWertB()));
    // Marks left on a block and on the root before the check stand for those of an earlier walk.
    funk->SetBin(true);
    z.Root()->SetBin(true);
    z.Pruefe();
    EXPECT_EQ(Markierte(*z.Root()), 0u);

    size_t graphen = 0;
    ZoConnGraph::Walk(
        *z.Rgl().GetDrawing(),
        [&](ZoConnGraph::GraphView) {
            // Set again for every graph, so the mark can also land on an element the walk has
            // already passed.
            e2->SetBin(true);
            // The comma operator counts the graph and returns true, with which the walk goes on.
            return ++graphen, true;
        },
        false);
    // The two wires make only two graphs, so a higher count shows that unwired pins are handed out
    // as graphs too, and that the walk did not stop early.
    EXPECT_GT(graphen, 2u);
    EXPECT_EQ(Markierte(*z.Root()), 0u);
}
