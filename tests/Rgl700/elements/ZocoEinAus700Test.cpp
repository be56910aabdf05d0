/*
 * Exercises the r700 drawing elements that stand for inputs, outputs, fixed values, system values
 * and bus signals: their shape and pins, the record each finds by its number, their texts and
 * drawing, and what deleting them does. Most tests fill a record of a Q9TestModell, give it a text
 * with Benenne and then place an element with Platziere. The element looks its record up by number
 * but keeps its designation as a text of its own. A test that changes a record or number therefore
 * calls SetModified and Update before it expects a new designation.
 */
#include "../../model/ElementPinsSupport.h"
#include "TestSupport.h"
#include "model/ZoPin.h"
#include "ZocoTestSupport.h"

#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

using rgltest::Benenne;
using rgltest::Platziere;
using rgltest::PlatziereCAN;
using rgltest::Q9TestModell;

namespace
{

// One expected pin: its name, the class that decides what it may connect to, and its position in
// the element's own units.
struct PinForm {
    const char* name;
    d2aPinClass* pinClass;
    double x, y;
};

} // namespace

TEST(r700ZocoElemente, MadeByClassNameWithoutPinsAndByTheLibraryWithThem)
{
    // Runs before the table below, which copies the pin class pointers while it is being built;
    // pointers set later would not reach it.
    ZoInitConnectionRules();
    struct Case {
        const char* klasse;
        double breite, hoehe;
        std::vector<PinForm> pins;
    };
    // Sources have their pin on the right edge (x equals the width), sinks on the left at x 0, and
    // r700ZocoAusgang has one on each side. In every row y is half the height, so 600 gives 300.
    const Case cases[] = {
        {"r700ZocoEingang", 3200, 300, {{"Out", SensorPinOut, 3200, 150}}},
        {"r700ZocoFixwert", 3200, 300, {{"Out", SensorPinOut, 3200, 150}}},
        {"r700ZocoSystemwert", 3200, 300, {{"Out", SensorPinOut, 3200, 150}}},
        {"r700ZocoAusgang", 3400, 300, {{"In", OutputPinIn, 0, 150}, {"Out", OutputPinOut, 3400, 150}}},
        {"r700ZocoAusPaar", 3200, 600, {{"In", OutputPinIn, 0, 300}}},
        {"r700ZocoCANEingang", 3200, 600, {{"Out", NetworkPinOut, 3200, 300}}},
        {"r700ZocoCANAusgang", 3200, 600, {{"In", NetworkPinIn, 0, 300}}},
        {"r700ZocoSXEingang", 3200, 600, {{"Out", NetworkPinOut, 3200, 300}}},
        {"r700ZocoSXAusgang", 3200, 600, {{"In", NetworkPinIn, 0, 300}}},
        {"r700ZocoKnxEingang", 3200, 600, {{"Out", NetworkPinOut, 3200, 300}}},
        {"r700ZocoKnxAusgang", 3200, 600, {{"In", NetworkPinIn, 0, 300}}},
        {"r700ZocoMBusEingang", 3200, 600, {{"Out", NetworkPinOut, 3200, 300}}},
        {"r700ZocoModbusEingang", 3200, 600, {{"Out", NetworkPinOut, 3200, 300}}},
        {"r700ZocoModbusAusgang", 3200, 600, {{"In", NetworkPinIn, 0, 300}}},
    };
    // Referenced here, so that the registry knows every class.
    const d2aSmrtPtr<ZocoEinAus> known[] = {
        new r700ZocoEingang,       new r700ZocoFixwert,      new r700ZocoSystemwert, new r700ZocoAusgang,
        new r700ZocoAusPaar,       new r700ZocoCANEingang,   new r700ZocoCANAusgang, new r700ZocoSXEingang,
        new r700ZocoSXAusgang,     new r700ZocoKnxEingang,   new r700ZocoKnxAusgang, new r700ZocoMBusEingang,
        new r700ZocoModbusEingang, new r700ZocoModbusAusgang};
    // Compares only the lengths: a class added to one list has to be added to the other, or the
    // loop would not cover it.
    EXPECT_EQ(std::size(known), std::size(cases));
    for (const Case& c : cases) {
        // An unregistered name yields null here, which the next line reports with the class name.
        d2aSmrtPtr<ZocoEinAus> leer = wxDynamicCast(wxCreateDynamicObject(c.klasse), ZocoEinAus);
        ASSERT_TRUE(leer) << c.klasse;
        EXPECT_EQ(leer->GetChildObjectsCount(), 0u) << c.klasse;
        EXPECT_EQ(leer->GetNum(), 0) << c.klasse;
        EXPECT_EQ(leer->GetNumText(), "0") << c.klasse;
        EXPECT_EQ(leer->GetBez(), "unbenutzt") << c.klasse;
        EXPECT_EQ(leer->GetWidth(), c.breite) << c.klasse;
        EXPECT_EQ(leer->GetHeight(), c.hoehe) << c.klasse;
        EXPECT_EQ(leer->GetBox().GetMaxX(), c.breite) << c.klasse;
        EXPECT_EQ(leer->GetBox().GetMaxY(), c.hoehe) << c.klasse;

        // The library's element: the same with its pins, each once.
        leer->SetPins();
        leer->SetPins();
        ASSERT_EQ(leer->GetChildObjectsCount(), c.pins.size()) << c.klasse;
        for (std::size_t i = 0; i < c.pins.size(); ++i) {
            // Pins are numbered in the order of the table, so for r700ZocoAusgang index 0 is "In"
            // and index 1 is "Out".
            ZocoPin* pin = leer->GetPin(int(i));
            ASSERT_TRUE(pin) << c.klasse;
            EXPECT_EQ(pin->GetName(), c.pins[i].name) << c.klasse;
            EXPECT_EQ(pin->GetPinClass(), c.pins[i].pinClass) << c.klasse;
            EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(c.pins[i].x, c.pins[i].y)) << c.klasse;
        }
        // A copy is of the class, with its pins.
        d2aSmrtPtr<ZocoEinAus> kopie = wxDynamicCast(leer->Clone(0), ZocoEinAus);
        ASSERT_TRUE(kopie);
        EXPECT_EQ(kopie->GetClassInfo(), leer->GetClassInfo());
        // If the copy took over the pins as children and also made its own, the count would come
        // out doubled.
        EXPECT_EQ(kopie->GetChildObjectsCount(), c.pins.size()) << c.klasse;
    }
    // Single outputs and pairs are told apart by class.
    EXPECT_FALSE(known[4]->IsKindOf(CLASSINFO(r700ZocoAusgang)));
}

