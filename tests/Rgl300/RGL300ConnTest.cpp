// The connection check of the current generation on the RGL300: its radio
// links and the Modbus of its Modbus variant.
#include "../Rgl700/ZocoTestSupport.h"
#include "R300TestSupport.h"
#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/controller/ConnUpdateSeam.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <gtest/gtest.h>

TEST(RGL300Conn, ModbusOutputDrawnTwiceAndARadioDevice)
{
    ZoInitConnectionRules();
    r700ConnCheckScope check(&RGLReglerQ9Conn::ConnUpdate);
    d2aSmrtPtr<RGL300> rgl = r300test::Neu(r300ModelDaten::Rgl300Modb);
    ASSERT_TRUE(rgl->GetModbus());
    // The RGL300 offers radio links: a device on one is no error.
    rgltest::TestVexaGe* geraet = r300test::NeuesGeraet(*rgl);
    ASSERT_EQ(geraet->GetAnb().GetAnbindung().GetWert(), 0);
    r700ModbusAusgang& kanal = rgl->GetModbus()->m_Ausgaenge[2];
    kanal.GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    auto* erstes = rgltest::Platziere<r700ZocoModbusAusgang>(*rgl, 2, 0, 0);
    rgltest::Platziere<r700ZocoModbusAusgang>(*rgl, 2, 5000, 0);

    wxString report;
    int a = 0, b = 0;
    const ConnErgebnis e = rgl->ConnUpdateReport(report, a, b);
    EXPECT_EQ(e.fehler, 1) << report;
    EXPECT_TRUE(report.StartsWith(
        wxString::FromUTF8("Fehler: Modbus-Ausgänge dürfen nicht mehrfach vorkommen\n    2x ") +
        erstes->GetZocoLongBez() + "\n\n"))
        << report;
    EXPECT_TRUE(report.Contains(wxString::FromUTF8("Funktionen: 0 von 128\nVEXA-Geräte: 1 von 16\n")))
        << report;
    EXPECT_FALSE(kanal.GetEinVar().IsBenutzt());
    EXPECT_TRUE(kanal.GetEinVar().IsMehrfach());
    rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
}
