/*
 * Places the bus channel elements in a test model and checks the texts they take from the
 * controller's channels, the way they are drawn and what the project file keeps of them. An
 * element finds its channel by number, and for CAN by signal kind as well; number 0 stands for no
 * channel. The texts are stored in the element and do not follow the data by themselves, so after
 * a direct change to a channel the tests call Auffrischen(), whereas SetBusKanal() and
 * UpdateText() renew them from the bus they are given. Saving and loading go through text in
 * memory.
 */
#include "../../model/ElementPinsSupport.h"
#include "TestSupport.h"
#include "model/ZoPin.h"
#include "ZocoTestSupport.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>

using rgltest::Benenne;
using rgltest::Platziere;
using rgltest::PlatziereCAN;
using rgltest::Q9TestModell;

namespace
{

// The element's texts after its controller's data changed.
void Auffrischen(ZocoEinAus& element)
{
    // The tests write channel data directly and the element hears nothing of it, so it is marked
    // as modified by hand before the update that renews its texts.
    element.SetModified();
    element.Update(d2aCanvasObject::UpdateAll);
}

} // namespace

TEST(r700ZocoBusKanal, ACANInputShowsItsSendingNodeOrOnlyItsLabel)
{
    Q9TestModell rgl({.drawing = true});
    r700CANEingang& kanal = rgl.m_CAN.m_CanAnaEs[5];
    kanal.m_Knoten = 12;
    kanal.m_Ausgang = 3;
    Benenne(rgl, kanal, 2, "Vorlauf");

    auto* can = PlatziereCAN<r700ZocoCANEingang>(rgl, 5, r700NWEinAus::Analog);
    EXPECT_EQ(can->GetNWTyp().GetWert(), r700NWEinAus::Analog);
    EXPECT_EQ(can->GetEinAus(), &kanal);
    // 5 is the element's channel number, 12 the sending node and 3 the output on that node.
    EXPECT_EQ(can->GetInfo(), "Analog 5 ( 12 / 3 )");
    EXPECT_EQ(can->GetBez(), "Vorlauf");
    EXPECT_EQ(can->GetZocoLongBez(), "CAN-Eingang Analog 5 - Vorlauf");

    // Without a sending node the channel keeps its label, not its
    // designation.
    kanal.m_Knoten = 0;
    Auffrischen(*can);
    EXPECT_EQ(can->GetInfo(), "Analog 5");
    EXPECT_EQ(can->GetBez(), "unbenutzt");

    // The same number among the digital channels is another channel.
    EXPECT_TRUE(can->SetBusKanal(rgl.m_CAN, 5, r700NWEinAus::Digital));
    // Number 5 is now looked up in the digital list. No sending node was set there, so the text
    // ends after the number.
    EXPECT_EQ(can->GetEinAus(), &rgl.m_CAN.m_CanDigEs[5]);
    EXPECT_EQ(can->GetInfo(), "Digital 5");
    // The return value tells whether the element changed: choosing the same channel a second time
    // gives false.
    EXPECT_FALSE(can->SetBusKanal(rgl.m_CAN, 5, r700NWEinAus::Digital));

    // Kind 0 and channels that no longer exist are no channel at all.
    for (auto [nr, typ] :
         std::initializer_list<std::pair<int, int>>{{5, 0}, {0, 2}, {65, 2}, {-1, 1}, {3, 7}}) {
        // The pairs cover kind 0 with a good number, number 0, a number past the list, a negative
        // number and a kind outside the known ones. All must end without a channel instead of
        // reading outside a list.
        can->SetBusKanal(rgl.m_CAN, nr, typ);
        EXPECT_EQ(can->GetEinAus(), nullptr) << nr << "/" << typ;
        EXPECT_EQ(can->GetBez(), "unbenutzt") << nr << "/" << typ;
        EXPECT_EQ(can->GetInfo(), "") << nr << "/" << typ;
    }
    // A kind outside the three is none.
    EXPECT_EQ(can->GetNWTyp().GetWert(), 0);
    EXPECT_EQ(can->GetZocoLongBez(), "CAN-Eingang - unbenutzt");
}

