// The RGL500's network elements on its drawing: designations and link texts
// taken from the controller's network settings, their drawing, numbers out
// of range in a project file, and the command that swaps settings and
// element state.
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "../model/ElementPinsSupport.h"
#include "R500ElementSupport.h"
#include "TestSupport.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawResources.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// The elements under test take their texts from the controller's m_Netzwerk, so the tests change
// the settings there and then place or update the elements.
struct R500ZocoNW : r500test::ElementFixture {
    // Writes the link straight into the controller's settings. Elements already placed are not
    // told, so a test either calls this first or marks them modified and updates them afterwards.
    void Verknuepfe(int pos, uint8_t bus, uint8_t knoten, uint8_t ausgang)
    {
        r500NWEingang& e = rgl->m_Netzwerk.m_Eingaenge[size_t(pos)];
        e.m_Bus.SetWert(bus);
        e.m_Knoten.SetWert(knoten);
        e.m_Ausgang.SetWert(ausgang);
    }
};

TEST_F(R500ZocoNW, TextsFollowTheSettings)
{
    Verknuepfe(3, 1, 5, 3);
    struct Case {
        r500ZocoNW* element;
        std::string bez, info, lang;
    };
    // Numbers above 16 are the analog ones and count from 1 again: 20 reads as Analog 4 and 21 as
    // Analog 5. An input's link text names the node and output it was given, here 5 and 3, while
    // an output's names the controller's own node 1, so outputs 5 and 21 both show CAN / 1 / 5.
    const Case cases[] = {
        {Platziere<r500ZocoNWEingang>(0), "unbenutzt", "", "NW-Eingangsvar. - unbenutzt"},
        {Platziere<r500ZocoNWEingang>(3), "Digital 3", "CAN / 5 / 3", "NW-Eingangsvar. - Digital 3"},
        {Platziere<r500ZocoNWEingang>(20), "Analog 4", "unbenutzt", "NW-Eingangsvar. - Analog 4"},
        {Platziere<r500ZocoNWStatus>(33), "Alle NW-Eingänge", "", "Netzwerk-Status - Alle NW-Eingänge"},
        {Platziere<r500ZocoNWStatus>(17), "Analog 1", "", "Netzwerk-Status - Analog 1"},
        {Platziere<r500ZocoNWAusgang>(0), "unbenutzt", "", "NW-Ausgangsvar. - unbenutzt"},
        {Platziere<r500ZocoNWAusgang>(5), "Digital 5", "CAN / 1 / 5", "NW-Ausgangsvar. - Digital 5"},
        {Platziere<r500ZocoNWAusgang>(21), "Analog 5", "CAN / 1 / 5", "NW-Ausgangsvar. - Analog 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(c.element->GetBez().utf8_string(), c.bez);
        EXPECT_EQ(c.element->GetNWInfo().utf8_string(), c.info);
        EXPECT_EQ(c.element->GetZocoLongBez().utf8_string(), c.lang);
    }
    // The element points into the controller's settings instead of holding a copy, and number 0
    // has no setting, hence the null pointer.
    EXPECT_EQ(cases[1].element->GetEinAus(), &rgl->m_Netzwerk.m_Eingaenge[3]);
    EXPECT_EQ(cases[0].element->GetEinAus(), nullptr);

    // A new node number reaches the outputs' link texts at their next
    // update; an input that loses its link keeps its name.
    rgl->m_Netzwerk.m_Knoten.SetWert(9);
    // Bus 0 is enough to make the input unlinked: node and output are still 1, yet the text
    // becomes "unbenutzt".
    Verknuepfe(3, 0, 1, 1);
    for (const Case& c : cases) {
        c.element->SetModified();
        c.element->Update(d2aCanvasObject::UpdateAll);
    }
    EXPECT_EQ(cases[6].element->GetNWInfo(), "CAN / 9 / 5");
    EXPECT_EQ(cases[1].element->GetBez(), "Digital 3");
    EXPECT_EQ(cases[1].element->GetNWInfo(), "unbenutzt");
}

TEST_F(R500ZocoNW, DrawnIntoABuffer)
{
    using elementtest::HasColour;
    const wxColour black(0, 0, 0), purple(128, 0, 128), blue(0, 0, 255);
    // A linked input is needed here, as the blue text looked for below is its link.
    Verknuepfe(2, 1, 5, 3);
    // The drawing's layer gives the elements their outline stroke.
    const auto umrandet = [](r500ZocoNW* e) {
        e->SetStroke(ZoGetStrokeOutline());
        return e;
    };
    const wxImage ein = elementtest::DrawOnWhite(umrandet(Platziere<r500ZocoNWEingang>(2)), 300, 0.1);
    EXPECT_TRUE(HasColour(ein, 232, 28, 249, 32, black)) << "the pin stub on the right";
    EXPECT_TRUE(HasColour(ein, 80, 0, 230, 60, purple)) << "the designation";
    EXPECT_TRUE(HasColour(ein, 27, 0, 230, 60, blue)) << "the link text";
    const wxImage aus = elementtest::DrawOnWhite(umrandet(Platziere<r500ZocoNWAusgang>(1)), 300, 0.1);
    EXPECT_TRUE(HasColour(aus, 1, 28, 18, 32, black)) << "the pin stub on the left";
    // At the scale of 0.1 the output's tip, at x = 2500, falls on pixel 250, so the strip from 252
    // on must hold no black.
    EXPECT_FALSE(HasColour(aus, 252, 0, 300, 60, black)) << "nothing right of the tip";
}

TEST_F(R500ZocoNW, PinsAndOutlines)
{
    const auto pin = [](ZocoEinAus* e) { return e->GetPin(0); };
    auto* aus = Platziere<r500ZocoNWAusgang>(0);
    auto* ein = Platziere<r500ZocoNWEingang>(0);
    // Asserted rather than expected, because the lines below dereference both pins.
    ASSERT_NE(pin(aus), nullptr);
    ASSERT_NE(pin(ein), nullptr);
    EXPECT_EQ(pin(aus)->GetName(), "In");
    EXPECT_EQ(pin(aus)->GetPinClass(), NetworkPinIn);
    EXPECT_EQ(pin(ein)->GetName(), "Out");
    EXPECT_EQ(pin(ein)->GetPinClass(), NetworkPinOut);
    EXPECT_EQ(aus->GetOutline().size(), 5u);
    EXPECT_NEAR(aus->GetOutline().Item(2)->m_x, 2500, 1e-9) << "the output points right";
    EXPECT_NEAR(ein->GetOutline().Item(4)->m_x, 230, 1e-9) << "the input has its notch on the left";
}

TEST_F(R500ZocoNW, NumbersOutOfRangeInAFileReadAsUnused)
{
    ZoInitConnectionRules();
    const d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    struct Case {
        r500ZocoNW* element;
        int nr;
        int gelesen;
    };
    // 33 is too high for an input or an output, but on a status element it stands for all inputs
    // and is the highest number taken. Four of the six numbers are out of range, -1 among them,
    // which gives the four warnings counted at the end.
    Case cases[] = {{new r500ZocoNWEingang(true), 33, 0}, {new r500ZocoNWEingang(true), 32, 32},
                    {new r500ZocoNWStatus(true), 33, 33}, {new r500ZocoNWStatus(true), 34, 0},
                    {new r500ZocoNWAusgang(true), 33, 0}, {new r500ZocoNWAusgang(true), -1, 0}};
    for (Case& c : cases) {
        c.element->SetNum(c.nr);
        sheet->Append(c.element);
    }
    std::ostringstream out;
    d2aIOHandlerPelkoOut writer;
    writer.Save(out, sheet.Get());

    // Opened after the save, so the warnings counted at the end come from loading and updating.
    pelkotest::LogCapture log;
    const d2aSmrtPtr<d2aCanvasObject> gelesen = new d2aCanvasObject;
    std::istringstream in(out.str());
    d2aIOHandlerPelkoIn reader;
    ASSERT_TRUE(reader.Load(in, gelesen.Get()));
    size_t i = 0;
    for (const d2aCanvasObjectPtr& child : *gelesen->GetChildObjectList()) {
        auto* element = wxDynamicCast(child.Get(), r500ZocoNW);
        ASSERT_NE(element, nullptr);
        // Guards the table access below should more children be read than were written; the count
        // after the loop catches too few.
        ASSERT_LT(i, std::size(cases));
        EXPECT_EQ(element->GetNum(), cases[i].gelesen) << i;
        // A loaded element gets its controller here, so the update also runs for the elements
        // whose number was turned into 0.
        element->SetRegler(rgl.Get());
        element->SetModified();
        element->Update(d2aCanvasObject::UpdateAll);
        ++i;
    }
    EXPECT_EQ(i, std::size(cases));
    EXPECT_EQ(log.CountAt(wxLOG_Warning), 4u);
}

TEST_F(R500ZocoNW, CommandSwapsSettingsAndElement)
{
    auto* aus = Platziere<r500ZocoNWAusgang>(0);
    d2aSmrtPtr<r500ZocoNWAusgang> kopie(static_cast<r500ZocoNWAusgang*>(aus->Clone(0)));
    // A copy by value: the controller keeps its old settings until the command is submitted.
    r500Netzwerk neu = rgl->m_Netzwerk;
    neu.m_Knoten.SetWert(7);
    neu.m_Ausgaenge[4].SetQuelle(1, 2, 0);
    // The clone moves to number 4 of the new settings while the placed element still stands at 0.
    kopie->UpdateFromNetzwerk(neu, 4);
    d2aCanvasCommandProcessor* processor = rgl->GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_TRUE(processor->Submit(new d2aCommand_r500ZocoNW(aus, kopie.Get(), neu), true));
    EXPECT_EQ(aus->GetNum(), 4);
    EXPECT_EQ(aus->GetNWInfo(), "CAN / 7 / 4");
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 7);
    EXPECT_TRUE(rgl->m_Netzwerk.m_Ausgaenge[4].HatQuelle());
    EXPECT_EQ(rgl->m_Netzwerk.m_Ausgaenge[4].GetRegler(), rgl.Get()) << "the outputs keep their owner";
    // The command exchanges the state it holds with that of controller and element, so undo must
    // bring back number 0 and node 1, and redo needs the new state that undo put aside.
    processor->Undo();
    EXPECT_EQ(aus->GetNum(), 0);
    EXPECT_EQ(aus->GetBez(), "unbenutzt");
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 1);
    EXPECT_FALSE(rgl->m_Netzwerk.m_Ausgaenge[4].HatQuelle());
    processor->Redo();
    EXPECT_EQ(aus->GetNum(), 4);
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 7);
}

TEST_F(R500ZocoNW, NotEditableOpensNothing)
{
    auto* ein = Platziere<r500ZocoNWEingang>(1);
    d2aSmrtPtr<r500ZocoNWEingang> kopie(
        static_cast<r500ZocoNWEingang*>(ein->Clone(d2aCanvasObject::CloneSetOriginal)));
    kopie->SetEditable(false);
    // Must exist before the edit starts, so that a dialog opened by mistake would be counted.
    pelkotest::ModalAnswers answers;
    EXPECT_FALSE(kopie->DoStartEdit(0, 0));
    EXPECT_EQ(answers.Shown(), 0u);
}

} // namespace