TEST(r700ZocoElemente, InputsOutputsAndFixedValuesShowTheirRecordsDesignation)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[3].SetTyp(r700Eingang::Analog);
    // The 1 is the number of the text in m_BDB; further down SetText(1, ...) rewrites the same
    // text to show when the element notices.
    Benenne(rgl, rgl.m_Eingaenge[3], 1, "T.Raum");
    rgl.m_Ausgaenge[5].SetTyp(r700Ausgang::Schaltausgang);
    Benenne(rgl, rgl.m_Ausgaenge[5], 2, "Pumpe");
    rgl.m_Fixwerte[7].m_Typ = r700Fixwert::Analog;
    Benenne(rgl, rgl.m_Fixwerte[7], 3, "Sollwert");

    // The number given to Platziere is also the index into the model's list, so 3 means
    // m_Eingaenge[3] and is shown as "Eingang 3".
    auto* ein = Platziere<r700ZocoEingang>(rgl, 3);
    EXPECT_EQ(ein->GetEinAus(), &rgl.m_Eingaenge[3]);
    EXPECT_EQ(ein->GetBez(), "T.Raum");
    EXPECT_EQ(ein->GetZocoLongBez(), "Eingang 3 - T.Raum");
    auto* aus = Platziere<r700ZocoAusgang>(rgl, 5);
    EXPECT_EQ(aus->GetEinAus(), &rgl.m_Ausgaenge[5]);
    EXPECT_EQ(aus->GetZocoLongBez(), "Ausgang 5 - Pumpe");
    auto* fix = Platziere<r700ZocoFixwert>(rgl, 7);
    EXPECT_EQ(fix->GetEinAus(), &rgl.m_Fixwerte[7]);
    EXPECT_EQ(fix->GetZocoLongBez(), "Fixwert 7 - Sollwert");

    // A changed record shows after the element is marked changed, not
    // before.
    rgl.m_BDB.SetText(1, "T.Aussen");
    ein->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(ein->GetBez(), "T.Raum");
    ein->SetModified();
    // Update reports true because the marked element took over a new text.
    EXPECT_TRUE(ein->Update(d2aCanvasObject::UpdateAll));
    EXPECT_EQ(ein->GetBez(), "T.Aussen");

    // Number 0 and numbers past the lists (a damaged file) find no record.
    for (int nr : {0, 17, -2, 100000}) {
        ein->SetNum(nr);
        ein->SetModified();
        ein->Update(d2aCanvasObject::UpdateAll);
        EXPECT_EQ(ein->GetEinAus(), nullptr) << nr;
        EXPECT_EQ(ein->GetBez(), "unbenutzt") << nr;
    }
    // The long text keeps a number that finds no record; only 0 is left out of it, as the next
    // check shows.
    EXPECT_EQ(ein->GetZocoLongBez(), "Eingang 100000 - unbenutzt");
    ein->SetNum(0);
    EXPECT_EQ(ein->GetZocoLongBez(), "Eingang - unbenutzt");
    fix->SetNum(65);
    // The lookup follows SetNum at once; no Update is needed between the two.
    EXPECT_EQ(fix->GetEinAus(), nullptr);

    // Without controller the designation stays.
    d2aSmrtPtr<r700ZocoAusgang> frei = new r700ZocoAusgang(true);
    // With a controller an unknown number would turn the text into "unbenutzt"; here there is
    // nothing to look in, so Update must leave "Brenner" alone.
    frei->SetNumBez(4, "Brenner");
    frei->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(frei->GetBez(), "Brenner");
    EXPECT_EQ(frei->GetEinAus(), nullptr);
}