TEST(r700ZocoBusKanal, ACANOutputNamesTheControllersNodeAndTheChannel)
{
    Q9TestModell rgl({.drawing = true});
    // An output is sent by the controller itself, so the first number in the brackets comes from
    // the bus settings, and the second is the channel's own number: "( 7 / 4 )".
    rgl.m_CAN.m_Settings.m_Knoten = 7;
    Benenne(rgl, rgl.m_CAN.m_CanDigAs[4], 1, "Freigabe");
    auto* can = PlatziereCAN<r700ZocoCANAusgang>(rgl, 4, r700NWEinAus::Digital);
    EXPECT_EQ(can->GetEinAus(), &rgl.m_CAN.m_CanDigAs[4]);
    EXPECT_EQ(can->GetInfo(), "Digital 4 ( 7 / 4 )");
    EXPECT_EQ(can->GetBez(), "Freigabe");
    EXPECT_EQ(can->GetZocoLongBez(), "CAN-Ausgang Digital 4 - Freigabe");
    // Renumbered as the rearranging does it: number first, texts on update.
    can->SetNWTyp(r700NWEinAus::Analog);
    can->SetNum(2);
    // The two setters leave the texts alone; "Analog 2 ( 7 / 2 )" appears with this update.
    Auffrischen(*can);
    EXPECT_EQ(can->GetInfo(), "Analog 2 ( 7 / 2 )");

    // Never placed and without a controller, yet the long text is already complete.
    d2aSmrtPtr<r700ZocoCANAusgang> neu = new r700ZocoCANAusgang(true);
    EXPECT_EQ(neu->GetZocoLongBez(), "CAN-Ausgang - unbenutzt");
}

TEST(r700ZocoBusKanal, SXAndMBusChannelsShowTheirAddresses)
{
    Q9TestModell rgl({.mbus = true, .drawing = true});
    r700SXEingang& sxe = rgl.m_SX->m_Eingaenge[3];
    sxe.SetNWTyp(r700NWEinAus::Analog);
    sxe.m_Adr = 4;
    sxe.m_Indx = 9;
    auto* sxIn = Platziere<r700ZocoSXEingang>(rgl, 3);
    EXPECT_EQ(sxIn->GetEinAus(), &sxe);
    // The brackets hold m_Adr and m_Indx of the channel, here 4 and 9.
    EXPECT_EQ(sxIn->GetInfo(), sxe.GetName() + " ( 4 / 9 )");
    EXPECT_EQ(sxIn->GetZocoLongBez(), "SX-Eingang 3 - " + sxe.GetBez());
    // An input not in use keeps its label; number 0 has none.
    sxe.SetNWTyp(r700NWEinAus::Unbenutzt);
    // The address is still 4 / 9 in the channel; the missing signal kind alone takes the brackets
    // away.
    Auffrischen(*sxIn);
    EXPECT_EQ(sxIn->GetInfo(), sxe.GetName());
    EXPECT_EQ(sxIn->GetBez(), "unbenutzt");
    sxIn->SetBusKanal(*rgl.m_SX, 0);
    EXPECT_EQ(sxIn->GetInfo(), "");
    EXPECT_EQ(sxIn->GetZocoLongBez(), "SX-Eingang - unbenutzt");

    r700SXAusgang& sxa = rgl.m_SX->m_Ausgaenge[2];
    sxa.m_Adr = 5;
    sxa.m_Indx = 6;
    auto* sxOut = Platziere<r700ZocoSXAusgang>(rgl, 2);
    EXPECT_EQ(sxOut->GetInfo(), sxa.GetName() + " ( 5 / 6 )");
    EXPECT_EQ(sxOut->GetZocoLongBez(), "SX-Ausgang 2 - " + sxa.GetBez());

    r700MBusEingang& mb = rgl.m_MBus->m_MBEs[2];
    mb.SetNWTyp(r700NWEinAus::Analog);
    // The device number counts from 1, so device 2 is entry 1 of m_MBGer, whose address is set to
    // 42 below.
    mb.m_Ger = 2;
    mb.m_Wert = 11;
    rgl.m_MBus->m_Settings.m_MBGer[1].m_Adr = 42;
    auto* mbus = Platziere<r700ZocoMBusEingang>(rgl, 2);
    EXPECT_EQ(mbus->GetEinAus(), &mb);
    EXPECT_EQ(mbus->GetInfo(),
              mb.GetName() + " ( " + rgl.m_MBus->m_Settings.m_MBGer[1].m_Adr.GetTextZahlEh() + " / 11 )");
    EXPECT_EQ(mbus->GetZocoLongBez(), "M-Bus Eingang 2 - " + mb.GetBez());
    // A device number past the list names no device.
    rgl.m_MBus->m_Settings.m_MBGer.resize(1);
    Auffrischen(*mbus);
    EXPECT_EQ(mbus->GetInfo(), mb.GetName() + " ( - / 11 )");
}

