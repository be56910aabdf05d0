// Copies of the controller's data records: a copy or an assignment carries
// every member (what the record writes to the image and the project file is
// the same as its source's), and the members with copy rules of their own
// (digital values that follow a quantity, simulation cells) are copied, not
// shared with the source.
#include "FakeReglerQ9.h"
#include "Rgl700/io/DataAusgang.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/io/DataEingang.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataSX.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "Rgl700/fixed/DataSystemwert.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;
using pelkotest::Gespeichert;
using pelkotest::Image;

namespace
{

// Bytes of small values, so that most fields read as something other than
// their defaults and stay in their ranges.
std::vector<uint8_t> Muster(size_t n)
{
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = uint8_t((i * 7 + 3) % 5);
    return bytes;
}

// A record read from the pattern (reports of values it refuses are the
// reader's business here).
template <class T> void LiesMuster(T& record)
{
    ExpectAsserts quiet;
    Image image(Muster(0x2000));
    const char* pos = image.Start();
    record.LiesEeprom(image.image, pos);
}

template <class T> std::vector<uint8_t> CopiedBytes(const T& record)
{
    std::vector<char> buffer(0x2000, 0);
    char* pos = buffer.data();
    record.SchreibEeprom(pos);
    return std::vector<uint8_t>(buffer.data(), pos);
}

template <class T> std::string Xml(const T& record)
{
    return Gespeichert([&](d2aIOHandlerXMLWrite& w) { record.Save(w); });
}

// What the record holds, as image bytes and project element.
template <class T> std::string Form(const T& record)
{
    const std::vector<uint8_t> b = CopiedBytes(record);
    return Xml(record) + std::string(b.begin(), b.end());
}

// The copy and the assignment of a changed record hold what it holds.
template <class T> void ExpectCopiesAll(const std::function<T()>& make)
{
    T src = make();
    LiesMuster(src);
    const std::string form = Form(src);
    ASSERT_NE(Form(make()), form) << "the pattern changed nothing";
    const T copy(src);
    EXPECT_EQ(Form(copy), form);
    T assigned = make();
    assigned = src;
    EXPECT_EQ(Form(assigned), form);
}

TEST(RecordCopy, CopiesCarryEveryMember)
{
    FakeReglerQ9 rgl;
    {
        SCOPED_TRACE("output");
        ExpectCopiesAll<r700Ausgang>([&] { return r700Ausgang(&rgl, 3, 0x3F); });
    }
    {
        SCOPED_TRACE("input");
        ExpectCopiesAll<r700Eingang>([&] { return r700Eingang(&rgl, 4, 0xFF); });
    }
    {
        SCOPED_TRACE("fixed value");
        ExpectCopiesAll<r700Fixwert>([&] { return r700Fixwert(&rgl, 5); });
    }
    {
        SCOPED_TRACE("device settings");
        ExpectCopiesAll<r700GeraeteEinst>(
            [] { return r700GeraeteEinst(r700GeraeteEinst::DisplayKontrast, true); });
    }
    {
        SCOPED_TRACE("data logging");
        ExpectCopiesAll<r700DatLog>([&] { return r700DatLog(&rgl); });
    }
    {
        SCOPED_TRACE("CAN input");
        ExpectCopiesAll<r700CANEingang>([&] { return r700CANEingang(&rgl, r700NWTyp("", 2, U8), 7); });
    }
    {
        SCOPED_TRACE("SX-Bus input");
        ExpectCopiesAll<r700SXEingang>([&] { return r700SXEingang(&rgl, 2); });
    }
    rgl.anzMBusGeraete = 4;
    rgl.anz[FakeReglerQ9::MBusEin] = 2;
    {
        SCOPED_TRACE("M-Bus input");
        ExpectCopiesAll<r700MBusEingang>([&] { return r700MBusEingang(&rgl, 2); });
    }
    {
        SCOPED_TRACE("M-Bus");
        ExpectCopiesAll<r700MBus>([&] { return r700MBus(&rgl); });
    }
}

TEST(RecordCopy, CopiedDigitalValuesAreTheCopysOwn)
{
    FakeReglerQ9 rgl;
    auto src = std::make_unique<r700CANEingang>(&rgl, r700NWTyp("", 1, U8), 1);
    src->SetFktGrDigital(r700FktGrDigital("", 1, U8)); // no/yes
    src->m_Werte.m_WertTimeoutDig.GetWertDigital() = 1;
    r700CANEingang copy(*src);
    r700CANEingang assigned(&rgl, r700NWTyp("", 1, U8), 2);
    assigned = *src;
    copy.m_Werte.m_WertTimeoutDig.GetWertDigital() = 0;
    EXPECT_EQ(src->m_Werte.m_WertTimeoutDig.GetWertDigital().GetWert(), 1);
    EXPECT_NE(&copy.m_Werte.m_WertTimeoutDig.GetWertDigital(),
              &src->m_Werte.m_WertTimeoutDig.GetWertDigital());
    src.reset();
    EXPECT_EQ(copy.m_Werte.m_WertTimeoutDig.GetWertDigital().GetText(), "Nein");
    EXPECT_EQ(assigned.m_Werte.m_WertTimeoutDig.GetWertDigital().GetText(), "Ja");

    auto fix = std::make_unique<r700Fixwert>(&rgl, 1);
    fix->m_FixwDig.GetWertDigital() = 1;
    r700Fixwert fixCopy(*fix);
    fixCopy.m_FixwDig.GetWertDigital() = 0;
    EXPECT_EQ(fix->m_FixwDig.GetWertDigital().GetWert(), 1);
    fix.reset();
    EXPECT_EQ(fixCopy.m_FixwDig.GetWertDigital().GetWert(), 0);
}

TEST(RecordCopy, SimulationCellsCopyBothValues)
{
    r700SimWertCanValue cell(false);
    cell.GetCanValue().SetValue(215, 1);
    cell.GetCanValue().SetValue(220, 1);
    cell.GetBenWert().GetWert() = 5;
    const r700SimWertCanValue copy(cell);
    EXPECT_EQ(copy.GetCanValue().GetChangeCounter(), cell.GetCanValue().GetChangeCounter());
    EXPECT_EQ(copy.GetCanValue().GetValue(), 220);
    EXPECT_EQ(copy.GetBenWert().GetWert().GetWert(), cell.GetBenWert().GetWert().GetWert());
    cell.GetCanValue().SetValue(0, 1);
    EXPECT_EQ(copy.GetCanValue().GetValue(), 220) << "the copy holds its own cell";

    r700SimWertCanValueEing eing;
    eing.GetCanValue().SetStatus(true);
    eing.GetBenWert().GetModus() = 2;
    r700SimWertCanValueEing eingCopy;
    eingCopy = eing;
    EXPECT_TRUE(eingCopy.GetCanValue().GetStatus());
    EXPECT_EQ(eingCopy.GetBenWert().GetModus().GetWert(), 2);
    // Through the base the accessors give the members themselves.
    r700SimWertCan& base = eingCopy;
    EXPECT_EQ(&base.GetCanValue(), &eingCopy.GetCanValue());
    EXPECT_EQ(&base.GetBenWert(), &eingCopy.GetBenWert());
}

} // namespace