TEST(r700ZocoElemente, APairShowsBothNumbers)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    Benenne(rgl, rgl.m_Ausgaenge[3], 4, "Heizkreismischer");
    auto* paar = Platziere<r700ZocoAusPaar>(rgl, 3);
    // The second number is the first plus one, 3 giving 4.
    EXPECT_EQ(paar->GetNr2(), 4);
    EXPECT_EQ(paar->GetNrText2(), "4");
    EXPECT_EQ(paar->GetEinAus(), &rgl.m_Ausgaenge[3]);
    EXPECT_EQ(paar->GetZocoLongBez(), "Ausgangspaar 3/4 - Heizkreismischer");

    paar->SetNumBez(0, "unbenutzt");
    // An unused pair must not show 0/1, so 0 stays 0 for both.
    EXPECT_EQ(paar->GetNr2(), 0);
    EXPECT_EQ(paar->GetNrText2(), "0");
    EXPECT_EQ(paar->GetZocoLongBez(), "Ausgangspaar - unbenutzt");
    // The largest number has no successor to show.
    paar->SetNum(INT32_MAX);
    // Adding one would overflow a signed 32-bit integer, so the second number equals the first.
    EXPECT_EQ(paar->GetNr2(), INT32_MAX);

    // Assign takes the second number; from a single output it is an
    // internal error.
    d2aSmrtPtr<r700ZocoAusPaar> andere = new r700ZocoAusPaar;
    andere->SetNum(9);
    paar->Assign(*andere);
    EXPECT_EQ(paar->GetNrText2(), "10");
    // Created just before the wrong Assign, so that the valid one above runs without it.
    pelkotest::ExpectAsserts asserts;
    // The temporary smart pointer keeps the single output alive until the whole call has ended.
    paar->Assign(*d2aSmrtPtr<r700ZocoAusgang>(new r700ZocoAusgang));
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
}

TEST(r700ZocoElemente, ASystemValueIsItsGroupAndLabel)
{
    Q9TestModell rgl({.drawing = true});
    // Placed with 0 the element has no group selected. A system value has no record in the model's
    // lists either, so GetEinAus gives null.
    r700ZocoSystemwert* sys = Platziere<r700ZocoSystemwert>(rgl, 0);
    EXPECT_EQ(sys->GetBez(), "unbenutzt");
    EXPECT_EQ(sys->GetZocoLongBez(), "Systemwert - unbenutzt");
    EXPECT_EQ(sys->GetEinAus(), nullptr);

    sys = rgltest::PlatziereSystemwert(rgl, 2, 2);
    // The element's number is the group; the value within the group shows only in the text.
    EXPECT_EQ(sys->GetNum(), 2);
    EXPECT_EQ(sys->GetBez(), r700Systemwert::GetWertText(2, 2));
    EXPECT_EQ(sys->GetZocoLongBez(), "Systemwert - " + r700Systemwert::GetWertText(2, 2));
    // The group that only energy meters offer is still the element's own.
    sys->SetSystemwert(5, 1);
    EXPECT_EQ(sys->GetNum(), 5);
    // A selector set directly, as for a block input's source, is followed on
    // the next update.
    sys->GetSystemwert().SetGruppe(4);
    sys->GetSystemwert().SetWert(3);
    // The selector was written past the element's own SetSystemwert, so the element has to be
    // marked by hand before Update takes the new group as its number.
    sys->SetModified();
    sys->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(sys->GetNum(), 4);
    EXPECT_EQ(sys->GetBez(), r700Systemwert::GetWertText(4, 3));
    // Goes back to 5 and 1, so that the copy below cannot pass by holding the 4 and 3 from before.
    sys->SetSystemwert(5, 1);

    d2aSmrtPtr<r700ZocoSystemwert> kopie = new r700ZocoSystemwert;
    kopie->AssignSystemwert(*sys);
    EXPECT_EQ(kopie->GetSystemwert().GetGruppe(), 5);
    EXPECT_EQ(kopie->GetSystemwert().GetWert(), 1);
    EXPECT_EQ(kopie->GetNum(), 5);
}