TEST(r700ZocoBusKanal, ModbusChannelsShowDeviceFunctionAndAddress)
{
    Q9TestModell rgl({.modbus = true, .drawing = true});
    r700Modbus& modbus = *rgl.m_Modbus;
    r700ModbusAusgang& aus = modbus.m_Ausgaenge[5];
    aus.SetTyp(r700NWEinAus::Digital);
    aus.m_Geraet = 7;
    // As master the text shows the values stored in the channel: device 7, function 5, address 8.
    aus.SetFunktion(5);
    aus.m_Adr = 8;
    auto* out = Platziere<r700ZocoModbusAusgang>(rgl, 5);
    EXPECT_EQ(out->GetEinAus(), &aus);
    EXPECT_EQ(out->GetInfo(), aus.GetName() + " (7 / 5 / 8)");
    modbus.SetMasterSlave(r700ModbSettings::Slave);
    modbus.m_Settings.m_Geraet = 2;
    Auffrischen(*out);
    // As slave the device number comes from the settings and the function from the signal kind, so
    // the stored 7 and 5 give way to 2 and 2. The address remains the channel's own.
    EXPECT_EQ(out->GetInfo(), aus.GetName() + " (2 / 2 / 8)");
    aus.SetTyp(r700NWEinAus::Analog);
    Auffrischen(*out);
    // Same slave and same address; the change from digital to analog alone turns function 2 into
    // 4.
    EXPECT_EQ(out->GetInfo(), aus.GetName() + " (2 / 4 / 8)");
    EXPECT_EQ(out->GetZocoLongBez(), "Modbus-Ausgang 5 - " + aus.GetBez());
    out->UpdateText(modbus, 0);
    EXPECT_EQ(out->GetInfo(), "");
    EXPECT_EQ(out->GetZocoLongBez(), "Modbus-Ausgang - unbenutzt");

    r700ModbusEingang& ein = modbus.m_Eingaenge[3];
    auto* in = Platziere<r700ZocoModbusEingang>(rgl, 3);
    // Without a signal kind: the short text only.
    EXPECT_EQ(in->GetInfo(), ein.GetName());
    EXPECT_EQ(in->GetBez(), "unbenutzt");
    ein.SetTyp(r700NWEinAus::Digital);
    ein.m_Adr = 20;
    Auffrischen(*in);
    // The bus is still a slave from the steps above, so the device is 2 again. For a digital input
    // the function is 5, where the digital output had 2.
    EXPECT_EQ(in->GetInfo(), ein.GetName() + " (2 / 5 / 20)");
    EXPECT_EQ(in->GetZocoLongBez(), "Modbus-Eingang 3 - " + ein.GetBez());
    in->SetNum(9);
    Auffrischen(*in);
    // No input is found under number 9, so the element has no channel and its text becomes empty.
    EXPECT_EQ(in->GetEinAus(), nullptr);
    EXPECT_EQ(in->GetInfo(), "");
}

TEST(r700ZocoBusKanal, KNXElementsWaitForAKNXBus)
{
    Q9TestModell rgl({.drawing = true});
    auto* knx = Platziere<r700ZocoKnxEingang>(rgl, 4);
    // The model was made without a KNX bus. The element keeps its number 4 all the same and shows
    // it in the long text, so it can find its channel once a bus exists.
    EXPECT_EQ(knx->GetEinAus(), nullptr);
    EXPECT_EQ(knx->GetBez(), "unbenutzt");
    EXPECT_EQ(knx->GetZocoLongBez(), "KNX-Eingang 4 - unbenutzt");
    auto* knxOut = Platziere<r700ZocoKnxAusgang>(rgl, 0);
    // Number 0 is left out of the long text, unlike the 4 above.
    EXPECT_EQ(knxOut->GetZocoLongBez(), "KNX-Ausgang - unbenutzt");
}