TEST(r700ZocoElemente, DrawnWithTheNumberInBlueAndTextsKeptOffThePin)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[3].SetTyp(r700Eingang::Analog);
    // Far wider than the box, so the text would run into the pin's stub if it were not cut.
    Benenne(rgl, rgl.m_Eingaenge[3], 1, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    auto* ein = Platziere<r700ZocoEingang>(rgl, 3);
    // 10 units a pixel: the box is 320 by 30 pixels.
    const wxImage image = elementtest::DrawOnWhite(ein, 330, 0.1);
    const wxColour black(0, 0, 0), blue(0, 0, 255);
    // The pin at (3200, 150) lands on pixel (320, 15), so the rows 14 to 16 straddle its line.
    EXPECT_TRUE(elementtest::HasColour(image, 305, 14, 318, 16, black)); // the stub
    EXPECT_TRUE(elementtest::HasColour(image, 22, 4, 45, 26, blue));     // "3"
    EXPECT_TRUE(elementtest::HasColour(image, 7, 4, 20, 26, black));     // "S"
    EXPECT_TRUE(elementtest::HasColour(image, 60, 4, 299, 26, black));   // the designation
    // The long designation stops at 3000 (the drawer leaves out the glyphs
    // that start past the band).
    EXPECT_FALSE(elementtest::HasColour(image, 312, 4, 320, 12, black));

    // The pair: "A" numbers, "/", "Auf/Zu" in the top row, the designation
    // below.
    rgl.m_Ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    Benenne(rgl, rgl.m_Ausgaenge[3], 2, "Mischer");
    auto* paar = Platziere<r700ZocoAusPaar>(rgl, 3);
    const wxImage paarBild = elementtest::DrawOnWhite(paar, 330, 0.1);
    EXPECT_TRUE(elementtest::HasColour(paarBild, 0, 29, 19, 31, black));   // the stub
    EXPECT_TRUE(elementtest::HasColour(paarBild, 95, 8, 120, 27, blue));   // "4"
    EXPECT_TRUE(elementtest::HasColour(paarBild, 132, 8, 200, 27, black)); // "Auf/Zu"
    EXPECT_TRUE(elementtest::HasColour(paarBild, 27, 30, 200, 55, black)); // the designation
}

TEST(r700ZocoElemente, DeletingAnElementEmptiesItsRecordUndoably)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[3].SetTyp(r700Eingang::Analog);
    // A node other than 0 makes the CAN input count as used; deleting its element sets it back to
    // 0.
    rgl.m_CAN.m_CanDigEs[2].m_Knoten = 9;
    auto* ein = Platziere<r700ZocoEingang>(rgl, 3);
    // The kind picks the list: number 2 with Digital is m_CanDigEs[2].
    auto* can = PlatziereCAN<r700ZocoCANEingang>(rgl, 2, r700NWEinAus::Digital);
    d2aCanvasCommandProcessor* processor = rgl.GetDrawing()->GetCanvasCommandProcessor();
    d2aCommandGroup* group = processor->CommandGroupStart("Delete");
    // The list's type is spelled out because the two pointers have different types, from which
    // none could be deduced.
    for (ZocoEinAus* element : std::initializer_list<ZocoEinAus*>{ein, can}) {
        element->SetBin2(true);
        processor->Submit(new d2aCommand_ReleaseObject(rgl.GetDrawing()->GetRootObject(), element), true);
    }
    processor->CommandGroupEnd(group);
    EXPECT_EQ(rgl.m_Eingaenge[3].GetTyp().GetWert(), r700Eingang::TypUnbenutzt);
    EXPECT_EQ(rgl.m_CAN.m_CanDigEs[2].m_Knoten.GetWert(), 0);

    // Both deletions were submitted inside one group, so a single Undo has to bring back both
    // records.
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(rgl.m_Eingaenge[3].GetTyp().GetWert(), r700Eingang::Analog);
    EXPECT_EQ(rgl.m_CAN.m_CanDigEs[2].m_Knoten.GetWert(), 9);
}