TEST(r700ZocoBusKanal, KNXChannelsShowTheirGroupAddresses)
{
    Q9TestModell rgl({.knx = true, .drawing = true});
    r700KnxEingang& ein = rgl.m_Knx->m_Eingaenge[4];
    ein.SetNWTyp(r700NWEinAus::Digital);
    ein.m_HaG = 1;
    ein.m_MiG = 2;
    ein.m_UnG = 3;
    auto* knx = Platziere<r700ZocoKnxEingang>(rgl, 4);
    EXPECT_EQ(knx->GetEinAus(), &ein);
    EXPECT_EQ(knx->GetInfo(), "Eing. 4 (1 / 2 / 3)");
    EXPECT_EQ(knx->GetBez(), ein.GetBez());
    EXPECT_EQ(knx->GetZocoLongBez(), "KNX-Eingang 4 - " + ein.GetBez());

    // An input not in use keeps its label.
    ein.SetNWTyp(r700NWEinAus::Unbenutzt);
    Auffrischen(*knx);
    EXPECT_EQ(knx->GetInfo(), "Eing. 4");
    EXPECT_EQ(knx->GetBez(), "unbenutzt");

    rgl.m_Knx->m_Ausgaenge[2].m_UnG = 254;
    auto* aus = Platziere<r700ZocoKnxAusgang>(rgl, 2);
    EXPECT_EQ(aus->GetEinAus(), &rgl.m_Knx->m_Ausgaenge[2]);
    // Just the last part of the address was set, so the first two are shown as 0.
    EXPECT_EQ(aus->GetInfo(), "Ausg. 2 (0 / 0 / 254)");
    // Moving from channel 2 to 0 counts as a change, so the call gives true although no channel is
    // left.
    EXPECT_TRUE(aus->SetBusKanal(*rgl.m_Knx, 0));
    EXPECT_EQ(aus->GetInfo(), "");
    EXPECT_EQ(aus->GetBez(), "unbenutzt");
}

TEST(r700ZocoBusKanal, AssignTakesTheTextsOfItsOwnClassOnly)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_CAN.m_CanAnaEs[5].m_Knoten = 12;
    auto* quelle = PlatziereCAN<r700ZocoCANEingang>(rgl, 5, r700NWEinAus::Analog);
    // This element has no controller, so the texts checked below can come from Assign() alone.
    d2aSmrtPtr<r700ZocoCANEingang> ziel = new r700ZocoCANEingang;
    ziel->Assign(*quelle);
    EXPECT_EQ(ziel->GetNum(), 5);
    EXPECT_EQ(ziel->GetNWTyp().GetWert(), r700NWEinAus::Analog);
    EXPECT_EQ(ziel->GetInfo(), quelle->GetInfo());

    // An output is given an input as its source. The cast inside Assign() raises an assert, and
    // kind and text stay as they were in the new element.
    d2aSmrtPtr<r700ZocoCANAusgang> fremd = new r700ZocoCANAusgang;
    pelkotest::ExpectAsserts asserts;
    fremd->Assign(*quelle);
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
    EXPECT_EQ(fremd->GetNWTyp().GetWert(), 0);
    EXPECT_EQ(fremd->GetInfo(), "");
}

TEST(r700ZocoBusKanal, DrawnWithTheBusLabelInTheColourOfTheirBus)
{
    Q9TestModell rgl({.mbus = true, .modbus = true, .drawing = true});
    struct Case {
        ZocoEinAus* element;
        wxColour farbe;
    };
    // Number 0 keeps the boxes down to the bus label and "unbenutzt", so coloured pixels in the
    // checked areas come from the label and not from an address text.
    const Case cases[] = {
        {Platziere<r700ZocoCANEingang>(rgl, 0), wxColour(0, 0, 255)},
        {Platziere<r700ZocoSXAusgang>(rgl, 0), wxColour(128, 0, 128)},
        {Platziere<r700ZocoKnxEingang>(rgl, 0), wxColour(255, 102, 0)},
        {Platziere<r700ZocoMBusEingang>(rgl, 0), wxColour(0, 128, 0)},
        {Platziere<r700ZocoModbusAusgang>(rgl, 0), wxColour(255, 102, 0)},
    };
    for (const Case& c : cases) {
        const wxString klasse = c.element->GetClassInfo()->GetClassName();
        // 10 units a pixel: the box is 320 by 60 pixels.
        const wxImage image = elementtest::DrawOnWhite(c.element, 330, 0.1);
        // The four numbers are left, top, right and bottom in pixels; 27 to 75 stands for 270 to
        // 750 units.
        EXPECT_TRUE(elementtest::HasColour(image, 27, 8, 75, 27, c.farbe)) << klasse; // the bus label
        EXPECT_TRUE(elementtest::HasColour(image, 27, 30, 150, 50, wxColour(0, 0, 0)))
            << klasse; // "unbenutzt"
        // Nothing runs into the pin's end.
        EXPECT_FALSE(elementtest::HasColour(image, 0, 5, 19, 25, c.farbe)) << klasse;
        // The same check for the right end: the last 19 pixels of the 320 wide box must be free of
        // the label colour.
        EXPECT_FALSE(elementtest::HasColour(image, 301, 5, 320, 25, c.farbe)) << klasse;
    }
    // The info text starts at 800, or at 1075 for the field buses.
    rgl.m_SX->m_Ausgaenge[1].m_Adr = 3;
    // 800 units are pixel 80, where the checked area begins. For Modbus 1075 units are pixel
    // 107.5, hence the area from 110 below.
    const wxImage sx = elementtest::DrawOnWhite(Platziere<r700ZocoSXAusgang>(rgl, 1), 330, 0.1);
    EXPECT_TRUE(elementtest::HasColour(sx, 80, 8, 100, 27, wxColour(128, 0, 128)));
    const wxImage modbus = elementtest::DrawOnWhite(Platziere<r700ZocoModbusAusgang>(rgl, 1), 330, 0.1);
    EXPECT_TRUE(elementtest::HasColour(modbus, 110, 8, 140, 27, wxColour(255, 102, 0)));
}

// The widest label a Modbus input gets is drawn whole and ends before the
// element's right end, clear of the outline and the pin stub there.
TEST(r700ZocoBusKanal, TheWidestModbusLabelEndsBeforeThePin)
{
    Q9TestModell rgl({.modbus = true, .drawing = true});
    r700ModbusEingang& ein = rgl.m_Modbus->m_Eingaenge[1];
    // A slave at the highest device address, an analog value of two
    // registers at the highest register address.
    rgl.m_Modbus->SetMasterSlave(r700ModbSettings::Slave);
    rgl.m_Modbus->m_Settings.m_Geraet = 247;
    ein.SetTyp(r700NWEinAus::Analog);
    // This data type makes the function two digits long: the text below shows 16, which makes the
    // label longer than a one-digit function would.
    ein.m_Datentyp = 4;
    ein.m_Adr = 65535;
    auto* in = Platziere<r700ZocoModbusEingang>(rgl, 1);
    // An ASSERT, because the measurements below mean nothing if the label is not the long one.
    ASSERT_EQ(in->GetInfo(), ein.GetName() + " (247 / 16 / 65535)");
    // 10 units a pixel; the label's row from y 80 down to the
    // designation's; with the screen's drawer and the anti-aliased one.
    for (d2aDrawer2D* drawer : std::initializer_list<d2aDrawer2D*>{new d2aMemDcDrawer(330, 330),
                                                                    new d2aAggDrawer(330, 330)}) {
        const wxString kind = drawer->GetClassInfo()->GetClassName();
        const wxImage image = elementtest::DrawWith(drawer, in, 330, 0.1, nullptr, true);
        const wxColour orange(255, 102, 0);
        // Stays at -1 if no coloured pixel is found, and then the lower limit below fails, so a
        // label that was not drawn cannot pass.
        int right = -1;
        // Goes through the label's rows one pixel column at a time, starting where the text
        // begins, so right ends up as the last column with the label's colour.
        for (int x = 107; x < 320; ++x)
            if (elementtest::HasColour(image, x, 8, x + 1, 29, orange))
                right = x;
        // Its closing bracket lies beyond three quarters of the element; a
        // text cut at the element's end would run up to x 3000.
        EXPECT_GT(right, 240) << kind;
        // 292 pixels are 2920 units, which leaves 28 pixels up to the element's end at 320.
        EXPECT_LE(right, 292) << kind << ": the label runs to x " << right * 10;
    }
}

namespace
{

// Clears the check flags over the element and then writes it to a string. A failed save marks the
// test as failed but does not stop it, so callers may go on with an incomplete text.
std::string Speichere(d2aCanvasObject* element)
{
    d2aWalker_SetCheck clear(false);
    clear.Start(element);
    std::ostringstream stream;
    d2aIOHandlerPelkoOut out;
    EXPECT_TRUE(out.Save(stream, element));
    return stream.str();
}

// Read into an element as the class-info registry makes it.
bool Lade(const std::string& text, d2aCanvasObject* element)
{
    // The result is handed back and not checked here, because one test loads a text with a refused
    // value and does not depend on the answer.
    std::istringstream in(text);
    d2aIOHandlerPelkoIn reader;
    return reader.Load(in, element);
}

} // namespace

TEST(r700ZocoBusKanal, TheProjectFileKeepsNumberAndSignalKind)
{
    Q9TestModell rgl({.drawing = true});
    auto* can = PlatziereCAN<r700ZocoCANAusgang>(rgl, 5, r700NWEinAus::Analog);
    const std::string text = Speichere(can);
    EXPECT_NE(text.find("num=\"5\""), std::string::npos);
    EXPECT_NE(text.find("typ=\"2\""), std::string::npos);
    d2aSmrtPtr<r700ZocoCANAusgang> gelesen = new r700ZocoCANAusgang;
    ASSERT_TRUE(Lade(text, gelesen.Get()));
    EXPECT_EQ(gelesen->GetNum(), 5);
    EXPECT_EQ(gelesen->GetNWTyp().GetWert(), r700NWEinAus::Analog);
    // Exactly one child: the pin must neither get lost nor appear twice when the file is read into
    // a new element.
    ASSERT_EQ(gelesen->GetChildObjectsCount(), 1u);
    EXPECT_EQ(gelesen->GetPin(0)->GetName(), "In");

    // Without "typ" the kind stays; a kind outside the three is none.
    struct Case {
        const char* typ;
        int32_t erwartet;
    };
    for (const Case& c :
         {Case{"", 0}, Case{" typ=\"1\"", 1}, Case{" typ=\"9\"", 0}, Case{" typ=\"-3\"", 0}}) {
        std::string geaendert = text;
        // The searched text, with its leading space, is 8 characters long. The check for typ="2"
        // above makes sure the attribute is there; otherwise replace() would throw.
        geaendert.replace(geaendert.find(" typ=\"2\""), 8, c.typ);
        d2aSmrtPtr<r700ZocoCANAusgang> element = new r700ZocoCANAusgang;
        ASSERT_TRUE(Lade(geaendert, element.Get())) << c.typ;
        EXPECT_EQ(element->GetNWTyp().GetWert(), c.erwartet) << c.typ;
    }

    // The other bus elements write the number alone.
    const std::string sx = Speichere(Platziere<r700ZocoSXEingang>(rgl, 3));
    // An SX channel holds its signal kind itself, so the element has nothing but the number to
    // save.
    EXPECT_EQ(sx.find("typ="), std::string::npos);
}

TEST(r700ZocoElemente, TheProjectFileKeepsPairNumbersAndSystemValues)
{
    Q9TestModell rgl({.drawing = true});
    d2aSmrtPtr<r700ZocoAusPaar> paar = new r700ZocoAusPaar;
    ASSERT_TRUE(Lade(Speichere(Platziere<r700ZocoAusPaar>(rgl, 3)), paar.Get()));
    EXPECT_EQ(paar->GetNum(), 3);
    // The second number is derived from the first, 3 + 1.
    EXPECT_EQ(paar->GetNr2(), 4);
    EXPECT_EQ(paar->GetChildObjectsCount(), 1u);

    // Group 2 with value 2, so three attributes carry the same figure: num and typ both give the
    // group, tZeit the value.
    const std::string text = Speichere(rgltest::PlatziereSystemwert(rgl, 2, 2));
    for (const char* attribut : {"num=\"2\"", "typ=\"2\"", "tZeit=\"2\""})
        EXPECT_NE(text.find(attribut), std::string::npos) << attribut;
    d2aSmrtPtr<r700ZocoSystemwert> sys = new r700ZocoSystemwert;
    ASSERT_TRUE(Lade(text, sys.Get()));
    EXPECT_EQ(sys->GetSystemwert().GetGruppe(), 2);
    EXPECT_EQ(sys->GetSystemwert().GetWert(), 2);
    EXPECT_EQ(sys->GetNum(), 2);

    // A group no table has is refused; the number follows the group kept.
    std::string kaputt = text;
    // Just the group is changed; num still says 2, so number and group disagree in the text.
    kaputt.replace(kaputt.find(" typ=\"2\""), 8, " typ=\"77\"");
    d2aSmrtPtr<r700ZocoSystemwert> falsch = new r700ZocoSystemwert;
    // Set up before loading, to collect what is logged meanwhile.
    pelkotest::LogCapture log;
    Lade(kaputt, falsch.Get());
    // Compared with the group the element really kept and not with a fixed number, so num="2" from
    // the file must not win over it.
    EXPECT_EQ(falsch->GetNum(), falsch->GetSystemwert().GetGruppe());
}
